#!/bin/sh
# Configures and builds everything (program, set-up tool, tools, tests,
# benchmarks) into ./build.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
