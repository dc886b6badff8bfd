#!/usr/bin/env bash
# Renders docs/table_of_values.png: the graph of y = x² - 4 with the table of
# values beside it, its points plotted and the trace marker at x = 1, as a
# desktop shows them under openbox on a virtual X screen.
set -euo pipefail

cd "$(dirname "$0")/.."
program=${1:-$PWD/build/release/app/curvista}
output=$PWD/docs/table_of_values.png
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -noreset -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -u "$displayfd" number
export DISPLAY=":$number"
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done

cat >"$work/y = x² - 4.curvista" <<'LESSON'
{"format": "curvista-lesson", "version": 1, "colours": {"axes": "#646464", "grid": "#dcdcdc",
 "curves": "#0000c0", "paper": "#ffffff"}, "curves": [{"kind": "parabola", "a": 1, "b": 0, "c": -4}]}
LESSON
"$program" "$work/y = x² - 4.curvista" >/dev/null 2>&1 &
pids+=($!)
program_pid=$!

xdotool search --sync --onlyvisible --name '^BCV' >/dev/null
graph=
until [ -n "$graph" ]; do
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    xwininfo -id "$window" | grep -q 'Width: 467' && graph=$window
  done
  [ -n "$graph" ] || sleep 0.1
done
xdotool windowmove "$graph" 40 40
xdotool mousemove --window "$graph" 300 300 click 1
sleep 0.5
xdotool key ctrl+t
table=$(xdotool search --sync --onlyvisible --name '^ตารางค่า$' | head -n 1)
sleep 0.5
# Enter in the first box plots the points.
xdotool key Return
sleep 0.3
xdotool mousemove --window "$graph" 300 300 click 1
sleep 0.3
xdotool key t Right
xdotool mousemove 1279 799
sleep 1
import -window root "$work/screen.png"

frame_of() {
  local x y width height left right top bottom
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  echo "$((width + ${left:-0} + ${right:-0}))x$((height + ${top:-0} + ${bottom:-0}))+$((x - ${left:-0}))+$((y - ${top:-0}))"
}
args=()
x0=100000 y0=100000 x1=0 y1=0
for window in "$graph" "$table"; do
  IFS='x+' read -r w h x y <<<"$(frame_of "$window")"
  args+=(\( "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage \) -geometry "+$x+$y" -composite)
  x0=$((x < x0 ? x : x0)) y0=$((y < y0 ? y : y0))
  x1=$((x + w > x1 ? x + w : x1)) y1=$((y + h > y1 ? y + h : y1))
done
margin=12
convert -size 1280x800 xc:'#3b6e8f' "${args[@]}" \
  -crop "$((x1 - x0 + 2 * margin))x$((y1 - y0 + 2 * margin))+$((x0 - margin))+$((y0 - margin))" +repage "$output"
echo "Wrote $output"
