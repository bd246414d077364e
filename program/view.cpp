#include "view.h"

namespace bubble {

View::View(const Shape& shape) {
    for (const VariableShape& v : shape.variables) {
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
    view.marks_.clear();
    if (r.kind == StepKind::Stop && r.ending != Ending::Failed) {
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
    for (const Access& a : r.accesses) {
        Marked* m = nullptr;
        for (Marked& k : view.marks_)
            if (k.frame == a.frame && k.variable == a.variable && k.index == a.index &&
                k.column == a.column)
                m = &k;
        if (!m) // its first access: read or written, with that value
            m = &view.marks_.emplace_back(Marked{a.frame, a.variable, a.index, a.column,
                                                 a.written ? Mark::Written : Mark::Read, a.value});
        else if (a.written) {
            m->mark = Mark::Written;
            m->value = a.value;
        } else if (m->mark != Mark::Written) {
            m->mark = Mark::Read;
            m->value = a.value;
        }
        if (view.boxes_.empty())
            continue;
        Box& b = view.boxes_[static_cast<std::size_t>(view.BoxOf(a.variable, a.index, a.column))];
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
    Show(r, view.screen_);
}

} // namespace bubble
