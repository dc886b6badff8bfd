#!/usr/bin/env bash
# Curvista installed once for every user of a computer, silently, as a lab's
# administrator does it: by the MSI, or by the installer with /AllUsers. The
# program lands in Program Files with the Start-menu entry, the installed
# programs' entry and the lesson type in the machine's folders and registry;
# it starts, from the Start menu too, and a lesson file opens in it through
# its type; removing it leaves no file, shortcut or registry entry behind.
# A newer MSI over an older one leaves one installation, the newer.
# In a Wine prefix of these tests' own (WINEPREFIX), on a display (the window
# checks need one); the program's name and the MSIs' versions come from the
# build: CURVISTA_PRODUCT, CURVISTA_MSI_VERSION, CURVISTA_NEWER_MSI_VERSION.
#   check_lab_install.sh msi MSI FOLDER
#   check_lab_install.sh setup SETUP FOLDER
#   check_lab_install.sh upgrade MSI FOLDER NEWER_MSI
set -euo pipefail

kind=$1 installer=$2 folder=$3 newer=${4:-}
# shellcheck source=lab_prefix.sh
. "$(dirname "$0")/lab_prefix.sh"
[ -d "$WINEPREFIX/drive_c/windows/system32" ] || fail "no Wine prefix at $WINEPREFIX"
[ -n "${DISPLAY:-}" ] || fail "no display: the program's windows cannot be checked"
product=${CURVISTA_PRODUCT:?the program name and version, as --version says it}
version=${CURVISTA_MSI_VERSION:?the version of the MSI}
newer_version=${CURVISTA_NEWER_MSI_VERSION:?the version of the newer MSI}

installed=$(winepath -u "$(windows_path %ProgramFiles%)\\Curvista")
all_users_menu=$(winepath -u "$(windows_path %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs")
user_menu=$(winepath -u "$(windows_path %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs")

before=$(traces)
[ -z "$before" ] || fail "Curvista is in the prefix already:"$'\n'"$before"

install() {
  case $kind in
    setup) wine "$installer" /S /AllUsers || fail "the installer failed" ;;
    *) wine msiexec /i "$(winepath -w "$installer")" /qn || fail "msiexec /i failed" ;;
  esac
}
uninstall() {
  case $kind in
    setup)
      # It copies itself away and returns at once: wait until the copy has ended.
      wine "$installed/uninstall.exe" /S
      timeout 300 wineserver -w || fail "the uninstaller did not finish" ;;
    upgrade) wine msiexec /x "$(winepath -w "$newer")" /qn || fail "msiexec /x failed" ;;
    *) wine msiexec /x "$(winepath -w "$installer")" /qn || fail "msiexec /x failed" ;;
  esac
}

# The id of a visible window with the title (a regular expression) and the
# size (WIDTHxHEIGHT, or any), once there is one.
window() {
  local title=$1 size=$2 what=$3 deadline=$((SECONDS + 120)) id
  # Generous: a busy machine can take long to start Wine and the program.
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      if [ "$size" = any ] ||
         [ "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/^ *Geometry: //p')" = "$size" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  fail "no $what"
}
# Pixels in the curves' colour on the graph (the lesson's curves, or the
# axis letters alone) once it shows its white paper; nothing before.
black_pixels() {
  import -window "$1" "$work/graph.png" 2>/dev/null || return 0
  local white black
  white=$(convert "$work/graph.png" -alpha off -fill black +opaque white -format '%[fx:round(w*h*mean)]' info:)
  black=$(convert "$work/graph.png" -alpha off -fill white +opaque black -format '%[fx:round(w*h*(1-mean))]' info:)
  [ "$white" -lt $((467 * 467 / 2)) ] || echo "$black"
}
# Waits until the graph shows its paper with more black pixels than given;
# prints how many.
curves_drawn() {
  local graph=$1 more_than=$2 what=$3 deadline=$((SECONDS + 60)) black
  while [ $SECONDS -lt $deadline ]; do
    black=$(black_pixels "$graph")
    if [ -n "$black" ] && [ "$black" -gt "$more_than" ]; then
      echo "$black"
      return 0
    fi
    sleep 0.2
  done
  fail "$what: ${black:+$black black pixels}${black:-the graph shows no paper}"
}
# The panel and the graph of the program started by the command.
shows_panel_and_graph() {
  QT_QPA_PLATFORM=windows "$@" >>"$work/program.log" 2>&1 &
  window '^BCV$' any "control panel" >/dev/null
  window '^(Curvista)?$' 467x467 "graph window"
}

case $kind in
  setup) shortcut="$all_users_menu/Curvista (เคอร์วิสตา).lnk" expected_files=$(list_files "$folder"; echo uninstall.exe) ;;
  *) shortcut="$all_users_menu/Curvista.lnk" expected_files=$(list_files "$folder") ;;
