#!/usr/bin/env bash
# Renders docs/table_of_values.png: the graph of y = x² - 4 with the table of
# values beside it, its points plotted and the trace marker at x = 1, as a
# desktop shows them under openbox on a virtual X screen.
set -euo pipefail

cd "$(dirname "$0")/.."
program=${1:-$PWD/build/release/app/curvista}
output=$PWD/docs/table_of_values.png
# shellcheck source=x_session.sh
. scripts/x_session.sh
work=$(mktemp -d)
trap 'x_session_end; rm -rf "$work"' EXIT
x_session_start 1280x800x24

cat >"$work/y = x² - 4.curvista" <<'LESSON'
{"format": "curvista-lesson", "version": 1, "colours": {"axes": "#646464", "grid": "#dcdcdc",
 "curves": "#0000c0", "paper": "#ffffff"}, "curves": [{"kind": "parabola", "a": 1, "b": 0, "c": -4}]}
LESSON
"$program" "$work/y = x² - 4.curvista" >/dev/null 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")

window_named '^BCV' >/dev/null
# The graph window is the program's one 467 pixels wide.
graph=$(wait_for "the graph window" window_of_width "$program_pid" 467)
xdotool windowmove "$graph" 40 40
xdotool mousemove --window "$graph" 300 300 click 1
wait_for "the graph window to be active" window_is_active "$graph"
xdotool key ctrl+t
table=$(window_named '^ตารางค่า$')
wait_for "the table of values to be active" window_is_active "$table"
# Enter in the first box plots the points.
xdotool key Return
xdotool mousemove --window "$graph" 300 300 click 1
wait_for "the graph window to be active again" window_is_active "$graph"
before=$(screen_sum)
xdotool key t Right
xdotool mousemove 1279 799
wait_for_painting "$before" "the trace marker"
import -window root "$work/screen.png"

compose "$work/screen.png" "$output" "$(frame_of "$graph")" "$(frame_of "$table")"
echo "Wrote $output"
