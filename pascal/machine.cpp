#include "machine.h"

#include "reals.h"
#include "values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace bubble::pascal {
namespace {

constexpr int kMaxArguments = 16; // sorted without allocating
// An array no step has touched yet.
constexpr std::int64_t kNoneTouched = std::numeric_limits<std::int64_t>::min();

// Before a number, read skips spaces, line ends and every other control character (\v, \f, NUL
// too), as Free Pascal does.
bool Blank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
// A number read from the input ends at a blank, a line end or a control character.
bool Ends(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// A value for a place of type `to`: an integer converted to a double when the place is a real
// (an integer stored into a real, or passed for a real parameter).
std::int64_t Converted(VType to, const Expr& from, std::int64_t v) {
    if (to != VType::Real || from.type == VType::Real)
        return v;
    return RealBits(from.big ? static_cast<double>(static_cast<std::uint64_t>(v))
                             : static_cast<double>(v));
}

bubble::Compare CompareOf(Op op) {
    switch (op) {
    case Op::Equal:
        return Compare::Equal;
    case Op::NotEqual:
        return Compare::NotEqual;
    case Op::Less:
        return Compare::Less;
    case Op::LessEqual:
        return Compare::LessEqual;
    case Op::Greater:
        return Compare::Greater;
    case Op::GreaterEqual:
        return Compare::GreaterEqual;
    default:
        return Compare::None;
    }
}

// Free Pascal's reading of an integer: an optional sign, then decimal digits, or $, x or 0x
// (hexadecimal), % (binary) or & (octal) and their digits. Hexadecimal, binary and octal may
// fill all 64 bits (and are then negative); decimal must be an Int64. False when the text is
// not such a number.
bool ParseInteger(std::string_view s, std::int64_t& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < s.size() && s[i] == '%') {
        base = 2;
        ++i;
    } else if (i < s.size() && s[i] == '&') {
        base = 8;
        ++i;
    }
    if (i >= s.size())
        return false;
    std::uint64_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        const unsigned d = DigitValue(c);
        if (d >= base)
            return false;
        if (v > (~std::uint64_t{0} - d) / base)
            return false;
        v = v * base + d;
    }
    if (base == 10) {
        const std::uint64_t limit =
            negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
        if (v > limit)
            return false;
    }
    const auto u = negative ? ~v + 1 : v;
    out = static_cast<std::int64_t>(u);
    return true;
}

} // namespace

Machine::Machine(std::shared_ptr<const Code> code, Random random)
    : code_(std::move(code)), prepared_(Prepare(*code_)), random_(std::move(random)) {
    Reset();
    running_ = false;
}

void Machine::Reset() {
    values_.assign(static_cast<std::size_t>(code_->valueSlots), 0);
    known_.assign(values_.size(), 0);
    if (code_->strings)
        texts_.assign(static_cast<std::size_t>(code_->valueSlots), std::string());
    touched_.assign(static_cast<std::size_t>(code_->globalArrays), kNoneTouched);
    for (const Code::Initial& i : code_->initials) { // the typed constants
        Put(static_cast<std::size_t>(i.slot), i.value);
        if (!i.text.empty() || code_->strings)
            texts_[static_cast<std::size_t>(i.slot)] = i.text;
    }
    frames_.assign(1, Frame{});
    leaving_ = false;
    inexact_ = false;
    stack_ = 0;
    memo_.clear();
    textMemo_.clear();
    next_ = code_->entry;
    running_ = true;
    steps_ = 0;
    random_.BeginRun();
    inputAt_ = 0;
    error_ = {};
    crtX_ = 1;
    crtY_ = 1;
}

void Machine::Fail(Fault f, int line, int column, std::int64_t value, std::int64_t low,
                   std::int64_t high) {
    error_.fault = f;
    error_.line = line;
    error_.column = column;
    error_.value = value;
    error_.low = low;
    error_.high = high;
    throw Stopped{};
}

// The frame that holds a local v for the routine running: its own, or for a variable of a
// routine it lies within, that routine's call, found along the static links.
inline std::size_t Machine::FrameOf(const Variable& v) const {
    std::size_t f = frames_.size() - 1;
    while (frames_[f].routine != v.routine && f > 0)
        f = static_cast<std::size_t>(frames_[f].link);
    return f;
}

inline std::size_t Machine::Base(const Variable& v) const {
    if (!v.local)
        return static_cast<std::size_t>(v.slot);
    const std::size_t at = frames_[FrameOf(v)].base + static_cast<std::size_t>(v.slot);
    return v.byRef ? static_cast<std::size_t>(values_[at]) : at;
}

// The variable (and element) whose value lies at address, and its frame: a global, or a local
// of a frame.
const Variable* Machine::Owner(std::size_t address, std::int64_t& index, int& frame) const {
    auto within = [&](const Variable& v, std::size_t base) {
        const auto cells = static_cast<std::size_t>(v.Cells());
        if (v.byRef || address < base || address >= base + cells)
            return false;
        index = v.IndexOf(static_cast<std::int64_t>(address - base));
        return true;
    };
    frame = 0;
    if (address < static_cast<std::size_t>(code_->valueSlots))
        for (const Variable& v : code_->variables)
            if (!v.local && within(v, static_cast<std::size_t>(v.slot)))
                return &v;
    for (std::size_t f = frames_.size(); f-- > 1;) {
        if (address < frames_[f].base)
            continue;
        frame = static_cast<int>(f);
        const RoutineCode& rc = code_->routines[static_cast<std::size_t>(frames_[f].routine)];
        for (int k : rc.locals) {
            const Variable& v = code_->variables[static_cast<std::size_t>(k)];
            if (within(v, frames_[f].base + static_cast<std::size_t>(v.slot)))
                return &v;
        }
        return nullptr;
    }
    return nullptr;
}

// The access the step running makes of variable v (of what a var parameter names) at index (an
// element's, a matrix's cell number, a string's character or 0), its value's type set and its
// value left to the caller; or nullptr when the step has read it already.
Access* Machine::Noted(const Variable& v, std::int64_t index, bool written) {
    int frame = v.local ? static_cast<int>(FrameOf(v)) : 0;
    const Variable* at = &v;
    if (v.byRef) { // a var parameter: what it stands for (an array's: its element)
        const std::int64_t cell = !v.array ? 0 : v.matrix ? index : index - v.low;
        at = Owner(Base(v) + static_cast<std::size_t>(cell), index, frame);
        if (!at)
            return nullptr;
    }
    const int variable = at->shape;
    int row = static_cast<int>(index);
    int column = 0;
    if (at->matrix) {
        row = static_cast<int>(at->low + index / at->Columns());
        column = static_cast<int>(at->low2 + index % at->Columns());
    }
    StepReport& r = *report_;
    if (!written)
        for (const Access& a : r.accesses)
            if (!a.written && a.frame == frame && a.variable == variable && a.index == row &&
                a.column == column)
                return nullptr;
    Access& a = r.accesses.emplace_back();
    a.variable = variable;
    a.index = row;
    a.column = column;
    a.frame = frame;
    a.written = written;
    a.value.type = ShownType(at->type);
    a.value.known = true;
    return &a;
}

void Machine::Note(const Variable& v, std::int64_t index, bool written, std::int64_t value) {
    if (Access* a = Noted(v, index, written)) {
        a->value.integer = value;
        if (v.type == VType::Enum)
            a->value.text = EnumName(v.enumType, value);
    }
}

// Note for what most steps read and write: a variable itself (not what a var parameter names),
// not a matrix's cell or an enumeration's value. Inline: nearly every step comes here.
[[gnu::always_inline]] inline void Machine::NotePlain(const Variable& v, std::int64_t index,
                                                      bool written, std::int64_t value) {
    if (v.byRef || v.matrix || v.type == VType::Enum) [[unlikely]] {
        Note(v, index, written, value);
        return;
    }
    const int frame = v.local ? static_cast<int>(FrameOf(v)) : 0;
    const int row = static_cast<int>(index);
    std::vector<Access>& accesses = report_->accesses;
    if (!written)
        for (const Access& a : accesses)
            if (!a.written && a.frame == frame && a.variable == v.shape && a.index == row &&
                a.column == 0)
                return;
    Access& a = accesses.emplace_back();
    a.variable = v.shape;
    a.index = row;
    a.frame = frame;
    a.written = written;
    a.value.type = ShownType(v.type);
    a.value.known = true;
    a.value.integer = value;
}

// A variable's value as a step reads it (Remembered), noted unless it is an index's.
[[gnu::always_inline]] inline std::int64_t Machine::Load(const Variable& v, std::size_t address,
                                                         std::int64_t index) {
    std::int64_t x = 0;
    if (memoAt_ < memo_.size()) {
        x = memo_[memoAt_++];
    } else {
        x = values_.Get(address);
        memo_.push_back(x);
        ++memoAt_;
    }
    if (indexDepth_ == 0)
        NotePlain(v, index, false, x);
    return x;
}

std::int64_t Machine::EnumHigh(int enumType) const {
    return static_cast<std::int64_t>(code_->enums[static_cast<std::size_t>(enumType)].size()) - 1;
}

// A value of an enumeration by its name (one out of its range, which no step stores, by its
// number).
std::string Machine::EnumName(int enumType, std::int64_t value) const {
    const auto& names = code_->enums[static_cast<std::size_t>(enumType)];
    if (value < 0 || value >= static_cast<std::int64_t>(names.size()))
        return std::to_string(value);
    return names[static_cast<std::size_t>(value)];
}

// A string's character index (1..): its cell, and the character.
void Machine::NoteChar(const Variable& v, std::int64_t index, bool written, std::int64_t c) {
    if (Access* a = Noted(v, index, written)) {
        a->value.type = Type::Char;
        a->value.integer = c;
    }
}

