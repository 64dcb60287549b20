#!/usr/bin/env bash
# Rewrites widgets/tests/control/*.png from the drawing cases in
# widgetscontrolimages.cpp. Look at every new image before committing: the
# tests trust these files.
# Usage: widgets/tests/regenerate-control-images.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" --target zorvcommon-qt-gui-control-writer
"$BUILD_DIR/tests/zorvcommon-qt-gui-control-writer"
git status --short -- widgets/tests/control
