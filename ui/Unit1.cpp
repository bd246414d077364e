// TForm1's start-up, handlers and Render: clicks, keys and ticks run the run control, and the
// window then shows the display model.

#include "Unit1.h"

#include "Accessibility.h"
#include "Layout.h"
#include "Look.h"
#include "Sentences.h"
#include "Speech.h"
#include "events.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace bubble {
namespace {

void ShowBox(QLabel* l, const Box& b) {
    l->setText(QString::fromStdString(b.Caption()));
    SetColor(l, QPalette::Window, b.Color());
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
    : QWidget(parent), trace_(random, Sentences::EndMessage().toStdString()),
      Timer1(new QTimer(this)), timer_(*Timer1, timerInterval), report_(this),
      control_(trace_, timer_, report_, clipboard_, listing_),
      keys_(*this, [this](const Action& action) { Execute(action); }) {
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

namespace {

// A program that cannot run: its listing alone, no variables, no steps.
std::shared_ptr<const pascal::Code> ListingOnly(std::string_view source) {
    auto code = std::make_shared<pascal::Code>();
    std::size_t start = 0;
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        std::string_view line = source.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (end == source.size() && line.empty() && start > 0)
            break;
        code->shape.lines.push_back({std::string(line), FontGroup::Black});
        start = end + 1;
    }
    return code;
}

} // namespace

void TForm1::Load(const QString& path, const QByteArray& text, const FileStamp& stamp) {
    const std::string_view source(text.constData(), static_cast<std::size_t>(text.size()));
    pascal::Compiled compiled = pascal::Compile(source);
    compileError_.reset();
    if (!compiled.code) {
        compileError_ = compiled.error;
        compiled.code = ListingOnly(source);
    }
    auto program = std::make_unique<pascal::Program>(
        compiled.code, fileRandom_ ? *fileRandom_ : Random::FromDevice());
    control_.Drive(*program); // a running trace stops first
    control_.SetRunnable(!compileError_);
    file_ = std::move(program);
    program_ = file_.get();
    path_ = QFileInfo(path).absoluteFilePath();
    stamp_ = stamp;
    setWindowTitle(QFileInfo(path).fileName());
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
    mm.fill(nullptr);
    codem.fill(nullptr);
    shownScreen_.clear();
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

    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        QPushButton* b = controls_.buttons[i];
        const bool on = control_.Enabled(kButtonSpecs[i].button);
        if (b->isEnabled() != on || b->icon().isNull() == on) {
            // A disabled button shows its caption alone, centred, with no picture.
            b->setIcon(on ? ButtonIcon(kButtonSpecs[i].picture) : QIcon());
            b->setEnabled(on);
        }
    }

    if (const std::string& text = d.Memo1().Text(); text != shownScreen_) {
        // A screen that only grew gets its new tail, so only the lines it touches repaint;
        // anything else (step 0 clears it) is shown afresh.
        const bool grew = !shownScreen_.empty() && text.starts_with(shownScreen_) &&
                          !shownScreen_.ends_with('\r');
        QString shown = QString::fromStdString(grew ? text.substr(shownScreen_.size()) : text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (grew) {
            QTextCursor end(controls_.memo->document());
            end.movePosition(QTextCursor::End);
            end.insertText(shown);
        } else {
            controls_.memo->setPlainText(shown);
        }
        shownScreen_ = text;
        controls_.memo->moveCursor(QTextCursor::End);
        controls_.memo->ensureCursorVisible();
    }

    a11y_->Update(d);
}

void TForm1::Show() {
    Render();
    const QString said = a11y_->Announce(control_.TakeChange(), control_);
    if (screenReader_ && !said.isEmpty())
        control_.PaceAuto(SpeechMs(static_cast<std::size_t>(Sentences::Spoken(said).size())));
}

void TForm1::Click(Button b) {
    constexpr Command kCommands[] = {Command::Start, Command::Next, Command::Stop, Command::Auto,
                                     Command::Pause};
    if (Begins(kCommands[static_cast<int>(b)]) && !ReloadIfChanged())
        return;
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

} // namespace bubble
