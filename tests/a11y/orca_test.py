#!/usr/bin/python3
"""The program with Orca, the screen reader from Debian, at its default settings, driven by
real X keys. Speech Dispatcher and eSpeak NG speak in real time into a PulseAudio null sink;
Orca's debug log records the key events it receives, everything it sends to speech and every
braille line, and the test reads that log back.

  Phase "keys": F5, 12 presses of F8 (about one a second, each while the last sentence is
  still being spoken), Backspace, F6.
  Phase "auto": F7, AUTO_SECONDS of automatic running, F6.

  Between them, Orca's flat review reads the window's top line.
  Phase "input": a second window runs examples/sum_average.pas (given as the program's
  argument): F5, F8 (the program waits for its input), the number 2 typed and Enter, F8, F8.
  Phase "calls": a third window runs examples/factorial.pas: F5 and F8 until the innermost
  call returns. Phase "records": a fourth window runs examples/student_marks.pas: F5 and F8
  into its first call, which is given an element of an array of records. Phase "navigation":
  a fifth window runs examples/factorial.pas by the navigation keys: F10 begins the run, F10
  steps over the call of fact, Tab to the listing, Down to line 9, Ctrl+B sets a breakpoint
  there, F6 stops the run, F9 begins it again and runs to the breakpoint. Each checks the
  sentences heard for its steps word for word (calls and returns said with the routine's name,
  a record's fields with their record), and is skipped (and says so) while the program does not
  open a file given as its argument.

It proves from the log: the window's keys arrive at Orca as key presses; Orca cuts its speech
short at each press of F8 and Backspace; every announcement of the program is sent to speech
exactly once, in order, and nothing else is presented as a notification; each announcement's
text reaches the braille display; flat review reads the listing's first line by its name and
nothing beside it. It prints what Orca spoke and how long each key took to be heard.

Run inside private-session.sh (a HOME, X server and D-Bus session of its own), about 100 s:
    ctest --test-dir build -R orca_test --output-on-failure
    tests/a11y/private-session.sh tests/a11y/orca_test.py build/startup/bubble-trace
With ORCA_TEST_LOGS=DIR it leaves Orca's debug log (orca.log), Speech Dispatcher's and
PulseAudio's logs in DIR. Exit status 0 when every check holds, 1 otherwise.
"""

import difflib
import os
import re
import subprocess
import sys
import threading
import tempfile
import time
import wave
import tty
from collections import namedtuple

import pyatspi

from atspi_common import pump, walk

VALUES = "5,5,4,3,2"
WAIT = 10           # seconds to wait for any one thing to happen
PACE = 1.0          # seconds from one key of the "keys" phase to the next
AUTO_SECONDS = 20   # of automatic running
STARTED = time.monotonic()
DEADLINE = STARTED + 90  # no key after this; CTest allows 210 s
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
# The phases of programs from files: the example, the keys (each group sent at once), what is
# said of its steps, in order (other announcements may come between them), and the time by
# which its last key must go.
#   input: the first step's sentence ends with the wait for input that follows it, said on the
#   read's own line.
#   calls: a call said with its routine and argument, the innermost call's return with what it
#   returns.
FilePhase = namedtuple("FilePhase", "name example keys said deadline")
LINE_9 = "fact := 1" + " " * 23 + "{ the end of the calls }"  # factorial.pas, as it stands
FILE_PHASES = [
    FilePhase("input", "sum_average.pas", [["F5"], ["F8"], ["2", "Return"], ["F8"], ["F8"]], ["Line 7. Writes How many numbers. Line 8. Waiting for input.", "Line 8. n gets 2 from input.",
              "Line 9. sum is 0.", "Line 10. i is 1."], 125),
    FilePhase("calls", "factorial.pas", [["F5"]] + [["F8"]] * 13,
              ["Line 15. fact called with n 5.", "Line 11. fact called with n 4.",
               "Line 11. fact called with n 0.", "Line 9. fact is 1.",
               "Line 12. fact returns 1."], 185),
    FilePhase("records", "student_marks.pas", [["F5"]] + [["F8"]] * 3,
              ["Line 36. group 1 name is Anna.",
               "Line 37. enter called with s for group 1, m 5, p 4, h 5.",
               "Line 20. group 1 maths gets 5 from m."], 230),
    FilePhase("navigation", "factorial.pas",
              [["F10"], ["F10"], ["Tab", "Down"]] + [["Down"]] * 8 + [["ctrl+b"], ["F6"],
                                                                   ["F9"]],
              ["Line 15. fact called with n 5.", "Stepped over fact. Line 15. Writes 120.",
               "Line 8. if n = 0 then.", "Line 9. " + LINE_9,
               "Breakpoint set on line 9.", "Breakpoint, line 9. fact is 1."], 270),
]

