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
