// TForm1's start-up, handlers and Render: clicks, keys and ticks run the run control, and the
// window then shows the display model.

#include "Unit1.h"

#include "Accessibility.h"
#include "Layout.h"
#include "Look.h"
#include "MemoScreen.h"
#include "Messages.h"
#include "NavigationView.h"
#include "SceneView.h"
#include "Sentences.h"
#include "Speech.h"
#include "events.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string_view>
#include <vector>

namespace bubble {
namespace {

// A value wider than its box shrinks the font of that box alone, down to 5 pixels, and then
// stands in the middle of the box; a value still wider (a long string, an int64's extremes in a
// small cell) is shown elided; the whole is in the tooltip of an elided or tiny value (a screen
// reader hears the whole value in the box's description).
void ShowBox(QLabel* l, const Box& b) {
    QString text = QString::fromStdString(b.Caption());
    SetColor(l, QPalette::Window, b.Color());
    if (text == l->text() && l->toolTip().isEmpty())
        return;
    const int room = l->width() - 2;
    const int largest = l->property(kBoxFontProperty).toInt();
    if (largest > 0) {
        constexpr int kSmallest = 5;
        int pixels = largest;
        const int wide = QFontMetrics(WindowFont(largest)).horizontalAdvance(text);
        if (wide > room)
            pixels = std::max(kSmallest, largest * room / wide);
        while (pixels > kSmallest &&
               QFontMetrics(WindowFont(pixels)).horizontalAdvance(text) > room)
            --pixels;
        if (l->font().pixelSize() != pixels) {
            l->setFont(WindowFont(pixels));
            l->setAlignment(pixels == largest ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
        }
    }
    const QString whole = text;
    text = l->fontMetrics().elidedText(text, Qt::ElideRight, room);
    l->setToolTip(text == whole && l->font().pixelSize() >= 9 ? QString() : whole);
    l->setText(text);
}

// The control the window owns under this name; a window without it cannot run, in any build.
template <class W> W* Owned(const QWidget& form, const QString& name) {
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("Form1 has no control named %s", qPrintable(name));
    return w;
}

} // namespace

QPoint CentredTopLeft(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

TForm1::TForm1(Random random, int timerInterval, QWidget* parent)
    : QWidget(parent), session_(random, Sentences::EndMessage().toStdString()),
      Timer1(new QTimer(this)), timer_(*Timer1, timerInterval), report_(this),
      control_(session_.Fixed(), timer_, report_, clipboard_, listing_),
      keys_(*this, [this](const Action& action) { PressKey(action); }) {
    keys_.SetTyping([this](const QKeyEvent& key, bool press) { return TypeKey(key, press); });
    session_.SetDriver([this](TracedProgram& next, bool runnable) {
        control_.Drive(next); // a running trace stops first
        if (!runnable)
            control_.SetRunnable(false);
    });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Сортировка массива простыми обменами, сортировка пузырьком"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont(11));
    SetColor(this, QPalette::Window, clBtnFace);
    SetColor(this, QPalette::WindowText, clWindowText);
    SetColor(this, QPalette::Button, clBtnFace);
    setAutoFillBackground(true);
    setWindowIcon(AppIcon()); // its dialogs and the taskbar take it from here
    setAcceptDrops(true);     // a Pascal file dropped on the window opens

    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    CreateControls(FixedPlan(session_.Fixed().GetShape()));
    ShowKeys();
    control_.SetTableWords(
        {tr("Step").toStdString(), tr("Line").toStdString(),
         tr("%1 more steps left out").toStdString(),
         tr("Call", "the trace table's column of the call under way").toStdString()});
    a11y_ = new WindowAccessibility(*this, controls_);
    nav_ = new NavigationView(*this, control_, controls_,
                              {[this] { Render(); }, [this] { Show(); },
                               [this](const Action& a) { Execute(a); },
                               [this](const QString& text) { a11y_->Say(text); }});
    FormCreate();
}

void TForm1::ShowKeys() {
    // Each button names the first key it gates; Label9 lists the listed keys in key order, by
    // the names on the keys (Qt's portable names: the same in every language, as the rest of
    // the list).
    // A program from a file's window lists the keys that move through a run too, in rows.
    const bool file = session_.RunsFile();
    Label9->setText(NavigationView::KeyLine(file, Label9->fontMetrics(), kLabel9Right - 430));
    Label9->adjustSize();
    const int top =
        file ? std::max(1, Label9->parentWidget()->height() - Label9->height() - 2) : kLabel9Top;
    Label9->move(kLabel9Right - Label9->width(), top);

    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i)
        if (const QString key = ButtonKey(kButtonSpecs[i].button); !key.isEmpty())
            controls_.buttons[i]->setToolTip(
                QStringLiteral("%1 (%2)").arg(controls_.buttons[i]->text(), key));
}

void TForm1::FormCreate() {
    for (int i = 1; i <= kCells; ++i)
        mm[static_cast<std::size_t>(i)] = Owned<QLabel>(*this, QStringLiteral("m%1").arg(i));
    for (int j = 1; j <= kListingLines; ++j)
        codem[static_cast<std::size_t>(j)] = Owned<QLabel>(*this, QStringLiteral("code%1").arg(j));
    Render();
}

bool TForm1::Open(const QString& path, QString& why) {
    if (!session_.Open(path, why))
        return false;
    nav_->Edited({}, {}); // another program: no breakpoints, no cursor
    Loaded();
    return true;
}

void TForm1::Loaded() {
    setWindowTitle(QFileInfo(session_.FilePath()).fileName());
    RebuildControls(GeneratedPlan(session_.Program().GetShape()));
    Render();
    if (session_.CompileError())
        a11y_->Say(Messages::CannotRun(session_.CompileErrors()));
}

void TForm1::OpenShowingErrors(const QString& path) {
    QString why;
    if (!Open(path, why))
        report_.Report(why.toStdString());
}

void TForm1::ShowOpenDialog() {
    if (openDialog_) {
        openDialog_->raise();
        openDialog_->activateWindow();
        return;
    }
    // Qt's own dialog, not the desktop's: the same in every desktop, and keys drive it.
    const QString folder = session_.FilePath().isEmpty()
                               ? examplesFolder_
                               : QFileInfo(session_.FilePath()).absolutePath();
    auto* dialog = new QFileDialog(this, tr("Open a Pascal program"), folder,
                                   tr("Pascal programs (*.pas *.pp)"));
    dialog->setObjectName(QStringLiteral("OpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, &TForm1::OpenShowingErrors);
    openDialog_ = dialog;
    dialog->open();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // The drop's source waits for the answer: open once it has it.
    const QString path = urls.first().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { OpenShowingErrors(path); }, Qt::QueuedConnection);
}

bool TForm1::Begins(Command command) const {
    if (!session_.RunsFile())
        return false;
    switch (command) {
    case Command::Start:
    case Command::StepOver: // from idle, these four begin a run too
    case Command::StepOut:
    case Command::RunToCursor:
    case Command::RunToBreakpoint:
        return control_.Enabled(Button::Start);
    case Command::Auto:
        return control_.Enabled(Button::Auto);
    default:
        return false;
    }
}

bool TForm1::ReloadIfChanged() {
    QString why;
    const std::vector<SourceLine> before = session_.Program().GetShape().lines;
    const Session::Reload reload = session_.ReloadIfChanged(why);
    if (reload == Session::Reload::Reloaded || reload == Session::Reload::CannotRun)
        nav_->Edited(before, session_.Program().GetShape().lines);
    switch (reload) {
    case Session::Reload::Unchanged:
        return true;
    case Session::Reload::Unreadable:
        // The window keeps the program it has; the next Start tries the file again.
        report_.Report(why.toStdString());
        return true;
    case Session::Reload::Reloaded:
        Loaded();
        return true;
    case Session::Reload::CannotRun:
        Loaded();
        return false;
    }
    return true;
}

void TForm1::RebuildControls(const LayoutPlan& plan) {
    // The old controls go at once from the window and its records; they are deleted once the
    // event that opened the file is done with them.
    for (QWidget* w : controls_.panels)
        if (w->parentWidget() == this) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
    if (a11y_)
        a11y_->deleteLater();
    controls_ = Controls{};
    Label9 = nullptr;
    followedListing_ = nullptr;
    followedLine_ = 0;
    mm.fill(nullptr);
    codem.fill(nullptr);
    shownScreen_ = {};
    CreateControls(plan);
    ShowKeys();
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            w->move(w->pos() + contentOffset_);
    a11y_ = new WindowAccessibility(*this, controls_);
    for (QWidget* w : controls_.panels)
        if (w->parentWidget() == this)
            w->show();
    nav_->Rebuild(session_.RunsFile() ? &session_.Program().GetShape() : nullptr);
}

void TForm1::CentreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Creating the native window first lets platforms that know their frame in advance
    // centre the whole window, frame included; elsewhere the client area is centred.
    winId();
    move(CentredTopLeft(screen->virtualGeometry(), frameGeometry().size()));
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* w = windowHandle(); w && !followingStates_) {
        // The signal comes as soon as the state is asked for, before the compositor answers.
        connect(w, &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) { FollowWindowState(state); });
        followingStates_ = true;
    }
}

