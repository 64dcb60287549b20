#!/bin/sh
# Redraws the committed icon images from makeicons.cpp.
# Usage: resources/icons/regenerate-icons.sh [build folder]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
cmake --build "$build" --target quelt-make-icons
"$build/tools/quelt-make-icons" "$here"
