#!/usr/bin/env bash
# What a user waits for as Curvista starts, in the browser against Linux, in
# turns in one run: the page's navigation to the control panel and the grid
# shown (headless Chromium, the site served from 127.0.0.1) on a first visit,
# a repeat visit (the site from the page's own store), a reload and a reload
# offline; and the Linux program launched as a user launches it to its panel
# on the screen (bare X screen, the desktop's own font settings,
# bench/linux_launch.py). All include the splash's second.
# Also the page's first paint that is not blank (Chromium's first contentful
# paint, from the navigation's start on the page's own clock) on a first
# visit in a browser started for it, with no screencast: the page's request,
# its parsing, the splash's picture decoded, and the frame that shows it. And
# its floor: the same for a page of one line of text that paints from its own
# bytes, served by the same server, in a browser started the same way: all a
# navigation costs before anything of the page.
# Prints each round and the ratios of the medians against the budgets. Needs
# the web preset built (scripts/setup.sh web).
#   scripts/bench-web-startup.sh [ROUNDS]   (default 5)
set -euo pipefail

cd "$(dirname "$0")/.."
rounds=${1:-5}
linux_program=${CURVISTA_LINUX_PROGRAM:-build/release/app/curvista}
modules=build/wasm/tests/web/node_modules
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The page is known to be up by the Linux program's panel and grid.
dbus-run-session -- /usr/bin/python3 tests/web/linux_reference.py "$linux_program" "$work/linux" 2>/dev/null

linux=() first=() repeat=() reload=() offline=() paint=() floor=()
for round in $(seq "$rounds"); do
  linux+=("$(/usr/bin/python3 bench/linux_launch.py "$linux_program")")
  line=$(NODE_PATH=$modules CURVISTA_WEB_TEST='at their places' \
         node tests/web/browser_test.js build/web "$work/linux" "$work/browser" |
         grep -e '^start to grid' -e '^FAIL' || true)
  if [[ $line != start* ]]; then
    echo "round $round: the page did not start as it should: $line" >&2
    exit 1
  fi
  first+=("$(sed 's/.*page \([0-9.]*\) s.*/\1/' <<<"$line")")
  repeat+=("$(sed 's/.*repeat visit \([0-9.]*\) s.*/\1/' <<<"$line")")
  reload+=("$(sed 's/.*, reload \([0-9.]*\) s.*/\1/' <<<"$line")")
  offline+=("$(sed 's/.*offline reload \([0-9.]*\) s.*/\1/' <<<"$line")")
  paint+=("$(sed 's/.*, first paint \([0-9]*\) ms.*/\1/' <<<"$line")")
  floor+=("$(sed 's/.*its floor \([0-9]*\) ms.*/\1/' <<<"$line")")
  echo "round $round: first visit ${first[-1]} s, repeat visit ${repeat[-1]} s, reload ${reload[-1]} s," \
       "offline reload ${offline[-1]} s, first paint ${paint[-1]} ms (floor ${floor[-1]} ms); Linux ${linux[-1]} s"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v f="$(median "${first[@]}")" -v r="$(median "${repeat[@]}")" -v o="$(median "${reload[@]}")" \
    -v n="$(median "${offline[@]}")" \
    -v p="$(median "${paint[@]}")" -v b="$(median "${floor[@]}")" -v l="$(median "${linux[@]}")" \
  'BEGIN { printf "median: first visit %.3f s, repeat visit %.3f s, reload %.3f s, offline reload %.3f s, first paint %.0f ms (floor %.0f ms), Linux %.3f s\n",
           f, r, o, n, p, b, l
           printf "ratios to Linux: first visit %.2f (budget 1.15), repeat visit %.2f (budget 1.05), reload %.2f, offline reload %.2f\n",
           f / l, r / l, o / l, n / l
           printf "first paint to its floor: %.2f (budget 1.25)\n", p / b }'
