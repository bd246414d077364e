#!/usr/bin/python3
"""The program on a real Wayland compositor: Debian's weston with its X11 backend, driven from
the X side with xdotool.

It starts weston (its own socket, output 1100x800, desktop shell with its 32-pixel panel), then
the program with WAYLAND_DISPLAY and no DISPLAY, so that Qt's own choice takes Wayland and there
is no X server to fall back on. Qt 6.4 draws the title bar itself, with a maximize button even
for a fixed-size window. The test clicks that button and checks that the window then fills the
work area while another client takes the focus and gives it back (weston ends the connection of
a maximized client whose surface has another size); clicks the button again and sees
the window at its own size; closes it with the close button and expects status 0 and no Wayland
error from the program.

Where the window stands is read from weston's scene graph (weston --debug, weston-debug); every
wait is for such an event, up to TIMEOUT.

Run: weston_test.py BUBBLE_TRACE, inside an X server (tests/with-xvfb.sh).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20  # seconds to wait for anything
SOCKET = "bubble-weston"
OUTPUT = (1100, 800)
# Qt 6.4's title bar on Wayland (the "bradient" decoration): 30 pixels high; from the window's
# right edge the close button's centre is 17 pixels in, the maximize button's 40.
TITLE_CENTRE = 15
CLOSE_FROM_RIGHT = 17
MAXIMIZE_FROM_RIGHT = 40

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)
    return ok


def scene(env):
    """weston's scene graph as text; empty when weston does not answer."""
    try:
        return subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True,
                              text=True, timeout=5).stdout
    except subprocess.TimeoutExpired:
        return ""


def toplevels(text):
    """{pid: (x1, y1, x2, y2)} of the xdg toplevel windows in the scene graph."""
    found = {}
    for m in re.finditer(r"role xdg_toplevel, PID (\d+),.*?\n\s*position: \((-?\d+), (-?\d+)\)"
                         r" -> \((-?\d+), (-?\d+)\)", text):
        found[int(m.group(1))] = tuple(int(g) for g in m.groups()[1:])
    return found


def wait_for(what, condition, alive=None):
    """Polls the condition until it gives a value (returned) or TIMEOUT passes, or the process
    alive dies."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        if alive is not None and alive.poll() is not None:
            check(False, f"{what}: the program ended first, with status {alive.returncode}")
            return None
        time.sleep(0.05)
    check(False, f"{what}: not within {TIMEOUT} s")
    return None


def cursor_owner(text):
    """The PID of the client whose cursor weston shows, i.e. the client under the pointer."""
    m = re.search(r"role wl_pointer-cursor, PID (\d+),", text)
    return int(m.group(1)) if m else None


def click(x, y, env, pid):
    """A click on (x, y) of weston's output, once weston itself has the pointer over the client
    pid.

    weston's X11 backend takes the absolute position only when the pointer enters its X window,
    and moves its own pointer by the differences after that. A pointer that was already inside
    when weston's window appeared never entered it, and weston's pointer can then stand far from
    the X pointer (seen: a click meant for the title bar landed on the panel's terminal
    launcher). So the pointer first leaves weston's window and comes back in; the motion beside
    the spot then lets a title bar that appeared under it know that it is there."""
    subprocess.run(["xdotool", "mousemove", str(OUTPUT[0] + 50), str(OUTPUT[1] + 50),
                    "sleep", "0.05", "mousemove", str(x - 20), str(y), "sleep", "0.05",
                    "mousemove", str(x), str(y)], check=True)
    if wait_for(f"the pointer at ({x}, {y}) over the client {pid}, in weston's eyes",
                lambda: cursor_owner(scene(env)) == pid):
        subprocess.run(["xdotool", "click", "1"], check=True)


def main(program):
    runtime = tempfile.mkdtemp(prefix="bubble-wayland-")
    wayland_env = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET")}
    wayland_env.update({"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": SOCKET})
    weston_env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    weston = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}",
         f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", "--idle-time=0", "--debug",
         f"--log={runtime}/weston.log"],
        env=weston_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = other = None
    errors = os.path.join(runtime, "program.err")
    try:
        # The desktop shell is up when its panel is in the scene graph.
        if not wait_for("weston's desktop", lambda: "panel for output" in scene(wayland_env),
                        weston):
            return 1
        with open(errors, "w") as err:
            app = subprocess.Popen([program], env=wayland_env, stderr=err)
        normal = wait_for("the window mapped as a Wayland toplevel",
                          lambda: toplevels(scene(wayland_env)).get(app.pid), app)
        if not normal:
            return 1
        x1, y1, x2, y2 = normal
        print(f"the window, natively on Wayland: ({x1}, {y1}) -> ({x2}, {y2})")

        # weston's X window stands at the X server's origin (no window manager there). After the
        # click another client takes the focus: Qt repaints the title bar of the window that lost
        # it, and weston checks that surface against the maximized size it configured.
        click(x2 - MAXIMIZE_FROM_RIGHT, y1 + TITLE_CENTRE, wayland_env, app.pid)
        other = subprocess.Popen(["weston-simple-shm"], env=wayland_env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for("another client's window",
                        lambda: toplevels(scene(wayland_env)).get(other.pid), app):
            return 1
        maximized = wait_for(
            "the window maximized after a click on its maximize button",
            lambda: (lambda g: g if g and g != normal and g[0] == 0 and g[2] == OUTPUT[0]
                     else None)(toplevels(scene(wayland_env)).get(app.pid)), app)
        if not maximized:
            return 1
        print(f"after the maximize click: ({maximized[0]}, {maximized[1]}) -> "
              f"({maximized[2]}, {maximized[3]})")
        other.terminate()  # the focus comes back
        other.wait(timeout=TIMEOUT)

        click(maximized[2] - MAXIMIZE_FROM_RIGHT, maximized[1] + TITLE_CENTRE, wayland_env,
              app.pid)
        restored = wait_for(
            "the window back at its own size after a second click",
            lambda: (lambda g: g if g and (g[2] - g[0], g[3] - g[1]) == (x2 - x1, y2 - y1)
                     else None)(toplevels(scene(wayland_env)).get(app.pid)), app)
        if restored:
            print(f"after the second click: ({restored[0]}, {restored[1]}) -> "
                  f"({restored[2]}, {restored[3]})")
            click(restored[2] - CLOSE_FROM_RIGHT, restored[1] + TITLE_CENTRE, wayland_env, app.pid)
            try:
                check(app.wait(timeout=TIMEOUT) == 0, "the close button ends it with status 0")
            except subprocess.TimeoutExpired:
                check(False, "the close button ends the program")
    finally:
        for p in (other, app, weston):
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=TIMEOUT)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if os.path.exists(errors):
            with open(errors) as f:
                text = f.read()
            if text:
                print("the program's standard error:\n" + text)
            check("Wayland connection experienced a fatal error" not in text
                  and "xdg_wm_base" not in text, "no Wayland protocol error")
        shutil.rmtree(runtime, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
