#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARG...]
#
# Runs the command with an X server of its own: Xvfb (1280x1024, 24 bits, no TCP) on a display
# number that the server picks and locks itself (-displayfd), so that tests running side by
# side never end up on one server, as they can with `xvfb-run -a`, which picks the number first
# and starts the server after. Exit status: the command's; 1 when no server came up.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/bubble-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server writes its number once it accepts connections.
for _ in $(seq 600); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "with-xvfb.sh: Xvfb gave no display in 30 s" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
"$@"
