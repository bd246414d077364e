// TForm1's start-up, handlers and Render: clicks, keys and ticks run the run control, and the
// window then shows the display model.

#include "Unit1.h"

#include "Accessibility.h"
#include "Layout.h"
#include "Look.h"
#include "Sentences.h"
#include "Speech.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = tr("%1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray text = file.read(static_cast<qint64>(pascal::kMaxSourceBytes) + 1);
    if (text.size() > static_cast<qsizetype>(pascal::kMaxSourceBytes)) {
        why = tr("%1 is too large for a program: it may hold at most %2 bytes.")
                  .arg(path)
                  .arg(pascal::kMaxSourceBytes);
        return false;
    }
    if (text.contains('\0') || QUtf8StringView(text).isValidUtf8() == false) {
        why = tr("%1 is not a program's text: it is not written in UTF-8.").arg(path);
        return false;
    }
    pascal::Compiled compiled =
        pascal::Compile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!compiled.code) {
        why = tr("%1 cannot run: line %2, column %3.")
                  .arg(path)
                  .arg(compiled.error.line)
                  .arg(compiled.error.column);
        return false;
    }
    auto program = std::make_unique<pascal::Program>(compiled.code, Random::FromDevice());
    control_.Drive(*program); // a running trace stops first
    file_ = std::move(program);
    program_ = file_.get();
    path_ = path;
    setWindowTitle(QFileInfo(path).fileName());
    RebuildControls(GeneratedPlan(program_->GetShape()));
    Render();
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
    control_.Click(b);
    Show();
}

void TForm1::Execute(const Action& action) {
    control_.Execute(action);
    Show();
}

void TForm1::Timer1Timer() {
    control_.Timer1Timer();
    Show();
}

void TForm1::Deliver(const EventLetter& event) {
    control_.Deliver(event);
    Show();
}

} // namespace bubble
