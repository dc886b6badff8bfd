# shellcheck shell=bash
# Sourced by the scripts that picture the program's windows as a desktop shows
# them: a virtual X screen of their own, started as the tests start theirs
# (tests/blackbox/xserver.py), with openbox on it; waits that give up with a
# message; and the windows cut out of the screen onto a plain desktop colour.
# The caller ends the session with x_session_end, in its exit trap.

x_session_project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# How long any one wait lasts before the script gives up: far longer than
# anything takes on a busy machine.
x_session_patience=30
# What the session started besides the X server; the caller may add its own.
x_session_pids=()

x_session_fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Runs the command until it succeeds, passing its output on; fails the script,
# saying what it waited for, once the patience runs out.
wait_for() {
  local what=$1 output
  shift
  local deadline=$((SECONDS + x_session_patience))
  until output=$("$@" 2>/dev/null); do
    ((SECONDS < deadline)) || x_session_fail "gave up waiting for $what after $x_session_patience s"
    sleep 0.02
  done
  [ -z "$output" ] || printf '%s\n' "$output"
}

# Starts a screen of WIDTHxHEIGHTxDEPTH under openbox, and points DISPLAY
# at it. xserver.py keeps the server while the holder it runs reads its input:
# the server ends when the script closes that, or dies.
x_session_start() {
  local screen=$1 display
  x_session_size=${screen%x*}
  # shellcheck disable=SC2016 # the holder expands $DISPLAY, set by xserver.py
  coproc x_server {
    exec python3 "$x_session_project/tests/blackbox/xserver.py" --screen "$screen" \
      sh -c 'echo "$DISPLAY"; exec cat >/dev/null'
  }
  read -r -t "$x_session_patience" -u "${x_server[0]}" display ||
    x_session_fail "gave up waiting for an X server after $x_session_patience s"
  export DISPLAY=$display
  unset QT_QPA_PLATFORM
  openbox >/dev/null 2>&1 &
  x_session_pids+=($!)
  wait_for "a window manager on $DISPLAY" window_manager_running
}

x_session_end() {
  local pid holder_input
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${x_server[1]:-}" ]; then
    holder_input=${x_server[1]}
    exec {holder_input}>&-
  fi
  if [ -n "${x_server_PID:-}" ]; then
    wait "$x_server_PID" 2>/dev/null || true
  fi
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# The first visible window that xdotool's search with these arguments finds.
visible_window() {
  local found
  found=$(xdotool search --onlyvisible "$@") || return 1
  [ -n "$found" ] || return 1
  echo "${found%%$'\n'*}"
}

# The visible window of process PID that is WIDTH pixels wide, without its
# frame: window_of_width PID WIDTH.
window_of_width() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1"); do
    if xwininfo -id "$window" | grep -q "Width: $2\$"; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

no_visible_window() {
  ! visible_window "$@" >/dev/null
}

# The first visible window whose name matches, once there is one.
window_named() {
  wait_for "a window named '$1'" visible_window --name "$1"
}

window_is_active() {
  [ "$(xdotool getactivewindow)" = "$1" ]
}

screen_sum() {
  import -window root -depth 8 rgb:- | md5sum
}

# Waits until the screen differs from BEFORE (a screen_sum) and then holds
# still for three looks in a row: the program has painted what it was asked to.
wait_for_painting() {
  local before=$1 what=$2 last='' now still=0
  local deadline=$((SECONDS + x_session_patience))
  while ((still < 3)); do
    ((SECONDS < deadline)) || x_session_fail "gave up waiting for $what to be painted after $x_session_patience s"
    sleep 0.1
    now=$(screen_sum)
    if [ "$now" != "$before" ] && [ "$now" = "$last" ]; then
      still=$((still + 1))
    else
      still=0
    fi
    last=$now
  done
}

# The rectangle a window covers on the screen with its frame: WxH+X+Y.
frame_of() {
  local x y width height left right top bottom
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  echo "$((width + ${left:-0} + ${right:-0}))x$((height + ${top:-0} + ${bottom:-0}))+$((x - ${left:-0}))+$((y - ${top:-0}))"
}

# Copies the screen inside the given frames onto a desktop-coloured canvas
# cropped to them, with a margin: compose SCREEN_PICTURE OUTPUT FRAME...
compose() {
  local screen=$1 out=$2
  shift 2
  local args=() x0=100000 y0=100000 x1=0 y1=0 frame w h x y
  for frame in "$@"; do
    IFS='x+' read -r w h x y <<<"$frame"
    args+=(\( "$screen" -crop "$frame" +repage \) -geometry "+$x+$y" -composite)
    x0=$((x < x0 ? x : x0)) y0=$((y < y0 ? y : y0))
    x1=$((x + w > x1 ? x + w : x1)) y1=$((y + h > y1 ? y + h : y1))
  done
  local margin=12
  convert -size "$x_session_size" xc:'#3b6e8f' "${args[@]}" \
    -crop "$((x1 - x0 + 2 * margin))x$((y1 - y0 + 2 * margin))+$((x0 - margin))+$((y0 - margin))" +repage "$out"
}
