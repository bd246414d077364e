#!/usr/bin/env bash
# The fixed listing saved as a file traces as the fixed program does: for all 1,024 arrays,
# trace-dump --random on the file and trace-dump V1..V5 give the same buttons, lines and the same
# values and marks of m, x, temp and isswap, step for step until the run ends. Only the screen
# differs (the fixed trace writes one more empty line), so it is left out, and the fixed
# engine's own step number; and at the run's end the fixed program shows "?!" again where a
# program from a file keeps its final values, so the ending's values are left out too.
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
    if [ "$fixed" != "$file" ]; then
      differ=$((differ + 1))
      echo "values $a $b $c $d $e:"
      diff <(echo "$fixed") <(echo "$file") | head -6 || true
    fi
  done
done; done; done; done
echo "1024 arrays, $differ differ"
[ "$differ" -eq 0 ]