std::size_t Machine::AddressOf(const Expr& target, const Variable*& v, std::int64_t& index) {
    v = &code_->variables[static_cast<std::size_t>(target.symbol)];
    index = 0;
    if (target.kind == ExprKind::Element) {
        // A row's index is checked before the column's is computed.
        ++indexDepth_;
        index = Eval(target.a);
        --indexDepth_;
        if (suspended_)
            return 0;
        if (index < v->low || index > v->high)
            Fail(Fault::Index, target.line, target.column, index, v->low, v->high);
        if (v->byRef) { // an array parameter: the array it names is touched
            std::int64_t named = 0;
            int frame = 0;
            const std::size_t cell =
                Base(*v) + static_cast<std::size_t>((index - v->low) * v->Columns());
            if (const Variable* owner = Owner(cell, named, frame)) {
                std::int64_t& touched =
                    touched_[(owner->local ? frames_[static_cast<std::size_t>(frame)].arrays : 0) +
                             static_cast<std::size_t>(owner->arrayOrdinal)];
                touched = std::max(touched,
                                   owner->matrix ? owner->low + named / owner->Columns() : named);
            }
        } else {
            std::int64_t& touched = touched_[(v->local ? frames_[FrameOf(*v)].arrays : 0) +
                                             static_cast<std::size_t>(v->arrayOrdinal)];
            touched = std::max(touched, index);
        }
        if (!v->matrix)
            return Base(*v) + static_cast<std::size_t>(index - v->low);
        ++indexDepth_;
        const std::int64_t column = Eval(target.b);
        --indexDepth_;
        if (suspended_)
            return 0;
        if (column < v->low2 || column > v->high2)
            Fail(Fault::Index, target.line, target.column, column, v->low2, v->high2);
        index = (index - v->low) * v->Columns() + (column - v->low2); // the cell's number
        return Base(*v) + static_cast<std::size_t>(index);
    }
    return Base(*v);
}

void Machine::Store(int target, std::int64_t value, int line, int column) {
    const Expr& t = code_->exprs[static_cast<std::size_t>(target)];
    const Variable* v = nullptr;
    std::int64_t index = 0;
    const std::size_t address = AddressOf(t, v, index);
    if (suspended_)
        return;
    if (!v->Holds(value))
        Fail(Fault::Range, line, column, value, v->Lowest(), v->Highest());
    Put(address, value);
    NotePlain(*v, index, true, value);
}

// The forms Eval tells apart before anything else: the common ones it computes at once, the
// others in EvalOther. Worked out once per expression (Forms), since every step asks.
enum Form : std::uint8_t {
    kOtherForm,
    kConstantForm, // a constant, not a real's
    kPlaceForm,    // a variable or an element
    kChainForm,    // an integer or boolean operator whose left operand goes first (LeftFirst)
    kScalarOpForm, // such an operator (not and, or) of a plain variable and a constant: n - 1
    kCallForm,     // a call of the program's function, not of a string
};

std::shared_ptr<const Machine::Prepared> Machine::Prepare(const Code& code) {
    auto prepared = std::make_shared<Prepared>();
    std::vector<std::uint8_t>& forms = prepared->forms;
    forms.assign(code.exprs.size(), kOtherForm);
    for (std::size_t k = 0; k < code.exprs.size(); ++k) {
        const Expr& e = code.exprs[k];
        if (e.kind == ExprKind::Constant && e.type != VType::Real)
            forms[k] = kConstantForm;
        else if (e.kind == ExprKind::Variable || e.kind == ExprKind::Element)
            forms[k] = kPlaceForm;
        else if (e.kind == ExprKind::UserCall && e.type != VType::String)
            forms[k] = kCallForm;
        else if (e.type != VType::Real && LeftFirst(code, e)) {
            const Expr& left = code.exprs[static_cast<std::size_t>(e.a)];
            const Expr& right = code.exprs[static_cast<std::size_t>(e.b)];
            const bool logic = e.type == VType::Boolean && (e.op == Op::And || e.op == Op::Or);
            forms[k] = !logic && left.kind == ExprKind::Variable &&
                               right.kind == ExprKind::Constant && right.type != VType::Real
                           ? kScalarOpForm
                           : kChainForm;
        }
    }
    // The calls whose arguments read plain variables: the variables, in the order Arguments
    // computes the arguments (the heaviest first, those that weigh the same from the last).
    prepared->readsAt.assign(code.exprs.size(), -1);
    prepared->readsCount.assign(code.exprs.size(), 0);
    std::vector<int> reads;
    for (std::size_t k = 0; k < code.exprs.size(); ++k) {
        const Expr& e = code.exprs[k];
        if (forms[k] != kCallForm)
            continue;
        const RoutineCode& rc = code.routines[static_cast<std::size_t>(e.symbol)];
        std::vector<int> order;
        for (int n = e.count; n-- > 0;)
            order.push_back(n);
        const auto cost = [&](int n) {
            return code
                .exprs[static_cast<std::size_t>(code.args[static_cast<std::size_t>(e.a + n)])]
                .cost;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](int x, int y) { return cost(x) > cost(y); });
        reads.clear();
        bool plain = true;
        for (const int n : order) {
            const Variable& p =
                code.variables[static_cast<std::size_t>(rc.params[static_cast<std::size_t>(n)])];
            plain = plain && !p.byRef && !p.array && p.type != VType::String &&
                    PlainReads(code, forms, code.args[static_cast<std::size_t>(e.a + n)], reads);
        }
        if (!plain)
            continue;
        prepared->readsAt[k] = static_cast<int>(prepared->reads.size());
        prepared->readsCount[k] = static_cast<int>(reads.size());
        prepared->reads.insert(prepared->reads.end(), reads.begin(), reads.end());
    }
    return prepared;
}

// The variables computing expression e reads, in order, appended to reads; false when it is
// not plain: only constants, variables (not reals, strings or sets) and operators whose left
// operand goes first (not and, or, which may not compute their right one).
bool Machine::PlainReads(const Code& code, const std::vector<std::uint8_t>& forms, int e,
                         std::vector<int>& reads) {
    const Expr& x = code.exprs[static_cast<std::size_t>(e)];
    switch (forms[static_cast<std::size_t>(e)]) {
    case kConstantForm:
        return true;
    case kPlaceForm:
        if (x.kind != ExprKind::Variable || x.type == VType::Real || x.type == VType::String ||
            x.type == VType::Set)
            return false;
        reads.push_back(x.symbol);
        return true;
    case kChainForm:
    case kScalarOpForm:
        if (x.type == VType::Boolean && (x.op == Op::And || x.op == Op::Or))
            return false;
        return PlainReads(code, forms, x.a, reads) && PlainReads(code, forms, x.b, reads);
    default:
        return false;
    }
}

// A variable's or an element's value (nothing while a call in its index suspends the step).
std::int64_t Machine::LoadPlace(const Expr& e) {
    const Variable* v = nullptr;
    std::int64_t i = 0;
    const std::size_t address = AddressOf(e, v, i);
    if (suspended_)
        return 0;
    return Load(*v, address, i);
}

std::int64_t Machine::Eval(int index) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    switch (prepared_->forms[static_cast<std::size_t>(index)]) {
    case kConstantForm:
        return e.number;
    case kPlaceForm:
        return LoadPlace(e);
    case kChainForm:
        return Chain(index);
    case kScalarOpForm: { // as Chain computes it, without the chain
        const Variable& v = code_->variables[static_cast<std::size_t>(
            code_->exprs[static_cast<std::size_t>(e.a)].symbol)];
        const std::int64_t x = Load(v, Base(v), 0);
        return Operate(e, x, code_->exprs[static_cast<std::size_t>(e.b)].number);
    }
    case kCallForm:
        return CallValue(index);
    default:
        return EvalOther(index);
    }
}

// A long chain a + b + c ... leans left: it is computed from its innermost operand out, in a
// loop, the operators waiting in chain_, so that the C++ stack grows with the program's nesting
// (parentheses, calls) only.
std::int64_t Machine::Chain(int index) {
    const std::size_t base = chain_.size();
    int k = index;
    do {
        chain_.push_back(k);
        k = code_->exprs[static_cast<std::size_t>(k)].a;
    } while (prepared_->forms[static_cast<std::size_t>(k)] == kChainForm);
    std::int64_t x = Eval(k);
    while (chain_.size() > base && !suspended_) {
        const Expr& op = code_->exprs[static_cast<std::size_t>(chain_.back())];
        chain_.pop_back();
        x = Combine(op, x);
    }
    return x;
}

// A function's result: its arguments first, so that the calls and draws in them take their
// results in the order they were made; then this call's own result, or the call.
[[gnu::noinline]] std::int64_t Machine::CallValue(int index) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    const Prepared& prepared = *prepared_;
    const int at = prepared.readsAt[static_cast<std::size_t>(index)];
    const auto count =
        static_cast<std::size_t>(prepared.readsCount[static_cast<std::size_t>(index)]);
    if (at >= 0 && memoAt_ + count < memo_.size()) {
        // The step runs again after the call returned: its arguments read again what they read
        // (from memo_), and its result follows, as computing them again would give.
        for (std::size_t k = 0; k < count; ++k) {
            const Variable& v = code_->variables[static_cast<std::size_t>(
                prepared.reads[static_cast<std::size_t>(at) + k])];
            const std::int64_t x = memo_[memoAt_++];
            if (indexDepth_ == 0)
                NotePlain(v, 0, false, x);
        }
        return memo_[memoAt_++];
    }
    const std::size_t start = arguments_.size();
    Arguments(e.symbol, code_->args.data() + e.a, e.count);
    if (suspended_)
        return 0;
    if (memoAt_ < memo_.size()) {
        arguments_.resize(start);
        return memo_[memoAt_++];
    }
    // The step stops where it stands: every caller returns at once (suspended_), and the step
    // runs again from its start when the function returns.
    Enter(e.symbol, start, current_, true, *report_);
    suspended_ = true;
    return 0;
}

