/*
 * Turns Pascal source text into a list of tokens, each with its line and column, and splits the
 * same text into lines. One cursor moves through the text: blanks and comments are skipped, the
 * place is noted, then one token is read, until the text ends or a problem stops the scan. Words,
 * numbers, literals and directives are told apart by their first characters; symbols come last,
 * from a table. Token positions and the split into lines rest on one rule for line breaks, so
 * their numbers agree. The spelling functions go the other way, from a token or its kind back to
 * text.
 */
#include "scanner.h"

#include <array>
#include <cctype>
#include <utility>

namespace bubble::pascal {
namespace {

// A keyword and the kind of token it gives. The text must be in lower case, because SameWord folds
// only the word from the source.
struct Word {
    std::string_view text;
    Tok kind;
};

// Searched from end to end for each word, so order does not matter, but a word must not stand both
// here and in kReserved: this table would win.
constexpr std::array kWords{
    Word{"and", Tok::And},         Word{"array", Tok::Array},   Word{"begin", Tok::Begin},
    Word{"case", Tok::Case},       Word{"const", Tok::Const},   Word{"div", Tok::Div},
    Word{"do", Tok::Do},           Word{"downto", Tok::Downto}, Word{"else", Tok::Else},
    Word{"end", Tok::EndWord},     Word{"for", Tok::For},       Word{"function", Tok::Function},
    Word{"if", Tok::If},           Word{"mod", Tok::Mod},       Word{"not", Tok::Not},
    Word{"of", Tok::Of},           Word{"or", Tok::Or},         Word{"procedure", Tok::Procedure},
    Word{"program", Tok::Program}, Word{"repeat", Tok::Repeat}, Word{"then", Tok::Then},
    Word{"to", Tok::To},           Word{"until", Tok::Until},   Word{"var", Tok::Var},
    Word{"while", Tok::While},     Word{"xor", Tok::Xor},
};

// Free Pascal's other reserved words (objfpc mode): each starts a construct not traced here.
constexpr std::array<std::string_view, 44> kReserved{"as",
                                                     "asm",
                                                     "class",
                                                     "constructor",
                                                     "destructor",
                                                     "dispinterface",
                                                     "except",
                                                     "exports",
                                                     "file",
                                                     "finalization",
                                                     "finally",
                                                     "goto",
                                                     "implementation",
                                                     "in",
                                                     "inherited",
                                                     "initialization",
                                                     "inline",
                                                     "interface",
                                                     "is",
                                                     "label",
                                                     "library",
                                                     "nil",
                                                     "object",
                                                     "on",
                                                     "operator",
                                                     "out",
                                                     "packed",
                                                     "property",
                                                     "raise",
                                                     "record",
                                                     "resourcestring",
                                                     "set",
                                                     "shl",
                                                     "shr",
                                                     "string",
                                                     "threadvar",
                                                     "try",
                                                     "type",
                                                     "unit",
                                                     "uses",
                                                     "with",
                                                     "self",
                                                     "absolute",
                                                     "specialize"};

// Folds ASCII letters only and ignores the locale; the bytes of a UTF-8 character pass through
// unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares without regard to case, but only a is folded: b must already be in lower case.
// SameWord("BEGIN", "begin") is true, SameWord("begin", "BEGIN") is false.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i])
            return false;
    return true;
}

// The underscore counts as a letter, so a name may start with it. Bytes of 0x80 and above do not,
// so an accented letter outside a literal or comment ends in BadCharacter.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the line break at k ends: \n, \r, and the pairs \r\n and \n\r each end a line, as in
// Free Pascal. k itself when no line break stands there.
std::size_t BreakEnd(std::string_view s, std::size_t k) {
    // Callers take a result equal to k as "no break here", and the end of the text gives the same
    // answer.
    if (k >= s.size() || (s[k] != '\n' && s[k] != '\r'))
        return k;
    // The two characters must differ to make a pair: "\r\n" is one break of two bytes, while
    // "\n\n" is two breaks, so an empty line is still counted.
    if (k + 1 < s.size() && (s[k + 1] == '\n' || s[k + 1] == '\r') && s[k + 1] != s[k])
        return k + 2;
    return k + 1;
}

// Holds the cursor and the line count for one pass over the text. Nothing rewinds them, so an
// object is good for a single Run.
class Scanner {
public:
    // Free Pascal takes a Ctrl+Z byte for the end of the text: what follows is never read.
    explicit Scanner(std::string_view s) : s_(s.substr(0, s.find('\x1a'))), size_(s.size()) {}