# One thing Orca's log records, in the log's order. time: seconds since local midnight.
#   press, release   a key event Orca received; text: the key's name ("F8", "BackSpace")
#   interrupt        Orca cut its speech short
#   speech           an utterance sent to speech; text: what was said
#   braille          a line shown on the braille display
Record = namedtuple("Record", "time kind text")

# One announcement of the program, as an AT-SPI client reads it (the labels under the
# notification, as Orca reads them). time: as in Record.
Announcement = namedtuple("Announcement", "time text")

# What one key (or, in automatic running, one tick of the timer: key "tick") did, for the checks.
#   key        "F5", "F8", "BackSpace", "F6", "F7", "tick"
#   pressed    Orca's press record of the key; None for a tick or when it never arrived
#   announced  the program's announcement (Announcement); None when it made none
#   spoken     Orca's speech record of the announcement's text; None when not sent to speech
#   braille    Orca's braille record of it; None when not shown
#   records    Orca's records from this key (or tick) to the next
Step = namedtuple("Step", "key pressed announced spoken braille records")

failures = []


def check(ok, what):
    print(("ok:   " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def local_seconds(epoch):
    t = time.localtime(epoch)
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + epoch % 1


class OrcaLog:
    """Orca's debug log (--debug-file) as Records, read as it grows.

    Orca writes its log through a buffer that it empties only when full, so the lines of one
    key would wait in it for the next key's. Written to a terminal, though, each line goes out
    at once: Orca is given the far end of a pseudo-terminal as its log file, and a thread copies
    what arrives into the log file here."""

    STAMPED = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")
    KEY = re.compile(r"^KEYBOARD_EVENT:\s+type=ATSPI_KEY_(PRESSED|RELEASED)_EVENT")
    SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)'\s*(\{[^{}]*\}|\[[^\[\]]*\])?\s*$")
    BRAILLE = re.compile(r"^BRAILLE LINE:  '(.*)'\s*$")

    def __init__(self, path):
        self.path = path
        self.records = []
        self._offset = 0
        self._partial = ""
        self._key = None

    def terminal(self):
        """The path of a terminal for Orca's --debug-file; its lines land in self.path."""
        master, self._slave = os.openpty()
        tty.setraw(self._slave)  # no carriage returns added, no echo

        def copy():
            with open(self.path, "ab") as out:
                while True:
                    try:
                        data = os.read(master, 65536)
                    except OSError:  # EIO: the last writer has gone
                        break
                    if not data:
                        break
                    out.write(data)
                    out.flush()
            os.close(master)

        self._copier = threading.Thread(target=copy, daemon=True)
        self._copier.start()
        return os.ttyname(self._slave)

    def close(self):
        """After Orca has ended: the rest of its lines are copied."""
        if getattr(self, "_slave", None) is not None:
            os.close(self._slave)
            self._slave = None
            self._copier.join(5)

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self._offset)
                data = f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return self.records
        lines = (self._partial + data).split("\n")
        self._partial = lines.pop()
        for line in lines:
            self._parse(line)
        return self.records

    def _parse(self, line):
        key = self.KEY.match(line)
        if key:
            self._key = {"kind": "press" if key.group(1) == "PRESSED" else "release"}
            return
        if self._key is not None:  # the indented fields of a key event
            field = line.strip()
            if field.startswith("keyval_name=("):
                self._key["text"] = field[len("keyval_name=("):-1]
            elif field.startswith("time="):
                self._key["time"] = local_seconds(float(field[len("time="):]))
            elif field.startswith("shouldEcho="):
                k = self._key
                self.records.append(Record(k.get("time"), k["kind"], k.get("text", "")))
                self._key = None
            return
        stamped = self.STAMPED.match(line)
        if not stamped:
            return
        h, m, s, message = stamped.groups()
        t = int(h) * 3600 + int(m) * 60 + float(s)
        if message == "DEFAULT: Interrupting presentation":
            self.records.append(Record(t, "interrupt", ""))
        elif (speech := self.SPEECH.match(message)):
            self.records.append(Record(t, "speech", speech.group(1)))
        elif (braille := self.BRAILLE.match(message)):
            self.records.append(Record(t, "braille", braille.group(1)))