// The rest of Eval, kept apart so that the common forms do not pay for its locals.
[[gnu::noinline]] std::int64_t Machine::EvalOther(int index) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    if (e.type == VType::Real &&
        (e.kind == ExprKind::Unary || e.kind == ExprKind::Binary || e.kind == ExprKind::Call))
        return Narrowed(e, EvalReal(index));
    switch (e.kind) {
    case ExprKind::Constant:
        return e.number;
    case ExprKind::Variable:
    case ExprKind::Element:
        return LoadPlace(e);
    case ExprKind::Unary: {
        const std::int64_t x = Eval(e.a);
        if (suspended_)
            return 0;
        switch (e.op) {
        case Op::Not:
            return e.type == VType::Boolean ? !x : e.unsigned32 ? ~x & 0xFFFFFFFF : ~x;
        case Op::Neg:
            if (x == kInt64Low)
                Fail(Fault::Overflow, e.line, e.column);
            return -x;
        default:
            return x;
        }
    }
    case ExprKind::Binary: {
        const VType lt = code_->exprs[static_cast<std::size_t>(e.a)].type;
        const VType rt = code_->exprs[static_cast<std::size_t>(e.b)].type;
        if (e.op == Op::In) { // x in s
            const std::int64_t x = Eval(e.a);
            if (suspended_)
                return 0;
            std::string bits;
            EvalSet(e.b, bits);
            return !suspended_ && Member(bits, x);
        }
        if (lt == VType::Set) { // s1 = s2, <>, <=, >=
            std::string a, b;
            EvalSet(e.a, a);
            if (suspended_)
                return 0;
            EvalSet(e.b, b);
            if (suspended_)
                return 0;
            bool within = true, around = true; // a in b, b in a
            for (std::size_t k = 0; k < kSetBytes; ++k) {
                within = within && (a[k] & ~b[k]) == 0;
                around = around && (b[k] & ~a[k]) == 0;
            }
            switch (e.op) {
            case Op::Equal:
                return within && around;
            case Op::NotEqual:
                return !(within && around);
            case Op::LessEqual:
                return within;
            default:
                return around;
            }
        }
        if (lt == VType::Real || rt == VType::Real) { // reals compared
            long double a = 0;
            long double b = 0;
            RealOperands(e, a, b);
            if (suspended_)
                return 0;
            return Holds(e.op, a < b ? -1 : a > b ? 1 : 0, 0);
        }
        if (e.type == VType::Boolean && (lt == VType::String || rt == VType::String)) {
            // Compared by a call of two arguments.
            std::string texts[2];
            const int operands[2] = {e.a, e.b};
            TextOperands(operands, 2, false, texts, nullptr);
            if (suspended_)
                return 0;
            const std::string& a = texts[0];
            const std::string& b = texts[1];
            const int c = a.compare(b);
            return Holds(e.op, c < 0 ? -1 : c > 0 ? 1 : 0, 0);
        }
        if (prepared_->forms[static_cast<std::size_t>(index)] != kChainForm) {
            // Free Pascal computes the right side first when it weighs more, but not as much as
            // a call. Otherwise a variable or element that needs no widening for the operation is
            // only located first (its index computed) and read when the operation is done, after
            // the other side: a function called there changes what it reads.
            const Expr& left = code_->exprs[static_cast<std::size_t>(e.a)];
            const Expr& right = code_->exprs[static_cast<std::size_t>(e.b)];
            std::int64_t x = 0;
            std::int64_t y = 0;
            if (right.cost > left.cost && right.cost < kCostCall) {
                y = Eval(e.b);
                if (!suspended_)
                    x = Eval(e.a);
            } else {
                const Variable* v = nullptr;
                std::int64_t i = 0;
                const std::size_t address = AddressOf(left, v, i);
                if (!suspended_)
                    y = Eval(e.b);
                if (!suspended_)
                    x = Load(*v, address, i);
            }
            return suspended_ ? 0 : Operate(e, x, y);
        }
        return Chain(index);
    }
    case ExprKind::Call: {
        if (e.op == Op::Length || e.op == Op::Pos)
            return TextNumber(e);
        if (e.op == Op::WhereX || e.op == Op::WhereY)
            return e.op == Op::WhereX ? crtX_ : crtY_;
        if (e.op == Op::ReadKey) { // the next byte, #0 at the end; read once (memo_)
            if (memoAt_ < memo_.size())
                return memo_[memoAt_++];
            const std::string& in = input_->text;
            const std::int64_t key =
                inputAt_ < in.size() ? static_cast<unsigned char>(in[inputAt_++]) : 0;
            memo_.push_back(key);
            ++memoAt_;
            return key;
        }
        if (e.op == Op::Eof || e.op == Op::Eoln) {
            // What is left of the input: nothing (eof), or a line end next (eoln).
            const std::string& in = input_->text;
            if (inputAt_ >= in.size())
                return 1;
            return e.op == Op::Eoln && (in[inputAt_] == '\n' || in[inputAt_] == '\r');
        }
        if (e.op == Op::Trunc || e.op == Op::Round) {
            const long double x = EvalReal(e.b);
            if (suspended_)
                return 0;
            std::int64_t r = 0;
            if (RealToInteger(e.op, x, r) != Fault::None)
                Fail(Fault::InvalidOperation, e.line, e.column);
            return r;
        }
        const Expr& arg = code_->exprs[static_cast<std::size_t>(e.b)];
        const std::int64_t x = Eval(e.b);
        if (suspended_)
            return 0;
        std::int64_t r = 0;
        Fault f = Fault::None;
        switch (e.op) {
        case Op::Abs:
            f = Absolute(arg.type, x, r);
            break;
        case Op::Sqr:
            f = Square(arg.type, x, r);
            break;
        case Op::Odd:
            return (x & 1) != 0;
        case Op::Chr:
        case Op::Succ:
        case Op::Pred: {
            r = x;
            if (e.op != Op::Chr && __builtin_add_overflow(x, e.op == Op::Succ ? 1 : -1, &r))
                Fail(Fault::Overflow, e.line, e.column); // past int64's ends
            const std::int64_t high = e.type == VType::Enum ? EnumHigh(e.enumType) : HighOf(e.type);
            if (r < LowOf(e.type) || r > high)
                Fail(Fault::Range, e.line, e.column, r, LowOf(e.type), high);
            return r;
        }
        case Op::Upcase:
            return x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x;
        case Op::Lowercase:
            return x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x;
        case Op::Random: {
            // random(n) for n < 0 answers from n + 1 to -1, as Free Pascal's does; random(0)
            // and random(-1) are 0. A script gives every call's answer as it stands.
            const std::int64_t n = std::min<std::int64_t>(x < 0 ? -x - 1 : x, kInt32High);
            if (n == 0 && !random_.Scripted())
                return 0;
            if (memoAt_ < memo_.size())
                return memo_[memoAt_++];
            std::int64_t v = 0;
            if (random_.Scripted())
                v = random_(1);
            else
                v = x < 0 ? -1 - random_(static_cast<int>(n)) : random_(static_cast<int>(n));
            memo_.push_back(v);
            ++memoAt_;
            return v;
        }
        default:
            return x;
        }
        if (f != Fault::None)
            Fail(f, e.line, e.column);
        return r;
    }
    case ExprKind::CharAt: {
        const Variable& v = code_->variables[static_cast<std::size_t>(e.symbol)];
        ++indexDepth_;
        const std::int64_t i = Eval(e.a);
        --indexDepth_;
        if (suspended_)
            return 0;
        if (i < 0 || i > v.maxLength) // string[N] has N characters after its length
            Fail(Fault::Index, e.line, e.column, i, 0, v.maxLength);
        // A short string keeps its length in s[0] and 255 bytes after it: those past the length
        // hold what was there before.
        const std::size_t at = Base(v);
        const std::string& bytes = RememberedText(texts_.Get(at));
        const std::int64_t length = Remembered(values_.Get(at));
        if (i == 0) { // the length: the whole string is read
            if (indexDepth_ == 0)
                NoteText(v, 0, false, bytes.substr(0, static_cast<std::size_t>(length)));
            return length;
        }
        const std::int64_t c =
            i <= static_cast<std::int64_t>(bytes.size())
                ? static_cast<unsigned char>(bytes[static_cast<std::size_t>(i - 1)])
                : 0;
        if (indexDepth_ == 0)
            NoteChar(v, i, false, c);
        return c;
    }
    case ExprKind::UserCall:
        return CallValue(index);
    case ExprKind::Number:
    case ExprKind::String:
    case ExprKind::Name:
    case ExprKind::Index:
    case ExprKind::Field:
    case ExprKind::SetOf:
        break;
    }
    return 0;
}

long double Machine::EvalReal(int index) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    if (e.type != VType::Real) { // an integer operand, converted
        const std::int64_t v = Eval(index);
        return e.big ? static_cast<long double>(static_cast<std::uint64_t>(v))
                     : static_cast<long double>(v);
    }
    const auto kind = static_cast<RealKind>(e.real);
    switch (e.kind) {
    case ExprKind::Constant:
        return code_->reals[static_cast<std::size_t>(e.symbol)];
    case ExprKind::Unary: {
        const long double x = EvalReal(e.a);
        if (suspended_)
            return 0;
        return e.op == Op::Neg ? -x : x;
    }
    case ExprKind::Binary: {
        long double a = 0;
        long double b = 0;
        RealOperands(e, a, b);
        if (suspended_)
            return 0;
        long double r = 0;
        const Fault f = RealArithmetic(e.op, kind, a, b, r);
        if (f != Fault::None)
            Fail(RealFault(kind, f), e.line, e.column);
        if (kind == RealKind::Extended && Inexact(e.op, a, b, r))
            inexact_ = true;
        return r;
    }
    case ExprKind::Call: {
        const long double x = EvalReal(e.b);
        if (suspended_)
            return 0;
        long double r = 0;
        const Fault f = RealFunction(e.op, kind, x, r);
        if (f != Fault::None)
            Fail(RealFault(kind, f), e.line, e.column);
        if (kind == RealKind::Extended && Inexact(e.op, x, 0, r))
            inexact_ = true;
        return r;
    }
    default: { // a variable, an element, a function's result: a double's bits
        const std::int64_t bits = Eval(index);
        return suspended_ ? 0 : static_cast<long double>(RealOf(bits));
    }
    }
}

// The two sides of a real operation or comparison: the heavier first, as Free Pascal computes
// them (x + f(x) reads x after f ran), the left when they weigh the same, and the left when it
// is sqrt, abs or sqr of a variable (sqr(x) + f(x) reads x first, sqr(x) * 2 + f(x) after) or
// an integer, converted (n + f(n) reads n first).
void Machine::RealOperands(const Expr& e, long double& a, long double& b) {
    const Expr& left = code_->exprs[static_cast<std::size_t>(e.a)];
    const Expr& right = code_->exprs[static_cast<std::size_t>(e.b)];
    const auto ofVariable = [&] {
        if (left.kind != ExprKind::Call ||
            (left.op != Op::Sqrt && left.op != Op::Abs && left.op != Op::Sqr))
            return false;
        const ExprKind k = code_->exprs[static_cast<std::size_t>(left.b)].kind;
        return k == ExprKind::Variable || k == ExprKind::Element;
    };
    if (right.cost > left.cost && !ofVariable() && left.type == VType::Real) {
        b = EvalReal(e.b);
        if (!suspended_)
            a = EvalReal(e.a);
        return;
    }
    a = EvalReal(e.a);
    if (!suspended_)
        b = EvalReal(e.b);
}

// A fault of real arithmetic as Free Pascal reports it: one of double or single arithmetic
// (the SSE's) after an extended operation gave a rounded result is 207, whatever it was.
Fault Machine::RealFault(RealKind kind, Fault f) const {
    if (inexact_ && kind != RealKind::Extended &&
        (f == Fault::RealDivisionByZero || f == Fault::RealOverflow))
        return Fault::InvalidOperation;
    return f;
}

