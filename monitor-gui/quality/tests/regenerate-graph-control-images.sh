#!/usr/bin/env bash
# Rewrites monitor-gui/quality/tests/control/*.png from the drawing cases in
# graphcontrolimages.cpp. Look at every new image before committing: the
# tests trust these files.
# Usage: monitor-gui/quality/tests/regenerate-graph-control-images.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" --target quelt-common-qt-gui-graph-control-writer
mkdir -p monitor-gui/quality/tests/control
"$BUILD_DIR/tests/quelt-common-qt-gui-graph-control-writer"
git status --short -- monitor-gui/quality/tests/control
