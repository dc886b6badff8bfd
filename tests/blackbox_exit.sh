#!/usr/bin/env bash
# The real program on a virtual X screen: the splash, then the panel and the
# graph window; "Exit" in the panel's menu ends it with exit code 0.
# Usage: blackbox_exit.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${CURVISTA_IN_XVFB:-}" ]; then
  exec env CURVISTA_IN_XVFB=1 /usr/bin/python3 "$(dirname "$0")/blackbox/xserver.py" --screen 1024x768x24 "$0" "$@"
fi
unset QT_QPA_PLATFORM

"$program" &
pid=$!
fail() {
  echo "FAIL: $1"
  kill $pid 2>/dev/null || true
  exit 1
}
# Each wait is generous: a busy machine can take long to show a window.
# xdotool's search gives up when a window closes while it walks the tree (the
# splash does), so a wait asks again until its deadline.
wait_for_window() {
  local deadline=$((SECONDS + 60))
  until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# The splash and the graph window have no caption.
wait_for_window '^$' || fail "no window without a caption"
wait_for_window '^BCV$' || fail "no control panel"
# The menu item "Exit" at its place on the panel's menu bar (no window
# manager here), clicked again until the program ends, since a panel just
# shown may not take clicks yet.
for _ in $(seq 60); do
  xdotool mousemove 75 153 click 1
  for _ in $(seq 10); do
    kill -0 $pid 2>/dev/null || break 2
    sleep 0.1
  done
done
kill -0 $pid 2>/dev/null && fail "still running a minute after Exit"
status=0
wait $pid || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status"; exit 1; }
echo "Exit ended the program with code 0"
