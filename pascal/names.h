#pragma once
// Free Pascal's standard names for what this interpreter does not trace (types such as single
// and text, routines such as length or halt): met in a program, they are refused by name rather
// than called undeclared.

#include <array>
#include <string_view>

namespace bubble::pascal {

// One name a line:
// clang-format off
inline constexpr std::array<std::string_view, 58> kUnsupportedNames{
    "single",
    "extended",
    "currency",
    "comp",
    "byte",
    "word",
    "shortint",
    "smallint",
    "cardinal",
    "longword",
    "qword",
    "dword",
    "text",
    "ansistring",
    "widestring",
    "unicodestring",
    "pchar",
    "shortstring",
    "ansichar",
    "widechar",
    "bytebool",
    "halt",
    "assign",
    "reset",
    "rewrite",
    "append",
    "close",
    "sizeof",
    "new",
    "dispose",
    "getmem",
    "freemem",
    "uppercase",
    "fillchar",
    "move",
    "setlength",
    "writestr",
    "readstr",
    "trim",
    "inttostr",
    "strtoint",
    "format",
    "sleep",
    "keypressed",
    "paramstr",
    "paramcount",
    "swap",
    "hi",
    "lo",
    "ptr",
    "addr",
    "assigned",
    "include",
    "exclude",
    "flush",
    "assignfile",
    "closefile",
    "power",
};
// clang-format on

// Case-insensitive.
inline bool IsUnsupportedName(std::string_view name) {
    for (std::string_view u : kUnsupportedNames) {
        if (u.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < u.size() && same; ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            same = c == u[i];
        }
        if (same)
            return true;
    }
    return false;
}

} // namespace bubble::pascal
