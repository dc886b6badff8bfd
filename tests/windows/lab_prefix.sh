# shellcheck shell=bash
# What the installs for every user share, sourced by their checks: reading
# the lab's Wine prefix (WINEPREFIX) and the traces Curvista leaves in it.

# To the error output: a check inside $(...) still shows why it failed.
fail() { echo "FAIL: $*" >&2; exit 1; }
list_files() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
windows_path() { wine cmd /c echo "$1" | tr -d '\r'; }
# A clean state before and after: no Wine server or program left from another test.
end_wine_server() { wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# A check's scratch folder; when it ends, the Wine server ends and, after a
# failure, what it installed is removed all the same, so that the tests after
# it start on a clean prefix. Once a check starts installing it names what to
# remove: the MSIs, then "--", then the folders installed (each with its
# uninstaller).
work=$(mktemp -d)
msis_to_remove=() folders_to_remove=()
remove_on_failure() {
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    msis_to_remove+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  folders_to_remove+=("$@")
}
clean_up() {
  local status=$?
  if [ $status -ne 0 ] && [ $((${#msis_to_remove[@]} + ${#folders_to_remove[@]})) -gt 0 ]; then
    echo "(removing what was installed)"
    end_wine_server
    for package in "${msis_to_remove[@]}"; do
      wine msiexec /x "$(winepath -w "$package")" /qn >/dev/null 2>&1 || true
    done
    for folder in "${folders_to_remove[@]}"; do
      [ ! -e "$folder/uninstall.exe" ] || wine "$folder/uninstall.exe" /S >/dev/null 2>&1 || true
      timeout 300 wineserver -w || true
    done
  fi
  end_wine_server
  rm -rf "$work"
}
trap clean_up EXIT
end_wine_server

# Everything of Curvista's in the prefix, one line each: files and folders
# whose path names it (the MSI's cached icon included), the packages Windows
# Installer keeps, and the registry keys whose name or values name it (Wine
# keeps the registry in text files, written when its server ends).
traces() {
  end_wine_server
  {
    (cd "$WINEPREFIX/drive_c" && find . -ipath '*curvista*' | sed 's|^\./|C:/|')
    (cd "$WINEPREFIX/drive_c/windows" && find Installer -type f 2>/dev/null | sed 's|^|C:/windows/|')
  } | sort -u
  awk '/^\[/ { key = $0 }
       tolower($0) ~ /curvista/ { print FILENAME ": " (key == $0 ? key : key " " $0) }' \
      "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed "s|^$WINEPREFIX/||"
}

# The installed programs' entries for Curvista in the machine's list (or the
# one given): key, then name and version.
entries() {
  query "${1:-$uninstall_key}" /s | awk '/^HKEY_/ { key = $0 }
    $1 == "DisplayName" { name[key] = $0; sub(/^ *DisplayName +REG_SZ +/, "", name[key]) }
    $1 == "DisplayVersion" { version[key] = $3 }
    END { for (k in name) if (name[k] ~ /^Curvista/) print k "\t" name[k] "\t" version[k] }'
}