void TForm1::FollowWindowState(Qt::WindowStates states) {
    // Maximized or full screen, the compositor sets the size, larger or smaller (on Wayland it
    // ends the connection of a window that keeps another), so the window takes any size; back to
    // normal, it keeps its own size again once the compositor has given that back (resizeEvent).
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QPoint offset(std::max(0, (width() - kClientWidth) / 2),
                        std::max(0, (height() - kClientHeight) / 2));
    if (const QPoint by = offset - contentOffset_; !by.isNull()) {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->move(child->pos() + by);
        contentOffset_ = offset;
    }
    if (size() == QSize(kClientWidth, kClientHeight) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setFixedSize(kClientWidth, kClientHeight);
}

void TForm1::Render() {
    const View& d = session_.Program().GetView();
    for (const LineView& line : controls_.lines)
        SetColor(line.label, QPalette::Window, d.LineColor(line.line));
    for (const BoxView& box : controls_.boxes)
        ShowBox(box.label, d.At(box.box));
    if (controls_.scene)
        controls_.scene->Show(session_.Program());
    if (followedListing_ && d.CurrentLine() != followedLine_) {
        followedLine_ = d.CurrentLine();
        // Up and down only: a listing scrolled sideways stays where the reader put it.
        if (followedLine_ >= 1 && followedLine_ <= static_cast<int>(controls_.lines.size())) {
            const QLabel* line = controls_.lines[static_cast<std::size_t>(followedLine_ - 1)].label;
            followedListing_->ensureVisible(followedListing_->horizontalScrollBar()->value(),
                                            line->y() + line->height() / 2, 0,
                                            line->height() / 2 + 40);
        }
    }

    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        QPushButton* b = controls_.buttons[i];
        const bool on = control_.Enabled(kButtonSpecs[i].button);
        if (b->isEnabled() != on || b->icon().isNull() == on) {
            // A disabled button shows its caption alone, centred, with no picture.
            b->setIcon(on ? ButtonIcon(kButtonSpecs[i].picture) : QIcon());
            b->setEnabled(on);
        }
    }

    ShowScreen(session_.ScreenText(ErrorWords().toStdString()));
    if (const bool waiting = Waiting(); waiting != wasWaiting_ && waiting)
        controls_.memo->setFocus(); // the caret stands where the program reads

    a11y_->Update(d, session_.RunsFile() ? &control_.GetBreakpoints() : nullptr);
    if (nav_)
        nav_->Refresh();
}