def same_text(a, b):
    """Orca ends an utterance with a full stop where it has none."""
    return a.rstrip(". ") == b.rstrip(". ")


def notifications(records):
    """Orca's presentations of notifications: (index, speech record of the text). Orca says the
    role, "notification", then the text: in one utterance, or as two when the text comes from
    the labels under the notification."""
    found = []
    for i, r in enumerate(records):
        if r.kind != "speech":
            continue
        if same_text(r.text, "notification"):
            following = next((j for j in range(i + 1, len(records))
                              if records[j].kind == "speech"), None)
            if following is not None:
                found.append((following, records[following]))
        elif r.text.startswith("notification "):
            found.append((i, r._replace(text=r.text[len("notification "):])))
    return found




def start(procs, args, **kwargs):
    p = subprocess.Popen(args, **kwargs)
    procs.append(p)
    return p


def stop(procs):
    """Ends the processes this test started, the last started first."""
    for p in reversed(procs):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def private_env():
    env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="")
    env.pop("LC_ALL", None)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # Qt follows what Orca turns on
    return env


def start_speech(procs, logs, env):
    """PulseAudio with a null sink only, and Speech Dispatcher speaking into it."""
    run = os.environ["XDG_RUNTIME_DIR"]
    env["PULSE_SERVER"] = f"unix:{run}/pulse-native"
    start(procs, ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                  "--use-pid-file=no", f"--log-target=file:{logs}/pulseaudio.log",
                  f"--load=module-native-protocol-unix socket={run}/pulse-native",
                  "--load=module-null-sink sink_name=nowhere"], env=env)
    ready = lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0
    if not pump(WAIT, ready):
        sys.exit("PulseAudio did not start")
    start(procs, ["speech-dispatcher", "--run-single", "--timeout", "0", "--log-level", "3",
                  "--log-dir", logs], env=env)
    socket = f"{run}/speech-dispatcher/speechd.sock"
    if not pump(WAIT, lambda: os.path.exists(socket)):
        sys.exit("Speech Dispatcher did not start")


