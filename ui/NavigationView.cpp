/*
 * Joins a run control to the widgets that steer and show it. Commands reach Update, which starts a
 * zero-interval timer when a fast run is under way; the timer's Slice then advances the run in
 * short batches, so the event loop stays responsive. Rebuild discards the old margin and timeline
 * and creates new ones when the listing comes from a file. User input from the margin, the lines,
 * the keys and the slider changes the run control or goes out through the hooks, and Refresh
 * copies the resulting state back into the widgets.
 */
#include "NavigationView.h"

#include "KeyWords.h"
#include "Look.h"
#include "Sentences.h"
#include "actions.h"
#include "shape.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace bubble {

namespace {

// A slice of a run under way takes about this long; the window shows it this often.
constexpr qint64 kSliceMs = 8;
constexpr qint64 kShowMs = 100;
// Steps run between two looks at the clock.
constexpr std::uint64_t kStepsPerLook = 4096;

// The low byte is red and the third byte is blue, so D0 at the end makes this red and A0 in the
// next constant makes that one blue.
constexpr TColor clBreakpoint = 0x002020D0; // a breakpoint's dot: red
constexpr TColor clCursor = 0x00A04000;     // the cursor's arrow: blue

QString Tr(const char* text) {
    return QCoreApplication::translate("bubble::TForm1", text);
}

// Sliders take int while steps are 64-bit, so larger counts saturate at the int maximum instead of
// wrapping to a negative value.
int ToInt(std::uint64_t n) {
    return static_cast<int>(std::min<std::uint64_t>(n, std::numeric_limits<int>::max()));
}

} // namespace

// The margin left of the listing's lines: a red dot for each breakpoint, a blue arrow at the
// cursor's line. A click in it sets or clears the breakpoint of the line beside it.
class ListingMargin final : public QWidget {
public:
    // As a child of the labels' own parent, placed at its origin, the margin shares their y
    // coordinates and scrolls with them. Its width is the space left of the first label. The
    // controls and the run control are held by reference and must outlive it.
    ListingMargin(QWidget* client, const Controls& controls, RunControl& control,
                  std::function<void(int)> clicked)
        : QWidget(client), controls_(controls), control_(control), clicked_(std::move(clicked)) {
        setObjectName(QStringLiteral("ListingMargin"));
        setGeometry(0, 0, controls.lines.empty() ? 0 : controls.lines.front().label->x(),
                    client->height());
        setCursor(Qt::PointingHandCursor);
    }
    // A row is 28 pixels high: a label at y 56 covers 56 to 83. The result 0 means no line, which
    // the press handler relies on as false.
    int LineAt(int y) const {
        for (const LineView& line : controls_.lines)
            if (y >= line.label->y() && y < line.label->y() + 28)
                return line.line;
        return 0;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int lines = static_cast<int>(controls_.lines.size());
        // Breakpoint lines are checked against the listing because they index the labels directly.
        for (int line : control_.GetBreakpoints().Lines()) {
            if (line < 1 || line > lines)
                continue;
            const QLabel* l = controls_.lines[static_cast<std::size_t>(line - 1)].label;
            // The dot shrinks in a narrow margin and is otherwise 12 wide. At that size its top is
            // 6 + (20 - 12) / 2 = 10 below the label's, so its centre is at 16, level with the
            // arrow's.
            const int d = std::min(width() - 8, 12);
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(clBreakpoint));
            p.drawEllipse(QRect(width() - d - 2, l->y() + 6 + (20 - d) / 2, d, d));
        }
        // Drawn after the dots, so the arrow stays visible where both share a line. A cursor of 0
        // draws nothing.
        if (const int line = control_.Cursor(); line >= 1 && line <= lines) {
            const QLabel* l = controls_.lines[static_cast<std::size_t>(line - 1)].label;
            const int mid = l->y() + 16;
            QPainterPath arrow;
            arrow.moveTo(1, mid - 6);
            arrow.lineTo(8, mid);
            arrow.lineTo(1, mid + 6);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(clCursor));
            p.drawPath(arrow);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            if (const int line = LineAt(event->position().toPoint().y()))
                clicked_(line);
    }

private:
    const Controls& controls_;
    RunControl& control_;
    std::function<void(int)> clicked_;
};

NavigationView::NavigationView(QWidget& form, RunControl& control, const Controls& controls,
                               Hooks hooks)
    : QObject(&form), form_(form), control_(control), controls_(controls), hooks_(std::move(hooks)),
      slices_(new QTimer(this)) {
    slices_->setObjectName(QStringLiteral("Slices"));
    // With interval 0 the timer fires whenever the event loop has handled its pending events,
    // which lets clicks and keys in between slices.
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, [this] { Slice(); });
}

