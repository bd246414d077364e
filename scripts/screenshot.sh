#!/usr/bin/env bash
# Draws the window in the middle of a run (5 4 3 2 2, the first exchange: TEMP just written,
# the first cell read) into docs/window.png, with the window's own texts, and in English into
# docs/window-en.png; and the sieve of Eratosthenes (examples/sieve.pas) in the middle of its run,
# in English, into docs/example.png; and factorial.pas returning from its calls into
# docs/recursion.png. Needs no desktop: it draws offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target screenshot
mkdir -p docs
events="S$(printf 'N%.0s' $(seq 27))"
LANGUAGE= LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  build/tools/screenshot docs/window.png "$events" 5 4 3 2 2
LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= QT_QPA_PLATFORM=offscreen \
  build/tools/screenshot docs/window-en.png "$events" 5 4 3 2 2
# Start, then 60 steps: the multiples of 2 and 3 crossed out, j crossing out those of 5.
events="S$(printf 'N%.0s' $(seq 60))"
LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= QT_QPA_PLATFORM=offscreen \
  build/tools/screenshot --file examples/sieve.pas docs/example.png "$events"
# Start, then 16 steps: fact(2) has its result, the calls for 3, 4 and 5 wait for it.
events="S$(printf 'N%.0s' $(seq 16))"
LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= QT_QPA_PLATFORM=offscreen \
  build/tools/screenshot --file examples/factorial.pas docs/recursion.png "$events"
echo "wrote docs/window.png, docs/window-en.png (English), docs/example.png and docs/recursion.png"
