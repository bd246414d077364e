#!/usr/bin/env python3
"""Differential test: generates small random programs of the core language, runs each compiled
by Free Pascal and traced by `trace-dump --output`, and compares them as run_corpus.py does
(the bytes written, how the run ends, the error's line).

The programs mix integers, booleans and one-dimensional arrays with odd bounds; if, while,
repeat and for with bounded iteration; div and mod with divisors that may be zero; values
near integer's limits, so that stores out of range (201) and 64-bit overflow (215) happen;
writes with widths; nested expressions with and/or/not; random(n), its values scripted on
both sides; read and readln from an input of its own (blanks, tabs, empty lines, CRLF, now and then a word or too large a number). Every
loop has its own counter, so each program ends.

Usage: differential.py TRACE_DUMP [--seed S] [--count N] [--save DIR]
       differential.py --fpc-only [--seed S] [--count N]   (only checks the generator)
A program on which the two sides part is written to DIR (default: differential-failures/ in
the current directory), with its input as NAME.in, for replay: run_corpus.py TRACE_DUMP
DIR/NAME.pas. `--print K` prints program K of a seed.
Exit status 0 when all agree, 1 when any differ, 77 when fpc is not installed. A generated
program that fpc does not compile is the generator's fault: reported, and failed only with
--strict (as --fpc-only --strict checks the generator)."""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pascal_check as pc  # noqa: E402
from generator_classes import CLASSES, EXTREMES, Classes, make_odd_input, odd_source  # noqa: E402

INT_MAX = 2147483647
# Literals: mostly small, some at integer's limits, whose sums and products leave its range.
SMALL = list(range(0, 11)) + [12, 25, 99, 100, 1000]
BIG = [INT_MAX, INT_MAX - 1, 46340, 46341, 65536, 100000, 1000000, 2000000000, 1073741824]
TEXTS = ["", " ", "x=", "it''s", "Итог:", "a b", "|", "ёж", "--"]


