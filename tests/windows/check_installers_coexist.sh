#!/usr/bin/env bash
# The MSI and the installer for every user both install into Program
# Files\Curvista with the machine's lesson type, so they are never installed
# together: whichever comes second finds the first, says which is installed
# and how to remove it, and ends with an error, silently too; the first stays
# whole and is then removed without a trace. The installer for the user
# alone (its own folder, the user's lesson type) goes beside the MSI and is
# removed without harming it. Neither installs an older version over a newer
# one; the same version or a newer one goes on. The messages are read from
# the installers' message boxes, in English and, for the installer, in Thai.
# In the lab tests' Wine prefix (WINEPREFIX), on a display (DISPLAY).
#   check_installers_coexist.sh CASE MSI SETUP FOLDER NEWER_MSI NEWER_SETUP MESSAGE_BOX
# CASE: msi_first, setup_first, setup_versions or msi_versions; NEWER_*:
# version 1.01 of each, made from the same FOLDER; MESSAGE_BOX: the helper
# that reads a message box and answers it.
set -euo pipefail

case=$1 msi=$2 setup=$3 folder=$4 newer_msi=$5 newer_setup=$6 message_box=$7
# shellcheck source=lab_prefix.sh
. "$(dirname "$0")/lab_prefix.sh"
[ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "no Wine prefix at $WINEPREFIX"
[ -n "${DISPLAY:-}" ] || fail "no display (DISPLAY) for the installers' messages"
for file in "$msi" "$setup" "$newer_msi" "$newer_setup" "$message_box"; do
  [ -f "$file" ] || fail "no $file"
done

machine_folder=$(winepath -u "$(windows_path %ProgramFiles%)\\Curvista")
user_folder=$(winepath -u "$(windows_path %LOCALAPPDATA%)\\Programs\\Curvista")
msi_values='HKLM\Software\Curvista'
setup_entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Curvista'
before=$(traces)
[ -z "$before" ] || fail "Curvista is in the prefix already:"$'\n'"$before"
remove_on_failure "$msi" "$newer_msi" -- "$machine_folder" "$user_folder"

# Installing and removing, each expected to succeed.
msi_install() { wine msiexec /i "$(winepath -w "$1")" /qn || fail "msiexec /i $(basename "$1") failed"; }
msi_remove() { wine msiexec /x "$(winepath -w "$1")" /qn || fail "msiexec /x $(basename "$1") failed"; }
# Checked only once every process the installer started has ended.
setup_install() {
  wine "$@" || fail "$(basename "$1") ${*:2} failed"
  timeout 300 wineserver -w || fail "$(basename "$1") ${*:2} did not finish"
}
setup_remove() {
  # It copies itself away and returns at once: wait until the copy has ended.
  wine "$1/uninstall.exe" /S || fail "the uninstaller in $1 failed"
  timeout 300 wineserver -w || fail "the uninstaller in $1 did not finish"
}
# A silent install that must be refused: the installer with its exit code 2,
# msiexec with any error.
refused() {
  local status=0
  wine "$@" >/dev/null 2>&1 || status=$?
  case $1 in
    msiexec) [ $status -ne 0 ] || fail "not refused: $*" ;;
    *) [ $status = 2 ] || fail "$(basename "$1") ${*:2} ended with $status, not 2 (refused)" ;;
  esac
}

# The lesson type's command in a hive, and the command that opens a lesson
# with the program in a folder.
lesson_command() { query "$1\\Software\\Classes\\Curvista.Lesson\\shell\\open\\command" /ve | sed -n 's/^ *(Default) *REG_SZ *//p'; }
opens_with() { echo "\"$(winepath -w "$1")\\curvista.exe\" \"%1\""; }
# The MSI's install, whole: its files, its one entry in the installed
# programs (under its product code), with the version; its values that the
# installer looks for; the machine's lesson type.
msi_installed() {
  local version=$1 listed
  diff <(list_files "$folder") <(list_files "$machine_folder") >&2 || fail "the MSI's files differ"
  listed=$(entries)
  awk -F '\t' -v version="$version" '$1 ~ /\\\{[0-9A-F-]+\}$/ && $3 == version { found = 1 }
    END { exit !(found && NR == 1) }' <<<"$listed" || fail "not the MSI's one entry, version $version: $listed"
  query "$msi_values" /v InstalledBy | grep -q 'REG_SZ *msi$' || fail "the MSI's values are missing"
  [ "$(lesson_command HKLM)" = "$(opens_with "$machine_folder")" ] || fail "lessons do not open with the MSI's program"
}
# The installer's install for every user (machine) or the user alone (user),
# whole: its files and uninstaller, its entry with the version and folder,
# the lesson type in the same hive.
setup_installed() {
  local where=$1 version=$2 hive installed
  case $where in
    machine) hive=HKLM installed=$machine_folder ;;
    user) hive=HKCU installed=$user_folder ;;
  esac
  diff <(list_files "$folder"; echo uninstall.exe) <(list_files "$installed" | sort) >&2 ||
    fail "the installer's files differ in $installed"
  query "$hive\\$setup_entry" /v DisplayVersion | grep -q "REG_SZ *$version$" || fail "not version $version in $hive"
  query "$hive\\$setup_entry" /v InstallLocation | grep -qF "$(winepath -w "$installed")" ||
    fail "the $hive entry does not name $installed: $(query "$hive\\$setup_entry" /v InstallLocation 2>&1)"
  [ "$(lesson_command $hive)" = "$(opens_with "$installed")" ] || fail "lessons do not open with the program in $installed"
  if [ "$where" = machine ]; then
    [ "$(entries | wc -l)" = 1 ] || fail "not one entry in the installed programs: $(entries)"
    if query "$msi_values" >/dev/null; then fail "the MSI's values are there"; fi
  fi
}
nothing_left() {
  local left
  left=$(traces)
  [ -z "$left" ] || fail "left behind:"$'\n'"$left"
}