esac

echo "Installs silently, for every user"
if [ "$kind" = setup ]; then remove_on_failure -- "$installed"; else remove_on_failure "$installer" ${newer:+"$newer"}; fi
install
if [ "$kind" = upgrade ]; then
  echo "A newer version replaces it"
  [ "$(entries | cut -f3)" = "$version" ] || fail "not one installed version $version: $(entries)"
  wine msiexec /i "$(winepath -w "$newer")" /qn || fail "msiexec /i of the newer version failed"
  [ "$(entries | cut -f3)" = "$newer_version" ] || fail "not one installed version $newer_version:"$'\n'"$(entries)"
  folders=$(cd "$installed/.." && find . -maxdepth 1 -iname '*curvista*' | sort)
  [ "$folders" = ./Curvista ] || fail "not one folder: $folders"
fi
diff <(echo "$expected_files") <(list_files "$installed" | sort) || fail "installed files differ"
if [ "$kind" != setup ] && [ ! -e "$shortcut" ] && [ -e "$user_menu/Curvista.lnk" ]; then
  # Wine's msi resolves ProgramMenuFolder to the installing user's even for
  # a per-machine package; Windows, to every user's.
  echo "(the Start-menu entry is in the installing user's menu, as Wine's msi puts it)"
  shortcut="$user_menu/Curvista.lnk"
fi
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
[ "$(entries | wc -l)" = 1 ] || fail "not one entry in the installed programs: $(entries)"
key=$(entries | cut -f1)
while read -r name value; do
  query "$key" /v "$name" | grep -qF "$value" || fail "the installed programs' $name is not $value"
done <<EOF
Publisher Brisvane
DisplayName $product
EOF
[ "$kind" = setup ] || query "$key" /v HelpLink | grep -qF https://curvista.example/ || fail "no help link"
if query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Curvista' >/dev/null; then
  fail "installed for the current user"
fi

echo "Lesson files open with Curvista, for every user"
query 'HKLM\Software\Classes\.curvista' /ve | grep -q 'Curvista.Lesson' || fail ".curvista is not Curvista's"
query 'HKLM\Software\Classes\Curvista.Lesson\shell\open\command' /ve |
  grep -qiF "\"$(winepath -w "$installed")\\curvista.exe\" \"%1\"" || fail "lessons do not open with Curvista"
if query 'HKCU\Software\Classes\.curvista' >/dev/null; then fail "the lesson type is the current user's"; fi

echo "The installed program starts"
wine "$installed/curvista.exe" --version | tr -d '\r' | grep -qxF "$product" || fail "the installed program did not answer"
echo "From the Start menu: the panel and the graph, without curves"
graph=$(shows_panel_and_graph wine start /unix "$shortcut")
empty=$(curves_drawn "$graph" -1 "the graph is not drawn")
end_wine_server
echo "A lesson file, opened as Explorer opens it: its curves on the graph"
mkdir "$work/my lessons"
lesson="$work/my lessons/two curves.curvista"
echo '{"format": "curvista-lesson", "version": 1, "colours": {"axes": "#646464", "grid": "#dcdcdc",
       "curves": "#000000", "paper": "#ffffff"}, "curves": [{"kind": "line", "m": 1, "c": 10},
       {"kind": "parabola", "a": 1, "b": 0, "c": -4}]}' >"$lesson"
graph=$(shows_panel_and_graph wine start /unix "$lesson")
drawn=$(curves_drawn "$graph" $((empty + 500)) "the lesson's curves are not drawn ($empty black pixels without the lesson)")
echo "($drawn black pixels, $empty without the lesson)"
end_wine_server

echo "Removing it leaves nothing behind"
uninstall
left=$(traces)
[ -z "$left" ] || fail "left behind:"$'\n'"$left"
echo "ok"
