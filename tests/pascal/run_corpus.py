#!/usr/bin/env python3
"""Runs the course programs of tests/pascal/corpus and examples/ both ways: compiled by Free
Pascal and run, and traced by `trace-dump --output`. Free Pascal's run is the expectation:
the same bytes on standard output, the same ending (normal, runtime error, cannot run) and
the same error line.

A program's first comment may hold, at the start of a line:
  refused: L:C        the tracer refuses it before the run, at line L, column C (fpc compiles it)
  listed: L:C L:C ... and lists exactly these problems, by place (the first is refused's)
  compile error: L:C  a beginner's mistake; fpc stops at L:C (or at line L: "compile error: L"
                      when fpc gives no column), the tracer must stop on line L
                      (a different column is only noted: it may name the mistake better)
  stops: L            a known difference: fpc goes on (sqr and abs wrap silently), the tracer
                      stops with an error on line L after the same output
  optional:           a construct beyond the core language: a refusal is counted, not failed
  exact:              uses random, but what it writes does not depend on the values
A program that calls random (without `exact:`) is compiled for fpc with random(n) drawing from
a fixed list, and the tracer gets the same values with --random, so that the whole output
compares; where that cannot be done, it is compared only by how it ends. NAME.in beside a
program (or in tests/pascal/example_inputs/ for examples/) is its standard input.
The small programs of tests/pascal/fpc_cases have Free Pascal's recorded output beside them
(NAME.expected, NAME.status: see its README.md); fpc must still do what is recorded.

Usage: run_corpus.py TRACE_DUMP [FILES...]   or   run_corpus.py --fpc-only [FILES...]
Exit status 0 when all agree, 1 when any differ, 77 when fpc is not installed."""

import argparse
import concurrent.futures
import glob
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pascal_check as pc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
EXAMPLE_INPUTS = os.path.join(HERE, "example_inputs")


class Program:
    def __init__(self, path):
        self.path = path
        self.name = os.path.relpath(path, ROOT)
        with open(path, "rb") as f:
            self.source = f.read()
        text = self.source.decode("utf-8", "replace").lstrip("\ufeff")
        m = re.match(r"\s*\{(.*?)\}", text, re.S)
        header = m.group(1) if m else ""

        def directive(word, pattern=r""):
            return re.search(rf"(?m)^\s*{word}:{pattern}", header)

        r = directive("refused", r"\s*(\d+):(\d+)")
        self.refused = (int(r.group(1)), int(r.group(2))) if r else None
        listed = directive("listed", r"((?:\s*\d+:\d+)+)")
        self.listed = [tuple(int(n) for n in p.split(":")) for p in listed.group(1).split()] \
            if listed else None
        e = directive("compile error", r"\s*(\d+)(?::(\d+))?")
        self.compile_error = (int(e.group(1)), int(e.group(2)) if e.group(2) else None) \
            if e else None
        s = directive("stops", r"\s*(\d+)")
        self.stops = int(s.group(1)) if s else None
        self.optional = bool(directive("optional"))
        self.uses_random = pc.uses_random(text)
        self.exact = not self.uses_random or bool(directive("exact"))
        base = os.path.splitext(path)[0]
        input_file = base + ".in"
        if not os.path.exists(input_file):
            input_file = os.path.join(EXAMPLE_INPUTS, os.path.basename(base) + ".in")
        self.stdin = b""
        if os.path.exists(input_file):
            with open(input_file, "rb") as f:
                self.stdin = f.read()
        # fpc's recorded outcome: (NAME.status's text, NAME.expected's bytes)
        self.recorded = None
        if os.path.exists(base + ".status"):
            with open(base + ".status", encoding="utf-8") as f, \
                    open(base + ".expected", "rb") as g:
                self.recorded = (f.read().strip(), g.read())


def default_programs():
    return sorted(glob.glob(os.path.join(HERE, "corpus", "*.pas"))) + \
        sorted(glob.glob(os.path.join(ROOT, "examples", "*.pas"))) + \
        sorted(glob.glob(os.path.join(HERE, "fpc_cases", "*.pas")))


