"""Runs one Pascal program both ways, compiled by Free Pascal and by `trace-dump --output`,
and compares what they did: the bytes on standard output, how the run ended (normally, with a
runtime error, or not at all), the number and line of a runtime error and the line of a compile
error.

Shared by run_corpus.py and differential.py; python3's standard library only."""

import hashlib
import os
import pickle
import re
import shutil
import resource
import signal
import subprocess
import tempfile
from dataclasses import dataclass, field

# The dialect the tracer follows. -Sc- switches off the C-style operators that Debian's
# /etc/fpc.cfg switches on; -gl puts line numbers into the runtime error's backtrace.
FPC_FLAGS = ["-Mobjfpc", "-Sc-", "-Cr", "-Co", "-Ci", "-gl", "-vew"]

NORMAL, RUNTIME, REFUSED = "normal", "runtime error", "cannot run"

# fpc: "prog.pas(5,3) Fatal: Syntax error, ..." or "prog.pas(6,11) Error: Identifier not found"
# or, at the end of the file, with the line alone: "prog.pas(5) Fatal: ..."
FPC_DIAGNOSTIC = re.compile(
    r"^(?P<file>[^()\s]+)\((?P<line>\d+)(?:,(?P<col>\d+))?\) (?:Error|Fatal): (?P<what>.*)$", re.M)
# The compiled program's backtrace: "  $00000000004010F4  main,  line 7 of prog.pas"
FPC_BACKTRACE_LINE = re.compile(r"\bline (\d+) of ")
FPC_RUNTIME_ERROR = re.compile(r"^Runtime error (\d+)", re.M)

# UndefinedBehaviorSanitizer's "machine.cpp:314:33: runtime error: ...", or ASan's and LSan's
# "==123==ERROR: AddressSanitizer: ..."; the tracer's own errors name the .pas file.
SANITIZER_REPORT = re.compile(r"^.*\.(?:cpp|h):\d+:\d+: runtime error: .*$|^.*ERROR: \w+Sanitizer.*$",
                              re.M)

RUN_TIMEOUT = 30  # seconds; the programs here run in milliseconds


def find_fpc():
    return shutil.which("fpc")


@dataclass
class Outcome:
    """How one run ended, in the terms both sides share."""
    status: str                 # NORMAL, RUNTIME or REFUSED
    stdout: bytes = b""
    stderr: bytes = b""
    line: int | None = None     # of the runtime or compile error
    col: int | None = None      # of the compile error (fpc) or refusal (tracer)
    code: int | None = None     # fpc's runtime error number; the tracer's exit status
    what: str = ""              # fpc's or the tracer's message, for the report


@dataclass
class Comparison:
    ok: bool
    problems: list = field(default_factory=list)
    notes: list = field(default_factory=list)   # worth a look, not a failure


def fpc_compile(fpc, source, workdir):
    """Compiles SOURCE into WORKDIR. Returns (executable or None, Outcome of a failed compile)."""
    name = os.path.splitext(os.path.basename(source))[0]
    exe = os.path.join(workdir, name)
    proc = subprocess.run([fpc, *FPC_FLAGS, f"-o{exe}", f"-FU{workdir}", os.path.abspath(source)],
                          cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=120)
    if proc.returncode == 0 and os.path.exists(exe):
        return exe, None
    text = proc.stdout.decode("utf-8", "replace")
    m = FPC_DIAGNOSTIC.search(text)
    out = Outcome(REFUSED, stderr=proc.stdout, what=text.strip().splitlines()[0] if text.strip() else "")
    if m:
        out.line, out.what = int(m["line"]), m.group(0)
        out.col = int(m["col"]) if m["col"] else None
    return None, out


# What a program may write before it is stopped: a program of the generator's can ask for a field
# of 2^31 - 1 characters, which fpc's program writes whole; captured in memory it would exhaust
# the machine's.
OUTPUT_LIMIT = 64 << 20


def _limit_output():
    resource.setrlimit(resource.RLIMIT_FSIZE, (OUTPUT_LIMIT, OUTPUT_LIMIT))
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)


def _run(command, stdin_bytes, cwd=None):
    """Runs COMMAND with its standard output in a file of at most OUTPUT_LIMIT bytes (a program
    that writes more is ended by SIGXFSZ). Returns a CompletedProcess; TimeoutExpired as
    subprocess.run raises it."""
    with tempfile.TemporaryFile() as out:
        try:
            proc = subprocess.run(command, input=stdin_bytes, stdout=out, stderr=subprocess.PIPE,
                                  cwd=cwd, timeout=RUN_TIMEOUT, preexec_fn=_limit_output)
        except subprocess.TimeoutExpired as e:
            out.seek(0)
            e.stdout = out.read()
            raise
        out.seek(0)
        proc.stdout = out.read()
        return proc


