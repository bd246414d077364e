#!/usr/bin/env bash
# Draws the window in the middle of a run (5 4 3 2 2, the first exchange: TEMP just written,
# the first cell read) into docs/window.png. Needs no desktop: it draws offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/tools/screenshot docs/window.png "S$(printf 'N%.0s' $(seq 27))" 5 4 3 2 2
echo "wrote docs/window.png"
