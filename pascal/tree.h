#pragma once
// The parse tree of a program: what the parser reads, before any name is looked up. Nodes live
// in flat vectors and refer to each other by their place in them.
//
// The checker (checker.h) fills in each expression's type and what its names stand for; the
// compiler (compiler.h) then turns the statements into the flat list of steps the machine runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bubble::pascal {

enum class ExprKind : unsigned char {
    Number, // number
    String, // string: a literal
    Name,   // name: a variable, constant or a standard name such as true or maxint
    Index,  // name[a]
    Call,   // name(args): a standard function
    Unary,  // op a
    Binary, // a op b
    // Made by the checker:
    Constant, // number: a value known before the run (a folded expression)
    Variable, // symbol: a scalar variable's slot
    Element,  // symbol: an array's variable, a: the index (b: the second, of a matrix)
    UserCall, // symbol: a function of the program; a, count: its arguments in Tree::args
    CharAt,   // symbol: a string variable, a: the index of its character
    Field,    // a.name: a record's field, a: the record (a Name, or an Index of an array of them)
    SetOf,    // [x, lo..hi, ...]: a: its first place in Tree::args, count: its entries, each two
              // places (an element and -1, or a range's ends)
};

enum class Op : unsigned char {
    None,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    And,
    Or,
    Xor,
    Not,
    Neg,
    Plus,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    // standard functions
    Abs,
    Sqr,
    Odd,
    Random,
    Ord,
    Chr,
    Succ,
    Pred,
    Upcase,
    Length,
    Copy,
    Pos,
    Eof,
    Eoln,
    // real numbers
    Slash, // a / b
    Sqrt,
    Sin,
    Cos,
    Arctan,
    Exp,
    Ln,
    Int,
    Frac,
    Trunc,
    Round,
    In, // x in s
    // string routines (library.cpp): functions, and procedures made into steps that assign
    Concat,
    Lowercase,
    Str,
    Val,
    Delete,
    Insert,
    ReadKey, // crt's readkey: the next byte of input, without waiting for a line
    WhereX,  // crt's cursor
    WhereY,
};

// The static type of an expression. Integer expressions are computed in 64 bits; Int32 marks
// what holds an integer variable's value as it stands (a variable, an element, sqr and abs of
// one), which is what sqr and abs keep their results within.
// Real: a real number (pascal/reals.h), whose precision is the expression's `real`.
// Enum: a value of an enumeration, its ordinal number (Expr::enumType says which enumeration).
// Set: a set of small ordinal values (Expr::element says of which kind, Expr::enumType of which
// enumeration).
enum class VType : unsigned char { Int32, Int64, Boolean, String, Char, Real, Enum, Set };

inline constexpr int kCostCall = 255;

struct Expr {
    ExprKind kind = ExprKind::Number;
    Op op = Op::None;
    VType type = VType::Int64;
    int line = 0; // the operator, the name or the literal
    int column = 0;
    int a = -1; // operands; Call: the first argument's place in Tree::args
    int b = -1;
    int count = 0; // Call: the number of arguments
    std::int64_t number = 0;
    bool calls = false; // it calls a function of the program (set by the checker)
    bool keeps = false; // it calls one, or odd, sqr, upcase, random, eof, eoln: Free Pascal's
                        // folding of constants never drops it
    // How much work computing it is, as Free Pascal's code generator weighs it to choose which
    // operand or argument to compute first (kCostCall: a call, which always weighs most).
    int cost = 0;
    // Number, Constant: a value from 2^63 to 2^64 - 1 (number holds its low 64 bits), which
    // Free Pascal's constants reach; only constant arithmetic and write take one.
    bool big = false;
    // An integer and a constant from 2^31 to 2^32 - 1: Free Pascal makes it a 32-bit unsigned
    // number, and "not" of it stays one.
    bool unsigned32 = false;
    // Real: the precision it is computed and written in (a RealKind: Double, Single, Extended).
    // A real Number keeps its literal in name; a real Constant its value in Code::reals at
    // symbol, and in number as a double's bits.
    unsigned char real = 0;
    int symbol = -1;       // Variable, Element: the variable's place in Code::variables
    std::string_view name; // as written
    std::string string;    // String
    int enumType = -1;     // of type Enum: its enumeration, in Code::enums
    // Set: the type of its elements (Char, Enum or Int32; Int64 for the empty set [], which
    // goes with any set).
    VType element = VType::Int32;
};

enum class StmtKind : unsigned char {
    Empty,
    Assign,   // target := a
    Call,     // name(args): write, writeln, read, readln, randomize, inc, dec, break, continue,
              // and crt's clrscr, delay, textcolor, textbackground, gotoxy
    Compound, // begin body end
    If,       // if a then body[0] else body[1] (-1: none)
    While,    // while a do body[0]
    Repeat,   // repeat body until a
    For,      // for target := a to|downto b do body[0]
    Case,     // case a of labels... else body[last]
    With,     // with args... do body[0]: each arg a record
};

