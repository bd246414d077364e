/*
 * Presents the painted variables' area to screen readers as a tree of area, frames, variables and
 * cells, although none of the items is a widget. Each item holds only a view and a Key, and looks
 * its place up again in the current scene whenever it is asked something. Items keeps one
 * registered interface per key for each view, so the same item is answered by the same object.
 * When the view signals Changed, Items drops the interfaces whose item is gone and announces new
 * names and descriptions, and then the area reports that its children may have changed.
 */
#include "SceneAccessibility.h"

#include "SceneView.h"
#include "SceneWords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <tuple>

namespace bubble {
namespace {

// An item of the area: a frame (by its frame in the state), a variable of it, a cell of that,
// or the folded calls' line.
struct Key {
    // The kind decides which fields count. Those that do not apply must keep their defaults,
    // because the comparison below covers all of them and a stray value would make a second key
    // for the same item.
    enum Kind : unsigned char { Frame, Variable, Cell, More } kind = Frame;
    int frame = 0;
    int routine = -1;
    int variable = -1; // in the shape
    int index = 0;
    int column = 0;
    friend bool operator<(const Key& a, const Key& b) {
        return std::tie(a.kind, a.frame, a.routine, a.variable, a.index, a.column) <
               std::tie(b.kind, b.frame, b.routine, b.variable, b.index, b.column);
    }
};

// Where a key's item stands in the current scene.
struct Found {
    // These are positions in the current scene's vectors, unlike the numbers in Key, which
    // identify an item from one scene to the next.
    int frame = -1;    // in Scene::frames
    int variable = -1; // in its variables
    bool ok = false;
};

// Resolves a key step by step: frame, then variable, then cell bounds. The positions found so far
// are filled in even when ok stays false, so a caller has to test ok, or isValid, before relying
// on the whole item.
Found Locate(const SceneView& view, const Key& key) {
    const Scene& scene = view.Current();
    Found found;
    if (key.kind == Key::More) {
        found.ok = scene.folded > 0;
        return found;
    }
    // Both numbers must match: if another routine's call now has the same frame number, a key made
    // for the earlier call no longer finds it.
    for (std::size_t f = 0; f < scene.frames.size(); ++f)
        if (scene.frames[f].frame == key.frame && scene.frames[f].routine == key.routine)
            found.frame = static_cast<int>(f);
    if (found.frame < 0)
        return found;
    if (key.kind == Key::Frame) {
        found.ok = true;
        return found;
    }
    const auto& variables = scene.frames[static_cast<std::size_t>(found.frame)].variables;
    for (std::size_t k = 0; k < variables.size(); ++k)
        if (variables[k].variable == key.variable)
            found.variable = static_cast<int>(k);
    if (found.variable < 0)
        return found;
    if (key.kind == Key::Variable) {
        found.ok = true;
        return found;
    }
    const SceneVariable& v = variables[static_cast<std::size_t>(found.variable)];
    // Characters of a string count from 1, other cells from the declared low bound. The upper end
    // is the last cell shown, not the declared one: with bounds 1..10 and shownHigh 8, index 9 is
    // not an item. A grid's column is checked as well.
    const int first = v.kind == SceneKind::Text ? 1 : v.low;
    found.ok = v.kind != SceneKind::Scalar && key.index >= first && key.index <= v.shownHigh &&
               (v.kind != SceneKind::Grid || (key.column >= v.low2 && key.column <= v.high2));
    return found;
}

class AreaAccessible;

// The interface of an item that is not a widget.
class ItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(SceneView* view, Key key) : view_(view), key_(key) {}

    const Key& GetKey() const { return key_; }