def recorded_problems(prog, out):
    """Where fpc's run OUT is not what was recorded for the program (fpc_cases)."""
    if not prog.recorded:
        return []
    status, expected = prog.recorded
    if status.startswith("compile"):
        m = re.search(r"\((\d+)", status)
        if out.status != pc.REFUSED or (m and out.line != int(m.group(1))):
            return [f"recorded: fpc refuses it ({status}); now: {describe(out)}"]
        return []
    if status == "0":
        ok = out.status == pc.NORMAL
    else:
        code, line = (int(v) for v in status.split())
        ok = out.status == pc.RUNTIME and out.code == code and out.line == line
    problems = [] if ok else [f"recorded: fpc ends with {status}; now: {describe(out)}"]
    if out.status != pc.REFUSED and out.stdout != expected:
        problems.append("fpc's output is not the recorded one:\n"
                        + pc.stdout_diff(expected, out.stdout, names=("recorded", "fpc")))
    return problems


def describe(o):
    if o.status == pc.NORMAL:
        return "normal end"
    if o.status == pc.RUNTIME:
        return f"{o.what}, line {o.line}"
    if o.status == pc.REFUSED:
        return f"cannot run {o.line}:{o.col}: {o.what}"
    return f"{o.status}: {o.what}"


def check_fpc_only(fpc, prog, workdir):
    """What fpc does with the program, and whether that is what its header says."""
    out = pc.run_fpc(fpc, prog.path, prog.stdin, workdir)
    problems = []
    if prog.uses_random and not prog.exact and not prog.refused and not prog.compile_error:
        scripted = pc.run_fpc_scripted(fpc, prog.path, prog.stdin, workdir, prog.name)
        if scripted is None:
            problems.append("its random values cannot be scripted for fpc")
        elif scripted[0].status != out.status:
            problems.append(f"with scripted random values fpc ends otherwise: "
                            f"{scripted[0].status}")
    problems += recorded_problems(prog, out)
    if prog.compile_error:
        if out.status != pc.REFUSED:
            problems.append(f"fpc compiles it, the header says a compile error at "
                            f"{prog.compile_error}")
        elif (out.line, out.col) != prog.compile_error:
            problems.append(f"fpc stops at {out.line}:{out.col}, the header says "
                            f"{prog.compile_error[0]}:{prog.compile_error[1]} (a line alone "
                            f"when fpc gives no column)")
    elif out.status == pc.REFUSED and not prog.recorded:
        problems.append(f"fpc does not compile it: {out.what}")
    if prog.stops is not None and out.status != pc.NORMAL:
        problems.append("fpc should wrap silently here and end normally")
    return out, problems


