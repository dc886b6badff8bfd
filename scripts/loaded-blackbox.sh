#!/usr/bin/env bash
# Runs the black-box tests of the three platforms RUNS times each (default
# 20) while two busy loops keep both cores loaded: the Linux desktop, Windows
# under Wine and the browser in Chromium, each platform's runs in a row and
# the three platforms side by side (more load still). Each run's output goes
# to build/loaded/PLATFORM-RUN.log; the summary counts the failures. Runs of
# different platforms may go on at the same time.
#   scripts/loaded-blackbox.sh [RUNS [PLATFORM...]]   (linux, windows, web; default all)
# Needs the release, windows and web builds that scripts/test.sh leaves.
set -uo pipefail

cd "$(dirname "$0")/.." || exit 1
runs=${1:-20}
platforms=("${@:2}")
[ ${#platforms[@]} -gt 0 ] || platforms=(linux windows web)
logs=build/loaded
mkdir -p "$logs"
for platform in "${platforms[@]}"; do
  rm -f "$logs/$platform"-*.log
done

busy() { while :; do :; done; }
busy &
busy &
trap 'kill $(jobs -p) 2>/dev/null' EXIT

linux() { ctest --preset release -R '^blackbox_'; }
windows() {
  /usr/bin/python3 tests/blackbox/xserver.py --screen 1280x1024x24 \
    ctest --preset windows -R '^(wine_prefix|windows_command_line|windows_downloads|windows_desktop|windows_high_dpi)$'
}
web() {
  # shellcheck source=web-env.sh
  . scripts/web-env.sh && ctest --preset web -R '^web_(linux_reference|browser)$'
}

runs_of() {
  local platform=$1 failures=0
  for run in $(seq "$runs"); do
    start=$SECONDS
    if "$platform" >"$logs/$platform-$run.log" 2>&1; then
      result=ok
    else
      result=FAILED
      failures=$((failures + 1))
    fi
    echo "$platform run $run: $result in $((SECONDS - start)) s"
  done
  echo "$platform: $failures failures in $runs runs"
  [ "$failures" -eq 0 ]
}

status=0
runners=()
for platform in "${platforms[@]}"; do
  runs_of "$platform" &
  runners+=($!)
done
for runner in "${runners[@]}"; do
  wait "$runner" || status=1
done
exit $status
