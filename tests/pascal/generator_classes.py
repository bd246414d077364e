"""The harder classes of differential.py's programs, each switched on by --classes NAME,...:

  effects   functions that change globals (integers, int64, cells, strings) and write output,
            called inside expressions, array indices (both of a matrix, and the target's own in
            an assignment), arguments (value and var), comparisons, sums and field widths; a
            function's own name read inside it; var parameters that alias (one variable passed
            twice, or a global the procedure also changes itself)
  extremes  int64's and integer's ends as constants (-9223372036854775807-1, 2^31, 2^32, ...)
            with pred, succ, div, mod, not, abs and unary minus, int64 field widths, and
            constant expressions that fpc folds
  input     input with \\v, \\f, tabs and other control characters before numbers, numbers
            with x, $, %, & and 0x before them, CR-only and mixed line ends, no final line
            end; read of characters and strings, eof and eoln
  source    the program text with CR-only, CRLF or mixed line ends (and none at the end), with
            //, { } and (* *) comments, nested too
  stale     a string's bytes past its length: s := 'hello'; s := 'ab'; ord(s[4]); s[0]
  reals     real variables: /, integers mixed in, constants kept in a single (0.5, 1.5) or an
            extended (0.1, pi), sqrt, sqr, abs, trunc, round, int, frac, sin, cos, arctan, ln,
            comparisons, and write of each without a width, with :w and with :w:d, compared as
            fpc prints them; division by zero (208), invalid operations (207), overflow (205)
            and trunc or round out of range happen
  types     an enumeration (succ, pred, ord, for, case, inc, dec, written by name), a record
            and an array of records (fields, whole records assigned, with), sets of a subrange
            and of the enumeration (in, + - *, = <> <= >=), a subrange variable
  textlib   str (with widths), val (its code, numbers of every base and beyond integer),
            delete, insert, concat, lowercase, upcase; a string function with a value string
            parameter, exit(value) and a nested procedure that changes its variables and a
            global; a procedure with var and const string parameters

A mixin of differential.Generator: every method here draws random numbers only when its class
is on, so that the programs of the plain and --extras runs stay what they were."""

import re

CLASSES = ("effects", "extremes", "input", "source", "stale", "reals", "types", "textlib")
# Texts for val: numbers of every base, with blanks, signs, bad characters, beyond integer.
VAL_TEXTS = ["12", " 7", "-3", "12a", "", "$1F", "2147483647", "-2147483648", "-", "%101",
             "0x1f", "7 ", "&17", "x10", "$FFFFFFFF", "+", "  ", "0010", "9223372036854775807"]

# Constants at the ends of int64 and integer and near 2^31 and 2^32. fpc types each by its
# value, so none of them is assigned alone to an integer (see Classes.fit).
EXTREMES = ["(-9223372036854775807 - 1)", "9223372036854775807", "(-9223372036854775807)",
            "2147483648", "(-2147483648)", "(-2147483649)", "4294967295", "4294967296",
            "(-2147483647 - 1)", "2147483647"]
# Expressions of constants alone, folded by fpc while compiling; each compiles.
CONSTANT_WRITES = ["9223372036854775807 + 1", "-(-9223372036854775807 - 1)", "2147483647 + 1",
                   "4294967295 + 1", "not 2147483648", "not 4294967295",
                   "-2147483648 div -1", "9223372036854775807 div -1",
                   "pred(9223372036854775807)", "succ(-9223372036854775807 - 1)"]
STALE_TEXTS = ["hello", "ab", "", "a", "world!", "xyz", "Hello, world"]
# Real literals: singles (exact in one) and extendeds, small and large.
REAL_LITERALS = ["0.5", "1.5", "2.25", "0.125", "3.0", "100.0", "1e3", "0.1", "2.7", "1e-3",
                 "12345.678", "1e20", "0.3"]


def _in_int_range(text):
    """False for a constant such as (-9223372036854775807 - 1) beyond integer's range."""
    plain = text.replace("(", "").replace(")", "").replace(" ", "")
    if not re.fullmatch(r"-?\d+(-\d+)?", plain):
        return True
    a, _, b = plain.lstrip("-").partition("-")
    v = (-int(a) if plain.startswith("-") else int(a)) - (int(b) if b else 0)
    return -2147483648 <= v <= 2147483647


