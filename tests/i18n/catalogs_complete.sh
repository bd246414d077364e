#!/usr/bin/env bash
# catalogs_complete.sh LUPDATE CATALOG.ts... -- SOURCE...
#
# Runs lupdate over the sources into copies of the catalogs, as `update_translations` would,
# and fails when a catalog has an entry that is new or unfinished (a text nobody translated) or
# one that the code no longer has (vanished or obsolete). So a new text cannot ship
# untranslated, and a catalog cannot keep texts the program no longer says.
set -euo pipefail
lupdate=$1
shift
catalogs=()
while [ "$1" != "--" ]; do
  catalogs+=("$1")
  shift
done
shift

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copies=()
for c in "${catalogs[@]}"; do
  cp "$c" "$tmp/"
  copies+=("$tmp/$(basename "$c")")
done
"$lupdate" -silent -locations none "$@" -ts "${copies[@]}"

failed=0
for c in "${copies[@]}"; do
  # Each <message> on one line, so that an entry and its state are read together.
  entries=$(tr '\n' ' ' <"$c" | grep -o '<message>.*\?</message>' | sed 's#</message>#&\n#g' || true)
  bad=$(printf '%s\n' "$entries" | grep -E 'type="(unfinished|vanished|obsolete)"' |
        sed -E 's#.*<source>([^<]*)</source>.*type="([a-z]+)".*#  \2: \1#' || true)
  if [ -n "$bad" ]; then
    echo "$(basename "$c") is not complete:"
    echo "$bad"
    failed=1
  else
    echo "$(basename "$c"): complete, $(grep -c '<message' "$c") entries"
  fi
done
exit $failed