    // The view is a QPointer, so an interface that outlives its view turns invalid instead of
    // reaching into it.
    bool isValid() const override { return view_ && Locate(*view_, key_).ok; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return view_ && view_->window() ? view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Asks for each child in turn, which makes and registers interfaces for those not yet met,
        // up to the one that contains the point.
        for (int k = 0; k < childCount(); ++k)
            if (QAccessibleInterface* c = child(k); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The class inherits the action interface for every kind, but only the folded calls' line
    // hands it out, so frames, variables and cells offer no press action.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && key_.kind == Key::More)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && view_)
            view_->ShowAllCalls();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Points into the current scene, so it must not be kept across a scene change. It gives null
    // when the frame is gone; callers here test isValid first and then dereference.
    const SceneFrame* Frame() const {
        const Found f = Locate(*view_, key_);
        return f.frame < 0 ? nullptr : &view_->Current().frames[static_cast<std::size_t>(f.frame)];
    }
    const SceneVariable* Variable() const {
        const Found f = Locate(*view_, key_);
        if (f.variable < 0)
            return nullptr;
        return &view_->Current()
                    .frames[static_cast<std::size_t>(f.frame)]
                    .variables[static_cast<std::size_t>(f.variable)];
    }
    // Compares scene positions, not the key's numbers. A search is needed because the layout lists
    // a frame's scalars before its other variables, so its order differs from the scene's.
    const LaidVariable* Laid() const {
        const Found f = Locate(*view_, key_);
        for (const LaidVariable& l : view_->Geometry().variables)
            if (l.frame == f.frame && l.variable == f.variable)
                return &l;
        return nullptr;
    }
    // Cells of a row, string or grid, in order.
    Key CellKey(const SceneVariable& v, int k) const {
        Key c = key_;
        c.kind = Key::Cell;
        // Grid cells run row by row. With both low bounds 1 and 3 columns, k = 4 gives row 1 + 4 /
        // 3 = 2 and column 1 + 4 % 3 = 2. ItemAccessible::indexOfChild does the reverse and must
        // stay in step.
        if (v.kind == SceneKind::Grid) {
            c.index = v.low + k / v.Columns();
            c.column = v.low2 + k % v.Columns();
        } else {
            c.index = (v.kind == SceneKind::Text ? 1 : v.low) + k;
        }
        return c;
    }

    QPointer<SceneView> view_;
    Key key_;
};

// The keys' interfaces, made once each and dropped when their item goes.
class Items {
public:
    // One registry per view, made at first use. When the view is destroyed, its interfaces are
    // deleted first and the registry entry after, because the ids needed to find them are stored
    // in that entry.
    static Items& Of(SceneView* view) {
        static std::map<const SceneView*, Items> all;
        auto [it, added] = all.try_emplace(view);
        if (added)
            QObject::connect(view, &QObject::destroyed, [view] {
                for (const auto& [key, id] : all[view].ids_)
                    if (QAccessible::accessibleInterface(id))
                        QAccessible::deleteAccessibleInterface(id);
                all.erase(view);
            });
        return it->second;
    }

    QAccessibleInterface* Get(SceneView* view, const Key& key) {
        // An id may outlast its interface, so it is looked up with Qt again; if nothing is
        // registered under it any more, a new interface replaces the entry.
        if (auto it = ids_.find(key); it != ids_.end())
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(it->second))
                return i;
        auto* item = new ItemAccessible(view, key);
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(item);
        ids_[key] = id;
        // Keeps what the item says now as the baseline, so that Refresh announces only later
        // changes. Qt owns the interface once it is registered, and it is removed through its id.
        said_[key] = {item->text(QAccessible::Name), item->text(QAccessible::Description)};
        return item;
    }

    // After the scene changed: the items gone go, the others say what changed in them.
    void Refresh() {
        for (auto it = ids_.begin(); it != ids_.end();) {
            QAccessibleInterface* i = QAccessible::accessibleInterface(it->second);
            if (!i || !i->isValid()) {
                if (i)
                    QAccessible::deleteAccessibleInterface(it->second);
                // Must come before the erase from ids_: it->first lives in the node that the next
                // line frees.
                said_.erase(it->first);
                it = ids_.erase(it);
                continue;
            }
            auto& [name, description] = said_[it->first];
            // The stored text is replaced before the event goes out, so one change is announced
            // once. The description below is handled the same way and separately, so a step that
            // alters only a value's description sends no name event.
            if (const QString now = i->text(QAccessible::Name); now != name) {
                name = now;
                QAccessibleEvent e(i, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&e);
            }
            if (const QString now = i->text(QAccessible::Description); now != description) {
                description = now;
                QAccessibleEvent e(i, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&e);
            }
            ++it;
        }
    }

private:
    std::map<Key, QAccessible::Id> ids_;
    std::map<Key, std::pair<QString, QString>> said_;
};

Key FrameKey(const SceneFrame& f) {
    Key k;
    k.kind = Key::Frame;
    k.frame = f.frame;
    k.routine = f.routine;
    return k;
}

// The area: its frames, then the folded calls' line.
class AreaAccessible final : public QAccessibleWidget {
public:
    explicit AreaAccessible(SceneView* view) : QAccessibleWidget(view, QAccessible::Pane) {
        // The lambda captures the view and not this interface, and the view is also the context
        // object, so the connection ends with the view. Refresh runs before the reorder event, so
        // a reader that reacts by walking the tree no longer meets interfaces of returned calls.
        QObject::connect(view, &SceneView::Changed, view, [view] {
            Items::Of(view).Refresh();
            QAccessibleEvent e(view, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&e);
        });
    }
    SceneView* View() const { return static_cast<SceneView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? SceneWords::AreaName() : QAccessibleWidget::text(t);
    }
    // The folded calls' line is one extra child after the frames: with 3 frames and some calls
    // folded there are 4 children, and index 3 is that line.
    int childCount() const override {
        const Scene& s = View()->Current();
        return static_cast<int>(s.frames.size()) + (s.folded > 0 ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const Scene& s = View()->Current();
        if (index < 0 || index >= childCount())
            return nullptr;
        Key key;
        if (index < static_cast<int>(s.frames.size()))
            key = FrameKey(s.frames[static_cast<std::size_t>(index)]);
        else
            key.kind = Key::More;
        return Items::Of(View()).Get(View(), key);
    }
    // Comparing pointers is enough, because Items gives the same interface for a key as long as it
    // stays registered.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int k = 0; k < childCount(); ++k)
            if (this->child(k) == child)
                return k;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int k = 0; k < childCount(); ++k)
            if (QAccessibleInterface* c = child(k); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
};

QAccessibleInterface* ItemAccessible::parent() const {
    if (!view_)
        return nullptr;
    // Frames and the folded line hang directly under the area, whose interface Qt makes through
    // Factory.
    if (key_.kind == Key::Frame || key_.kind == Key::More)
        return QAccessible::queryAccessibleInterface(view_.data());
    Key up = key_;
    up.kind = key_.kind == Key::Cell ? Key::Variable : Key::Frame;
    // Resets the fields that the upper level does not use, so the key equals the one child()
    // builds on the way down. Otherwise the parent would be a second interface for the same item.
    if (up.kind == Key::Frame)
        up.variable = -1;
    up.index = up.column = 0;
    return Items::Of(view_.data()).Get(view_.data(), up);
}

int ItemAccessible::childCount() const {
    // Has to come first: Frame() and Variable() are dereferenced below without a null test, and
    // child() relies on this count of 0 for an item that is gone.
    if (!isValid())
        return 0;
    if (key_.kind == Key::Frame)
        return static_cast<int>(Frame()->variables.size());
    if (key_.kind != Key::Variable)
        return 0;
    const SceneVariable& v = *Variable();
    switch (v.kind) {
    case SceneKind::Scalar:
        return 0;
    case SceneKind::Text:
        // Characters count from 1, so the last index shown is also their number.
        return v.shownHigh;
    case SceneKind::Row:
    case SceneKind::Grid:
        break;
    }
    return v.ShownRows() * v.Columns();
}

QAccessibleInterface* ItemAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    Key c = key_;
    if (key_.kind == Key::Frame) {
        c.kind = Key::Variable;
        // Takes the variable's number in the shape and not the position index, so the key still
        // finds the variable if positions shift.
        c.variable = Frame()->variables[static_cast<std::size_t>(index)].variable;
    } else {
        c = CellKey(*Variable(), index);
    }
    return Items::Of(view_.data()).Get(view_.data(), c);
}

int ItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // An interface of another class gives null here and so the answer -1.
    const auto* item = dynamic_cast<const ItemAccessible*>(child);
    if (!item || !isValid())
        return -1;
    const Key& c = item->GetKey();
    if (key_.kind == Key::Frame) {
        const auto& vs = Frame()->variables;
        for (std::size_t k = 0; k < vs.size(); ++k)
            if (c.kind == Key::Variable && vs[k].variable == c.variable)
                return static_cast<int>(k);
        return -1;
    }
    if (key_.kind != Key::Variable || c.kind != Key::Cell)
        return -1;
    const SceneVariable& v = *Variable();
    // The reverse of CellKey: with both low bounds 1 and 3 columns, row 2 and column 2 give (2 -
    // 1) * 3 + 2 - 1 = 4.
    if (v.kind == SceneKind::Grid)
        return (c.index - v.low) * v.Columns() + c.column - v.low2;
    return c.index - (v.kind == SceneKind::Text ? 1 : v.low);
}

QString ItemAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    const Scene& scene = view_->Current();
    switch (key_.kind) {
    case Key::More:
        return t == QAccessible::Name ? SceneWords::MoreCalls(scene.folded) : QString();
    case Key::Frame: {
        const SceneFrame& f = *Frame();
        // A negative routine marks the program's globals, which have a name but no description.
        if (f.routine < 0)
            return t == QAccessible::Name ? SceneWords::GlobalsName() : QString();
        if (t == QAccessible::Name)
            return SceneWords::FrameName(f, scene.calls);
        return t == QAccessible::Description ? SceneWords::FrameDescription(f) : QString();
    }
    case Key::Variable: {
        const SceneVariable& v = *Variable();
        if (t == QAccessible::Name)
            return SceneWords::VariableName(v);
        if (v.kind == SceneKind::Scalar) {
            if (t == QAccessible::Description)
                return SceneWords::Description(v.value, v.mark);
            return t == QAccessible::Value ? QString::fromStdString(v.value.Caption()) : QString();
        }
        // Past the scalars, a variable has no value of its own; its cells carry the values. A
        // string is described by its length and then its value and mark, but the length is left
        // out while the value is unknown. An array or grid mentions only how many of its cells are
        // unused, if there are some.
        if (t != QAccessible::Description)
            return {};
        if (v.kind == SceneKind::Text)
            return v.value.known ? SceneWords::Length(v.shownHigh) + QStringLiteral(", ") +
                                       SceneWords::Description(v.value, v.mark)
                                 : SceneWords::Description(v.value, v.mark);
        return v.unused > 0 ? SceneWords::NotUsed(v.unused) : QString();
    }
    case Key::Cell: {
        const SceneVariable& v = *Variable();
        if (t == QAccessible::Name)
            return SceneWords::CellName(v, key_.index, key_.column);
        // Fetched anew for each question, so the answer follows the current scene.
        const SceneCell cell = view_->CellOf(v, key_.index, key_.column);
        if (t == QAccessible::Description)
            return SceneWords::Description(cell.value, cell.mark);
        return t == QAccessible::Value ? QString::fromStdString(cell.value.Caption()) : QString();
    }
    }
    return {};
}

