#!/usr/bin/env bash
# Renders docs/screenshot.png: Curvista's windows as a desktop shows them,
# with their frames, under the openbox window manager on a virtual X screen:
# the control panel, the graph window with a parabola and a straight line and
# the linear dialog, and below them the splash. The picture is cropped to the
# windows; the screen around them is painted a plain desktop colour.
set -euo pipefail

cd "$(dirname "$0")/.."
scripts/setup.sh test
program=$PWD/build/release/app/curvista
output=$PWD/docs/screenshot.png

# shellcheck source=x_session.sh
. scripts/x_session.sh
work=$(mktemp -d)
trap 'x_session_end; rm -rf "$work"' EXIT
x_session_start 1024x768x24

"$program" >/dev/null 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")

# The splash, the program's one 465 pixels wide, shows for one second only:
# wait_for looks for it often. On a busy machine it may close before it is
# pictured, or unseen.
splash=$(wait_for "the splash" window_of_width "$program_pid" 465)
splash_frame=$(frame_of "$splash")
import -window root "$work/splash-screen.png"
[ "$(window_of_width "$program_pid" 465)" = "$splash" ] ||
  x_session_fail "the splash closed before it was pictured: run again"
compose "$work/splash-screen.png" "$work/splash.png" "$splash_frame"

panel=$(window_named '^BCV')
# Clicks land at a control's centre, in the window's own coordinates (the
# design's twips / 15, below the panel's menu bar).
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Draw y = x² from the parabola dialog and close it, then draw y = x + 10
# from the linear dialog and leave it open.
click "$panel" 68 115
parabola=$(window_named 'เขียนกราฟพาราโบลา')
click "$parabola" 144 232
click "$parabola" 304 232
wait_for "the parabola dialog to close" no_visible_window --name 'เขียนกราฟพาราโบลา'
click "$panel" 68 83
linear=$(window_named 'เขียนกราฟเส้นตรง')
before=$(screen_sum)
click "$linear" 88 208
wait_for_painting "$before" "y = x + 10"
import -window root "$work/screen.png"

frames=()
for window in $(xdotool search --onlyvisible --pid "$program_pid"); do
  frames+=("$(frame_of "$window")")
done
compose "$work/screen.png" "$work/windows.png" "${frames[@]}"

convert "$work/windows.png" \( "$work/splash.png" \) -background '#3b6e8f' -gravity center -append "$output"
echo "Wrote $output"
