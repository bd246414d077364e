/*
 * Checks a parsed Pascal program's names, types, ranges and constants, and fills Code with the
 * resolved result: expressions rewritten in place, and a slot for each variable. Run walks the
 * program's declarations in order, each routine's body where it is declared, and the main
 * statements last. A name goes through Find to a Symbol, whose index leads into Code or into the
 * checker's own lists. Expression types an expression once and marks it checked, folding constants
 * on the way. Problems travel as exceptions to the nearest Guard, which notes them and lets
 * checking go on.
 */
#include "checker.h"

#include "names.h"
#include "reals.h"
#include "values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>

namespace bubble::pascal {
namespace {

// Constant folding's width: Free Pascal's constants run from int64's bottom to qword's top.
__extension__ typedef __int128 Wide;

// Carries a finished diagnostic from Fail or FailRange to the nearest Guard, or to Check when no
// Guard is around.
struct Failure {
    Diagnostic d;
};
struct Silent {}; // a use of a broken declaration: its problem is noted already
struct Stop {};   // too many problems: checking stops

// Changes ASCII capitals alone, whatever the locale. Pascal ignores case, so the symbol tables are
// keyed by lowered names: a lookup with the spelling of the source would miss.
std::string Lowered(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The words diagnostics use for a type. Both integer sizes are called "integer", so a message does
// not tell them apart.
const char* TypeName(VType t) {
    switch (t) {
    case VType::Int32:
    case VType::Int64:
        return "integer";
    case VType::Boolean:
        return "boolean";
    case VType::String:
        return "string";
    case VType::Char:
        return "char";
    case VType::Real:
        return "real";
    case VType::Enum:
        return "enumeration";
    case VType::Set:
        return "set";
    }
    return "";
}

// Which of two real precisions an operation on both is computed in: single < double < extended.
RealKind Wider(RealKind a, RealKind b) {
    const auto rank = [](RealKind k) {
        // Any kind that is neither single nor double ranks as extended.
        return k == RealKind::Single ? 0 : k == RealKind::Double ? 1 : 2;
    };
    return rank(a) >= rank(b) ? a : b;
}

// Which values mix: integers of either size, or booleans, characters, strings each alone.
int Kind(VType t) {
    // Int64 is given Int32's number, so comparing two Kinds accepts integers of either width and
    // keeps other types apart. A character going into a string is not covered here: Assignable
    // makes that exception itself.
    return t == VType::Int64 ? static_cast<int>(VType::Int32) : static_cast<int>(t);
}

// Broken marks a name whose declaration failed. Find answers its use with Silent, so one bad
// declaration does not bring a fresh message at each place the name appears.
enum class SymbolKind { Constant, Variable, Program, Routine, Type, Record, Broken };

// crt's colour constants, in the order of their values 0..15; blink (128) last.
constexpr std::array<std::string_view, 17> kCrtColors{
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white",     "blink"};

// What a name stands for. The meaning of variable depends on kind, and for a string or set
// constant it is neither a variable nor a type but the expression in Code::exprs that holds the
// literal, from which Name copies it at each use.
struct Symbol {
    SymbolKind kind = SymbolKind::Constant;
    VType type = VType::Int64;
    std::int64_t value = 0;
    // Variable: in Code::variables; Routine: in Code::routines; Type: in types_; Record: in
    // records_
    int variable = -1;
    int enumType = -1;    // a name of an enumeration: the enumeration, in Code::enums
    long double real = 0; // a real constant's value, and its precision
    RealKind realKind = RealKind::Double;
};

// A type as a declaration makes it: the values it holds (of each element, for an array), and
// an array's bounds.
struct TypeInfo {
    VType type = VType::Int32;
    bool ranged = false; // a subrange: rangeLow..rangeHigh
    std::int64_t rangeLow = 0;
    std::int64_t rangeHigh = 0;
    std::int64_t maxLength = 255; // string[N]
    bool array = false;
    std::int64_t low = 0;
    std::int64_t high = 0;
    bool matrix = false;
    std::int64_t low2 = 0;
    std::int64_t high2 = 0;
    // It stays -1 for an array written out in a variable's own declaration.
    int named = -1;    // an array type's declaration: arrays are passed only for their own type
    int enumType = -1; // of type Enum: its enumeration, in Code::enums
    int record = -1;   // a record, or an array of them: its record type, in recordTypes_
    // A set: its elements' type and range.
    VType element = VType::Int32;
    std::int64_t setLow = 0;
    std::int64_t setHigh = 255;
};

// A record type: its fields' names (lower case, and as declared) and types.
struct RecordType {
    // The three lists run in parallel: a field's place is the same in each of them and in
    // RecordVar::fields.
    std::vector<std::string> names;
    std::vector<std::string> spelled;
    std::vector<TypeInfo> types;
};

// A record variable (or parameter), or an array of records: a variable of Code::variables for
// each field (of an array of records, an array of that field's values).
struct RecordVar {
    int type = -1; // in recordTypes_
    TypeInfo info; // its type as declared
    std::vector<int> fields;
};

// A record named in a statement: the record variable and, of an array of records, the index
// expression of its element (else -1).
struct RecordRef {
    int record = -1;
    int index = -1;
};

// A routine's parameters as declared, each one or more of RoutineCode::params (a record's: one
// for each field).
struct ParamGroup {
    // For parameters (i: integer; r: t), where t has two fields, the groups are first 0, count 1
    // and first 1, count 2, while RoutineCode::params holds three variables. Expanded needs the
    // groups to match the arguments as written with the parameters as laid out.
    int first = 0;
    int count = 1;
    int record = -1; // a record's (or an array of records'): the record type
};

// One object serves one program: its tables and counters start empty and are not reset. The tree
// and the code are held by reference and must outlive it.
class Checker {
public:
    Checker(Tree& tree, Code& code) : tree_(tree), code_(code) {}

    // The expressions and argument lists are copied into Code first and rewritten there.
    // Statements are changed in the tree itself, where calls and record assignments get their
    // expanded arguments. Declarations go before the main statements and in source order, so a
    // name has to be declared before it is used.
    void Run() {
        code_.exprs = tree_.exprs;
        code_.args = tree_.args;
        // A record given to a function in an expression becomes new expressions of its fields
        // while references to the expressions around it are held: room for them all is made
        // before each statement (Statement), so that the vector never moves meanwhile.
        std::size_t fields = 0;
        for (const auto& r : tree_.records)
            fields = std::max(fields, r.size());
        // With 10 argument places in the tree and a largest record of 3 fields this comes to 30
        // expressions.
        spareExprs_ = tree_.args.size() * fields;
        // One entry per statement: CallStatement replaces the -1 when the statement calls a
        // routine of the program.
        code_.called.assign(tree_.stmts.size(), -1);
        code_.crt = tree_.crt;
        // Runs in parallel with code_.exprs. Code that appends an expression must append here too,
        // as FieldsOf does, or the indexes no longer match.
        checked_.assign(code_.exprs.size(), false);
        if (!tree_.name.empty())
            symbols_[Lowered(tree_.name)] = {SymbolKind::Program, VType::Int64, 0, -1};
        // emplace leaves an entry that is there already, so the program's own name is not replaced
        // by a broken declaration of the same spelling.
        for (std::string_view b : tree_.broken)
            symbols_.emplace(Lowered(b), Symbol{SymbolKind::Broken, VType::Int64, 0, -1});
        for (const Decl& d : tree_.decls)
            Declaration(d);
        // Read after the declarations, when globals_ has counted the cells of the program's
        // variables. The main statements add none.
        code_.valueSlots = static_cast<int>(globals_);
        for (int s : tree_.main)
            Statement(s);
    }

    const std::vector<Diagnostic>& Errors() const { return errors_; }

private:
    // Runs check, noting its problem and going on: a declaration or statement at a time.
    template <class F> bool Guard(F check) {
        // True means check ran to its end. A Silent problem returns false as well, though nothing
        // is noted, so callers still mark the name broken. Stop passes through, as no handler here
        // takes it, and ends Run however deeply the guards are nested.
        try {
            check();
            return true;
        } catch (const Failure& f) {
            if (errors_.size() >= kMaxErrors)
                throw Stop{};
            errors_.push_back(f.d);
            // Stopping as soon as the list is full keeps it at kMaxErrors entries and saves
            // checking the rest.
            if (errors_.size() >= kMaxErrors)
                throw Stop{};
        } catch (const Silent&) {
        }
        return false;
    }

    // A declaration of the block being checked; one that fails leaves its name broken.
    void Declaration(const Decl& d) {
        // emplace matters for a redeclaration: after const a = 1; const a = 2 the second
        // declaration fails and asks for a to be marked broken, but the first a keeps its entry
        // and its value 1.
        const auto broken = [&](std::string_view name) {
            Scope().emplace(Lowered(name), Symbol{SymbolKind::Broken, VType::Int64, 0, -1});
        };
        switch (d.kind) {
        case Decl::Constant: {
            const ConstDecl& c = tree_.constants[static_cast<std::size_t>(d.index)];
            if (!Guard([&] { Constant(c); }))
                broken(c.name);
            break;
        }
        case Decl::Variable: {
            const VarDecl& v = tree_.variables[static_cast<std::size_t>(d.index)];
            if (!Guard([&] { DeclareVariable(v); }))
                broken(v.name);
            break;
        }
        case Decl::Routine:
            // No Guard here: DeclareRoutine guards its own parts, so one problem in a heading or a
            // statement does not hide those in the rest of the body.
            DeclareRoutine(tree_.routines[static_cast<std::size_t>(d.index)]);
            break;
        case Decl::Type: {
            const TypeDecl& t = tree_.types[static_cast<std::size_t>(d.index)];
            if (!Guard([&] { DeclareType(t); }))
                broken(t.name);
            break;
        }
        case Decl::TypedConstant: {
            const TypedConstDecl& c = tree_.typedConstants[static_cast<std::size_t>(d.index)];
            // The name comes from the variable list, since a typed constant is declared as a
            // variable and keeps only its index.
            if (!Guard([&] { DeclareTypedConstant(c); }))
                broken(tree_.variables[static_cast<std::size_t>(c.variable)].name);
            break;
        }
        }
    }

public:
private:
    // The names of the routine being checked come before the program's.
    const Symbol* Find(const std::string& name) const {
        // Null means that no block in sight declares the name; the callers then try the standard
        // names or report it as unknown. The name must be lowered already.
        const Symbol* s = Lookup(name);
        if (s && s->kind == SymbolKind::Broken)
            throw Silent{};
        return s;
    }
    // Gives the entry as it stands, broken ones included, which TypeOf needs to tell a broken type
    // from an unknown one. The pointer stays good while more names are added, because an
    // unordered_map does not move its elements.
    const Symbol* Lookup(const std::string& name) const {
        if (routine_ >= 0) {
            auto it = locals_.find(name);
            if (it != locals_.end())
                return &it->second;
            // A nested routine sees its enclosing routines' names, the nearest first.
            for (auto outer = outerLocals_.rbegin(); outer != outerLocals_.rend(); ++outer) {
                auto found = outer->find(name);
                if (found != outer->end())
                    return &found->second;
            }
        }
        auto it = symbols_.find(name);
        return it == symbols_.end() ? nullptr : &it->second;
    }
    // Whether routine is the one being checked or one it lies within.
    bool Encloses(int routine) const {
        // Climbs the parent links until -1, the program's level. Name and Target use it to decide
        // whether a function's name means its result variable.
        for (int r = routine_; r >= 0; r = code_.routines[static_cast<std::size_t>(r)].parent)
            if (r == routine)
                return true;
        return false;
    }
    // New names go into the innermost block. Declare looks only here, so a routine's local name
    // may hide one of the program's.
    std::unordered_map<std::string, Symbol>& Scope() { return routine_ >= 0 ? locals_ : symbols_; }

    void Constant(const ConstDecl& c) {
        Declare(c.name, c.line, c.column);
        // The value is typed before the name is entered, so in const a = a + 1 the right-hand a
        // cannot mean the constant being declared.
        const VType t = Expression(c.value);
        const Expr& e = code_.exprs[static_cast<std::size_t>(c.value)];
        if ((t == VType::String && e.kind == ExprKind::String) ||
            (t == VType::Set && e.kind == ExprKind::SetOf)) { // the literal, kept by place
            // Set entries lie in args as pairs, low then high, with -1 as the high of a single
            // element. Hence twice e.count places are walked and negative ones skipped.
            if (t == VType::Set)
                for (int k = 0; k < 2 * e.count; ++k) {
                    const int x = code_.args[static_cast<std::size_t>(e.a + k)];
                    if (x >= 0 && At(x).kind != ExprKind::Constant)
                        Fail(Problem::WrongType, At(x).line, At(x).column, {}, "constant", "");
                }
            Scope()[Lowered(c.name)] = {SymbolKind::Constant, t, 0, c.value};
            return;
        }
        // Expression has folded what it can by now: 2 + 3 arrives as the constant 5, while a value
        // with a variable in it is still an operation and is refused.
        if (e.kind != ExprKind::Constant)
            Fail(Problem::WrongType, e.line, e.column, {}, "constant", "");
        // A real constant needs its extended value and its precision as well as its number, so
        // that Name can rebuild it with MakeReal.
        Scope()[Lowered(c.name)] = {SymbolKind::Constant, t,        e.number, -1, e.enumType,
                                    RealValue(e),         KindOf(e)};
    }

    // A new variable of the block being checked: its slot, its shape.
    int AddVariable(std::string_view name, int line, int column, VType type, bool array,
                    std::int64_t low, std::int64_t high, bool byRef = false, bool matrix = false,
                    std::int64_t low2 = 0, std::int64_t high2 = 0) {
        Variable var;
        var.type = type;
        var.array = array;
        var.low = low;
        var.high = high;
        var.local = routine_ >= 0;
        var.routine = routine_;
        var.byRef = byRef;
        var.matrix = matrix;
        var.low2 = low2;
        var.high2 = high2;
        const std::int64_t cells = byRef ? 1 : var.Cells(); // a var parameter: an address
        // Slots count from 0 within each routine's frame and separately for the program. After a
        // global array of 100 cells at slot 0 the next global variable gets slot 100. A var array
        // parameter takes one cell, whatever its bounds.
        std::int64_t& next = var.local ? frame_ : globals_;
        // total_ runs over the program and the frames of all its routines, and that sum is what is
        // limited. The test comes before any counter or list is changed, so a refused variable
        // leaves nothing behind.
        if (total_ + cells > kMaxCells) {
            Expr at;
            at.line = line;
            at.column = column;
            FailRange(Problem::TooManyVariables, at, total_ + cells, 0, kMaxCells);
        }
        var.slot = static_cast<int>(next);
        next += cells;
        total_ += cells;
        // Taken before the shape is appended further down, so it is the index the new shape will
        // get.
        var.shape = static_cast<int>(code_.shape.variables.size());
        // Arrays are numbered on their own, from the routine's counter or from the program's,
        // apart from the slots.
        if (array)
            var.arrayOrdinal = var.local
                                   ? code_.routines[static_cast<std::size_t>(routine_)].arrays++
                                   : code_.globalArrays++;
        const int index = static_cast<int>(code_.variables.size());
        // Appending may move the list, so a reference to a Variable must not be kept across a call
        // that declares another one.
        code_.variables.push_back(var);
        VariableShape shape;
        shape.name = std::string(name);
        shape.type = ShownType(type);
        shape.array = array;
        shape.low = static_cast<int>(low);
        shape.high = static_cast<int>(high);
        shape.matrix = matrix;
        shape.low2 = static_cast<int>(low2);
        shape.high2 = static_cast<int>(high2);
        shape.routine = routine_;
        shape.byRef = byRef;
        code_.shape.variables.push_back(std::move(shape));
        if (routine_ >= 0) {
            code_.routines[static_cast<std::size_t>(routine_)].locals.push_back(index);
            code_.shape.routines[static_cast<std::size_t>(routine_)].locals.push_back(var.shape);
        }
        return index;
    }

    void DeclareVariable(const VarDecl& v) {
        Declare(v.name, v.line, v.column);
        const TypeInfo t = Resolve(v, -1);
        // A record has no variable of its own. DeclareRecord makes one for each field and enters
        // the name itself.
        if (t.record >= 0) {
            DeclareRecord(v.name, v.line, v.column, t, false, false);
            return;
        }
        const int index = AddTyped(v.name, v.line, v.column, t, false);
        Scope()[Lowered(v.name)] = {SymbolKind::Variable, t.type, 0, index};
    }

    // A variable of type t.
    int AddTyped(std::string_view name, int line, int column, const TypeInfo& t, bool byRef) {
        const int index = AddVariable(name, line, column, t.type, t.array, t.low, t.high, byRef,
                                      t.matrix, t.low2, t.high2);
        // Fetched after AddVariable, which may have moved the list. The members set below are
        // those AddVariable has no parameters for, and without them range checks and type
        // comparisons would see the defaults.
        Variable& var = code_.variables[static_cast<std::size_t>(index)];
        var.ranged = t.ranged;
        var.rangeLow = t.rangeLow;
        var.rangeHigh = t.rangeHigh;
        var.maxLength = t.maxLength;
        var.named = t.named;
        var.enumType = t.enumType;
        var.element = t.element;
        var.setLow = t.setLow;
        var.setHigh = t.setHigh;
        if (t.type == VType::Set)
            code_.strings = true; // its bits are kept with the strings' texts
        return index;
    }

    void DeclareType(const TypeDecl& d) {
        Declare(d.name, d.line, d.column);
        // The index is known before the type is resolved, because resolving adds nothing to
        // types_. It becomes the identity of a new array type: two types with equal bounds stay
        // different, while type b = a copies a's identity and so remains the same type. The name
        // is entered last, so a type cannot refer to itself.
        const int index = static_cast<int>(types_.size());
        types_.push_back(Resolve(d.type, index));
        Scope()[Lowered(d.name)] = {SymbolKind::Type, types_.back().type, 0, index};
    }

    // A type's name, in a declaration or a parameter's: a declared type or a standard one.
    TypeInfo Named(std::string_view name, int line, int column) {
        // The program's own types are tried first, so one that is named integer hides the standard
        // integer.
        const Symbol* s = Find(Lowered(name));
        if (s && s->kind == SymbolKind::Type)
            return types_[static_cast<std::size_t>(s->variable)];
        TypeInfo t;
        t.type = TypeOf(name, line, column);
        return t;
    }

    // set of t: t an ordinal type of at most 256 values from 0 up to 255.
    TypeInfo SetType(const VarDecl& of) {
        const TypeInfo e = Resolve(of, -1);
        // Messages point at the range's first bound when the element type is written as a range,
        // otherwise at the type's name.
        const int line = of.rangeLow >= 0 ? At(of.rangeLow).line : of.typeLine;
        const int column = of.rangeLow >= 0 ? At(of.rangeLow).column : of.typeColumn;
        // An integer element type needs a range, as plain integer has far more than 256 values.
        if (e.array || e.record >= 0 || e.type == VType::String || e.type == VType::Set ||
            e.type == VType::Boolean || (IsInteger(e.type) && !e.ranged))
            Fail(Problem::WrongType, line, column, {}, "set element", TypeName(e.type));
        TypeInfo t;
        t.type = VType::Set;
        // Both integer widths become Int32 here, which leaves Int64 free to mean "no element type
        // yet" in set expressions.
        t.element = IsInteger(e.type) ? VType::Int32 : e.type;
        t.enumType = e.enumType;
        // A plain char gets 0..255. An enumeration arrives with a range of its own, so one with
        // three names gives 0..2.
        t.setLow = e.ranged ? e.rangeLow : 0;
        t.setHigh = e.ranged ? e.rangeHigh : 255;
        if (t.setLow < 0 || t.setHigh > 255) {
            Expr at;
            at.line = line;
            at.column = column;
            // Reports the bound that is out of range: -1 for set of -1..5, 300 for set of 0..300.
            FailRange(Problem::ConstantRange, at, t.setLow < 0 ? t.setLow : t.setHigh, 0, 255);
        }
        return t;
    }

    // [x, lo..hi, ...]
    VType SetOf(Expr& e) {
        // Int64 serves as the mark for "none" because real integer elements are turned into Int32
        // before they are stored. An empty set keeps the mark, and SetBinary and AssignableTo take
        // it as fitting any element type.
        VType element = VType::Int64; // none yet: the empty set
        int en = -1;
        bool wide = false; // an integer element of more than a byte's range came first
        std::vector<std::pair<std::int64_t, std::int64_t>> known; // the constant entries
        for (int k = 0; k < e.count; ++k) {
            // The entries [1, 3..5] lie in args as 1, -1, 3, 5.
            const int low = code_.args[static_cast<std::size_t>(e.a + 2 * k)];
            const int high = code_.args[static_cast<std::size_t>(e.a + 2 * k + 1)];
            if (high >= 0 && wide) {
                // Free Pascal refuses a range after such an element: [i, 3..5] ("type
                // conflict between set elements"), though it takes [3..5, i].
                Expression(low);
                Expression(high);
                if (At(low).kind == ExprKind::Constant && At(high).kind == ExprKind::Constant &&
                    IsInteger(At(low).type))
                    Fail(Problem::WrongType, At(low).line, At(low).column, {}, "set element",
                         "integer");
            }
            if (high < 0) {
                Expression(low);
                const Expr& x = At(low);
                // A variable or array element of a subrange inside -128..255 does not count as
                // wide. Any other integer that is not a constant does, and it bars constant
                // integer ranges later in the list.
                const Variable* v = x.kind == ExprKind::Variable || x.kind == ExprKind::Element
                                        ? &code_.variables[static_cast<std::size_t>(x.symbol)]
                                        : nullptr;
                const bool small = v && v->ranged && v->rangeLow >= -128 && v->rangeHigh <= 255;
                wide = wide || (IsInteger(x.type) && x.kind != ExprKind::Constant && !small);
            }
            Expression(low);
            if (high >= 0)
                Expression(high);
            const Expr& first = At(low);
            const Expr& last = At(high >= 0 ? high : low);
            // Two ranges overlap when each starts no later than the other ends. For [1..3, 2] the
            // known entry is 1..3 and the new one 2..2, so 2 <= 3 and 1 <= 2 hold and the value
            // reported is 2.
            if (first.kind == ExprKind::Constant && last.kind == ExprKind::Constant) {
                // Free Pascal refuses a constant element given twice, [1, 1], [1..3, 2].
                for (const auto& [a, b] : known)
                    if (first.number <= b && a <= last.number)
                        FailRange(Problem::DuplicateElement, first, std::max(a, first.number), 0,
                                  255);
                known.emplace_back(first.number, last.number);
            }
            // The operands are typed already, so Expression only hands back their types here. This
            // pass makes every entry agree with the first one's type and, for names, with its
            // enumeration.
            for (int part = 0; part < 2; ++part) {
                const int x = code_.args[static_cast<std::size_t>(e.a + 2 * k + part)];
                if (x < 0)
                    continue;
                VType t = Expression(x);
                const Expr& v = At(x);
                if (t == VType::Int64)
                    t = VType::Int32;
                if (!(IsInteger(t) || t == VType::Char || t == VType::Enum))
                    Fail(Problem::WrongType, v.line, v.column, {}, "set element", TypeName(t));
                if (element != VType::Int64 && (t != element || v.enumType != en))
                    Fail(Problem::WrongType, v.line, v.column, {}, TypeName(element), TypeName(t));
                element = t;
                en = v.enumType;
                if (v.kind == ExprKind::Constant && (v.number < 0 || v.number > 255))
                    FailRange(Problem::ConstantRange, v, v.number, 0, 255);
            }
        }
        // The expression becomes a set whose elements stay in args. Its element type and
        // enumeration are recorded so that later operations can compare them.
        Expr& done = At(static_cast<int>(&e - code_.exprs.data()));
        done.type = VType::Set;
        done.element = element;
        done.enumType = en;
        return done.type;
    }

    // x in s; s1 + s2, s1 - s2, s1 * s2; s1 = s2, <>, <= (a subset), >= (a superset).
    VType SetBinary(Expr& e, VType l, VType r) {
        const Expr& x = At(e.a);
        const Expr& y = At(e.b);
        if (e.op == Op::In) {
            if (r != VType::Set)
                Fail(Problem::WrongType, y.line, y.column, {}, "set", TypeName(r));
            // The empty set takes any left side. A set of integers takes either integer width,
            // while other sets need exactly their own type and enumeration.
            const bool fits =
                y.element == VType::Int64 ||
                (y.element == VType::Int32 ? IsInteger(l)
                                           : l == y.element && x.enumType == y.enumType);
            if (!fits)
                Fail(Problem::WrongType, x.line, x.column, {}, TypeName(y.element), TypeName(l));
            e.type = VType::Boolean;
            return e.type;
        }
        if (l != VType::Set || r != VType::Set)
            Mismatch(e, l, r);
        const bool same = x.element == VType::Int64 || y.element == VType::Int64 ||
                          (x.element == y.element && x.enumType == y.enumType);
        if (!same)
            Mismatch(e, l, r);
        // The side whose element type is known gives the result its type, so [] + s is a set like
        // s. With two empty sets the result stays without an element type.
        const Expr& known = x.element == VType::Int64 ? y : x;
        switch (e.op) {
        case Op::Add:
        case Op::Sub:
        case Op::Mul:
            e.type = VType::Set;
            e.element = known.element;
            e.enumType = known.enumType;
            return e.type;
        case Op::Equal:
        case Op::NotEqual:
        case Op::LessEqual:
        case Op::GreaterEqual:
            e.type = VType::Boolean;
            return e.type;
        // < and > have no meaning for sets and are refused, like the other operators not listed
        // above.
        default:
            Mismatch(e, l, r);
        }
    }

    // record ... end: its fields' types (once for all the variables one declaration makes).
    TypeInfo Record(int declared) {
        // Variables declared together share one record type, so with var a, b: record ... end the
        // assignment a := b passes the type comparison in CheckStatement. Two separately written
        // records get different types even when their fields are alike.
        auto made = recordsMade_.find(declared);
        if (made == recordsMade_.end()) {
            RecordType rt;
            for (const Tree::RecordField& f : tree_.records[static_cast<std::size_t>(declared)]) {
                const std::string n = Lowered(f.name);
                if (std::find(rt.names.begin(), rt.names.end(), n) != rt.names.end())
                    Fail(Problem::Redeclared, f.line, f.column, std::string(f.name));
                const TypeInfo ft = Resolve(f.type, -1);
                // An array of records is kept as one array per field, which leaves no room for a
                // field that is itself an array.
                if (ft.array)
                    Fail(Problem::Unsupported, f.line, f.column, "arrays in records");
                rt.names.push_back(n);
                rt.spelled.emplace_back(f.name);
                rt.types.push_back(ft);
            }
            recordTypes_.push_back(std::move(rt));
            // The index is remembered after the type is complete: a declaration that fails halfway
            // is not found in the cache.
            made = recordsMade_.emplace(declared, static_cast<int>(recordTypes_.size()) - 1).first;
        }
        TypeInfo t;
        t.record = made->second;
        return t;
    }

    // A record variable or parameter (or an array of records) of type t: a variable for each
    // field, named "name.field", and the record's name in the block.
    int DeclareRecord(std::string_view name, int line, int column, const TypeInfo& t, bool byRef,
                      bool readOnly) {
        // For a: array[1..10] of a record with fields x and y, this makes two arrays, a.x and a.y,
        // each with bounds 1..10. A single record gives two plain variables.
        const RecordType& rt = recordTypes_[static_cast<std::size_t>(t.record)];
        RecordVar rv;
        rv.type = t.record;
        rv.info = t;
        for (std::size_t k = 0; k < rt.names.size(); ++k) {
            TypeInfo ft = rt.types[k];
            ft.array = t.array;
            ft.low = t.low;
            ft.high = t.high;
            // Each field's array carries the identity of the whole array's type, so WholeArray can
            // compare it with the parameter's field.
            ft.named = t.named;
            const std::string full = std::string(name) + "." + rt.spelled[k];
            const int v = AddTyped(full, line, column, ft, byRef);
            code_.variables[static_cast<std::size_t>(v)].readOnly = readOnly;
            VariableShape& shown = code_.shape.variables[static_cast<std::size_t>(
                code_.variables[static_cast<std::size_t>(v)].shape)];
            shown.record = std::string(name);
            shown.field = rt.spelled[k];
            rv.fields.push_back(v);
        }
        const int index = static_cast<int>(records_.size());
        records_.push_back(std::move(rv));
        Scope()[Lowered(name)] = {SymbolKind::Record, VType::Int32, 0, index};
        return index;
    }

    // The record an expression names: a record variable, an element of an array of records, or
    // (whole: an array of records) the array itself.
    RecordRef RecordOf(int e, bool whole = false) {
        Expr& x = At(e);
        const Symbol* s =
            x.kind == ExprKind::Name || x.kind == ExprKind::Index ? Find(Lowered(x.name)) : nullptr;
        if (!s || s->kind != SymbolKind::Record) {
            // A name that nobody declared is reported as unknown. Other expressions that are no
            // record go to NotARecord, which says what they are.
            if (x.kind == ExprKind::Name && !s)
                Unknown(x.name, x.line, x.column);
            NotARecord(e);
        }
        const RecordVar& rv = records_[static_cast<std::size_t>(s->variable)];
        const bool element = x.kind == ExprKind::Index;
        // The form must fit the declaration: a single record is named plainly, an array of records
        // needs one index, or none when whole is asked for. A second index is refused.
        if (rv.info.array != (element || whole) || (element && x.b >= 0))
            Fail(Problem::WrongType, x.line, x.column, {}, "record", "array");
        RecordRef r{s->variable, -1};
        if (element) {
            const VType t = Expression(x.a);
            const Expr& index = At(x.a);
            if (!IsInteger(t))
                Fail(Problem::WrongType, index.line, index.column, {}, "integer", TypeName(t));
            // A constant index is held against the bounds at once; other indexes are not known yet
            // and pass.
            if (index.kind == ExprKind::Constant &&
                (index.number < rv.info.low || index.number > rv.info.high))
                FailRange(Problem::ConstantRange, index, index.number, rv.info.low, rv.info.high);
            r.index = x.a;
        }
        return r;
    }

    // Where a record is needed: what e is instead.
    [[noreturn]] void NotARecord(int e) {
        // Typing the expression first means that a problem inside it is reported instead of the
        // record mismatch.
        const VType t = Expression(e);
        Fail(Problem::WrongType, At(e).line, At(e).column, {}, "record", TypeName(t));
    }

    // Only asks: the expression is not rewritten, so it can be called before it is decided how to
    // check e. A name that a surrounding with statement provides as a field is not a record here,
    // even if a record of that name exists.
    bool IsRecord(int e) const {
        const Expr& x = code_.exprs[static_cast<std::size_t>(e)];
        if (x.kind != ExprKind::Name && x.kind != ExprKind::Index)
            return false;
        if (x.kind == ExprKind::Name && WithFieldOf(Lowered(x.name)).record >= 0)
            return false;
        const Symbol* s = Find(Lowered(x.name));
        return s && s->kind == SymbolKind::Record;
    }

    // Field k of the record r, as expression e: a variable, or an element of the field's array.
    void MakeField(Expr& e, const RecordRef& r, std::size_t k) {
        // Turns e into an ordinary variable or array element, so later code needs no knowledge of
        // records. Line, column and name stay, for messages. The fields of one array element share
        // a single index expression.
        const RecordVar& rv = records_[static_cast<std::size_t>(r.record)];
        const int v = rv.fields[k];
        const Variable& var = code_.variables[static_cast<std::size_t>(v)];
        e.kind = r.index >= 0 ? ExprKind::Element : ExprKind::Variable;
        e.a = r.index;
        e.b = -1;
        e.symbol = v;
        e.type = var.type;
        e.enumType = var.enumType;
        e.element = var.element;
    }

    // r.f
    VType FieldOf(Expr& e) {
        // On entry e.a is the record's expression and e.name the field; MakeField replaces e.a by
        // the array index or -1.
        const RecordRef r = RecordOf(e.a);
        const RecordType& rt = recordTypes_[static_cast<std::size_t>(
            records_[static_cast<std::size_t>(r.record)].type)];
        const auto it = std::find(rt.names.begin(), rt.names.end(), Lowered(e.name));
        if (it == rt.names.end())
            Fail(Problem::NotDeclared, e.line, e.column, std::string(e.name));
        MakeField(e, r, static_cast<std::size_t>(it - rt.names.begin()));
        return e.type;
    }

    // A name that is a field of a record of the with statements around (the innermost first):
    // that record and the field's place, or record -1.
    std::pair<RecordRef, std::size_t> WithField(const std::string& n) const {
        // Searching from the end makes the innermost record win. In with a, b do, where both have
        // a field x, x means b.x.
        for (auto w = withs_.rbegin(); w != withs_.rend(); ++w) {
            const RecordType& rt = recordTypes_[static_cast<std::size_t>(
                records_[static_cast<std::size_t>(w->record)].type)];
            const auto it = std::find(rt.names.begin(), rt.names.end(), n);
            if (it != rt.names.end())
                return {*w, static_cast<std::size_t>(it - rt.names.begin())};
        }
        return {RecordRef{}, 0};
    }
    RecordRef WithFieldOf(const std::string& n) const { return WithField(n).first; }

    // The fields of the record (or array of records) expression e names, as new expressions.
    std::vector<int> FieldsOf(int e, bool whole) {
        const RecordRef r = RecordOf(e, whole);
        std::vector<int> out;
        const RecordVar& rv = records_[static_cast<std::size_t>(r.record)];
        for (std::size_t k = 0; k < rv.fields.size(); ++k) {
            // Starting from a copy keeps the position of the record in the source. The new
            // expression does not go through the full work of Expression, so its cost and its
            // checked mark are set here by hand.
            Expr f = At(e);
            MakeField(f, r, k);
            f.cost = 1;
            code_.exprs.push_back(f);
            checked_.push_back(true);
            out.push_back(static_cast<int>(code_.exprs.size()) - 1);
        }
        return out;
    }

    // The arguments of a call, a record's given as its fields, as the routine's parameters are.
    std::vector<int> Expanded(int routine, const int* args, int count, std::string_view name,
                              int line, int column) {
        const std::vector<ParamGroup>& groups = paramGroups_[static_cast<std::size_t>(routine)];
        // The count is compared before records are opened up, so the message concerns the
        // arguments the user wrote. A call p(i, r) with two fields in r passes as 2 and comes out
        // as 3.
        if (count != static_cast<int>(groups.size()))
            Fail(Problem::Arguments, line, column, std::string(name));
        const RoutineCode& rc = code_.routines[static_cast<std::size_t>(routine)];
        std::vector<int> out;
        for (int k = 0; k < count; ++k) {
            const ParamGroup& g = groups[static_cast<std::size_t>(k)];
            if (g.record < 0) {
                out.push_back(args[k]);
                continue;
            }
            // The group's first field tells whether the parameter is one record or an array of
            // them, since DeclareRecord gives each field the same bounds.
            const Variable& p = code_.variables[static_cast<std::size_t>(
                rc.params[static_cast<std::size_t>(g.first)])];
            if (!IsRecord(args[k]))
                NotARecord(args[k]);
            const RecordRef r = RecordOf(args[k], p.array);
            // Types are compared by their index in recordTypes_, so two records with equal fields
            // do not match.
            if (records_[static_cast<std::size_t>(r.record)].type != g.record)
                Fail(Problem::WrongType, At(args[k]).line, At(args[k]).column, {}, "record",
                     "another record");
            for (int f : FieldsOf(args[k], p.array))
                out.push_back(f);
        }
        return out;
    }

    // (a, b, c): its names are constants 0, 1, 2 of a new enumeration (once for all the
    // variables one declaration makes).
    TypeInfo Enumeration(int declared) {
        // The same declaration may be resolved once for each variable it makes. Declaring its
        // names a second time would fail as a redeclaration, so the first result is kept.
        auto made = enumerations_.find(declared);
        if (made == enumerations_.end()) {
            const int id = static_cast<int>(code_.enums.size());
            code_.enums.emplace_back();
            const auto& names = tree_.enumerations[static_cast<std::size_t>(declared)];
            for (std::size_t k = 0; k < names.size(); ++k) {
                Declare(names[k].name, names[k].line, names[k].column);
                Scope()[Lowered(names[k].name)] = {SymbolKind::Constant, VType::Enum,
                                                   static_cast<std::int64_t>(k), -1, id};
                code_.enums.back().emplace_back(names[k].name);
            }
            made = enumerations_.emplace(declared, id).first;
        }
        TypeInfo t;
        t.type = VType::Enum;
        // The type is given a range from the start: three names make 0..2, and the ordinary range
        // checks then cover enumerations too.
        t.ranged = true;
        t.rangeLow = 0;
        t.rangeHigh =
            static_cast<std::int64_t>(code_.enums[static_cast<std::size_t>(made->second)].size()) -
            1;
        t.enumType = made->second;
        return t;
    }

    // One index of an array type: a range of constants, or a subrange type's name.
    void IndexBounds(int lowExpr, int highExpr, std::string_view name, int line, int column,
                     std::int64_t& low, std::int64_t& high) {
        if (!name.empty()) {
            const TypeInfo t = Named(name, line, column);
            // The index type has to be an integer subrange, such as a type declared as 1..9.
            // Characters, enumerations and unbounded integers are refused.
            if (t.array || !t.ranged || !IsInteger(t.type))
                Fail(Problem::Unsupported, line, column, "arrays indexed by a type");
            low = t.rangeLow;
            high = t.rangeHigh;
            // AddVariable stores the bounds in the shape as int, so bounds beyond 32 bits must not
            // get through. The one that does not fit is reported.
            if (!Fits(VType::Int32, low) || !Fits(VType::Int32, high)) {
                Expr at;
                at.line = line;
                at.column = column;
                FailRange(Problem::ConstantRange, at, Fits(VType::Int32, low) ? high : low,
                          kInt32Low, kInt32High);
            }
            return;
        }
        low = Bound(lowExpr);
        high = Bound(highExpr);
    }

    // What a variable's or a type's declaration declares; named: the type declaration it is,
    // or -1.
    TypeInfo Resolve(const VarDecl& v, int named) {
        // The first part finds the type of the value, or of each element; a string length may then
        // narrow it; the array's bounds are added last, on top of the element type.
        TypeInfo t;
        if (!v.typeName.empty()) {
            t = Named(v.typeName, v.typeLine, v.typeColumn);
            // The element type may be a declared type, but not one that is itself an array, and a
            // matrix may not hold records.
            if ((t.array && v.array) || (t.record >= 0 && v.matrix))
                Fail(Problem::Unsupported, v.typeLine, v.typeColumn, "arrays of arrays");
        } else if (v.enumeration >= 0) {
            t = Enumeration(v.enumeration);
        } else if (v.record >= 0) {
            t = Record(v.record);
        } else if (v.setOf >= 0) {
            t = SetType(tree_.setElements[static_cast<std::size_t>(v.setOf)]);
        } else if (v.rangeLow >= 0) {
            // lo..hi: constants of one ordinal type, lo at most hi
            const VType lt = Expression(v.rangeLow);
            const VType ht = Expression(v.rangeHigh);
            const Expr& lo = At(v.rangeLow);
            const Expr& hi = At(v.rangeHigh);
            for (const Expr* x : {&lo, &hi})
                if (x->kind != ExprKind::Constant)
                    Fail(Problem::WrongType, x->line, x->column, {}, "constant", "");
            // Both ends must be of one type and, for names, of one enumeration: 1..'a' is refused.
            if (Kind(lt) != Kind(ht) || lo.enumType != hi.enumType)
                Fail(Problem::WrongType, hi.line, hi.column, {}, TypeName(lt), TypeName(ht));
            if (lt == VType::String)
                Fail(Problem::WrongType, lo.line, lo.column, {}, "constant", "string");
            t.enumType = lo.enumType;
            if (lo.number > hi.number)
                FailRange(Problem::BadBounds, lo, lo.number, lo.number, hi.number);
            // 1..10 is held in 32 bits, while 0..3000000000 needs 64 because its upper end is past
            // 2147483647.
            t.type = !IsInteger(lt) ? lt
                     : Fits(VType::Int32, lo.number) && Fits(VType::Int32, hi.number)
                         ? VType::Int32
                         : VType::Int64;
            t.ranged = true;
            t.rangeLow = lo.number;
            t.rangeHigh = hi.number;
        }
        if (v.stringLength >= 0) {
            const VType lt = Expression(v.stringLength);
            const Expr& n = At(v.stringLength);
            if (!IsInteger(lt))
                Fail(Problem::WrongType, n.line, n.column, {}, "integer", TypeName(lt));
            if (n.kind != ExprKind::Constant)
                Fail(Problem::WrongType, n.line, n.column, {}, "constant", "");
            if (n.number < 1 || n.number > static_cast<std::int64_t>(Code::kMaxString))
                FailRange(Problem::ConstantRange, n, n.number, 1,
                          static_cast<std::int64_t>(Code::kMaxString));
            // Replaces the default of 255, so string[10] gives 10.
            t.maxLength = n.number;
        }
        // A type that is not an array is complete here and keeps the identity of the type it
        // names, if that has one.
        if (!v.array)
            return t;
        std::int64_t low = 0, high = 0, low2 = 0, high2 = 0;
        IndexBounds(v.low, v.high, v.indexType, v.indexLine, v.indexColumn, low, high);
        Expr at;
        if (v.low >= 0)
            at = At(v.low);
        else {
            at.line = v.indexLine;
            at.column = v.indexColumn;
        }
        if (low > high)
            FailRange(Problem::BadBounds, at, low, low, high);
        // Both bounds fit in 32 bits, so the difference cannot overflow in 64. The bounds 1..5
        // give 5 cells.
        std::int64_t cells = high - low + 1;
        if (cells > kMaxArrayCells || cells <= 0)
            FailRange(Problem::ArrayTooLarge, at, cells, 1, kMaxArrayCells);
        if (v.matrix) {
            IndexBounds(v.low2, v.high2, v.indexType2, v.indexLine2, v.indexColumn2, low2, high2);
            Expr at2;
            if (v.low2 >= 0)
                at2 = At(v.low2);
            else {
                at2.line = v.indexLine2;
                at2.column = v.indexColumn2;
            }
            if (low2 > high2)
                FailRange(Problem::BadBounds, at2, low2, low2, high2);
            // The row limit applies to matrices alone and is tested before the columns are
            // multiplied in. With [1..3, 1..4] there are 3 rows and 3 * 4 = 12 cells.
            if (cells > kMaxRows)
                FailRange(Problem::TooManyRows, at, cells, 1, kMaxRows);
            cells *= high2 - low2 + 1;
            if (cells > kMaxArrayCells)
                FailRange(Problem::ArrayTooLarge, at2, cells, 1, kMaxArrayCells);
        }
        t.array = true;
        t.low = low;
        t.high = high;
        t.matrix = v.matrix;
        t.low2 = low2;
        t.high2 = high2;
        // An array written out in a variable's declaration gets -1. Array parameters come from a
        // named type, so such a variable matches none of them in WholeArray.
        t.named = named;
        return t;
    }

    // const name: type = value: a variable of the program's, written before the run starts.
    void DeclareTypedConstant(const TypedConstDecl& c) {
        // It is declared like any other variable, and its values are then recorded in
        // code_.initials by slot.
        const VarDecl& v = tree_.variables[static_cast<std::size_t>(c.variable)];
        if (routine_ >= 0)
            Fail(Problem::Unsupported, v.line, v.column, "typed constants in a routine");
        DeclareVariable(v);
        if (Scope()[Lowered(v.name)].kind == SymbolKind::Record)
            Fail(Problem::Unsupported, v.line, v.column, "typed constants of records");
        const int index = Scope()[Lowered(v.name)].variable;
        // A copy, used by the lambda below for the type, the bounds and the range of each element.
        const Variable var = code_.variables[static_cast<std::size_t>(index)];
        const auto initial = [&](int e, int slot) {
            const VType t = Expression(e);
            const Expr& x = At(e);
            if (var.type == VType::Set) { // its bits, as the machine keeps them
                if (x.kind != ExprKind::SetOf)
                    Fail(Problem::WrongType, x.line, x.column, {}, "set", TypeName(t));
                AssignableTo(var, e);
                // 32 bytes make 256 bits, one per possible element. Element 10 is bit 2 of byte 1,
                // since 10 / 8 = 1 and 10 % 8 = 2.
                std::string bits(32, '\0');
                std::int64_t count = 0;
                for (int k = 0; k < x.count; ++k) {
                    const int lo = code_.args[static_cast<std::size_t>(x.a + 2 * k)];
                    const int hi = code_.args[static_cast<std::size_t>(x.a + 2 * k + 1)];
                    for (int b : {lo, hi})
                        if (b >= 0 && At(b).kind != ExprKind::Constant)
                            Fail(Problem::WrongType, At(b).line, At(b).column, {}, "constant", "");
                    // A single element has no high end and counts as the range from itself to
                    // itself. The test of the bit keeps count at the number of distinct elements.
                    for (std::int64_t v = At(lo).number; v <= At(hi >= 0 ? hi : lo).number; ++v)
                        if (v >= var.setLow && v <= var.setHigh &&
                            !(bits[static_cast<std::size_t>(v / 8)] & (1 << (v % 8)))) {
                            bits[static_cast<std::size_t>(v / 8)] = static_cast<char>(
                                bits[static_cast<std::size_t>(v / 8)] | (1 << (v % 8)));
                            ++count;
                        }
                }
                code_.initials.push_back({slot, count, bits});
                return;
            }
            if (var.type == VType::String) {
                if (x.kind == ExprKind::String ||
                    (x.kind == ExprKind::Constant && t == VType::Char)) {
                    std::string text = x.kind == ExprKind::String
                                           ? x.string
                                           : std::string(1, static_cast<char>(x.number));
                    // A longer text is cut, not refused: 'hello' for a string[3] is stored as
                    // 'hel' with length 3.
                    if (static_cast<std::int64_t>(text.size()) > var.maxLength)
                        text.resize(static_cast<std::size_t>(var.maxLength));
                    code_.initials.push_back({slot, static_cast<std::int64_t>(text.size()), text});
                    return;
                }
                Fail(Problem::WrongType, x.line, x.column, {}, "string", TypeName(t));
            }
            // The kinds must agree, so unlike in an assignment an integer is not converted for a
            // real here.
            if (Kind(t) != Kind(var.type))
                Fail(Problem::WrongType, x.line, x.column, {}, TypeName(var.type), TypeName(t));
            if (x.kind != ExprKind::Constant)
                Fail(Problem::WrongType, x.line, x.column, {}, "constant", "");
            if (!var.Holds(x.number))
                FailRange(Problem::ConstantRange, x, x.number, var.Lowest(), var.Highest());
            code_.initials.push_back({slot, x.number, {}});
        };
        // A plain variable has its value in c.value, an array its list in c.values. The wrong form
        // for the type is reported as a missing or unexpected parenthesis.
        if (!var.array) {
            if (c.value < 0)
                Fail(Problem::Expected, c.line, c.column, {}, "constant", "(");
            initial(c.value, var.slot);
            return;
        }
        if (c.value >= 0)
            Fail(Problem::Expected, c.line, c.column, {}, "(", "");
        // One value for every element, row by row for a matrix (each row closed by -1).
        const std::int64_t rows = var.high - var.low + 1;
        std::int64_t row = 0, column = 0;
        // Slots are filled one after the other, row by row. The list 1, 2, 3, -1, 4, 5, 6, -1
        // fills a 2 by 3 matrix: the value 5 lands at offset 4, the second column of the second
        // row.
        int slot = var.slot;
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            const int e = c.values[k];
            if (e < 0) { // a row's end
                if (column != var.Columns())
                    Fail(Problem::Expected, At(c.values[k - 1]).line, At(c.values[k - 1]).column,
                         {}, ",", ")");
                ++row;
                column = 0;
                continue;
            }
            const std::int64_t limit = var.matrix ? var.Columns() : rows;
            // Tested before the value is stored, so no initial value is recorded for a slot past
            // the array's end.
            if ((var.matrix ? column : row) >= limit || (var.matrix && row >= rows))
                Fail(Problem::Expected, At(e).line, At(e).column, {}, ")", ",");
            initial(e, slot++);
            (var.matrix ? column : row) += 1;
        }
        if ((var.matrix ? row : row) != rows) {
            // Finds the last value written, for the message's position. If the list ends with a
            // row's -1, the entry before it is taken.
            const int last = c.values.empty()       ? -1
                             : c.values.back() >= 0 ? c.values.back()
                                                    : c.values[c.values.size() - 2];
            Fail(Problem::Expected, last >= 0 ? At(last).line : c.line,
                 last >= 0 ? At(last).column : c.column, {}, ",", ")");
        }
    }

    void DeclareRoutine(const Routine& r) {
        // The entry for the name is made further down, after the heading's result type is known.
        if (!Guard([&] { Declare(r.name, r.line, r.column); }))
            return; // its name is taken: the routine is not checked
        RoutineCode rc;
        rc.name = Lowered(r.name);
        rc.function = r.function;
        rc.parent = routine_;
        TypeInfo resultType;
        // A bad result type is noted and checking goes on with a default type, so the body's own
        // problems are still found.
        if (r.function)
            Guard([&] {
                resultType = Named(r.resultType, r.resultLine, r.resultColumn);
                if (resultType.record >= 0)
                    Fail(Problem::Unsupported, r.resultLine, r.resultColumn, "whole records");
                if (resultType.type == VType::Set)
                    Fail(Problem::Unsupported, r.resultLine, r.resultColumn, "set parameters");
                if (resultType.array)
                    Fail(Problem::Unsupported, r.resultLine, r.resultColumn, "whole arrays");
                rc.result = resultType.type;
            });
        // One index serves code_.routines, paramGroups_ and code_.shape.routines, so the three
        // must grow together.
        const int index = static_cast<int>(code_.routines.size());
        code_.routines.push_back(rc);
        paramGroups_.emplace_back();
        RoutineShape shown;
        shown.name = std::string(r.name);
        shown.function = r.function;
        code_.shape.routines.push_back(std::move(shown));
        // Entered in the enclosing block before the parameters and the body are looked at, so that
        // a routine can call itself.
        Scope()[rc.name] = {SymbolKind::Routine, rc.result, 0, index};

        // A routine inside another: the enclosing one's names and frame wait until it is done.
        const int outer = routine_;
        const std::int64_t outerFrame = frame_;
        // A routine at the program's level has no enclosing locals to keep.
        if (outer >= 0)
            outerLocals_.push_back(std::move(locals_));
        routine_ = index;
        frame_ = 0;
        locals_.clear();
        if (r.function) {
            // The result is the first variable of the frame, at slot 0. It is found under the name
            // result; the function's own name reaches it through Name and Target.
            const int result = AddTyped(r.name, r.line, r.column, resultType, false);
            code_.routines[static_cast<std::size_t>(index)].resultVariable = result;
            code_.shape.routines[static_cast<std::size_t>(index)].result =
                code_.variables[static_cast<std::size_t>(result)].shape;
            locals_["result"] = {SymbolKind::Variable, rc.result, 0, result};
        }
        for (const Param& p : r.params) {
            // A parameter may be called result: it then takes the place of the function's result
            // under that name.
            if (locals_.count(Lowered(p.name)) && Lowered(p.name) != "result") {
                Guard([&] { Fail(Problem::Redeclared, p.line, p.column, std::string(p.name)); });
                continue;
            }
            TypeInfo t;
            if (!Guard([&] { t = Named(p.typeName, p.typeLine, p.typeColumn); })) {
                // Uses of the parameter in the body are then silent, as the type's problem has
                // been noted.
                locals_[Lowered(p.name)] = {SymbolKind::Broken, VType::Int64, 0, -1};
                continue;
            }
            std::vector<ParamGroup>& groups = paramGroups_[static_cast<std::size_t>(index)];
            if (t.record >= 0) { // a record: a parameter for each field
                // A const record is passed by reference like a var one, but its fields are marked
                // read-only, so Target refuses to change them.
                const bool byRef = p.byRef || p.constant;
                const int rv = DeclareRecord(p.name, p.line, p.column, t, byRef, p.constant);
                RoutineCode& rcode = code_.routines[static_cast<std::size_t>(index)];
                groups.push_back(
                    {static_cast<int>(rcode.params.size()),
                     static_cast<int>(records_[static_cast<std::size_t>(rv)].fields.size()),
                     t.record});
                for (int v : records_[static_cast<std::size_t>(rv)].fields) {
                    code_.routines[static_cast<std::size_t>(index)].params.push_back(v);
                    code_.shape.routines[static_cast<std::size_t>(index)].params.push_back(
                        code_.variables[static_cast<std::size_t>(v)].shape);
                }
                continue;
            }
            groups.push_back(
                {static_cast<int>(code_.routines[static_cast<std::size_t>(index)].params.size()), 1,
                 -1});
            if (t.type == VType::Set) {
                Guard([&] {
                    Fail(Problem::Unsupported, p.typeLine, p.typeColumn, "set parameters");
                });
                locals_[Lowered(p.name)] = {SymbolKind::Broken, VType::Int64, 0, -1};
                continue;
            }
            const VType type = t.type;
            // Free Pascal passes a const array by reference: it sees what the call changes.
            const int v = AddTyped(p.name, p.line, p.column, t, p.byRef || (p.constant && t.array));
            code_.variables[static_cast<std::size_t>(v)].readOnly = p.constant;
            code_.routines[static_cast<std::size_t>(index)].params.push_back(v);
            code_.shape.routines[static_cast<std::size_t>(index)].params.push_back(
                code_.variables[static_cast<std::size_t>(v)].shape);
            locals_[Lowered(p.name)] = {SymbolKind::Variable, type, 0, v};
        }
        // The inner declarations come after the parameters, so a nested routine sees them through
        // outerLocals_.
        for (const Decl& d : r.decls)
            Declaration(d);
        const int loops = loops_;
        // A body starts outside every loop, so break in it needs a loop of its own.
        loops_ = 0;
        for (int s : r.body)
            Statement(s);
        loops_ = loops;
        // Fetched anew, because nested routines may have moved the list.
        RoutineCode& done = code_.routines[static_cast<std::size_t>(index)];
        done.frame = static_cast<int>(frame_);
        // For a function with an integer result and one integer local at the program's level: 4 +
        // 4 = 8 bytes, rounded up to 16, plus 16 for each call and 16 for a function, which makes
        // 48.
        std::int64_t bytes = 0; // its frame's, as Free Pascal lays it out
        for (int k : done.locals) {
            const Variable& v = code_.variables[static_cast<std::size_t>(k)];
            // (Free Pascal passes a const string by its place.)
            bytes += v.byRef || (v.readOnly && v.type == VType::String) ? 8
                     : v.type == VType::String                          ? 256 * v.Cells()
                     : v.type == VType::Int64 || v.type == VType::Real  ? 8 * v.Cells()
                     : v.type == VType::Int32                           ? 4 * v.Cells()
                                                                        : v.Cells();
        }
        // (A nested routine takes its enclosing call's frame as a hidden parameter.)
        done.stackBytes =
            16 + (bytes + (outer >= 0 ? 8 : 0) + 15) / 16 * 16 + (r.function ? 16 : 0);
        routine_ = outer;
        // The frame counter resumes where the enclosing routine had stopped, so that its later
        // variables do not reuse slots.
        frame_ = outerFrame;
        locals_.clear();
        if (outer >= 0) {
            locals_ = std::move(outerLocals_.back());
            outerLocals_.pop_back();
        }
    }

    // The arguments of a call of routine, checked against its parameters.
    void CheckArguments(int routine, const int* args, int count, std::string_view name, int line,
                        int column) {
        // Expects arguments with records opened up into their fields, so they match rc.params one
        // to one.
        const RoutineCode& rc = code_.routines[static_cast<std::size_t>(routine)];
        if (count != static_cast<int>(rc.params.size()))
            Fail(Problem::Arguments, line, column, std::string(name));
        for (int k = 0; k < count; ++k) {
            const Variable& p =
                code_.variables[static_cast<std::size_t>(rc.params[static_cast<std::size_t>(k)])];
            if (p.array) {
                // Arrays are handled before the value and var cases, because typing the bare name
                // of an array as an expression would be refused.
                WholeArray(p, args[k]);
                continue;
            }
            if (!p.byRef) {
                AssignableTo(p, args[k]);
                continue;
            }
            // A var parameter takes a variable of exactly its type.
            const Variable& v = Target(args[k]);
            if (At(args[k]).kind == ExprKind::CharAt)
                Fail(Problem::Unsupported, At(args[k]).line, At(args[k]).column,
                     "a character of a string as a var argument");
            if (v.type != p.type || v.ranged != p.ranged ||
                (p.ranged && (v.rangeLow != p.rangeLow || v.rangeHigh != p.rangeHigh)))
                Fail(Problem::WrongType, At(args[k]).line, At(args[k]).column, {}, TypeName(p.type),
                     TypeName(v.type));
        }
    }

private:
    // The reference is good until code_.exprs grows. CheckStatement makes room ahead so that
    // references held within one statement survive.
    Expr& At(int e) { return code_.exprs[static_cast<std::size_t>(e)]; }

    [[noreturn]] void Fail(Problem p, int line, int column, std::string name = {},
                           std::string expected = {}, std::string found = {}) {
        // The exception leaves the method that found the problem at once, so a half-checked
        // expression stays without its checked mark.
        Diagnostic d;
        d.problem = p;
        d.line = line;
        d.column = column;
        d.name = std::move(name);
        d.expected = std::move(expected);
        d.found = std::move(found);
        throw Failure{std::move(d)};
    }
    [[noreturn]] void FailRange(Problem p, const Expr& at, std::int64_t value, std::int64_t low,
                                std::int64_t high) {
        // For problems about a number: the value met and the limits allowed. The text parts stay
        // empty.
        Diagnostic d;
        d.problem = p;
        d.line = at.line;
        d.column = at.column;
        d.value = value;
        d.low = low;
        d.high = high;
        throw Failure{std::move(d)};
    }

    // Only makes sure that the name is free in this block. The caller enters it later, once its
    // type or value is known.
    void Declare(std::string_view name, int line, int column) {
        if (Scope().count(Lowered(name)))
            Fail(Problem::Redeclared, line, column, std::string(name));
    }

    VType TypeOf(std::string_view name, int line, int column) {
        const std::string t = Lowered(name);
        if (t == "integer" || t == "longint")
            return VType::Int32;
        if (t == "int64")
            return VType::Int64;
        if (t == "boolean")
            return VType::Boolean;
        if (t == "char")
            return VType::Char;
        if (t == "real" || t == "double") // both Free Pascal's 8-byte double on x86-64
            return VType::Real;
        if (t == "string") {
            // Noted as soon as a string type is named, also when it appears in a type declaration
            // or a parameter.
            code_.strings = true;
            return VType::String;
        }
        // Names known to be refused come before the broken ones, and both before the plain message
        // that the name is not declared.
        if (IsUnsupportedName(t))
            Fail(Problem::Unsupported, line, column, std::string(name));
        if (const Symbol* s = Lookup(t); s && s->kind == SymbolKind::Broken)
            throw Silent{}; // a type that could not be read: said already
        Fail(Problem::NotDeclared, line, column, std::string(name));
    }

    std::int64_t Bound(int e) {
        const VType t = Expression(e);
        const Expr& x = At(e);
        if (!IsInteger(t))
            Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
        if (x.kind != ExprKind::Constant)
            Fail(Problem::WrongType, x.line, x.column, {}, "constant", "");
        // Array bounds are kept as 32-bit numbers in the shape, so a larger constant is refused
        // here.
        if (!Fits(VType::Int32, x.number))
            FailRange(Problem::ConstantRange, x, x.number, kInt32Low, kInt32High);
        return x.number;
    }

    // An unknown name: refused by name when it is one of Free Pascal's, otherwise undeclared.
    [[noreturn]] void Unknown(std::string_view name, int line, int column) {
        const std::string n = Lowered(name);
        if (IsUnsupportedName(n))
            Fail(Problem::Unsupported, line, column, std::string(name));
        Fail(Problem::NotDeclared, line, column, std::string(name));
    }

    // Clears the operands so that walks over a and b find no children. enumType is left as it is:
    // callers that make a constant of an enumeration set it themselves.
    void MakeConstant(Expr& e, VType t, std::int64_t v) {
        e.kind = ExprKind::Constant;
        e.type = t;
        e.number = v;
        e.big = false;
        e.unsigned32 = false;
        e.a = e.b = -1;
    }

    // A folded real constant of the given precision (its value rounded to it).
    void MakeReal(Expr& e, long double v, RealKind kind) {
        // Comes first because it clears e. The value is then kept twice: rounded to its precision
        // in code_.reals under e.symbol, and as the bits of a double in e.number.
        MakeConstant(e, VType::Real, 0);
        e.real = static_cast<unsigned char>(kind);
        e.symbol = static_cast<int>(code_.reals.size());
        code_.reals.push_back(RoundTo(kind, v));
        e.number = RealBits(static_cast<double>(code_.reals.back()));
    }
    static RealKind KindOf(const Expr& x) { return static_cast<RealKind>(x.real); }
    // An operand of real arithmetic as a real: an integer constant converted.
    long double RealValue(const Expr& x) const {
        if (x.type == VType::Real)
            return code_.reals[static_cast<std::size_t>(x.symbol)];
        return x.big ? static_cast<long double>(static_cast<std::uint64_t>(x.number))
                     : static_cast<long double>(x.number);
    }
    // A constant's value, also one past int64's top.
    static Wide Value(const Expr& x) {
        return x.big ? static_cast<Wide>(static_cast<std::uint64_t>(x.number))
                     : static_cast<Wide>(x.number);
    }
    // A folded integer constant: Free Pascal's constants run from int64's bottom to qword's top.
    void MakeInteger(Expr& e, Wide v) {
        if (v < kInt64Low || v > static_cast<Wide>(~std::uint64_t{0}))
            FailRange(Problem::ConstantRange, e, 0, kInt64Low, kInt64High);
        const bool big = v > kInt64High;
        // Going through the unsigned type keeps the bits for values past int64's top.
        const auto n = static_cast<std::int64_t>(static_cast<std::uint64_t>(v));
        // The type follows the value: 5 becomes Int32 and 3000000000 Int64. big is set afterwards,
        // as MakeConstant clears it.
        MakeConstant(e, big || !Fits(VType::Int32, n) ? VType::Int64 : VType::Int32, n);
        e.big = big;
    }

    VType Expression(int index) {
        // The permission holds for one call. It is taken and cleared at once, so the expressions
        // inside do not inherit it; a caller has to set it again before each operand.
        const bool allowBig = std::exchange(allowBig_, false);
        if (checked_[static_cast<std::size_t>(index)])
            return At(index).type;
        // A long chain a + b + c ... leans left: its left operands are checked first, from the
        // innermost out, in a loop, so that the checker's own depth is the program's nesting.
        std::vector<int> chain;
        // For ((a + b) + c) + d the chain holds (a + b) + c and then a + b. Walked backwards, a +
        // b is typed first, and each later step finds its left side checked.
        for (int k = index; At(k).kind == ExprKind::Binary; k = At(k).a) {
            const int left = At(k).a;
            if (checked_[static_cast<std::size_t>(left)] || At(left).kind != ExprKind::Binary)
                break;
            chain.push_back(left);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            allowBig_ = true; // an operand, as in Binary
            Expression(*it);
        }
        // Typed may rewrite the expression. The mark is set after it, so a failure leaves the
        // expression unchecked.
        const VType t = Typed(index);
        checked_[static_cast<std::size_t>(index)] = true;
        Expr& e = At(index);
        // 9223372036854775808 may be an operand or an argument of writeln, but assigned to a
        // variable it is refused.
        if (e.big && !allowBig) // a constant past int64's top, where an int64 is needed
            FailRange(Problem::ConstantRange, e, kInt64High, kInt64Low, kInt64High);
        bool calls = e.kind == ExprKind::UserCall;
        // For constants, calls and sets, a and b are not both plain operands: a call and a set
        // keep in a their place in code_.args. These kinds are left out here and handled below.
        for (int child : {e.a, e.b})
            if (child >= 0 && e.kind != ExprKind::Constant && e.kind != ExprKind::UserCall &&
                e.kind != ExprKind::Call && e.kind != ExprKind::SetOf)
                calls = calls || At(child).calls;
        if (e.kind == ExprKind::SetOf) // its elements and ranges' ends
            for (int k = 0; k < 2 * e.count; ++k) {
                const int x = code_.args[static_cast<std::size_t>(e.a + k)];
                calls = calls || (x >= 0 && At(x).calls);
            }
        // A standard function with one argument keeps it in b. With b below 0 the arguments are in
        // the list, and for eof or readkey the list is empty.
        if (e.kind == ExprKind::Call && e.b >= 0)
            calls = At(e.b).calls;
        if (e.kind == ExprKind::Call && e.b < 0)
            for (int k = 0; k < e.count; ++k)
                calls = calls || At(code_.args[static_cast<std::size_t>(e.a + k)]).calls;
        if (e.kind == ExprKind::UserCall)
            for (int k = 0; k < e.count; ++k)
                calls = calls || At(code_.args[static_cast<std::size_t>(e.a + k)]).calls;
        e.calls = calls;
        // Marks what Binary may not simply drop when the other side is constant: calls of the
        // program's functions and the standard functions listed.
        bool keeps = calls || (e.kind == ExprKind::Call &&
                               (e.op == Op::Odd || e.op == Op::Sqr || e.op == Op::Upcase ||
                                e.op == Op::Random || e.op == Op::Eof || e.op == Op::Eoln ||
                                e.op == Op::ReadKey || e.op == Op::WhereX || e.op == Op::WhereY));
        for (int child : {e.a, e.b})
            if (child >= 0 && e.kind != ExprKind::Constant && e.kind != ExprKind::UserCall &&
                !(e.kind == ExprKind::Call && e.b < 0) && e.kind != ExprKind::SetOf)
                keeps = keeps || At(child).keeps;
        if (e.kind == ExprKind::Call && e.b < 0)
            for (int k = 0; k < e.count; ++k)
                keeps = keeps || At(code_.args[static_cast<std::size_t>(e.a + k)]).keeps;
        e.keeps = keeps && e.kind != ExprKind::Constant;
        // Comes last because Cost reads e.calls and the costs of the operands, which are set by
        // now.
        e.cost = Cost(e);
        return t;
    }

    // The weight Free Pascal's code generator gives an expression when it chooses what to compute
    // first: a call weighs most (and so does a negation, which it does not weigh at all); a
    // multiplication or division more than its operands; an integer variable widened to 64 bits
    // for arithmetic one more than the variable. Found by trying Free Pascal: the order decides
    // which of two faults is reported, and what a function that changes a variable sees.
    int Cost(const Expr& e) {
        // Sums are capped, so a long expression without a call cannot weigh more than a call does.
        const auto add = [](int a, int b) { return std::min(kCostCall, a + b); };
        const auto widened = [&](int k, VType to) {
            const Expr& x = At(k);
            const bool widens =
                x.type == VType::Int32 && to == VType::Int64 && x.kind != ExprKind::Constant;
            return add(x.cost, widens ? 1 : 0);
        };
        if (e.calls)
            return kCostCall;
        switch (e.kind) {
        case ExprKind::Constant:
        case ExprKind::String:
            return 0;
        case ExprKind::Variable:
            return code_.variables[static_cast<std::size_t>(e.symbol)].byRef ? 2 : 1;
        case ExprKind::Element:
        case ExprKind::CharAt:
            return At(e.a).cost == kCostCall || (e.b >= 0 && At(e.b).cost == kCostCall) ? kCostCall
                                                                                        : 1;
        case ExprKind::Unary:
            return e.op == Op::Neg ? kCostCall : add(At(e.a).cost, e.op == Op::Not ? 1 : 0);
        // With 32-bit variables x and y, before the cap: y * 2 is 1 for y, 1 for widening it and 1
        // for the multiplication, which is 3. x + y * 2 adds 2 for the widened x and makes 5.
        case ExprKind::Binary: {
            if (e.type == VType::String)
                return kCostCall; // joined by a helper
            const Expr& x = At(e.a);
            const Expr& y = At(e.b);
            // The type both sides are computed in.
            const VType in =
                e.type != VType::Boolean || x.type == VType::Int64 || y.type == VType::Int64
                    ? VType::Int64
                    : x.type;
            const bool heavy = e.op == Op::Mul || e.op == Op::Div || e.op == Op::Mod;
            return add(add(widened(e.a, in), widened(e.b, in)), heavy ? 1 : 0);
        }
        case ExprKind::Call:
            if (e.type == VType::Real) {
                // Of reals, as Free Pascal's order shows (sin(x) + f(x) calls f first, exp(x) +
                // f(x) does not): sin, cos, arctan and ln are the x87's own instructions, sqrt,
                // abs and sqr operations (but see Machine::RealOperands); exp, int and frac are
                // calls of the run-time library.
                switch (e.op) {
                case Op::Sin:
                case Op::Cos:
                case Op::Arctan:
                case Op::Ln:
                    return add(At(e.b).cost, 1);
                case Op::Sqrt:
                case Op::Abs:
                case Op::Sqr:
                    return add(At(e.b).cost, 2);
                default:
                    return kCostCall;
                }
            }
            switch (e.op) {
            case Op::Abs:
            case Op::Sqr:
                return add(At(e.b).cost, 2);
            case Op::Odd:
            case Op::Ord:
            case Op::Chr:
            case Op::Succ:
            case Op::Pred:
            case Op::Upcase:
                return add(At(e.b).cost, 1);
            case Op::Length:
                return 1;
            default:
                return kCostCall; // random, eof, eoln, copy, pos: helpers of the run-time library
            }
        default:
            return kCostCall;
        }
    }

    VType Typed(int index) {
        // Kinds that come from the parser are resolved to final ones; those at the end of the
        // switch are final already and just give their type.
        Expr& e = At(index);
        switch (e.kind) {
        case ExprKind::Number:
            if (e.type == VType::Real) {
                // Read as an extended, correctly rounded, as Free Pascal's compiler reads it.
                long double v = 0;
                std::from_chars(e.name.data(), e.name.data() + e.name.size(), v);
                MakeReal(e, v, LiteralKind(v));
                return e.type;
            }
            // A literal past int64's top arrives with big set and is read as unsigned.
            MakeInteger(e, e.big ? Value(e) : e.number);
            return e.type;
        case ExprKind::String:
            if (e.string.size() == 1) { // 'a' and #65 are characters
                // The cast through unsigned char keeps #200 at 200; a signed char would make it
                // negative.
                MakeConstant(e, VType::Char, static_cast<unsigned char>(e.string[0]));
                return e.type;
            }
            e.type = VType::String;
            return e.type;
        case ExprKind::Name:
            return Name(e);
        case ExprKind::Index:
            return Element(e);
        case ExprKind::Call:
            return Call(e);
        case ExprKind::Unary:
            return Unary(e);
        case ExprKind::Binary:
            return Binary(e);
        case ExprKind::Field:
            return FieldOf(e);
        case ExprKind::SetOf:
            return SetOf(e);
        case ExprKind::Constant:
        case ExprKind::Variable:
        case ExprKind::Element:
        case ExprKind::UserCall:
        case ExprKind::CharAt:
            return e.type;
        }
        return e.type;
    }

    // Fields of surrounding with statements are tried first, then declared names, and the standard
    // names last. A program may therefore declare its own true, pi or red and gets its own
    // meaning.
    VType Name(Expr& e) {
        const std::string n = Lowered(e.name);
        if (const auto [record, k] = WithField(n); record.record >= 0) {
            MakeField(e, record, k);
            return e.type;
        }
        if (const Symbol* found = Find(n)) {
            const Symbol& s = *found;
            if (s.kind == SymbolKind::Record)
                Fail(Problem::Unsupported, e.line, e.column, "whole records");
            if (s.kind == SymbolKind::Routine && Encloses(s.variable) &&
                code_.routines[static_cast<std::size_t>(s.variable)].function) {
                // A function's own name inside it (or inside a routine within it), without
                // arguments: its result so far (to call itself it needs its parentheses).
                const RoutineCode& rc = code_.routines[static_cast<std::size_t>(s.variable)];
                e.kind = ExprKind::Variable;
                e.symbol = rc.resultVariable;
                e.type = rc.result;
                return e.type;
            }
            if (s.kind == SymbolKind::Routine) // a function without arguments: a call
                return UserCall(e, s.variable);
            if (s.kind == SymbolKind::Constant && s.type == VType::Set) { // its elements
                const int line = e.line, column = e.column;
                // The copy shares the constant's elements in code_.args. The position is put back,
                // so messages point at the use and not at the declaration.
                e = Expr(At(s.variable));
                e.line = line;
                e.column = column;
                return e.type;
            }
            if (s.kind == SymbolKind::Constant && s.type == VType::String) {
                e.kind = ExprKind::String;
                e.string = At(s.variable).string;
                e.type = VType::String;
                return e.type;
            }
            if (s.kind == SymbolKind::Constant && s.type == VType::Real) {
                MakeReal(e, s.real, s.realKind);
                return e.type;
            }
            if (s.kind == SymbolKind::Constant) {
                MakeConstant(e, s.type, s.value);
                // Set after MakeConstant, which does not touch it.
                e.enumType = s.enumType;
                return e.type;
            }
            if (s.kind == SymbolKind::Program)
                Fail(Problem::NotAVariable, e.line, e.column, std::string(e.name));
            const Variable& v = code_.variables[static_cast<std::size_t>(s.variable)];
            // Whole arrays have their place as arguments, where WholeArray takes them before they
            // could get here.
            if (v.array)
                Fail(Problem::Unsupported, e.line, e.column, "whole arrays");
            e.kind = ExprKind::Variable;
            e.symbol = s.variable;
            e.type = v.type;
            e.enumType = v.enumType;
            e.element = v.element;
            return e.type;
        }
        if (n == "true" || n == "false") {
            MakeConstant(e, VType::Boolean, n == "true");
            return e.type;
        }
        if (n == "eof" || n == "eoln") { // of the program's input
            e.kind = ExprKind::Call;
            e.op = n == "eof" ? Op::Eof : Op::Eoln;
            code_.reads = true; // it looks at the input
            // A call without arguments: Expression sees b below 0 and a count of 0 and so looks at
            // no argument.
            e.a = e.b = -1;
            e.count = 0;
            e.type = VType::Boolean;
            return e.type;
        }
        if (n == "pi") { // the x87's own pi, an extended
            MakeReal(e, 3.14159265358979323846264338327950288L, RealKind::Extended);
            return e.type;
        }
        if (n == "maxint" || n == "maxlongint") {
            MakeConstant(e, VType::Int32, kInt32High);
            return e.type;
        }
        if (code_.crt && n == "readkey") { // the next key typed
            e.kind = ExprKind::Call;
            e.op = Op::ReadKey;
            code_.reads = true;
            e.a = e.b = -1;
            e.count = 0;
            e.type = VType::Char;
            return e.type;
        }
        if (code_.crt && (n == "wherex" || n == "wherey")) {
            e.kind = ExprKind::Call;
            e.op = n == "wherex" ? Op::WhereX : Op::WhereY;
            e.a = e.b = -1;
            e.count = 0;
            e.type = VType::Int32;
            return e.type;
        }
        if (code_.crt)
            for (std::size_t k = 0; k < kCrtColors.size(); ++k)
                if (n == kCrtColors[k]) { // crt's colours: 0..15, and blink 128
                    // The place in the list is the value, so red, at place 4, is 4. The last
                    // entry, blink, has place 16 and is given 128.
                    MakeConstant(e, VType::Int32,
                                 k + 1 == kCrtColors.size() ? 128 : static_cast<std::int64_t>(k));
                    return e.type;
                }
        if (n == "random")
            Fail(Problem::Unsupported, e.line, e.column, "random without an argument");
        // These names are known but were written without their arguments, so the message is about
        // arguments and not about an unknown name.
        if (n == "abs" || n == "sqr" || n == "odd" || n == "ord" || n == "high" || n == "low" ||
            n == "concat" || n == "lowercase")
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        Unknown(e.name, e.line, e.column);
    }

    VType Element(Expr& e) {
        const std::string n = Lowered(e.name);
        const Symbol* found = Find(n);
        if (!found)
            Unknown(e.name, e.line, e.column);
        const Symbol& s = *found;
        if (s.kind == SymbolKind::Record)
            Fail(Problem::Unsupported, e.line, e.column, "whole records");
        if (s.kind == SymbolKind::Variable &&
            !code_.variables[static_cast<std::size_t>(s.variable)].array &&
            code_.variables[static_cast<std::size_t>(s.variable)].type == VType::String) {
            // s[i]: a character of a string, 0..255 as Free Pascal's short string has them
            const VType t = Expression(e.a);
            const Expr& index = At(e.a);
            if (!IsInteger(t))
                Fail(Problem::WrongType, index.line, index.column, {}, "integer", TypeName(t));
            const std::int64_t most =
                code_.variables[static_cast<std::size_t>(s.variable)].maxLength;
            // Only a constant index can be judged here. For a string[10], s[11] is refused and
            // s[0] allowed.
            if (index.kind == ExprKind::Constant && (index.number < 0 || index.number > most))
                FailRange(Problem::ConstantRange, index, index.number, 0, most);
            e.kind = ExprKind::CharAt;
            e.symbol = s.variable;
            e.type = VType::Char;
            return e.type;
        }
        if (s.kind != SymbolKind::Variable ||
            !code_.variables[static_cast<std::size_t>(s.variable)].array)
            Fail(Problem::NotAnArray, e.line, e.column, std::string(e.name));
        const Variable& v = code_.variables[static_cast<std::size_t>(s.variable)];
        // The number of indexes must match the declaration: two for a matrix, one otherwise.
        if (v.matrix != (e.b >= 0)) {
            if (v.matrix)
                Fail(Problem::Unsupported, e.line, e.column, "a whole row of an array");
            Fail(Problem::Unsupported, e.line, e.column,
                 v.type == VType::String ? "a character of a string in an array"
                                         : "a second index of a one-dimensional array");
        }
        for (int k : {e.a, e.b}) {
            if (k < 0)
                continue;
            const VType t = Expression(k);
            const Expr& index = At(k);
            // The first index is held against low..high and the second against low2..high2. With
            // array[1..3, 0..4], m[2, 5] fails against 0..4.
            const std::int64_t low = k == e.a ? v.low : v.low2;
            const std::int64_t high = k == e.a ? v.high : v.high2;
            if (!IsInteger(t))
                Fail(Problem::WrongType, index.line, index.column, {}, "integer", TypeName(t));
            if (index.kind == ExprKind::Constant && (index.number < low || index.number > high))
                FailRange(Problem::ConstantRange, index, index.number, low, high);
        }
        e.kind = ExprKind::Element;
        e.symbol = s.variable;
        e.type = v.type;
        e.enumType = v.enumType;
        e.element = v.element;
        return e.type;
    }

    VType Call(Expr& e) {
        const std::string n = Lowered(e.name);
        // The program's own routines hide standard functions of the same name, and any other
        // declared name in front of a parenthesis is an error.
        if (const Symbol* found = Find(n)) {
            if (found->kind != SymbolKind::Routine)
                Fail(Problem::NotARoutine, e.line, e.column, std::string(e.name));
            return UserCall(e, found->variable);
        }
        if (n == "length" || n == "copy" || n == "pos")
            return TextCall(e, n);
        if (n == "high" || n == "low")
            return Bounds(e, n == "high");
        // upcase of a string is a text function, while upcase of a character goes on below. The
        // test of the count comes before the argument is read, as there may be none.
        if (n == "concat" || n == "lowercase" ||
            (n == "upcase" && e.count == 1 &&
             Expression(code_.args[static_cast<std::size_t>(e.a)]) == VType::String))
            return TextFunction(e, n);
        if (n == "eof" || n == "eoln")
            Fail(Problem::Unsupported, e.line, e.column, "files");
        if (n == "sqrt" || n == "sin" || n == "cos" || n == "arctan" || n == "exp" || n == "ln" ||
            n == "int" || n == "frac" || n == "trunc" || n == "round")
            return RealCall(e, n);
        Op op = Op::None;
        if (n == "abs")
            op = Op::Abs;
        else if (n == "sqr")
            op = Op::Sqr;
        else if (n == "odd")
            op = Op::Odd;
        else if (n == "random")
            op = Op::Random;
        else if (n == "ord")
            op = Op::Ord;
        else if (n == "chr")
            op = Op::Chr;
        else if (n == "succ")
            op = Op::Succ;
        else if (n == "pred")
            op = Op::Pred;
        else if (n == "upcase")
            op = Op::Upcase;
        else
            Unknown(e.name, e.line, e.column);
        if (e.count != 1)
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        const int arg = code_.args[static_cast<std::size_t>(e.a)];
        const VType t = Expression(arg);
        if (t == VType::Real && (op == Op::Abs || op == Op::Sqr))
            return RealCall(e, n);
        Expr& x = At(arg);
        const bool takesChar = op == Op::Ord || op == Op::Succ || op == Op::Pred;
        if (op == Op::Upcase && t != VType::Char)
            Fail(Problem::WrongType, x.line, x.column, {}, "char", TypeName(t));
        if (op != Op::Upcase && !(IsInteger(t) || (op == Op::Ord && t == VType::Boolean) ||
                                  (takesChar && (t == VType::Char || t == VType::Enum))))
            Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
        e.op = op;
        // The single argument is kept in b, where Expression and Cost look for it; a still holds
        // its place in code_.args.
        e.b = arg;
        switch (op) {
        case Op::Odd:
            e.type = VType::Boolean;
            break;
        case Op::Random:
        case Op::Ord:
            e.type = t == VType::Int64 ? VType::Int64 : VType::Int32;
            break;
        case Op::Chr:
            e.type = VType::Char;
            break;
        default: // sqr, abs, succ, pred, upcase: the argument's type
            e.type = t;
            e.enumType = x.enumType;
            break;
        }
        // Free Pascal does not fold upcase: succ(upcase(#255)) fails in the run.
        if (x.kind == ExprKind::Constant && op != Op::Random && op != Op::Upcase) {
            std::int64_t r = 0;
            Fault f = Fault::None;
            // Free Pascal folds these in 64 bits.
            if (op == Op::Sqr)
                f = Square(VType::Int64, x.number, r);
            else if (op == Op::Abs)
                f = Absolute(VType::Int64, x.number, r);
            else if (op == Op::Odd)
                r = (x.number & 1) != 0;
            else if (op == Op::Succ || op == Op::Pred)
                f = __builtin_add_overflow(x.number, op == Op::Succ ? 1 : -1, &r) ? Fault::Overflow
                                                                                  : Fault::None;
            else if (op == Op::Upcase)
                r = x.number >= 'a' && x.number <= 'z' ? x.number - 'a' + 'A' : x.number;
            else
                r = x.number;
            if (f != Fault::None)
                FailRange(Problem::ConstantRange, e, x.number, kInt64Low, kInt64High);
            // chr of 256 and succ(#255) leave 0..255 and are refused.
            const bool isChar = op == Op::Chr || (op != Op::Ord && t == VType::Char);
            if (isChar && !Fits(VType::Char, r))
                FailRange(Problem::ConstantRange, e, r, 0, 255);
            if (op != Op::Ord && t == VType::Enum) { // succ and pred stay within its names
                const int en = x.enumType;
                const auto last =
                    static_cast<std::int64_t>(code_.enums[static_cast<std::size_t>(en)].size()) - 1;
                // With three names, succ of the last would be 3, past the limit of 2.
                if (r < 0 || r > last)
                    FailRange(Problem::ConstantRange, e, r, 0, last);
                MakeConstant(e, VType::Enum, r);
                e.enumType = en;
                return e.type;
            }
            MakeConstant(e,
                         op == Op::Odd           ? VType::Boolean
                         : isChar                ? VType::Char
                         : Fits(VType::Int32, r) ? VType::Int32
                                                 : VType::Int64,
                         r);
        }
        return e.type;
    }

    // A standard function of a real: sqrt, sin, cos, arctan, exp, ln, int, frac, trunc, round,
    // and abs and sqr of a real. Each takes an integer too, as a real.
    VType RealCall(Expr& e, const std::string& n) {
        if (e.count != 1)
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        const int arg = code_.args[static_cast<std::size_t>(e.a)];
        const VType t = Expression(arg);
        if (t != VType::Real && !IsInteger(t))
            Fail(Problem::WrongType, At(arg).line, At(arg).column, {}, "real", TypeName(t));
        e.op = n == "sqrt"     ? Op::Sqrt
               : n == "sin"    ? Op::Sin
               : n == "cos"    ? Op::Cos
               : n == "arctan" ? Op::Arctan
               : n == "exp"    ? Op::Exp
               : n == "ln"     ? Op::Ln
               : n == "int"    ? Op::Int
               : n == "frac"   ? Op::Frac
               : n == "trunc"  ? Op::Trunc
               : n == "round"  ? Op::Round
               : n == "abs"    ? Op::Abs
                               : Op::Sqr;
        e.b = arg;
        const Expr& x = At(arg);
        // These two give an integer. The type is Int64, but a folded result that fits 32 bits
        // becomes Int32.
        if (e.op == Op::Trunc || e.op == Op::Round) {
            e.type = VType::Int64;
            if (x.kind == ExprKind::Constant) {
                std::int64_t r = 0;
                if (RealToInteger(e.op, RealValue(x), r) != Fault::None)
                    FailRange(Problem::ConstantRange, e, 0, kInt64Low, kInt64High);
                MakeConstant(e, Fits(VType::Int32, r) ? VType::Int32 : VType::Int64, r);
            }
            return e.type;
        }
        // sqrt, abs and sqr keep a real argument's precision; the x87's routines (and sqrt of
        // an integer) give an extended, and so does a constant, which the compiler folds.
        const bool keeps = (e.op == Op::Sqrt || e.op == Op::Abs || e.op == Op::Sqr) &&
                           t == VType::Real && x.kind != ExprKind::Constant;
        // A real argument carries its precision in its own real member; everything else is
        // computed as an extended.
        const RealKind kind = keeps ? KindOf(x) : RealKind::Extended;
        e.type = VType::Real;
        e.real = static_cast<unsigned char>(kind);
        if (x.kind == ExprKind::Constant) {
            long double r = 0;
            const Fault f = RealFunction(e.op, kind, RealValue(x), r);
            // A fault in a constant call is reported now, since folding takes the call out of the
            // run.
            if (f == Fault::RealDivisionByZero)
                Fail(Problem::DivisionByZero, e.line, e.column);
            if (f != Fault::None)
                Fail(Problem::Unsupported, e.line, e.column,
                     "real constants that are not finite numbers");
            MakeReal(e, r, RealKind::Extended);
        }
        return e.type;
    }

    // length(s), copy(s, index, count), pos(sub, s).
    VType TextCall(Expr& e, const std::string& n) {
        const int want = n == "copy" ? 3 : n == "pos" ? 2 : 1;
        if (e.count != want)
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        for (int k = 0; k < want; ++k) {
            const int arg = code_.args[static_cast<std::size_t>(e.a + k)];
            const VType t = Expression(arg);
            const bool text = t == VType::String || t == VType::Char;
            // In copy the first argument is a text and the other two are integers. A character is
            // accepted wherever a text is.
            const bool number = n == "copy" && k > 0;
            if (number ? !IsInteger(t) : !text)
                Fail(Problem::WrongType, At(arg).line, At(arg).column, {},
                     number ? "integer" : "string", TypeName(t));
        }
        e.op = n == "length" ? Op::Length : n == "copy" ? Op::Copy : Op::Pos;
        e.type = n == "copy" ? VType::String : VType::Int32;
        const Expr& text = At(code_.args[static_cast<std::size_t>(e.a)]);
        // length('abc') becomes the constant 3, and length of a constant character becomes 1.
        if (e.op == Op::Length && text.kind == ExprKind::String) // folded, as Free Pascal does
            MakeConstant(e, VType::Int32, static_cast<std::int64_t>(text.string.size()));
        else if (e.op == Op::Length && text.kind == ExprKind::Constant)
            MakeConstant(e, VType::Int32, 1);
        return e.type;
    }

    // high(x) and low(x): an array's bounds (a matrix's rows), a string's 0..255, a type's or a
    // variable's type's ends. Known before the run: a constant.
    VType Bounds(Expr& e, bool high) {
        if (e.count != 1)
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        const int arg = code_.args[static_cast<std::size_t>(e.a)];
        const Expr& x = At(arg);
        VType t = VType::Int64;
        // A name is looked up here before it is typed, because Name would refuse a whole array.
        if (x.kind == ExprKind::Name) {
            const std::string n = Lowered(x.name);
            const Symbol* s = Find(n);
            if (s && s->kind == SymbolKind::Variable) {
                const Variable& v = code_.variables[static_cast<std::size_t>(s->variable)];
                if (v.array) {
                    MakeConstant(e, VType::Int32, high ? v.high : v.low);
                    return e.type;
                }
                if (v.type == VType::String) {
                    MakeConstant(e, VType::Int32,
                                 high ? static_cast<std::int64_t>(Code::kMaxString) : 0);
                    return e.type;
                }
                t = v.type;
            } else if (!s && (n == "integer" || n == "longint" || n == "int64" || n == "char" ||
                              n == "boolean")) {
                t = TypeOf(x.name, x.line, x.column);
            } else {
                t = Expression(arg);
            }
        } else {
            t = Expression(arg);
        }
        if (t == VType::String)
            Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
        MakeConstant(e, t, high ? HighOf(t) : LowOf(t));
        return e.type;
    }

    // concat(a, b, ...), lowercase(s or c), upcase(s): texts made in the run.
    VType TextFunction(Expr& e, const std::string& n) {
        if (e.count < 1 || (n != "concat" && e.count != 1))
            Fail(Problem::Arguments, e.line, e.column, std::string(e.name));
        VType t = VType::String;
        for (int k = 0; k < e.count; ++k) {
            const int arg = code_.args[static_cast<std::size_t>(e.a + k)];
            t = Expression(arg);
            if (t != VType::String && t != VType::Char)
                Fail(Problem::WrongType, At(arg).line, At(arg).column, {}, "string", TypeName(t));
        }
        e.op = n == "concat" ? Op::Concat : n == "lowercase" ? Op::Lowercase : Op::Upcase;
        // lowercase of a character is a character; concat of one is a string.
        e.type = n == "lowercase" && t == VType::Char ? VType::Char : VType::String;
        // With one argument b points at it directly. concat leaves b at -1, which sends Expression
        // to the argument list.
        e.b = e.op == Op::Concat ? -1 : code_.args[static_cast<std::size_t>(e.a)];
        return e.type;
    }

    // str(x[:width], s), val(s, x, code), delete(s, index, count), insert(text, s, index).
    void TextProcedure(const Stmt& s, const std::string& n) {
        const auto count = s.args.size();
        if (count != (n == "str" ? 2U : 3U))
            Fail(Problem::Arguments, s.nameLine, s.nameColumn, std::string(s.name));
        // widths runs along with args, with -1 where no width was written.
        for (std::size_t k = 0; k < s.widths.size(); ++k) // only str's value takes a width
            if (s.widths[k] >= 0 && !(n == "str" && k == 0))
                Fail(Problem::Unexpected, At(s.widths[k]).line, At(s.widths[k]).column);
        const auto text = [&](int k) { // a string or character value
            const VType t = Expression(s.args[static_cast<std::size_t>(k)]);
            const Expr& x = At(s.args[static_cast<std::size_t>(k)]);
            if (t != VType::String && t != VType::Char)
                Fail(Problem::WrongType, x.line, x.column, {}, "string", TypeName(t));
        };
        const auto number = [&](int k) { // an integer value
            const VType t = Expression(s.args[static_cast<std::size_t>(k)]);
            const Expr& x = At(s.args[static_cast<std::size_t>(k)]);
            if (!IsInteger(t))
                Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
        };
        // A variable it writes: a string, or an integer.
        const auto target = [&](int k, bool isText) {
            const int a = s.args[static_cast<std::size_t>(k)];
            // Target refuses const parameters and active loop counters. What is left to test is
            // that the variable has the type the procedure writes.
            const Variable& v = Target(a);
            const Expr& x = At(a);
            if (x.kind == ExprKind::CharAt)
                Fail(Problem::Unsupported, x.line, x.column,
                     "a character of a string as a var argument");
            if (isText ? v.type != VType::String : !IsInteger(v.type))
                Fail(Problem::WrongType, x.line, x.column, {}, isText ? "string" : "integer",
                     TypeName(v.type));
        };
        if (n == "str") {
            const VType t = Expression(s.args[0]);
            const Expr& x = At(s.args[0]);
            // A boolean is accepted as well as an integer, though the message names only the
            // integer.
            if (!IsInteger(t) && t != VType::Boolean)
                Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
            if (s.widths[0] >= 0) {
                const VType w = Expression(s.widths[0]);
                const Expr& wx = At(s.widths[0]);
                if (!IsInteger(w))
                    Fail(Problem::WrongType, wx.line, wx.column, {}, "integer", TypeName(w));
                if (wx.kind == ExprKind::Constant && !Fits(VType::Int32, wx.number))
                    FailRange(Problem::ConstantRange, wx, wx.number, kInt32Low, kInt32High);
            }
            target(1, true);
        } else if (n == "val") {
            text(0);
            target(1, false);
            target(2, false);
        } else if (n == "delete") {
            target(0, true);
            number(1);
            number(2);
        } else {
            // What remains is insert: a text, the string it goes into and the position.
            text(0);
            target(1, true);
            number(2);
        }
    }

    // A call of the program's own function routine (a procedure gives no value).
    VType UserCall(Expr& e, int routine) {
        const RoutineCode& rc = code_.routines[static_cast<std::size_t>(routine)];
        if (!rc.function)
            Fail(Problem::NoValue, e.line, e.column, std::string(e.name));
        // A function named without parentheses comes from Name with another kind and has no
        // arguments; its count and a are not read.
        int count = e.kind == ExprKind::Call ? e.count : 0;
        int first = e.kind == ExprKind::Call ? e.a : 0;
        const std::vector<int> args =
            Expanded(routine, code_.args.data() + first, count, e.name, e.line, e.column);
        if (static_cast<int>(args.size()) != count) { // a record's fields: a list of their own
            first = static_cast<int>(code_.args.size());
            count = static_cast<int>(args.size());
            code_.args.insert(code_.args.end(), args.begin(), args.end());
        }
        CheckArguments(routine, code_.args.data() + first, count, e.name, e.line, e.column);
        // From here on a is the place of the arguments in code_.args and no longer an expression,
        // which is why Expression treats this kind apart.
        e.kind = ExprKind::UserCall;
        e.symbol = routine;
        e.a = first;
        e.count = count;
        e.type = rc.result;
        if (rc.resultVariable >= 0)
            e.enumType = code_.variables[static_cast<std::size_t>(rc.resultVariable)].enumType;
        return e.type;
    }

    VType Unary(Expr& e) {
        // A minus needs the large operand: in -9223372036854775808 the literal alone is past
        // int64's top, yet the negated value is int64's lowest number. not gets no such
        // permission.
        allowBig_ = e.op != Op::Not;
        const VType t = Expression(e.a);
        Expr& x = At(e.a);
        if (e.op == Op::Not) {
            if (t == VType::Boolean)
                e.type = VType::Boolean;
            else if (IsInteger(t))
                e.type = VType::Int64;
            else
                Fail(Problem::WrongType, x.line, x.column, {}, "boolean", TypeName(t));
            // Free Pascal gives length and ord of a character the type byte, and "not" of a byte
            // stays a byte (not 5 is 250); integers have no such type here, so it is refused.
            if (x.kind == ExprKind::Call &&
                (x.op == Op::Length || (x.op == Op::Ord && At(x.b).type == VType::Char)))
                Fail(Problem::Unsupported, e.line, e.column, "not of length or ord");
            if (x.unsigned32) // stays a 32-bit unsigned number
                e.unsigned32 = true;
            // not of a constant boolean turns 0 and 1 around, and for integers the bits are
            // inverted: not 5 is -6.
            if (x.kind == ExprKind::Constant)
                MakeConstant(e, e.type,
                             t == VType::Boolean ? !x.number
                             : x.unsigned32      ? ~x.number & 0xFFFFFFFF
                                                 : ~x.number);
            return e.type;
        }
        if (t == VType::Real) { // -x and +x keep x's precision
            e.type = VType::Real;
            e.real = x.real;
            if (x.kind == ExprKind::Constant)
                MakeReal(e, e.op == Op::Neg ? -RealValue(x) : RealValue(x), KindOf(x));
            return e.type;
        }
        if (!IsInteger(t))
            Fail(Problem::WrongType, x.line, x.column, {}, "integer", TypeName(t));
        // A negated variable is computed in 64 bits. A folded constant gets its type from
        // MakeInteger, so -5 is an Int32.
        e.type = e.op == Op::Plus ? t : VType::Int64;
        if (x.kind == ExprKind::Constant) {
            // Free Pascal negates int64's bottom to itself.
            const Wide v = e.op != Op::Neg                   ? Value(x)
                           : x.number == kInt64Low && !x.big ? Value(x)
                                                             : -Value(x);
            MakeInteger(e, v);
        }
        return e.type;
    }

    // The spelling shown in a mismatch message; an operator without an entry gives an empty text.
    static const char* OpName(Op op) {
        switch (op) {
        case Op::Add:
            return "+";
        case Op::Sub:
            return "-";
        case Op::Mul:
            return "*";
        case Op::Div:
            return "div";
        case Op::Mod:
            return "mod";
        case Op::Slash:
            return "/";
        case Op::And:
            return "and";
        case Op::Or:
            return "or";
        case Op::Xor:
            return "xor";
        case Op::Equal:
            return "=";
        case Op::NotEqual:
            return "<>";
        case Op::Less:
            return "<";
        case Op::LessEqual:
            return "<=";
        case Op::Greater:
            return ">";
        case Op::GreaterEqual:
            return ">=";
        default:
            return "";
        }
    }

    VType Binary(Expr& e) {
        // Set again before the second operand, because Expression clears it each time.
        allowBig_ = true;
        const VType l = Expression(e.a);
        allowBig_ = true;
        const VType r = Expression(e.b);
        const Expr& x = At(e.a);
        const Expr& y = At(e.b);
        // Sets are sorted out first, then anything with a real side or a slash. Below this line
        // the operands are integers, booleans, characters, strings or enumerations.
        if (e.op == Op::In || l == VType::Set || r == VType::Set)
            return SetBinary(e, l, r);
        if (l == VType::Real || r == VType::Real || e.op == Op::Slash)
            return RealBinary(e, l, r);
        // A constant past int64's top may only meet another constant, and not in a bitwise
        // operation: the result is worked out here, while a 64-bit variable could not take part.
        if ((x.big || y.big) && (x.kind != ExprKind::Constant || y.kind != ExprKind::Constant ||
                                 e.op == Op::And || e.op == Op::Or || e.op == Op::Xor))
            FailRange(Problem::ConstantRange, x.big ? x : y, kInt64High, kInt64Low, kInt64High);
        if (x.kind == ExprKind::Constant && y.kind == ExprKind::Constant && IsInteger(l) &&
            IsInteger(r) && e.op != Op::And && e.op != Op::Or && e.op != Op::Xor) {
            // Folded as Free Pascal folds constants: from int64's bottom to qword's top.
            const Wide a = Value(x);
            const Wide b = Value(y);
            switch (e.op) {
            case Op::Add:
                // 9223372036854775807 + 1 is computed in 128 bits and lies under the unsigned
                // 64-bit limit, so it becomes a constant marked big.
                MakeInteger(e, a + b);
                return e.type;
            case Op::Sub:
                MakeInteger(e, a - b);
                return e.type;
            case Op::Mul:
                if (a != 0 && (b > (Wide{1} << 65) || b < -(Wide{1} << 65) || a > (Wide{1} << 65) ||
                               a < -(Wide{1} << 65)))
                    FailRange(Problem::ConstantRange, e, 0, kInt64Low, kInt64High);
                MakeInteger(e, a * b);
                return e.type;
            case Op::Div:
            case Op::Mod:
                if (b == 0)
                    Fail(Problem::DivisionByZero, e.line, e.column);
                // Both languages cut the quotient towards zero: -7 div 2 is -3 and -7 mod 2 is -1.
                MakeInteger(e, e.op == Op::Div ? a / b : a % b);
                return e.type;
            default: // comparisons
                // The two values are reduced to -1, 0 or 1 and compared with 0, so Holds need not
                // take 128-bit numbers.
                MakeConstant(e, VType::Boolean, Holds(e.op, a < b ? -1 : a > b ? 1 : 0, 0));
                return e.type;
            }
        }
        const bool ints = IsInteger(l) && IsInteger(r);
        const bool bools = l == VType::Boolean && r == VType::Boolean;
        const bool chars = l == VType::Char && r == VType::Char;
        // At least one side is a string here. Two characters are compared as characters and count
        // as text only when joined.
        const bool texts = (l == VType::String || l == VType::Char) &&
                           (r == VType::String || r == VType::Char) && !chars;
        if (texts || (chars && e.op == Op::Add)) {
            // Joining or comparing strings (a character is a string of one here; two
            // characters joined are a string too): computed in the run, never folded.
            if (e.op == Op::Add)
                e.type = VType::String;
            else if (e.op == Op::Equal || e.op == Op::NotEqual || e.op == Op::Less ||
                     e.op == Op::LessEqual || e.op == Op::Greater || e.op == Op::GreaterEqual)
                e.type = VType::Boolean;
            else
                Mismatch(e, l, r);
            return e.type;
        }
        switch (e.op) {
        case Op::Add:
        case Op::Sub:
        case Op::Mul:
        case Op::Div:
        case Op::Mod:
            if (!ints)
                Mismatch(e, l, r);
            // Integer arithmetic is 64 bits wide, whatever the operands' size.
            e.type = VType::Int64;
            break;
        case Op::And:
        case Op::Or:
        case Op::Xor:
            if (!ints && !bools)
                Mismatch(e, l, r);
            e.type = bools ? VType::Boolean : VType::Int64;
            if (e.op == Op::And && ints) {
                // A constant above 2147483647 and up to 4294967295 needs 32 unsigned bits. Joined
                // by and with a 32-bit operand, the result is marked, and Unary carries the mark
                // on through not.
                const auto word = [](const Expr& c) {
                    return c.kind == ExprKind::Constant && c.number > kInt32High &&
                           c.number <= 0xFFFFFFFF;
                };
                e.unsigned32 = (word(x) && y.kind != ExprKind::Constant && r == VType::Int32) ||
                               (word(y) && x.kind != ExprKind::Constant && l == VType::Int32);
            }
            break;
        default: // comparisons
            // Names can be compared only within one enumeration.
            if (!ints && !bools && !chars &&
                !(l == VType::Enum && r == VType::Enum && x.enumType == y.enumType))
                Mismatch(e, l, r);
            e.type = VType::Boolean;
            break;
        }
        if (bools && (e.op == Op::And || e.op == Op::Or) &&
            (x.kind == ExprKind::Constant) != (y.kind == ExprKind::Constant)) {
            // One side known: Free Pascal folds it while compiling. A side that decides the
            // result (false and, true or) drops the other, which is then never computed, even
            // when it stands first; a side that does not leaves the other alone.
            const Expr& known = x.kind == ExprKind::Constant ? x : y;
            const int other = x.kind == ExprKind::Constant ? e.b : e.a;
            // true decides an or, false decides an and. For false and b the constant is 0 and the
            // operator is not or, so both sides of the test are false and the result is decided.
            const bool decides = (known.number != 0) == (e.op == Op::Or);
            // The constant stands second and the first side has effects to keep, so the expression
            // stays an operation. With the constant first, the other side would not be computed
            // anyway.
            if (decides && y.kind == ExprKind::Constant && At(other).keeps)
                return e.type; // f(x) or true: the call is made, then the constant decides
            if (decides)
                MakeConstant(e, VType::Boolean, known.number);
            else
                e = Expr(At(other));
            return e.type;
        }
        if (ints && (x.kind == ExprKind::Constant) != (y.kind == ExprKind::Constant)) {
            const bool left = x.kind == ExprKind::Constant;
            const Expr& known = left ? x : y;
            const int other = left ? e.b : e.a;
            const VType t = left ? r : l;
            // x + 0, 0 + x, x - 0: Free Pascal drops the 0, and x keeps its type.
            if (known.number == 0 && (e.op == Op::Add || (e.op == Op::Sub && !left))) {
                // The copy keeps the narrower type: i + 0 with a 32-bit i stays Int32, where i + 1
                // would be Int64.
                e = Expr(At(other));
                return e.type;
            }
            // x * 0, 0 * x, x and 0, 0 and x are 0 without computing x, unless x calls a
            // function (or odd, sqr, ...); x mod 1 is 0 even then.
            if ((known.number == 0 && (e.op == Op::Mul || e.op == Op::And) && !At(other).keeps) ||
                (!left && known.number == 1 && e.op == Op::Mod)) {
                MakeConstant(e, VType::Int32, 0);
                return e.type;
            }
            // A comparison of an integer variable with a constant at or beyond integer's
            // limits that is decided by the variable's range alone: Free Pascal decides it
            // while compiling and never reads the variable.
            // ord of a character and length lie within 0..255 alone (they are bytes), an int64
            // expression within int64's range (x + 1 > 9223372036854775807 is false without
            // computing x + 1).
            const Expr& o = At(other);
            const bool ofChar =
                o.kind == ExprKind::Call &&
                ((o.op == Op::Ord && At(o.b).type == VType::Char) || o.op == Op::Length);
            // The span of values the side that is not constant can take.
            const std::int64_t lowest = ofChar ? 0 : t == VType::Int64 ? kInt64Low : kInt32Low;
            const std::int64_t highest = ofChar ? 255 : t == VType::Int64 ? kInt64High : kInt32High;
            if (e.type == VType::Boolean && (IsInteger(t) || ofChar) && !o.keeps) {
                Op op = e.op;
                // Turned around so that the tests below can treat the constant as the right side.
                if (left) // c < x is x > c
                    op = op == Op::Less           ? Op::Greater
                         : op == Op::LessEqual    ? Op::GreaterEqual
                         : op == Op::Greater      ? Op::Less
                         : op == Op::GreaterEqual ? Op::LessEqual
                                                  : op;
                // An ordering that gives the same answer at both ends of the range gives it in
                // between. For a 32-bit i, i > 2147483647 is false at both ends and folds to
                // false, while i > 5 is false at one and true at the other and stays.
                const bool atLow = Holds(op, lowest, known.number);
                const bool atHigh = Holds(op, highest, known.number);
                const bool outside = known.number < lowest || known.number > highest;
                // = and <> may agree at both ends and still differ in the middle, so they are
                // decided only when the constant lies outside the range: length(s) = 300 is false,
                // since 300 is above 255.
                const bool monotone = op != Op::Equal && op != Op::NotEqual;
                if ((monotone && atLow == atHigh) || (!monotone && outside)) {
                    MakeConstant(e, VType::Boolean, monotone ? atLow : op == Op::NotEqual);
                    return e.type;
                }
            }
        }
        // Integer arithmetic and comparisons were folded further up. What arrives here are
        // constant booleans, characters, names of an enumeration and the bitwise operations, so 6
        // and 3 becomes 2 and 'a' < 'b' becomes true.
        if (x.kind == ExprKind::Constant && y.kind == ExprKind::Constant) {
            std::int64_t v = 0;
            if (e.type == VType::Boolean && e.op != Op::And && e.op != Op::Or && e.op != Op::Xor) {
                v = Holds(e.op, x.number, y.number);
            } else {
                const Fault f = Arithmetic(e.op, x.number, y.number, v);
                if (f == Fault::DivisionByZero)
                    Fail(Problem::DivisionByZero, e.line, e.column);
                if (f == Fault::Overflow)
                    FailRange(Problem::ConstantRange, e, 0, kInt64Low, kInt64High);
            }
            MakeConstant(e,
                         e.type == VType::Boolean ? VType::Boolean
                         : Fits(VType::Int32, v)  ? VType::Int32
                                                  : VType::Int64,
                         v);
        }
        return e.type;
    }

    // a op b with a real side, or a / b: + - * / give a real, comparisons a boolean. An integer
    // side is converted; the operation is computed in the wider precision of its real sides
    // (an integer / an integer in double), and folded when both sides are constants.
    VType RealBinary(Expr& e, VType l, VType r) {
        const Expr& x = At(e.a);
        const Expr& y = At(e.b);
        const bool numbers =
            (l == VType::Real || IsInteger(l)) && (r == VType::Real || IsInteger(r));
        // div, mod and the logical operators are refused as soon as one side is real.
        const bool arithmetic =
            e.op == Op::Add || e.op == Op::Sub || e.op == Op::Mul || e.op == Op::Slash;
        const bool comparison = e.op == Op::Equal || e.op == Op::NotEqual || e.op == Op::Less ||
                                e.op == Op::LessEqual || e.op == Op::Greater ||
                                e.op == Op::GreaterEqual;
        if (!numbers || !(arithmetic || comparison))
            Mismatch(e, l, r);
        // Stays double when both sides are integers, which happens only for the slash: 1 / 2 gives
        // 0.5 in double.
        RealKind kind = RealKind::Double;
        if (l == VType::Real && r == VType::Real)
            kind = Wider(KindOf(x), KindOf(y));
        else if (l == VType::Real)
            kind = KindOf(x);
        else if (r == VType::Real)
            kind = KindOf(y);
        e.type = arithmetic ? VType::Real : VType::Boolean;
        e.real = static_cast<unsigned char>(kind);
        // With a variable in it the type and precision are settled and the value is left for the
        // run.
        if (x.kind != ExprKind::Constant || y.kind != ExprKind::Constant)
            return e.type;
        const long double a = RealValue(x);
        const long double b = RealValue(y);
        if (comparison) {
            MakeConstant(e, VType::Boolean, Holds(e.op, a < b ? -1 : a > b ? 1 : 0, 0));
            return e.type;
        }
        long double v = 0;
        const Fault f = RealArithmetic(e.op, kind, a, b, v);
        if (f == Fault::RealDivisionByZero)
            Fail(Problem::DivisionByZero, e.line, e.column);
        if (f != Fault::None)
            Fail(Problem::Unsupported, e.line, e.column,
                 "real constants that are not finite numbers");
        MakeReal(e, v, kind);
        return e.type;
    }

    [[noreturn]] void Mismatch(const Expr& e, VType l, VType r) {
        // For this problem the diagnostic's name is the operator, expected carries the right
        // side's type and found the left side's.
        Fail(Problem::Mismatch, e.line, e.column, OpName(e.op), TypeName(r), TypeName(l));
    }

    // A target of :=, read, inc, dec or for: a variable or an element.
    const Variable& Target(int index, bool forCounter = false) {
        Expr& e = At(index);
        // A field of a with statement goes before a function of the same name, as it does in Name.
        if (e.kind == ExprKind::Name && WithFieldOf(Lowered(e.name)).record < 0) {
            const Symbol* s = Find(Lowered(e.name));
            // Done before Expression, which would reject the name as a value in other cases or
            // turn it into a call.
            if (s && s->kind == SymbolKind::Routine && Encloses(s->variable) &&
                code_.routines[static_cast<std::size_t>(s->variable)].function) {
                // A function's name, assigned in its own body (or a routine within it): its
                // result.
                const RoutineCode& rc = code_.routines[static_cast<std::size_t>(s->variable)];
                e.kind = ExprKind::Variable;
                e.symbol = rc.resultVariable;
                e.type = rc.result;
                return code_.variables[static_cast<std::size_t>(rc.resultVariable)];
            }
            if (s && s->kind != SymbolKind::Variable)
                Fail(Problem::NotAVariable, e.line, e.column, std::string(e.name));
        }
        // Resolves the name, index or field; anything that does not end up as a variable, an
        // element or a character of a string cannot be written to.
        Expression(index);
        if (e.kind != ExprKind::Variable && e.kind != ExprKind::Element &&
            e.kind != ExprKind::CharAt)
            Fail(Problem::NotAVariable, e.line, e.column, std::string(e.name));
        if (code_.variables[static_cast<std::size_t>(e.symbol)].readOnly) // a const parameter
            Fail(Problem::NotAVariable, e.line, e.column, std::string(e.name));
        // A counter may not be changed inside its loop. The For case passes forCounter because it
        // makes this test itself, after the test for a counter of an outer routine.
        if (e.kind == ExprKind::Variable && !forCounter)
            for (int counter : counters_)
                if (counter == e.symbol)
                    Fail(Problem::CounterChanged, e.line, e.column, std::string(e.name));
        return code_.variables[static_cast<std::size_t>(e.symbol)];
    }

    // An array given for an array parameter: a whole array of the parameter's own type.
    void WholeArray(const Variable& p, int arg) {
        Expr& e = At(arg);
        // Looked up by name without typing it first, since Name refuses whole arrays. Fields of an
        // array of records arrive from FieldsOf as variables already.
        const Symbol* s = e.kind == ExprKind::Name ? Find(Lowered(e.name)) : nullptr;
        int symbol = s && s->kind == SymbolKind::Variable ? s->variable : -1;
        if (e.kind == ExprKind::Variable) // a field of an array of records
            symbol = e.symbol;
        const Variable* v =
            symbol >= 0 ? &code_.variables[static_cast<std::size_t>(symbol)] : nullptr;
        if (!v || !v->array) {
            const VType t = Expression(arg);
            Fail(Problem::WrongType, e.line, e.column, {}, "array", TypeName(t));
        }
        // Compared by declaration, not by bounds: two array types that are both 1..5 of integer do
        // not match.
        if (v->named != p.named)
            Fail(Problem::WrongType, e.line, e.column, {}, "array", "another array");
        // A const array may be handed on to a const or value parameter, but not to a var one,
        // through which it could be changed.
        if (p.byRef && !p.readOnly && v->readOnly)
            Fail(Problem::NotAVariable, e.line, e.column, std::string(e.name));
        // Resolved by hand and marked as checked, so that a later Expression returns its type and
        // does not refuse it.
        e.kind = ExprKind::Variable;
        e.symbol = symbol;
        e.type = v->type;
        e.cost = 1;
        checked_[static_cast<std::size_t>(arg)] = true;
    }

    // value goes into variable var (of a subrange: a constant within it).
    void AssignableTo(const Variable& var, int value) {
        Assignable(var.type, value);
        const Expr& x = At(value);
        // The empty set has no element type and goes into any set variable.
        if (var.type == VType::Set && x.element != VType::Int64 &&
            (x.element != var.element || x.enumType != var.enumType))
            Fail(Problem::WrongType, x.line, x.column, {}, TypeName(var.element),
                 TypeName(x.element));
        if (var.type == VType::Enum && x.enumType != var.enumType)
            Fail(Problem::WrongType, x.line, x.column, {}, TypeName(var.type), TypeName(x.type));
        // Only a constant can be held against the subrange here; other values pass.
        if (x.kind == ExprKind::Constant && var.ranged && !var.Holds(x.number))
            FailRange(Problem::ConstantRange, x, x.number, var.Lowest(), var.Highest());
    }

    // value goes into a target of type t.
    void Assignable(VType t, int value) {
        const VType v = Expression(value);
        if (t == VType::Real && IsInteger(v)) // an integer goes into a real, converted there
            return;
        const Expr& x = At(value);
        // Integers of both widths pass this test, so an int64 value may go into an integer
        // variable. Only a constant is measured against the target: 3000000000 for an integer is
        // refused.
        if (Kind(v) != Kind(t) && !(t == VType::String && v == VType::Char))
            Fail(Problem::WrongType, x.line, x.column, {}, TypeName(t), TypeName(v));
        if (x.kind == ExprKind::Constant && !Fits(t, x.number))
            FailRange(Problem::ConstantRange, x, x.number, LowOf(t), HighOf(t));
    }

    void Condition(int e) {
        const VType t = Expression(e);
        if (t != VType::Boolean)
            Fail(Problem::WrongType, At(e).line, At(e).column, {}, "boolean", TypeName(t));
    }

    void Statement(int index) {
        // Each statement has its own Guard, nested ones too, so a problem in a loop's body is
        // noted there and the loop around it goes on being checked.
        Guard([&] { CheckStatement(index); });
    }

    void CheckStatement(int index) {
        Stmt& s = tree_.stmts[static_cast<std::size_t>(index)];
        // Reserving may move the expressions, so it is done before any reference is taken. An
        // enclosing statement must not go on using an Expr reference after its body has been
        // checked, since each nested statement may come through here.
        if (code_.exprs.capacity() - code_.exprs.size() < spareExprs_)
            code_.exprs.reserve(code_.exprs.size() + spareExprs_);
        switch (s.kind) {
        case StmtKind::Empty:
            return;
        case StmtKind::With: {
            // The records are added in the order written and removed together after the body.
            const std::size_t around = withs_.size();
            for (int r : s.args)
                withs_.push_back(RecordOf(r));
            Statement(s.body[0]);
            withs_.resize(around);
            return;
        }
        case StmtKind::Assign: {
            // Asked before Target, which would refuse a whole record.
            if (IsRecord(s.target)) { // a whole record: field by field
                const Expr& x = At(s.a);
                if (!IsRecord(s.a))
                    NotARecord(s.a);
                if (records_[static_cast<std::size_t>(RecordOf(s.target).record)].type !=
                    records_[static_cast<std::size_t>(RecordOf(s.a).record)].type)
                    Fail(Problem::WrongType, x.line, x.column, {}, "record", "another record");
                const std::vector<int> targets = FieldsOf(s.target, false);
                const std::vector<int> values = FieldsOf(s.a, false);
                // The pairs are stored as target, value, target, value: r1 := r2 with fields x and
                // y gives r1.x, r2.x, r1.y, r2.y. s.record tells this list from a call's
                // arguments.
                for (std::size_t k = 0; k < targets.size(); ++k) {
                    if (code_.variables[static_cast<std::size_t>(At(targets[k]).symbol)].readOnly)
                        Fail(Problem::NotAVariable, At(s.target).line, At(s.target).column,
                             std::string(At(s.target).name));
                    s.args.push_back(targets[k]);
                    s.args.push_back(values[k]);
                }
                s.record = true;
                return;
            }
            const Variable& v = Target(s.target);
            // For s[i] := c the variable is the whole string, so the value is checked against the
            // character's type instead.
            if (At(s.target).kind == ExprKind::CharAt)
                Assignable(At(s.target).type, s.a);
            else
                AssignableTo(v, s.a);
            return;
        }
            return;
        case StmtKind::Call:
            CallStatement(s);
            return;
        case StmtKind::Compound:
            for (int b : s.body)
                Statement(b);
            return;
        case StmtKind::If:
            // If the condition is wrong, the branches are not looked at; their problems come out
            // once the condition is right.
            Condition(s.a);
            for (int b : s.body)
                Statement(b);
            return;
        case StmtKind::While:
            Condition(s.a);
            // Counts open loops for break and continue. The body's problems are caught by its own
            // Guard, so the count is brought down again after a faulty body.
            ++loops_;
            Statement(s.body[0]);
            --loops_;
            return;
        case StmtKind::Repeat:
            ++loops_;
            for (int b : s.body)
                Statement(b);
            --loops_;
            // The condition comes after the body, as in the source, so the body's problems are
            // noted even when the condition is wrong.
            Condition(s.a);
            return;
        case StmtKind::For: {
            const Variable& v = Target(s.target, true);
            const Expr& c = At(s.target);
            // A global counter passes, as it has no routine; a local one must belong to the
            // routine being checked.
            if (v.local && v.routine != routine_) // Free Pascal's "illegal counter variable"
                Fail(Problem::OuterCounter, c.line, c.column, std::string(c.name));
            if (v.array || c.kind != ExprKind::Variable ||
                !(IsInteger(v.type) || v.type == VType::Char || v.type == VType::Boolean ||
                  v.type == VType::Enum))
                Fail(Problem::WrongType, c.line, c.column, {}, "integer", TypeName(v.type));
            // The counter of a loop around this one cannot count the inner loop as well.
            for (int counter : counters_)
                if (counter == c.symbol)
                    Fail(Problem::CounterChanged, c.line, c.column, std::string(c.name));
            // Both limits are checked before the counter counts as active, and must fit it like
            // assigned values.
            AssignableTo(v, s.a);
            AssignableTo(v, s.b);
            counters_.push_back(c.symbol);
            ++loops_;
            Statement(s.body[0]);
            --loops_;
            counters_.pop_back();
            return;
        }
        case StmtKind::Case: {
            const VType t = Expression(s.a);
            if (t == VType::String || t == VType::Real)
                Fail(Problem::WrongType, At(s.a).line, At(s.a).column, {}, "integer", TypeName(t));
            // length and ord of a character are bytes to Free Pascal: a label must be one too.
            const Expr& selector = At(s.a);
            const bool byte = selector.kind == ExprKind::Call &&
                              (selector.op == Op::Length ||
                               (selector.op == Op::Ord && At(selector.b).type == VType::Char));
            std::vector<std::pair<std::int64_t, std::int64_t>> seen;
            for (const CaseLabel& l : s.labels) {
                for (int bound : {l.low, l.high}) {
                    const VType lt = Expression(bound);
                    const Expr& x = At(bound);
                    if (x.kind != ExprKind::Constant || Kind(lt) != Kind(t) ||
                        x.enumType != At(s.a).enumType)
                        Fail(Problem::CaseLabel, x.line, x.column);
                    if (byte && !Fits(VType::Char, x.number))
                        FailRange(Problem::ConstantRange, x, x.number, 0, 255);
                }
                const std::int64_t lo = At(l.low).number, hi = At(l.high).number;
                // Labels may not overlap: after 1..5 a label 3 fails, since 3 <= 5 and 1 <= 3.
                for (const auto& [a, b] : seen)
                    if (lo <= b && a <= hi)
                        Fail(Problem::CaseLabel, At(l.low).line, At(l.low).column);
                seen.emplace_back(lo, hi);
            }
            for (int b : s.body)
                Statement(b);
            return;
        }
        }
    }

    void CallStatement(Stmt& s) {
        const std::string n = Lowered(s.name);
        const int count = static_cast<int>(s.args.size());
        // The program's own names go first, so a procedure called write or inc hides the standard
        // one.
        if (const Symbol* found = Find(n)) {
            if (found->kind == SymbolKind::Routine) {
                // The statement keeps the opened-up arguments, and widths is stretched with -1 so
                // that both lists stay equally long.
                s.args = Expanded(found->variable, s.args.data(), count, s.name, s.nameLine,
                                  s.nameColumn);
                s.widths.resize(s.args.size(), -1);
                CheckArguments(found->variable, s.args.data(), static_cast<int>(s.args.size()),
                               s.name, s.nameLine, s.nameColumn);
                // The statement's index follows from its address, which works because s is an
                // element of tree_.stmts.
                code_.called[static_cast<std::size_t>(&s - tree_.stmts.data())] = found->variable;
                for (int w : s.widths)
                    if (w >= 0)
                        Fail(Problem::Unexpected, At(w).line, At(w).column);
                return;
            }
            // A variable standing alone looks like an assignment without its sign, so := is
            // reported as missing at the end of the name.
            if (found->kind == SymbolKind::Variable)
                Fail(Problem::Expected, s.endLine, s.endColumn, {}, ":=", "");
            Fail(Problem::NotARoutine, s.nameLine, s.nameColumn, std::string(s.name));
        }
        if (n == "exit") {
            if (count > 1 || (count == 1 && s.target < 0))
                Fail(Problem::Arguments, s.nameLine, s.nameColumn, std::string(s.name));
            if (count == 1) { // exit(value): the function's result is value, and it returns
                // The function's result is the target, so the value is checked like one assigned
                // to it.
                Target(s.target);
                Assignable(At(s.target).type, s.args[0]);
            }
            for (int w : s.widths)
                if (w >= 0)
                    Fail(Problem::Unexpected, At(w).line, At(w).column);
            return;
        }
        if (n == "str" || n == "val" || n == "delete" || n == "insert") {
            TextProcedure(s, n);
            return;
        }
        // A width after a colon belongs to write and writeln; str was dealt with above.
        for (std::size_t k = 0; k < s.widths.size(); ++k)
            if (s.widths[k] >= 0 && n != "write" && n != "writeln")
                Fail(Problem::Unexpected, At(s.widths[k]).line, At(s.widths[k]).column);
        if (n == "write" || n == "writeln") {
            for (std::size_t k = 0; k < s.args.size(); ++k) {
                allowBig_ = true; // writeln(9223372036854775807 + 1) writes a qword
                const VType t = Expression(s.args[k]);
                if (t == VType::Set) // Free Pascal writes no set
                    Fail(Problem::WrongType, At(s.args[k]).line, At(s.args[k]).column, {},
                         "integer", "set");
                if (s.widths[k] >= 0) {
                    const VType w = Expression(s.widths[k]);
                    if (!IsInteger(w))
                        Fail(Problem::WrongType, At(s.widths[k]).line, At(s.widths[k]).column, {},
                             "integer", TypeName(w));
                    // Free Pascal takes a width as an integer.
                    const Expr& x = At(s.widths[k]);
                    if (x.kind == ExprKind::Constant && !Fits(VType::Int32, x.number))
                        FailRange(Problem::ConstantRange, x, x.number, kInt32Low, kInt32High);
                }
                // The list of decimals may be shorter than that of the arguments.
                const int d = k < s.decimals.size() ? s.decimals[k] : -1;
                if (d >= 0) {             // x:w:d, of a real only
                    if (t != VType::Real) // fpc: "Illegal use of ':'"
                        Fail(Problem::Unexpected, At(d).line, At(d).column, {}, {}, ":");
                    const VType w = Expression(d);
                    if (!IsInteger(w))
                        Fail(Problem::WrongType, At(d).line, At(d).column, {}, "integer",
                             TypeName(w));
                    const Expr& x = At(d);
                    if (x.kind == ExprKind::Constant && !Fits(VType::Int32, x.number))
                        FailRange(Problem::ConstantRange, x, x.number, kInt32Low, kInt32High);
                }
            }
            return;
        }
        if (n == "read" || n == "readln") {
            for (int a : s.args) {
                const Variable& v = Target(a);
                if (At(a).kind == ExprKind::CharAt)
                    Fail(Problem::Unsupported, At(a).line, At(a).column,
                         "reading into a character of a string");
                // Booleans, sets and names of an enumeration cannot be read from the input.
                if (!IsInteger(v.type) && v.type != VType::Char && v.type != VType::String &&
                    v.type != VType::Real)
                    Fail(Problem::WrongType, At(a).line, At(a).column, {}, "integer",
                         TypeName(v.type));
            }
            code_.reads = true;
            return;
        }
        if (n == "inc" || n == "dec") {
            if (count < 1 || count > 2)
                Fail(Problem::Arguments, s.nameLine, s.nameColumn, std::string(s.name));
            const Variable& v = Target(s.args[0]);
            // A character of a string is refused too: its variable is the string, whose type says
            // nothing about the character.
            if ((!IsInteger(v.type) && v.type != VType::Char && v.type != VType::Enum) ||
                At(s.args[0]).kind == ExprKind::CharAt)
                Fail(Problem::WrongType, At(s.args[0]).line, At(s.args[0]).column, {}, "integer",
                     TypeName(v.type));
            if (count == 2) {
                const VType t = Expression(s.args[1]);
                if (!IsInteger(t))
                    Fail(Problem::WrongType, At(s.args[1]).line, At(s.args[1]).column, {},
                         "integer", TypeName(t));
            }
            return;
        }
        if (code_.crt && (n == "clrscr" || n == "delay" || n == "textcolor" ||
                          n == "textbackground" || n == "gotoxy")) {
            // clrscr takes no argument, gotoxy two, and the other three take one.
            const std::size_t want = n == "clrscr" ? 0 : n == "gotoxy" ? 2 : 1;
            if (s.args.size() != want)
                Fail(Problem::Arguments, s.nameLine, s.nameColumn, std::string(s.name));
            for (int w : s.widths)
                if (w >= 0)
                    Fail(Problem::Unexpected, At(w).line, At(w).column);
            for (int a : s.args) {
                const VType t = Expression(a);
                if (!IsInteger(t))
                    Fail(Problem::WrongType, At(a).line, At(a).column, {}, "integer", TypeName(t));
            }
            return;
        }
        if (n == "randomize" || n == "break" || n == "continue") {
            if (count != 0)
                Fail(Problem::Arguments, s.nameLine, s.nameColumn, std::string(s.name));
            // Counts the loops of this routine only, since each body starts from 0.
            if (n != "randomize" && loops_ == 0)
                Fail(Problem::NotInLoop, s.nameLine, s.nameColumn, std::string(s.name));
            return;
        }
        // Known functions used as statements get a message of their own, not the one for an
        // unknown name.
        if (n == "abs" || n == "sqr" || n == "odd" || n == "random" || n == "ord")
            Fail(Problem::Unsupported, s.nameLine, s.nameColumn, "function results ignored");
        Unknown(s.name, s.nameLine, s.nameColumn);
    }

    Tree& tree_;
    Code& code_;
    std::unordered_map<std::string, Symbol> symbols_; // the program's names
    std::unordered_map<std::string, Symbol> locals_;  // the routine's being checked
    // The names of the routines it lies within, the outermost first.
    std::vector<std::unordered_map<std::string, Symbol>> outerLocals_;
    std::vector<TypeInfo> types_;               // every type declared, in order
    std::unordered_map<int, int> enumerations_; // Tree::enumerations made already: Code::enums
    int routine_ = -1;                          // the routine being checked, in Code::routines
    std::int64_t globals_ = 0;                  // the program's values so far
    std::int64_t frame_ = 0;                    // the routine's frame so far
    std::int64_t total_ = 0;                    // every variable's values so far
    std::vector<int> counters_;  // the for loops' counters around the statement checked
    std::size_t spareExprs_ = 0; // the expressions a statement's records may add at most
    std::vector<RecordType> recordTypes_;
    std::unordered_map<int, int> recordsMade_;         // Tree::records made already: recordTypes_
    std::vector<RecordVar> records_;                   // every record variable and parameter
    std::vector<RecordRef> withs_;                     // the records of the with statements around
    std::vector<std::vector<ParamGroup>> paramGroups_; // each routine's
    int loops_ = 0;
    bool allowBig_ = false;          // the expression typed next may be a constant past int64's top
    std::vector<bool> checked_;      // each expression's: checked (and maybe folded) already
    std::vector<Diagnostic> errors_; // the problems noted, in the order met
};

} // namespace

// Fills code as it goes and changes the tree, so both may be half done when the returned list is
// not empty. The problems are in the order met.
std::vector<Diagnostic> Check(Tree& tree, Code& code) {
    Checker checker(tree, code);
    std::vector<Diagnostic> last; // a problem outside every declaration and statement ends it
    try {
        checker.Run();
    } catch (const Stop&) {
    } catch (const Silent&) {
    } catch (const Failure& f) {
        last.push_back(f.d);
    }
    std::vector<Diagnostic> errors = checker.Errors();
    errors.insert(errors.end(), last.begin(), last.end());
    return errors;
}

} // namespace bubble::pascal