class Generator(Classes):
    """One program. The rules keep it one fpc compiles: no subexpression made only of literals
    (fpc would evaluate it while compiling and refuse an overflow or a division by zero that
    the run should meet), literal indices within bounds, and no store to a loop counter."""

    def __init__(self, rng, extras=False, classes=()):
        self.r = rng
        self.extras = extras
        self.classes = set(classes)  # the harder classes of generator_classes.py
        self.matrices, self.chars, self.reals, self.real_fns = [], [], [], []
        self.effect_fns, self.char_fns, self.var_fns = [], [], []
        self.alias_procs, self.value_procs = [], []
        self.randoms = rng.random() < 0.3  # draws random values, scripted on both sides
        # routines (--extras): functions that change nothing outside themselves, so that the
        # order in which an expression calls them cannot matter (corpus/opt_call_order.pas has
        # that), a recursive one, and a procedure with a var parameter
        self.functions = [f"f{i}" for i in range(rng.randint(0, 2))] if extras else []
        self.recursive = extras and rng.random() < 0.4
        self.procedures = ["p0"] if extras and rng.random() < 0.5 else []
        self.strings = ["s0"] if extras and rng.random() < 0.5 else []  # short strings
        self.ints = [f"v{i}" for i in range(rng.randint(3, 5))]
        self.wides = [f"w{i}" for i in range(rng.randint(1, 2))] if extras else []  # int64
        self.ints += self.wides
        self.bools = [f"b{i}" for i in range(rng.randint(1, 2))]
        self.arrays = []  # (name, lo, hi, is_bool)
        for k in range(rng.randint(1, 2)):
            lo = rng.choice([-5, -3, -1, 0, 1, 2, 7])
            self.arrays.append((f"a{k}", lo, lo + rng.randint(2, 6), rng.random() < 0.3))
        self.counters = []     # counters of the loops around the current statement
        self.free_counters = [f"c{i}" for i in range(6)]
        self.used_counters = set()
        self.lines = []
        self.budget = 0        # statements left to generate
        self.reads = rng.random() < 0.35  # a program that reads gets an input of its own
        if self.classes:
            self.setup_classes()

    # --- expressions -------------------------------------------------------------------------

    def literal(self):
        r = self.r
        if "extremes" in self.classes and r.random() < 0.25:
            return r.choice(EXTREMES)
        if r.random() < 0.2:
            v = r.choice(BIG)
        else:
            v = r.choice(SMALL)
        return f"(-{v})" if r.random() < 0.15 and v else str(v)

    def int_var(self):
        r = self.r
        choices = self.ints + self.counters
        if self.matrices and r.random() < 0.15:
            return self.matrix_cell()
        if r.random() < 0.25:
            arrays = [a for a in self.arrays if not a[3]]
            if arrays:
                return self.cell(r.choice(arrays))
        return r.choice(choices)

    def index(self, arr, depth=2):
        """Mostly within the bounds (abs(e mod n) is from 0 to n - 1), sometimes anything."""
        _, lo, hi, _ = arr
        r = self.r
        n = hi - lo + 1
        x = r.random()
        if x < 0.35:
            return str(r.randint(lo, hi))
        if x < 0.6 and self.counters:
            return f"{lo} + abs({r.choice(self.counters)}) mod {n}"
        if x < 0.92:
            return f"{lo} + abs(({self.int_expr(depth)}) mod {n})"
        if x < 0.96:
            return f"{lo} + ({self.int_expr(depth)}) mod {n}"  # below lo when negative
        return self.int_expr(depth)

    def cell(self, arr, depth=1):
        i = self.index(arr, depth)
        if not self.has_var(i):  # fpc checks a constant index while compiling
            i = str(self.r.randint(arr[1], arr[2]))
        return f"{arr[0]}[{i}]"

    @staticmethod
    def has_var(e):
        """Whether E reads a variable or calls a function (e0, ev0): not folded by fpc."""
        return re.search(r"\b(?:[vcabwsme]|ev|ch)\d", e) is not None

    def int_expr(self, depth=3):
        r = self.r
        if self.classes and r.random() < 0.15:
            e = self.class_int_expr(depth)
            if e:  # in parentheses, so that no operator beside it takes its constant
                return f"({e})" if " " in e else e
        if depth <= 0 or r.random() < 0.3:
            return self.int_var() if r.random() < 0.7 else self.literal()
        k = r.random()
        if self.strings and r.random() < 0.06:
            return self.string_int()
        if (self.functions or self.recursive) and r.random() < 0.08:
            if self.recursive and (not self.functions or r.random() < 0.4):
                return f"r0(abs(({self.int_expr(depth - 1)}) mod {r.randint(2, 12)}))"
            return f"{r.choice(self.functions)}({self.fit(self.int_expr(depth - 1))}, " \
                f"{self.fit(self.int_expr(depth - 1))})"
        if self.randoms and r.random() < 0.1:
            # the values are scripted on both sides; the argument is never 0 or negative
            # (--random takes no negative values; corpus/random_negative.pas and
            # random_zero.pas have those)
            if r.random() < 0.8:
                k = r.randint(3, 12)
                return f"random({self.int_var()} mod {k} + {k})"
            return f"random(abs(({self.int_expr(depth - 1)}) mod {r.randint(2, 40)}) + 1)"
        if k < 0.55:
            ops = ["+", "-", "*", "+", "-", "*", "div", "mod"]
            if self.extras:
                ops += ["and", "or", "xor"]  # bit by bit on integers, * 's precedence or + 's
            op = r.choice(ops)
            a = self.int_expr(depth - 1)
            if op in ("div", "mod"):
                # a divisor that is a variable may be zero; a literal one never is
                b = self.int_var() if r.random() < 0.6 else str(r.choice([2, 3, 7, 10, 16]))
            else:
                b = self.int_expr(depth - 1)
            if not self.has_var(a) and not self.has_var(b):
                a = self.int_var()
            if "extremes" in self.classes:
                # so that no operator joins two of int64's ends: fpc would fold them, and refuse
                # an overflow while compiling
                a, b = (f"({e})" if " " in e else e for e in (a, b))
            if op in ("*", "and") and "0" in (a.strip("()"), b.strip("()")) or \
                    op in ("or", "and") and "-1" in (a.strip("()"), b.strip("()")):
                # fpc folds x * 0, x and 0 and x or -1 to constants (and x and -1 to x)
                a, b = self.int_var(), self.int_var()
            text = f"{a} {op} {b}"
            return f"({text})" if r.random() < 0.5 else text
        if k < 0.65:
            e = self.int_expr(depth - 1)
            sign = "not " if self.extras and r.random() < 0.3 else "-"
            if sign == "not " and e.lstrip("(").startswith(("length(", "ord(")):
                sign = "-"  # not of a byte stays a byte: corpus/opt_byte_not.pas has that
            return f"{sign}({e})" if self.has_var(e) else f"{sign}{self.int_var()}"
        if k < 0.68:
            # beyond 64 bits unless the variable is 0, 1 or -1: runtime error 215
            return f"{self.int_var()} * {r.choice(BIG)} * {r.choice(BIG)}"
        if k < 0.75:
            # abs and sqr of values small enough for Free Pascal not to wrap
            fn = r.choice(["abs", "sqr"])
            return f"{fn}({self.int_var()} mod {r.choice([7, 100, 1000, 46340])})"
        return f"({self.int_expr(depth - 1)})"

    def str_expr(self, depth=1):
        """A short string: joined (past 255 characters it is cut), copied, one character."""
        r = self.r
        s0 = r.choice(self.strings)
        x = r.random()
        if x < 0.3 or depth <= 0:
            return s0 if r.random() < 0.6 else f"'{r.choice(['ab', 'Zy', 'a b', 'мир', 'it''s'])}'"
        if x < 0.55:
            return f"{self.str_expr(depth - 1)} + {self.str_expr(depth - 1)}"
        if x < 0.75:
            return f"copy({s0}, {self.int_expr(1)}, {self.int_expr(1)})"
        if x < 0.85:
            return f"{s0} + chr({r.randint(65, 90)} + abs(({self.int_expr(1)}) mod 26))"
        return f"{s0} + {s0}"

    def string_int(self):
        r = self.r
        s0 = r.choice(self.strings)
        x = r.random()
        if x < 0.4:
            return f"length({s0})"
        if x < 0.6:
            return f"pos('{r.choice(['a', 'b', 'Z', 'ab'])}', {s0})"
        # mostly within the string's 255 places; past them, 201
        i = f"1 + abs(({self.int_expr(1)}) mod {r.choice([5, 10, 20, 300])})"
        return f"ord({s0}[{i}])"

    def compare(self, depth):
        """Never a side that is the literal 2147483647: fpc decides "a[i] <= 2147483647" while
        compiling and never reads a[i] (corpus/constant_compare.pas)."""
        op = self.r.choice(["<", "<=", ">", ">=", "=", "<>"])
        a, b = self.int_expr(depth), self.int_expr(depth)
        if a.strip("()") == str(INT_MAX):
            a = self.int_var()
        if b.strip("()") == str(INT_MAX):
            b = self.int_var()
        return f"({a} {op} {b})"

    def bool_atom(self, depth):
        """An operand of and/or that is not a constant: fpc drops the other operand of
        "x or true" and "x and false" while compiling, so an error in it never happens
        (corpus/constant_operand.pas shows that on its own)."""
        a = self.any_bool_atom(depth)
        return a if self.has_var(a) else self.r.choice(self.bools)

    def any_bool_atom(self, depth):
        r = self.r
        if self.classes and r.random() < 0.15:
            e = self.class_bool_atom(depth)
            if e:
                return e
        if self.strings and r.random() < 0.08:
            op = r.choice(["<", "<=", ">", ">=", "=", "<>"])
            return f"({self.str_expr(1)} {op} {self.str_expr(0)})"
        x = r.random()
        if x < 0.45:
            return self.compare(depth)
        if x < 0.65:
            return r.choice(self.bools)
        if x < 0.75:
            arrays = [a for a in self.arrays if a[3]]
            if arrays:
                return self.cell(r.choice(arrays))
        if x < 0.85:
            return f"odd({self.int_expr(depth)})"
        if x < 0.9:
            return r.choice(["true", "false"])
        return f"({self.bool_expr(depth - 1)})"

    def bool_expr(self, depth=2):
        """Pascal's precedence: not over and over or; comparisons are always in parentheses."""
        r = self.r
        if depth <= 0:
            return self.bool_atom(0)
        terms = []
        for _ in range(r.randint(1, 3)):
            factors = []
            for _ in range(r.randint(1, 2)):
                f = self.bool_atom(depth - 1)
                if r.random() < 0.25:
                    f = f"not {f}"
                factors.append(f)
            terms.append(" and ".join(factors))
        e = " or ".join(terms)
        if r.random() < 0.1:
            e = f"({e}) = {self.bool_atom(0)}"
        return e

    # --- statements --------------------------------------------------------------------------

    def emit(self, indent, text):
        self.lines.append("  " * indent + text)

    def write_item(self):
        r = self.r
        if self.classes and r.random() < 0.2:
            item = self.class_write_item()
            if item:
                return item
        x = r.random()
        if x < 0.55:
            item = self.int_expr(2)
        elif x < 0.75:
            item = self.bool_expr(1)
            if " " in item and not item.startswith("("):
                item = f"({item})"
        elif self.strings and x < 0.85:
            item = self.str_expr(1)
            if "+" in item:
                item = f"({item})"
        else:
            return f"'{r.choice(TEXTS)}'" + (f":{r.randint(0, 8)}" if r.random() < 0.3 else "")
        x = r.random()
        if x < 0.3:
            item += f":{r.randint(0, 12)}"
        elif x < 0.4:
            # a width from a variable; a negative one counts as none
            item += f":{r.choice(self.ints + self.counters)} mod {r.randint(5, 14)}"
        return item

    def statement(self, indent, depth):
        """Emits one statement, or several (a loop with its counter's start); True then."""
        r = self.r
        self.budget -= 1
        x = r.random()
        loops_ok = depth < 3 and self.free_counters and self.budget > 2
        if self.extras and r.random() < 0.2:
            return self.extra_statement(indent, depth)
        if self.classes and r.random() < 0.3:
            return self.class_statement(indent, depth)
        if x < 0.3:
            target = r.choice(self.ints)
            if r.random() < 0.3:
                arr = r.choice(self.arrays)
                target = self.cell(arr)
                value = self.bool_expr(2) if arr[3] else self.int_expr(3)
            else:
                value = self.int_expr(3)
            if target not in self.wides:
                value = self.fit(value)
            self.emit(indent, f"{target} := {value};")
        elif x < 0.38:
            target = r.choice(self.bools)
            self.emit(indent, f"{target} := {self.bool_expr(2)};")
        elif x < 0.42 and self.reads:
            targets = []
            for _ in range(r.randint(1, 2)):
                if r.random() < 0.25:
                    arr = [a for a in self.arrays if not a[3]]
                    targets.append(self.cell(r.choice(arr)) if arr else r.choice(self.ints))
                else:
                    targets.append(r.choice(self.ints))
            call = r.choice(["read", "readln", "readln"])
            self.emit(indent, f"{call}({', '.join(targets)});")
        elif x < 0.55:
            items = [self.write_item() for _ in range(r.randint(0, 4))]
            call = r.choice(["writeln", "writeln", "write"])
            self.emit(indent, f"{call}({', '.join(items)});" if items else f"{call};")
        elif x < 0.68 or not loops_ok:
            self.emit(indent, f"if {self.bool_expr(2)} then")
            if r.random() < 0.5:
                self.block(indent + 1, depth + 1, end="")
                self.emit(indent, "else")
            self.block(indent + 1, depth + 1)
        elif x < 0.82:
            c = self.take_counter()
            a, b = self.bound(), self.bound()
            way = r.choice(["to", "to", "downto"])
            if way == "downto":
                a, b = b, a
            self.emit(indent, f"for {c} := {a} {way} {b} do")
            self.counters.append(c)
            self.block(indent + 1, depth + 1)
            self.counters.pop()
            self.free_counters.append(c)
            if r.random() < 0.3:
                self.emit(indent, f"writeln('{c}=', {c});")
                return True
        elif x < 0.91:
            c = self.take_counter()
            limit = r.randint(1, 6)
            self.emit(indent, f"{c} := 0;")
            self.emit(indent, f"while ({c} < {limit}) and ({self.bool_expr(1)}) do")
            self.emit(indent, "begin")
            self.emit(indent + 1, f"{c} := {c} + 1;")  # first, so that continue counts too
            self.counters.append(c)
            self.body(indent + 1, depth + 1)
            self.counters.pop()
            self.emit(indent, "end;")
            self.free_counters.append(c)
            return True
        else:
            c = self.take_counter()
            limit = r.randint(1, 6)
            self.emit(indent, f"{c} := 0;")
            self.emit(indent, "repeat")
            self.emit(indent + 1, f"{c} := {c} + 1;")
            self.counters.append(c)
            self.body(indent + 1, depth + 1)
            self.counters.pop()
            self.emit(indent, f"until ({c} >= {limit}) or {self.bool_atom(1)};")
            self.free_counters.append(c)
            return True

    def int_target(self):
        arrays = [a for a in self.arrays if not a[3]]
        if arrays and self.r.random() < 0.4:
            return self.cell(self.r.choice(arrays))
        return self.r.choice(self.ints)

    def extra_statement(self, indent, depth):
        """case, inc and dec, break and continue: beyond the core language (--extras), as are
        int64 variables and the bitwise operators on integers."""
        r = self.r
        x = r.random()
        if self.strings and r.random() < 0.25:
            self.emit(indent, f"{r.choice(self.strings)} := {self.str_expr(2)};")
        elif x < 0.15 and self.procedures:
            target = self.int_target()
            if target in self.wides:  # a var parameter takes only its own type
                target = self.r.choice([v for v in self.ints if v not in self.wides])
            self.emit(indent, f"p0({target}, {self.fit(self.int_expr(2))});")
        elif x < 0.3 and self.counters:
            word = r.choice(["break", "continue"])
            self.emit(indent, f"if {self.bool_expr(1)} then {word};")
        elif x < 0.6:
            fn = r.choice(["inc", "dec"])
            step = f", {self.fit(self.int_expr(2))}" if r.random() < 0.5 else ""
            self.emit(indent, f"{fn}({self.int_target()}{step});")
        elif depth < 3:
            selector = self.int_expr(2)
            if not self.has_var(selector) or selector.lstrip("(").startswith(("length(", "ord(")):
                # fpc types a literal selector by its value, and length and ord of a
                # character as 0..255: a negative label would not compile
                selector = self.int_var()
            self.emit(indent, f"case {selector} of")
            values = sorted(r.sample(range(-3, 12), r.randint(2, 6)))
            labels = []
            for i, v in enumerate(values):
                following = values[i + 1] if i + 1 < len(values) else 99
                labels.append(f"{v}..{v + 2}" if following > v + 2 and r.random() < 0.25
                              else str(v))
            r.shuffle(labels)
            while labels:
                arm = [labels.pop() for _ in range(min(len(labels), r.randint(1, 2)))]
                self.emit(indent + 1, ", ".join(arm) + ":")
                self.block(indent + 2, depth + 1)
            if r.random() < 0.5:
                self.emit(indent + 1, "else")
                self.body(indent + 2, depth + 1)
            self.emit(indent, "end;")
        else:
            self.emit(indent, f"inc({self.int_target()});")
        return False

    def take_counter(self):
        c = self.free_counters.pop(self.r.randrange(len(self.free_counters)))
        self.used_counters.add(c)
        return c

    def bound(self):
        r = self.r
        x = r.random()
        if x < 0.5 or not (self.ints or self.counters):
            return str(r.randint(-3, 6))
        lo, hi = r.choice(self.arrays)[1:3]
        if x < 0.7:
            return str(r.choice([lo, hi]))
        return f"{r.choice(self.ints + self.counters)} mod {r.randint(3, 7)}"

    def body(self, indent, depth):
        for _ in range(self.r.randint(1, 3)):
            if self.budget <= 0:
                break
            self.statement(indent, depth)

    def block(self, indent, depth, end=";"):
        """The statement after then, else or do: one statement, or several in begin/end."""
        start = len(self.lines)
        if self.r.random() < 0.5 and self.budget > 1:
            self.body(indent, depth)
            several = True
        else:
            several = self.statement(indent, depth)
            # before an else, a compound statement goes in begin/end, or the else would
            # belong to an if inside it (corpus/if_else.pas has that on purpose)
            several = several or (end == "" and len(self.lines) - start > 1)
        if several:
            self.lines.insert(start, "  " * (indent - 1) + "begin")
            self.emit(indent - 1, "end;")
        if end == "":
            self.lines[-1] = self.lines[-1].rstrip(";")

    def program(self, name):
        r = self.r
        self.budget = r.randint(8, 22)
        body_start = len(self.lines)
        # Fill every variable first, as a course program would (most of the time).
        init = []
        for v in self.ints:
            if r.random() < 0.9:
                value = self.literal()
                init.append(f"  {v} := {value if v in self.wides else self.fit(value)};")
        for b in self.bools:
            init.append(f"  {b} := {r.choice(['true', 'false'])};")
        if self.randoms:
            init.append("  randomize;")
        for v in self.strings:
            init.append(f"  {v} := '{r.choice(['', 'abc', 'Hello', 'a b a'])}';")
        for name_, lo, hi, is_bool in self.arrays:
            c = self.take_counter()
            value = f"odd({c})" if is_bool else f"{c} * {r.choice([1, 3, -7, 1000, 100000])}"
            init.append(f"  for {c} := {lo} to {hi} do {name_}[{c}] := {value};")
            self.free_counters.append(c)
        if self.classes:
            init += self.class_init()
        while self.budget > 0:
            self.statement(1, 0)
        body = self.lines[body_start:]
        decl = ["program " + name + ";", "var"]
        narrow = [v for v in self.ints if v not in self.wides]
        decl.append("  " + ", ".join(narrow + sorted(self.used_counters)) + ": integer;")
        if self.wides:
            decl.append("  " + ", ".join(self.wides) + ": int64;")
        if self.strings:
            decl.append("  " + ", ".join(self.strings) + ": string;")
        decl.append("  " + ", ".join(self.bools) + ": boolean;")
        for name_, lo, hi, is_bool in self.arrays:
            decl.append(f"  {name_}: array[{lo}..{hi}] of {'boolean' if is_bool else 'integer'};")
        if self.classes:
            decl += self.class_decls()
        text = decl + self.routines() + (self.class_routines() if self.classes else []) + ["begin"] + init + body + ["  writeln('end');", "end."]
        return "\n".join(text) + "\n"


