#!/usr/bin/env bash
# Builds and runs the whole test suite, headless, in three stages:
#   linux    the optimised build with static analysis and the package checks,
#            then the same tests under AddressSanitizer, LeakSanitizer and
#            UndefinedBehaviorSanitizer, then each fuzz target for a bounded
#            number of inputs;
#   windows  the Windows build under Wine, which leaves the zip and the
#            installer in build/windows/;
#   web      the browser build, which leaves the site in build/web/.
# The stages run side by side where two cores allow: the two cross Qts build
# (or come from the cache) while the Linux build is made, then the Linux tests,
# the Windows stage and the browser stage run together. The Qt builds run at a
# lower priority, so that the tests' programs are not starved. Each stage's
# output goes to build/logs/STAGE.log and is shown once the stage ends; the
# command fails if any stage does, once all have ended.
set -euo pipefail

cd "$(dirname "$0")/.."
scripts/setup.sh packages test windows web
logs=build/logs
rm -rf "$logs"
mkdir -p "$logs"

# Runs a stage in the background: its output to its log, then shown.
declare -A stages=()
stage() {
  local name=$1
  shift
  (
    start=$SECONDS
    if "$@" >"$logs/$name.log" 2>&1; then result=passed; else result=FAILED; fi
    {
      echo "::::: $name"
      cat "$logs/$name.log"
      echo "::::: $name $result in $((SECONDS - start)) s"
    } >"$logs/$name.out"
    cat "$logs/$name.out"
    [ "$result" = passed ]
  ) &
  stages[$!]=$name
}

windows_qt() { nice -n 10 scripts/windows-qt.sh; }
web_qt() { nice -n 10 scripts/web-qt.sh; }
# Each step with &&: a stage runs where errexit does not hold.
linux_tests() {
  ctest --preset release &&
    cmake --preset sanitize && cmake --build --preset sanitize && ctest --preset sanitize &&
    cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz
}
# Wine needs a display for the windows platform's tests.
windows_tests() {
  scripts/setup.sh windows &&
    /usr/bin/python3 tests/blackbox/xserver.py --screen 1280x1024x24 ctest --preset windows
}
# The unit tests without windows under Node, then the site in headless
# Chromium against the Linux program's windows.
web_tests() {
  # shellcheck source=web-env.sh
  scripts/setup.sh web && . scripts/web-env.sh && ctest --preset web
}

stage qt-windows windows_qt
stage qt-web web_qt
echo "The Linux build (the Qts build beside it: build/logs/qt-*.log)"
failed=()
linux_built=true
scripts/setup.sh test || linux_built=false
if $linux_built; then
  stage linux linux_tests
else
  failed+=("the Linux build")
fi

# Each cross stage starts once its Qt is there, and needs the Linux build
# (its icon painter and program).
while [ ${#stages[@]} -gt 0 ]; do
  status=0
  wait -n -p ended "${!stages[@]}" || status=$?
  name=${stages[$ended]}
  unset "stages[$ended]"
  if [ $status -ne 0 ]; then
    failed+=("$name")
    continue
  fi
  if $linux_built; then
    case "$name" in
      qt-windows) stage windows windows_tests ;;
      qt-web) stage web web_tests ;;
    esac
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]} (build/logs/)"
  exit 1
fi
echo "All stages passed"
