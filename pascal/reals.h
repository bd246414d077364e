#pragma once
// Real numbers as Free Pascal (x86-64) computes and writes them.
//
// A real variable (real, double) is an IEEE double, held in the machine's 64-bit value slot by
// its bits. An expression's value is computed as a long double (the x87's 80-bit extended
// number) and rounded to the precision its static type has: Free Pascal keeps a real constant
// that a single holds exactly in a single, other constants and the results of pi, sin, cos,
// arctan, exp, ln, int and frac in an extended, and computes the rest in double. That type
// decides the digits write shows without a width.
//
// The digits come from std::to_chars (libstdc++'s, correctly rounded for float, double and
// long double) and the numbers read from std::from_chars; only the layout is made here.

#include "diagnostic.h"
#include "tree.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace bubble::pascal {

// The precision an expression of type VType::Real is computed and written in.
enum class RealKind : unsigned char { Double, Single, Extended };

inline std::int64_t RealBits(double d) {
    return std::bit_cast<std::int64_t>(d);
}
inline double RealOf(std::int64_t bits) {
    return std::bit_cast<double>(bits);
}

// x rounded to what kind holds.
long double RoundTo(RealKind kind, long double x);

// The kind of a real literal's value: a single when one holds it exactly, otherwise an
// extended (Free Pascal's rule for real constants).
RealKind LiteralKind(long double x);

// write(x) (hasWidth false) and write(x:width): the exponent format of kind's precision, with
// as many decimals as the width leaves (at least one, at most the kind's).
void AppendReal(std::string& out, long double x, RealKind kind, std::int64_t width, bool hasWidth);
// write(x:width:decimals): fixed notation, halves rounded away from zero.
void AppendFixed(std::string& out, long double x, RealKind kind, std::int64_t width,
                 std::int64_t decimals);

// Free Pascal's reading of a real from text (read, readln); false when the text is not a number
// to it. A number too big for a double reads as an infinity.
bool ParseReal(std::string_view s, double& out);

// a op b for + - * / on reals of kind; Fault::None when the result is a finite number (the
// processor's exceptions that Free Pascal unmasks: division by zero, invalid operation,
// overflow).
Fault RealArithmetic(Op op, RealKind kind, long double a, long double b, long double& r);

// A standard function of a real (sqrt, sin, cos, arctan, exp, ln, int, frac, abs, sqr) as Free
// Pascal computes it; Fault::None when it has a finite result.
Fault RealFunction(Op op, RealKind kind, long double x, long double& r);

// Whether the x87 computing op of a and b (an arithmetic operator: b; a function: a alone) in
// extended precision gives r only rounded, which leaves its sticky precision flag set.
bool Inexact(Op op, long double a, long double b, long double r);

// trunc and round of x to an int64 (round: halves to even); Fault::Overflow when out of range
// (Free Pascal's invalid operation).
Fault RealToInteger(Op op, long double x, std::int64_t& r);

} // namespace bubble::pascal
