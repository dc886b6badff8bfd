#!/usr/bin/env bash
# A fresh Wine prefix for the Windows tests (WINEPREFIX), without the .NET
# and HTML engines Wine would otherwise offer to download, nor the menu
# entries it would make.
set -euo pipefail
: "${WINEPREFIX:?}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"

# What a whole prefix has; the tests map paths to Windows ones through drive
# Z:, the root.
missing() {
  [ -d "$WINEPREFIX/drive_c/windows/system32" ] || echo "no drive_c/windows/system32"
  [ "$(readlink "$WINEPREFIX/dosdevices/z:" 2>/dev/null)" = / ] || echo "drive Z: is not the root"
}

# Wine's first boot on a loaded machine once left a prefix without what the
# tests need: it is said, and the prefix made once more.
for attempt in 1 2; do
  rm -rf "$WINEPREFIX"
  status=0
  wineboot --init || status=$?
  wineserver --wait || true
  lacking=$(missing)
  [ "$status" -ne 0 ] && lacking+=" (wineboot ended with $status)"
  [ -z "$lacking" ] && exit 0
  echo "attempt $attempt: the Wine prefix came out incomplete: $lacking" >&2
done
exit 1
