#include "parser.h"

#include "names.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace bubble::pascal {
namespace {

struct Failure {
    Diagnostic d;
};
struct Stop {}; // too many problems: reading stops

// How many characters a token takes on its line.
int Width(const Token& t) {
    int n = 0;
    for (char c : t.text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

class Parser {
public:
    explicit Parser(std::vector<Token>& tokens) : t_(tokens) {}

    void Run() {
        if (Is(Tok::Program)) {
            Next();
            tree_.name = Expect(Tok::Identifier).text;
            if (Is(Tok::LParen)) { // program p(input, output);
                Next();
                Expect(Tok::Identifier);
                while (Accept(Tok::Comma))
                    Expect(Tok::Identifier);
                Expect(Tok::RParen);
            }
            Expect(Tok::Semicolon);
        }
        if (Is(Tok::Reserved) && Lowered(Peek().text) == "uses") {
            // uses crt: its screen routines; any other unit is refused by its name.
            Next();
            do {
                const Token& unit = Expect(Tok::Identifier);
                if (Lowered(unit.text) != "crt")
                    Unsupported(unit, "the unit " + std::string(unit.text));
                tree_.crt = true;
            } while (Accept(Tok::Comma));
            Expect(Tok::Semicolon);
        }
        Declarations(tree_.decls);
        const Token& begin = Peek();
        if (!Is(Tok::Begin))
            Fail(Problem::Expected, begin, "begin");
        Next();
        tree_.main = Statements(Tok::EndWord);
        const Token& end = Expect(Tok::EndWord);
        tree_.endLine = end.line;
        tree_.endColumn = end.column;
        Expect(Tok::Dot);
    }

    std::size_t Position() const { return i_; }

    // Reads the program, noting every problem it can read past (Errors()).
    void Read() {
        try {
            Run();
        } catch (const Failure& f) {
            try {
                Note(f.d);
            } catch (const Stop&) {
            }
        } catch (const Stop&) {
        }
    }
    Tree Take() { return std::move(tree_); }
    const std::vector<Diagnostic>& Errors() const { return errors_; }

private:
    const Token& Peek(int ahead = 0) const {
        const auto k = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(i_) + ahead, 0,
                                                  static_cast<std::ptrdiff_t>(t_.size()) - 1);
        return t_[static_cast<std::size_t>(k)];
    }
    bool Is(Tok k) const { return Peek().kind == k; }
    const Token& Next() {
        const Token& t = Peek();
        if (i_ + 1 < t_.size())
            ++i_;
        last_ = &t;
        return t;
    }
    bool Accept(Tok k) {
        if (!Is(k))
            return false;
        Next();
        return true;
    }
    const Token& Expect(Tok k) {
        if (!Is(k)) {
            Refused(Peek());
            Fail(Problem::Expected, Peek(),
                 std::string(k == Tok::Identifier ? "identifier" : Spelling(k)));
        }
        return Next();
    }

    [[noreturn]] void Fail(Problem p, const Token& at, std::string expected = {},
                           std::string name = {}) {
        Diagnostic d;
        d.problem = p;
        d.line = at.line;
        d.column = at.column;
        d.expected = std::move(expected);
        d.found = Spelling(at);
        d.name = std::move(name);
        throw Failure{std::move(d)};
    }
    [[noreturn]] void Unsupported(const Token& at, std::string construct) {
        Fail(Problem::Unsupported, at, {}, std::move(construct));
    }
    // A token that begins a construct not traced here is refused by that construct's name
    // wherever it stands, before any "expected" message.
    void Refused(const Token& t) {
        switch (t.kind) {
        case Tok::Reserved:
            Unsupported(t, Lowered(t.text));
        case Tok::Caret:
        case Tok::At:
            Unsupported(t, "pointers");
        case Tok::Directive:
            Unsupported(t, "compiler directives");
        case Tok::PlusAssign:
            Unsupported(t, std::string(t.text));
        default:
            break;
        }
    }
    static std::string Lowered(std::string_view s) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return r;
    }

    // One level of real nesting: a statement inside another, or an expression inside
    // parentheses, a call's arguments, an index or a sign. Statements and expressions each nest
    // kMaxDepth deep at most; a long flat chain (a + b + c ..., many statements in a block) is
    // no nesting, and the parser reads it in a loop.
    struct Deeper {
        Deeper(Parser& p, int& depth) : depth_(depth) {
            if (++depth_ > kMaxDepth)
                p.Fail(Problem::TooDeep, p.Peek());
        }
        ~Deeper() { --depth_; }
        int& depth_;
    };

    // Where reading resumes after a declaration that could not be read.
    struct Resume {
        Tok section = Tok::End; // Const, Var, Procedure, or Reserved: a part not traced
        std::size_t item = 0;   // the failing item's first place in the order
        std::size_t routines = 0;
        const Token* name = nullptr; // a routine's name
        bool types = false;          // a type section
        bool resumes = false;
        // In a type section read: where the declaration being read begins, and its name.
        bool inTypes = false;
        std::size_t typeStart = 0;
        const Token* typeName = nullptr;
    };

    void Declarations(std::vector<Decl>& order) {
        Resume at;
        while (true) {
            try {
                DeclarationList(order, at);
                return;
            } catch (const Failure& f) {
                if (at.inTypes) {
                    // A type that cannot be read: noted, its name broken where it is used, and
                    // skipped whole (a record to its end); the section goes on after it.
                    Note(f.d);
                    if (at.typeName)
                        tree_.broken.push_back(at.typeName->text);
                    i_ = at.typeStart;
                    SkipDeclaration();
                } else if (at.section == Tok::Reserved) {
                    // A part not traced (type, label, ...): noted, and skipped with its items;
                    // a type section's names are broken where they are used.
                    Note(f.d);
                    if (at.types && Peek(1).kind == Tok::Identifier)
                        tree_.broken.push_back(Peek(1).text);
                    SkipDeclaration();
                    while (Is(Tok::Identifier)) {
                        if (at.types)
                            tree_.broken.push_back(Peek().text);
                        SkipDeclaration();
                    }
                } else if (at.section == Tok::Procedure && tree_.routines.size() == at.routines) {
                    // Its heading: the routine is skipped whole.
                    if (at.name->kind == Tok::Identifier)
                        tree_.broken.push_back(at.name->text);
                    order.resize(at.item);
                    Note(f.d);
                    SkipRoutine();
                } else if (at.section == Tok::Procedure) {
                    Note(f.d);
                    SkipDeclaration();
                } else {
                    Forget(order, at.item, f.d);
                }
                at.resumes = true;
            }
        }
    }

    // The declarations of a block: the program's or a routine's. Where one cannot be read, the
    // problem is noted (Declarations) and the reading resumes after it, in the same section.
    void DeclarationList(std::vector<Decl>& order, Resume& at) {
        while (true) {
            const bool resumes = std::exchange(at.resumes, false) && Is(Tok::Identifier);
            const bool inTypes = std::exchange(at.inTypes, false);
            if (Accept(Tok::Const) || (resumes && at.section == Tok::Const)) {
                at.section = Tok::Const;
                do {
                    at.item = order.size();
                    const Token& name = Expect(Tok::Identifier);
                    if (Accept(Tok::Colon)) {
                        TypedConstant(order, name);
                        continue;
                    }
                    Expect(Tok::Equal);
                    const int value = Expression();
                    order.push_back({Decl::Constant, static_cast<int>(tree_.constants.size())});
                    tree_.constants.push_back({name.text, name.line, name.column, value});
                    Expect(Tok::Semicolon);
                } while (Is(Tok::Identifier));
            } else if (IsWord("type") || (resumes && inTypes)) {
                if (!resumes || !inTypes)
                    Next(); // "type"
                at.section = Tok::End;
                at.inTypes = true;
                do {
                    at.item = order.size();
                    at.typeStart = i_;
                    at.typeName = nullptr;
                    const Token& name = Expect(Tok::Identifier);
                    at.typeName = &name;
                    Expect(Tok::Equal);
                    TypeDecl t;
                    t.name = name.text;
                    t.line = name.line;
                    t.column = name.column;
                    TypeSpec(t.type);
                    order.push_back({Decl::Type, static_cast<int>(tree_.types.size())});
                    tree_.types.push_back(t);
                    Expect(Tok::Semicolon);
                } while (Is(Tok::Identifier));
                at.inTypes = false;
            } else if (Accept(Tok::Var) || (resumes && at.section == Tok::Var)) {
                at.section = Tok::Var;
                do {
                    at.item = order.size();
                    const std::size_t first = tree_.variables.size();
                    do {
                        const Token& name = Expect(Tok::Identifier);
                        VarDecl v;
                        v.name = name.text;
                        v.line = name.line;
                        v.column = name.column;
                        order.push_back({Decl::Variable, static_cast<int>(tree_.variables.size())});
                        tree_.variables.push_back(v);
                    } while (Accept(Tok::Comma));
                    Expect(Tok::Colon);
                    VarDecl type;
                    TypeSpec(type);
                    for (std::size_t k = first; k < tree_.variables.size(); ++k) {
                        VarDecl& v = tree_.variables[k];
                        v.typeName = type.typeName;
                        v.typeLine = type.typeLine;
                        v.typeColumn = type.typeColumn;
                        v.array = type.array;
                        v.low = type.low;
                        v.high = type.high;
                        v.matrix = type.matrix;
                        v.low2 = type.low2;
                        v.high2 = type.high2;
                        v.rangeLow = type.rangeLow;
                        v.rangeHigh = type.rangeHigh;
                        v.stringLength = type.stringLength;
                        v.enumeration = type.enumeration;
                        v.record = type.record;
                        v.setOf = type.setOf;
                        v.indexType = type.indexType;
                        v.indexLine = type.indexLine;
                        v.indexColumn = type.indexColumn;
                        v.indexType2 = type.indexType2;
                        v.indexLine2 = type.indexLine2;
                        v.indexColumn2 = type.indexColumn2;
                    }
                    if (Is(Tok::Equal))
                        Unsupported(Peek(), "initialized variables");
                    Expect(Tok::Semicolon);
                } while (Is(Tok::Identifier));
            } else if (Is(Tok::Procedure) || Is(Tok::Function)) {
                at.section = Tok::Procedure;
                at.item = order.size();
                at.routines = tree_.routines.size();
                at.name = &Peek(1);
                order.push_back({Decl::Routine, static_cast<int>(tree_.routines.size())});
                RoutineDeclaration();
            } else {
                at.section = Tok::Reserved;
                at.types = Is(Tok::Reserved) && Lowered(Peek().text) == "type";
                Refused(Peek());
                return;
            }
        }
    }

    bool IsWord(std::string_view word) const {
        return Is(Tok::Reserved) && Lowered(Peek().text) == word;
    }

    // A type, as a variable's or a type declaration's: a type's name, string or string[N], a
    // subrange lo..hi, or an array of one of these (two dimensions at most), its index a range
    // of constants or a subrange type's name.
    void TypeSpec(VarDecl& type) {
        if (Accept(Tok::Array)) {
            type.array = true;
            Expect(Tok::LBracket);
            IndexRange(type.low, type.high, type.indexType, type.indexLine, type.indexColumn);
            // array[a..b, c..d] and array[a..b] of array[c..d]: a matrix
            bool second = Accept(Tok::Comma);
            if (!second) {
                Expect(Tok::RBracket);
                Expect(Tok::Of);
                second = Accept(Tok::Array);
                if (second)
                    Expect(Tok::LBracket);
            }
            if (second) {
                type.matrix = true;
                IndexRange(type.low2, type.high2, type.indexType2, type.indexLine2,
                           type.indexColumn2);
                if (Is(Tok::Comma))
                    Unsupported(Peek(), "arrays of more than two dimensions");
                Expect(Tok::RBracket);
                Expect(Tok::Of);
            }
            if (Is(Tok::Array))
                Unsupported(Peek(), "arrays of more than two dimensions");
        }
        if (Is(Tok::LParen)) { // (a, b, c): an enumeration
            if (type.array)
                Unsupported(Peek(), "arrays of an enumeration declared in place");
            const Token& open = Next();
            std::vector<Tree::EnumName> names;
            do {
                const Token& n = Expect(Tok::Identifier);
                names.push_back({n.text, n.line, n.column});
            } while (Accept(Tok::Comma));
            Expect(Tok::RParen);
            type.enumeration = static_cast<int>(tree_.enumerations.size());
            tree_.enumerations.push_back(std::move(names));
            type.typeLine = open.line;
            type.typeColumn = open.column;
            return;
        }
        if (IsWord("record")) { // record a, b: t; c: u end
            if (inRecord_)
                Unsupported(Peek(), "records in records");
            const Token& open = Next();
            std::vector<Tree::RecordField> fields;
            inRecord_ = true;
            while (Is(Tok::Identifier)) {
                const std::size_t first = fields.size();
                do {
                    const Token& n = Expect(Tok::Identifier);
                    fields.push_back({n.text, n.line, n.column, {}});
                } while (Accept(Tok::Comma));
                Expect(Tok::Colon);
                VarDecl field;
                TypeSpec(field);
                for (std::size_t k = first; k < fields.size(); ++k)
                    fields[k].type = field;
                if (!Accept(Tok::Semicolon))
                    break;
            }
            inRecord_ = false;
            if (IsWord("case"))
                Unsupported(Peek(), "variant records");
            Expect(Tok::EndWord);
            type.record = static_cast<int>(tree_.records.size());
            tree_.records.push_back(std::move(fields));
            type.typeLine = open.line;
            type.typeColumn = open.column;
            return;
        }
        if (IsWord("set")) { // set of t
            const Token& at = Next();
            Expect(Tok::Of);
            VarDecl element;
            TypeSpec(element);
            type.setOf = static_cast<int>(tree_.setElements.size());
            tree_.setElements.push_back(element);
            type.typeLine = at.line;
            type.typeColumn = at.column;
            return;
        }
        if (IsWord("packed"))
            Unsupported(Peek(), "packed");
        // string is a reserved word of Free Pascal's, and a type here.
        const bool text = IsWord("string");
        if (!text && !(Is(Tok::Identifier) && Peek(1).kind != Tok::DotDot)) {
            // lo..hi: a subrange of constants
            Refused(Peek());
            const Token& at = Peek();
            type.rangeLow = Expression();
            Expect(Tok::DotDot);
            type.rangeHigh = Expression();
            type.typeLine = at.line;
            type.typeColumn = at.column;
            return;
        }
        const Token& typeName = text ? Next() : Expect(Tok::Identifier);
        if (text && Accept(Tok::LBracket)) {
            type.stringLength = Expression();
            Expect(Tok::RBracket);
        }
        if (IsUnsupportedName(typeName.text))
            Unsupported(typeName, std::string(typeName.text));
        type.typeName = typeName.text;
        type.typeLine = typeName.line;
        type.typeColumn = typeName.column;
    }

    // One index of an array type: low..high, or a type's name.
    void IndexRange(int& low, int& high, std::string_view& name, int& line, int& column) {
        if (Is(Tok::Identifier) && (Peek(1).kind == Tok::RBracket || Peek(1).kind == Tok::Comma)) {
            const Token& t = Next();
            name = t.text;
            line = t.line;
            column = t.column;
            return;
        }
        low = Expression();
        Expect(Tok::DotDot);
        high = Expression();
    }

    // const name: type = value; and = (v1, v2, ...) for an array: name is read already.
    void TypedConstant(std::vector<Decl>& order, const Token& name) {
        VarDecl v;
        TypeSpec(v);
        v.name = name.text;
        v.line = name.line;
        v.column = name.column;
        TypedConstDecl c;
        c.variable = static_cast<int>(tree_.variables.size());
        tree_.variables.push_back(v);
        Expect(Tok::Equal);
        const Token& at = Peek();
        c.line = at.line;
        c.column = at.column;
        if (v.array) {
            Expect(Tok::LParen);
            if (v.matrix) {
                do {
                    Expect(Tok::LParen);
                    do
                        c.values.push_back(Expression());
                    while (Accept(Tok::Comma));
                    Expect(Tok::RParen);
                    c.values.push_back(-1); // the end of a row
                } while (Accept(Tok::Comma));
            } else {
                do
                    c.values.push_back(Expression());
                while (Accept(Tok::Comma));
            }
            Expect(Tok::RParen);
        } else {
            c.value = Expression();
        }
        order.push_back({Decl::TypedConstant, static_cast<int>(tree_.typedConstants.size())});
        tree_.typedConstants.push_back(std::move(c));
        Expect(Tok::Semicolon);
    }

    // A parameter's or a function's type: a plain type name.
    const Token& TypeName() {
        if (Is(Tok::Array))
            Unsupported(Peek(), "array parameters");
        if (Is(Tok::Reserved) && Lowered(Peek().text) == "string") {
            if (Peek(1).kind == Tok::LBracket)
                Unsupported(Peek(1), "strings of a fixed length");
            return Next(); // string is a reserved word of Free Pascal's, and a type here
        }
        Refused(Peek());
        const Token& t = Expect(Tok::Identifier);
        if (IsUnsupportedName(t.text))
            Unsupported(t, std::string(t.text));
        return t;
    }

    void RoutineDeclaration() {
        Deeper deeper(*this, routines_); // routines within routines nest as statements do
        Routine r;
        r.function = Next().kind == Tok::Function;
        const Token& name = Expect(Tok::Identifier);
        r.name = name.text;
        r.line = name.line;
        r.column = name.column;
        if (Accept(Tok::LParen)) {
            do {
                const bool byRef = Accept(Tok::Var);
                const bool constant = !byRef && Accept(Tok::Const);
                if (Is(Tok::Reserved) && Lowered(Peek().text) == "out")
                    Unsupported(Peek(), "out parameters");
                const std::size_t first = r.params.size();
                do {
                    const Token& p = Expect(Tok::Identifier);
                    Param param;
                    param.name = p.text;
                    param.line = p.line;
                    param.column = p.column;
                    param.byRef = byRef;
                    param.constant = constant;
                    r.params.push_back(param);
                } while (Accept(Tok::Comma));
                Expect(Tok::Colon);
                const Token& type = TypeName();
                for (std::size_t k = first; k < r.params.size(); ++k) {
                    r.params[k].typeName = type.text;
                    r.params[k].typeLine = type.line;
                    r.params[k].typeColumn = type.column;
                }
            } while (Accept(Tok::Semicolon));
            Expect(Tok::RParen);
        }
        if (r.function) {
            Expect(Tok::Colon);
            const Token& type = TypeName();
            r.resultType = type.text;
            r.resultLine = type.line;
            r.resultColumn = type.column;
        }
        Expect(Tok::Semicolon);
        if (Is(Tok::Identifier) &&
            (Lowered(Peek().text) == "forward" || Lowered(Peek().text) == "external"))
            Unsupported(Peek(), Lowered(Peek().text) + " declarations");
        // The routine goes in now, so that its body can call it; its own declarations and body
        // are filled in place.
        const std::size_t at = tree_.routines.size();
        tree_.routines.push_back(std::move(r));
        std::vector<Decl> decls;
        Declarations(decls); // routines within it too
        if (!Is(Tok::Begin)) {
            Refused(Peek());
            Fail(Problem::Expected, Peek(), "begin");
        }
        Next();
        // exit(value) in its body assigns its result, named as the function's name.
        const Token* const outer = function_;
        function_ = tree_.routines[at].function ? &name : nullptr;
        std::vector<int> body = Statements(Tok::EndWord);
        function_ = outer;
        const Token& end = Expect(Tok::EndWord);
        Routine& done = tree_.routines[at];
        done.decls = std::move(decls);
        done.body = std::move(body);
        done.endLine = end.line;
        done.endColumn = end.column;
        Expect(Tok::Semicolon);
    }

    // Statements separated by semicolons, up to the word that closes them.
    std::vector<int> Statements(Tok close) {
        std::vector<int> list;
        list.push_back(GuardedStatement());
        while (true) {
            if (Accept(Tok::Semicolon)) {
                list.push_back(GuardedStatement());
                continue;
            }
            if (Is(close) || Is(Tok::End))
                return list;
            const std::size_t at = i_;
            try {
                Refused(Peek());
                if (Is(Tok::Else) && Peek(-1).kind == Tok::Semicolon)
                    Fail(Problem::SemicolonBeforeElse, Peek());
                // Two statements side by side: the ';' between them is missing.
                const Token& t = Peek();
                if (t.kind == Tok::Identifier || t.kind == Tok::Begin || t.kind == Tok::If ||
                    t.kind == Tok::While || t.kind == Tok::For || t.kind == Tok::Repeat ||
                    t.kind == Tok::Case)
                    Fail(Problem::Expected, t, ";");
                Fail(Problem::Expected, t, std::string(Spelling(close)));
            } catch (const Failure& f) {
                // Noted, and read on: from the next statement, or past what stands there.
                Note(f.d);
                const Token& t = Peek();
                if (f.d.problem == Problem::Expected && f.d.expected == ";") {
                    list.push_back(GuardedStatement());
                    continue;
                }
                if (t.kind == Tok::EndWord || t.kind == Tok::Until)
                    return list; // the wrong closing word: the caller expects its own
                SkipStatement(at);
            }
        }
    }

    // A statement; one that cannot be read is noted and skipped up to the ';' or the word that
    // ends its list, and stands as an empty statement, so that the rest is read too.
    int GuardedStatement() {
        const std::size_t start = i_;
        try {
            return Statement();
        } catch (const Failure& f) {
            Note(f.d);
            SkipStatement(start);
            Stmt s;
            s.kind = StmtKind::Empty;
            return Add(std::move(s));
        }
    }

    // From a statement's first token, past it: begin, case and repeat open, end and until
    // close; it stops before a ';' or a closing word outside them, and moves one token at
    // least.
    void SkipStatement(std::size_t start) {
        i_ = start;
        int depth = 0;
        const std::size_t from = i_;
        while (!Is(Tok::End)) {
            const Tok k = Peek().kind;
            if (k == Tok::Begin || k == Tok::Case || k == Tok::Repeat ||
                (k == Tok::Reserved &&
                 (Lowered(Peek().text) == "record" || Lowered(Peek().text) == "try" ||
                  Lowered(Peek().text) == "asm"))) {
                ++depth;
            } else if (k == Tok::EndWord || k == Tok::Until) {
                if (depth == 0)
                    break;
                --depth;
            } else if (k == Tok::Semicolon && depth == 0) {
                break;
            }
            Next();
        }
        if (i_ == from && !Is(Tok::End) && !Is(Tok::Semicolon) && !Is(Tok::EndWord) &&
            !Is(Tok::Until))
            Next();
    }

    // Past the ';' that ends a declaration (a record's end inside it skipped whole).
    void SkipDeclaration() {
        int depth = 0;
        while (!Is(Tok::End)) {
            const Tok k = Peek().kind;
            if (k == Tok::Begin || k == Tok::Case ||
                (k == Tok::Reserved &&
                 (Lowered(Peek().text) == "record" || Lowered(Peek().text) == "object" ||
                  Lowered(Peek().text) == "class")))
                ++depth;
            else if (k == Tok::EndWord && depth > 0)
                --depth;
            else if (k == Tok::Semicolon && depth == 0) {
                Next();
                return;
            }
            Next();
        }
    }

    // A declaration that cannot be read: noted, its names kept as broken (the checker says
    // nothing more of them), and skipped.
    void Forget(std::vector<Decl>& order, std::size_t kept, const Diagnostic& d) {
        for (std::size_t k = kept; k < order.size(); ++k)
            tree_.broken.push_back(
                order[k].kind == Decl::Constant
                    ? tree_.constants[static_cast<std::size_t>(order[k].index)].name
                    : tree_.variables[static_cast<std::size_t>(order[k].index)].name);
        order.resize(kept);
        Note(d);
        SkipDeclaration();
    }

    // A routine whose heading cannot be read, skipped whole: up to its body's begin, past the
    // matching end and its ';'.
    void SkipRoutine() {
        int depth = 0;
        bool body = false;
        while (!Is(Tok::End)) {
            const Tok k = Peek().kind;
            if (k == Tok::Begin || k == Tok::Case || k == Tok::Repeat ||
                (k == Tok::Reserved && Lowered(Peek().text) == "record")) {
                body = body || k == Tok::Begin;
                ++depth;
            } else if ((k == Tok::EndWord || k == Tok::Until) && depth > 0) {
                --depth;
                if (depth == 0 && body) {
                    Next();
                    Accept(Tok::Semicolon);
                    return;
                }
            }
            Next();
        }
    }

    // A problem noted; reading goes on, up to kMaxErrors of them.
    void Note(const Diagnostic& d) {
        if (!errors_.empty() && errors_.back().line == d.line && errors_.back().column == d.column)
            return; // the same place twice
        errors_.push_back(d);
        if (d.problem == Problem::TooDeep || errors_.size() >= kMaxErrors)
            throw Stop{};
    }

    int Add(Stmt s) {
        tree_.stmts.push_back(std::move(s));
        return static_cast<int>(tree_.stmts.size()) - 1;
    }
    void EndAt(Stmt& s) const {
        if (last_) {
            s.endLine = last_->line;
            s.endColumn = last_->column + Width(*last_);
        }
    }

    int Statement() {
        const Token& first = Peek();
        // The statements that hold statements nest; the others hold none.
        const bool holds = first.kind == Tok::Begin || first.kind == Tok::If ||
                           first.kind == Tok::While || first.kind == Tok::Repeat ||
                           first.kind == Tok::For || first.kind == Tok::Case ||
                           (first.kind == Tok::Reserved && Lowered(first.text) == "with");
        int flat = 0;
        Deeper deeper(*this, holds ? statements_ : flat);
        Stmt s;
        s.line = first.line;
        s.column = first.column;
        switch (first.kind) {
        case Tok::Begin: {
            Next();
            s.kind = StmtKind::Compound;
            s.body = Statements(Tok::EndWord);
            Expect(Tok::EndWord);
            EndAt(s);
            return Add(std::move(s));
        }
        case Tok::If: {
            Next();
            s.kind = StmtKind::If;
            s.a = Expression();
            Expect(Tok::Then);
            EndAt(s);
            s.body.push_back(Statement());
            if (Accept(Tok::Else)) {
                s.body.push_back(Statement());
                s.hasElse = true;
            }
            return Add(std::move(s));
        }
        case Tok::While: {
            Next();
            s.kind = StmtKind::While;
            s.a = Expression();
            Expect(Tok::Do);
            EndAt(s);
            s.body.push_back(Statement());
            return Add(std::move(s));
        }
        case Tok::Repeat: {
            Next();
            s.kind = StmtKind::Repeat;
            s.body = Statements(Tok::Until);
            const Token& until = Expect(Tok::Until);
            s.untilLine = until.line;
            s.untilColumn = until.column;
            s.a = Expression();
            s.untilEndLine = last_->line;
            s.untilEndColumn = last_->column + Width(*last_);
            EndAt(s);
            return Add(std::move(s));
        }
        case Tok::For: {
            Next();
            s.kind = StmtKind::For;
            s.target = Designator();
            Expect(Tok::Assign);
            s.a = Expression();
            if (Accept(Tok::Downto))
                s.downto = true;
            else if (!Accept(Tok::To)) {
                Refused(Peek());
                Fail(Problem::Expected, Peek(), "to");
            }
            s.b = Expression();
            Expect(Tok::Do);
            EndAt(s);
            s.body.push_back(Statement());
            return Add(std::move(s));
        }
        case Tok::Case: {
            Next();
            s.kind = StmtKind::Case;
            s.a = Expression();
            Expect(Tok::Of);
            EndAt(s);
            while (!Is(Tok::Else) && !Is(Tok::EndWord)) {
                const int branch = static_cast<int>(s.body.size());
                do {
                    CaseLabel label;
                    label.branch = branch;
                    label.low = Expression();
                    label.high = Accept(Tok::DotDot) ? Expression() : label.low;
                    s.labels.push_back(label);
                } while (Accept(Tok::Comma));
                Expect(Tok::Colon);
                s.body.push_back(Statement());
                if (!Accept(Tok::Semicolon))
                    break;
            }
            if (Accept(Tok::Else)) {
                Stmt branch;
                branch.kind = StmtKind::Compound;
                branch.line = Peek().line;
                branch.column = Peek().column;
                branch.body = Statements(Tok::EndWord);
                s.body.push_back(Add(std::move(branch)));
                s.hasElse = true;
            }
            Expect(Tok::EndWord);
            return Add(std::move(s));
        }
        case Tok::Identifier: {
            if (Peek(1).kind == Tok::Colon)
                Unsupported(first, "labels");
            if (Peek(1).kind == Tok::Equal) // x = 5: an assignment written as a comparison
                Fail(Problem::Expected, Peek(1), ":=");
            if (Peek(1).kind == Tok::Assign || Peek(1).kind == Tok::LBracket ||
                Peek(1).kind == Tok::Dot) {
                s.kind = StmtKind::Assign;
                s.target = Designator();
                Refused(Peek());
                Expect(Tok::Assign);
                s.a = Expression();
                EndAt(s);
                return Add(std::move(s));
            }
            Next();
            s.kind = StmtKind::Call;
            s.name = first.text;
            s.nameLine = first.line;
            s.nameColumn = first.column;
            if (Accept(Tok::LParen)) {
                if (!Is(Tok::RParen)) {
                    do {
                        s.args.push_back(Expression());
                        int width = -1;
                        int decimals = -1;
                        if (Accept(Tok::Colon)) {
                            width = Expression();
                            if (Accept(Tok::Colon))
                                decimals = Expression();
                        }
                        s.widths.push_back(width);
                        s.decimals.push_back(decimals);
                    } while (Accept(Tok::Comma));
                }
                Expect(Tok::RParen);
            }
            if (Lowered(s.name) == "exit" && s.args.size() == 1 && function_) {
                // exit(value): the value goes to the function's result, which its name names.
                Expr result;
                result.kind = ExprKind::Name;
                result.name = function_->text;
                result.line = first.line;
                result.column = first.column;
                s.target = AddExpr(std::move(result));
            }
            EndAt(s);
            return Add(std::move(s));
        }
        case Tok::Number:
            Unsupported(first, "labels");
        default:
            if (IsWord("with")) { // with r1, r2 do statement
                Next();
                s.kind = StmtKind::With;
                do
                    s.args.push_back(Designator());
                while (Accept(Tok::Comma));
                Expect(Tok::Do);
                EndAt(s);
                s.body.push_back(Statement());
                return Add(std::move(s));
            }
            Refused(first);
            // An empty statement: before ';', end, until or else.
            s.kind = StmtKind::Empty;
            return Add(std::move(s));
        }
    }

    int AddExpr(Expr e) {
        tree_.exprs.push_back(std::move(e));
        return static_cast<int>(tree_.exprs.size()) - 1;
    }

    // After name[: the index, or two (a matrix's, [i, j] or [i][j]), and the closing ].
    void Indexes(Expr& e) {
        Deeper deeper(*this, expressions_);
        e.a = Expression();
        if (Accept(Tok::Comma)) {
            e.b = Expression();
            if (Is(Tok::Comma))
                Unsupported(Peek(), "arrays of more than two dimensions");
            Expect(Tok::RBracket);
        } else {
            Expect(Tok::RBracket);
            if (Accept(Tok::LBracket)) {
                e.b = Expression();
                Expect(Tok::RBracket);
            }
        }
        if (Is(Tok::LBracket))
            Unsupported(Peek(), "arrays of more than two dimensions");
    }

    // A variable or an element, as the target of an assignment or a for loop.
    int Designator() {
        const Token& name = Expect(Tok::Identifier);
        Expr e;
        e.kind = ExprKind::Name;
        e.name = name.text;
        e.line = name.line;
        e.column = name.column;
        if (Is(Tok::LBracket)) {
            Next();
            e.kind = ExprKind::Index;
            Indexes(e);
        }
        if (Is(Tok::Caret))
            Unsupported(Peek(), "pointers");
        return Fields(AddExpr(std::move(e)));
    }

    // r.f, r.f.g: the fields named after a record.
    int Fields(int record) {
        while (Is(Tok::Dot) && Peek(1).kind == Tok::Identifier) {
            Next();
            const Token& f = Next();
            Expr e;
            e.kind = ExprKind::Field;
            e.a = record;
            e.name = f.text;
            e.line = f.line;
            e.column = f.column;
            record = AddExpr(std::move(e));
        }
        return record;
    }

    static Op Relation(Tok k) {
        switch (k) {
        case Tok::Equal:
            return Op::Equal;
        case Tok::NotEqual:
            return Op::NotEqual;
        case Tok::Less:
            return Op::Less;
        case Tok::LessEqual:
            return Op::LessEqual;
        case Tok::Greater:
            return Op::Greater;
        case Tok::GreaterEqual:
            return Op::GreaterEqual;
        default:
            return Op::None;
        }
    }

    int Binary(Op op, const Token& at, int a, int b) {
        Expr e;
        e.kind = ExprKind::Binary;
        e.op = op;
        e.line = at.line;
        e.column = at.column;
        e.a = a;
        e.b = b;
        return AddExpr(std::move(e));
    }

    int Expression() {
        int left = Simple();
        // Free Pascal reads a < b < c as (a < b) < c, which its checker then refuses.
        for (Op op = Relation(Peek().kind); op != Op::None; op = Relation(Peek().kind)) {
            const Token& at = Next();
            left = Binary(op, at, left, Simple());
        }
        while (IsWord("in")) { // x in s, of the same precedence as the comparisons
            const Token& at = Next();
            left = Binary(Op::In, at, left, Simple());
            for (Op op = Relation(Peek().kind); op != Op::None; op = Relation(Peek().kind)) {
                const Token& at2 = Next();
                left = Binary(op, at2, left, Simple());
            }
        }
        return left;
    }

    int Simple() {
        int left = Term();
        while (true) {
            Op op = Op::None;
            switch (Peek().kind) {
            case Tok::Plus:
                op = Op::Add;
                break;
            case Tok::Minus:
                op = Op::Sub;
                break;
            case Tok::Or:
                op = Op::Or;
                break;
            case Tok::Xor:
                op = Op::Xor;
                break;
            default:
                return left;
            }
            const Token& at = Next();
            left = Binary(op, at, left, Term());
        }
    }

    int Term() {
        int left = Factor();
        while (true) {
            Op op = Op::None;
            switch (Peek().kind) {
            case Tok::Star:
                op = Op::Mul;
                break;
            case Tok::Div:
                op = Op::Div;
                break;
            case Tok::Mod:
                op = Op::Mod;
                break;
            case Tok::And:
                op = Op::And;
                break;
            case Tok::Slash:
                op = Op::Slash;
                break;
            case Tok::Reserved:
                if (Lowered(Peek().text) == "shl" || Lowered(Peek().text) == "shr")
                    Unsupported(Peek(), Lowered(Peek().text));
                return left;
            default:
                return left;
            }
            const Token& at = Next();
            left = Binary(op, at, left, Factor());
        }
    }

    int Factor() {
        const Token& t = Peek();
        Expr e;
        e.line = t.line;
        e.column = t.column;
        switch (t.kind) {
        case Tok::Number:
            Next();
            e.kind = ExprKind::Number;
            e.number = t.number;
            e.big = t.big;
            return AddExpr(std::move(e));
        case Tok::Real:
            Next();
            e.kind = ExprKind::Number;
            e.type = VType::Real;
            e.name = t.text;
            return AddExpr(std::move(e));
        case Tok::String:
            Next();
            e.kind = ExprKind::String;
            e.string = t.string;
            return AddExpr(std::move(e));
        case Tok::LParen: {
            Deeper deeper(*this, expressions_);
            Next();
            const int inner = Expression();
            Expect(Tok::RParen);
            return inner;
        }
        case Tok::Not:
        case Tok::Minus:
        case Tok::Plus: {
            Deeper deeper(*this, expressions_);
            Next();
            e.kind = ExprKind::Unary;
            e.op = t.kind == Tok::Not ? Op::Not : t.kind == Tok::Minus ? Op::Neg : Op::Plus;
            e.a = Factor();
            return AddExpr(std::move(e));
        }
        case Tok::Identifier: {
            Next();
            e.name = t.text;
            if (Accept(Tok::LBracket)) {
                e.kind = ExprKind::Index;
                Indexes(e);
            } else if (Is(Tok::LParen)) {
                Deeper deeper(*this, expressions_);
                Next();
                e.kind = ExprKind::Call;
                std::vector<int> args;
                if (!Is(Tok::RParen)) {
                    do
                        args.push_back(Expression());
                    while (Accept(Tok::Comma));
                }
                Expect(Tok::RParen);
                e.a = static_cast<int>(tree_.args.size());
                e.count = static_cast<int>(args.size());
                tree_.args.insert(tree_.args.end(), args.begin(), args.end());
            } else {
                e.kind = ExprKind::Name;
            }
            if (Is(Tok::Caret))
                Unsupported(Peek(), "pointers");
            return Fields(AddExpr(std::move(e)));
        }
        case Tok::LBracket: { // [x, lo..hi, ...]: a set
            Deeper deeper(*this, expressions_);
            Next();
            e.kind = ExprKind::SetOf;
            std::vector<int> entries;
            if (!Is(Tok::RBracket)) {
                do {
                    entries.push_back(Expression());
                    entries.push_back(Accept(Tok::DotDot) ? Expression() : -1);
                } while (Accept(Tok::Comma));
            }
            Expect(Tok::RBracket);
            e.a = static_cast<int>(tree_.args.size());
            e.count = static_cast<int>(entries.size() / 2);
            tree_.args.insert(tree_.args.end(), entries.begin(), entries.end());
            return AddExpr(std::move(e));
        }
        default:
            Refused(t);
            Fail(Problem::Unexpected, t);
        }
    }

    std::vector<Token>& t_;
    std::size_t i_ = 0;
    std::vector<Diagnostic> errors_; // the problems noted so far, in the order met
    const Token* last_ = nullptr;
    const Token* function_ = nullptr; // the name of the function whose body is read
    int statements_ = 0;              // statements around the one being read
    int routines_ = 0;                // routines around the one being read
    bool inRecord_ = false;           // the fields of a record are being read
    int expressions_ = 0; // parentheses, calls, indices and signs around the expression read
    Tree tree_;
};

} // namespace

