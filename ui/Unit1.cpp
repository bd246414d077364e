// TForm1's start-up, handlers and Render: clicks, keys and ticks run the run control, and the
// window then shows the display model.

#include "Unit1.h"

#include "Accessibility.h"
#include "Layout.h"
#include "Look.h"
#include "Messages.h"
#include "SceneView.h"
#include "Sentences.h"
#include "Speech.h"
#include "events.h"
#include "scanner.h"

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

// The listing of a program that did not compile: it never runs, and its view marks the error's
// line.
class Unrunnable final : public ValueProgram<Unrunnable> {
public:
    Unrunnable(std::string_view text, int errorLine) {
        for (std::string_view line : pascal::Lines(text))
            shape_.lines.push_back({std::string(line), FontGroup::Black});
        view_ = View(shape_);
        view_.MarkError(std::min(errorLine, shape_.Lines()));
    }
    const Shape& GetShape() const override { return shape_; }
    void Begin() override {}
    void DoStep() override {}
    void Stop() override {}
    bool Running() const override { return false; }
    const StepReport& LastStep() const override { return last_; }
    const View& GetView() const override { return view_; }

private:
    Shape shape_;
    View view_;
    StepReport last_;
};

// The longest line the screen takes for a read.
constexpr qsizetype kMaxTyped = 255;

} // namespace

