#!/usr/bin/python3
"""Starts the program again and again on a bare X server, each time until its window shows.

An X server that no other client holds resets when its last client leaves: Xvfb as
tests/with-xvfb.sh starts it (no -noreset), or a bare kiosk server. The program's start-up check
talks to the server before Qt does; if the check's connection were closed before Qt's own
connection is up, the server could reset in between, and Qt's connection would then fail (Qt's
abort, status 134) or the check itself would meet the reset (the program's own "no X server
answers" line). So, as a user's script would: start the program, wait for its window, kill it,
start it again at once. Every start must show the window. A plain Qt program goes through the
same loop first, as the control: if it fails, the server or the machine is at fault, not the
program.

The window is looked for with short-lived xdotool calls that begin a while after the start, so
that no other client holds the server while the program connects.

Run: start_loop_test.py PLAIN_QT_PROGRAM BUBBLE_TRACE, inside an X server of its own
(tests/with-xvfb.sh). START_LOOP_STARTS=N sets the number of starts of the program (200
without it; the control makes a quarter as many).
"""

import os
import signal
import subprocess
import sys
import time

WINDOW_TIMEOUT = 20  # seconds for one window to show


def window_shown(pid):
    """Whether a mapped top-level window with this _NET_WM_PID exists now."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True, timeout=WINDOW_TIMEOUT).stdout
    return bool(out.split())


def start_once(command):
    """One start: None when the window showed, else what went wrong instead."""
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + WINDOW_TIMEOUT
        time.sleep(0.15)  # let the program connect before any other client does
        while time.monotonic() < deadline:
            if p.poll() is not None:
                err = p.stderr.read().decode(errors="replace").strip().splitlines()
                return "status %d: %s" % (p.returncode, err[-1] if err else "")
            if window_shown(p.pid):
                return None
            time.sleep(0.05)
        return "no window in %d s" % WINDOW_TIMEOUT
    finally:
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
        p.wait()
        p.stderr.close()


def loop(name, command, starts):
    began = time.monotonic()
    failures = []
    for i in range(starts):
        what = start_once(command)
        if what is not None:
            failures.append((i, what))
    seconds = time.monotonic() - began
    print("%s: %d of %d starts failed (%.1f s)" % (name, len(failures), starts, seconds))
    kinds = {}
    for i, what in failures:
        kinds.setdefault(what, []).append(i + 1)
    for what, which in sorted(kinds.items(), key=lambda k: -len(k[1])):
        print("  %d times (start %s): %s" % (len(which), ", ".join(map(str, which[:5])), what))
    return len(failures)


def main():
    plain, program = sys.argv[1], sys.argv[2]
    starts = int(os.environ.get("START_LOOP_STARTS", "200"))
    control = loop("plain Qt program", [plain], max(1, starts // 4))
    if control:
        print("the plain Qt program fails too: the server or the machine is at fault")
        return 1
    return 1 if loop("bubble-trace", [program, "--values", "5,5,4,3,2"], starts) else 0


if __name__ == "__main__":
    sys.exit(main())
