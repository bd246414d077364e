#!/usr/bin/python3
"""The timeline and the breakpoints as a screen reader meets them: a real AT-SPI client (pyatspi)
steps examples/factorial.pas with F5 and F8, finds the slider named "Timeline", reads its range
and value, sets its value as a screen reader does and checks that the window shows that step
("Step 3 of N" beside it); then puts the listing's cursor on a line with a click, sets a
breakpoint there with Ctrl+B and reads it in the line's description, its name unchanged.

Run: navigation_atspi_test.py BUBBLE_TRACE FACTORIAL_PAS, inside an X server and a D-Bus session
whose accessibility bus is up (see CMakeLists.txt). Exit status 0 when all is as expected.
"""

import os
import re
import subprocess
import sys

from atspi_common import find_app, pump, walk

TIMEOUT = 15
STEPS = 8  # F5, then F8 seven times

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def named(frame, pattern):
    frame.clear_cache()
    return next((o for o in walk(frame) if o.name and re.fullmatch(pattern, o.name)), None)


def main(program, example):
    import pyatspi

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANGUAGE="", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    app_process = subprocess.Popen([program, example], env=env)
    try:
        check(pump(TIMEOUT, lambda: find_app(app_process.pid) is not None),
              "the program on the AT-SPI bus")
        app = find_app(app_process.pid)
        if app is None:
            return
        frame = app[0]
        slider = named(frame, "Timeline")
        check(slider is not None and slider.getRoleName() == "slider",
              "a slider named 'Timeline'")
        if slider is None:
            return

        search = ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app_process.pid)]
        window = subprocess.run(search, capture_output=True, text=True,
                                check=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "F5"] + ["F8"] * (STEPS - 1), check=True)
        value = slider.queryValue()
        check(pump(TIMEOUT, lambda: value.maximumValue == STEPS - 1),
              f"the slider spans the {STEPS} steps so far: {value.maximumValue}")
        check(value.currentValue == STEPS - 1, f"at the newest step: {value.currentValue}")

        value.currentValue = 2
        label = f"Step 3 of {STEPS}"
        check(pump(TIMEOUT, lambda: named(frame, re.escape(label)) is not None),
              f"'{label}' beside it")
        check(value.currentValue == 2, f"the slider stays where it was set: {value.currentValue}")
        line = named(frame, r"Line 11\. .*")
        check(line is not None, "the listing's line 11")
        if line is None:
            return
        name = line.name
        check(line.description == "current line",
              f"step 3 stands on line 11: {line.description!r}")

        # The cursor on line 8, by a click, then Ctrl+B.
        target = named(frame, r"Line 8\. .*")
        x, y, w, h = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 3), str(y + h // 2),
                        "click", "1"], check=True)
        subprocess.run(["xdotool", "key", "ctrl+b"], check=True)
        check(pump(TIMEOUT, lambda: "breakpoint" in (named(frame, r"Line 8\. .*").description
                                                     or "")),
              "line 8's description tells of its breakpoint")
        check(named(frame, r"Line 8\. .*").name == target.name, "line 8 keeps its name")
        check(named(frame, r"Line 11\. .*").name == name, "line 11 keeps its name")
        print("Line 8:", repr(named(frame, r"Line 8\. .*").description))
    finally:
        app_process.terminate()
        app_process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    print("FAILED:" if failures else "passed", "; ".join(failures))
    sys.exit(1 if failures else 0)
