#!/usr/bin/env bash
# Start-up cost of bubble-trace against the floor (bubble-floor: the same window, empty but for
# one line of text), under an X server of its own (Xvfb).
#
#   bench/startup.sh [BUILD_DIR]        (BUILD_DIR defaults to build)
#
# Runs bubble-trace and the floor alternately, PAIRS pairs (10), after one warm-up pair that is
# not counted, each through build/bench/startup_probe:
#   mapped     exec to the MapNotify of the window
#   paint      exec to the DAMAGE event that completes the first full paint of the window
#   paint_cpu  CPU time the program's threads had used by that event (hardly changed by the
#              load of other programs, unlike the two wall-clock times)
#   rss        VmRSS one second after the mapping
#   cpu        CPU used over AUTO_SECONDS (20) s: bubble-trace after F7 (Auto), the floor idle
# then prints the medians and the ratios bubble-trace / floor.
# Then, side by side in the same way, the window alone (build/bench/bubble-window, as main builds
# it) with the fixed listing and with EXAMPLE (examples/binary_search.pas, the largest) opened,
# for the first paint: the ratio example / fixed.
# A quick check: PAIRS=3 AUTO_SECONDS=2 bench/startup.sh   (about 30 s)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
pairs="${PAIRS:-10}"
seconds="${AUTO_SECONDS:-20}"
program="$build/startup/bubble-trace"
floor="$build/bench/bubble-floor"
probe="$build/bench/startup_probe"
window="$build/bench/bubble-window"
example="${EXAMPLE:-examples/binary_search.pas}"
for f in "$program" "$floor" "$probe" "$window"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build first" >&2; exit 2; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to fd 5 once it accepts connections.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# run NAME SECONDS: one probe run, as "name mapped paint paint_cpu rss_kib cpu events".
run() {
  local name="$1" secs="$2" line
  if [ "$name" = bubble-trace ]; then
    line="$("$probe" --key ffc4 --seconds "$secs" -- "$program")" # ffc4: F7, Auto
  elif [ "$name" = fixed ]; then
    line="$("$probe" --seconds "$secs" -- "$window")"
  elif [ "$name" = example ]; then
    line="$("$probe" --seconds "$secs" -- "$window" "$example")"
  else
    line="$("$probe" --seconds "$secs" -- "$floor")"
  fi
  # mapped_ms=.. paint_ms=.. paint_cpu_ms=.. rss_kib=.. cpu_pct=.. damage_events=..
  set -- ${line//=/ }
  echo "$name $2 $4 $6 $8 ${10} ${12}"
}

echo "Xvfb $DISPLAY, $pairs pairs, CPU over $seconds s"
run bubble-trace 0 >/dev/null # warm-up: caches, fontconfig
run floor 0 >/dev/null

printf '%-4s %-13s %9s %9s %9s %9s %8s %7s\n' \
  run program mapped_ms paint_ms cpu_ms rss_MiB cpu_% damage
for i in $(seq "$pairs"); do
  for name in bubble-trace floor; do
    run "$name" "$seconds" >>"$work/results"
    read -r n mapped paint paint_cpu rss cpu events < <(tail -n1 "$work/results")
    printf '%-4s %-13s %9s %9s %9s %9.1f %8s %7s\n' "$i" "$n" "$mapped" "$paint" "$paint_cpu" \
      "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$cpu" "$events"
  done
done

# median NAME COLUMN
median() {
  awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "medians over $pairs runs each"
printf '%-24s %12s %8s %7s\n' "" bubble-trace floor ratio
row() { # LABEL COLUMN SCALE FORMAT [A B]
  local a b
  a="$(median "${5:-bubble-trace}" "$2")"
  b="$(median "${6:-floor}" "$2")"
  awk -v l="$1" -v a="$a" -v b="$b" -v s="$3" -v f="$4" 'BEGIN {
    a /= s; b /= s
    printf "%-24s %12" f " %8" f " %7s\n", l, a, b, (b > 0 ? sprintf("%.2f", a / b) : "-")
  }'
}
row "mapped (ms)" 2 1 .1f
row "first full paint (ms)" 3 1 .1f
row "CPU to that paint (ms)" 4 1 .1f
row "VmRSS after 1 s (MiB)" 5 1024 .1f
row "CPU over ${seconds} s (%)" 6 1 .2f

echo
echo "the first paint of the window alone: fixed listing, and $example opened"
printf '%-4s %-13s %9s %9s %9s\n' run program mapped_ms paint_ms cpu_ms
run fixed 0 >/dev/null # warm-up
run example 0 >/dev/null
for i in $(seq "$pairs"); do
  for name in example fixed; do
    run "$name" 0 >>"$work/results"
    read -r n mapped paint paint_cpu rss cpu events < <(tail -n1 "$work/results")
    printf '%-4s %-13s %9s %9s %9s\n' "$i" "$n" "$mapped" "$paint" "$paint_cpu"
  done
done
echo
echo "medians over $pairs runs each"
printf '%-24s %12s %8s %7s\n' "" example fixed ratio
row "mapped (ms)" 2 1 .1f example fixed
row "first full paint (ms)" 3 1 .1f example fixed
row "CPU to that paint (ms)" 4 1 .1f example fixed