def start_orca(procs, logs, env, log):
    """Orca as the desktop starts it: the desktop's switch for its screen reader is turned on."""
    subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                    "screen-reader-enabled", "true"], env=env, check=True)
    # Orca will not start while any other Orca of this user runs on the machine, even in
    # another session (it asks pgrep); this session's Orca need not care about those.
    shim = os.path.join(logs, "bin")
    os.makedirs(shim, exist_ok=True)
    with open(os.path.join(shim, "pgrep"), "w") as f:
        f.write('#!/bin/sh\n[ "$*" = "-u $(id -u) -x orca" ] && exit 1\nexec /usr/bin/pgrep "$@"\n')
    os.chmod(os.path.join(shim, "pgrep"), 0o755)
    orca_env = dict(env, PATH=shim + os.pathsep + env["PATH"])
    start(procs, ["orca", "--debug-file", log.terminal()], env=orca_env,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not pump(WAIT, lambda: any(r.kind == "speech" and r.text.startswith("Screen reader on")
                                  for r in log.read())):
        sys.exit("Orca did not start")


def main(program):
    if "bubble-session" not in os.environ.get("HOME", ""):
        sys.exit("run me inside private-session.sh")
    logs = os.path.join(os.environ["XDG_STATE_HOME"], "orca-test")
    os.makedirs(logs)
    env = private_env()
    log = OrcaLog(os.path.join(logs, "orca.log"))
    announced = []

    def on_showing(event):
        source = event.source
        if event.detail1 and source.getRoleName() == "notification":
            parts = [source.name] + [c.name for c in source
                                     if c is not None and c.getRoleName() == "label"]
            announced.append(Announcement(local_seconds(time.time()),
                                          " ".join(p for p in parts if p)))

    procs = []
    phases = {}  # name: [(key, index of its first record, index of its first announcement)]
    try:
        start_speech(procs, logs, env)
        start_orca(procs, logs, env, log)
        print(f"Orca ready after {time.monotonic() - STARTED:.1f} s")
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

        app = start(procs, [program, "--values", VALUES], env=dict(env, QT_QPA_PLATFORM="xcb"))
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(app.pid)], capture_output=True, text=True,
                                check=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        # Orca presents the window it has followed into.
        if not pump(WAIT, lambda: any(r.kind == "braille" and r.text.startswith("bubble-trace")
                                      for r in log.read())):
            sys.exit("Orca did not follow into the window")

        def heard(records, before):
            """The next announcement after these has been presented as a notification."""
            return len(announced) > before and any(
                same_text(r.text, announced[before].text)
                for _, r in notifications(log.read()[records:]))

        def press(phase, key):
            if time.monotonic() > DEADLINE:
                raise TimeoutError(f"out of time before {phase} {key}")
            records, before = len(log.read()), len(announced)
            phases.setdefault(phase, []).append((key, records, before))
            subprocess.run(["xdotool", "key", key], check=True)
            pump(WAIT, lambda: heard(records, before))

        def review(pid):
            """Orca's flat review: the window read line by line, from its top line."""
            records = len(log.read())
            phases["review"] = [("KP_Up", records, len(announced))]
            for n, key in enumerate(["KP_Up", "Insert+KP_Home"]):  # current line, top line
                subprocess.run(["xdotool", "key", key], check=True)
                pump(WAIT, lambda: sum(r.kind == "speech" for r in log.read()[records:]) > n)
            top = [r.text for r in log.read()[records:] if r.kind == "speech"][-1:]
            app = next(a for a in pyatspi.Registry.getDesktop(0)
                       if a is not None and a.get_process_id() == pid)
            lines = [o.name for o in walk(app) if o.getRoleName() == "label"
                     and re.match(r"Line 1\. ", o.name or "")]
            check(top == lines[:1], f"flat review's top line is the listing's first line, by "
                                    f"its name and alone: {top} (the line: {lines[:1]})")

        for key in ["F5"] + ["F8"] * 12 + ["BackSpace", "F6"]:
            pressed_at = time.monotonic()
            press("keys", key)
            pump(PACE - (time.monotonic() - pressed_at))
        review(app.pid)
        press("auto", "F7")
        pump(AUTO_SECONDS)
        # Stop just after a tick's sentence has gone to speech, not as the next tick comes:
        # Orca presents only the later of two announcements that reach it together.
        records, before = len(log.read()), len(announced)
        pump(WAIT, lambda: heard(records, before))
        press("auto", "F6")
        # The last announcement reaches the braille display.
        pump(WAIT, lambda: any(r.kind == "braille" and same_text(r.text, announced[-1].text)
                               for r in log.read()[phases["auto"][-1][1]:]))
        app.terminate()
        app.wait(WAIT)
        for phase in FILE_PHASES:
            file_phase(procs, env, log, announced, phases, phase)
    except TimeoutError as e:
        check(False, str(e))
    finally:
        stop(procs)
        log.close()
        if os.environ.get("ORCA_TEST_LOGS"):  # keep Orca's, Speech Dispatcher's logs there
            subprocess.run(["cp", "-r", logs, os.environ["ORCA_TEST_LOGS"]])
    log.read()
    return analyse(log.records, announced, phases)


def file_phase(procs, env, log, announced, phases, phase):
    """A program from a file: the window started with the example as its argument."""
    records, before = len(log.read()), len(announced)
    app = start(procs, [PROGRAM, os.path.join(EXAMPLES, phase.example)],
                env=dict(env, QT_QPA_PLATFORM="xcb"), stderr=subprocess.PIPE, text=True)
    try:
        app.wait(3)
        print(f"{phase.name} phase skipped: the program does not open a file given as its "
              f"argument (exit status {app.returncode}: {app.stderr.read().strip()!r})")
        return
    except subprocess.TimeoutExpired:
        pass
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                             str(app.pid)], capture_output=True, text=True,
                            check=True).stdout.split()[-1]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    pump(WAIT, lambda: any(r.kind == "braille" and r.text.startswith("bubble-trace")
                           for r in log.read()[records:]))
    phases[phase.name] = [("F5", len(log.read()), len(announced))]
    for keys in phase.keys:
        if time.monotonic() > STARTED + phase.deadline:
            raise TimeoutError(f"out of time before {phase.name} {keys}")
        count = len(announced)
        subprocess.run(["xdotool", "key", *keys], check=True)
        pump(WAIT, lambda: len(announced) > count and any(
            same_text(r.text, announced[-1].text) for _, r in notifications(log.read()[records:])))
        pump(PACE)
    app.terminate()
    app.wait(WAIT)