    // The list is closed by an end token on every path, also after a problem, so a reader of the
    // tokens can rely on finding one.
    Scan Run() {
        Scan out;
        // Measured on the whole text, so bytes behind a Ctrl+Z count towards the limit although
        // they are not scanned.
        if (size_ > kMaxSourceBytes) {
            // The values go in by position and depend on the order of Diagnostic's fields. The
            // actual size and the limit are both passed along.
            out.error = {Problem::TooLong,
                         1,
                         1,
                         {},
                         {},
                         {},
                         static_cast<std::int64_t>(size_),
                         0,
                         static_cast<std::int64_t>(kMaxSourceBytes)};
            out.tokens.push_back({});
            return out;
        }
        // A guess at one token for every three bytes, to save regrowth: 300 bytes reserve 101
        // places. The list still grows if there are more.
        out.tokens.reserve(s_.size() / 3 + 1);
        // colAt_ moves along with i_, because the mark would otherwise count as one character and
        // the first word of the file would stand in column 2 instead of 1.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") { // a UTF-8 byte order mark, as editors write it
            i_ = 3;
            colAt_ = 3;
            bom_ = true;
        }
        while (true) {
            if (!SkipBlanks(out.error))
                break;
            Token t;
            // The place is taken after the blanks and before Next moves the cursor, so it is that
            // of the token's first character.
            t.line = line_;
            t.column = Column();
            if (i_ >= s_.size()) {
                out.tokens.push_back(std::move(t));
                return out;
            }
            if (!Next(t, out.error))
                break;
            out.tokens.push_back(std::move(t));
        }
        // Reached only after a problem: the end token stands where the scan stopped, and the
        // tokens read before it are kept.
        Token end;
        end.line = line_;
        end.column = Column();
        out.tokens.push_back(std::move(end));
        return out;
    }

private:
    // Columns count characters, not bytes; counted on from the last call, so a long line
    // costs no more than its length.
    int Column() {
        // The cached column is of no use when it belongs to an earlier line or lies beyond the
        // cursor; counting then starts again at the line's first byte.
        if (colAt_ < lineStart_ || colAt_ > i_) {
            colAt_ = lineStart_;
            col_ = 1;
        }
        // Continuation bytes of UTF-8 (10xxxxxx) are not counted. With é stored as two bytes, the
        // b in "é b" is at byte 3 but in column 3, not 4. A tab counts as one.
        for (; colAt_ < i_; ++colAt_)
            if ((static_cast<unsigned char>(s_[colAt_]) & 0xC0) != 0x80)
                ++col_;
        return col_;
    }
    // Lets the code look ahead without a bounds check. A NUL byte in the text gives the same
    // answer as the end, so loops that must tell them apart compare with s_.size().
    char At(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
    // Moves past one character, or past one line break: \n, \r, \r\n or \n\r.
    void Advance() {
        // The caller must make sure that i_ is still inside the text; at the end this would step
        // past it.
        const std::size_t next = BreakEnd(s_, i_);
        if (next == i_) {
            ++i_;
            return;
        }
        // The new line starts right behind the whole break, and Column counts from there.
        i_ = next;
        ++line_;
        lineStart_ = i_;
    }

    // Fills in what the scanner's problems have in common; the other fields keep their defaults.
    // The underscore keeps the name apart from the type Problem.
    Diagnostic Problem_(Problem p, int line, int column, std::string found = {}) {
        Diagnostic d;
        d.problem = p;
        d.line = line;
        d.column = column;
        d.found = std::move(found);
        return d;
    }

    // Skips blanks and comments; false (with the error) on an unterminated comment, or on a
    // compiler directive, which comes out as a token instead.
    bool SkipBlanks(Diagnostic& error) {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            // A NUL byte is a blank to Free Pascal, as it is in a string literal.
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' ||
                c == '\0') {
                Advance();
            } else if (c == '{' && At(i_ + 1) != '$') {
                // Comments nest, as in Free Pascal's objfpc mode: { { } } is one comment.
                // Only braces count inside braces.
                const int line = line_, column = Column();
                // The first pass counts the opening brace itself, hence the do loop. Over
                // "{a{b}c}" the depth runs 1, 1, 2, 2, 1, 1, 0. The place saved above makes the
                // error point at the outermost opening, not at the end of the text.
                int depth = 0;
                do {
                    if (i_ >= s_.size()) {
                        error = Problem_(Problem::UnterminatedComment, line, column);
                        return false;
                    }
                    depth += s_[i_] == '{' ? 1 : s_[i_] == '}' ? -1 : 0;
                    Advance();
                } while (depth > 0);
            } else if (c == '(' && At(i_ + 1) == '*' && At(i_ + 2) != '$') {
                const int line = line_, column = Column();
                // Both characters are passed at once, so the star of the opening cannot also serve
                // to close: "(*)" only opens a comment here.
                i_ += 2;
                if (!SkipStarComment()) {
                    error = Problem_(Problem::UnterminatedComment, line, column);
                    return false;
                }
            } else if (c == '/' && At(i_ + 1) == '/') {
                // The line break itself is left for the next round, where the blank branch passes
                // it and counts the line.
                while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r')
                    Advance();
            } else {
                // A directive's opening ends up here too, since the comment branches turn down a
                // '$'. The cursor stays on it and Next makes the token.
                break;
            }
        }
        return true;
    }

    // The rest of a (* *) comment, its opening already passed; false when the text ends
    // first. (* *) nest within it as Free Pascal counts them: "(*" opens one unless a ")"
    // follows at once, and "(*)" then closes one.
    bool SkipStarComment() {
        // The depth starts at 1 for the opening the caller passed. "a (* b *) c *)" takes it to 2,
        // back to 1, then to 0, where the comment ends.
        int depth = 1;
        enum { Other, Star, Paren, ParenStar } seen = Other; // what the last characters were
        while (i_ < s_.size()) {
            const char c = s_[i_];
            Advance();
            // Whether "(*" opens a comment is known only one character later, so the count is
            // raised here, when that character turns out not to be ")".
            if (seen == ParenStar && c != ')')
                ++depth;
            if (c == '*') {
                seen = seen == Paren ? ParenStar : Star;
            } else if (c == ')' && (seen == Star || seen == ParenStar)) {
                if (--depth == 0)
                    return true;
                // The star has been used up by this close, so a second ")" right after it closes
                // nothing.
                seen = Other;
            } else {
                seen = c == '(' ? Paren : Other;
            }
        }
        return false;
    }

    // Reads one token at i_, which must be inside the text and not on a blank, and leaves i_ just
    // behind it. On false the error is set and the caller drops the token.
    bool Next(Token& t, Diagnostic& error) {
        const std::size_t start = i_;
        const char c = s_[i_];
        if (IsLetter(c)) {
            while (i_ < s_.size() && (IsLetter(s_[i_]) || IsDigit(s_[i_])))
                ++i_;
            t.text = s_.substr(start, i_ - start);
            t.kind = Tok::Identifier;
            // Keywords are tried first, then the reserved words, and what is in neither table
            // stays an identifier.
            for (const Word& w : kWords)
                if (SameWord(t.text, w.text))
                    t.kind = w.kind;
            if (t.kind == Tok::Identifier)
                for (std::string_view r : kReserved)
                    if (SameWord(t.text, r))
                        t.kind = Tok::Reserved;
            return true;
        }
        // A '$' with no hexadecimal digit behind it is not a number; no symbol matches it either,
        // so it ends as BadCharacter.
        if (IsDigit(c) || (c == '$' && std::isxdigit(static_cast<unsigned char>(At(i_ + 1))))) {
            return Number(t, error);
        }
        if (c == '\'' || c == '#')
            return String(t, error);
        // An ordinary comment cannot get here, as SkipBlanks has already passed it. A directive
        // that is never closed runs to the end of the text.
        if (c == '{' || (c == '(' && At(i_ + 1) == '*')) { // {$ or (*$: a directive
            const char close = c == '{' ? '}' : ')';
            while (i_ < s_.size() && s_[i_] != close)
                Advance();
            if (i_ < s_.size())
                ++i_;
            t.kind = Tok::Directive;
            // Only the kept text is cut to 40 bytes; the cursor has already passed the whole
            // directive.
            t.text = s_.substr(start, std::min<std::size_t>(i_ - start, 40));
            return true;
        }
        struct Sym {
            std::string_view text;
            Tok kind;
        };
        // The first match wins, so the two-character symbols must stand before the single ones:
        // otherwise ":=" would come out as ":" and "=". "(." and ".)" are other spellings of the
        // brackets. The four compound assignments share one kind and differ only in the token's
        // text.
        static constexpr std::array kSymbols{
            Sym{":=", Tok::Assign},     Sym{"<=", Tok::LessEqual},  Sym{">=", Tok::GreaterEqual},
            Sym{"<>", Tok::NotEqual},   Sym{"..", Tok::DotDot},     Sym{"+=", Tok::PlusAssign},
            Sym{"-=", Tok::PlusAssign}, Sym{"*=", Tok::PlusAssign}, Sym{"/=", Tok::PlusAssign},
            Sym{"(.", Tok::LBracket},   Sym{".)", Tok::RBracket},   Sym{"+", Tok::Plus},
            Sym{"-", Tok::Minus},       Sym{"*", Tok::Star},        Sym{"/", Tok::Slash},
            Sym{"=", Tok::Equal},       Sym{"<", Tok::Less},        Sym{">", Tok::Greater},
            Sym{"(", Tok::LParen},      Sym{")", Tok::RParen},      Sym{"[", Tok::LBracket},
            Sym{"]", Tok::RBracket},    Sym{",", Tok::Comma},       Sym{";", Tok::Semicolon},
            Sym{":", Tok::Colon},       Sym{".", Tok::Dot},         Sym{"^", Tok::Caret},
            Sym{"@", Tok::At},
        };
        for (const Sym& s : kSymbols)
            if (s_.substr(i_, s.text.size()) == s.text) {
                i_ += s.text.size();
                t.kind = s.kind;
                t.text = s.text;
                return true;
            }
        // One whole UTF-8 character, for the message.
        std::size_t n = 1;
        // Takes the continuation bytes after the first, four bytes at most, so the message does
        // not show half a character.
        while (i_ + n < s_.size() && (static_cast<unsigned char>(s_[i_ + n]) & 0xC0) == 0x80 &&
               n < 4)
            ++n;
        error = Problem_(Problem::BadCharacter, line_, Column(), std::string(s_.substr(i_, n)));
        return false;
    }

    // Next calls this only on a digit, or on a '$' with a hexadecimal digit behind it, so there is
    // at least one digit to read.
    bool Number(Token& t, Diagnostic& error) {
        const std::size_t start = i_;
        const int column = Column();
        unsigned base = 10;
        if (s_[i_] == '$') {
            base = 16;
            ++i_;
        }
        std::uint64_t v = 0;
        bool tooLarge = false;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            unsigned d;
            if (IsDigit(c))
                d = static_cast<unsigned>(c - '0');
            else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
                d = static_cast<unsigned>(Lower(c) - 'a' + 10);
            else
                break;
            // Tests before multiplying whether v * base + d would pass 2^64 - 1. With v =
            // 1844674407370955161 a next digit 5 just fits, since (max - 5) / 10 equals v; a 6
            // gives a limit one lower and is too large.
            if (v > (~std::uint64_t{0} - d) / base)
                tooLarge = true;
            // After an overflow v wraps round and is worthless, but the loop goes on so that the
            // token covers all its digits.
            v = v * base + d;
            ++i_;
        }
        t.kind = Tok::Number;
        // 1.5 or 1e3: a real number (but 1..5 is a range).
        if (base == 10 && ((At(i_) == '.' && IsDigit(At(i_ + 1))) || Lower(At(i_)) == 'e')) {
            if (At(i_) == '.') {
                ++i_;
                while (IsDigit(At(i_)))
                    ++i_;
            }
            if (Lower(At(i_)) == 'e') {
                ++i_;
                if (At(i_) == '+' || At(i_) == '-')
                    ++i_;
                while (IsDigit(At(i_)))
                    ++i_;
            }
            // A real keeps only its text, and v is not used for it. That is why many digits before
            // the point are no error: tooLarge matters to whole numbers alone.
            t.kind = Tok::Real;
        }
        t.text = s_.substr(start, i_ - start);
        if (t.kind == Tok::Number && tooLarge) {
            error = Problem_(Problem::NumberTooLarge, line_, column, std::string(t.text));
            return false;
        }
        // Free Pascal's constants reach up to 2^64 - 1 (a qword).
        t.big = base == 10 && v > static_cast<std::uint64_t>(INT64_MAX);
        // Values from 2^63 up turn negative here. For a decimal number big records that; a
        // hexadecimal one is taken as its bits, so $FFFFFFFFFFFFFFFF is -1 with big false.
        t.number = static_cast<std::int64_t>(v);
        return true;
    }

    // 'it''s' and #13#10 pieces, side by side, make one literal.
    bool String(Token& t, Diagnostic& error) {
        // Each round of the outer loop reads one piece, quoted or #code, and appends to t.string.
        // 'a'#13'b' gives three characters; a blank between pieces ends the literal.
        const std::size_t start = i_;
        t.kind = Tok::String;
        while (i_ < s_.size() && (s_[i_] == '\'' || s_[i_] == '#')) {
            if (s_[i_] == '#') {
                ++i_;
                std::uint64_t code = 0;
                bool digits = false;
                // The bound on code stops the sum long before it could overflow; a number cut off
                // there is far above 255 and is refused below.
                while (IsDigit(At(i_)) && code < 100000) {
                    code = code * 10 + static_cast<unsigned>(s_[i_] - '0');
                    ++i_;
                    digits = true;
                }
                // A '#' needs decimal digits and a value that fits one byte: #255 is accepted,
                // while #256 and a bare '#' are not.
                if (!digits || code > 255) {
                    error = Problem_(Problem::BadCharacter, line_, Column(), "#");
                    return false;
                }
                t.string += static_cast<char>(code);
                continue;
            }
            // The place of this piece's opening quote. If the second quoted piece of 'a'#13'b is
            // never closed, the error points at column 7 of the literal, not at its start.
            const int column = Column();
            ++i_;
            while (true) {
                // A literal cannot run over a line break, so i_ may move here without Advance and
                // the line count stays right.
                if (i_ >= s_.size() || s_[i_] == '\n' || s_[i_] == '\r') {
                    error = Problem_(Problem::UnterminatedString, line_, column);
                    return false;
                }
                if (s_[i_] == '\'') {
                    // A doubled quote must be looked for before the closing one: in 'it''s' the
                    // first of the pair would otherwise end the piece.
                    if (At(i_ + 1) == '\'') {
                        t.string += '\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                // Behind a byte order mark Free Pascal takes the text as UTF-8 and writes it
                // in the system's code page, which its programs leave at plain ASCII: every
                // other character comes out as '?'.
                const auto c = static_cast<unsigned char>(s_[i_++]);
                // With the mark, the first byte of a character gives '?' and its continuation
                // bytes give nothing, so a two-byte é becomes one '?'. Without it both bytes are
                // copied as they are.
                if (c == 0) // Free Pascal reads a NUL byte in its program text as a blank
                    t.string += ' ';
                else if (!bom_ || c < 0x80)
                    t.string += static_cast<char>(c);
                else if ((c & 0xC0) != 0x80)
                    t.string += '?';
            }
        }
        // The text keeps the spelling, quotes and codes included, while t.string holds the value.
        t.text = s_.substr(start, i_ - start);
        return true;
    }

    // The text up to the first Ctrl+Z, if there is one. It is a view, so the source must outlive
    // the scanner.
    std::string_view s_;
    std::size_t size_; // of the whole text
    // Byte offset of the next character to read.
    std::size_t i_ = 0;
    // Counts from 1 and is raised only in Advance, so code that moves i_ directly must not cross a
    // line break.
    int line_ = 1;
    std::size_t lineStart_ = 0;
    // A pair with col_, which is the column of the byte at colAt_; change both together.
    std::size_t colAt_ = 0;
    int col_ = 1;
    // Set by Run before the first token and read only for the characters of a string literal.
    bool bom_ = false;
};

} // namespace

