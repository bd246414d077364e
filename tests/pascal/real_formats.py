#!/usr/bin/env python3
"""Measures write of reals against Free Pascal over random doubles: one program reads each value
and writes it without a width, with widths from 0 to 26, and with 0 to 20 decimal places; it is
compiled by fpc and traced by `trace-dump --output`, on the same input, and every line that
differs is reported (the value and both texts). The values mix shapes where the digits matter:
short decimals such as 48.15 (whose double lies just below the half), random bit patterns of
every exponent, tiny and huge numbers, integers and halves.

Usage: real_formats.py TRACE_DUMP [--seed N] [--count N] [--show N]
Exit status 0 when all agree, 1 when any differ, 77 when fpc is not installed."""

import argparse
import os
import random
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pascal_check as pc  # noqa: E402

PROGRAM = """program real_formats;
var x: double; w: integer;
begin
  while not eof do
  begin
    readln(x);
    write(x, '|');
    for w := 0 to 26 do write(x:w, '|');
    for w := 0 to 20 do write(x:0:w, '|');
    writeln(-x:30:3);
  end;
end.
"""


def values(seed, count):
    rng = random.Random(seed)
    out = []
    while len(out) < count:
        shape = rng.randrange(7)
        if shape == 0:
            v = round(rng.uniform(-1000, 1000), rng.randrange(1, 6))
        elif shape == 1:
            v = struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0]
        elif shape == 2:
            v = rng.uniform(-1, 1) * 10 ** rng.randrange(-20, 25)
        elif shape == 3:
            v = rng.randrange(-10 ** 6, 10 ** 6) / rng.choice([2, 4, 8, 16, 1000, 200])
        elif shape == 4:
            v = round(rng.uniform(-1, 1), rng.randrange(1, 16)) * 10 ** rng.randrange(-6, 3)
        elif shape == 5:
            v = rng.uniform(-1e-3, 1e-3)
        else:
            v = float(rng.randrange(-10 ** rng.randrange(1, 17), 10 ** 16))
        if v != v or v in (float("inf"), float("-inf")):
            continue
        out.append(repr(v))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("trace_dump")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--show", type=int, default=10)
    args = ap.parse_args()
    fpc = pc.find_fpc()
    if not fpc:
        print("fpc is not installed: skipped")
        return 77
    vals = values(args.seed, args.count)
    stdin = ("\n".join(vals) + "\n").encode()
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "real_formats.pas")
        with open(source, "w") as f:
            f.write(PROGRAM)
        theirs = pc.run_fpc(fpc, source, stdin, work)
        ours = pc.run_tracer(args.trace_dump, source, stdin)
    if theirs.status != pc.NORMAL or ours.status != pc.NORMAL:
        print(f"fpc: {theirs.status} {theirs.what}; trace-dump: {ours.status} {ours.what}")
        return 1
    a = theirs.stdout.decode().splitlines()
    b = ours.stdout.decode().splitlines()
    differ = 0
    fields = 0
    for v, x, y in zip(vals, a, b):
        xs, ys = x.split("|"), y.split("|")
        fields += len(xs)
        for k, (p, q) in enumerate(zip(xs, ys)):
            if p != q:
                differ += 1
                if differ <= args.show:
                    print(f"{v} field {k}: fpc {p!r}, trace-dump {q!r}")
    if len(a) != len(b):
        print(f"fpc wrote {len(a)} lines, trace-dump {len(b)}")
        differ += 1
    print(f"{len(vals)} values, {fields} texts: {differ} differ (seed {args.seed})")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