Parse ParseProgram(std::string_view source) {
    Parse out;
    Scan scan = Tokens(source);
    Parser parser(scan.tokens);
    parser.Read();
    out.tree = parser.Take();
    out.errors = parser.Errors();
    // The tokens stop at a scanner problem. Where the parser, reading up to it, found nothing
    // wrong before, the problem is the scanner's. Free Pascal reads one token after the final
    // "end.": a stray character, an open string or comment there is still a problem (a
    // character code or a number out of range is not), what follows it is never read.
    const auto atOrAfter = [&](const Diagnostic& d) {
        return d.line > scan.error.line ||
               (d.line == scan.error.line && d.column >= scan.error.column);
    };
    if (scan.error.problem != Problem::None &&
        std::any_of(out.errors.begin(), out.errors.end(), atOrAfter)) {
        std::erase_if(out.errors, atOrAfter);
        out.errors.push_back(scan.error);
    }
    if (scan.error.problem != Problem::None && out.errors.empty() &&
        parser.Position() + 1 == scan.tokens.size() &&
        scan.error.problem != Problem::NumberTooLarge && scan.error.found != "#")
        out.errors.push_back(scan.error);
    if (!out.errors.empty())
        out.error = out.errors.front();
    return out;
}

} // namespace bubble::pascal