class Classes:
    """What the classes add to a program; self is a differential.Generator."""

    def setup_classes(self):
        r = self.r
        c = self.classes
        if "effects" in c or "extremes" in c:
            if not self.wides:
                self.wides = ["w0"]
                self.ints.append("w0")
        if "effects" in c:
            lo1, lo2 = r.choice([1, 0, -1]), r.choice([1, 0, 2])
            self.matrices.append(("m0", lo1, lo1 + r.randint(1, 3), lo2, lo2 + r.randint(1, 3)))
            self.effect_fns = [("e0", 0)] + ([("e1", 1)] if r.random() < 0.7 else [])
            self.var_fns = ["ev0"] if r.random() < 0.6 else []
            self.alias_procs = ["q0"]
            self.value_procs = ["p1"]
        if {"stale", "input"} & c:
            if not self.strings:
                self.strings = ["s0"]
            self.chars = ["ch0"]
        if "effects" in c and self.strings:
            self.char_fns = ["ec0"]
        if "input" in c:
            self.reads = r.random() < 0.85
        if "textlib" in c and not self.strings:
            self.strings = ["s0"]
        if "source" in c:
            self.randoms = False  # the random script reads the text with LF line ends
        if "reals" in c:
            self.reals = [f"rv{i}" for i in range(r.randint(2, 3))]
            # a real function that changes a real and an integer global and writes: which side
            # of an operation fpc computes first shows
            self.real_fns = ["rf0"] if r.random() < 0.6 else []
        if "types" in c:
            self.enum_counter = "en9"

    # --- helpers -----------------------------------------------------------------------------

    def narrow(self):
        return [v for v in self.ints if v not in self.wides]

    def fit(self, value):
        """VALUE for an integer's place: a constant beyond integer's range would not compile."""
        if "extremes" in self.classes and not self.has_var(value) and not _in_int_range(value):
            return self.int_var()
        return value

    def matrix_cell(self, calls=False):
        r = self.r
        name, lo1, hi1, lo2, hi2 = r.choice(self.matrices)
        i, j = self.dim_index(lo1, hi1, calls), self.dim_index(lo2, hi2, calls)
        return f"{name}[{i}, {j}]" if r.random() < 0.6 else f"{name}[{i}][{j}]"

    def dim_index(self, lo, hi, calls):
        r = self.r
        x = r.random()
        if calls and self.effect_fns and x < 0.5:
            return f"{lo} + abs({self.call()} mod {hi - lo + 1})" if r.random() < 0.7 \
                else self.call()
        if x < 0.7 or not self.counters:
            return f"{lo} + abs({r.choice(self.ints)} mod {hi - lo + 1})"
        return f"{lo} + abs({r.choice(self.counters)}) mod {hi - lo + 1}"

    def call(self):
        """A call of a function that changes globals (or writes)."""
        r = self.r
        x = r.random()
        if self.var_fns and x < 0.2:
            return f"{r.choice(self.var_fns)}({self.var_target()})"
        name, params = r.choice(self.effect_fns)
        if params:
            return f"{name}({self.fit(self.int_expr(1))})"
        return name if r.random() < 0.6 else f"{name}()"

    def var_target(self):
        """An integer variable for a var parameter: a global or a cell, never a counter."""
        r = self.r
        x = r.random()
        arrays = [a for a in self.arrays if not a[3]]
        if x < 0.25 and arrays:
            return self.cell(r.choice(arrays))
        if x < 0.35 and self.matrices:
            return self.matrix_cell()
        return r.choice(self.narrow())

    def int_cell(self, calls=False):
        """A cell of an integer array whose index may call a function."""
        r = self.r
        arrays = [a for a in self.arrays if not a[3]]
        if not arrays or (self.matrices and r.random() < 0.4):
            return self.matrix_cell(calls)
        name, lo, hi, _ = r.choice(arrays)
        if calls and self.effect_fns and r.random() < 0.6:
            if r.random() < 0.4:
                return f"{name}[{self.call()}]"  # often outside the bounds: 201
            return f"{name}[{lo} + abs({self.call()} mod {hi - lo + 1})]"
        return self.cell((name, lo, hi, False))

    def string_index(self):
        r = self.r
        if r.random() < 0.6:
            return str(r.randint(0, 12))
        return f"abs({r.choice(self.ints)} mod {r.choice([6, 13, 256])})"

    # --- expressions -------------------------------------------------------------------------

    def class_int_expr(self, depth):
        r = self.r
        kinds = []
        if "effects" in self.classes:
            kinds += ["call", "call", "sum", "cell"]
        if "extremes" in self.classes:
            kinds += ["extreme", "extreme"]
        # ord of a byte only as a whole statement's value: fpc cannot choose an abs for
        # abs((ord(c) * ord(c)) mod 3) ("Can't determine which overloaded function to call")
        if self.strings and "stale" in self.classes and depth >= 3:
            kinds += ["stale"]
        if self.chars and depth >= 3:
            kinds += ["char"]
        if not kinds:
            return None
        kind = r.choice(kinds)
        if kind == "call":
            return self.call()
        if kind == "sum":
            a = r.choice(self.ints) if r.random() < 0.6 else self.int_cell()
            op = r.choice(["+", "-", "*", "+"])
            return f"{a} {op} {self.call()}" if r.random() < 0.6 else f"{self.call()} {op} {a}"
        if kind == "cell":
            return self.int_cell(calls=True)
        if kind == "extreme":
            w = r.choice(self.wides)
            v = r.choice(self.ints)
            return r.choice([
                f"pred({w})", f"succ({w})", f"pred({v})", f"succ({v})", f"{w} div {v}",
                f"{w} mod {v}", f"{w} div -1", f"{w} mod -1", f"{v} div -1", f"not {w}",
                f"not {v}", f"-{w}", f"abs({w} div 2)", f"{w} * -1", f"{w} - 1", f"{w} + 1",
                f"not ({v} and 2147483648)", f"{v} and 4294967295", f"{v} or 4294967296",
                f"{w} div {r.choice(EXTREMES)}", f"{v} - {r.choice(EXTREMES)}",
                f"{w} + {r.choice(EXTREMES)}"])
        if kind == "stale":
            s = r.choice(self.strings)
            return r.choice([f"ord({s}[{self.string_index()}])", f"ord({s}[0])", f"length({s})"])
        ch = r.choice(self.chars)
        return f"ord({ch})"

    def class_bool_atom(self, depth):
        r = self.r
        kinds = []
        if "effects" in self.classes:
            kinds += ["compare", "compare"]
        if self.chars and "input" in self.classes:
            kinds += ["eof"]
        if self.strings and "stale" in self.classes:
            kinds += ["string"]
        if "types" in self.classes:
            kinds += ["types"]
        if not kinds:
            return None
        kind = r.choice(kinds)
        op = r.choice(["<", "<=", ">", ">=", "=", "<>"])
        if kind == "types":
            return r.choice([f"({self.set_element()} in st0)", f"(en0 {op} cBlue)",
                             "(pt0.c in sc0)", f"(st0 {r.choice(['=', '<>', '<=', '>='])} st1)",
                             "(sc0 <> [])", f"([cRed..en0] <= sc0)", f"(pt0.x {op} pt1.x)"])
        if kind == "compare":
            a = r.choice([r.choice(self.ints), f"{r.choice(self.ints)} + 1", self.int_cell()])
            return f"({a} {op} {self.call()})" if r.random() < 0.7 else f"({self.call()} {op} {a})"
        if kind == "eof":
            return r.choice(["eof", "eoln", "not eof", f"({r.choice(self.chars)} = ' ')"])
        s = r.choice(self.strings)
        return r.choice([f"({s} {op} '{r.choice(STALE_TEXTS)}')",
                         f"({s}[{self.string_index()}] {op} 'l')"])

    def class_write_item(self):
        r = self.r
        kinds = []
        if "effects" in self.classes:
            kinds += ["width", "call", "zero"]
        if "extremes" in self.classes:
            kinds += ["constant"]
        if self.strings and "stale" in self.classes:
            kinds += ["string"]
        if self.chars:
            kinds += ["char"]
        if "types" in self.classes:
            kinds += ["types", "types"]
        if not kinds:
            return None
        kind = r.choice(kinds)
        if kind == "types":
            return r.choice(["en0", f"en0:{r.randint(1, 8)}", "ord(en0)", "pt0.x", "pt1.y",
                             f"rs0[{self.rec_index()}].x", f"rs0[{self.rec_index()}].c", "pt0.c",
                             "sub0", f"succ(cRed)", "ord(pt1.c)"])
        if kind == "width":  # the width's call changes what is written, or not
            return f"{r.choice([r.choice(self.ints), self.int_cell()])}:{self.call()}"
        if kind == "call":
            return self.call()
        if kind == "zero":  # which fault comes first: the value's index or the width's div
            return f"{self.int_cell()}:(1 div {r.choice(self.narrow())})"
        if kind == "constant":
            if r.random() < 0.3:  # an int64 width, beyond integer's range now and then
                return f"{r.choice(self.ints)}:{r.choice(self.wides)} mod {r.choice([9, 4294967296])}"
            return r.choice(CONSTANT_WRITES)
        if kind == "string":
            s = r.choice(self.strings)
            return r.choice([s, f"{s}[{self.string_index()}]", f"'[', {s}, ']'"])
        ch = r.choice(self.chars)
        return r.choice([ch, f"ord({ch})"])

    # --- statements --------------------------------------------------------------------------

    def class_statement(self, indent, depth):
        r = self.r
        kind = r.choice(sorted(self.classes))
        if kind == "effects":
            self.effect_statement(indent)
        elif kind == "extremes":
            self.extreme_statement(indent)
        elif kind == "stale" and self.strings:
            self.stale_statement(indent)
        elif kind == "input" and self.reads:
            self.input_statement(indent)
        elif kind == "reals":
            self.real_statement(indent)
        elif kind == "types":
            self.types_statement(indent)
        elif kind == "textlib":
            self.textlib_statement(indent)
        else:
            self.statement(indent, depth)
            return True  # may have been several
        return False

    def effect_statement(self, indent):
        r = self.r
        x = r.random()
        if x < 0.25:  # the target's own index and the value, both calling
            self.emit(indent, f"{self.int_cell(calls=True)} := {self.fit(self.int_expr(2))};")
        elif x < 0.35 and self.char_fns and self.strings:
            s = r.choice(self.strings)
            ec = self.char_fns[0]
            self.emit(indent, r.choice([
                f"{s}[{r.choice(self.narrow())} mod 4 + 1] := {ec};",
                f"{s} := {ec} + {s} + {ec};",  # which side of + is computed first
                f"{s} := copy({s} + {ec}, {self.call()}, {self.call()});",
                f"writeln(pos({ec}, {s} + {ec}), ' ', {s});"]))
        elif x < 0.5:  # var parameters that alias
            a = self.var_target()
            b = a if r.random() < 0.5 else self.var_target()
            self.emit(indent, f"{self.alias_procs[0]}({a}, {b});")
        elif x < 0.62:
            args = [self.fit(self.int_expr(1)) for _ in range(3)]
            args[r.randrange(3)] = self.call()
            self.emit(indent, f"{self.value_procs[0]}({', '.join(args)});")
        elif x < 0.75:
            v = r.choice(self.ints)
            self.emit(indent, f"{v} := {v} {r.choice(['+', '-'])} {self.call()};")
        elif x < 0.85:
            v = r.choice(self.ints)
            self.emit(indent, f"writeln({v}, ' ', {self.call()}, ' ', {v});")
        else:
            self.emit(indent, f"{r.choice(self.ints)} := {self.call()};")

    def extreme_statement(self, indent):
        r = self.r
        w = r.choice(self.wides)
        v = r.choice(self.narrow())
        x = r.random()
        if x < 0.3:
            self.emit(indent, f"{w} := {r.choice(EXTREMES)};")
        elif x < 0.45:
            self.emit(indent, f"{v} := {r.choice(['-2147483647 - 1', '2147483647', '-2147483648'])};")
        elif x < 0.7:
            self.emit(indent, f"{w} := {self.class_int_expr_of('extremes')};")
        elif x < 0.8:
            self.emit(indent, f"{r.choice(['inc', 'dec'])}({r.choice([w, v])});")
        elif x < 0.9:
            self.emit(indent, f"{v} := {r.choice(['pred', 'succ'])}({v});")
        else:
            self.emit(indent, f"writeln({self.class_int_expr_of('extremes')});")

    def class_int_expr_of(self, only):
        saved = self.classes
        self.classes = {only}
        try:
            return self.class_int_expr(1)
        finally:
            self.classes = saved

    def stale_statement(self, indent):
        r = self.r
        s = r.choice(self.strings)
        x = r.random()
        if x < 0.3:
            self.emit(indent, f"{s} := '{r.choice(STALE_TEXTS)}';")
        elif x < 0.45:
            n = r.choice([f"#{r.randint(0, 12)}", f"chr({r.randint(0, 12)})",
                          f"chr(abs({r.choice(self.ints)} mod 256))"])
            self.emit(indent, f"{s}[0] := {n};")
        elif x < 0.6:
            self.emit(indent, f"writeln(ord({s}[{self.string_index()}]), ' ', length({s}));")
        elif x < 0.7:
            self.emit(indent, f"writeln('[', {s}, ']');")
        elif x < 0.78:
            self.emit(indent, f"{s} := {s}[{r.choice(['0', '1', '3'])}];")
        elif x < 0.86 and self.chars:
            self.emit(indent, f"{s} := copy({r.choice(self.chars)}, {r.randint(-1, 2)}, "
                              f"{r.randint(0, 5)});")
        elif x < 0.93:
            self.emit(indent, f"{s}[{r.randint(1, 8)}] := '{r.choice('xyz')}';")
        else:
            self.emit(indent, f"{s} := copy({s}, {r.randint(0, 4)}, {r.randint(0, 9)});")

    def textlib_statement(self, indent):
        r = self.r
        s = r.choice(self.strings)
        t = r.choice(self.strings)
        narrow = self.narrow()
        v = r.choice(narrow)
        small = r.choice([str(r.randint(-2, 12)), f"{v} mod 9", f"length({t})"])
        text = r.choice([s, f"'{r.choice(STALE_TEXTS)}'", f"{s} + {t}", f"copy({t}, 2, 3)"])
        x = r.random()
        if x < 0.15:
            width = r.choice(["", f":{r.randint(0, 9)}", f":{r.choice([255, 256, 300, 1000])}"])
            self.emit(indent, f"str({r.choice([v, r.choice(self.ints), 'true'])}{width}, {s});")
        elif x < 0.3:
            others = [n for n in narrow if n != v]
            target = r.choice(self.wides) if self.wides and r.random() < 0.3 else v
            if others:
                self.emit(indent, f"val('{r.choice(VAL_TEXTS)}', {target}, {r.choice(others)});")
        elif x < 0.42:
            self.emit(indent, f"delete({s}, {small}, {r.choice([str(r.randint(-1, 9)), small])});")
        elif x < 0.54:
            self.emit(indent, f"insert({text}, {s}, {small});")
        elif x < 0.64:
            self.emit(indent, f"{s} := concat({text}, '-', {t}, {s});")
        elif x < 0.74:
            self.emit(indent, f"writeln(lowercase({text}), ' ', upcase({text}), ' ', "
                              f"lowercase('Q'), length({s}));")
        elif x < 0.87:
            self.emit(indent, f"{s} := tf0({text}, {small});")
        else:
            self.emit(indent, f"tp0({s}, {text});")

    def input_statement(self, indent):
        r = self.r
        ch = r.choice(self.chars)
        s = r.choice(self.strings)
        v = r.choice(self.narrow())
        x = r.random()
        if x < 0.25:
            self.emit(indent, f"read({ch});")
        elif x < 0.4:
            self.emit(indent, f"readln({s});")
        elif x < 0.55:
            self.emit(indent, f"read({v}, {ch});")
        elif x < 0.62:
            self.emit(indent, "readln;")
        elif x < 0.75:
            self.emit(indent, f"writeln(ord({ch}), ' [', {s}, '] ', length({s}));")
        elif x < 0.85:
            self.emit(indent, f"if eoln then writeln('eoln') else writeln('-');")
        else:
            self.emit(indent, f"if eof then writeln('eof') else read({v});")

    def real_expr(self, depth=2, mixed=True):
        """A real expression. No part of it is made of literals alone, and nothing in it computed
        in extended precision can grow past a double (fpc reports that only at its next real
        operation): the extended parts are bounded (sin, cos, arctan, ln) or small constants."""
        r = self.r
        if depth <= 0 or r.random() < 0.25:  # a real, or (when MIXED) an integer beside one
            x = r.random()
            if x < 0.6:
                return r.choice(self.reals)
            if x < 0.8 or not mixed:
                return f"{r.choice(self.narrow())} / {r.choice([2, 4, 3, 7])}"
            return r.choice(self.narrow())
        x = r.random()
        a = self.real_expr(depth - 1, mixed=False)
        if x < 0.45:
            op = r.choice(["+", "-", "*", "/"])
            b = self.real_expr(depth - 1) if r.random() < 0.6 else r.choice(REAL_LITERALS[:7])
            return f"({a} {op} {b})"
        if x < 0.55:
            return f"({a} {r.choice(['*', '+', '/'])} {r.choice(REAL_LITERALS)})" \
                if r.random() < 0.4 else f"({a} * {r.choice(['0.5', '1.5', '2.25'])})"
        if x < 0.7:
            fn = r.choice(["sqrt(abs", "sqr(", "abs(", "int(", "frac(", "-("])
            return f"sqrt(abs({a}))" if fn == "sqrt(abs" else f"{fn}{a})"
        if x < 0.85:
            fn = r.choice(["sin", "cos", "arctan"])
            return f"{fn}({a})"
        if x < 0.92:
            return f"ln(abs({a}) + 1)"
        if self.real_fns and x < 0.96:
            b = self.real_expr(depth - 1)
            return f"({b} {r.choice(['+', '*', '-'])} {self.real_fns[0]}({a}))" \
                if r.random() < 0.5 else f"{self.real_fns[0]}({a})"
        return f"({a} / {r.choice(self.reals)})"  # a variable divisor may be 0

    def real_write_item(self):
        r = self.r
        e = r.choice([r.choice(self.reals), self.real_expr(1, mixed=False)])
        x = r.random()
        if x < 0.3:
            return e
        if x < 0.55:
            return f"{e}:{r.randint(0, 26)}"
        return f"{e}:{r.randint(0, 12)}:{r.randint(0, 8)}"

    def real_statement(self, indent):
        r = self.r
        v = r.choice(self.reals)
        x = r.random()
        if x < 0.35:
            self.emit(indent, f"{v} := {self.real_expr(2)};")
        elif x < 0.45:
            self.emit(indent, f"{v} := {r.choice(self.narrow())};")
        elif x < 0.7:
            items = [self.real_write_item() for _ in range(r.randint(1, 3))]
            sep = ", ' ', "
            self.emit(indent, f"writeln({sep.join(items)});")
        elif x < 0.82:
            fn = r.choice(["trunc", "round"])
            self.emit(indent, f"{r.choice(self.narrow())} := {fn}({self.real_expr(1)});")
        elif x < 0.92:
            op = r.choice(["<", "<=", ">", ">=", "=", "<>"])
            self.emit(indent, f"if {self.real_expr(1)} {op} {r.choice(self.ints)} then "
                              f"writeln('yes') else writeln({v}:0:2);")
        else:
            self.emit(indent, f"{v} := {v} * {r.choice(self.reals)} * 1e3;")  # now and then 205

    # --- declarations ------------------------------------------------------------------------

    def rec_index(self):
        return f"1 + abs({self.r.choice(self.ints)} mod 3)"

    def set_element(self):
        r = self.r
        return r.choice([str(r.randint(0, 15)), f"abs({r.choice(self.ints)} mod 16)"])

    def types_statement(self, indent):
        r = self.r
        i = self.rec_index()
        value = self.fit(self.int_expr(2))
        x = r.random()
        if x < 0.12:
            line = r.choice(["if en0 < cGray then en0 := succ(en0) else en0 := cRed;",
                             "if en0 > cRed then dec(en0) else inc(en0, 2);",
                             "en0 := succ(en0);", "en0 := pred(en0);", "inc(en0);"])
        elif x < 0.3:
            line = r.choice([f"pt0.x := {value};", f"rs0[{i}].y := {value};",
                             f"pt1.c := {r.choice(['cRed', 'cBlue', 'en0', 'pt0.c'])};",
                             f"rs0[{i}].x := rs0[{i}].y - pt0.x;"])
        elif x < 0.45:
            line = r.choice(["pt1 := pt0;", f"pt0 := rs0[{i}];", f"rs0[{i}] := pt1;",
                             f"with rs0[{i}] do begin x := x + 1; c := en0; end;",
                             "with pt0 do y := x * 2;"])
        elif x < 0.65:
            e = self.set_element()
            line = r.choice([f"st0 := st0 + [{e}];", f"st0 := st0 - [3..5, abs({r.choice(self.ints)} mod 16)];",
                             "st1 := st0 * [0..7];", "st1 := st1 + st0;",
                             "sc0 := sc0 + [en0];", "sc0 := sc0 - [pt0.c];",
                             f"if {e} in st0 then writeln('in ', {e}) else st0 := st0 + [{e}];"])
        elif x < 0.75:
            line = f"sub0 := 1 + abs({value} mod {r.choice([20, 22])});"
        elif x < 0.88:
            c = self.enum_counter
            line = r.choice([f"for {c} := cRed to en0 do write(ord({c}), ' ');",
                             f"for {c} := cGray downto cGreen do if {c} in sc0 then write({c}, ' ');"])
        else:
            line = ("case en0 of cRed: writeln('red'); cGreen..cBlue: writeln('gb', ord(en0)); "
                    "else writeln(en0:6, '|'); end;")
        self.emit(indent, line)

    def class_decls(self):
        out = []
        if "types" in self.classes:
            out = ["type", "  TColor = (cRed, cGreen, cBlue, cGray);",
                   "  TPoint = record x, y: integer; c: TColor; end;", "var",
                   f"  en0, {self.enum_counter}: TColor;", "  pt0, pt1: TPoint;",
                   "  rs0: array[1..3] of TPoint;", "  st0, st1: set of 0..15;",
                   "  sc0: set of TColor;", "  sub0: 1..20;"]
        for name, lo1, hi1, lo2, hi2 in self.matrices:
            out.append(f"  {name}: array[{lo1}..{hi1}, {lo2}..{hi2}] of integer;")
        if self.chars:
            out.append("  " + ", ".join(self.chars) + ": char;")
        if self.reals:
            out.append("  " + ", ".join(self.reals) + ": real;")
        return out

    def class_init(self):
        r = self.r
        out = []
        if "types" in self.classes:
            out += ["  en0 := cGreen;", "  pt0.x := 1; pt0.y := 2; pt0.c := cBlue;", "  pt1 := pt0;",
                    "  rs0[1] := pt0; rs0[2] := pt0; rs0[3] := pt0;",
                    f"  st0 := [{r.randint(0, 3)}, 5..{r.randint(5, 9)}];", "  st1 := [];",
                    "  sc0 := [cRed];", "  sub0 := 5;"]
        for name, lo1, hi1, lo2, hi2 in self.matrices:
            c, d = self.take_counter(), self.take_counter()
            out.append(f"  for {c} := {lo1} to {hi1} do for {d} := {lo2} to {hi2} do "
                       f"{name}[{c}, {d}] := {c} * 10 + {d};")
            self.free_counters += [c, d]
        if "stale" in self.classes:
            for s in self.strings:
                out.append(f"  {s} := '{r.choice(STALE_TEXTS)}';")
        for v in self.reals:
            out.append(f"  {v} := {r.choice(self.narrow())} / {r.choice([3, 4, 7, 10])} + "
                       f"{r.choice(REAL_LITERALS[:5])};")
        return out

    def effect_line(self, names, fname):
        """One thing a function does besides its result."""
        r = self.r
        narrow = self.narrow()
        x = r.random()
        g = r.choice(narrow)
        if x < 0.25:
            return f"  {g} := {g} + {r.randint(1, 9)};"
        if x < 0.4:
            return f"  {g} := {self.bounded(names)};"
        if x < 0.5:
            w = r.choice(self.wides)
            if "extremes" in self.classes and r.random() < 0.5:
                return f"  {w} := {r.choice(EXTREMES)};"
            return f"  {w} := {w} * {r.randint(2, 9)} + {r.randint(0, 9)};"
        if x < 0.62:
            arrays = [a for a in self.arrays if not a[3]]
            if arrays:
                name, lo, hi, _ = r.choice(arrays)
                return f"  {name}[{r.randint(lo, hi)}] := {self.bounded(names)};"
        if x < 0.7 and self.matrices:
            name, lo1, hi1, lo2, hi2 = self.matrices[0]
            return f"  {name}[{r.randint(lo1, hi1)}, {r.randint(lo2, hi2)}] := {self.bounded(names)};"
        if x < 0.85:
            return r.choice([f"  write('<{fname}>');", f"  writeln('{fname} ', {g});"])
        if self.strings and x < 0.93:
            s = r.choice(self.strings)
            return r.choice([f"  {s} := {s} + '{fname[0]}';", f"  {s}[{r.randint(1, 4)}] := 'q';"])
        return f"  inc({g});"

    def bounded(self, names, depth=2):
        """An expression of NAMES that stays small whatever they hold."""
        r = self.r
        if depth <= 0 or r.random() < 0.4:
            if r.random() < 0.25:
                return str(r.randint(0, 12))
            return f"({r.choice(names)} mod {r.choice([5, 7, 10, 100])})"
        return f"{self.bounded(names, depth - 1)} {r.choice(['+', '-'])} " \
               f"{self.bounded(names, depth - 1)}"

    def class_routines(self):
        r = self.r
        out = []
        narrow = self.narrow()
        if "textlib" in self.classes:
            g = r.choice(narrow)
            out += ["function tf0(s: string; k: integer): string;",
                    "var t: string;",
                    "    j: integer;",
                    "  procedure add(c: char);",
                    "  begin",
                    "    t := t + c;",
                    f"    {g} := {g} + 1;",
                    "  end;",
                    "begin",
                    "  t := '';",
                    "  for j := 1 to length(s) do",
                    "    if odd(j + k) then add(s[j]) else add(lowercase(s[j]));",
                    "  if k < 0 then exit(upcase(t));",
                    f"  tf0 := concat(t, '|', s);",
                    "end;", "",
                    "procedure tp0(var s: string; const u: string);",
                    "begin",
                    "  insert(u, s, length(s) div 2 + 1);",
                    f"  delete(s, 1, {r.randint(0, 3)});",
                    "end;", ""]
        for name, params in self.effect_fns:
            head = f"function {name}: integer;" if not params else \
                f"function {name}(x: integer): integer;"
            names = narrow + (["x"] if params else [])
            lines = [self.effect_line(names, name) for _ in range(r.randint(1, 3))]
            y = r.random()
            if y < 0.15:  # the name read inside the function is its result so far
                result = [f"  {name} := {self.bounded(names)};",
                          f"  {name} := {name} + {r.randint(1, 3)};"]
            elif y < 0.7:
                result = [f"  Result := {self.bounded(names)};"]
            else:
                result = [f"  {name} := {self.bounded(names)};"]
            at = r.randint(0, len(lines))
            out += [head, "begin"] + lines[:at] + result + lines[at:] + ["end;", ""]
        for name in self.char_fns:
            lines = [self.effect_line(narrow, name) for _ in range(r.randint(1, 2))]
            out += [f"function {name}: char;", "begin"] + lines + \
                [f"  Result := chr(65 + abs({r.choice(narrow)} mod 26));", "end;", ""]
        for name in self.var_fns:
            g = r.choice(narrow)
            out += [f"function {name}(var x: integer): integer;", "begin",
                    f"  x := x + {r.randint(1, 5)};",
                    f"  {g} := {g} + {r.randint(1, 5)};",
                    f"  Result := x mod 1000 + {g} mod 10;", "end;", ""]
        for name in self.alias_procs:
            g = r.choice(narrow)
            body = [f"  x := x + {r.randint(1, 5)};", f"  {g} := {g} mod 100 + {r.randint(1, 9)};",
                    f"  y := y mod 1000 + x mod 1000;"]
            r.shuffle(body)
            out += [f"procedure {name}(var x, y: integer);", "begin"] + body + \
                [f"  writeln('{name} ', x, ' ', y, ' ', {g});", "end;", ""]
        for name in self.value_procs:
            out += [f"procedure {name}(a, b, c: integer);", "begin",
                    f"  writeln('{name} ', a, ' ', b, ' ', c);", "end;", ""]
        for name in self.real_fns:
            g = r.choice(narrow)
            out += [f"function {name}(k: real): real;", "begin",
                    f"  write('<', k:0:2, '>');",
                    f"  {self.reals[0]} := {self.reals[0]} + 1.5;",
                    f"  {g} := {g} mod 1000 + 1;",
                    f"  {name} := k * 0.5 + {g};", "end;", ""]
        return out


