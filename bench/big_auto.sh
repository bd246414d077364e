#!/usr/bin/env bash
# big_auto.sh [SECONDS] [BINARY]: the window runs a program over an array of 1,048,576 cells in
# Auto at its shortest interval (100 ms) for SECONDS (60 unless given), under an X server of its
# own; prints the steps it took (the current line's changes are not counted: the trace table
# is) and the window's resident memory every 10 s and at the end, in MiB. Needs xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
binary=${2:-build/startup/bubble-trace}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/big.pas" <<'PAS'
program big;
var a: array[0..1048575] of integer;
  i, s: integer;
begin
  s := 0;
  for i := 0 to 1048575 do
  begin
    a[i] := i mod 7;
    s := s + a[i];
  end;
  writeln(s);
end.
PAS
tests/with-xvfb.sh bash -c '
  QT_QPA_PLATFORM=xcb "$0" --interval 100 "$1" &
  pid=$!
  for _ in $(seq 100); do
    xdotool search --pid "$pid" --onlyvisible --name . >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
  start=$(awk "/VmRSS/ {print int(\$2/1024)}" /proc/$pid/status)
  echo "RSS before Auto: $start MiB"
  xdotool search --pid "$pid" --onlyvisible --name . windowactivate --sync 2>/dev/null || true
  xdotool key F7
  for t in $(seq 10 10 "$2"); do
    sleep 10
    echo "after ${t} s of Auto: $(awk "/VmRSS/ {print int(\$2/1024)}" /proc/$pid/status) MiB"
  done
  echo "peak: $(awk "/VmHWM/ {print int(\$2/1024)}" /proc/$pid/status) MiB"
  kill $pid
' "$binary" "$dir/big.pas" "$seconds"
