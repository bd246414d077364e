/*
 * Builds a view's table of boxes from a program's shape, then updates that view in place from one
 * step report after another. Paint first takes the previous step's marks off the boxes, using the
 * mark list that step left behind, and only then refills the list from the new accesses. Each
 * access updates both the list and, where the view has boxes, the box it falls in. The report's
 * output reaches the screen last.
 */
#include "view.h"

namespace bubble {

View::View(const Shape& shape) {
    for (const VariableShape& v : shape.variables) {
        // Boxes() is read before this variable's cells are added, so it is the index of its first
        // box. After one scalar, an array 1..5 gets first = 1, and its element 3 is box 1 + (3 -
        // 1) * 1 = 3. low2 stays 0 unless v is a matrix, because View::BoxOf subtracts it for
        // every array.
        slots_.push_back({Boxes(), v.array, v.low, v.Columns(), v.matrix ? v.low2 : 0});
        boxes_.insert(boxes_.end(), static_cast<std::size_t>(v.Cells()),
                      Box{Value::Unknown(v.type), Mark::None});
    }
}

namespace {

void Show(const StepReport& r, Screen& screen) {
    switch (r.output) {
    case Output::None:
        break;
    case Output::Clear:
        screen.Clear();
        break;
    case Output::Write:
        screen.Write(r.text);
        break;
    case Output::NewLine:
        screen.NewLine();
        break;
    case Output::Message:
        screen.Add(r.text);
        break;
    case Output::Print:
        screen.Print(r.text);
        break;
    case Output::Wipe:
        screen.Wipe();
        break;
    }
}

} // namespace

void Paint(const StepReport& r, View& view) {
    view.errorLine_ = r.kind == StepKind::Stop && r.ending == Ending::Failed ? r.Line() : 0;
    // Only the boxes of the last step's marks have a mark: a step costs what it and the step
    // before touched, however many cells the program has.
    if (!view.boxes_.empty())
        for (const Marked& m : view.marks_)
            view.boxes_[static_cast<std::size_t>(view.BoxOf(m.variable, m.index, m.column))].mark =
                Mark::None;
    // A failed stop does not enter here: it goes on like an ordinary step, so its line and
    // accesses are still painted.
    if (r.kind == StepKind::Stop && r.ending != Ending::Failed) {
        view.marks_.clear();
        view.line_ = 0;
        view.blank_ = !r.keepsValues;
        for (Box& b : view.boxes_)
            b = r.keepsValues ? Box{b.value, Mark::None}
                              : Box{Value::Unknown(b.value.type), Mark::None};
        Show(r, view.screen_);
        return;
    }
    view.line_ = r.Line();
    view.blank_ = false;
    // The last step's marks are written over in place (their values keep their room), then
    // those left over go.
    std::vector<Marked>& marks = view.marks_;
    std::size_t used = 0;
    for (const Access& a : r.accesses) {
        Marked* m = nullptr;
        // Only the first used entries belong to this step; those after them are left from the step
        // before and must not match.
        for (std::size_t k = 0; k < used; ++k)
            if (marks[k].frame == a.frame && marks[k].variable == a.variable &&
                marks[k].index == a.index && marks[k].column == a.column)
                m = &marks[k];
        if (!m) { // its first access: read or written, with that value
            const Mark mark = a.written ? Mark::Written : Mark::Read;
            if (used < marks.size()) {
                Marked& k = marks[used];
                k.frame = a.frame;
                k.variable = a.variable;
                k.index = a.index;
                k.column = a.column;
                k.mark = mark;
                k.value = a.value;
            } else {
                marks.push_back(Marked{a.frame, a.variable, a.index, a.column, mark, a.value});
            }
            ++used;
        } else if (a.written) {
            // A write replaces an earlier read of the same place, and a later write an earlier
            // one, so the last value written stays.
            m->mark = Mark::Written;
            m->value = a.value;
        } else if (m->mark != Mark::Written) {
            m->mark = Mark::Read;
            m->value = a.value;
        }
        // A view made without a shape has no slots either, so BoxOf must not be called for it.
        if (view.boxes_.empty())
            continue;
        Box& b = view.boxes_[static_cast<std::size_t>(view.BoxOf(a.variable, a.index, a.column))];
        // A non-zero index on a variable that is no array is a character of a string. The mark
        // holds that character alone, while BoxOf ignores the index and gives the string's one
        // box.
        if (a.written && a.index != 0 && !view.slots_[static_cast<std::size_t>(a.variable)].array) {
            PutCharacter(b.value, a.index, a.value); // its box holds the whole string
            b.mark = Mark::Written;
        } else if (a.written) {
            b.value = a.value;
            b.mark = Mark::Written;
        } else if (b.mark != Mark::Written) {
            b.mark = Mark::Read;
        }
    }
    // With 2 places touched after a step that marked 5, the last 3 entries go here; otherwise
    // MarkOf would still find them.
    marks.resize(used);
    Show(r, view.screen_);
}

} // namespace bubble
