#!/usr/bin/python3
"""The variables' area of a recursive program as a screen reader meets it: a real AT-SPI client
(pyatspi) steps examples/factorial.pas with F5 and F8 until three calls of fact are under way,
then reads the area's tree: a group per frame, named by its call ("fact, call 3 of 3"), the newest
described as the current call and the others as waiting, each holding its parameter n with its
value.

Run: scene_atspi_test.py BUBBLE_TRACE FACTORIAL_PAS, inside an X server and a D-Bus session whose
accessibility bus is up (see CMakeLists.txt). Exit status 0 when all is as expected.
"""

import os
import re
import subprocess
import sys

from atspi_common import find_app, pump, walk

TIMEOUT = 15

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def frames_of(area):
    area.clear_cache()
    return [c for c in area if c is not None and re.fullmatch(r"fact, call \d+ of \d+", c.name)]


def main(program, example):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program, example], env=env)
    try:
        check(pump(TIMEOUT, lambda: find_app(app_process.pid) is not None),
              "the program on the AT-SPI bus")
        app = find_app(app_process.pid)
        if app is None:
            return
        frame = app[0]
        area = next((o for o in walk(frame) if o.name == "Variables"), None)
        check(area is not None, "an element named 'Variables'")
        if area is None:
            return
        globals_ = [c.name for c in area if c is not None]
        check(globals_[:1] == ["Program's variables"], f"the globals come first: {globals_}")

        search = ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app_process.pid)]
        window = subprocess.run(search, capture_output=True, text=True,
                                check=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "F5"], check=True)
        for _ in range(30):
            if pump(1, lambda: len(frames_of(area)) >= 3):
                break
            subprocess.run(["xdotool", "key", "F8"], check=True)
        frames = frames_of(area)
        names = [f.name for f in frames]
        print("Frames:", [(f.name, f.description) for f in frames])
        check(names == ["fact, call 3 of 3", "fact, call 2 of 3", "fact, call 1 of 3"],
              f"three calls, the newest first: {names}")
        if len(frames) == 3:
            check(frames[0].description.startswith("current call"), "the newest is current")
            check(all(f.description.startswith("waiting") for f in frames[1:]),
                  "the older ones wait")
            for f, n in zip(frames, ["3", "4", "5"]):
                f.clear_cache()
                boxes = {c.name: c for c in f if c is not None}
                box = boxes.get("n")
                check(box is not None, f"{f.name} holds n")
                if box is not None:
                    print(f"  {f.name}: n {box.getRoleName()!r} {box.description!r}")
                    check(box.description.split(",")[0] == n, f"{f.name}: n is {n}")
    finally:
        app_process.terminate()
        app_process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    print("FAILED:" if failures else "passed", "; ".join(failures))
    sys.exit(1 if failures else 0)
