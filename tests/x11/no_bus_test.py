#!/usr/bin/python3
"""Without a session bus the program starts no other program and writes nothing.

Where DBUS_SESSION_BUS_ADDRESS is not set and there is no user bus, libdbus would answer Qt's
accessibility bridge by autolaunching a bus: dbus-launch, which writes
~/.dbus/session-bus/<machine-id>-<display> and, with its dbus-daemon, outlives the program. This
runs the program with a fresh, empty HOME and no bus, waits for its window, closes it as a
window manager does (WM_DELETE_WINDOW), and then checks that the program ended with status 0,
that no process carrying the run's mark in its environment is left (whatever the program
started inherits it), and that HOME is still empty.

Run: no_bus_test.py BUBBLE_TRACE, inside an X server (tests/with-xvfb.sh), with dbus-launch installed
(without it libdbus cannot autolaunch, and the test proves nothing: it says so and fails).
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

TIMEOUT = 30  # seconds to wait for anything

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def wait_for_window(pid):
    """The program's mapped top-level window, found by its _NET_WM_PID; None if none appears."""
    try:
        out = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
            capture_output=True, text=True, timeout=TIMEOUT, check=True).stdout.split()
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError):
        return None
    return int(out[0]) if out else None


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def close_window(window):
    """Asks the window to close, as a window manager's close button does."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        return False
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    sent = x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XFlush(display)
    x.XCloseDisplay(display)
    return bool(sent)


def marked_processes(mark):
    """The processes whose environment carries the mark."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if mark in f.read().split(b"\0"):
                    with open(f"/proc/{entry}/comm") as c:
                        found.append((int(entry), c.read().strip()))
        except OSError:
            pass
    return found


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, dirs, files in os.walk(folder) for name in dirs + files)


def main(program):
    check(shutil.which("dbus-launch") is not None,
          "dbus-launch is installed (without it nothing could autolaunch a bus)")
    home = tempfile.mkdtemp(prefix="bubble-home-")
    runtime = tempfile.mkdtemp(prefix="bubble-runtime-")
    name = "BUBBLE_NO_BUS_RUN"
    value = uuid.uuid4().hex
    mark = f"{name}={value}".encode()
    env = {k: v for k, v in os.environ.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_CONFIG_HOME",
                        "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME")}
    env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "xcb", name: value})
    app = subprocess.Popen([program], env=env)
    try:
        window = wait_for_window(app.pid)
        check(window is not None, "the window is mapped")
        if window is not None:
            check(close_window(window), "the close request is sent")
        try:
            check(app.wait(timeout=TIMEOUT) == 0, "the program ends with status 0")
        except subprocess.TimeoutExpired:
            check(False, "the program ends when its window is closed")
        left = marked_processes(mark)
        check(not left, f"no process the program started is left (left: {left})")
        written = files_under(home)
        check(not written, f"HOME holds no new file (it holds: {written})")
        print(f"left processes: {left}; files in HOME: {written}")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()
        for pid, _ in marked_processes(mark):
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
