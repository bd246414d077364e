#!/bin/bash
# Runs a command in a desktop session of its own, as a screen reader's user has one: a private
# HOME and XDG directories (the settings and state that Orca, dconf, PulseAudio and Speech
# Dispatcher write land there), its own X server (with-xvfb.sh) and its own D-Bus session.
# Afterwards no process started in the session may remain: any that does is named, killed and
# fails the run. Exit status: the command's, or 1 when something survived it.
set -u
session=$(mktemp -d "${TMPDIR:-/tmp}/bubble-session.XXXXXX")
trap 'rm -rf "$session"' EXIT
trap 'exit 143' TERM INT HUP
export HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_DATA_HOME=$session/data \
  XDG_CACHE_HOME=$session/cache XDG_STATE_HOME=$session/state XDG_RUNTIME_DIR=$session/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
  "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Every process of the session inherits this mark (this script itself does not carry it).
BUBBLE_SESSION=$session "$(dirname "$0")/../with-xvfb.sh" dbus-run-session -- "$@"
status=$?

survivors() {
  local p
  for p in /proc/[0-9]*; do
    if tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "BUBBLE_SESSION=$session"; then
      echo "${p#/proc/}"
    fi
  done
}
# The session's services end once their bus has gone; give them a moment to notice.
left=$(survivors)
for _ in $(seq 30); do
  [ -z "$left" ] && break
  sleep 0.1
  left=$(survivors)
done
for pid in $left; do
  echo "still running after the session: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
  kill -KILL "$pid" 2>/dev/null
  status=1
done
exit "$status"