QString NavigationView::KeyLine(bool file, const QFontMetrics& metrics, int room) {
    QStringList keys;
    for (const Action* a : ActionsInKeyOrder()) {
        const ActionText& text = TextOf(*a);
        if (text.label && (file || !text.fileOnly))
            keys << QStringLiteral("%1 %2").arg(
                ShortcutToKeySequence(a->shortcut).toString(QKeySequence::PortableText),
                Tr(text.label));
    }
    const QString gap = QStringLiteral("  ");
    if (!file)
        return keys.join(gap);
    QStringList rows;
    QString row;
    // Rows fill greedily. With room 100, keys 40 wide and a gap of 5, two keys take 85 and fit,
    // while a third would need 130 and opens the next row. A key wider than the room still gets a
    // row to itself.
    for (const QString& key : keys) {
        const QString wider = row.isEmpty() ? key : row + gap + key;
        if (!row.isEmpty() && metrics.horizontalAdvance(wider) > room) {
            rows << row;
            row = key;
        } else {
            row = wider;
        }
    }
    if (!row.isEmpty())
        rows << row;
    return rows.join(QLatin1Char('\n'));
}

void NavigationView::Rebuild(const Shape* fileShape) {
    shape_ = fileShape;
    // These are QPointers: they are already null if the widgets died with their parent, and become
    // null after the delete, so Refresh skips them when no new ones are made.
    delete margin_;
    delete slider_;
    delete stepLabel_;
    if (listing_)
        listing_->removeEventFilter(this);
    listing_ = nullptr;
    if (!shape_ || controls_.lines.empty())
        return;
    QWidget* client = controls_.lines.front().label->parentWidget();
    // A scroll area's content sits in its viewport, hence two parents up. If the cast gives null,
    // the margin still works but no timeline is built.
    listing_ = qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget());
    // The action is handed no line, so the cursor has to be on the clicked line before it runs.
    margin_ = new ListingMargin(client, controls_, control_, [this](int line) {
        MoveCursor(line, false);
        hooks_.execute(*FindAction("aBreakpoint"));
    });
    margin_->show();
    for (const LineView& line : controls_.lines)
        line.label->installEventFilter(this);

    // The timeline, under the listing.
    QWidget* panel = listing_ ? listing_->parentWidget() : nullptr;
    if (!listing_ || !panel)
        return;
    listing_->setFocusPolicy(Qt::StrongFocus);
    listing_->installEventFilter(this);
    // The timeline fills the strip left below the listing: with the listing's bottom at 300 in a
    // panel 330 high, it starts at 303 and is 24 high.
    const int top = listing_->geometry().bottom() + 3;
    slider_ = new QSlider(Qt::Horizontal, panel);
    slider_->setObjectName(QStringLiteral("Timeline"));
    slider_->setGeometry(6, top, 230, panel->height() - top - 3);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setAccessibleName(QCoreApplication::translate("bubble::TForm1", "Timeline"));
    slider_->setToolTip(
        QCoreApplication::translate("bubble::TForm1", "The steps of the run so far"));
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { SliderMoved(value); });
    stepLabel_ = new QLabel(panel);
    stepLabel_->setObjectName(QStringLiteral("TimelineStep"));
    stepLabel_->setGeometry(240, top, panel->width() - 244, panel->height() - top - 3);
    stepLabel_->setFont(WindowFont(13));
    stepLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    slider_->show();
    stepLabel_->show();
    // Tab: the screen, the listing, the timeline, then the buttons.
    QWidget::setTabOrder(controls_.memo, listing_);
    QWidget::setTabOrder(listing_, slider_);
    QWidget::setTabOrder(slider_, controls_.buttons.front());
    Refresh();
}

void NavigationView::Refresh() {
    if (margin_)
        margin_->update();
    if (!slider_)
        return;
    // A failed run counts as well, so its steps can still be visited with the slider.
    const bool running = control_.Program().Running() || control_.Failed();
    const std::uint64_t furthest = running ? control_.Furthest() : 0;
    const std::uint64_t now = running ? control_.Position() : 0;
    // setRange and setValue can emit valueChanged; without this flag SliderMoved would take that
    // for a drag and send the run to another step.
    updating_ = true;
    slider_->setRange(0, ToInt(furthest));
    if (!slider_->isSliderDown()) // a drag under way keeps the handle where it is dragged
        slider_->setValue(ToInt(now));
    // Page keys move a tenth of the run, 25 steps out of 250, and at least one step in a short
    // run.
    slider_->setPageStep(std::max(1, ToInt(furthest / 10)));
    // A replay the timeline started leaves it in hand, so that a drag goes on.
    slider_->setEnabled(running && furthest > 0 && (!control_.Fast() || control_.Replaying()));
    updating_ = false;
    // Positions count from 0 but are shown from 1: position 0 with furthest 41 reads "Step 1 of
    // 42".
    stepLabel_->setText(running
                            ? QCoreApplication::translate("bubble::TForm1", "Step %1 of %2")
                                  .arg(QLocale().toString(static_cast<qulonglong>(now + 1)),
                                       QLocale().toString(static_cast<qulonglong>(furthest + 1)))
                            : QString());
}