# fpc's outcomes can be kept between runs of the suite: the sanitizer build's run of these tests
# then reuses the plain build's instead of compiling every program again. BUBBLE_FPC_CACHE names
# the folder; without it nothing is kept. An outcome is keyed by everything that decides it: the
# compiler, its flags, the program's name (fpc's messages carry it), its text and its input.
def _cache_file(fpc, source, stdin_bytes):
    folder = os.environ.get("BUBBLE_FPC_CACHE")
    if not folder:
        return None
    key = hashlib.sha256()
    compiler = os.stat(os.path.realpath(fpc))
    for part in (f"{os.path.realpath(fpc)} {compiler.st_size} {compiler.st_mtime_ns}".encode(),
                 " ".join(FPC_FLAGS).encode(),
                 os.path.basename(source).encode()):
        key.update(part + b"\0")
    with open(source, "rb") as f:
        key.update(hashlib.sha256(f.read()).digest())
    key.update(hashlib.sha256(stdin_bytes or b"").digest())
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, key.hexdigest())


def run_fpc(fpc, source, stdin_bytes, workdir):
    cache = _cache_file(fpc, source, stdin_bytes)
    if cache and os.path.exists(cache):
        try:
            with open(cache, "rb") as f:
                return pickle.load(f)
        except (OSError, EOFError, pickle.UnpicklingError):
            pass
    out = _run_fpc(fpc, source, stdin_bytes, workdir)
    if cache and len(out.stdout) <= 1 << 20:
        # written whole, then renamed: parallel tests never read half an outcome
        with tempfile.NamedTemporaryFile(dir=os.path.dirname(cache), delete=False) as f:
            pickle.dump(out, f)
        os.replace(f.name, cache)
    return out


def _run_fpc(fpc, source, stdin_bytes, workdir):
    exe, failed = fpc_compile(fpc, source, workdir)
    if exe is None:
        return failed
    try:
        proc = _run([exe], stdin_bytes, cwd=workdir)
    except subprocess.TimeoutExpired as e:
        return Outcome(RUNTIME, stdout=e.stdout or b"", what="fpc's program did not end")
    err = proc.stderr.decode("utf-8", "replace")
    m = FPC_RUNTIME_ERROR.search(err)
    if proc.returncode == 0 and not m:
        return Outcome(NORMAL, stdout=proc.stdout, stderr=proc.stderr, code=0)
    out = Outcome(RUNTIME, stdout=proc.stdout, stderr=proc.stderr, code=proc.returncode,
                  what=m.group(0) if m else f"exit status {proc.returncode}")
    bt = FPC_BACKTRACE_LINE.search(err)
    if bt:
        out.line = int(bt.group(1))
    return out


def run_tracer(trace_dump, source, stdin_bytes, extra_args=()):
    """Runs `trace-dump --output SOURCE` with STDIN_BYTES as the program's input."""
    try:
        proc = _run([trace_dump, *extra_args, "--output", source], stdin_bytes)
    except subprocess.TimeoutExpired as e:
        return Outcome("hang", stdout=e.stdout or b"", what=f"no end within {RUN_TIMEOUT} s")
    err = proc.stderr.decode("utf-8", "replace")
    status = {0: NORMAL, 3: RUNTIME, 2: REFUSED}.get(proc.returncode,
                                                    f"exit status {proc.returncode}")
    out = Outcome(status, stdout=proc.stdout, stderr=proc.stderr, code=proc.returncode,
                  what=err.strip())
    base = re.escape(os.path.basename(source))
    if status == RUNTIME:
        m = re.search(rf"(?:^|[\s/]){base}:(\d+):", err, re.M)
        if m:
            out.line = int(m.group(1))
    elif status == REFUSED:
        m = re.search(rf"^(?:.*/)?{base}:(\d+):(\d+):", err, re.M)
        if m:
            out.line, out.col = int(m.group(1)), int(m.group(2))
    return out


def _show(data, limit=600):
    text = data.decode("utf-8", "replace")
    return text if len(text) <= limit else text[:limit] + f"... ({len(text)} characters)"