def check_both(fpc, trace_dump, prog, workdir):
    """Returns (kind, detail): kind is 'pass', 'fail' or 'unsupported'."""
    tracer = pc.run_tracer(trace_dump, prog.path, prog.stdin)
    if prog.refused:
        problems = []
        if tracer.status != pc.REFUSED:
            problems.append(f"expected a refusal at {prog.refused[0]}:{prog.refused[1]}; "
                            f"the tracer: {describe(tracer)}")
        else:
            if (tracer.line, tracer.col) != prog.refused:
                problems.append(f"refused at {tracer.line}:{tracer.col}, expected "
                                f"{prog.refused[0]}:{prog.refused[1]}: {tracer.what}")
            if tracer.stdout:
                problems.append("wrote to stdout though it cannot run")
            # Every problem on a line of its own, by place, at most 20; listed: names them all.
            places = []
            for line in tracer.what.splitlines():
                m = re.match(r"^(?:.*/)?[^/:]+:(\d+):(\d+): .+$", line)
                if not m:
                    problems.append(f"a problem's line is not FILE:L:C: message: {line!r}")
                    break
                places.append((int(m.group(1)), int(m.group(2))))
            if places != sorted(places) or len(places) > 20:
                problems.append(f"the problems are not listed by place, at most 20: {places}")
            if prog.listed is not None and places != prog.listed:
                problems.append(f"listed {places}, expected {prog.listed}")
        return ("fail", problems) if problems else ("pass", describe(tracer))
    exact = prog.exact
    scripted = pc.run_fpc_scripted(fpc, prog.path, prog.stdin, workdir, prog.name) \
        if prog.uses_random and not prog.exact else None
    if scripted:
        # the same random values on both sides: the whole output compares
        fpc_out, values = scripted
        exact = True
        if values:
            tracer = pc.run_tracer(trace_dump, prog.path, prog.stdin,
                                   ["--random", ",".join(map(str, values))])
    else:
        fpc_out = pc.run_fpc(fpc, prog.path, prog.stdin, workdir)
    recorded = recorded_problems(prog, fpc_out)
    if recorded:
        return "fail", recorded
    if prog.optional and tracer.status == pc.REFUSED and fpc_out.status != pc.REFUSED:
        return "unsupported", tracer.what
    c = pc.compare(fpc_out, tracer, exact_stdout=exact, tracer_must_stop_at=prog.stops)
    if not c.ok:
        return "fail", c.problems
    return ("note", c.notes) if c.notes else ("pass", describe(tracer))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("trace_dump", nargs="?", help="path of trace-dump")
    ap.add_argument("files", nargs="*", help="programs (default: the corpus and examples/)")
    ap.add_argument("--fpc-only", action="store_true",
                    help="check only that fpc does what each program's header expects")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("-v", "--verbose", action="store_true", help="one line per program")
    args = ap.parse_intermixed_args()
    if args.fpc_only and args.trace_dump:
        args.files.insert(0, args.trace_dump)
        args.trace_dump = None
    if not args.fpc_only and not args.trace_dump:
        ap.error("give the path of trace-dump, or --fpc-only")

    fpc = pc.find_fpc()
    if not fpc:
        print("fpc is not installed (Debian: apt-get install fpc): skipped")
        return 77
    if args.trace_dump and not args.fpc_only:
        why = pc.tracer_preflight(args.trace_dump)
        if why:
            print(why)
            return 1
    programs = [Program(p) for p in (args.files or default_programs())]

    def one(prog):
        with tempfile.TemporaryDirectory(prefix="pascal-corpus-") as workdir:
            if args.fpc_only:
                out, problems = check_fpc_only(fpc, prog, workdir)
                return ("fail", problems) if problems else ("pass", describe(out))
            return check_both(fpc, args.trace_dump, prog, workdir)

    counts = {"pass": 0, "fail": 0, "unsupported": 0, "note": 0}
    failures, unsupported, notes = [], [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for prog, (kind, detail) in zip(programs, pool.map(one, programs)):
            counts[kind] += 1
            if kind == "fail":
                failures.append((prog, detail))
            elif kind == "unsupported":
                unsupported.append((prog, detail))
            elif kind == "note":
                notes.append((prog, detail))
                counts["pass"] += 1
            if args.verbose:
                text = detail if isinstance(detail, str) else "; ".join(detail)
                print(f"{kind:11} {prog.name}: {text.splitlines()[0] if text else ''}")

    for prog, problems in failures:
        print(f"FAIL {prog.name}")
        for p in problems:
            print("  " + p.rstrip("\n"))
    for prog, what in notes:
        print(f"note {prog.name}: " + "; ".join(what))
    for prog, what in unsupported:
        print(f"not supported by the tracer (optional): {prog.name}: {what}")
    mode = "fpc only" if args.fpc_only else "fpc and trace-dump"
    extra = f", {counts['unsupported']} optional not supported" if counts["unsupported"] else ""
    print(f"{counts['pass']} passed, {counts['fail']} failed{extra} ({mode}, "
          f"{len(programs)} programs)")
    return 1 if counts["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