// A real value stored, passed or given back: a double, or the overflow error.
std::int64_t Machine::Narrowed(const Expr& e, long double v) {
    const double d = static_cast<double>(v);
    if (static_cast<RealKind>(e.real) == RealKind::Extended && std::isfinite(d) && d != v)
        inexact_ = true; // stored by the x87, rounded
    if (std::isinf(d) && !std::isinf(v))
        Fail(Fault::RealOverflow, e.line, e.column);
    return RealBits(d);
}

// A write item's field width (0 without one). Free Pascal takes it as an integer (a wider one
// fails the range check) and writes any field that wide, however wide; a step writes at most
// kMaxStepOutput bytes here, so that no field can fill the memory with blanks.
std::int64_t Machine::Width(const Item& item, const std::string& written) {
    if (item.width < 0)
        return 0;
    const std::int64_t w = Eval(item.width);
    if (suspended_)
        return 0;
    const Expr& x = code_->exprs[static_cast<std::size_t>(item.width)];
    if (!Fits(VType::Int32, w))
        Fail(Fault::Range, x.line, x.column, w, kInt32Low, kInt32High);
    if (static_cast<std::int64_t>(written.size()) + w > kMaxStepOutput)
        Fail(Fault::TooMuchOutput, x.line, x.column, static_cast<std::int64_t>(written.size()) + w,
             0, kMaxStepOutput);
    return w;
}

// Whether operator e's left operand, a variable or an element, is read as it stands: no wider
// type to convert it to first.
bool Machine::Unwidened(const Code& code, const Expr& e) {
    const Expr& left = code.exprs[static_cast<std::size_t>(e.a)];
    if (left.kind != ExprKind::Variable && left.kind != ExprKind::Element)
        return false;
    if (e.type != VType::Boolean || e.op == Op::Xor)
        return left.type == e.type; // arithmetic in 64 bits, xor of booleans
    const Expr& right = code.exprs[static_cast<std::size_t>(e.b)];
    return left.type == right.type || left.type == VType::Int64;
}

// Whether a binary operator's left operand is computed first, as a plain value, before its
// right one.
bool Machine::LeftFirst(const Code& code, const Expr& e) {
    if (e.kind != ExprKind::Binary)
        return false;
    const Expr& left = code.exprs[static_cast<std::size_t>(e.a)];
    const Expr& right = code.exprs[static_cast<std::size_t>(e.b)];
    if (e.type == VType::Real || left.type == VType::Real || right.type == VType::Real)
        return false; // computed by EvalReal
    if (e.type == VType::Boolean && (e.op == Op::And || e.op == Op::Or))
        return true;
    if (e.type == VType::Boolean && (left.type == VType::String || right.type == VType::String))
        return false; // texts compared
    if (e.op == Op::In || left.type == VType::Set || right.type == VType::Set)
        return false; // sets: computed as a whole where they stand
    return !(right.cost > left.cost && right.cost < kCostCall) &&
           !(right.calls && Unwidened(code, e));
}

// a op b, for an operator whose left operand a came to x.
std::int64_t Machine::Combine(const Expr& e, std::int64_t x) {
    if (e.type == VType::Boolean && (e.op == Op::And || e.op == Op::Or)) {
        if ((e.op == Op::And) != (x != 0))
            return x; // false and ..., true or ...: decided
        return Eval(e.b);
    }
    const std::int64_t y = Eval(e.b);
    return suspended_ ? 0 : Operate(e, x, y);
}

// a op b, computed: a comparison, or arithmetic.
std::int64_t Machine::Operate(const Expr& e, std::int64_t x, std::int64_t y) {
    if (e.type == VType::Boolean && e.op != Op::Xor)
        return Holds(e.op, x, y);
    // x div -1 written so: Free Pascal negates x, which overflows at int64's bottom.
    if (e.op == Op::Div && code_->exprs[static_cast<std::size_t>(e.b)].kind == ExprKind::Constant &&
        y == -1 && x == kInt64Low)
        Fail(Fault::Overflow, e.line, e.column);
    std::int64_t r = 0;
    const Fault f = Arithmetic(e.op, x, y, r);
    if (f != Fault::None)
        Fail(f, e.line, e.column);
    return r;
}

// A variable's value as a step reads it. A step that calls a function runs again from its start
// when the function returns; what it read before the call is read again from memo_, so a call
// that changes the variable does not change what was read before it.
std::int64_t Machine::Remembered(std::int64_t value) {
    if (memoAt_ < memo_.size())
        return memo_[memoAt_++];
    memo_.push_back(value);
    ++memoAt_;
    return value;
}

void Machine::NoteText(const Variable& v, std::int64_t index, bool written,
                       const std::string& text) {
    if (Access* a = Noted(v, index, written))
        a->value.text = text; // a string (a string array's element), as the shape types it
}

// The text of a string expression, appended to out: a literal, a character, a variable or
// element, a join of two, copy.
void Machine::EvalText(int index, std::string& out) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    switch (e.kind) {
    case ExprKind::String:
        out += e.string;
        return;
    case ExprKind::Variable:
    case ExprKind::Element:
        if (e.type == VType::String) {
            const Variable* v = nullptr;
            std::int64_t i = 0;
            const std::size_t address = AddressOf(e, v, i);
            if (suspended_)
                return;
            const std::string text = RememberedText(Text(address));
            if (indexDepth_ == 0)
                NoteText(*v, i, false, text);
            out += text;
            return;
        }
        break;
    case ExprKind::Binary:
        if (e.type == VType::String) {
            // A join a + b + c ... leans left: its operands, gathered in a loop. Free Pascal
            // joins three or more at once, computing them in their order; two as a call of two
            // arguments.
            std::vector<int> parts;
            int k = index;
            while (code_->exprs[static_cast<std::size_t>(k)].kind == ExprKind::Binary &&
                   code_->exprs[static_cast<std::size_t>(k)].type == VType::String) {
                parts.push_back(code_->exprs[static_cast<std::size_t>(k)].b);
                k = code_->exprs[static_cast<std::size_t>(k)].a;
            }
            parts.push_back(k);
            std::reverse(parts.begin(), parts.end());
            std::vector<std::string> texts(parts.size());
            TextOperands(parts.data(), static_cast<int>(parts.size()), parts.size() > 2,
                         texts.data(), nullptr);
            if (suspended_)
                return;
            const std::size_t start = out.size();
            for (const std::string& t : texts)
                out += t;
            if (out.size() - start > Code::kMaxString) // a short string keeps its first 255
                out.resize(start + Code::kMaxString);
            return;
        }
        break;
    case ExprKind::UserCall:
        if (e.type == VType::String) { // a function's text, as Eval takes a number's
            const std::size_t start = arguments_.size();
            Arguments(e.symbol, code_->args.data() + e.a, e.count);
            if (suspended_)
                return;
            if (textMemoAt_ < textMemo_.size()) {
                arguments_.resize(start);
                out += textMemo_[textMemoAt_++];
                return;
            }
            Enter(e.symbol, start, current_, true, *report_);
            suspended_ = true;
            return;
        }
        break;
    case ExprKind::Call:
        if (e.op == Op::Concat ||
            (e.type == VType::String && (e.op == Op::Upcase || e.op == Op::Lowercase))) {
            TextFunction(e, out);
            return;
        }
        if (e.op == Op::Copy) {
            // Free Pascal's copy: an index below 1 starts at the first character; a
            // character's copy is itself from index 1 on, and empty from any other.
            const int text = code_->args[static_cast<std::size_t>(e.a)];
            std::string texts[3];
            std::int64_t numbers[3] = {};
            TextOperands(code_->args.data() + e.a, 3, false, texts, numbers);
            if (suspended_)
                return;
            const std::string& s = texts[0];
            std::int64_t from = numbers[1];
            std::int64_t count = numbers[2];
            if (code_->exprs[static_cast<std::size_t>(text)].type == VType::Char && from != 1)
                return;
            const auto length = static_cast<std::int64_t>(s.size());
            if (count < 0)
                count = 0;
            from = from > 1 ? from - 1 : 0;
            if (from >= length)
                return;
            if (count > length - from)
                count = length - from;
            out.append(s, static_cast<std::size_t>(from), static_cast<std::size_t>(count));
            return;
        }
        break;
    default:
        break;
    }
    const std::int64_t c = Eval(index); // a character
    if (!suspended_)
        out += static_cast<char>(c);
}

// The operands of a string operation or routine (count of them at exprs), computed as Free
// Pascal computes a call's arguments: in their order (inOrder), or the heaviest first and equal
// ones from the last. A string or character variable is passed by its place and read when the
// operation runs, after the others. Text operands go to texts, numbers (of copy) to numbers.
void Machine::TextOperands(const int* exprs, int count, bool inOrder, std::string* texts,
                           std::int64_t* numbers) {
    const auto at = [&](int k) -> const Expr& {
        return code_->exprs[static_cast<std::size_t>(exprs[k])];
    };
    const auto text = [&](int k) {
        return at(k).type == VType::String || at(k).type == VType::Char;
    };
    const auto late = [&](int k) {
        return text(k) && (at(k).kind == ExprKind::Variable || at(k).kind == ExprKind::Element);
    };
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        order[static_cast<std::size_t>(k)] = inOrder ? k : count - 1 - k;
    if (!inOrder)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return at(a).cost > at(b).cost; });
    for (const bool lateOnes : {false, true})
        for (const int k : order) {
            if (late(k) != lateOnes)
                continue;
            if (text(k))
                EvalText(exprs[k], texts[k]);
            else
                numbers[k] = Eval(exprs[k]);
            if (suspended_)
                return;
        }
}