QRect ItemAccessible::rect() const {
    if (!isValid())
        return {};
    QRect r;
    const SceneGeometry& g = view_->Geometry();
    const Found f = Locate(*view_, key_);
    switch (key_.kind) {
    case Key::More:
        r = g.more;
        break;
    case Key::Frame:
        // The layout makes one entry for each scene frame, in the same order, even for a frame
        // without height; that is why the scene position can index it directly.
        r = g.frames[static_cast<std::size_t>(f.frame)].rect;
        break;
    case Key::Variable:
        // Without a laid variable r stays an empty rectangle.
        if (const LaidVariable* l = Laid())
            r = l->rect;
        break;
    case Key::Cell:
        if (const LaidVariable* l = Laid())
            r = SceneGeometry::CellRect(*l, *Variable(), view_->Metrics(), key_.index, key_.column);
        break;
    }
    // Layout coordinates are first turned into viewport ones, then the corner into screen ones,
    // which is what accessibility clients expect. The size is unchanged.
    const QRect shown = view_->InViewport(r);
    return QRect(view_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role ItemAccessible::role() const {
    switch (key_.kind) {
    case Key::More:
        return QAccessible::Button;
    case Key::Frame:
        return QAccessible::Grouping;
    case Key::Variable: {
        // An item that is gone falls back to StaticText, so asking for its role does not
        // dereference null.
        const SceneVariable* v = isValid() ? Variable() : nullptr;
        return v && v->kind != SceneKind::Scalar ? QAccessible::List : QAccessible::StaticText;
    }
    case Key::Cell:
        return QAccessible::ListItem;
    }
    return QAccessible::NoRole;
}

QAccessible::State ItemAccessible::state() const {
    QAccessible::State s;
    s.readOnly = true;
    // Returns early, since rect() and Frame() have nothing to describe for an item that is gone.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QRect r = rect();
    const QRect area(view_->viewport()->mapToGlobal(QPoint(0, 0)), view_->viewport()->size());
    // Offscreen means that no part of the item lies in the visible viewport; one partly scrolled
    // out still counts as on screen.
    s.offscreen = !area.intersects(r);
    s.invisible = !view_->isVisible();
    if (key_.kind == Key::Frame)
        s.active = Frame()->current;
    return s;
}

// Null for other objects leaves them to the other factories. Qt may offer every object here, so
// the cast decides and not the class name.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<SceneView*>(object))
        return new AreaAccessible(view);
    return nullptr;
}

} // namespace

void InstallSceneAccessibility() {
    // The static's initialiser runs at the first call only, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace bubble