void TForm1::Show() {
    Render();
    // What is said after the step: the run's error, or that the program now waits for a line.
    const Change change = control_.TakeChange();
    QString after;
    if (const pascal::RuntimeError* failure = session_.Failure();
        (change == Change::Step || change == Change::Navigated) && failure)
        after = Messages::Failed(*failure);
    const bool waiting = Waiting();
    if (waiting && !wasWaiting_) // said on the read's own line, which is the current one now
        after = Sentences::WaitingForInput(session_.Program().GetView().CurrentLine());
    wasWaiting_ = waiting;
    const QString said = a11y_->Announce(change, control_, after);
    if (screenReader_ && !said.isEmpty())
        control_.PaceAuto(SpeechMs(static_cast<std::size_t>(Sentences::Spoken(said).size())));
    nav_->Update(); // a run still under way goes on in slices
}

void TForm1::Click(Button b) {
    constexpr Command kCommands[] = {Command::Start, Command::Next, Command::Stop, Command::Auto,
                                     Command::Pause};
    if (Begins(kCommands[static_cast<int>(b)]) && !ReloadIfChanged())
        return;
    if (b == Button::Start || b == Button::Auto)
        FreshInput(b == Button::Start ? Command::Start : Command::Auto);
    control_.Click(b);
    Show();
}

