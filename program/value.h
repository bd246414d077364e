#pragma once
// A traced variable's value as the view shows it: its type, whether the run has written it yet,
// and the value itself. A cell or box is painted from one of these, and the words people hear
// are made from it, never from the caption it shows.
//
// Integers are held in 64 bits, so every value of the traced program's integer types fits;
// booleans as 0 and 1, characters by their code (one byte), strings as UTF-8 bytes, reals (an
// IEEE double) by their 64 bits.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace bubble {

// A real as a teacher writes it on the board: six significant digits (more when its whole part
// has more), at least one decimal, trailing zeros dropped: 2.5, 0.333333, 0.00125, 3.0, -12.75,
// 1234567.9; a number of 10^15 or more, or under 10^-4, with a power of ten: 1.0E+20, 2.5E-07.
inline std::string RealCaption(double x) {
    char buf[400];
    const double a = std::fabs(x);
    if (a != 0 && (a >= 1e15 || a < 1e-4)) {
        auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 5);
        std::string s(buf, r.ptr);
        const std::size_t e = s.find('e');
        std::string mantissa = s.substr(0, e);
        while (mantissa.back() == '0' && mantissa[mantissa.size() - 2] != '.')
            mantissa.pop_back();
        std::string exponent = s.substr(e + 1); // +20, -07
        if (exponent.size() < 3)
            exponent.insert(1, "0");
        return mantissa + "E" + exponent;
    }
    // Six significant digits: those of the whole part, then decimals; under 1, the zeros after
    // the point do not count.
    int decimals = 5;
    if (a >= 1)
        for (double p = 10; p <= a && decimals > 1; p *= 10)
            --decimals;
    else
        for (decimals = 6; a != 0 && a < std::pow(10.0, 5 - decimals);)
            ++decimals;
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    while (s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

// Enum: a value of an enumeration, its ordinal number in integer and its name in text.
// Set: a set, its element count in integer and its elements as text shows them, "[a, e, i]".
enum class Type : unsigned char { Integer, Boolean, Char, String, Real, Enum, Set };

struct Value {
    Type type = Type::Integer;
    bool known = false; // false until the run first writes the variable
    std::int64_t integer = 0;
    std::string text; // Type::String; Type::Enum: the value's name; Type::Set: "[a, e, i]"

    static Value Integer(std::int64_t v) { return {Type::Integer, true, v, {}}; }
    static Value Boolean(bool v) { return {Type::Boolean, true, v ? 1 : 0, {}}; }
    static Value Char(unsigned char c) { return {Type::Char, true, c, {}}; }
    static Value String(std::string s) { return {Type::String, true, 0, std::move(s)}; }
    static Value Real(double v) { return {Type::Real, true, std::bit_cast<std::int64_t>(v), {}}; }
    static Value Enum(std::int64_t ordinal, std::string name) {
        return {Type::Enum, true, ordinal, std::move(name)};
    }
    static Value Set(std::int64_t count, std::string shown) {
        return {Type::Set, true, count, std::move(shown)};
    }
    static Value Unknown(Type t) { return {t, false, 0, {}}; }

    bool boolean() const { return integer != 0; }
    double real() const { return std::bit_cast<double>(integer); }

    // What a cell or box shows: "?!" until written, "T" or "F", the decimal number, the
    // character, the string, the real as RealCaption writes it.
    std::string Caption() const {
        if (!known)
            return "?!";
        switch (type) {
        case Type::Boolean:
            return integer ? "T" : "F";
        case Type::Char:
            return std::string(1, static_cast<char>(integer));
        case Type::String:
        case Type::Enum:
        case Type::Set:
            return text;
        case Type::Real:
            return RealCaption(real());
        case Type::Integer:
            break;
        }
        return std::to_string(integer);
    }

    friend bool operator==(const Value&, const Value&) = default;
};

// A string whose character `index` (1..) the run wrote (c): within its length its text changes;
// past it, where a short string keeps bytes unseen, it stays as it was.
inline void PutCharacter(Value& s, int index, const Value& c) {
    if (!s.known)
        s = Value::String({});
    if (index >= 1 && static_cast<std::size_t>(index) <= s.text.size())
        s.text[static_cast<std::size_t>(index - 1)] = static_cast<char>(c.integer);
}

} // namespace bubble
