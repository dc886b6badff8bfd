#!/usr/bin/env bash
# What a user waits for as Curvista starts, in the browser against Linux, in
# turns in one run: the page's navigation to the control panel and the grid
# shown (headless Chromium, the site served from 127.0.0.1) on a first visit,
# a repeat visit (the site from the page's own store), a reload and a reload
# offline, with the page's first paint that is not blank; and the Linux
# program launched as a user launches it to its panel on the screen (bare X
# screen, the desktop's own font settings, bench/linux_launch.py). All
# include the splash's second.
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

linux=() first=() repeat=() reload=() offline=() paint=()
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
  paint+=("$(sed 's/.*first paint \([0-9]*\) ms.*/\1/' <<<"$line")")
  echo "round $round: first visit ${first[-1]} s, repeat visit ${repeat[-1]} s, reload ${reload[-1]} s," \
       "offline reload ${offline[-1]} s, first paint ${paint[-1]} ms; Linux ${linux[-1]} s"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v f="$(median "${first[@]}")" -v r="$(median "${repeat[@]}")" -v o="$(median "${reload[@]}")" \
    -v n="$(median "${offline[@]}")" \
    -v p="$(median "${paint[@]}")" -v l="$(median "${linux[@]}")" \
  'BEGIN { printf "median: first visit %.3f s, repeat visit %.3f s, reload %.3f s, offline reload %.3f s, first paint %d ms (budget 150), Linux %.3f s\n",
           f, r, o, n, p, l
           printf "ratios to Linux: first visit %.2f (budget 1.15), repeat visit %.2f (budget 1.05), reload %.2f, offline reload %.2f\n",
           f / l, r / l, o / l, n / l }'
