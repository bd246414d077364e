#!/usr/bin/env python3
"""Holds `trace-dump --output` to what Free Pascal recorded for the small programs of
tests/pascal/fpc_cases (see its README.md): for each NAME.pas, with NAME.in as standard input,
the bytes written must be NAME.expected, and NAME.status says how the run ends:
  0                  exit status 0
  CODE LINE          exit status 3, "NAME.pas:LINE: runtime error CODE: ..." on standard error
  compile ...(L,C)   exit status 2 (the tracer refuses it), nothing written, refused on line L
fpc is not needed.

Usage: check_cases.py TRACE_DUMP [CASES...]   (CASES: NAME.pas files; default: all)
Exit status 0 when every case agrees, 1 otherwise."""

import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "fpc_cases")
TIMEOUT = 30  # seconds; each case runs in milliseconds


def read(path, default=b""):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as f:
        return f.read()


def check(trace_dump, source):
    """The problems of one case, an empty list when it agrees."""
    base = os.path.splitext(source)[0]
    name = os.path.basename(source)
    expected = read(base + ".expected")
    status = read(base + ".status").decode("utf-8", "replace").strip()
    try:
        proc = subprocess.run([trace_dump, "--output", source], input=read(base + ".in"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return [f"no end within {TIMEOUT} s"]
    err = proc.stderr.decode("utf-8", "replace").strip()
    got = f"exit status {proc.returncode}" + (f" ({err})" if err else "")
    problems = []

    if status.startswith("compile"):
        m = re.search(r"\((\d+)(?:,\d+)?\)", status)
        if proc.returncode != 2:
            problems.append(f"Free Pascal refuses it ({status}); the tracer: {got}")
        else:
            where = re.search(rf"{re.escape(name)}:(\d+):\d+:", err)
            if m and (not where or where.group(1) != m.group(1)):
                problems.append(f"refused on another line than Free Pascal's ({status}): {err}")
        if proc.stdout:
            problems.append(f"wrote {proc.stdout[:80]!r} though it cannot run")
        return problems

    runtime = re.fullmatch(r"(\d+) (\d+)", status)
    if runtime:
        code, line = runtime.groups()
        if proc.returncode != 3:
            problems.append(f"Free Pascal stops with runtime error {code} on line {line}; "
                            f"the tracer: {got}")
        elif not re.search(rf"{re.escape(name)}:{line}: runtime error {code}:", err):
            problems.append(f"Free Pascal stops with runtime error {code} on line {line}; "
                            f"the tracer: {err}")
    elif status == "0":
        if proc.returncode != 0:
            problems.append(f"Free Pascal ends normally; the tracer: {got}")
    else:
        return [f"{os.path.basename(base)}.status is not of a known form: {status!r}"]
    out = proc.stdout
    if out != expected:
        at = next((k for k, (a, b) in enumerate(zip(out, expected)) if a != b),
                  min(len(out), len(expected)))
        problems.append(f"writes {len(out)} bytes, Free Pascal {len(expected)}; from byte {at}: "
                        f"{out[at:at + 60]!r}, Free Pascal {expected[at:at + 60]!r}")
    return problems


def main():
    if len(sys.argv) < 2:
        print(__doc__.split("\n\n")[-1].strip(), file=sys.stderr)
        return 2
    trace_dump = sys.argv[1]
    cases = sys.argv[2:] or sorted(glob.glob(os.path.join(CASES, "*.pas")))
    failed = 0
    for source in cases:
        problems = check(trace_dump, source)
        if problems:
            failed += 1
            print(f"FAIL {os.path.basename(source)}")
            for p in problems:
                print("  " + p)
    print(f"{len(cases) - failed} agree, {failed} differ ({len(cases)} cases)")
    return 1 if failed or not cases else 0


if __name__ == "__main__":
    sys.exit(main())
