#!/bin/sh
# Builds everything and runs every test. Exits non-zero when any test fails.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