def analyse_file_phase(records, announced, phases, phase):
    if phase.name not in phases:
        return
    _, first_record, first_announcement = phases[phase.name][0]
    last_record = len(records)
    last_announcement = len(announced)
    later = [p for p in FILE_PHASES if p.name in phases and
             phases[p.name][0][1] > first_record]
    if later:
        _, last_record, last_announcement = phases[later[0].name][0]
    heard = [r.text for _, r in notifications(records[first_record:last_record])]
    print(f"\nWhat Orca said in the {phase.name} phase, verbatim (speech records):")
    for r in records[first_record:last_record]:
        if r.kind == "speech":
            print(f"  {r.time:12.3f} {r.text!r}")
    made = [a.text for a in announced[first_announcement:last_announcement]]
    print(f"The program announced: {made}")
    # The sentences of the steps, in order, word for word, among what Orca spoke.
    it = iter(heard)
    found = [any(same_text(h, want) for h in it) for want in phase.said]
    check(all(found), f"the {phase.name} example's sentences are heard word for word, in "
                      f"order: {phase.said} in {heard}")


def steps_of(records, announced, presses, end_record, end_announcement):
    """The Steps of one phase: each key's press and announcements (ticks after the first)."""
    steps = []
    bounds = presses + [(None, end_record, end_announcement)]
    for (key, first_record, first_announcement), (_, next_record, next_announcement) in zip(
            bounds, bounds[1:]):
        window = records[first_record:next_record]
        pressed = next((r for r in window if r.kind == "press" and r.text == key), None)
        ours = announced[first_announcement:next_announcement] or [None]
        for i, a in enumerate(ours):
            steps.append(Step(key if i == 0 else "tick", pressed if i == 0 else None, a,
                              None, None, window))
    return steps


def spoken_seconds(texts):
    """How long espeak-ng, at its default rate, takes to say these texts one after the other."""
    total = 0.0
    with tempfile.TemporaryDirectory() as tmp:
        for text in texts:
            wav = os.path.join(tmp, "said.wav")
            subprocess.run(["espeak-ng", "-w", wav, text], check=True, stderr=subprocess.DEVNULL)
            with wave.open(wav) as w:
                total += w.getnframes() / w.getframerate()
    return total