def _bounded(r, names, depth=2):
    """An expression of NAMES whose value stays small whatever they hold: no error in it."""
    if depth <= 0 or r.random() < 0.3:
        if r.random() < 0.25:
            return str(r.randint(0, 12))
        return f"({r.choice(names)} mod {r.choice([7, 10, 100, 1000])})"
    x = r.random()
    if x < 0.5:
        return f"{_bounded(r, names, depth - 1)} {r.choice(['+', '-'])} {_bounded(r, names, depth - 1)}"
    if x < 0.7:
        return f"{_bounded(r, names, depth - 1)} * {r.randint(1, 12)}"
    if x < 0.8:
        return f"({_bounded(r, names, depth - 1)}) div {r.randint(2, 9)}"
    if x < 0.9:
        return f"abs({_bounded(r, names, depth - 1)})"
    return f"sqr({r.choice(names)} mod 100)"


def _routines(self):
    """The functions and the procedure the program calls, declared before its begin."""
    r = self.r
    out = []
    narrow = [v for v in self.ints if v not in self.wides]
    for f in self.functions:
        # a local that may hide a global of the same name
        t = r.choice(narrow) if narrow and r.random() < 0.4 else "t"
        names = ["x", "y", t]
        out += [f"function {f}(x, y: integer): integer;",
                f"var {t}: integer;",
                "begin",
                f"  {t} := {_bounded(r, ['x', 'y'])};",
                f"  if ({_bounded(r, names, 1)}) {r.choice(['<', '>', '=', '<>'])} "
                f"({_bounded(r, names, 1)}) then",
                f"    {f} := {_bounded(r, names)}",
                "  else",
                f"    {f} := {_bounded(r, names)};",
                "end;", ""]
    if self.recursive:
        out += ["function r0(n: integer): integer;",
                "begin",
                f"  if n <= 0 then r0 := {r.randint(0, 5)}",
                f"  else r0 := (r0(n - 1) * {r.randint(1, 3)} + n) mod 1000",
                "end;", ""]
    if self.procedures:
        out += ["procedure p0(var x: integer; y: integer);",
                "begin",
                f"  x := x + {_bounded(r, ['y'])};"]
        if r.random() < 0.5:
            out.append("  writeln('p0 ', x, ' ', y:3);")
        out += ["end;", ""]
    return out


