#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything (warnings are errors) and
# runs the whole test suite: the toolkit-free and window tests, the real-X-server tests (under
# xvfb-run), the install and package tests, and the toolkit-free tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

# Every C++ source as .clang-format lays it out (of the source folders that exist).
sources=()
for d in engine control ui tools tests bench; do
  [ -d "$d" ] && sources+=("$d")
done
find "${sources[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
echo "formatting: ok"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUBBLE_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUBBLE_BUILD_UI=OFF -DBUBBLE_SANITIZE=ON \
  -DBUBBLE_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