# The text of the message box that the installer, run by the command (with
# the display's language), shows; answered with OK, after which it must end
# with an error.
message_of() {
  local language=$1 installer status=0 text
  shift
  end_wine_server
  env LC_ALL="$language" timeout 300 wine "$@" </dev/null >"$work/installer.log" 2>&1 &
  installer=$!
  text=$(wine "$message_box" 120 </dev/null) || { cat "$work/installer.log" >&2; fail "no message from $*"; }
  wait "$installer" || status=$?
  [ $status -ne 0 ] || fail "$* ended without an error after its message"
  [ $status != 124 ] || fail "$* did not end after its message"
  printf '%s\n' "$text"
}
# The message, read in the language, is in that language and holds each of
# the lines given on the standard input.
says() {
  local language=$1 message fragment fragments thai_letters
  shift
  mapfile -t fragments
  message=$(message_of "$language" "$@")
  sed "s/^/  ($language) /" <<<"$message"
  thai_letters=$(python3 -c 'import sys; print(sum("\u0e00" <= c <= "\u0e7f" for c in sys.stdin.read()))' <<<"$message")
  case $language in
    th_*) [ "$thai_letters" -gt 0 ] || fail "not in Thai" ;;
    *) [ "$thai_letters" = 0 ] || fail "not in English" ;;
  esac
  for fragment in "${fragments[@]}"; do
    grep -qF -- "$fragment" <<<"$message" || fail "the message lacks \"$fragment\""
  done
}

machine_windows=$(winepath -w "$machine_folder")
case $case in
  msi_first)
    echo "The MSI, for every user"
    msi_install "$msi"
    msi_installed 1.0.0
    product_code=$(query "$msi_values" /v ProductCode | sed -n 's/^ *ProductCode *REG_SZ *//p')
    [[ $product_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "no product code among the MSI's values: $product_code"
    echo "The installer for every user refuses to go beside it, silently too"
    refused "$setup" /S /AllUsers
    msi_installed 1.0.0
    for language in en_US.UTF-8 th_TH.UTF-8; do
      says $language "$setup" /AllUsers <<EOF
MSI
msiexec /x $product_code
EOF
    done
    msi_installed 1.0.0
    echo "The installer for the user alone goes beside it, and away without harming it"
    setup_install "$setup" /S
    setup_installed user 1.00
    msi_installed 1.0.0
    setup_remove "$user_folder"
    msi_installed 1.0.0
    echo "The MSI is removed without a trace"
    msi_remove "$msi"
    nothing_left
    ;;
  setup_first)
    echo "The installer, for every user"
    setup_install "$setup" /S /AllUsers
    setup_installed machine 1.00
    echo "The MSI refuses to go beside it, silently too"
    refused msiexec /i "$(winepath -w "$msi")" /qn
    setup_installed machine 1.00
    says en_US.UTF-8 msiexec /i "$(winepath -w "$msi")" <<EOF
setup program
"$machine_windows\\uninstall.exe" /S
EOF
    setup_installed machine 1.00
    echo "The installer's install is removed without a trace"
    setup_remove "$machine_folder"
    nothing_left
    ;;
  setup_versions)
    for where in machine user; do
      mode=()
      [ $where = user ] || mode=(/AllUsers)
      echo "The installer ${mode[*]:-for the user alone}: a newer version over an older one, the same again"
      setup_install "$setup" /S "${mode[@]}"
      setup_installed $where 1.00
      setup_install "$newer_setup" /S "${mode[@]}"
      setup_installed $where 1.01
      setup_install "$newer_setup" /S "${mode[@]}"
      setup_installed $where 1.01
      echo "An older version refused over it, silently too"
      refused "$setup" /S "${mode[@]}"
      setup_installed $where 1.01
      if [ $where = machine ]; then
        for language in en_US.UTF-8 th_TH.UTF-8; do
          says $language "$setup" "${mode[@]}" <<EOF
Curvista 1.01
1.00
$machine_windows
EOF
        done
        setup_installed $where 1.01
        setup_remove "$machine_folder"
      else
        setup_remove "$user_folder"
      fi
      nothing_left
    done
    ;;
  msi_versions)
    echo "The MSI: an older version refused over a newer one, silently too"
    msi_install "$newer_msi"
    msi_installed 1.0.1
    refused msiexec /i "$(winepath -w "$msi")" /qn
    msi_installed 1.0.1
    says en_US.UTF-8 msiexec /i "$(winepath -w "$msi")" <<EOF
A newer version of Curvista is already installed
EOF
    msi_installed 1.0.1
    msi_remove "$newer_msi"
    nothing_left
    ;;
  *) fail "no case $case" ;;
esac
echo "ok"
