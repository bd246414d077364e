#include "reals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace bubble::pascal {
namespace {

// How Free Pascal writes a real of each kind: the digits it shows without a width (one before
// the point, the rest after it), the digits it tries first when fewer are asked for, the
// exponent's digits, and the characters around the digits (sign, point, E and its sign).
struct Layout {
    int digits;
    int shortDigits;
    int exponentDigits;
};

constexpr Layout LayoutOf(RealKind kind) {
    switch (kind) {
    case RealKind::Single:
        return {10, 7, 2};
    case RealKind::Extended:
        return {21, 18, 4};
    case RealKind::Double:
        break;
    }
    return {17, 14, 3};
}

// x's first n significant decimal digits, correctly rounded, and the power of ten of the first.
void Significant(long double x, RealKind kind, int n, std::string& digits, int& exponent) {
    char buf[64];
    std::to_chars_result r{};
    switch (kind) {
    case RealKind::Single:
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(x),
                          std::chars_format::scientific, n - 1);
        break;
    case RealKind::Double:
        r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(x),
                          std::chars_format::scientific, n - 1);
        break;
    case RealKind::Extended:
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, n - 1);
        break;
    }
    digits.clear();
    const char* p = buf;
    if (*p == '-')
        ++p;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    exponent = 0;
    if (p < r.ptr) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, r.ptr, exponent);
    }
}

// Whether text, read back as a number of kind, is x.
bool RoundTrips(long double x, RealKind kind, const std::string& digits, int exponent) {
    std::string text =
        digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    const char* end = text.data() + text.size();
    const long double a = std::fabs(x);
    switch (kind) {
    case RealKind::Single: {
        float f = 0;
        std::from_chars(text.data(), end, f);
        return f == static_cast<float>(a);
    }
    case RealKind::Double: {
        double d = 0;
        std::from_chars(text.data(), end, d);
        return d == static_cast<double>(a);
    }
    case RealKind::Extended: {
        long double e = 0;
        std::from_chars(text.data(), end, e);
        return e == a;
    }
    }
    return false;
}

// The digits Free Pascal shows of x: `count` significant digits (fixed: as many as `count`
// decimals take, which depends on the exponent). It starts from a few fewer digits than the
// kind's full ones when they give x back and are enough, otherwise from its full digits, and
// rounds them with halves away from zero (a carry may raise the exponent). Found by comparing
// with Free Pascal's output over many random values: 48.15 (48.149999999999998578...) is
// written 48.2 with one decimal, because its first 14 digits, 48.150..., give it back.
void Digits(long double x, RealKind kind, int count, bool fixed, std::string& digits,
            int& exponent) {
    const Layout l = LayoutOf(kind);
    if (x == 0) {
        digits.assign(static_cast<std::size_t>(std::max(fixed ? count + 1 : count, 0)), '0');
        exponent = 0;
        return;
    }
    Significant(x, kind, l.shortDigits, digits, exponent);
    int wanted = fixed ? exponent + 1 + count : count;
    if (wanted > l.shortDigits || !RoundTrips(x, kind, digits, exponent)) {
        Significant(x, kind, l.digits, digits, exponent);
        wanted = fixed ? exponent + 1 + count : count;
    }
    if (wanted < 0) {
        digits.clear();
        return;
    }
    const auto n = static_cast<std::size_t>(wanted);
    if (n == 0) { // 0.0006 to three decimals: 0.001, one digit a place higher, or nothing
        const bool up = digits[0] >= '5';
        digits = up ? "1" : "";
        exponent += up ? 1 : 0;
        return;
    }
    if (n >= digits.size()) {
        digits.append(n - digits.size(), '0');
        return;
    }
    const bool up = digits[n] >= '5';
    digits.resize(n);
    if (!up)
        return;
    std::size_t k = n;
    while (k > 0 && digits[k - 1] == '9')
        digits[--k] = '0';
    if (k > 0) {
        ++digits[k - 1];
        return;
    }
    // 9.99 -> 10.0: one more power of ten, its digits still n.
    digits.insert(digits.begin(), '1');
    digits.resize(n);
    ++exponent;
}

void Pad(std::string& out, const std::string& text, std::int64_t width) {
    if (width > static_cast<std::int64_t>(text.size()))
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
}

} // namespace

