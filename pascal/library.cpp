// The string routines of Free Pascal's run-time library, as the machine runs them: concat,
// lowercase and upcase of a text (functions), and str, val, delete and insert (procedures, each
// a step that assigns what it changes). Their edges are Free Pascal's, found by trying it: an
// index out of range inserts or deletes at the nearer end or nothing, a result longer than a
// short string keeps its first 255 characters, and val's code is the place of the first
// character it cannot take.

#include "machine.h"
#include "values.h"

#include <algorithm>

namespace bubble::pascal {
namespace {

// val of text into an integer of type t: its value and Free Pascal's code (0, or the place of
// the first character it cannot take, 1-based; past the end when a number stops short). Blanks
// (spaces and tabs) may come first, then a sign, then decimal digits, or $, x, 0x (hexadecimal),
// % (binary) or & (octal) and their digits. A decimal number must be an int64 (an integer's is
// range checked when stored); the others may fill 64 bits, and an integer keeps their low 32.
std::int64_t ValCode(const std::string& text, VType t, std::int64_t& value) {
    value = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < n && text[i] == '%') {
        base = 2;
        ++i;
    } else if (i < n && text[i] == '&') {
        base = 8;
        ++i;
    }
    if (i >= n)
        return static_cast<std::int64_t>(i) + 1;
    const std::uint64_t limit = base != 10 ? ~std::uint64_t{0}
                                : negative ? std::uint64_t{1} << 63
                                           : (std::uint64_t{1} << 63) - 1;
    std::uint64_t v = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        const unsigned d = DigitValue(c);
        if (d >= base || v > (limit - d) / base)
            return static_cast<std::int64_t>(i) + 1;
        v = v * base + d;
    }
    if (negative)
        v = ~v + 1;
    value = static_cast<std::int64_t>(v);
    if (base != 10 && t == VType::Int32)
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return 0;
}

void Shorten(std::string& s) {
    if (s.size() > Code::kMaxString)
        s.resize(Code::kMaxString);
}

} // namespace

void Machine::TextFunction(const Expr& e, std::string& out) {
    if (e.op == Op::Concat) { // its arguments, computed as a join of three or more is
        std::vector<std::string> texts(static_cast<std::size_t>(e.count));
        TextOperands(code_->args.data() + e.a, e.count, e.count > 2, texts.data(), nullptr);
        if (suspended_)
            return;
        std::string joined;
        for (const std::string& t : texts)
            joined += t;
        Shorten(joined);
        out += joined;
        return;
    }
    std::string text;
    EvalText(e.b, text);
    if (suspended_)
        return;
    for (char& c : text)
        if (e.op == Op::Upcase && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (e.op == Op::Lowercase && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    out += text;
}

void Machine::TextProcedure(const pascal::Step& s) {
    const auto item = [&](int k) -> const Item& {
        return code_->items[static_cast<std::size_t>(s.first + k)];
    };
    const auto expr = [&](int k) -> const Expr& {
        return code_->exprs[static_cast<std::size_t>(item(k).expr)];
    };
    // A string variable the step changes: its place, and what it holds (read).
    const auto locate = [&](int k, const Variable*& v, std::int64_t& index, std::string& now) {
        const std::size_t address = AddressOf(expr(k), v, index);
        if (suspended_)
            return address;
        now = RememberedText(Text(address));
        if (indexDepth_ == 0)
            NoteText(*v, index, false, now);
        return address;
    };
    const auto store = [&](std::size_t address, const Variable& v, std::int64_t index,
                           std::string text) {
        Shorten(text);
        SetText(address, text);
        NoteText(v, index, true, text);
    };
    switch (s.op) {
    case Op::Str: { // str(x:width, s): what write(x:width) would write
        const Expr& x = expr(0);
        const std::int64_t v = Eval(item(0).expr);
        if (suspended_)
            return;
        // Its width is an integer (a wider one fails the range check); any width pads at most
        // 255 spaces, so it takes no bound of write's.
        std::int64_t w = 0;
        if (item(0).width >= 0) {
            w = Eval(item(0).width);
            if (suspended_)
                return;
            const Expr& at = code_->exprs[static_cast<std::size_t>(item(0).width)];
            if (!Fits(VType::Int32, w))
                Fail(Fault::Range, at.line, at.column, w, kInt32Low, kInt32High);
        }
        std::string digits;
        if (x.big)
            digits = std::to_string(static_cast<std::uint64_t>(v));
        else
            AppendValue(digits, x.type, v, 0);
        // Free Pascal pads with a short string of spaces, whose length is a byte: a field of
        // 300 pads by (300 - length) mod 256.
        std::string text;
        if (w > static_cast<std::int64_t>(digits.size()))
            text.assign(
                static_cast<std::size_t>((w - static_cast<std::int64_t>(digits.size())) & 255),
                ' ');
        text += digits;
        const Variable* target = nullptr;
        std::int64_t index = 0;
        const std::size_t address = AddressOf(expr(1), target, index);
        if (suspended_)
            return;
        store(address, *target, index, std::move(text));
        return;
    }
    case Op::Val: { // val(text, x, code)
        std::string text;
        EvalText(item(0).expr, text);
        if (suspended_)
            return;
        const Variable* number = nullptr;
        std::int64_t at = 0;
        const std::size_t place = AddressOf(expr(1), number, at);
        if (suspended_)
            return;
        std::int64_t value = 0;
        const std::int64_t code = ValCode(text, number->type, value);
        if (!Fits(number->type, value))
            Fail(Fault::Range, s.where.line, s.where.column, value, LowOf(number->type),
                 HighOf(number->type));
        Put(place, value);
        Note(*number, at, true, value);
        const Variable* codeVariable = nullptr;
        std::int64_t codeAt = 0;
        const std::size_t codePlace = AddressOf(expr(2), codeVariable, codeAt);
        if (suspended_)
            return;
        Put(codePlace, code);
        Note(*codeVariable, codeAt, true, code);
        return;
    }
    case Op::Delete: { // delete(s, index, count): nothing outside 1..length
        const Variable* v = nullptr;
        std::int64_t index = 0;
        std::string text;
        const std::size_t address = locate(0, v, index, text);
        if (suspended_)
            return;
        const std::int64_t from = Eval(item(1).expr);
        if (suspended_)
            return;
        const std::int64_t count = Eval(item(2).expr);
        if (suspended_)
            return;
        const auto length = static_cast<std::int64_t>(text.size());
        if (from >= 1 && from <= length && count > 0)
            text.erase(static_cast<std::size_t>(from - 1),
                       static_cast<std::size_t>(std::min(count, length - from + 1)));
        store(address, *v, index, std::move(text));
        return;
    }
    case Op::Insert: { // insert(source, s, index): at the start below 1, at the end past it
        std::string source;
        EvalText(item(0).expr, source);
        if (suspended_)
            return;
        const Variable* v = nullptr;
        std::int64_t index = 0;
        std::string text;
        const std::size_t address = locate(1, v, index, text);
        if (suspended_)
            return;
        const std::int64_t at = Eval(item(2).expr);
        if (suspended_)
            return;
        const auto length = static_cast<std::int64_t>(text.size());
        const std::int64_t place = std::clamp<std::int64_t>(at, 1, length + 1) - 1;
        text.insert(static_cast<std::size_t>(place), source);
        store(address, *v, index, std::move(text));
        return;
    }
    default:
        return;
    }
}

} // namespace bubble::pascal