def stdout_diff(expected, got, limit=30, names=("fpc", "trace-dump")):
    """The first lines where two outputs part, for the report."""
    import difflib
    a = expected.decode("utf-8", "replace").splitlines(keepends=True)
    b = got.decode("utf-8", "replace").splitlines(keepends=True)
    lines = list(difflib.unified_diff(a, b, *names, n=2))
    if not lines:  # differ only in bytes that decode alike, or in the final newline
        return (f"    {names[0] + ':':12}{expected[-80:]!r}\n"
                f"    {names[1] + ':':12}{got[-80:]!r}\n")
    shown = []
    for l in lines[:limit]:
        if l.startswith(("---", "+++", "@@")):
            shown.append("    " + l.rstrip("\n") + "\n")
        else:  # line ends, tabs and trailing blanks shown as \n, \t, ' '
            shown.append(f"    {l[0]}{repr(l[1:])[1:-1]}\n")
    if len(lines) > limit:
        shown.append(f"    ... {len(lines) - limit} more diff lines\n")
    return "".join(shown)


def compare(fpc_out, tracer_out, exact_stdout=True, tracer_must_stop_at=None):
    """Compares the two runs. EXACT_STDOUT false: the output depends on random values, so only
    how the runs ended counts. TRACER_MUST_STOP_AT: a line where the tracer stops with an error
    although fpc goes on (sqr and abs wrap there); its output must then be a prefix of fpc's."""
    c = Comparison(True)

    def fail(msg):
        c.ok = False
        c.problems.append(msg)

    # A sanitizer's report (a build with ASan and UBSan): a fault of the tracer itself, even
    # where it recovered and went on as fpc did.
    report = SANITIZER_REPORT.search(tracer_out.stderr.decode("utf-8", "replace"))
    if report:
        fail(f"sanitizer: {report.group(0).strip()}")

    if tracer_must_stop_at is not None:
        if tracer_out.status != RUNTIME:
            fail(f"ends: fpc goes on, and the tracer should stop with an error on line "
                 f"{tracer_must_stop_at}; the tracer: {tracer_out.status}\n    {tracer_out.what}")
        elif tracer_out.line != tracer_must_stop_at:
            fail(f"error line: expected {tracer_must_stop_at}, tracer {tracer_out.line}: "
                 f"{tracer_out.what}")
        if not fpc_out.stdout.startswith(tracer_out.stdout):
            fail("stdout is not what fpc wrote before that line:\n"
                 + stdout_diff(fpc_out.stdout, tracer_out.stdout))
        return c

    if fpc_out.status != tracer_out.status:
        fail(f"ends: fpc {fpc_out.status}" + (f" ({fpc_out.what})" if fpc_out.what else "")
             + f", tracer {tracer_out.status}"
             + (f" ({tracer_out.what})" if tracer_out.what else ""))
    elif fpc_out.status == RUNTIME:
        if tracer_out.line is None:
            fail(f"runtime error: the tracer's message names no line of the file: {tracer_out.what!r}")
        elif fpc_out.line != tracer_out.line:
            fail(f"runtime error line: fpc {fpc_out.line} ({fpc_out.what}), tracer "
                 f"{tracer_out.line} ({tracer_out.what})")
        if tracer_out.what.count("\n") != 0:
            fail(f"runtime error: more than one line on standard error: {tracer_out.what!r}")
        number = re.search(r"runtime error (\d+)", tracer_out.what)
        if fpc_out.code and number and int(number.group(1)) != fpc_out.code:
            fail(f"runtime error number: fpc {fpc_out.code} ({fpc_out.what}), tracer "
                 f"{number.group(1)} ({tracer_out.what})")
    elif fpc_out.status == REFUSED:
        # The line must agree; the column may differ where the tracer names the mistake
        # rather than the token at which fpc noticed it ("x = 5;": fpc points at the ";").
        if fpc_out.line != tracer_out.line:
            fail(f"compile error line: fpc {fpc_out.line}:{fpc_out.col} ({fpc_out.what}), "
                 f"tracer {tracer_out.line}:{tracer_out.col} ({tracer_out.what})")
        elif fpc_out.col is not None and fpc_out.col != tracer_out.col:
            c.notes.append(f"compile error column: fpc {fpc_out.line}:{fpc_out.col} "
                           f"({fpc_out.what}), tracer {tracer_out.line}:{tracer_out.col} "
                           f"({tracer_out.what})")
        if tracer_out.stdout:
            fail(f"the tracer wrote to stdout though it cannot run: {_show(tracer_out.stdout)!r}")
    if REFUSED not in (fpc_out.status, tracer_out.status) and exact_stdout \
            and fpc_out.stdout != tracer_out.stdout:
        fail("stdout differs:\n" + stdout_diff(fpc_out.stdout, tracer_out.stdout))
    return c


