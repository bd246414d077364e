#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything (warnings are errors) and
# runs the whole test suite: the toolkit-free and window tests (with the property test over
# random events), the real-X-server tests (each under an Xvfb of its own), the install and package
# tests; then the toolkit-free and offscreen window tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

# Every C++ source as .clang-format lays it out.
find . -path './build*' -prune -o -path './.git' -prune -o \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 clang-format --dry-run -Werror
echo "formatting: ok"

# fpc's outcomes, kept for the sanitizer build's run of the same Pascal tests (pascal_check.py).
export BUBBLE_FPC_CACHE="$PWD/build/fpc-cache"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUBBLE_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

# Everything that needs neither an X server nor an installation is also built with ASan and UBSan,
# and the fuzz targets with clang's libFuzzer. Those builds run at the lowest priority while the
# plain build's tests run, which mostly wait on X servers, speech and fpc: the tests keep the
# processors they ask for. The build stops at UBSan's first finding (-fno-sanitize-recover).
# The sanitizer build uses clang, which builds it in less time than GCC (and checks the code
# with a second compiler's sanitizers); the plain build stays GCC's, as Debian builds it.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUBBLE_BUILD_UI=ON -DBUBBLE_SANITIZE=ON \
  -DBUBBLE_WERROR=ON >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBUBBLE_FUZZ=ON -DBUBBLE_WERROR=ON >/dev/null
mkdir -p build/Testing
setsid bash -c "nice -n 19 cmake --build build-sanitize -j$jobs --target offscreen_tests &&
  nice -n 19 cmake --build build-fuzz -j$jobs --target events_fuzz pascal_fuzz" \
  >build/Testing/other-builds.log 2>&1 &
other_builds=$!
# A failing test ends this script; the builds in the background end with it.
trap 'kill -- -"$other_builds" 2>/dev/null || true' EXIT

ctest --test-dir build --output-on-failure -j"$jobs"

# The property test's seeds and counts, from the tests' log.
property_summary() {
  grep -hE '^(seed [0-9]+|[0-9]+ events:)' "$1/Testing/Temporary/LastTest.log" || true
}
property_summary build

if ! wait "$other_builds"; then
  cat build/Testing/other-builds.log
  echo "the sanitizer or fuzz build failed" >&2
  exit 1
fi
echo "sanitizer and fuzz builds: ok"

# Under ASan and UBSan: also the Pascal corpus and the differential programs, traced by the
# sanitized trace-dump. halt_on_error stops at UBSan's first finding, and a comparison fails on
# any sanitizer report in trace-dump's stderr. The fixed listing as a file (2,048 runs, over two
# minutes under ASan) runs in the plain build only.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'x11|install' \
  -E '^fixed_listing_as_file$'
property_summary build-sanitize

# The fuzz targets (ASan and UBSan), a short run of each from its seed corpus: the events of the
# window-less form, and the Pascal interpreter. A UBSan finding ends the run as a crash, as
# ASan's do.
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir build-fuzz --output-on-failure
grep -h '^Done' build-fuzz/Testing/Temporary/LastTest.log || true