def analyse(records, announced, phases):
    spoken = notifications(records)
    # Each announcement with Orca's presentation of it: the next notification with its text,
    # and the braille line of that text that follows, before the next notification.
    presented, k = {}, 0
    for a in announced:
        for j in range(k, len(spoken)):
            index, record = spoken[j]
            if same_text(record.text, a.text):
                end = spoken[j + 1][0] if j + 1 < len(spoken) else len(records)
                braille = next((r for r in records[index:end]
                                if r.kind == "braille" and r.text == a.text), None)
                presented[id(a)] = (record, braille)
                k = j + 1
                break

    steps, names = {}, list(phases)
    for n, name in enumerate(names):
        end = phases[names[n + 1]][0][1:] if n + 1 < len(names) else (len(records),
                                                                       len(announced))
        steps[name] = [s._replace(spoken=presented.get(id(s.announced), (None, None))[0],
                                  braille=presented.get(id(s.announced), (None, None))[1])
                       for s in steps_of(records, announced, phases[name], *end)]
    keys, auto = steps.get("keys", []), steps.get("auto", [])

    print("\nWhat Orca received and sent to speech and braille, phase by phase:")
    for name in names:
        print(f"-- {name}")
        shown = set()
        for s in steps[name]:
            for r in s.records:
                if id(r) not in shown and r.kind in ("press", "interrupt", "speech", "braille"):
                    shown.add(id(r))
                    print(f"  {r.time:12.3f} {r.kind:9} {r.text!r}")

    print("\nKey to speech (press at Orca to the sentence sent to speech):")
    for s in keys + auto[:1]:
        if s.pressed and s.spoken:
            print(f"  {s.key:9} {s.spoken.time - s.pressed.time:.3f} s  {s.announced.text!r}")

    # The keys arrive as presses, and each press of F8 and Backspace cuts the speech short.
    for key, count in [("F5", 1), ("F8", 12), ("BackSpace", 1), ("F6", 1)]:
        got = sum(1 for s in keys if s.key == key and s.pressed)
        check(got == count, f"{key}: {got} of {count} presses arrive at Orca as key presses")
    check(bool(auto) and auto[0].pressed is not None, "F7 arrives as a key press")
    for n, s in enumerate(keys):
        if s.key in ("F8", "BackSpace"):
            kinds = [r.kind for r in s.records]
            said_at = next((i for i, r in enumerate(s.records) if s.spoken is not None
                            and r.kind == "speech" and r.time == s.spoken.time), len(kinds))
            cut = "interrupt" in kinds[:said_at]
            check(s.pressed is not None and cut,
                  f"key {n + 1}, {s.key}: Orca cuts its speech short at the press")

    # Every announcement sent to speech once, in order; nothing else as a notification.
    said = [n.text.rstrip(". ") for _, n in spoken]
    made = [a.text.rstrip(". ") for a in announced]
    if said != made:
        print("Announced by the program, against spoken by Orca as notifications:")
        for line in difflib.unified_diff(made, said, "announced", "spoken", lineterm="", n=1):
            print("  " + line)
    check(said == made, f"each of the {len(announced)} announcements is sent to speech exactly "
                        f"once, in order ({len(spoken)} notifications spoken)")
    check(len(keys) == 15 and all(s.announced for s in keys),
          f"each key of the keys phase announces one step ({len(keys)} steps)")
    check(len(auto) >= 3, f"automatic running announced {len(auto)} steps")
    # With a screen reader running, Auto never runs ahead of speech: the next step is announced
    # only once what Orca said of the last one ("notification." and the sentence) has been
    # spoken, at espeak-ng's rate (Orca's default is a little faster).
    ahead = []
    for a, b in zip(auto, auto[1:]):
        if a.spoken and b.spoken and b.key == "tick":
            needed = spoken_seconds(["notification.", a.spoken.text])
            if b.spoken.time - a.spoken.time < 0.9 * needed:
                ahead.append((a.spoken.text, round(b.spoken.time - a.spoken.time, 2),
                              round(needed, 2)))
    check(not ahead, f"Auto waits for each step's speech before the next (ahead: {ahead})")
    check(all(s.braille for s in keys + auto), "every announcement's text is a braille line")

    # ---- The wording of the announcements -------------------------------------------------
    # keys: the Steps of F5, F8 x 12, Backspace, F6; auto: of F7, each tick ("tick"), F6.
    # A Step's texts: s.announced.text (the program's), s.spoken.text (Orca's speech of it),
    # s.braille.text; its Records from its key to the next: s.records (time, kind, text).
    back = next((s for s in keys if s.key == "BackSpace"), None)
    print(f"\nBack's sentence: {back.announced.text if back and back.announced else None!r}")
    said = [s.announced.text if s.announced else None for s in keys]
    # F5, F8 x 12 (steps 1 to 12: the array drawn, then line 10), Backspace, F6.
    expected = (["Line 7. Screen cleared.", "Line 8. x is 1."]
                + [t for i, v in enumerate([5, 5, 4, 3, 2], 1)
                   for t in (f"Line 9. m {i} is {v}.", f"Line 8. x is {i + 1}.")]
                + ["Line 10. x is 1.", "Back to line 8. x is 6.",
                   "Stopped. Программа закончена..."])
    check(said == expected, f"the keys' sentences, in order: {said}")
    check(back is not None and back.announced is not None
          and back.announced.text.startswith("Back to line "), "Back's sentence says back")
    # Orca says each sentence as it is written: nothing in it is spelled out as a symbol.
    spelled = [(s.announced.text, s.spoken.text) for s in keys + auto
               if s.announced and s.spoken and s.spoken.text.rstrip(".") != s.announced.text.rstrip(".")]
    check(not spelled, f"Orca speaks every sentence word for word: {spelled[:3]}")
    # -----------------------------------------------------------------------------------------

    for phase in FILE_PHASES:
        analyse_file_phase(records, announced, phases, phase)

    print(f"\n{len(announced)} announcements; test took {time.monotonic() - STARTED:.1f} s")
    return not failures


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    ok = main(PROGRAM)
    print("passed" if ok else "FAILED: " + "; ".join(failures))
    sys.exit(0 if ok else 1)