void TForm1::Execute(const Action& action) {
    if (action.command == Command::Open) {
        ShowOpenDialog();
        return;
    }
    if (Begins(action.command) && !ReloadIfChanged())
        return;
    if (control_.Allowed(action))
        FreshInput(Begins(action.command) ? Command::Start : action.command);
    control_.Execute(action);
    Show();
}

void TForm1::Timer1Timer() {
    control_.Timer1Timer();
    Show();
}

void TForm1::Deliver(const EventLetter& event) {
    switch (event.kind) {
    case EventKind::Click:
        if (control_.Enabled(event.button))
            Click(event.button);
        else
            Show();
        return;
    case EventKind::Action:
        Execute(*FindAction(event.action));
        return;
    case EventKind::Tick:
        break;
    }
    control_.Deliver(event);
    Show();
}

void TForm1::FreshInput(Command command) {
    if (command == Command::Start || command == Command::Auto)
        session_.FreshInput();
}

bool TForm1::TypeKey(const QKeyEvent& key, bool press) {
    switch (session_.Key(key.key(), key.modifiers(), key.text(), press)) {
    case Typing::Ignored:
        return false;
    case Typing::Taken:
        return true;
    case Typing::Edited:
        Render();
        return true;
    case Typing::Entered:
        control_.InputArrived();
        Show();
        return true;
    }
    return false;
}

QString TForm1::ErrorWords() const {
    if (session_.CompileError())
        return Messages::CannotRun(session_.CompileErrors());
    if (const pascal::RuntimeError* failure = session_.Failure())
        return Messages::Failed(*failure);
    return {};
}

namespace {

// A change of the screen this large waits to be drawn before the next step may run.
constexpr std::size_t kBigChange = 4096;

// Posted, at low priority, after a big change of the screen: it arrives once the window has
// handled the events that came before it, the drawing included.
const QEvent::Type kDrawn = QEvent::Type(QEvent::User + 1);

} // namespace

void TForm1::ShowScreen(ScreenShown shown) {
    const std::size_t changed = ShowOnMemo(controls_.memo, shownScreen_, shown);
    shownScreen_ = std::move(shown);
    if (changed >= kBigChange && !drawing_) {
        drawing_ = true;
        QCoreApplication::postEvent(this, new QEvent(kDrawn), Qt::LowEventPriority);
    }
}

void TForm1::customEvent(QEvent* event) {
    if (event->type() == kDrawn)
        drawing_ = false;
    QWidget::customEvent(event);
}

void TForm1::PressKey(const Action& action) {
    if (drawing_ && (action.command == Command::Next || action.command == Command::Back))
        return;
    Execute(action);
}

} // namespace bubble