QPoint CentredTopLeft(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

TForm1::TForm1(Random random, int timerInterval, QWidget* parent)
    : QWidget(parent), trace_(random, Sentences::EndMessage().toStdString()),
      Timer1(new QTimer(this)), timer_(*Timer1, timerInterval), report_(this),
      control_(trace_, timer_, report_, clipboard_, listing_),
      keys_(*this, [this](const Action& action) { PressKey(action); }) {
    keys_.SetTyping([this](const QKeyEvent& key, bool press) { return TypeKey(key, press); });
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

    CreateControls(FixedPlan(trace_.GetShape()));
    ShowKeys();
    control_.SetTableWords({tr("Step").toStdString(), tr("Line").toStdString(),
                            tr("%1 more steps left out").toStdString()});
    a11y_ = new WindowAccessibility(*this, controls_);
    FormCreate();
}

void TForm1::ShowKeys() {
    // Each button names the first key it gates; Label9 lists the listed keys in key order, by
    // the names on the keys (Qt's portable names: the same in every language, as the rest of
    // the list).
    auto keyText = [](const Action& a) {
        return ShortcutToKeySequence(a.shortcut).toString(QKeySequence::PortableText);
    };
    QStringList keys;
    for (const Action* a : ActionsInKeyOrder())
        if (const char* label = TextOf(*a).label)
            keys << QStringLiteral("%1 %2").arg(keyText(*a), tr(label));
    Label9->setText(keys.join(QStringLiteral("  ")));
    Label9->adjustSize();
    Label9->move(kLabel9Right - Label9->width(), kLabel9Top);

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
    FileStamp stamp;
    const std::optional<QByteArray> text = ReadProgramText(path, why, stamp);
    if (!text)
        return false;
    Load(path, *text, stamp);
    return true;
}

void TForm1::Load(const QString& path, const QByteArray& text, const FileStamp& stamp) {
    const std::string_view source(text.constData(), static_cast<std::size_t>(text.size()));
    pascal::Compiled compiled = pascal::Compile(source);
    echoes_.clear();
    typed_.clear();
    path_ = QFileInfo(path).absoluteFilePath();
    stamp_ = stamp;
    setWindowTitle(QFileInfo(path).fileName());
    if (!compiled.code) {
        // The window shows the listing with the error's line marked and says why it cannot run.
        auto listing = std::make_unique<Unrunnable>(source, compiled.error.line);
        control_.Drive(*listing); // a running trace stops first
        control_.SetRunnable(false);
        unrunnable_ = std::move(listing);
        program_ = unrunnable_.get();
        file_.reset();
        code_.reset();
        compileError_ = compiled.error;
        RebuildControls(GeneratedPlan(program_->GetShape()));
        Render();
        a11y_->Say(Messages::CannotRun(*compileError_));
        return;
    }
    auto program = std::make_unique<pascal::Program>(
        compiled.code, fileRandom_ ? *fileRandom_ : Random::FromDevice());
    control_.Drive(*program); // a running trace stops first
    file_ = std::move(program);
    program_ = file_.get();
    code_ = compiled.code;
    compileError_.reset();
    unrunnable_.reset();
    RebuildControls(GeneratedPlan(program_->GetShape()));
    Render();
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
    const QString folder = path_.isEmpty() ? examplesFolder_ : QFileInfo(path_).absolutePath();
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
    if (program_ != file_.get() || !file_)
        return false;
    if (command == Command::Start)
        return control_.Enabled(Button::Start);
    if (command == Command::Auto)
        return control_.Enabled(Button::Auto);
    return false;
}

bool TForm1::ReloadIfChanged() {
    if (!StampChanged(path_, stamp_))
        return true;
    QString why;
    FileStamp stamp;
    const std::optional<QByteArray> text = ReadProgramText(path_, why, stamp);
    if (!text) {
        // The window keeps the program it has; the next Start tries the file again.
        report_.Report(why.toStdString());
        return true;
    }
    if (stamp.hash == stamp_.hash) {
        stamp_ = stamp; // touched, not changed
        return true;
    }
    Load(path_, *text, stamp);
    return !compileError_;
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
    const View& d = program_->GetView();
    for (const LineView& line : controls_.lines)
        SetColor(line.label, QPalette::Window, d.LineColor(line.line));
    for (const BoxView& box : controls_.boxes)
        ShowBox(box.label, d.At(box.box));
    if (controls_.scene)
        controls_.scene->Show(*program_);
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

    ShowScreen(ScreenText(d));
    if (const bool waiting = Waiting(); waiting != wasWaiting_ && waiting)
        controls_.memo->setFocus(); // the caret stands where the program reads

    a11y_->Update(d);
}

void TForm1::Show() {
    Render();
    // What is said after the step: the run's error, or that the program now waits for a line.
    const Change change = control_.TakeChange();
    QString after;
    if (change == Change::Step && file_ && program_ == file_.get() &&
        file_->LastStep().ending == Ending::Failed)
        after = Messages::Failed(file_->Error());
    const bool waiting = Waiting();
    if (waiting && !wasWaiting_)
        after = Messages::WaitingForInput();
    wasWaiting_ = waiting;
    const QString said = a11y_->Announce(change, control_, after);
    if (screenReader_ && !said.isEmpty())
        control_.PaceAuto(SpeechMs(static_cast<std::size_t>(Sentences::Spoken(said).size())));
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
        FreshInput(action.command);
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

bool TForm1::Waiting() const {
    return file_ && program_ == file_.get() && file_->Running() && file_->NeedsInput();
}

void TForm1::FreshInput(Command command) {
    if ((command != Command::Start && command != Command::Auto) || !file_ ||
        program_ != file_.get())
        return;
    *file_ = pascal::Program(code_, fileRandom_ ? *fileRandom_ : Random::FromDevice());
    echoes_.clear();
    typed_.clear();
}

bool TForm1::TypeKey(const QKeyEvent& key, bool press) {
    if (!Waiting())
        return false;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int k = key.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (!press)
            return true;
        const std::string line = typed_.toStdString() + "\n";
        echoes_.push_back({file_->GetMachine().Steps(), file_->GetView().Memo1().Written(), line});
        typed_.clear();
        file_->AddInput(line);
        control_.InputArrived();
        Show();
        return true;
    }
    if (k == Qt::Key_Backspace && mods == Qt::NoModifier) {
        if (typed_.isEmpty())
            return false; // Back, as always
        if (press) {
            typed_.chop(typed_.size() > 1 && typed_.back().isLowSurrogate() ? 2 : 1);
            Render();
        }
        return true;
    }
    // Ctrl and Alt keep their meanings (Ctrl+C copies the listing); AltGr types.
    if (mods & ~Qt::GroupSwitchModifier)
        return false;
    const QString text = key.text();
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(),
                                       [](QChar c) { return c.isPrint() || c.isSurrogate(); }))
        return false;
    if (press && typed_.size() < kMaxTyped) {
        typed_ += text;
        Render();
    }
    return true;
}

