#!/usr/bin/python3
"""The program as a screen reader meets it: a real AT-SPI client (pyatspi) on the accessibility
bus reads the window's tree, finds the cells, boxes, listing lines, screen and buttons by name,
presses F5, F8, F8 on the keyboard and hears each step announced; after them m 1 is described
as just written and line 9 as the current line. Every key of the window reaches the client as a
key press, as a screen reader needs it to echo the key and to cut its speech short: F5, F8,
Backspace and Ctrl+C (which act) and Tab (an ordinary key).

Run: atspi_test.py BUBBLE_TRACE, inside an X server and a D-Bus session whose accessibility bus
is up (see CMakeLists.txt). Prints what it read and heard; exit status 0 when all is as expected.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_common import find_app, pump, walk

TIMEOUT = 15  # seconds to wait for anything to appear

failures = []
announcements = []
keys = []  # (keysym, "press" or "release") as the AT-SPI registry passed them on

KEYSYMS = {"F5": 0xFFC2, "F8": 0xFFC5, "BackSpace": 0xFF08, "ctrl+c": 0x63, "Tab": 0xFF09}


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)



def on_showing(event):
    """A notification that appears, read as Orca reads it: its name and the labels under it."""
    source = event.source
    if event.detail1 and source.getRoleName() == "notification":
        parts = [source.name] + [c.name for c in source if c is not None
                                 and c.getRoleName() == "label"]
        announcements.append(" ".join(p for p in parts if p))


def on_key(event):
    pressed = event.type == pyatspi.KEY_PRESSED_EVENT
    keys.append((event.id, "press" if pressed else "release"))
    return False  # an observer: the key goes on to the program


def presses(name):
    return keys.count((KEYSYMS[name], "press"))



def fresh(obj):
    obj.clear_cache()
    return obj


def text_of(obj):
    try:
        t = obj.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, t.characterCount)


def main(program):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerKeystrokeListener(
        on_key, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=False, preemptive=False)
    app_process = subprocess.Popen([program], env=env)
    try:
        check(pump(TIMEOUT, lambda: find_app(app_process.pid) is not None),
              "the program on the AT-SPI bus")
        app = find_app(app_process.pid)
        if app is None:
            return
        frame = app[0]
        by_name = {}
        for obj in walk(frame):
            by_name.setdefault(obj.name, obj)

        print("Read from the AT-SPI bus (role, name, description, text):")
        names = ([f"m {i}" for i in range(1, 6)] + ["X", "TEMP", "ISSWAP", "Экран"]
                 + ["Start", "Next", "Stop", "Auto", "Pause"])
        lines = [n for n in by_name if re.match(r"Line \d+\. ", n)]
        for name in names:
            obj = by_name.get(name)
            check(obj is not None, f"an element named {name!r}")
            if obj is not None:
                print(f"  {obj.getRoleName()!r} {obj.name!r} {obj.description!r} {text_of(obj)!r}")
        print(f"  frame {frame.name!r}; {len(lines)} listing lines, e.g. {lines[8]!r}")
        check(frame.getRoleName() == "frame", "the window is a frame")
        numbers = [int(re.match(r"Line (\d+)", n).group(1)) for n in lines]
        check(numbers == list(range(1, 27)), "26 listing lines, read top to bottom")
        for i in range(1, 6):
            cell = by_name.get(f"m {i}")
            check(cell is not None and cell.getRoleName() == "label"
                  and cell.description == "unknown", f"m {i} a label, unknown before Start")
        check(by_name.get("Экран") is not None and by_name["Экран"].getRoleName() == "text",
              "the screen is a text")
        for b, key in [("Start", "Key F5"), ("Next", "Key F8"), ("Pause", "Key Pause")]:
            check(by_name.get(b) is not None and by_name[b].getRoleName() == "push button"
                  and by_name[b].description == key, f"{b!r} is a push button, described {key!r}")

        # Start and two Nexts, with the keys, as a screen reader's user steps.
        search = ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app_process.pid)]
        window = subprocess.run(search, capture_output=True, text=True,
                                check=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        check(pump(TIMEOUT, lambda: fresh(frame).getState().contains(pyatspi.STATE_ACTIVE)),
              "the window becomes active")
        for key in ["F5", "F8", "F8"]:
            count = len(announcements)
            subprocess.run(["xdotool", "key", key], check=True)
            check(pump(TIMEOUT, lambda: len(announcements) > count), f"{key} is announced")

        m1 = fresh(by_name["m 1"])
        value = text_of(m1)
        print("Heard:", announcements)
        print(f"After F5 F8 F8: m 1 {m1.description!r} (text {value!r}); line 9",
              repr(fresh(by_name[lines[8]]).description))
        check(re.fullmatch(r"[2-5]", value or "") is not None, "m 1 holds a drawn value")
        check(m1.description == f"{value}, written", "m 1 is described as just written")
        check(fresh(by_name["X"]).description == "1", "X was written before and is not now")
        check(fresh(by_name[lines[8]]).description == "current line", "line 9 is current")
        check(fresh(by_name[lines[7]]).description == "", "line 8 is no longer current")
        check(announcements == ["Line 7. Screen cleared.", "Line 8. x is 1.",
                                f"Line 9. m 1 is {value}."], "the three steps announced")

        # Back and the listing copy act on key presses too; Tab is any other key.
        for key in ["BackSpace", "ctrl+c", "Tab"]:
            subprocess.run(["xdotool", "key", key], check=True)
        check(pump(TIMEOUT, lambda: fresh(by_name["m 1"]).description == "unknown"),
              "Backspace went back to before m 1 was drawn")
        pump(TIMEOUT, lambda: presses("Tab") == 1)
        print("Key presses the registry passed on:",
              {name: presses(name) for name in KEYSYMS})
        for name, count in [("F5", 1), ("F8", 2), ("BackSpace", 1), ("ctrl+c", 1), ("Tab", 1)]:
            check(presses(name) == count, f"{name} arrives as {count} key press(es)")
    finally:
        app_process.terminate()
        app_process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1])
    print("FAILED:" if failures else "passed", "; ".join(failures))
    sys.exit(1 if failures else 0)
