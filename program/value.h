#pragma once
// A traced variable's value as the view shows it: its type, whether the run has written it yet,
// and the value itself. A cell or box is painted from one of these, and the words people hear
// are made from it, never from the caption it shows.
//
// Integers are held in 64 bits, so every value of the traced program's integer types fits;
// booleans as 0 and 1, characters by their code (one byte), strings as UTF-8 bytes.

#include <cstdint>
#include <string>

namespace bubble {

// Enum: a value of an enumeration, its ordinal number in integer and its name in text.
// Set: a set, its element count in integer and its elements as text shows them, "[a, e, i]".
enum class Type : unsigned char { Integer, Boolean, Char, String, Enum, Set };

struct Value {
    Type type = Type::Integer;
    bool known = false; // false until the run first writes the variable
    std::int64_t integer = 0;
    std::string text; // Type::String; Type::Enum: the value's name; Type::Set: "[a, e, i]"

    static Value Integer(std::int64_t v) { return {Type::Integer, true, v, {}}; }
    static Value Boolean(bool v) { return {Type::Boolean, true, v ? 1 : 0, {}}; }
    static Value Char(unsigned char c) { return {Type::Char, true, c, {}}; }
    static Value String(std::string s) { return {Type::String, true, 0, std::move(s)}; }
    static Value Enum(std::int64_t ordinal, std::string name) {
        return {Type::Enum, true, ordinal, std::move(name)};
    }
    static Value Set(std::int64_t count, std::string shown) {
        return {Type::Set, true, count, std::move(shown)};
    }
    static Value Unknown(Type t) { return {t, false, 0, {}}; }

    bool boolean() const { return integer != 0; }

    // What a cell or box shows: "?!" until written, "T" or "F", the decimal number, the
    // character, the string.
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
