#!/usr/bin/env bash
# Rewrites processing/gui/tests/control/*.png from the drawing cases in
# controlimages.cpp. Look at every new image before committing: the tests
# trust these files.
# Usage: processing/gui/tests/regenerate-control-images.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" --target corvel-common-gui-control-writer
"$BUILD_DIR/tests/corvel-common-gui-control-writer"
git status --short -- processing/gui/tests/control