Generator.routines = _routines


def make_input(rng):
    """Numbers between blanks, tabs and line ends (empty lines, CRLF); now and then a number
    beyond integer's range or a word (201 and 106), and sometimes too few (0 at the end)."""
    out = []
    for _ in range(rng.randint(0, 14)):
        x = rng.random()
        if x < 0.03:
            word = rng.choice(["abc", "12x", "-", "1.5", "+"])
        elif x < 0.06:
            word = str(rng.choice([2147483648, -2147483649, 99999999999]))
        elif x < 0.2:
            word = str(rng.choice([INT_MAX, -INT_MAX - 1, 0, -7, 46341]))
        else:
            word = rng.choice(["", "+", "-", ""]) + str(rng.randint(0, 30))
        out.append(word)
        out.append(rng.choice([" ", " ", "  ", "\t", "\n", "\n", "\n\n", "\r\n", " \n"]))
    return "".join(out).encode()


def generate(seed, k, extras=False, classes=()):
    """Program K of a run: its text and its standard input."""
    rng = random.Random(f"{seed}-{k}" + ("-extras" if extras else "")
                        + "".join(f"-{c}" for c in sorted(classes)))
    g = Generator(rng, extras, classes)
    source = g.program(f"d{k}")
    if "source" in classes:
        source = odd_source(rng, source)
    if not g.reads:
        return source, b""
    return source, make_odd_input(rng) if "input" in classes else make_input(rng)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("trace_dump", nargs="?")
    ap.add_argument("--seed", type=int, default=None, help="default: from the clock, printed")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--save", default="differential-failures",
                    help="where programs that differ are written")
    ap.add_argument("--fpc-only", action="store_true", help="only check that fpc compiles them")
    ap.add_argument("--strict", action="store_true",
                    help="fail also when fpc does not compile a generated program")
    ap.add_argument("--print", type=int, metavar="K", help="print program K of the seed and stop")
    ap.add_argument("--extras", action="store_true",
                    help="also case, inc and dec, break and continue, int64, and/or/xor/not on "
                         "integers, functions (recursive too), a procedure with a var parameter, "
                         "strings")
    ap.add_argument("--classes", default="", metavar="NAME,...",
                    help="also the harder classes of generator_classes.py: "
                         f"{', '.join(CLASSES)}, or all")
    args = ap.parse_intermixed_args()
    classes = sorted(CLASSES if args.classes == "all" else
                     {c for c in args.classes.split(",") if c})
    unknown = set(classes) - set(CLASSES)
    if unknown:
        ap.error(f"unknown class {', '.join(sorted(unknown))}: one of {', '.join(CLASSES)}")
    seed = args.seed if args.seed is not None else int(time.time()) % 1000000
    if args.print is not None:
        source, stdin = generate(seed, args.print, args.extras, classes)
        sys.stdout.write(source)
        if stdin:
            sys.stdout.write(f"{{ its input: {stdin!r} }}\n")
        return 0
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
    print(f"differential: seed {seed}, {args.count} programs", flush=True)
    started = time.monotonic()

    def one(k):
        source, stdin = generate(seed, k, args.extras, classes)
        with tempfile.TemporaryDirectory(prefix="pascal-diff-") as workdir:
            path = os.path.join(workdir, f"d{k}.pas")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(source)
            extra = []
            if pc.uses_random(source):
                # random(n) from a fixed list under fpc, the same values given to the tracer
                scripted = pc.run_fpc_scripted(fpc, path, stdin, workdir, f"{seed}-{k}")
                if scripted is None:
                    fpc_out = pc.run_fpc(fpc, path, stdin, workdir)
                    fpc_out.status, fpc_out.what = pc.REFUSED, "cannot script its random values"
                else:
                    fpc_out, values = scripted
                    extra = ["--random", ",".join(map(str, values))] if values else []
            else:
                fpc_out = pc.run_fpc(fpc, path, stdin, workdir)
            if fpc_out.status == pc.REFUSED:
                return k, "invalid", [f"fpc does not compile it: {fpc_out.what}"], source, \
                    stdin, fpc_out
            if args.fpc_only:
                return k, "pass", [], source, stdin, fpc_out
            tracer = pc.run_tracer(args.trace_dump, path, stdin, extra)
            c = pc.compare(fpc_out, tracer)
            return k, ("pass" if c.ok else "fail"), c.problems, source, stdin, fpc_out

    counts = collections.Counter()
    endings = collections.Counter()
    bad = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for k, kind, problems, source, stdin, fpc_out in pool.map(one, range(args.count)):
            counts[kind] += 1
            endings[fpc_out.what.split(" at ")[0] if fpc_out.status == pc.RUNTIME
                    else fpc_out.status] += 1
            if kind != "pass":
                bad.append((k, kind, problems, source, stdin))

    if bad:
        os.makedirs(args.save, exist_ok=True)
    for k, kind, problems, source, stdin in bad:
        path = os.path.join(args.save, f"d{k}.pas")
        with open(path, "w", encoding="utf-8", newline="") as f:
            # on the program's own line, so that the lines keep their numbers
            extras = (" --extras" if args.extras else "") + \
                (f" --classes {','.join(classes)}" if classes else "")
            f.write(f"{{ differential.py --seed {seed}{extras}: program {k} }} " + source)
        if stdin:  # beside it, as run_corpus.py expects
            with open(os.path.join(args.save, f"d{k}.in"), "wb") as f:
                f.write(stdin)
        print(f"{'FAIL' if kind == 'fail' else 'INVALID (generator)'} program {k}: written to {path}")
        for p in problems:
            print("  " + p.rstrip("\n"))
    ending_text = ", ".join(f"{n} {what}" for what, n in endings.most_common())
    print(f"fpc's runs: {ending_text}")
    mode = " (fpc only)" if args.fpc_only else ""
    invalid = f", {counts['invalid']} not compiled by fpc" if counts["invalid"] else ""
    print(f"{counts['pass']} passed, {counts['fail']} failed{invalid}{mode} "
          f"(seed {seed}, {time.monotonic() - started:.1f} s)")
    # A program fpc does not compile is the generator's fault, not the tracer's: it is kept
    # and reported, and fails the run only with --strict.
    return 1 if counts["fail"] or (args.strict and counts["invalid"]) else 0


if __name__ == "__main__":
    sys.exit(main())
