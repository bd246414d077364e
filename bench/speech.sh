#!/usr/bin/env bash
# How long the step sentences take to say, in each language the program speaks.
#
#   bench/speech.sh [BUILD_DIR]        (BUILD_DIR defaults to build)
#
# Takes every distinct sentence that a screen reader is told during the fixed listing's
# worst-case run (5 5 4 3 2) and during a run of each example program (examples/*.pas, the
# random numbers from sentences' fixed seed, the programs that read given the input below), as
# build/tools/sentences prints them, speaks each with espeak-ng at its default
# rate into a WAV file (the voice of the language: en, ru), and reads the file's length. Prints
# per language the number of sentences, the median and the longest time. Then it checks the
# program's own estimate (ui/Speech.h), which Auto's pace uses while a screen reader runs:
# it speaks the whole utterance (the screen reader's word for a notification, then the
# sentence) and counts the sentences whose estimate falls short of it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
sentences="$build/tools/sentences"
[ -x "$sentences" ] || { echo "speech.sh: $sentences is missing; build first" >&2; exit 2; }
command -v espeak-ng >/dev/null || { echo "speech.sh: needs espeak-ng" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { # language text
  espeak-ng -v "$1" -w "$work/s.wav" "$2" 2>/dev/null
  python3 -c 'import sys, wave
w = wave.open(sys.argv[1]); print(w.getnframes() / w.getframerate())' "$work/s.wav"
}

# The input of the examples that read.
input_of() {
  case "$(basename "$1")" in
    sum_average.pas) printf '4\n12\n-7\n30\n5\n' ;;
    digit_sum.pas) printf '90417\n' ;;
    *) : ;;
  esac
}

for language in en ru; do
  {
    LANGUAGE=$language LC_ALL=C.UTF-8 "$sentences" 5 5 4 3 2
    for example in examples/*.pas; do
      input_of "$example" | LANGUAGE=$language LC_ALL=C.UTF-8 "$sentences" --file "$example"
    done
  } | sort -u -t $'\t' -k 3 >"$work/said"
  while IFS=$'\t' read -r estimate spoken sentence; do
    printf '%s\t%s\t%s\t%s\n' "$(seconds "$language" "$sentence")" \
      "$(seconds "$language" "$spoken")" "$estimate" "$sentence"
  done <"$work/said" >"$work/timed"
  python3 - "$language" "$work/timed" <<'PY'
import statistics, sys
language, path = sys.argv[1], sys.argv[2]
rows = [line.rstrip("\n").split("\t", 3) for line in open(path, encoding="utf-8")]
said = [float(r[0]) for r in rows]
longest = max(rows, key=lambda r: float(r[0]))
short = [r for r in rows if int(r[2]) / 1000 < float(r[1])]
over = [int(r[2]) / 1000 / float(r[1]) for r in rows]
print(f"{language}: {len(rows)} sentences, median {statistics.median(said):.2f} s, "
      f"longest {float(longest[0]):.2f} s ({longest[3]!r})")
print(f"  estimate of the whole utterance: short for {len(short)}; "
      f"{min(over):.2f} to {max(over):.2f} times the speech, median {statistics.median(over):.2f}")
for r in rows:
    if float(r[0]) > 4:
        print(f"  over 4 s: {float(r[0]):.2f} s: {r[3]}")
for r in short:
    print(f"  cut short: {float(r[1]):.2f} s spoken, {int(r[2]) / 1000:.2f} s estimated: {r[3]}")
PY
done