std::int64_t Machine::TextNumber(const Expr& e) {
    if (e.op == Op::Length) {
        std::string a;
        EvalText(code_->args[static_cast<std::size_t>(e.a)], a);
        return static_cast<std::int64_t>(a.size());
    }
    std::string texts[2];
    TextOperands(code_->args.data() + e.a, 2, false, texts, nullptr);
    if (suspended_)
        return 0;
    const std::string& a = texts[0];
    const std::string& b = texts[1];
    if (a.empty())
        return 0;
    const std::size_t at = b.find(a);
    return at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

// read of a string takes the rest of the line, up to its end (not taken) or 255 characters.
std::string Machine::ReadLine(std::size_t most) {
    const std::string& in = input_->text;
    const std::size_t start = inputAt_;
    while (inputAt_ < in.size() && in[inputAt_] != '\n' && in[inputAt_] != '\r' &&
           inputAt_ - start < most)
        ++inputAt_;
    return in.substr(start, inputAt_ - start);
}

const std::string& Machine::RememberedText(const std::string& value) {
    if (textMemoAt_ < textMemo_.size())
        return textMemo_[textMemoAt_++];
    textMemo_.push_back(value);
    return textMemo_[textMemoAt_++];
}

std::size_t Machine::LimitSlot(const pascal::Step& s) const {
    return static_cast<std::size_t>(s.limit) + (s.localLimit ? frames_.back().base : 0);
}

bool Machine::Test(int e, StepReport& r) {
    const Expr& x = code_->exprs[static_cast<std::size_t>(e)];
    if (x.kind == ExprKind::Binary && x.type == VType::Boolean)
        r.compare = CompareOf(x.op);
    const bool v = Eval(e) != 0;
    if (suspended_)
        return false;
    r.hasOutcome = true;
    r.outcome = v;
    return v;
}

bool Machine::WantsKey() const {
    if (!running_ || input_->closed)
        return false;
    const pascal::Step& s = code_->steps[static_cast<std::size_t>(next_)];
    return s.keys && inputAt_ >= input_->text.size();
}

bool Machine::Waits() const {
    if (!running_ || input_->closed)
        return false;
    const pascal::Step& s = code_->steps[static_cast<std::size_t>(next_)];
    if (s.peeks && inputAt_ >= input_->text.size())
        return true; // eof and eoln wait for the next character, or the end
    return (s.kind == StepKind::Read || s.kind == StepKind::Readln) && !InputSuffices(s);
}

// Whether the input holds every number the step reads, each ended by a blank, and for readln
// the end of the line after them: a console gives whole lines, so the window waits for one.
bool Machine::InputSuffices(const pascal::Step& s) const {
    const std::string& in = input_->text;
    std::size_t at = inputAt_;
    const std::size_t end = in.size();
    for (int k = 0; k < s.count; ++k) {
        const Expr& t = code_->exprs[static_cast<std::size_t>(
            code_->items[static_cast<std::size_t>(s.first + k)].expr)];
        const VType type = code_->variables[static_cast<std::size_t>(t.symbol)].type;
        if (type == VType::Char) {
            if (at >= end)
                return false;
            ++at;
            continue;
        }
        if (type == VType::String) { // the rest of the line: its end must have come
            at = in.find_first_of("\r\n", at);
            if (at == std::string::npos)
                return false;
            continue;
        }
        while (at < end && Blank(in[at]))
            ++at;
        while (at < end && !Ends(in[at]))
            ++at;
        if (at >= end)
            return false;
    }
    if (s.kind == StepKind::Readln) { // a \r last may yet be followed by the \n of its pair
        at = in.find_first_of("\r\n", at);
        return at != std::string::npos && (in[at] == '\n' || at + 1 < end);
    }
    return true;
}

// read of a char takes the next character as it is, a line end too; at the end of the input
// Free Pascal gives #26.
std::int64_t Machine::ReadChar() {
    const std::string& in = input_->text;
    if (inputAt_ >= in.size())
        return 26;
    return static_cast<unsigned char>(in[inputAt_++]);
}

std::int64_t Machine::ReadInteger(const Variable& v, int line, int column) {
    const std::string& in = input_->text;
    const std::size_t end = in.size();
    while (inputAt_ < end && Blank(in[inputAt_]))
        ++inputAt_;
    if (inputAt_ >= end)
        return 0; // the end of the input reads as 0
    const std::size_t start = inputAt_;
    while (inputAt_ < end && !Ends(in[inputAt_]))
        ++inputAt_;
    const std::string_view token(in.data() + start, inputAt_ - start);
    std::int64_t value = 0;
    if (!ParseInteger(token, value)) {
        error_.found = std::string(token.substr(0, 40));
        Fail(Fault::BadInput, line, column);
    }
    if (!v.Holds(value))
        Fail(Fault::Range, line, column, value, v.Lowest(), v.Highest());
    return value;
}

// A real read from the input, as a double's bits. Free Pascal takes an optional sign, digits
// with an optional point and fraction (either may be empty: ".5", "5.", even "."), and an
// exponent letter, which must be followed by something (a sign alone will do). Blanks and then
// the end of the input read as 0; a read that starts at the end fails.
std::int64_t Machine::ReadReal(int line, int column) {
    const std::string& in = input_->text;
    const std::size_t end = in.size();
    const bool atEnd = inputAt_ >= end;
    while (inputAt_ < end && Blank(in[inputAt_]))
        ++inputAt_;
    if (inputAt_ >= end && !atEnd) // blanks, then the end: 0
        return RealBits(0);
    const std::size_t start = inputAt_;
    while (inputAt_ < end && !Ends(in[inputAt_]))
        ++inputAt_;
    const std::string_view token(in.data() + start, inputAt_ - start);
    double value = 0;
    if (!ParseReal(token, value)) {
        error_.found = std::string(token.substr(0, 40));
        Fail(Fault::BadRealInput, line, column);
    }
    if (std::isinf(value))
        Fail(Fault::RealOverflow, line, column);
    return RealBits(value);
}

void Machine::Read(const pascal::Step& s, StepReport& r) {
    (void)r;
    const std::size_t frame = frames_.size() - 1;
    for (int k = 0; k < s.count; ++k) {
        const Item& item = code_->items[static_cast<std::size_t>(s.first + k)];
        const Expr& t = code_->exprs[static_cast<std::size_t>(item.expr)];
        // Free Pascal reads an integer into a 64-bit place of its own and stores it after: the
        // target's index comes after the read (kept in memo_ for a step that runs again).
        const Variable& declared = code_->variables[static_cast<std::size_t>(t.symbol)];
        const bool readFirst = declared.type == VType::Int32 || declared.type == VType::Real;
        std::int64_t early = 0;
        if (readFirst && memoAt_ < memo_.size()) {
            early = memo_[memoAt_++];
        } else if (readFirst) {
            early = declared.type == VType::Real
                        ? ReadReal(s.where.line, s.where.column)
                        : ReadInteger(declared, s.where.line, s.where.column);
            memo_.push_back(early);
            ++memoAt_;
        }
        const Variable* v = nullptr;
        std::int64_t index = 0;
        const std::size_t address = AddressOf(t, v, index);
        if (suspended_)
            return;
        if (k < frames_[frame].done)
            continue; // read before the step called a function in an index
        if (v->type == VType::String) {
            const std::string line = ReadLine(static_cast<std::size_t>(v->maxLength));
            SetText(address, line);
            frames_[frame].done = k + 1;
            NoteText(*v, index, true, line);
            continue;
        }
        const std::int64_t value = readFirst ? early
                                   : v->type == VType::Char
                                       ? ReadChar()
                                       : ReadInteger(*v, s.where.line, s.where.column);
        if (!v->Holds(value)) // a character of a subrange
            Fail(Fault::Range, s.where.line, s.where.column, value, v->Lowest(), v->Highest());
        Put(address, value);
        frames_[frame].done = k + 1;
        Note(*v, index, true, value);
    }
    if (s.kind == StepKind::Readln) { // past the line end: \n, \r or \r\n
        const std::string& in = input_->text;
        const std::size_t nl = in.find_first_of("\r\n", inputAt_);
        inputAt_ = nl == std::string::npos ? in.size() : nl + 1;
        if (nl != std::string::npos && in[nl] == '\r' && inputAt_ < in.size() &&
            in[inputAt_] == '\n')
            ++inputAt_;
    }
}

// Whether an assignment computes its value before its target's place: when the value weighs
// more, as Free Pascal decides, but never a comparison (or a join of them with and, or, xor),
// whose outcome Free Pascal keeps in the processor's flags until it is stored.
bool Machine::ValueFirst(const Expr& target, int value) const {
    const Expr& x = code_->exprs[static_cast<std::size_t>(value)];
    if (x.kind == ExprKind::Binary && x.type == VType::Boolean)
        return false;
    int weight = 1; // an element weighs as much as its heaviest index when that is a call's
    for (const int k : {target.a, target.b})
        if (target.kind != ExprKind::Variable && k >= 0 &&
            code_->exprs[static_cast<std::size_t>(k)].cost == kCostCall)
            weight = kCostCall;
    return x.cost > weight;
}

// A string variable's text: its bytes up to its length.
std::string Machine::Text(std::size_t address) const {
    const std::string& bytes = texts_[address];
    const auto length = static_cast<std::size_t>(values_[address]);
    std::string text = bytes.substr(0, std::min(length, bytes.size()));
    text.resize(length, '\0');
    return text;
}

// s := text: the length and the bytes it covers; the bytes past it stay as they were.
void Machine::SetText(std::size_t address, const std::string& text) {
    std::string& bytes = texts_[address];
    if (bytes.size() < text.size())
        bytes.resize(text.size());
    bytes.replace(0, text.size(), text);
    Put(address, static_cast<std::int64_t>(text.size()));
}

// s := text, and s[i] := c.
void Machine::AssignText(const pascal::Step& s, const Expr& t) {
    const Variable* v = nullptr;
    std::int64_t index = 0;
    const std::size_t address = AddressOf(t, v, index);
    if (suspended_)
        return;
    if (t.kind == ExprKind::CharAt) {
        const bool valueFirst = ValueFirst(t, s.a);
        const std::int64_t first = valueFirst ? Eval(s.a) : 0;
        if (suspended_)
            return;
        ++indexDepth_;
        const std::int64_t i = Eval(t.a);
        --indexDepth_;
        if (suspended_)
            return;
        if (i < 0 || i > v->maxLength)
            Fail(Fault::Index, t.line, t.column, i, 0, v->maxLength);
        const std::int64_t c = valueFirst ? first : Eval(s.a);
        if (suspended_)
            return;
        if (i == 0) { // s[0] is a short string's length
            Put(address, c);
            NoteText(*v, 0, true, Text(address));
            return;
        }
        // A byte past the length is kept there, unseen until the length takes it in.
        std::string& bytes = texts_[address];
        if (bytes.size() < static_cast<std::size_t>(i))
            bytes.resize(static_cast<std::size_t>(i), '\0');
        bytes[static_cast<std::size_t>(i - 1)] = static_cast<char>(c);
        known_[address] = 1;
        NoteChar(*v, i, true, c);
        return;
    }
    const Expr& x = code_->exprs[static_cast<std::size_t>(s.a)];
    if (x.kind == ExprKind::CharAt && x.symbol == t.symbol && t.kind == ExprKind::Variable &&
        code_->exprs[static_cast<std::size_t>(x.a)].kind == ExprKind::Constant &&
        code_->exprs[static_cast<std::size_t>(x.a)].number == 0) {
        // s := s[0]: Free Pascal sets the length to 1 before it copies the character, which is
        // then that length.
        std::string ignored;
        EvalText(s.a, ignored);
        if (suspended_)
            return;
        SetText(address, std::string(1, '\1'));
        NoteText(*v, index, true, Text(address));
        return;
    }
    std::string value;
    EvalText(s.a, value);
    if (suspended_)
        return;
    if (value.size() > static_cast<std::size_t>(v->maxLength)) // string[N] keeps N characters
        value.resize(static_cast<std::size_t>(v->maxLength));
    SetText(address, value);
    NoteText(*v, index, true, value);
}

bool Machine::Member(const std::string& bits, std::int64_t x) {
    return x >= 0 && x < 256 &&
           (static_cast<unsigned char>(bits[static_cast<std::size_t>(x / 8)]) >> (x % 8) & 1) != 0;
}

// A set's value: its 32 bytes of bits, element v at bit v % 8 of byte v / 8.
void Machine::EvalSet(int index, std::string& bits) {
    const Expr& e = code_->exprs[static_cast<std::size_t>(index)];
    bits.assign(kSetBytes, '\0');
    switch (e.kind) {
    case ExprKind::Variable:
    case ExprKind::Element: {
        const Variable* v = nullptr;
        std::int64_t i = 0;
        const std::size_t address = AddressOf(e, v, i);
        if (suspended_)
            return;
        const std::string& kept = texts_.Get(address);
        for (std::size_t k = 0; k < kSetBytes && k < kept.size(); ++k)
            bits[k] = kept[k];
        NoteSet(*v, i, false, bits);
        return;
    }
    case ExprKind::SetOf:
        for (int k = 0; k < e.count; ++k) {
            const int low = code_->args[static_cast<std::size_t>(e.a + 2 * k)];
            const int high = code_->args[static_cast<std::size_t>(e.a + 2 * k + 1)];
            const std::int64_t from = Eval(low);
            if (suspended_)
                return;
            const std::int64_t to = high >= 0 ? Eval(high) : from;
            if (suspended_)
                return;
            for (const std::int64_t end : {from, to})
                if (end < 0 || end > 255) { // past a set's 256 elements
                    const Expr& at =
                        code_->exprs[static_cast<std::size_t>(end == from ? low : high)];
                    Fail(Fault::Range, at.line, at.column, end, 0, 255);
                }
            for (std::int64_t x = from; x <= to; ++x)
                bits[static_cast<std::size_t>(x / 8)] =
                    static_cast<char>(bits[static_cast<std::size_t>(x / 8)] | (1 << (x % 8)));
        }
        return;
    case ExprKind::Binary: {
        std::string other;
        EvalSet(e.a, bits);
        if (suspended_)
            return;
        EvalSet(e.b, other);
        if (suspended_)
            return;
        for (std::size_t k = 0; k < kSetBytes; ++k)
            bits[k] = static_cast<char>(e.op == Op::Add   ? bits[k] | other[k]
                                        : e.op == Op::Sub ? bits[k] & ~other[k]
                                                          : bits[k] & other[k]);
        return;
    }
    default:
        return;
    }
}

// The elements of a set as the view shows them, "[a, e, i]", three or more in a row as a
// range, "[a..z, _]".
std::string Machine::SetText(const Variable& v, const std::string& bits) const {
    const auto name = [&](std::int64_t x) {
        if (v.element == VType::Enum)
            return EnumName(v.enumType, x);
        if (v.element == VType::Char)
            return x > 32 && x < 127 ? std::string(1, static_cast<char>(x))
                                     : "#" + std::to_string(x);
        return std::to_string(x);
    };
    std::string out = "[";
    for (std::int64_t x = 0; x < 256; ++x) {
        if (!Member(bits, x))
            continue;
        std::int64_t last = x;
        while (last + 1 < 256 && Member(bits, last + 1))
            ++last;
        if (out.size() > 1)
            out += ", ";
        out += name(x);
        if (last - x >= 2) {
            out += ".." + name(last);
            x = last;
        }
    }
    return out + "]";
}

void Machine::NoteSet(const Variable& v, std::int64_t index, bool written,
                      const std::string& bits) {
    if (Access* a = Noted(v, index, written)) {
        std::int64_t count = 0;
        for (std::int64_t x = 0; x < 256; ++x)
            count += Member(bits, x);
        a->value = Value::Set(count, SetText(v, bits));
    }
}

// s := set: the elements of the set's type, the others dropped.
void Machine::AssignSet(const pascal::Step& s, const Expr& t) {
    std::string bits;
    EvalSet(s.a, bits);
    if (suspended_)
        return;
    const Variable* v = nullptr;
    std::int64_t index = 0;
    const std::size_t address = AddressOf(t, v, index);
    if (suspended_)
        return;
    std::int64_t count = 0;
    for (std::int64_t x = 0; x < 256; ++x) {
        const bool keep = Member(bits, x) && x >= v->setLow && x <= v->setHigh;
        if (!keep && Member(bits, x))
            bits[static_cast<std::size_t>(x / 8)] =
                static_cast<char>(bits[static_cast<std::size_t>(x / 8)] & ~(1 << (x % 8)));
        count += keep;
    }
    texts_[address] = bits;
    Put(address, count);
    NoteSet(*v, index, true, bits);
}

// r1 := r2: every field read, then every field written, in the order the record declares them.
void Machine::AssignRecord(const pascal::Step& s) {
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;
    for (int k = 0; k < s.count; ++k) {
        const Item& value = code_->items[static_cast<std::size_t>(s.first + 2 * k + 1)];
        const Expr& x = code_->exprs[static_cast<std::size_t>(value.expr)];
        if (x.type == VType::String || x.type == VType::Set) {
            std::string text;
            if (x.type == VType::Set)
                EvalSet(value.expr, text);
            else
                EvalText(value.expr, text);
            texts.push_back(std::move(text));
        } else {
            numbers.push_back(Eval(value.expr));
        }
        if (suspended_)
            return;
    }
    std::size_t number = 0, text = 0;
    for (int k = 0; k < s.count; ++k) {
        const int target = code_->items[static_cast<std::size_t>(s.first + 2 * k)].expr;
        const Expr& t = code_->exprs[static_cast<std::size_t>(target)];
        if (t.type != VType::String && t.type != VType::Set) {
            Store(target, numbers[number++], s.where.line, s.where.column);
            if (suspended_)
                return;
            continue;
        }
        const Variable* v = nullptr;
        std::int64_t index = 0;
        const std::size_t address = AddressOf(t, v, index);
        if (suspended_)
            return;
        std::string& value = texts[text++];
        if (t.type == VType::Set) { // the same set type: its bits as they are
            std::int64_t count = 0;
            for (std::int64_t x = 0; x < 256; ++x)
                count += Member(value, x);
            texts_[address] = value;
            Put(address, count);
            NoteSet(*v, index, true, value);
            continue;
        }
        if (value.size() > static_cast<std::size_t>(v->maxLength))
            value.resize(static_cast<std::size_t>(v->maxLength));
        SetText(address, value);
        NoteText(*v, index, true, value);
    }
}

void Machine::Run(const pascal::Step& s, StepReport& r) {
    switch (s.kind) {
    case StepKind::Assign: {
        if (s.op == Op::Str || s.op == Op::Val || s.op == Op::Delete || s.op == Op::Insert) {
            TextProcedure(s);
            if (!suspended_)
                next_ = s.next;
            return;
        }
        if (s.target < 0) { // a whole record
            AssignRecord(s);
            if (!suspended_)
                next_ = s.next;
            return;
        }
        const Expr& t = code_->exprs[static_cast<std::size_t>(s.target)];
        if (t.type == VType::Set) {
            AssignSet(s, t);
            if (!suspended_)
                next_ = s.next;
            return;
        }
        if (t.type == VType::String || t.kind == ExprKind::CharAt) {
            AssignText(s, t);
            if (!suspended_)
                next_ = s.next;
            return;
        }
        const int by = s.op == Op::None ? s.a : s.b; // the value, or what inc and dec add
        const bool valueFirst = by >= 0 && ValueFirst(t, by);
        std::int64_t v = 0;
        if (valueFirst && s.op == Op::None) {
            v = Eval(by);
            if (suspended_)
                return;
            v = Converted(t.type, code_->exprs[static_cast<std::size_t>(by)], v);
            // Converted to the target's type, range checked, before the target's place is
            // found.
            const Variable& into = code_->variables[static_cast<std::size_t>(t.symbol)];
            if (!into.Holds(v))
                Fail(Fault::Range, t.line, t.column, v, into.Lowest(), into.Highest());
        } else if (valueFirst) {
            // inc(t, by) computed first as t + by is: t read as an operand (after by when it
            // needs no widening and by calls a function), then its place found again.
            const Variable* read = nullptr;
            std::int64_t at = 0;
            const std::size_t from = AddressOf(t, read, at);
            if (suspended_)
                return;
            std::int64_t now = 0;
            std::int64_t step = 0;
            if (t.type == VType::Int64 && code_->exprs[static_cast<std::size_t>(by)].calls) {
                step = Eval(by);
                if (suspended_)
                    return;
                now = Load(*read, from, at);
            } else {
                now = Load(*read, from, at);
                step = Eval(by);
                if (suspended_)
                    return;
            }
            if (Arithmetic(s.op, now, step, v) != Fault::None)
                Fail(Fault::Overflow, t.line, t.column);
        }
        const Variable* target = nullptr;
        std::int64_t index = 0;
        const std::size_t address = AddressOf(t, target, index);
        if (suspended_)
            return;
        if (s.op == Op::None) {
            if (!valueFirst)
                v = Converted(t.type, code_->exprs[static_cast<std::size_t>(s.a)], Eval(s.a));
            if (suspended_)
                return;
        } else if (!valueFirst) { // inc, dec
            const std::int64_t step = by >= 0 ? Eval(by) : 1;
            if (suspended_)
                return;
            const std::int64_t now = values_.Get(address);
            if (indexDepth_ == 0)
                Note(*target, index, false, now);
            if (Arithmetic(s.op, now, step, v) != Fault::None)
                Fail(Fault::Overflow, t.line, t.column);
        }
        if (!target->Holds(v))
            Fail(Fault::Range, t.line, t.column, v, target->Lowest(), target->Highest());
        Put(address, v);
        NotePlain(*target, index, true, v);
        next_ = s.next;
        return;
    }
    case StepKind::ForStart: {
        const Expr& t = code_->exprs[static_cast<std::size_t>(s.target)];
        const Variable& v = code_->variables[static_cast<std::size_t>(t.symbol)];
        const std::int64_t start = Eval(s.a);
        if (suspended_)
            return;
        const std::int64_t limit = Eval(s.b);
        if (suspended_)
            return;
        for (const std::int64_t x : {start, limit})
            if (!v.Holds(x))
                Fail(Fault::Range, s.where.line, s.where.column, x, v.Lowest(), v.Highest());
        r.compare = s.downto ? Compare::GreaterEqual : Compare::LessEqual;
        r.hasOutcome = true;
        r.outcome = s.downto ? start >= limit : start <= limit;
        if (!r.outcome) { // the loop runs no time and leaves its counter as it was
            next_ = s.other;
            return;
        }
        values_[LimitSlot(s)] = limit;
        Store(s.target, start, t.line, t.column);
        next_ = s.next;
        return;
    }
    case StepKind::ForNext: {
        const Expr& t = code_->exprs[static_cast<std::size_t>(s.target)];
        const Variable& v = code_->variables[static_cast<std::size_t>(t.symbol)];
        const std::int64_t counter = values_.Get(Base(v));
        const std::int64_t limit = values_.Get(LimitSlot(s));
        // (Wrapping, so that a counter at the end of Int64 cannot overflow: only shown.)
        const auto following = static_cast<std::int64_t>(static_cast<std::uint64_t>(counter) +
                                                         (s.downto ? ~std::uint64_t{0} : 1));
        // The counter goes on while it has not reached the limit; at the end it keeps the last
        // value, as Free Pascal leaves it, and the step has only read it.
        r.compare = s.downto ? Compare::Greater : Compare::Less;
        r.hasOutcome = true;
        r.outcome = counter != limit;
        if (r.outcome) {
            Put(Base(v), following);
            next_ = s.next;
            NotePlain(v, 0, true, following);
        } else {
            next_ = s.other;
            NotePlain(v, 0, false, counter);
        }
        return;
    }
    case StepKind::If:
    case StepKind::While:
    case StepKind::Until: {
        const bool outcome = Test(s.a, r);
        if (!suspended_)
            next_ = outcome ? s.next : s.other;
        return;
    }
    case StepKind::Case: {
        const std::int64_t v = Eval(s.a);
        if (suspended_)
            return;
        next_ = s.other;
        for (int k = 0; k < s.count; ++k) {
            const CaseEntry& c = code_->cases[static_cast<std::size_t>(s.first + k)];
            if (v >= c.low && v <= c.high) {
                next_ = c.step;
                break;
            }
        }
        return;
    }
    case StepKind::Write:
    case StepKind::Writeln: {
        r.output = Output::Print;
        const std::size_t frame = frames_.size() - 1;
        for (int k = 0; k < s.count; ++k) {
            const Item& item = code_->items[static_cast<std::size_t>(s.first + k)];
            const Expr& x = code_->exprs[static_cast<std::size_t>(item.expr)];
            // Items written before the step called a function are computed again (to take
            // their results in order) but not written again.
            const bool again = k < frames_[frame].done;
            // The field's width first when it weighs more, as Free Pascal computes a call's
            // arguments.
            const bool widthFirst =
                item.width >= 0 && code_->exprs[static_cast<std::size_t>(item.width)].cost > x.cost;
            const std::int64_t early = widthFirst ? Width(item, r.text) : 0;
            if (suspended_)
                return;
            auto width = [&] { return widthFirst ? early : Width(item, r.text); };
            if (x.kind == ExprKind::String) {
                const std::int64_t w = width();
                if (suspended_)
                    return;
                if (!again)
                    AppendField(r.text, x.string, w);
            } else if (x.type == VType::String) {
                std::string text;
                EvalText(item.expr, text);
                if (suspended_)
                    return;
                const std::int64_t w = width();
                if (suspended_)
                    return;
                if (again)
                    continue;
                AppendField(r.text, text, w);
            } else if (x.type == VType::Real) {
                const long double v = EvalReal(item.expr);
                if (suspended_)
                    return;
                const std::int64_t w = width();
                if (suspended_)
                    return;
                std::int64_t d = -1;
                if (item.decimals >= 0) {
                    d = Eval(item.decimals);
                    if (suspended_)
                        return;
                    const Expr& at = code_->exprs[static_cast<std::size_t>(item.decimals)];
                    if (!Fits(VType::Int32, d))
                        Fail(Fault::Range, at.line, at.column, d, kInt32Low, kInt32High);
                }
                if (again)
                    continue;
                const auto kind = static_cast<RealKind>(x.real);
                if (item.decimals >= 0)
                    AppendFixed(r.text, v, kind, w, d);
                else
                    AppendReal(r.text, v, kind, w, item.width >= 0);
            } else {
                const std::int64_t v = Eval(item.expr);
                if (suspended_)
                    return;
                const std::int64_t w = width();
                if (suspended_)
                    return;
                if (again)
                    continue;
                if (x.big) // a constant past int64's top, written as the qword it is
                    AppendField(r.text, std::to_string(static_cast<std::uint64_t>(v)), w);
                else if (x.type == VType::Enum) { // by its name, padded after it in its field
                    const std::string name = EnumName(x.enumType, v);
                    r.text += name;
                    if (w > static_cast<std::int64_t>(name.size()))
                        r.text.append(static_cast<std::size_t>(w) - name.size(), ' ');
                } else
                    AppendValue(r.text, x.type, v, w);
            }
            if (!again)
                frames_[frame].done = k + 1;
        }
        if (s.kind == StepKind::Writeln)
            r.text += '\n';
        next_ = s.next;
        return;
    }
    case StepKind::Read:
    case StepKind::Readln:
        Read(s, r);
        if (!suspended_)
            next_ = s.next;
        return;
    case StepKind::Randomize:
        next_ = s.next;
        return;
    case StepKind::ClearScreen:
    case StepKind::Delay:
    case StepKind::Color:
    case StepKind::GotoXY:
        CrtStep(s, r);
        if (!suspended_)
            next_ = s.next;
        return;
    case StepKind::Call: {
        const std::size_t start = arguments_.size();
        Arguments(s.a, nullptr, s.count);
        if (!suspended_)
            Enter(s.a, start, s.next, false, r);
        return;
    }
    case StepKind::Return:
        Return(s, r);
        return;
    case StepKind::Stop:
        r.ending = Ending::Finished;
        r.keepsValues = true; // the final values stay in sight
        running_ = false;
        return;
    default:
        next_ = s.next;
        return;
    }
}

// A call's arguments, computed in the caller's frame and pushed on arguments_: a value, or a
// var parameter's variable's place. args: the argument expressions, or null for the items of
// the call statement running.
void Machine::Arguments(int routine, const int* args, int count) {
    const RoutineCode& rc = code_->routines[static_cast<std::size_t>(routine)];
    const pascal::Step& s = code_->steps[static_cast<std::size_t>(current_)];
    // Free Pascal computes a call's arguments from the one that weighs most (calls first), and
    // those that weigh the same from the last to the first.
    const std::size_t start = arguments_.size();
    for (int k = 0; k < count; ++k) // (resize would not be inlined)
        arguments_.push_back(0);
    auto argument = [&](int k) {
        return args ? args[k] : code_->items[static_cast<std::size_t>(s.first + k)].expr;
    };
    std::array<int, kMaxArguments> order;
    std::vector<int> many;
    int* const sorted = count <= kMaxArguments
                            ? order.data()
                            : (many.resize(static_cast<std::size_t>(count)), many.data());
    for (int k = 0; k < count; ++k)
        sorted[k] = count - 1 - k;
    const auto heavier = [&](int a, int b) {
        return code_->exprs[static_cast<std::size_t>(argument(a))].cost >
               code_->exprs[static_cast<std::size_t>(argument(b))].cost;
    };
    if (count > kMaxArguments) {
        std::stable_sort(sorted, sorted + count, heavier);
    } else { // stable too, without the buffer std::stable_sort takes at every call
        for (int i = 1; i < count; ++i) {
            const int k = sorted[i];
            int j = i;
            for (; j > 0 && heavier(k, sorted[j - 1]); --j)
                sorted[j] = sorted[j - 1];
            sorted[j] = k;
        }
    }
    for (int n = 0; n < count; ++n) {
        const int k = sorted[n];
        const int arg = argument(k);
        const Expr& x = code_->exprs[static_cast<std::size_t>(arg)];
        const Variable& p =
            code_->variables[static_cast<std::size_t>(rc.params[static_cast<std::size_t>(k)])];
        if (p.byRef || p.array) { // an array given by value is copied from its place
            const Variable* v = nullptr;
            std::int64_t index = 0;
            const std::size_t address = AddressOf(x, v, index);
            if (suspended_)
                return;
            arguments_[start + static_cast<std::size_t>(k)] = static_cast<std::int64_t>(address);
            continue;
        }
        if (p.type == VType::String) { // its text, kept beside the numbers
            std::string text;
            EvalText(arg, text);
            if (suspended_)
                return;
            const std::size_t at = start + static_cast<std::size_t>(k);
            if (argumentTexts_.size() <= at)
                argumentTexts_.resize(at + 1);
            argumentTexts_[at] = std::move(text);
            continue;
        }
        const std::int64_t v = Converted(p.type, x, Eval(arg));
        if (suspended_)
            return;
        if (!p.Holds(v))
            Fail(Fault::Range, x.line, x.column, v, p.Lowest(), p.Highest());
        arguments_[start + static_cast<std::size_t>(k)] = v;
    }
}

void Machine::Enter(int routine, std::size_t args, int returnTo, bool keepsResult, StepReport& r) {
    const RoutineCode& rc = code_->routines[static_cast<std::size_t>(routine)];
    const pascal::Step& s = code_->steps[static_cast<std::size_t>(current_)];
    // Free Pascal's program runs out of its stack (a crash, without -Ct; 202 with it) about
    // where these calls would: the same frames, counted as it lays them out.
    if (stack_ + rc.stackBytes > kStackBytes ||
        values_.size() + static_cast<std::size_t>(rc.frame) >
            static_cast<std::size_t>(code_->valueSlots + kMaxCallCells))
        Fail(Fault::StackOverflow, s.where.line, s.where.column, stack_ + rc.stackBytes, 0,
             kStackBytes);
    stack_ += rc.stackBytes;
    if (!keepsResult) { // a call statement: done in its caller
        memo_.resize(frames_.back().memoStart);
        textMemo_.resize(frames_.back().textsStart);
        frames_.back().done = 0;
    }
    Frame f;
    f.routine = routine;
    // Its static link: the call of the routine it is declared in, which the caller lies
    // within (or is).
    if (rc.parent >= 0) {
        std::size_t link = frames_.size() - 1;
        while (frames_[link].routine != rc.parent && link > 0)
            link = static_cast<std::size_t>(frames_[link].link);
        f.link = static_cast<int>(link);
    }
    f.base = values_.size();
    f.arrays = touched_.size();
    f.callLine = s.where.line;
    f.callColumn = s.where.column;
    f.returnTo = returnTo;
    f.memoStart = memo_.size();
    f.textsStart = textMemo_.size();
    f.keepsResult = keepsResult;
    values_.resize(f.base + static_cast<std::size_t>(rc.frame), 0);
    known_.resize(values_.size(), 0); // a call's variables are unknown until it writes them
    if (code_->strings)
        texts_.resize(values_.size());
    touched_.resize(f.arrays + static_cast<std::size_t>(rc.arrays), kNoneTouched);
    frames_.push_back(f);
    // The report: what computing the arguments read, what the var parameters name (read, as
    // the call takes them), the value parameters given (written in the new frame), and what the
    // statement wrote before the call. Its other variables are unknown: not reported.
    r.kind = StepKind::Call;
    r.routine = routine;
    r.compare = Compare::None;
    r.hasOutcome = false;
    if (r.text.empty())
        r.output = Output::None;
    for (std::size_t k = 0; k < rc.params.size(); ++k) {
        const Variable& p = code_->variables[static_cast<std::size_t>(rc.params[k])];
        const std::size_t at = f.base + static_cast<std::size_t>(p.slot);
        if (!p.byRef && p.array) { // a copy of the array given, as far touched as it
            const auto from = static_cast<std::size_t>(arguments_[args + k]);
            std::int64_t index = 0;
            int frame = 0;
            if (const Variable* owner = Owner(from, index, frame))
                touched_[f.arrays + static_cast<std::size_t>(p.arrayOrdinal)] =
                    touched_[(owner->local ? frames_[static_cast<std::size_t>(frame)].arrays : 0) +
                             static_cast<std::size_t>(owner->arrayOrdinal)];
            for (std::size_t c = 0; c < static_cast<std::size_t>(p.Cells()); ++c) {
                values_[at + c] = values_.Get(from + c);
                known_[at + c] = known_.Get(from + c);
                if (code_->strings)
                    texts_[at + c] = texts_.Get(from + c);
            }
            continue;
        }
        if (!p.byRef)
            continue;
        values_[at] = arguments_[args + k];
        if (p.array) // an array is named, not read
            continue;
        const auto named = static_cast<std::size_t>(values_.Get(at));
        if (Access* a = Noted(p, 0, false)) {
            a->value.integer = values_.Get(named);
            a->value.known = known_.Get(named) != 0;
            if (p.type == VType::Enum)
                a->value.text = EnumName(p.enumType, values_.Get(named));
            if (p.type == VType::String && a->value.known)
                a->value.text = Text(named);
        }
    }
    for (std::size_t k = 0; k < rc.params.size(); ++k) {
        const Variable& p = code_->variables[static_cast<std::size_t>(rc.params[k])];
        if (p.byRef || p.array)
            continue;
        if (p.type == VType::String) {
            const std::string& text = argumentTexts_[args + k];
            SetText(f.base + static_cast<std::size_t>(p.slot), text);
            NoteText(p, 0, true, text);
            continue;
        }
        const std::int64_t value = arguments_[args + k];
        Put(f.base + static_cast<std::size_t>(p.slot), value);
        NotePlain(p, 0, true, value);
    }
    arguments_.resize(args);
    next_ = rc.entry;
}

// The Return step: the function's result is read in its own frame, which stays in the state
// until the next step runs (Leave), so that the return shows what it returns from.
void Machine::Return(const pascal::Step& s, StepReport& r) {
    const Frame& f = frames_.back();
    const RoutineCode& rc = code_->routines[static_cast<std::size_t>(s.a)];
    r.routine = s.a;
    std::int64_t result = 0;
    std::string text;
    const bool isText = rc.function && rc.result == VType::String;
    if (isText) {
        const Variable& v = code_->variables[static_cast<std::size_t>(rc.resultVariable)];
        text = Text(Base(v));
        NoteText(v, 0, false, text);
    } else if (rc.function) {
        const Variable& v = code_->variables[static_cast<std::size_t>(rc.resultVariable)];
        result = values_.Get(Base(v));
        NotePlain(v, 0, false, result);
    }
    stack_ -= rc.stackBytes;
    memo_.resize(f.memoStart);
    textMemo_.resize(f.textsStart);
    if (f.keepsResult && isText)
        textMemo_.push_back(std::move(text));
    else if (f.keepsResult)
        memo_.push_back(result);
    next_ = f.returnTo;
    leaving_ = true;
}

// The frame of the call the last step returned from goes.
void Machine::Leave() {
    const Frame& f = frames_.back();
    values_.resize(f.base);
    known_.resize(f.base);
    if (code_->strings)
        texts_.resize(f.base);
    touched_.resize(f.arrays);
    frames_.pop_back();
    leaving_ = false;
}

void Machine::Step(StepReport& report) {
    if (!running_ || NeedsInput())
        return;
    if (leaving_)
        Leave();
    current_ = next_;
    const pascal::Step& s = code_->steps[static_cast<std::size_t>(next_)];
    report.Reset(static_cast<int>(std::min<std::int64_t>(steps_, 0x7FFFFFFF)), s.kind);
    report.where = s.where;
    report_ = &report;
    indexDepth_ = 0;
    memoAt_ = frames_.back().memoStart;
    textMemoAt_ = frames_.back().textsStart;
    arguments_.clear();
    chain_.clear();
    suspended_ = false;
    try {
        Run(s, report);
        // A function entered (suspended_): this step runs again when it returns.
        if (!suspended_ && s.kind != StepKind::Call && s.kind != StepKind::Return) {
            memo_.resize(frames_.back().memoStart);
            textMemo_.resize(frames_.back().textsStart);
            frames_.back().done = 0;
        }
    } catch (const Stopped&) {
        report.kind = StepKind::Stop;
        report.ending = Ending::Failed;
        report.error = ErrorCode(error_.fault);
        report.where = {error_.line, error_.column, error_.line, error_.column};
        running_ = false;
    }
    // What the program writes goes through crt's screen (gotoxy's own line break has already).
    if (code_->crt && report.output == Output::Print && s.kind != StepKind::GotoXY)
        CrtPrint(report.text);
    suspended_ = false;
    report_ = nullptr;
    ++steps_;
}

} // namespace bubble::pascal

