#!/usr/bin/env bash
# Runs a cross-built Qt Test executable under Wine and prints its results.
#   run_qtest.sh EXE [ARGS...]
# Wine passes no QT_* variable on to the program, so every QT_* variable set
# here is set again inside Wine's command interpreter. A QtTest executable's
# redirected output comes out empty under Wine: it writes its results to a
# file instead. CURVISTA_DLL_DIRS (':'-separated) is where the DLLs are.
set -euo pipefail

exe=$1
shift
results=$(mktemp --suffix=.txt)
launch_log=$(mktemp)
trap 'rm -f "$results" "$launch_log"' EXIT

# The prefix's drive Z: is the root (make_prefix.sh sees to it): the path is
# mapped here rather than by winepath, with no Wine process to start for it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

path=""
IFS=: read -r -a dll_dirs <<<"${CURVISTA_DLL_DIRS:-}"
for dir in "${dll_dirs[@]}"; do
  path+="$(windows_path "$dir");"
done

settings=""
while IFS='=' read -r name value; do
  settings+="set $name=$value&& "
done < <(env | grep '^QT_' || true)

# On a busy machine Wine now and then fails to create a process: the new
# process ends before it has started, and creating it fails with an internal
# error. Its command interpreter then says "Can't recognize ..." (it takes a
# failed CreateProcess for a command it did not find); Wine's own starter
# says "ShellExecuteEx failed". The program never ran and wrote no result.
# Only then is it started again; a program that ran is never run twice.
for attempt in 1 2 3; do
  status=0
  wine cmd /c "${settings}set PATH=${path}%PATH%&& $(windows_path "$exe") $* -o $(windows_path "$results"),txt" \
    >"$launch_log" 2>&1 || status=$?
  cat "$launch_log" >&2
  if [ -s "$results" ] || ! grep -Eq "Can't recognize|ShellExecuteEx failed" "$launch_log"; then
    break
  fi
  echo "run_qtest.sh: Wine could not start $(basename "$exe") (attempt $attempt of 3)" >&2
done
cat "$results"
exit "$status"
