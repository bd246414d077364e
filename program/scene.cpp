/*
 * Turns a program's shape, state and view into a Scene, and reads single cells of it on demand.
 * BuildScene hands the work to a Builder, which gathers the globals' names first and then fills
 * the globals' frame and those of the newest calls. Add merges a record's fields into one table
 * and leaves to Variable the target, kind, bounds, value and mark. A call's title comes last,
 * since it quotes the variables already built. Array cells stay in the state until Cell fetches
 * them, so Cell needs the state and view the scene was built from, unchanged since.
 */
#include "scene.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace bubble {
namespace {

// Pascal's names are the same in any case.
std::string Folded(const std::string& name) {
    // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte
    // above 127 can be.
    std::string s = name;
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Keeps references to the caller's four objects, so it must not outlive them. The globals' names
// are collected up front because Qualifier needs them for the first variable already.
class Builder {
public:
    Builder(const Shape& shape, const ProgramState& state, const View& view,
            const SceneOptions& options)
        : shape_(shape), state_(state), view_(view), options_(options) {
        for (const VariableShape& v : shape.variables)
            if (v.routine < 0)
                globals_.insert(Folded(v.name));
    }

    Scene Run() {
        Scene scene;
        scene.blank = view_.Blank();
        // Frame 0 is the globals, so the count is held at 1 or more and calls cannot become -1
        // when the state has no frame.
        const int frames = std::max(1, state_.Frames());
        scene.calls = frames - 1;
        // With 100 frames there are 99 calls; if newestCalls is 4 and allCalls is off, 4 are shown
        // and 95 folded.
        const int shown =
            options_.allCalls ? scene.calls : std::min(scene.calls, options_.newestCalls);
        scene.folded = scene.calls - shown;
        scene.frames.reserve(static_cast<std::size_t>(shown) + 1);

        SceneFrame globals;
        globals.current = scene.calls == 0;
        for (std::size_t v = 0; v < shape_.variables.size(); ++v)
            if (shape_.variables[v].routine < 0)
                Add(globals.variables, 0, static_cast<int>(v), scene.blank);
        scene.frames.push_back(std::move(globals));

        // Runs from the newest call down: with 100 frames and 4 shown, k goes from 99 to 96. With
        // none shown the loop does not start.
        for (int k = frames - 1; k >= frames - shown; --k) {
            const FrameInfo info = state_.Frame(k);
            SceneFrame f;
            f.frame = k;
            f.routine = info.routine;
            f.callLine = info.callLine;
            f.current = k == frames - 1;
            // A routine number outside the shape still gets its frame, with the call line but no
            // name, title or variables.
            if (info.routine >= 0 && info.routine < static_cast<int>(shape_.routines.size())) {
                const RoutineShape& r = shape_.routines[static_cast<std::size_t>(info.routine)];
                f.name = r.name;
                for (int v : r.locals)
                    Add(f.variables, k, v, scene.blank);
                // Must follow the loop over the locals: Title looks the parameters up in
                // f.variables.
                f.title = Title(r, f);
            }
            scene.frames.push_back(std::move(f));
        }
        return scene;
    }

private:
    const VariableShape& Shaped(int variable) const {
        return shape_.variables[static_cast<std::size_t>(variable)];
    }

    // The routine's name where a global has the variable's name.
    std::string Qualifier(int variable) const {
        // Empty for a global, and for a local whose name no global shares. With a global N, fact's
        // local n yields "fact", since both names are folded before they are compared.
        const VariableShape& v = Shaped(variable);
        if (v.routine < 0 || v.routine >= static_cast<int>(shape_.routines.size()) ||
            !globals_.contains(Folded(v.name)))
            return {};
        return shape_.routines[static_cast<std::size_t>(v.routine)].name;
    }

    // What a var parameter names: "x", "m[2]", "g[2, 3]", "fact: n".
    std::string PlaceName(const Place& p) const {
        const VariableShape& v = Shaped(p.variable);
        const std::string routine = Qualifier(p.variable);
        std::string name = routine.empty() ? v.name : routine + ": " + v.name;
        if (v.matrix)
            return name + "[" + std::to_string(p.index) + ", " + std::to_string(p.column) + "]";
        // An index 0 below the lower bound is no element, so an array from 1 is named "a", not
        // "a[0]".
        if (v.array && p.index == 0 && p.index < v.low) // a whole array
            return name;
        if (v.array || (v.type == Type::String && p.index > 0))
            return CellName(v, name, std::to_string(p.index));
        return name;
    }

    // A variable, or a record's fields as one table (its first field stands for it).
    void Add(std::vector<SceneVariable>& to, int frame, int variable, bool blank) const {
        // Relies on a record's fields standing next to each other in the shape. The first one
        // builds the table; a later one recognises its predecessor as a field of the same record,
        // routine and passing mode, and adds nothing.
        const VariableShape& s = Shaped(variable);
        if (s.field.empty()) {
            to.push_back(Variable(frame, variable, blank));
            return;
        }
        if (variable > 0) {
            const VariableShape& before = Shaped(variable - 1);
            if (!before.field.empty() && before.byRef == s.byRef && before.record == s.record &&
                before.routine == s.routine)
                return; // drawn with the first field
        }
        SceneVariable v = Variable(frame, variable, blank);
        // A record parameter passed by reference shows the record it names: its fields are
        // those of that record (of that element of an array of records).
        const VariableShape& named = Shaped(v.target.variable);
        // What the parameter names is not a record's field, so there is no table to build and the
        // plain variable stands.
        if (s.byRef && named.field.empty()) {
            to.push_back(std::move(v));
            return;
        }
        const bool element = s.byRef && !s.array;
        v.kind = SceneKind::Grid;
        v.name = s.record;
        v.records = s.array;
        if (s.byRef) {
            const std::string target = PlaceName(v.target);
            const std::string suffix = "." + named.field;
            // Cuts the field off the target's name: "p.x" with the suffix ".x" leaves "p". A name
            // without that ending falls back to the record's own name.
            v.targetName =
                target.size() > suffix.size() &&
                        target.compare(target.size() - suffix.size(), suffix.size(), suffix) == 0
                    ? target.substr(0, target.size() - suffix.size())
                    : named.record;
        }
        // A record alone is a table of one row, 0. The first field's value, read by Variable, is
        // dropped because Cell reads the fields one by one.
        if (!s.array) {
            v.low = v.high = v.shownHigh = 0;
            v.value = Value::Unknown(s.type);
        }
        // Counted in rows, once the bounds are settled: an array up to 100 shown to 8 leaves 92, a
        // record alone 0.
        v.unused = (v.high - v.shownHigh);
        for (int k = variable; k < static_cast<int>(shape_.variables.size()); ++k) {
            const VariableShape& f = Shaped(k);
            if (f.field.empty() || f.byRef != s.byRef || f.record != s.record ||
                f.routine != s.routine)
                break;
            // For a parameter by reference the column holds the named record's field variable, as
            // Cell reads it in the target's frame.
            v.fields.push_back(s.byRef ? state_.Target(frame, k).variable : k);
            v.fieldNames.push_back(f.field);
        }
        v.element = element ? v.target.index : 0;
        v.low2 = 1;
        v.high2 = static_cast<int>(v.fields.size());
        v.mark = Mark::None;
        to.push_back(std::move(v));
    }

    SceneVariable Variable(int frame, int variable, bool blank) const {
        const VariableShape& s = Shaped(variable);
        SceneVariable v;
        v.variable = variable;
        v.place = {frame, variable, 0, 0};
        v.byRef = s.byRef;
        v.target = s.byRef ? state_.Target(frame, variable) : v.place;
        v.name = s.name;
        v.routine = Qualifier(variable);
        if (v.byRef)
            v.targetName = PlaceName(v.target);
        // A var parameter is drawn as what it names: a box for a variable or an element, the
        // whole array for an array.
        const VariableShape& t = Shaped(v.target.variable);
        // Index and column both 0 stand for the whole variable.
        const bool element = v.target.index != 0 || v.target.column != 0;
        v.kind = t.array && !element ? (t.matrix ? SceneKind::Grid : SceneKind::Row)
                 : t.type == Type::String && !element ? SceneKind::Text
                                                      : SceneKind::Scalar;
        v.low = t.low;
        v.high = t.high;
        v.low2 = t.low2;
        v.high2 = t.high2;
        switch (v.kind) {
        case SceneKind::Scalar:
        case SceneKind::Text: {
            v.value = blank ? Value::Unknown(s.type == Type::String ? Type::String : t.type)
                            : state_.Get(v.target);
            // A string's characters count from 1: index 2 of "abc" takes text[1], 'b', and index
            // 5, past the end, gives a space.
            if (element && t.type == Type::String && !blank && v.value.type == Type::String)
                v.value = Value::Char(static_cast<unsigned char>(
                    static_cast<std::size_t>(v.target.index) <= v.value.text.size()
                        ? v.value.text[static_cast<std::size_t>(v.target.index - 1)]
                        : ' '));
            v.mark = MarkOf(v);
            if (v.kind == SceneKind::Text)
                v.shownHigh = v.value.known ? static_cast<int>(v.value.text.size()) : 0;
            break;
        }
        case SceneKind::Row:
        case SceneKind::Grid: {
            // Only the type is kept here; Cell uses it for the unknown values of a blank scene.
            v.value = Value::Unknown(t.type); // the cells' type
            v.shownHigh = v.high;
            // A grid is big by its rows: its columns always show.
            if (v.high - v.low + 1 > options_.bigArray) {
                // Example with bigArray 20 and spare 3: for an array 1..100 where Touched gives 5,
                // shownHigh is 8. If Touched gives less than low - 1, that bound takes over, so 1
                // to 3 are shown. An array of exactly 20 cells is shown whole.
                const int touched =
                    std::max(v.low - 1, state_.Touched(v.target.frame, v.target.variable));
                v.shownHigh = std::min(v.high, touched + options_.spare);
            }
            // Rows left out times columns: a grid of 100 rows by 4 columns shown to row 8 leaves
            // 92 * 4 = 368 cells.
            v.unused = (v.high - v.shownHigh) * v.Columns();
            break;
        }
        }
        return v;
    }

    // A var parameter takes the mark of what it names; a report that names the parameter
    // itself marks it too.
    Mark MarkOf(const SceneVariable& v) const {
        const Mark own = view_.MarkOf(v.place.frame, v.place.variable);
        const Mark named = v.byRef ? view_.MarkOf(v.target.frame, v.target.variable, v.target.index,
                                                  v.target.column)
                                   : Mark::None;
        // Written wins over Read, whichever of the two marks it comes from.
        if (own == Mark::Written || named == Mark::Written)
            return Mark::Written;
        return own == Mark::Read || named == Mark::Read ? Mark::Read : Mark::None;
    }

    // Gives "fact(k = 3)" for a value, "a → x" for a var parameter, and just the name for a
    // record. Without parameters there are no brackets.
    std::string Title(const RoutineShape& r, const SceneFrame& f) const {
        if (r.params.empty())
            return r.name;
        std::string title = r.name + "(";
        bool first = true;
        for (int p : r.params) {
            const VariableShape& s = Shaped(p);
            if (!s.field.empty() && p > 0 && Shaped(p - 1).record == s.record &&
                Shaped(p - 1).routine == s.routine && !Shaped(p - 1).field.empty())
                continue; // a record parameter's field: the record stands for it
            if (!first)
                title += ", ";
            first = false;
            // A record is found by its first field, whose number its table keeps. A parameter that
            // has no entry in the frame appears by name alone.
            const auto it = std::find_if(f.variables.begin(), f.variables.end(),
                                         [p](const SceneVariable& v) { return v.variable == p; });
            if (it == f.variables.end())
                title += Shaped(p).name;
            else
                title += it->byRef             ? it->name + " \u2192 " + it->targetName
                         : !it->fields.empty() ? it->name // a record's values are below
                                               : it->name + " = " + it->value.Caption();
        }
        return title + ")";
    }

    const Shape& shape_;
    const ProgramState& state_;
    const View& view_;
    const SceneOptions& options_;
    std::set<std::string> globals_;
};

} // namespace

std::string SceneVariable::QualifiedName() const {
    return routine.empty() ? name : routine + ": " + name;
}

std::string SceneVariable::Label() const {
    return byRef ? QualifiedName() + " \u2192 " + targetName : QualifiedName();
}

// The Builder lives only for this call, and the Scene returned keeps no reference to the
// arguments.
Scene BuildScene(const Shape& shape, const ProgramState& state, const View& view,
                 const SceneOptions& options) {
    return Builder(shape, state, view, options).Run();
}

SceneCell Cell(const ProgramState& state, const View& view, const Scene& scene,
               const SceneVariable& v, int index, int column) {
    const Place& t = v.target;
    SceneCell cell;
    if (v.kind == SceneKind::Text) {
        // Index 0 wraps round to the largest size_t, so it fails the length test below and gives
        // an unknown character instead of reading outside the text.
        const std::size_t k = static_cast<std::size_t>(index - 1);
        cell.value = scene.blank || !v.value.known || k >= v.value.text.size()
                         ? Value::Unknown(Type::Char)
                         : Value::Char(static_cast<unsigned char>(v.value.text[k]));
        cell.mark = scene.blank ? Mark::None : view.MarkOf(t.frame, t.variable, index, 0);
        // A character without a mark of its own takes the whole string's, so assigning a string
        // marks all its cells.
        if (cell.mark == Mark::None)
            cell.mark = v.mark;
        return cell;
    }
    if (scene.blank) {
        cell.value = Value::Unknown(v.value.type);
        return cell;
    }
    if (!v.fields.empty()) { // a record's field, of an element of an array of records
        // Columns count from low2, which is 1: of three fields, column 2 picks fields[1]. The
        // clamp keeps others inside, so the default column 0 gives the first field and 9 the last.
        const int field = v.fields[static_cast<std::size_t>(
            std::clamp(column - v.low2, 0, static_cast<int>(v.fields.size()) - 1))];
        // The row matters only for an array of records. Otherwise the element is fixed: the one a
        // record parameter names, or 0 for a record alone.
        const int element = v.records ? index : v.element;
        cell.value = state.Get({t.frame, field, element, 0});
        cell.mark = view.MarkOf(t.frame, field, element, 0);
        return cell;
    }
    const int col = v.kind == SceneKind::Grid ? column : 0;
    cell.value = state.Get({t.frame, t.variable, index, col});
    cell.mark = view.MarkOf(t.frame, t.variable, index, col);
    return cell;
}

} // namespace bubble