namespace bubble::pascal {

FrameInfo Machine::FrameAt(int frame) const {
    const Frame& f = frames_[static_cast<std::size_t>(frame)];
    return {f.routine, f.callLine, f.callColumn};
}

// Where variable v's first value lies in a frame (a var parameter's: the place it holds).
std::size_t Machine::PlaceAddress(int frame, const Variable& v) const {
    if (!v.local)
        return static_cast<std::size_t>(v.slot);
    return frames_[static_cast<std::size_t>(frame)].base + static_cast<std::size_t>(v.slot);
}

Value Machine::Get(const Place& place) const {
    const Place p = Target(place.frame, place.variable);
    const Variable& v = code_->variables[static_cast<std::size_t>(p.variable)];
    std::size_t at = PlaceAddress(p.frame, v);
    std::int64_t index = place.index;
    std::int64_t column = place.column;
    const bool named = p.variable != place.variable || p.frame != place.frame;
    if (named && !code_->variables[static_cast<std::size_t>(place.variable)].array) {
        // a var parameter's target
        index = p.index;
        column = p.column;
    }
    if (v.array &&
        (index < v.low || index > v.high || (v.matrix && (column < v.low2 || column > v.high2))))
        return Value::Unknown(ShownType(v.type)); // no cell of it
    if (v.array)
        at += static_cast<std::size_t>((index - v.low) * v.Columns() +
                                       (v.matrix ? column - v.low2 : 0));
    const Type type = ShownType(v.type);
    if (!known_[at])
        return Value::Unknown(type);
    if (v.type == VType::Enum)
        return Value::Enum(values_[at], EnumName(v.enumType, values_[at]));
    if (v.type == VType::Set) {
        std::string bits = texts_[at];
        bits.resize(kSetBytes, '\0');
        return Value::Set(values_[at], SetText(v, bits));
    }
    if (v.type != VType::String)
        return {type, true, values_[at], {}};
    if (v.array || index == 0)
        return Value::String(Text(at));
    // A character of a string: within its length, or unknown.
    if (index < 1 || index > values_[at])
        return Value::Unknown(Type::Char);
    const std::string& bytes = texts_[at];
    const auto i = static_cast<std::size_t>(index - 1);
    return Value::Char(i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
}

Place Machine::Target(int frame, int variable) const {
    const Variable& v = code_->variables[static_cast<std::size_t>(variable)];
    if (!v.byRef)
        return {frame, variable, 0, 0};
    const auto address = static_cast<std::size_t>(values_[PlaceAddress(frame, v)]);
    std::int64_t index = 0;
    int owner = 0;
    const Variable* named = Owner(address, index, owner);
    if (!named)
        return {frame, variable, 0, 0};
    if (v.array) // an array parameter names the whole array
        return {owner, named->shape, 0, 0};
    Place p{owner, named->shape, static_cast<int>(index), 0};
    if (named->matrix) {
        p.index = static_cast<int>(named->low + index / named->Columns());
        p.column = static_cast<int>(named->low2 + index % named->Columns());
    }
    return p;
}

int Machine::Touched(int frame, int variable) const {
    const Variable& v = code_->variables[static_cast<std::size_t>(variable)];
    if (v.type == VType::String && !v.array) {
        const std::size_t at = PlaceAddress(frame, v);
        return known_[at] ? static_cast<int>(values_[at]) : 0;
    }
    if (!v.array)
        return 0;
    const std::size_t base = v.local ? frames_[static_cast<std::size_t>(frame)].arrays : 0;
    const std::int64_t t = touched_[base + static_cast<std::size_t>(v.arrayOrdinal)];
    return static_cast<int>(t == kNoneTouched ? v.low - 1 : t);
}

} // namespace bubble::pascal
