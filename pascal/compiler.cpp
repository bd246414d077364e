// The compiler: a checked tree to the flat list of visible steps.
//
// Each statement is compiled with what follows it (its continuation) already known, from the
// last statement back to the first, so every step names the visible step after it and no
// invisible jump is ever run: begin, end and repeat make no step, an if's test leads straight
// into its branch or past it, break and continue go straight to where they lead. Every cycle
// passes through a loop's test, which is a step, so the machine cannot spin without stepping.

#include "checker.h"
#include "code.h"
#include "parser.h"
#include "scanner.h"

#include <algorithm>
#include <utility>

namespace bubble::pascal {
namespace {

std::string Lowered(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

class Compiler {
public:
    Compiler(const Tree& tree, Code& code) : tree_(tree), code_(code) {}

    void Run() {
        for (std::size_t r = 0; r < tree_.routines.size(); ++r) {
            const Routine& routine = tree_.routines[r];
            Step ret;
            ret.kind = StepKind::Return;
            ret.a = static_cast<int>(r);
            ret.where = {routine.endLine, routine.endColumn, routine.endLine,
                         routine.endColumn + 3};
            routine_ = static_cast<int>(r);
            exit_ = Add(ret);
            code_.routines[r].entry = Sequence(routine.body, exit_);
        }
        routine_ = -1;
        Step end;
        end.kind = StepKind::Stop;
        end.where = {tree_.endLine, tree_.endColumn, tree_.endLine, tree_.endColumn + 3};
        exit_ = Add(end);
        code_.entry = Sequence(tree_.main, exit_);
    }

private:
    struct Loop {
        int exit;      // break
        int continues; // continue
    };

    // Whether an expression asks eof or eoln.
    bool Peeks(int index) const {
        // Down the left operands in a loop: a long chain a + b + c ... leans left.
        for (; index >= 0;) {
            const Expr& e = code_.exprs[static_cast<std::size_t>(index)];
            if (e.kind == ExprKind::Call &&
                (e.op == Op::Eof || e.op == Op::Eoln || e.op == Op::ReadKey))
                return true;
            if (e.kind == ExprKind::Constant || e.kind == ExprKind::String)
                return false;
            if (e.kind == ExprKind::SetOf) { // its elements and ranges' ends
                for (int k = 0; k < 2 * e.count; ++k)
                    if (Peeks(code_.args[static_cast<std::size_t>(e.a + k)]))
                        return true;
                return false;
            }
            if ((e.kind == ExprKind::Call && e.b < 0) || e.kind == ExprKind::UserCall) {
                for (int k = 0; k < e.count; ++k)
                    if (Peeks(code_.args[static_cast<std::size_t>(e.a + k)]))
                        return true;
                return false;
            }
            if (e.kind == ExprKind::Call) { // a standard function of one argument, b
                index = e.b;
                continue;
            }
            if (Peeks(e.b))
                return true;
            index = e.a;
        }
        return false;
    }

    // Whether an expression calls readkey (it waits for a key, not a line). Down the left
    // operands in a loop, as Peeks.
    bool AsksKey(int index) const {
        for (; index >= 0;) {
            const Expr& e = code_.exprs[static_cast<std::size_t>(index)];
            if (e.kind == ExprKind::Call && e.op == Op::ReadKey)
                return true;
            if (e.kind == ExprKind::Constant || e.kind == ExprKind::String)
                return false;
            if ((e.kind == ExprKind::Call && e.b < 0) || e.kind == ExprKind::UserCall) {
                for (int k = 0; k < e.count; ++k)
                    if (AsksKey(code_.args[static_cast<std::size_t>(e.a + k)]))
                        return true;
                return false;
            }
            if (e.kind == ExprKind::Call) {
                index = e.b;
                continue;
            }
            if (AsksKey(e.b))
                return true;
            index = e.a;
        }
        return false;
    }
    bool AsksKey(const Step& s, bool routine) const {
        bool keys = (!routine && AsksKey(s.a)) || AsksKey(s.b) || AsksKey(s.target);
        for (int k = 0; k < s.count && s.kind != StepKind::Case && !keys; ++k)
            keys = AsksKey(code_.items[static_cast<std::size_t>(s.first + k)].expr);
        return keys;
    }

    int Add(Step s) {
        // (A Call's or Return's a is its routine, not an expression.)
        const bool routine = s.kind == StepKind::Call || s.kind == StepKind::Return;
        s.peeks = (!routine && Peeks(s.a)) || Peeks(s.b) || Peeks(s.target);
        s.keys = s.peeks && code_.crt && AsksKey(s, routine);
        for (int k = 0; k < s.count && s.kind != StepKind::Case; ++k)
            s.peeks = s.peeks || Peeks(code_.items[static_cast<std::size_t>(s.first + k)].expr) ||
                      Peeks(code_.items[static_cast<std::size_t>(s.first + k)].width);
        code_.steps.push_back(s);
        return static_cast<int>(code_.steps.size()) - 1;
    }
    Step& At(int step) { return code_.steps[static_cast<std::size_t>(step)]; }

    static SourceRange Range(const Stmt& s) { return {s.line, s.column, s.endLine, s.endColumn}; }

    int Sequence(const std::vector<int>& list, int k) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            k = Statement(*it, k);
        return k;
    }

    int Statement(int index, int k) {
        const Stmt& s = tree_.stmts[static_cast<std::size_t>(index)];
        switch (s.kind) {
        case StmtKind::Empty:
            return k;
        case StmtKind::Compound:
            return Sequence(s.body, k);
        case StmtKind::With: // no step of its own: its statement names the fields
            return Statement(s.body[0], k);
        case StmtKind::Assign: {
            Step a;
            a.kind = StepKind::Assign;
            a.where = Range(s);
            a.target = s.target;
            a.a = s.a;
            a.next = k;
            if (s.record) { // field by field: items of each target, then its value
                a.target = -1;
                a.first = static_cast<int>(code_.items.size());
                a.count = static_cast<int>(s.args.size() / 2);
                for (int x : s.args)
                    code_.items.push_back({x, -1});
            }
            return Add(a);
        }
        case StmtKind::Call:
            return Call(s, k);
        case StmtKind::If: {
            Step t;
            t.kind = StepKind::If;
            t.where = Range(s);
            t.a = s.a;
            const int step = Add(t);
            const int yes = Statement(s.body[0], k);
            const int no = s.hasElse ? Statement(s.body[1], k) : k;
            At(step).next = yes;
            At(step).other = no;
            return step;
        }
        case StmtKind::While: {
            Step t;
            t.kind = StepKind::While;
            t.where = Range(s);
            t.a = s.a;
            t.other = k;
            const int step = Add(t);
            loops_.push_back({k, step});
            const int body = Statement(s.body[0], step);
            loops_.pop_back();
            At(step).next = body;
            return step;
        }
        case StmtKind::Repeat: {
            Step u;
            u.kind = StepKind::Until;
            u.where = {s.untilLine, s.untilColumn, s.untilEndLine, s.untilEndColumn};
            u.a = s.a;
            u.next = k;
            const int step = Add(u);
            loops_.push_back({k, step});
            const int body = Sequence(s.body, step);
            loops_.pop_back();
            At(step).other = body;
            return body;
        }
        case StmtKind::For: {
            Step start;
            start.kind = StepKind::ForStart;
            start.where = Range(s);
            start.target = s.target;
            start.a = s.a;
            start.b = s.b;
            start.downto = s.downto;
            // The limit lives where the counter's block keeps its values: a routine's in its
            // frame, so that a call of itself inside the loop keeps its own.
            start.localLimit = routine_ >= 0;
            start.limit = routine_ >= 0 ? code_.routines[static_cast<std::size_t>(routine_)].frame++
                                        : code_.valueSlots++;
            start.other = k;
            Step next = start;
            next.kind = StepKind::ForNext;
            const int first = Add(start);
            const int again = Add(next);
            loops_.push_back({k, again});
            const int body = Statement(s.body[0], again);
            loops_.pop_back();
            At(first).next = body;
            At(again).next = body;
            return first;
        }
        case StmtKind::Case: {
            Step c;
            c.kind = StepKind::Case;
            c.where = Range(s);
            c.a = s.a;
            const int step = Add(c);
            std::vector<int> branches;
            for (int b : s.body)
                branches.push_back(Statement(b, k));
            const std::size_t labels = s.labels.size();
            const int first = static_cast<int>(code_.cases.size());
            for (const CaseLabel& l : s.labels)
                code_.cases.push_back({code_.exprs[static_cast<std::size_t>(l.low)].number,
                                       code_.exprs[static_cast<std::size_t>(l.high)].number,
                                       branches[static_cast<std::size_t>(l.branch)]});
            At(step).first = first;
            At(step).count = static_cast<int>(labels);
            At(step).other = s.hasElse ? branches.back() : k;
            return step;
        }
        }
        return k;
    }

    int Call(const Stmt& s, int k) {
        const std::string n = Lowered(s.name);
        const int routine = code_.called[static_cast<std::size_t>(&s - tree_.stmts.data())];
        if (routine >= 0) {
            Step c;
            c.kind = StepKind::Call;
            c.where = Range(s);
            c.a = routine;
            c.next = k;
            c.first = static_cast<int>(code_.items.size());
            c.count = static_cast<int>(s.args.size());
            for (int a : s.args)
                code_.items.push_back({a, -1});
            return Add(c);
        }
        if (n == "exit" && s.args.empty())
            return exit_;
        if (n == "exit") { // exit(value): the result is set, and the routine returns
            Step c;
            c.kind = StepKind::Assign;
            c.where = Range(s);
            c.target = s.target;
            c.a = s.args[0];
            c.next = exit_;
            return Add(c);
        }
        if (n == "break")
            return loops_.back().exit;
        if (n == "continue")
            return loops_.back().continues;
        Step c;
        c.where = Range(s);
        c.next = k;
        if (n == "randomize") {
            c.kind = StepKind::Randomize;
        } else if (n == "clrscr" || n == "delay" || n == "textcolor" || n == "textbackground" ||
                   n == "gotoxy") { // crt's (the checker let them through only with uses crt)
            c.kind = n == "clrscr"   ? StepKind::ClearScreen
                     : n == "delay"  ? StepKind::Delay
                     : n == "gotoxy" ? StepKind::GotoXY
                                     : StepKind::Color;
            c.a = s.args.empty() ? -1 : s.args[0];
            c.b = s.args.size() > 1 ? s.args[1] : -1;
        } else if (n == "inc" || n == "dec") {
            c.kind = StepKind::Assign;
            c.op = n == "inc" ? Op::Add : Op::Sub;
            c.target = s.args[0];
            c.b = s.args.size() > 1 ? s.args[1] : -1;
        } else if (n == "str" || n == "val" || n == "delete" || n == "insert") {
            // A step that assigns: its arguments are items, str's with its width.
            c.kind = StepKind::Assign;
            c.op = n == "str"      ? Op::Str
                   : n == "val"    ? Op::Val
                   : n == "delete" ? Op::Delete
                                   : Op::Insert;
            c.first = static_cast<int>(code_.items.size());
            c.count = static_cast<int>(s.args.size());
            for (std::size_t i = 0; i < s.args.size(); ++i)
                code_.items.push_back({s.args[i], i < s.widths.size() ? s.widths[i] : -1});
        } else {
            c.kind = n == "write"     ? StepKind::Write
                     : n == "writeln" ? StepKind::Writeln
                     : n == "read"    ? StepKind::Read
                                      : StepKind::Readln;
            c.first = static_cast<int>(code_.items.size());
            c.count = static_cast<int>(s.args.size());
            for (std::size_t i = 0; i < s.args.size(); ++i)
                code_.items.push_back({s.args[i], i < s.widths.size() ? s.widths[i] : -1,
                                       i < s.decimals.size() ? s.decimals[i] : -1});
        }
        return Add(c);
    }

    const Tree& tree_;
    Code& code_;
    std::vector<Loop> loops_;
    int routine_ = -1; // the routine being compiled, or -1 for the program
    int exit_ = -1;    // where exit leads: its Return, or the program's end
};

} // namespace

Compiled Compile(std::string_view source) {
    Compiled out;
    Parse parse = ParseProgram(source);
    auto code = std::make_shared<Code>();
    // A program read with problems is checked all the same, so that every problem is listed.
    out.errors = parse.errors;
    if (parse.error.problem != Problem::TooLong && parse.error.problem != Problem::TooDeep) {
        // (What the checker finds on a line the parser could not read whole follows from
        // what the parser skipped: left out.)
        for (const Diagnostic& d : Check(parse.tree, *code))
            if (std::none_of(parse.errors.begin(), parse.errors.end(),
                             [&](const Diagnostic& p) { return p.line == d.line; }))
                out.errors.push_back(d);
    }
    if (!out.errors.empty()) {
        // By place (the parser's first where the checker met one at the same place); the
        // first is the one a single message names.
        std::stable_sort(out.errors.begin(), out.errors.end(),
                         [](const Diagnostic& a, const Diagnostic& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        if (out.errors.size() > kMaxErrors)
            out.errors.resize(kMaxErrors);
        out.error = out.errors.front();
        return out;
    }
    Compiler(parse.tree, *code).Run();
    // The listing, line by line, without line breaks.
    for (std::string_view line : Lines(source))
        code->shape.lines.push_back({std::string(line), FontGroup::Black});
    out.code = std::move(code);
    return out;
}

} // namespace bubble::pascal
