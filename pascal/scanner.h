#pragma once
// The scanner: program text to tokens, with the line and column where each begins. Identifiers
// and key words are case-insensitive, as in Pascal; comments ({ }, (* *), //) are skipped, { }
// and (* *) nesting as in Free Pascal's objfpc mode.
// Words that Free Pascal reserves for what this interpreter does not trace come out as
// Tok::Reserved, so the parser can name the construct it refuses.

#include "diagnostic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bubble::pascal {

enum class Tok : unsigned char {
    End, // the end of the text
    Identifier,
    Number,
    String, // a string literal, its quotes and '' undone, #n codes joined
    Real,   // a number with a fraction or an exponent
    // symbols
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Semicolon,
    Colon,
    Assign,
    Dot,
    DotDot,
    Caret,
    At,
    PlusAssign, // += and its kin: C's, not Pascal's
    // key words
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    EndWord,
    For,
    Function,
    If,
    Mod,
    Not,
    Of,
    Or,
    Procedure,
    Program,
    Repeat,
    Then,
    To,
    Until,
    Var,
    While,
    Xor,
    Reserved, // a reserved word of Free Pascal for something not traced here
    Directive // {$...}: a compiler directive
};

struct Token {
    Tok kind = Tok::End;
    int line = 1;
    int column = 1;
    std::string_view text; // as written in the program
    std::int64_t number = 0;
    bool big = false;   // Tok::Number: a decimal from 2^63 to 2^64 - 1, number its low 64 bits
    std::string string; // Tok::String: the literal's bytes
};

struct Scan {
    std::vector<Token> tokens; // ends with Tok::End
    Diagnostic error;          // problem None when the whole text was read
};

Scan Tokens(std::string_view source);

// The program's lines, without their line breaks, numbered as the scanner numbers them: \n, \r,
// \r\n and \n\r each end a line. The break after the last line makes no empty line of its own.
std::vector<std::string_view> Lines(std::string_view source);

// How a token is named in a message: a key word or symbol as written, an identifier or a
// number as it stands, "end of the program" for the end.
std::string Spelling(const Token& t);
// The fixed spelling of a symbol or key word ("';'", "then"), for what was expected.
std::string_view Spelling(Tok kind);

} // namespace bubble::pascal
