#include "Accessibility.h"

#include "Layout.h"
#include "Look.h"
#include "Messages.h"
#include "Sentences.h"
#include "run_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace bubble {
namespace {

// The dynamic property that gives a control one of our accessible interfaces.
constexpr const char* kKind = "bubbleAccessible";
constexpr const char* kLabel = "label";         // a cell, box or listing line
constexpr const char* kListingKind = "listing"; // the listing lines' parent
constexpr const char* kPanel = "panel";         // a panel: a group, not a window frame
constexpr const char* kWindow = "window";       // the window itself

// Marks the interfaces made here, to tell them from ones Qt made before the kind was set.
struct Ours {
    virtual ~Ours() = default;
};

// A label of the trace: its name and description are the widget's accessible name and
// description; its value and its text are the caption it shows.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface, Ours {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Caption() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text: read-only, without selection or caret.
    QString text(int start, int end) const override { return Caption().mid(start, end - start); }
    int characterCount() const override { return int(Caption().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString Caption() const { return static_cast<const QLabel*>(object())->text(); }
};

// The listing's lines overlap and are stacked out of order; they are read top to bottom.
class ListingAccessible final : public QAccessibleWidget, Ours {
public:
    explicit ListingAccessible(QWidget* w) : QAccessibleWidget(w) {}

    int childCount() const override { return int(Lines().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> lines = Lines();
        if (index < 0 || index >= lines.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(lines[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(Lines().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Lines() const {
        QList<QWidget*> lines = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        return lines;
    }
};

class RoleAccessible final : public QAccessibleWidget, Ours {
public:
    RoleAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
};

// The announcer is not on the screen: it has no pixels. Orca's flat review, which reads the
// window line by line, leaves it out (it would read its role, "notification", beside the
// listing's first line); Orca presents it all the same when it reports itself shown.
class AnnouncerAccessible final : public QAccessibleWidget, Ours {
public:
    explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = true;
        return s;
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<StepAnnouncer*>(w))
        return new AnnouncerAccessible(w);
    const QByteArray kind = w->property(kKind).toByteArray();
    if (kind.isEmpty())
        return nullptr;
    if (kind == kLabel && qobject_cast<QLabel*>(w))
        return new LabelAccessible(static_cast<QLabel*>(w));
    if (kind == kListingKind)
        return new ListingAccessible(w);
    if (kind == kPanel)
        return new RoleAccessible(w, QAccessible::Grouping);
    if (kind == kWindow)
        return new RoleAccessible(w, QAccessible::Window);
    return nullptr;
}

// Gives the object its kind of interface, dropping one Qt may have made for it already.
void Adopt(QObject* object, const char* kind) {
    object->setProperty(kKind, QByteArray(kind));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface && !dynamic_cast<Ours*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void SetDescription(QWidget* w, const QString& description) {
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

StepAnnouncer::StepAnnouncer(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("StepAnnouncer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->setObjectName(QStringLiteral("StepAnnouncerText"));
    text_->setGeometry(0, 0, 0, 0);
    text_->setTextFormat(Qt::PlainText);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StepAnnouncer::Announce(const QString& text) {
    text_->setText(text); // a label's accessible name is its text
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

WindowAccessibility::WindowAccessibility(QWidget& form, const Controls& controls)
    : QObject(&form), controls_(controls) {
    InstallAccessibleFactory();
    Adopt(&form, kWindow);
    for (QWidget* panel : controls.panels)
        Adopt(panel, kPanel);

    for (const LineView& line : controls.lines) {
        line.label->setAccessibleName(line.name);
        Adopt(line.label, kLabel);
    }
    Adopt(controls.lines.front().label->parentWidget(), kListingKind);

    for (const BoxView& box : controls.boxes) {
        box.label->setAccessibleName(box.name);
        Adopt(box.label, kLabel);
        reported_.push_back(box.label->text());
    }

    controls.memo->setAccessibleName(Sentences::ScreenName());

    // A button says its caption, and as its description the key of the first action it gates:
    // the key is said once.
    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        QPushButton* button = controls.buttons[i];
        const QString key = ButtonKey(kButtonSpecs[i].button);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(key.isEmpty() ? QString() : Sentences::Key(key));
    }

    announcer_ = new StepAnnouncer(&form);
}

void WindowAccessibility::Update(const View& d, const Breakpoints* breakpoints) {
    for (const LineView& line : controls_.lines) {
        QString description = d.IsErrorLine(line.line)       ? Messages::ErrorLine()
                              : line.line == d.CurrentLine() ? Sentences::CurrentLine()
                                                             : QString();
        if (breakpoints && breakpoints->Has(line.line))
            description = description.isEmpty()
                              ? Sentences::BreakpointHere()
                              : description + QLatin1String(", ") + Sentences::BreakpointHere();
        SetDescription(line.label, description);
    }
    for (std::size_t i = 0; i < controls_.boxes.size(); ++i) {
        const BoxView& box = controls_.boxes[i];
        Show(box, d.At(box.box), reported_[i]);
    }
}

QString WindowAccessibility::Announce(Change change, const RunControl& control) {
    return Announce(change, control, QString());
}

QString WindowAccessibility::Announce(Change change, const RunControl& control,
                                      const QString& after) {
    if (change == Change::None && after.isEmpty())
        return {};
    const TracedProgram& program = control.Program();
    QString said;
    switch (change) {
    case Change::None:
        break;
    case Change::Step:
        said = Sentences::Step(program.LastStep(), program.GetShape(), program.State());
        break;
    case Change::Back:
        said = Sentences::Back(program.LastStep(), program.GetShape(), program.State());
        break;
    case Change::Mode:
        said = Sentences::Mode(control.Auto());
        break;
    case Change::Navigated:
        said = Sentences::Navigated(control.LastNavigation(), program.LastStep(),
                                    program.GetShape(), program.State());
        break;
    case Change::Jump:
        said = Sentences::Jumped(control.Position(), control.Furthest(), program.LastStep(),
                                 program.GetShape(), program.State());
        break;
    case Change::Breakpoint:
        said = Sentences::BreakpointToggled(control.LastBreakpoint().first,
                                            control.LastBreakpoint().second);
        break;
    }
    if (!after.isEmpty())
        said = said.isEmpty() ? after : said + QLatin1Char(' ') + after;
    announcer_->Announce(said);
    return said;
}

QString WindowAccessibility::Say(const QString& text) {
    announcer_->Announce(text);
    return text;
}

void WindowAccessibility::Show(const BoxView& view, const Box& b, QString& reported) {
    const QString value = view.label->text();
    if (value != reported) {
        QAccessibleTextUpdateEvent changed(view.label, 0, reported, value);
        QAccessible::updateAccessibility(&changed);
        reported = value;
    }
    SetDescription(view.label, Sentences::BoxDescription(b));
}

} // namespace bubble