def make_odd_input(rng):
    """Numbers, words and lines between unusual blanks and line ends."""
    out = []
    seps = [" ", "\t", "\v", "\f", "\t\t", " \v ", "\n", "\r", "\r\n", "\n\r", " \r", "\r\r\n",
            "\x00", " \x01", "\x1a", "\x1f "]
    line_end = rng.choice(["\n", "\r", "\r\n", None])  # None: a mixture
    for _ in range(rng.randint(0, 12)):
        x = rng.random()
        if x < 0.35:
            word = rng.choice(["x1f", "X1F", "$1f", "$FF", "%101", "&17", "0x1f", "0X10", "-x10",
                               "-$10", "+$7", "$7FFFFFFF", "$80000000", "$FFFFFFFF", "%", "$",
                               "x", "&8", "0x", "$g", "x-1", "1e2"])
        elif x < 0.45:
            word = rng.choice(["abc", "a b c", "Hello, world", "-", "+", "ёж"])
        elif x < 0.55:
            word = str(rng.choice([2147483647, -2147483648, 2147483648, 4294967296]))
        else:
            word = rng.choice(["", "+", "-", ""]) + str(rng.randint(0, 30))
        out.append(word)
        sep = rng.choice(seps)
        if line_end is not None and sep in ("\n", "\r", "\r\n", "\n\r", "\r\r\n"):
            sep = line_end
        out.append(sep)
    text = "".join(out)
    if rng.random() < 0.4:
        text = text.rstrip("\r\n")  # no line end after the last line
    return text.encode()


def odd_source(rng, source):
    """SOURCE with comments between its lines and at their ends, and other line ends."""
    lines = source.rstrip("\n").split("\n")
    out = []
    for i, line in enumerate(lines):
        x = rng.random()
        if i > 0 and x < 0.12:
            out += rng.choice([["// a note"], ["{ a note }"], ["(* a note *)"],
                               ["{ outer { inner } still outer }"],
                               ["(* outer (* inner *) still outer *)"],
                               ["{ a comment of", "  two lines }"], ["// one", "// two"]])
        if x > 0.85 and not line.rstrip().endswith("end."):
            line += rng.choice([" // to the line's end", " { here }", " (* here *)"])
        out.append(line)
    mode = rng.choice(["cr", "cr", "crlf", "mixed", "mixed"])
    ends = {"cr": ["\r"], "crlf": ["\r\n"], "mixed": ["\r", "\n", "\r\n"]}[mode]
    text = ""
    for line in out:
        text += line + rng.choice(ends)
    if rng.random() < 0.3:
        text = text.rstrip("\r\n")
    return text
