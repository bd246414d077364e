#pragma once
// The values of a traced program and what Free Pascal does with them: integers computed in 64
// bits with overflow checked, div and mod truncating toward zero (mod takes the sign of its
// left side), the ranges of the integer types, and how write lays a value out in its field.

#include "diagnostic.h"
#include "tree.h"
#include "value.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace bubble::pascal {

inline constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt64Low = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kInt64High = std::numeric_limits<std::int64_t>::max();

constexpr std::int64_t LowOf(VType t) {
    return t == VType::Int32                                               ? kInt32Low
           : (t == VType::Boolean || t == VType::Char || t == VType::Enum) ? 0
                                                                           : kInt64Low;
}
constexpr std::int64_t HighOf(VType t) {
    return t == VType::Int32     ? kInt32High
           : t == VType::Boolean ? 1
           : t == VType::Char    ? 255
           : t == VType::Enum    ? kInt32High // an enumeration's own count bounds it
                                 : kInt64High;
}
constexpr bool Fits(VType t, std::int64_t v) {
    return v >= LowOf(t) && v <= HighOf(t);
}
// A digit's value in a number of base up to 16 ('0'..'9', 'a'..'f', 'A'..'F'); 99 for any other
// character.
constexpr unsigned DigitValue(char c) {
    return c >= '0' && c <= '9'   ? static_cast<unsigned>(c - '0')
           : c >= 'a' && c <= 'f' ? static_cast<unsigned>(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? static_cast<unsigned>(c - 'A' + 10)
                                  : 99;
}
constexpr bool IsInteger(VType t) {
    return t == VType::Int32 || t == VType::Int64;
}

// a op b for + - * div mod on integers, and the bitwise and, or, xor; Fault::None when it has a
// result.
inline Fault Arithmetic(Op op, std::int64_t a, std::int64_t b, std::int64_t& r) {
    switch (op) {
    case Op::Add:
        return __builtin_add_overflow(a, b, &r) ? Fault::Overflow : Fault::None;
    case Op::Sub:
        return __builtin_sub_overflow(a, b, &r) ? Fault::Overflow : Fault::None;
    case Op::Mul:
        return __builtin_mul_overflow(a, b, &r) ? Fault::Overflow : Fault::None;
    case Op::Div:
    case Op::Mod:
        // The processor's division traps on both; Free Pascal says 200 for each.
        if (b == 0 || (a == kInt64Low && b == -1))
            return Fault::DivisionByZero;
        r = op == Op::Div ? a / b : a % b;
        return Fault::None;
    case Op::And:
        r = a & b;
        return Fault::None;
    case Op::Or:
        r = a | b;
        return Fault::None;
    case Op::Xor:
        r = a ^ b;
        return Fault::None;
    default:
        r = 0;
        return Fault::None;
    }
}

// sqr and abs, which stay within their argument's type (where Free Pascal wraps, they stop
// with the overflow error).
inline Fault Square(VType argument, std::int64_t a, std::int64_t& r) {
    if (__builtin_mul_overflow(a, a, &r) || !Fits(argument, r))
        return Fault::Overflow;
    return Fault::None;
}
inline Fault Absolute(VType argument, std::int64_t a, std::int64_t& r) {
    if (a == kInt64Low)
        return Fault::Overflow;
    r = a < 0 ? -a : a;
    return Fits(argument, r) ? Fault::None : Fault::Overflow;
}

inline bool Holds(Op op, std::int64_t a, std::int64_t b) {
    switch (op) {
    case Op::Equal:
        return a == b;
    case Op::NotEqual:
        return a != b;
    case Op::Less:
        return a < b;
    case Op::LessEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    case Op::GreaterEqual:
        return a >= b;
    default:
        return false;
    }
}

// write(text:width): the text right-aligned in a field of width characters (bytes, as Free
// Pascal counts them); a narrower field, or a negative one, leaves the text as it is.
inline void AppendField(std::string& out, std::string_view text, std::int64_t width) {
    if (width > static_cast<std::int64_t>(text.size()))
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
}

inline void AppendInteger(std::string& out, std::int64_t v, std::int64_t width) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    AppendField(out, std::string_view(buf, static_cast<std::size_t>(end - buf)), width);
}

inline void AppendBoolean(std::string& out, bool v, std::int64_t width) {
    AppendField(out, v ? "TRUE" : "FALSE", width);
}

inline void AppendChar(std::string& out, std::int64_t c, std::int64_t width) {
    const char b = static_cast<char>(c);
    AppendField(out, std::string_view(&b, 1), width);
}

// What a step writes of a value of type t.
inline void AppendValue(std::string& out, VType t, std::int64_t v, std::int64_t width) {
    if (t == VType::Boolean)
        AppendBoolean(out, v != 0, width);
    else if (t == VType::Char)
        AppendChar(out, v, width);
    else
        AppendInteger(out, v, width);
}

inline Type ShownType(VType t) {
    return t == VType::Boolean  ? Type::Boolean
           : t == VType::Char   ? Type::Char
           : t == VType::String ? Type::String
           : t == VType::Real   ? Type::Real
           : t == VType::Enum   ? Type::Enum
           : t == VType::Set    ? Type::Set
                                : Type::Integer;
}

} // namespace bubble::pascal
