# shellcheck shell=bash
# Sourced by windows-qt.sh and web-qt.sh: builds Qt from Debian's own
# qt6-base source package for another target into a cache outside the clone,
# and prints the installation's path. The caller sets
#   target      the target's name in the cache
#   toolchain   the CMake toolchain file
#   compiler    the compiler's version line
#   options     the target's own configure options (an array), added to the
#               list below that both targets share
#   patches     the target's own patch files for Qt's source (an array, may be
#               empty), applied after those both targets share
# The cache is keyed by the Qt version, the target, the compiler, the
# options and the patches, so a later run on the same machine reuses it.
#   CURVISTA_CACHE   where the cache lives (default ~/.cache/curvista)
# What neither Curvista nor its tests use, off for both targets: less to
# build, and less for users to download. The program needs Core, Gui,
# Widgets and PrintSupport, its tests Qt Test; of Widgets it shows labels,
# line edits, buttons, group boxes, menus, message boxes and the file,
# colour and print dialogs, whose own parts (item views, combo boxes, spin
# boxes, date edits, tab widgets) stay.
shared_options=(
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Modules.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  # Core: no other processes' memory, no calendars but the Gregorian, no
  # model proxies but the sorting one the file dialog uses.
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF
  -DFEATURE_jalalicalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_hijricalendar=OFF
  -DFEATURE_transposeproxymodel=OFF
  -DFEATURE_concatenatetablesproxymodel=OFF
  # Gui: pictures are PNG, SVG and PDF, read and written; no Markdown or ODF
  # text, no animations, tray, tablets, sessions or Vulkan.
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_undogroup=OFF
  # Widgets the program never shows, and style sheets, which it never sets.
  # (Qt 6.4 cannot leave out the main window, its tool bar and the input
  # dialog, which its own sources include regardless.)
  -DFEATURE_style_stylesheet=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_dockwidget=OFF
  -DFEATURE_statusbar=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_fontcombobox=OFF
  -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF
  -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_toolbox=OFF
  -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF
  -DFEATURE_splashscreen=OFF
  # Printing without the preview.
  -DFEATURE_printpreviewwidget=OFF
  -DFEATURE_printpreviewdialog=OFF
  # Qt Test without the model tester.
  -DFEATURE_itemmodeltester=OFF
  # Qt's bundled third-party libraries: the targets have no system ones.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
options=("${shared_options[@]}" "${options[@]}")
# Each patch says why it is needed.
patches=("$project"/packaging/qt/qt-*.patch "${patches[@]}")

host_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
source_version=${host_qt_version%%+*}
key=$(printf '%s\n' "$source_version" "$target" "$compiler" "${options[@]}" | cat - "${patches[@]}" | sha256sum | cut -c1-12)
cache=${CURVISTA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/curvista}
prefix=$cache/qt-$source_version-$target-$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
(
  cd "$work"
  # apt-get source needs the source index; set-up adds the deb-src entry.
  apt-get source --only-source "qt6-base=$host_qt_version" >&2
)
src=$(find "$work" -maxdepth 1 -type d -name 'qtbase-*' -o -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || { echo "qt6-base source not found in $work" >&2; exit 1; }
for patch_file in "${patches[@]}"; do
  patch -d "$src" -p1 <"$patch_file" >&2
done

cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >&2
cmake --build "$work/build" >&2
# Stripped: the symbols would only make the downloads larger.
cmake --install "$work/build" --strip >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
