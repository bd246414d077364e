#!/usr/bin/env bash
# Steps per second of `trace-dump --output` on a loop of 10^7 steps, beside the same program
# compiled by Free Pascal (with the range and overflow checks the tracer follows).
#
#   bench/pascal_speed.sh [TRACE_DUMP]       (default: build/tools/trace-dump)
#   RUNS=5 bench/pascal_speed.sh             (runs of each; the median is reported)
#
# Run by hand on an idle machine; not part of the test suite.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
trace_dump=${1:-$here/../build/tools/trace-dump}
runs=${RUNS:-5}
command -v fpc >/dev/null || { echo "needs fpc (Debian: apt-get install fpc)" >&2; exit 1; }
[[ -x $trace_dump ]] || { echo "no trace-dump at $trace_dump (give its path)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The step rule: "s := 0" and "k := 0" are a step each, the for loop's start is one, each
# pass is three (the two assignments and the increment and test on the for line), and the
# writeln is one: 3 * 3333333 + 4 = 10000003 steps.
n=3333333
steps=$((3 * n + 4))
cat >"$work/speed.pas" <<PAS
program speed;
var i, s, k: integer;
begin
  s := 0;
  k := 0;
  for i := 1 to $n do
  begin
    s := s + i mod 7;
    k := k + 1
  end;
  writeln(s, ' ', k);
end.
PAS

fpc -Mobjfpc -Sc- -Cr -Co -Ci -o"$work/speed" -FU"$work" "$work/speed.pas" >"$work/fpc.log" ||
  { cat "$work/fpc.log" >&2; exit 1; }

# Prints the median wall time, in seconds, of RUNS runs of the command; checks its output.
median_time() {
  local times=() t0 t1 out
  for ((r = 0; r < runs; r++)); do
    t0=$(date +%s.%N)
    out=$("$@" </dev/null)
    t1=$(date +%s.%N)
    [[ $out == "$expected" ]] || { echo "unexpected output from $1: $out" >&2; exit 1; }
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.6f", b - a}')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

expected=$("$work/speed")
# The tracer counts the same steps: the budget of exactly that many runs it to its end, one
# fewer stops it (exit status 4).
"$trace_dump" --max-steps "$steps" --output "$work/speed.pas" >/dev/null ||
  { echo "trace-dump needs more than $steps steps for this loop" >&2; exit 1; }
if "$trace_dump" --max-steps $((steps - 1)) --output "$work/speed.pas" >/dev/null 2>&1; then
  echo "trace-dump needs fewer than $steps steps for this loop" >&2; exit 1
fi
fpc_s=$(median_time "$work/speed")
tracer_s=$(median_time "$trace_dump" --max-steps 20000000 --output "$work/speed.pas")

rate() { awk -v n="$steps" -v t="$1" 'BEGIN {printf "%.3g", n / t}'; }
printf '%s steps, median of %s runs\n' "$steps" "$runs"
printf '%-28s %10s %16s\n' "" "seconds" "steps/second"
printf '%-28s %10.3f %16s\n' "trace-dump --output" "$tracer_s" "$(rate "$tracer_s")"
printf '%-28s %10.3f %16s\n' "fpc, same checks" "$fpc_s" "$(rate "$fpc_s")"
awk -v a="$tracer_s" -v b="$fpc_s" 'BEGIN {printf "the tracer takes %.0f times as long\n", a / b}'