def tracer_preflight(trace_dump):
    """None when `trace-dump --output` runs a plain program, else why not (one clear message
    instead of a failure per program)."""
    import tempfile
    with tempfile.TemporaryDirectory(prefix="pascal-preflight-") as workdir:
        path = os.path.join(workdir, "hello.pas")
        with open(path, "w") as f:
            f.write("program hello;\nbegin\n  writeln('hello');\nend.\n")
        out = run_tracer(trace_dump, path, b"")
    if out.status == NORMAL and out.stdout == b"hello\n":
        return None
    return (f"{trace_dump} --output does not run a three-line program: {out.status}, "
            f"stdout {out.stdout[:200]!r}, stderr {out.stderr[:300]!r}")


# --- random(n) with the same values on both sides -----------------------------------------------
#
# Free Pascal's generator and the tracer's differ, so a program that draws random values is
# compiled for fpc with random(n) and randomize replaced by a function of our own: it returns
# the next of a fixed list of values, reduced to 0..n-1, and notes each value on standard error.
# The tracer then gets those values with --random. The function goes on the program's first
# line, after its header, so every line keeps its number.

RANDOM_NOTE = re.compile(r"^#random (-?\d+)$", re.M)


def _words(text):
    """(start, end, word) of each identifier or keyword outside comments and strings."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            j = text.find("}", i + 1)
            i = n if j < 0 else j + 1
        elif text.startswith("(*", i):
            j = text.find("*)", i + 2)
            i = n if j < 0 else j + 2
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "\n":
                if text[j] == "'":
                    if text.startswith("''", j):
                        j += 2
                        continue
                    break
                j += 1
            i = j + 1
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            yield i, j, text[i:j]
            i = j
        else:
            i += 1


def uses_random(text):
    return any(w.lower() in ("random", "randomize") for _, _, w in _words(text))


def script_random(text, seed):
    """The program for fpc with random(n) drawing from a fixed list; None if random is not
    called where the list can reach it."""
    rng = __import__("random").Random(seed)
    values = [rng.randrange(1 << 30) for _ in range(97)]
    out, last = [], 0
    words = list(_words(text))
    # after "program name;", or before the first word when the header is left out
    at = words[0][0] if words else 0
    if words and words[0][2].lower() == "program":
        semicolon = text.find(";", words[0][1])
        if semicolon < 0:
            return None
        at = semicolon + 1
    for start, end, word in words:
        lower = word.lower()
        if lower in ("random", "randomize"):
            if start < at:
                return None
            out.append(text[last:start] + ("zz_random" if lower == "random" else "zz_randomize"))
            last = end
    body = "".join(out) + text[last:]
    helper = (" var zz_k: integer = 0; "
              f"const zz_v: array[0..{len(values) - 1}] of longint = ({', '.join(map(str, values))}); "
              "function zz_random(n: longint): longint; begin "
              # fpc's ranges: 0..n-1, n+1..-1 for n < -1, 0 for -1 and 0
              f"if n > 0 then zz_random := zz_v[zz_k mod {len(values)}] mod n "
              f"else if n < -1 then zz_random := -1 - zz_v[zz_k mod {len(values)}] mod (-n - 1) "
              "else zz_random := 0; zz_k := zz_k + 1; "
              "writeln(stderr, '#random ', zz_random) end; "
              "procedure zz_randomize; begin end; ")
    return body[:at] + helper + body[at:]


def run_fpc_scripted(fpc, source, stdin_bytes, workdir, seed):
    """Runs SOURCE under fpc with scripted random values. Returns (Outcome, values) or None
    when the program cannot be scripted."""
    with open(source, encoding="utf-8", errors="replace") as f:
        text = f.read()
    scripted = script_random(text, seed)
    if scripted is None:
        return None
    sub = os.path.join(workdir, "scripted")
    os.makedirs(sub, exist_ok=True)
    path = os.path.join(sub, os.path.basename(source))
    with open(path, "w", encoding="utf-8") as f:
        f.write(scripted)
    out = run_fpc(fpc, path, stdin_bytes, sub)
    if out.status == REFUSED:
        return None
    values = [int(v) for v in RANDOM_NOTE.findall(out.stderr.decode("utf-8", "replace"))]
    if len(values) > 5000:  # keeps --random within one command-line argument's limit
        return None
    return out, values