long double RoundTo(RealKind kind, long double x) {
    switch (kind) {
    case RealKind::Single:
        return static_cast<float>(x);
    case RealKind::Double:
        return static_cast<double>(x);
    case RealKind::Extended:
        break;
    }
    return x;
}

RealKind LiteralKind(long double x) {
    return static_cast<long double>(static_cast<float>(x)) == x ? RealKind::Single
                                                                : RealKind::Extended;
}

void AppendReal(std::string& out, long double x, RealKind kind, std::int64_t width, bool hasWidth) {
    const Layout l = LayoutOf(kind);
    // The sign's place, a digit, the point, E, the exponent's sign and digits.
    const std::int64_t around = 5 + l.exponentDigits;
    std::int64_t decimals = hasWidth ? width - around : l.digits - 1;
    decimals = std::clamp<std::int64_t>(decimals, 1, l.digits - 1);
    std::string digits;
    int exponent = 0;
    Digits(x, kind, static_cast<int>(decimals) + 1, false, digits, exponent);
    std::string text;
    text += std::signbit(x) ? '-' : ' ';
    text += digits[0];
    text += '.';
    text.append(digits, 1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(e.size()) < l.exponentDigits)
        text.append(static_cast<std::size_t>(l.exponentDigits) - e.size(), '0');
    text += e;
    Pad(out, text, width);
}

void AppendFixed(std::string& out, long double x, RealKind kind, std::int64_t width,
                 std::int64_t decimals) {
    if (decimals < 0) { // Free Pascal writes x:w with a negative number of decimals
        AppendReal(out, x, kind, width, true);
        return;
    }
    decimals = std::min<std::int64_t>(decimals, 216); // Free Pascal writes no more
    std::string digits;
    int exponent = 0;
    if (x != 0) {
        // The first digit's power of ten, which decides how many digits the field needs.
        Significant(x, kind, LayoutOf(kind).digits, digits, exponent);
    }
    const std::int64_t length =
        (std::signbit(x) ? 1 : 0) + std::max(exponent + 1, 1) + (decimals > 0 ? decimals + 1 : 0);
    if (length > 255) { // more than a short string holds: the exponent format
        AppendReal(out, x, kind, width, true);
        return;
    }
    Digits(x, kind, static_cast<int>(decimals), true, digits, exponent);
    if (!digits.empty()) // a carry (9.96 to one decimal: 10.0) needs one digit more
        digits.resize(static_cast<std::size_t>(exponent + 1 + decimals), '0');
    // The digits stand for d1.d2d3... * 10^exponent.
    std::string text;
    if (std::signbit(x))
        text += '-';
    const std::int64_t integerDigits = exponent + 1;
    if (integerDigits <= 0 || digits.empty()) {
        text += '0';
    } else {
        text.append(digits, 0, static_cast<std::size_t>(integerDigits));
    }
    if (decimals > 0) {
        text += '.';
        std::string fraction;
        if (!digits.empty() && integerDigits < 0)
            fraction.assign(static_cast<std::size_t>(-integerDigits), '0');
        if (integerDigits < static_cast<std::int64_t>(digits.size()))
            fraction.append(digits,
                            static_cast<std::size_t>(std::max<std::int64_t>(integerDigits, 0)));
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        text += fraction;
    }
    Pad(out, text, width);
}

bool ParseReal(std::string_view s, double& out) {
    std::size_t i = 0;
    std::string text; // the number rewritten whole for from_chars: sign, digits, point, exponent
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        text += s[i++] == '-' ? "-" : "";
    if (i >= s.size())
        return false;
    const auto digits = [&](std::string& to) {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        to.append(s.substr(from, i - from));
        return i > from;
    };
    std::string whole, fraction, exponent;
    digits(whole);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits(fraction);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i >= s.size())
            return false;
        if (s[i] == '+' || s[i] == '-')
            exponent += s[i++];
        digits(exponent);
    }
    if (i != s.size())
        return false;
    text += (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    if (!exponent.empty() && exponent != "+" && exponent != "-")
        text += "e" + exponent;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) // too big, or too small: infinity or zero
        v = whole.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos
                ? 0
            : exponent.find('-') != std::string::npos
                ? (text[0] == '-' ? -0.0 : 0.0)
                : (text[0] == '-' ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity());
    out = v;
    return true;
}