void NavigationView::SliderMoved(int value) {
    if (updating_ || value < 0)
        return;
    control_.GoToStep(static_cast<std::uint64_t>(value));
    hooks_.show();
}

void NavigationView::Update() {
    // A timer already active is left alone, so repeated commands don't reset shown_ and delay the
    // next display. shown_ has to be started before Slice reads its elapsed time.
    if (control_.Fast() && !slices_->isActive()) {
        shown_.start();
        slices_->start();
    }
    Refresh();
}

void NavigationView::Slice() {
    if (!control_.Fast()) {
        slices_->stop(); // Stop ended it, or another program is driven
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The clock is read after a whole batch, so a slice runs at least one batch and may overshoot
    // its time by part of one.
    while (control_.RunSlice(kStepsPerLook) && clock.elapsed() < kSliceMs) {
    }
    if (!control_.Fast()) {
        slices_->stop();
        hooks_.show(); // arrived: shown and said
        return;
    }
    // Intermediate states use render, which says nothing; show is kept for the arrival. Slices of
    // 8 ms mean roughly a dozen pass between two displays.
    if (shown_.elapsed() >= kShowMs) {
        hooks_.render();
        Refresh();
        shown_.restart();
    }
}

void NavigationView::Edited(const std::vector<SourceLine>& before,
                            const std::vector<SourceLine>& after) {
    auto texts = [](const std::vector<SourceLine>& lines) {
        std::vector<std::string> t;
        for (const SourceLine& line : lines)
            t.push_back(line.text);
        return t;
    };
    control_.GetBreakpoints().Follow(texts(before), texts(after));
    control_.SetCursor(std::min(control_.Cursor(), static_cast<int>(after.size())));
}

// Callers may pass a line outside the listing, such as 0 or one past the end, and rely on the
// clamp here. An empty listing is left first, since clamping to 1..0 is undefined.
void NavigationView::MoveCursor(int line, bool announce) {
    const int lines = static_cast<int>(controls_.lines.size());
    if (lines == 0)
        return;
    line = std::clamp(line, 1, lines);
    control_.SetCursor(line);
    if (listing_) {
        const QLabel* l = controls_.lines[static_cast<std::size_t>(line - 1)].label;
        // Passing the current horizontal scroll value with no margin keeps the sideways position.
        // Vertically, a margin of one label height around the line's middle leaves half a line
        // visible beyond it where there is room.
        listing_->ensureVisible(listing_->horizontalScrollBar()->value(), l->y() + l->height() / 2,
                                0, l->height());
    }
    Refresh();
    if (announce && shape_) {
        QString said = Sentences::LineName(line, *shape_);
        if (control_.GetBreakpoints().Has(line))
            said += QStringLiteral(" %1.").arg(Sentences::BreakpointHere());
        hooks_.say(said);
    }
}

bool NavigationView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched != listing_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (const LineView& line : controls_.lines)
            if (line.label == watched && mouse->button() == Qt::LeftButton) {
                MoveCursor(line.line, false);
                if (listing_)
                    listing_->setFocus(Qt::MouseFocusReason);
                break;
            }
        // The press is not consumed, so the label still receives it.
        return false;
    }
    if (watched == listing_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Ctrl, Shift or Alt pass through untouched; the keypad flag is ignored so that
        // keypad arrows work too.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int cursor = std::max(control_.Cursor(), 1);
        // A page is one line less than fits, so a line of context remains: a viewport 280 high
        // gives 9.
        const int page = std::max(1, listing_->viewport()->height() / 28 - 1);
        int to = 0;
        switch (key->key()) {
        case Qt::Key_Up:
            to = control_.Cursor() < 1 ? 1 : cursor - 1;
            break;
        case Qt::Key_Down:
            to = control_.Cursor() < 1 ? 1 : cursor + 1;
            break;
        case Qt::Key_PageUp:
            to = cursor - page;
            break;
        case Qt::Key_PageDown:
            to = cursor + page;
            break;
        default:
            return false;
        }
        MoveCursor(to, true);
        // Consuming the key stops the scroll area from also scrolling by itself.
        return true;
    }
    return false;
}

} // namespace bubble
