#!/usr/bin/env bash
# The fixed listing saved as a file traces as the fixed program does: for all 1,024 arrays,
# trace-dump --random on the file and trace-dump V1..V5 give the same buttons, lines and the same
# values and marks of m, x, temp and isswap, step for step until the run ends. Only the screen
# differs (the fixed trace writes one more empty line), so it is left out, and the fixed
# engine's own step number; and at the run's end the fixed program shows "?!" again where a
# program from a file keeps its final values, so the ending's values are left out too.
#
# One difference is allowed: after each for loop the fixed program shows its counter x as the
# limit + 1, written, where the file, as Free Pascal does, keeps the limit and its last test
# reads it. Until x is written again, a line may differ from the fixed one only in x, which is
# then one less, marked read where the fixed x is marked written, or unmarked in both.
set -euo pipefail
dump=$1
listing=$2
differ=0
for a in 2 3 4 5; do for b in 2 3 4 5; do for c in 2 3 4 5; do for d in 2 3 4 5; do
  for e in 2 3 4 5; do
    fixed=$("$dump" $a $b $c $d $e |
      sed -E 's/ next=[0-9]+//; s/ screen=.*//; s/(lines=-) m=.*/\1/')
    file=$("$dump" --random $((a - 2)),$((b - 2)),$((c - 2)),$((d - 2)),$((e - 2)) "$listing" |
      sed -E 's/ screen=.*//; s/(lines=-) m=.*/\1/')
    if ! paste -d '\n' <(echo "$fixed") <(echo "$file") | awk '
      function cut(line, parts) {
        if (!match(line, / x=-?[0-9]+\/[A-Z]/)) return 0
        parts["rest"] = substr(line, 1, RSTART) substr(line, RSTART + RLENGTH)
        split(substr(line, RSTART + 3, RLENGTH - 3), xs, "/")
        parts["x"] = xs[1]; parts["mark"] = xs[2]
        return 1
      }
      NR % 2 == 1 { fixed = $0; next }
      $0 == fixed { next }
      {
        if (!cut(fixed, f) || !cut($0, g) || f["rest"] != g["rest"] || f["x"] != g["x"] + 1 ||
            !(f["mark"] == g["mark"] || (f["mark"] == "Y" && g["mark"] == "O")))
          bad = 1
      }
      END { exit bad }'; then
      differ=$((differ + 1))
      echo "values $a $b $c $d $e:"
      diff <(echo "$fixed") <(echo "$file") | head -6 || true
    fi
  done
done; done; done; done
echo "1024 arrays, $differ differ"
[ "$differ" -eq 0 ]
