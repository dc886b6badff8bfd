#!/usr/bin/env bash
# The MSI as msitools reads it, without installing it: per-machine, with the
# upgrade code every version keeps and the rows that replace an older
# version, Curvista's entry in the installed programs, the Start-menu
# shortcut, the lesson type, and exactly the portable folder's files.
#   check_msi.sh MSI FOLDER VERSION
set -euo pipefail

msi=$(realpath "$1") folder=$(realpath "$2") version=$3
fail() { echo "FAIL: $*"; exit 1; }
# msiinfo writes a table's binary columns (the icon) as files beside it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Curvista's for good: an MSI with another one would install beside the
# versions before it instead of replacing them.
upgrade_code='{CC31BA66-6333-4323-931C-EF1DE3A7C04A}'
# A table's rows, tab-separated, without msiinfo's three header lines.
rows() { msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r'; }
tables=$(msiinfo tables "$msi")

echo "Built for 64-bit Windows"
msiinfo suminfo "$msi" | grep -qx 'Template: x64;1033' || fail "not a 64-bit package: $(msiinfo suminfo "$msi")"

echo "The properties"
properties=$(rows Property)
while read -r name value; do
  grep -qxF "$name	$value" <<<"$properties" || fail "the Property table lacks $name = $value"
done <<EOF
ALLUSERS 1
UpgradeCode $upgrade_code
ProductVersion $version
ProductName Curvista 1.00
Manufacturer Brisvane
ARPPRODUCTICON curvista.ico
ARPHELPLINK https://curvista.example/
EOF
rows Icon | grep -q '^curvista\.ico	' || fail "no icon for the installed programs"

echo "A newer version replaces this one, an older one does not"
grep -qw Upgrade <<<"$tables" || fail "no Upgrade table"
upgrade=$(rows Upgrade)
# UpgradeCode, VersionMin, VersionMax, Language, Attributes, Remove, ActionProperty
grep -qxF "$upgrade_code		$version		1		WIX_UPGRADE_DETECTED" <<<"$upgrade" ||
  fail "older versions are not found: $upgrade"
grep -qxF "$upgrade_code	$version			2		WIX_DOWNGRADE_DETECTED" <<<"$upgrade" ||
  fail "newer versions are not found: $upgrade"
rows InstallExecuteSequence | grep -q '^RemoveExistingProducts	' || fail "older versions are not removed"

echo "The Start-menu shortcut, to the program"
rows Shortcut | grep -q '^start_menu	ProgramMenuFolder	Curvista	program	\[#curvista\.exe\]	' ||
  fail "no Start-menu shortcut to curvista.exe: $(rows Shortcut)"

echo "Lesson files open with Curvista"
registry=$(rows Registry | cut -f2-5)
# Root 0 is HKEY_CLASSES_ROOT: the machine's classes in a per-machine install.
while IFS='|' read -r key name value; do
  grep -qxF "0	$key	$name	$value" <<<"$registry" || fail "no registry row $key [$name] = $value"
done <<'EOF'
.curvista||Curvista.Lesson
.curvista|Content Type|application/x-curvista-lesson
Curvista.Lesson||Curvista lesson
Curvista.Lesson\DefaultIcon||[INSTALLDIR]curvista.exe,0
Curvista.Lesson\shell\open\command||"[#curvista.exe]" "%1"
EOF

echo "Exactly the portable folder's files"
# The File table names files without their folders; the names are unique here.
diff <(cd "$folder" && find . -type f -printf '%f\n' | sort) <(rows File | cut -f3 | sed 's|.*[|]||' | sort) ||
  fail "the MSI's files differ from the folder's"
echo "ok"
