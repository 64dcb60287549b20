#!/usr/bin/env bash
# Rewrites monitor-gui/displays/tests/control/*.png from the drawing cases in
# displayscontrolimages.cpp. Look at every new image before committing: the
# tests trust these files. The forecast display's day reads the shared YUMA
# almanac (../shared/data/almanac); without it that image stays as it is and
# the script fails after writing the others.
# Usage: monitor-gui/displays/tests/regenerate-control-images.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" --target quelt-common-qt-gui-displays-control-writer
mkdir -p monitor-gui/displays/tests/control
"$BUILD_DIR/tests/quelt-common-qt-gui-displays-control-writer"
git status --short -- monitor-gui/displays/tests/control
