#!/usr/bin/env bash
# Rewrites the expected files in processing/core/tests/golden (CSV files and
# statistics reports) from the *.epochs files next to them. Review the diff
# before committing: the tests trust these files.
# Usage: processing/core/tests/regenerate-golden.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../../.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" --target corvel-common-golden-writer
"$BUILD_DIR/bin/corvel-common-golden-writer"
git diff --stat -- processing/core/tests/golden