struct CaseLabel {
    int low = -1; // expressions
    int high = -1;
    int branch = 0; // the branch it selects: its place in Stmt::body
};

struct Stmt {
    StmtKind kind = StmtKind::Empty;
    int line = 0; // where the statement (a loop's or if's header) begins and ends
    int column = 0;
    int endLine = 0;
    int endColumn = 0;
    int target = -1; // an expression
    int a = -1;
    int b = -1;
    bool downto = false;
    bool hasElse = false;  // Case: the last branch is its else
    bool record = false;   // Assign: a whole record, field by field (args: target, value, ...)
    std::string_view name; // Call
    int nameLine = 0;
    int nameColumn = 0;
    std::vector<int> args;     // Call: expressions
    std::vector<int> widths;   // Call (write): each argument's field width expression or -1
    std::vector<int> decimals; // Call (write): each argument's decimal places (x:w:d) or -1
    std::vector<int> body;     // statements
    std::vector<CaseLabel> labels;
    int untilLine = 0, untilColumn = 0, untilEndLine = 0, untilEndColumn = 0; // Repeat
};

struct ConstDecl {
    std::string_view name;
    int line = 0;
    int column = 0;
    int value = -1; // an expression
};

struct VarDecl {
    std::string_view name;
    int line = 0;
    int column = 0;
    std::string_view typeName; // integer, boolean, ...: the element type of an array
    int typeLine = 0;
    int typeColumn = 0;
    bool array = false;
    int low = -1; // expressions
    int high = -1;
    bool matrix = false; // two dimensions: low2..high2 the second
    int low2 = -1;
    int high2 = -1;
    // The element type when it has no name (typeName empty): a subrange lo..hi of constants
    int rangeLow = -1; // expressions
    int rangeHigh = -1;
    int stringLength = -1; // string[N]: the expression N
    int enumeration = -1;  // (a, b, c): in Tree::enumerations
    int record = -1;       // record ... end: in Tree::records
    int setOf = -1;        // set of t: t in Tree::setElements
    // array[T] and array[T1, T2]: an index given by the name of a subrange type
    std::string_view indexType;
    int indexLine = 0;
    int indexColumn = 0;
    std::string_view indexType2;
    int indexLine2 = 0;
    int indexColumn2 = 0;
};

// type name = ...: what it names, in the same form as a variable's type.
struct TypeDecl {
    std::string_view name;
    int line = 0;
    int column = 0;
    VarDecl type;
};

// const name: type = value: a variable with its first value (Free Pascal's typed constants are
// variables). value is an expression, or -1 for a list of them in values (an array's).
struct TypedConstDecl {
    int variable = -1; // in Tree::variables
    int value = -1;
    std::vector<int> values;
    int line = 0; // where its value begins
    int column = 0;
};

// What a block declares, in the order it declares it.
struct Decl {
    enum Kind : unsigned char { Constant, Variable, Routine, Type, TypedConstant } kind = Constant;
    int index = 0; // in Tree::constants, variables, routines, types or typedConstants
};

struct Param {
    std::string_view name;
    int line = 0;
    int column = 0;
    std::string_view typeName;
    int typeLine = 0;
    int typeColumn = 0;
    bool byRef = false;    // var
    bool constant = false; // const: read only (an array is passed by reference, others as a value)
};

struct Routine {
    std::string_view name;
    int line = 0;
    int column = 0;
    bool function = false;
    std::string_view resultType;
    int resultLine = 0;
    int resultColumn = 0;
    std::vector<Param> params;
    std::vector<Decl> decls; // its own constants and variables
    std::vector<int> body;   // statements
    int endLine = 0;         // its "end"
    int endColumn = 0;
};

struct Tree {
    std::string_view name; // the program's, or empty
    bool crt = false;      // uses crt
    // The names of declarations that could not be read (their problems are noted already).
    std::vector<std::string_view> broken;
    std::vector<ConstDecl> constants; // every block's
    std::vector<VarDecl> variables;   // every block's
    std::vector<Routine> routines;
    std::vector<TypeDecl> types;                // every block's
    std::vector<TypedConstDecl> typedConstants; // every block's
    struct EnumName {
        std::string_view name;
        int line = 0;
        int column = 0;
    };
    std::vector<std::vector<EnumName>> enumerations; // the names of each, in order
    struct RecordField {
        std::string_view name;
        int line = 0;
        int column = 0;
        VarDecl type; // its type, as a variable's
    };
    std::vector<std::vector<RecordField>> records; // the fields of each, in order
    std::vector<VarDecl> setElements;              // the element type of each set type
    std::vector<Decl> decls;                       // the program's own, in order
    std::vector<Expr> exprs;
    std::vector<int> args;
    std::vector<Stmt> stmts;
    std::vector<int> main; // the main block's statements
    int endLine = 0;       // the final "end"
    int endColumn = 0;
};

} // namespace bubble::pascal