TForm1::ScreenShown TForm1::ScreenText(const View& d) const {
    const Screen& screen = d.Memo1();
    ScreenShown shown;
    if (program_ == &trace_) {
        shown.text = screen.Text();
        return shown;
    }
    if (compileError_) {
        shown.text = Messages::CannotRun(*compileError_).toStdString();
        return shown;
    }
    const std::string& kept = screen.Text();
    const std::uint64_t cut = screen.Cut();
    shown.cut = cut > 0;
    shown.from = cut;
    std::string& out = shown.text;
    out.reserve(kept.size());
    std::size_t from = 0;
    const std::int64_t steps = file_->GetMachine().Steps();
    for (const Echo& e : echoes_) {
        if (!(e.step < steps || (e.step == steps && Waiting())) || e.at > screen.Written())
            continue;
        if (e.at < cut) {
            shown.from += e.line.size(); // typed before the part the screen keeps
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(e.at - cut);
        if (at < from)
            continue;
        out.append(kept, from, at - from);
        out += e.line;
        from = at;
    }
    out.append(kept, from);
    if (Waiting()) {
        out += typed_.toStdString();
    } else if (file_->LastStep().ending == Ending::Failed) {
        if (!out.empty() && !out.ends_with('\n'))
            out += '\n';
        out += Messages::Failed(file_->Error()).toStdString();
    }
    return shown;
}

namespace {

// Memo1 shows CR LF as one line break.
QString Shown(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Whether the text can be divided before byte at into two parts that Memo1 shows as they are
// shown together: not inside a character, nor between the CR and the LF of a line break.
bool Divides(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return at <= text.size();
    return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 &&
           !(text[at - 1] == '\r' && text[at] == '\n');
}

// A change of the screen this large waits to be drawn before the next step may run.
constexpr std::size_t kBigChange = 4096;

// Posted, at low priority, after a big change of the screen: it arrives once the window has
// handled the events that came before it, the drawing included.
const QEvent::Type kDrawn = QEvent::Type(QEvent::User + 1);

} // namespace

void TForm1::ShowScreen(ScreenShown shown) {
    ScreenShown& old = shownScreen_;
    if (shown.cut == old.cut && shown.from == old.from && shown.text == old.text)
        return;
    QPlainTextEdit* memo = controls_.memo;
    const QString note = tr("(earlier output cut off)") + QLatin1Char('\n');
    const std::string_view was = old.text, now = shown.text;
    // Where the new text stands in the old one: it may have lost a head (the screen cut more)
    // or gained one (Back to before a cut); both are the same stream of output from then on.
    const std::int64_t shift = static_cast<std::int64_t>(shown.from - old.from);
    const bool aligned =
        !was.empty() && (shift >= 0 ? static_cast<std::uint64_t>(shift) <= was.size() &&
                                          Divides(was, static_cast<std::size_t>(shift))
                                    : static_cast<std::uint64_t>(-shift) <= now.size() &&
                                          Divides(now, static_cast<std::size_t>(-shift)));
    std::size_t changed = now.size();
    if (!aligned) {
        memo->setPlainText((shown.cut ? note : QString()) + Shown(now));
    } else {
        const std::size_t lost = shift > 0 ? static_cast<std::size_t>(shift) : 0;
        const std::size_t gained = shift < 0 ? static_cast<std::size_t>(-shift) : 0;
        // The common part of both, after the lost and before the gained head.
        const std::string_view oldRest = was.substr(lost), newRest = now.substr(gained);
        std::size_t same = static_cast<std::size_t>(
            std::mismatch(oldRest.begin(), oldRest.end(), newRest.begin(), newRest.end()).first -
            oldRest.begin());
        while (same > 0 && !(Divides(oldRest, same) && Divides(newRest, same)))
            --same;
        QTextDocument* doc = memo->document();
        QTextCursor c(doc);
        const int noteChars = old.cut ? static_cast<int>(note.size()) : 0;
        // The end first: what follows the common part is replaced.
        const int keptStart = noteChars + static_cast<int>(Shown(was.substr(0, lost)).size());
        c.setPosition(keptStart + static_cast<int>(Shown(oldRest.substr(0, same)).size()));
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertText(Shown(newRest.substr(same)));
        // Then the head: the lost part goes, the gained part comes.
        c.setPosition(noteChars);
        if (lost > 0) {
            c.setPosition(keptStart, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.insertText(Shown(now.substr(0, gained)));
        // And the note of the cut, at the top while the screen's head is cut.
        if (old.cut && !shown.cut) {
            c.setPosition(0);
            c.setPosition(noteChars, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else if (!old.cut && shown.cut) {
            c.setPosition(0);
            c.insertText(note);
        }
        changed = lost + gained + (oldRest.size() - same) + (newRest.size() - same);
    }
    old = std::move(shown);
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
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
