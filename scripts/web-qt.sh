#!/usr/bin/env bash
# Builds Qt for WebAssembly (static, single-threaded, offering asyncify to
# a program that waits) from Debian's own qt6-base source package with
# Debian's emscripten, with only what Curvista needs, into a cache outside the
# clone, and prints the installation's path (scripts/qt-cross.sh, keyed like the Windows Qt).
# Qt's build finds emscripten through an EMSDK folder; Debian has none, so a
# stand-in with the .emscripten file Qt reads sits next to the installation
# (scripts/web-env.sh points EMSDK at it).
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=web-env.sh
. "$project/scripts/web-env.sh"
# Each patch says why it is needed.
patches=("$project"/packaging/web/qt-wasm-*.patch)
target=wasm32-emscripten
toolchain=$EMSCRIPTEN_ROOT/cmake/Modules/Platform/Emscripten.cmake

# Static, single-threaded and built for size: the download is the browser's
# start-up time.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
  -DFEATURE_thread=OFF
  # Without the copy of the MIME database a tenth of the download (a third
  # of a megabyte, compressed already): a page names files by their suffix.
  -DFEATURE_mimetype_database=OFF
)
# The whole output, then its first line: a pipe into head could close before
# the compiler has written the rest, and fail the script.
compiler=$(emcc --version)
compiler=${compiler%%$'\n'*}
# shellcheck source=qt-cross.sh
. "$project/scripts/qt-cross.sh"
