#!/usr/bin/env bash
# Builds Qt for Windows (64-bit, MinGW-w64) from Debian's own qt6-base source
# package, with only what Curvista needs, into a cache outside the clone
# (scripts/qt-cross.sh), and prints the installation's path.
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$project/cmake/MinGW-w64-x86_64.cmake
target=x86_64-w64-mingw32
patches=()

# Shared libraries, built for size (the zip is what users download). wintab
# is not in Debian's source, OpenGL has no MinGW headers here, and
# PrintSupport needs Direct2D's font engine. No MIME database: file filters
# go by name pattern (the browser's Qt needs it for files dropped on a page).
options=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DFEATURE_opengl=OFF
  -DFEATURE_opengl_dynamic=OFF
  -DINPUT_opengl=no
  -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_mimetype=OFF
)
# The whole output, then its first line: a pipe into head could close before
# the compiler has written the rest, and fail the script.
compiler=$("$target-g++-posix" --version)
compiler=${compiler%%$'\n'*}
# shellcheck source=qt-cross.sh
. "$project/scripts/qt-cross.sh"