namespace {

// The x87's own instructions, which Free Pascal's sin, cos and arctan are (fsin leaves an
// argument of 2^63 or more as it is).
long double X87Sin(long double x) {
    long double r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}
long double X87Cos(long double x) {
    long double r;
    asm("fcos" : "=t"(r) : "0"(x));
    return r;
}
long double X87Arctan(long double x) {
    long double r;
    asm("fld1\n\tfpatan" : "=t"(r) : "0"(x));
    return r;
}
long double X87Ln(long double x) {
    long double r;
    asm("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(x));
    return r;
}

Fault Checked(RealKind kind, long double r) {
    if (std::isnan(r))
        return Fault::InvalidOperation;
    if (std::isinf(RoundTo(kind, r)))
        return Fault::RealOverflow;
    return Fault::None;
}

} // namespace

// a op b computed in T (float and double by SSE, long double by the x87), as Free Pascal does.
template <typename T> long double Compute(Op op, T a, T b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Slash:
        return a / b;
    default:
        return 0;
    }
}

Fault RealArithmetic(Op op, RealKind kind, long double a, long double b, long double& r) {
    r = 0;
    if (op == Op::Slash && b == 0)
        return a == 0 || std::isnan(a) ? Fault::InvalidOperation : Fault::RealDivisionByZero;
    switch (kind) {
    case RealKind::Single:
        r = Compute<float>(op, static_cast<float>(a), static_cast<float>(b));
        break;
    case RealKind::Double:
        r = Compute<double>(op, static_cast<double>(a), static_cast<double>(b));
        break;
    case RealKind::Extended:
        r = Compute<long double>(op, a, b);
        break;
    }
    return Checked(kind, r);
}

Fault RealFunction(Op op, RealKind kind, long double x, long double& r) {
    r = 0;
    switch (op) {
    case Op::Sqrt:
        if (x < 0)
            return Fault::InvalidOperation;
        r = kind == RealKind::Extended ? std::sqrt(x) : std::sqrt(static_cast<double>(x));
        break;
    case Op::Sqr:
        return RealArithmetic(Op::Mul, kind, x, x, r);
    case Op::Abs:
        r = std::fabs(x);
        break;
    case Op::Sin:
        r = X87Sin(x);
        break;
    case Op::Cos:
        r = X87Cos(x);
        break;
    case Op::Arctan:
        r = X87Arctan(x);
        break;
    case Op::Exp:
        r = std::exp(x);
        break;
    case Op::Ln:
        if (x == 0)
            return Fault::RealDivisionByZero;
        if (x < 0)
            return Fault::InvalidOperation;
        r = X87Ln(x);
        break;
    case Op::Int:
        r = std::trunc(x);
        break;
    case Op::Frac:
        r = x - std::trunc(x);
        break;
    default:
        r = x;
        break;
    }
    const Fault f = Checked(kind, r);
    r = RoundTo(kind, r);
    return f;
}

bool Inexact(Op op, long double a, long double b, long double r) {
    if (!std::isfinite(r))
        return false;
    switch (op) {
    case Op::Add:
    case Op::Sub: {
        // Knuth's two-sum: the rounding error of a + b, exactly.
        const long double y = op == Op::Sub ? -b : b;
        const long double bv = r - a;
        const long double av = r - bv;
        return (a - av) + (y - bv) != 0;
    }
    case Op::Mul:
        return std::fma(a, b, -r) != 0;
    case Op::Slash:
        return std::fma(r, b, -a) != 0;
    case Op::Sqrt:
        return std::fma(r, r, -a) != 0;
    case Op::Int:
        return std::trunc(a) != a;
    case Op::Sin: // of 0: 0, 1, 0, 1 exactly; anything else is rounded
    case Op::Cos:
    case Op::Arctan:
    case Op::Exp:
        return a != 0;
    case Op::Ln:
        return a != 1;
    default:
        return false;
    }
}

Fault RealToInteger(Op op, long double x, std::int64_t& r) {
    r = 0;
    const long double v = op == Op::Round ? std::nearbyint(x) : std::trunc(x);
    // int64's range: -2^63 .. 2^63 - 1.
    if (!(v >= -0x1p63L && v < 0x1p63L))
        return Fault::InvalidOperation;
    r = static_cast<std::int64_t>(v);
    return Fault::None;
}

} // namespace bubble::pascal