Scan Tokens(std::string_view source) {
    return Scanner(source).Run();
}

// Splits without the breaks themselves: "a\r\nb" gives "a" and "b". The views point into source,
// which must outlive them. Unlike the scanner, this neither stops at a Ctrl+Z nor drops a byte
// order mark.
std::vector<std::string_view> Lines(std::string_view source) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < source.size();) {
        const std::size_t next = BreakEnd(source, k);
        if (next == k) {
            ++k;
            continue;
        }
        lines.push_back(source.substr(start, k - start));
        start = k = next;
    }
    if (start < source.size() || lines.empty())
        lines.push_back(source.substr(start));
    return lines;
}

// Gives the fixed spelling of a kind, a general word for identifiers and numbers, and nothing for
// kinds that have neither.
std::string_view Spelling(Tok kind) {
    switch (kind) {
    case Tok::End:
        return "";
    case Tok::Identifier:
        return "identifier";
    case Tok::Number:
        return "number";
    case Tok::String:
    case Tok::Real:
    case Tok::Reserved:
    case Tok::Directive:
        return "";
    case Tok::Plus:
        return "+";
    case Tok::Minus:
        return "-";
    case Tok::Star:
        return "*";
    case Tok::Slash:
        return "/";
    case Tok::Equal:
        return "=";
    case Tok::NotEqual:
        return "<>";
    case Tok::Less:
        return "<";
    case Tok::LessEqual:
        return "<=";
    case Tok::Greater:
        return ">";
    case Tok::GreaterEqual:
        return ">=";
    case Tok::LParen:
        return "(";
    case Tok::RParen:
        return ")";
    case Tok::LBracket:
        return "[";
    case Tok::RBracket:
        return "]";
    case Tok::Comma:
        return ",";
    case Tok::Semicolon:
        return ";";
    case Tok::Colon:
        return ":";
    case Tok::Assign:
        return ":=";
    case Tok::Dot:
        return ".";
    case Tok::DotDot:
        return "..";
    case Tok::Caret:
        return "^";
    case Tok::At:
        return "@";
    // Stands for all four compound assignments; the token's own text tells which one was written.
    case Tok::PlusAssign:
        return "+=";
    case Tok::And:
        return "and";
    case Tok::Array:
        return "array";
    case Tok::Begin:
        return "begin";
    case Tok::Case:
        return "case";
    case Tok::Const:
        return "const";
    case Tok::Div:
        return "div";
    case Tok::Do:
        return "do";
    case Tok::Downto:
        return "downto";
    case Tok::Else:
        return "else";
    case Tok::EndWord:
        return "end";
    case Tok::For:
        return "for";
    case Tok::Function:
        return "function";
    case Tok::If:
        return "if";
    case Tok::Mod:
        return "mod";
    case Tok::Not:
        return "not";
    case Tok::Of:
        return "of";
    case Tok::Or:
        return "or";
    case Tok::Procedure:
        return "procedure";
    case Tok::Program:
        return "program";
    case Tok::Repeat:
        return "repeat";
    case Tok::Then:
        return "then";
    case Tok::To:
        return "to";
    case Tok::Until:
        return "until";
    case Tok::Var:
        return "var";
    case Tok::While:
        return "while";
    case Tok::Xor:
        return "xor";
    }
    // There is no default above, so a compiler can warn when a new kind is left out. This return
    // serves values outside the enumeration.
    return "";
}

// Uses the token's own text, so a keyword keeps the case it was written in.
std::string Spelling(const Token& t) {
    if (t.kind == Tok::End)
        return {};
    std::string s(t.text);
    // Counts bytes, and the result is 43 at most with the dots. A directive was already cut to 40
    // when scanned, so it gets no dots.
    if (s.size() > 40)
        s = s.substr(0, 40) + "...";
    return s;
}

} // namespace bubble::pascal
