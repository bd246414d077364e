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

The program runs without XDG_RUNTIME_DIR, with a TMPDIR of the test's own, and is ended with
SIGTERM: the private runtime folder it makes there must be gone each time. (Qt alone makes
TMPDIR/runtime-USER and leaves it: the control's TMPDIR is not looked at.)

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
import tempfile
import time

WINDOW_TIMEOUT = 20  # seconds for one window to show


def window_shown(pid):
    """Whether a mapped top-level window with this _NET_WM_PID exists now."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True, timeout=WINDOW_TIMEOUT).stdout
    return bool(out.split())


def start_once(command, env):
    """One start: None when the window showed, else what went wrong instead."""
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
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
            p.send_signal(signal.SIGTERM)
        try:
            p.wait(timeout=WINDOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
        p.stderr.close()


def loop(name, command, starts, clean):
    began = time.monotonic()
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        env = dict(os.environ, TMPDIR=temp)
        env.pop("XDG_RUNTIME_DIR", None)
        for i in range(starts):
            what = start_once(command, env)
            if what is None and clean and os.listdir(temp):
                what = "left in TMPDIR: %s" % ", ".join(sorted(os.listdir(temp)))
                for left in os.listdir(temp):
                    os.rmdir(os.path.join(temp, left))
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
    control = loop("plain Qt program", [plain], max(1, starts // 4), clean=False)
    if control:
        print("the plain Qt program fails too: the server or the machine is at fault")
        return 1
    return 1 if loop("bubble-trace", [program, "--values", "5,5,4,3,2"], starts, clean=True) else 0


if __name__ == "__main__":
    sys.exit(main())
