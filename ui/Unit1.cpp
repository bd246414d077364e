#include "Unit1.h"

#include "Look.h"
#include "Pictures.h"
#include "TBitBtn.h"
#include "listing_copy.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace bubble {
namespace {

// The listing: lines stand 28 pixels apart (29 after lines 9, 17 and 25) and are 33 tall,
// so neighbours overlap and the stacking order decides which one shows in the overlap.
constexpr int kCodeLeft = 7;
constexpr int kCodeWidth = 320;
constexpr int kCodeHeight = 33;
constexpr std::array<int, kListingLines> kCodeTops{-3,  25,  53,  81,  109, 137, 165, 193, 221,
                                                   250, 278, 306, 334, 362, 390, 418, 446, 475,
                                                   503, 531, 559, 587, 615, 643, 671, 700};
// Bottom to top.
constexpr std::array<int, kListingLines> kCodeStacking{
    1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 26, 20, 21, 22, 23, 24, 25, 5, 16};
constexpr int kListingHeight = 733;

constexpr std::array<int, kCells> kCellLefts{6, 92, 179, 265, 352};
constexpr std::array<int, kCells> kIndexLefts{32, 120, 208, 296, 376};

struct ButtonSpec {
    const char* name;
    const char* caption;
    QRect place;
    Button button;
    Picture picture;
};
// In the order they are created: Next lies before Start, and Pause over Auto.
const std::array<ButtonSpec, kButtons> kButtonSpecs{{
    {"bbNext", "Next", {90, 6, 75, 43}, Button::Next, Picture::Next},
    {"bbStart", "Start", {9, 6, 81, 43}, Button::Start, Picture::Start},
    {"bbStop", "Stop", {165, 6, 75, 43}, Button::Stop, Picture::Stop},
    {"bbAuto", "Auto", {258, 6, 81, 43}, Button::Auto, Picture::Auto},
    {"bbPauseAuto", "Pause", {338, 6, 81, 43}, Button::PauseAuto, Picture::Pause},
}};

void SetColor(QWidget* w, QPalette::ColorRole role, TColor c) {
    const QColor q = ToQColor(c);
    QPalette p = w->palette();
    bool changed = false;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (p.color(group, role) != q) {
            p.setColor(group, role, q);
            changed = true;
        }
    }
    if (changed)
        w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                  TColor textColor) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setMargin(0);
    l->setIndent(0);
    SetColor(l, QPalette::WindowText, textColor);
    return l;
}

// An opaque label whose background the trace changes: a listing line, a cell or a box.
QLabel* MakeOpaqueLabel(QWidget* parent, const QString& name, const QString& caption,
                        const QFont& font, TColor textColor, TColor background, const QRect& place,
                        Qt::Alignment align) {
    QLabel* l = MakeLabel(parent, name.toLatin1().constData(), caption, font, textColor);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    SetColor(l, QPalette::Window, background);
    l->setGeometry(place);
    return l;
}

// A heading: silver text, automatic size, disabled like the designer left it.
QLabel* MakeHeading(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    QLabel* l = MakeLabel(parent, name, caption, WindowFont(19), clSilver);
    l->move(at);
    l->adjustSize();
    l->setEnabled(false);
    return l;
}

QLabel* MakeBox(QWidget* parent, const QString& name, const QRect& place) {
    return MakeOpaqueLabel(parent, name, QStringLiteral("?!"), WindowFont(64), clMaroon, clInfoBk,
                           place, Qt::AlignHCenter | Qt::AlignTop);
}

void ShowBox(QLabel* l, const Box& b) {
    l->setText(QString::fromStdString(b.caption));
    SetColor(l, QPalette::Window, b.color);
}

} // namespace

TPanel::TPanel(const QString& name, QWidget* parent, const QRect& place, TColor color)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(place);
    SetColor(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QPoint CentredTopLeft(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

TForm1::TForm1(Trace::Random random, QWidget* parent)
    : QWidget(parent), trace_(std::move(random)), Timer1(new QTimer(this)), timer_(*Timer1),
      report_(this), control_(trace_, timer_, report_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Сортировка массива простыми обменами, сортировка пузырьком"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont(11));
    SetColor(this, QPalette::Window, clBtnFace);
    SetColor(this, QPalette::WindowText, clWindowText);
    SetColor(this, QPalette::Button, clBtnFace);
    setAutoFillBackground(true);
    setWindowIcon(AppIcon());

    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    CreateControls();
    CreateActions();
    FormCreate();
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

void TForm1::CreateControls() {
    // The listing, on the left.
    auto* Panel1 = new TPanel(QStringLiteral("Panel1"), this, {0, 0, 350, 544}, clWhite);
    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(1, 1, 348, 542);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(false);
    SetColor(ScrollBox1->viewport(), QPalette::Window, clWhite);
    auto* listing = new QWidget;
    listing->setObjectName(QStringLiteral("ScrollBox1Client"));
    listing->setFixedSize(kCodeLeft + kCodeWidth, kListingHeight);
    SetColor(listing, QPalette::Window, clWhite);
    listing->setAutoFillBackground(true);
    const QFont codeFont = WindowFont(21, true);
    for (int k = 1; k <= kListingLines; ++k) {
        const ListingLine& line = Listing(k);
        codem[static_cast<std::size_t>(k)] = MakeOpaqueLabel(
            listing, QStringLiteral("code%1").arg(k),
            QString::fromUtf8(line.text.data(), static_cast<qsizetype>(line.text.size())), codeFont,
            FontColor(line.group), clWhite,
            {kCodeLeft, kCodeTops[static_cast<std::size_t>(k - 1)], kCodeWidth, kCodeHeight},
            Qt::AlignLeft | Qt::AlignTop);
    }
    for (int k : kCodeStacking)
        codem[static_cast<std::size_t>(k)]->raise();
    ScrollBox1->setWidget(listing);
    ScrollBox1->verticalScrollBar()->setSingleStep(8);

    auto* Panel2 = new TPanel(QStringLiteral("Panel2"), this, {350, 0, 452, 544}, clBtnFace);

    // The array.
    auto* Panel3 = new TPanel(QStringLiteral("Panel3"), Panel2, {6, 11, 439, 143}, clBtnFace);
    for (int i = 1; i <= kCells; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        mm[n + 1] = MakeBox(Panel3, QStringLiteral("m%1").arg(i), {kCellLefts[n], 30, 81, 81});
    }
    for (int i = 1; i <= kCells; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        QLabel* index = MakeLabel(Panel3, QStringLiteral("Label%1").arg(i).toLatin1().constData(),
                                  QString::number(i), WindowFont(19), clSilver);
        index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        index->setGeometry(kIndexLefts[n], 117, 25, 23);
    }
    MakeHeading(Panel3, "Label6", QStringLiteral("Массив M:"), {6, 1});

    // The variables.
    auto* Panel4 = new TPanel(QStringLiteral("Panel4"), Panel2, {6, 157, 89, 117}, clBtnFace);
    MakeHeading(Panel4, "Label7", QStringLiteral("X:"), {12, 2});
    xx = MakeBox(Panel4, QStringLiteral("xx"), {4, 31, 81, 81});

    // The screen.
    auto* Panel5 = new TPanel(QStringLiteral("Panel5"), Panel2, {1, 315, 450, 228}, clBtnFace);
    QLabel* Label8 =
        MakeLabel(Panel5, "Label8", QStringLiteral("Экран:"), WindowFont(19), clSilver);
    Label8->setGeometry(4, 2, 444, 23);
    Label8->setEnabled(false);
    Memo1 = new QPlainTextEdit(Panel5);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 26, 448, 201);
    Memo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Memo1->setLineWidth(2);
    Memo1->setFont(WindowFont(27, true));
    SetColor(Memo1, QPalette::Base, clCream);
    SetColor(Memo1, QPalette::Text, clWindowText);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->document()->setDocumentMargin(1);

    auto* Panel7 = new TPanel(QStringLiteral("Panel7"), Panel2, {97, 157, 89, 117}, clBtnFace);
    MakeHeading(Panel7, "Label10", QStringLiteral("TEMP:"), {4, 2});
    lTemp = MakeBox(Panel7, QStringLiteral("lTemp"), {4, 31, 81, 81});

    auto* Panel8 = new TPanel(QStringLiteral("Panel8"), Panel2, {188, 157, 89, 117}, clBtnFace);
    MakeHeading(Panel8, "Label18", QStringLiteral("ISSWAP:"), {4, 2});
    lIsSwap = MakeBox(Panel8, QStringLiteral("lIsSwap"), {4, 31, 81, 81});

    // The button bar.
    auto* Panel6 = new TPanel(QStringLiteral("Panel6"), this, {0, 544, 802, 53}, clBtnFace);
    auto* Label9 = new QLabel(Panel6);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    Label9->move(615, 32);
    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        const ButtonSpec& s = kButtonSpecs[i];
        auto* b = new TBitBtn(QString::fromLatin1(s.caption), Panel6);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setGeometry(s.place);
        b->setIconSize({24, 24});
        b->setAutoDefault(false);
        buttons_[i] = b;
    }
    bbNext = buttons_[0];
    bbStart = buttons_[1];
    bbStop = buttons_[2];
    bbAuto = buttons_[3];
    bbPauseAuto = buttons_[4];
    connect(bbStart, &QPushButton::clicked, this, &TForm1::bbStartClick);
    connect(bbNext, &QPushButton::clicked, this, &TForm1::bbNextClick);
    connect(bbStop, &QPushButton::clicked, this, &TForm1::bbStopClick);
    connect(bbAuto, &QPushButton::clicked, this, &TForm1::bbAutoClick);
    connect(bbPauseAuto, &QPushButton::clicked, this, &TForm1::bbPauseAutoClick);

    // Only Memo1 and the buttons take the focus, in this order.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w) && w != Memo1 && w->parent() != Memo1 &&
            w != Memo1->viewport())
            w->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    setTabOrder(Memo1, bbNext);
    setTabOrder(bbNext, bbStart);
    setTabOrder(bbStart, bbStop);
    setTabOrder(bbStop, bbAuto);
    setTabOrder(bbAuto, bbPauseAuto);
    Memo1->setFocus();
}

void TForm1::CreateActions() {
    auto* ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        const ActionSpec& action = kActions[i];
        const QString name = QString::fromLatin1(action.name.data(), qsizetype(action.name.size()));
        auto* a = new QAction(name, ActionList1);
        a->setObjectName(name);
        a->setShortcut(ShortcutToKeySequence(action.shortcut));
        a->setShortcutContext(Qt::WindowShortcut);
        a->setAutoRepeat(true);
        addAction(a);
        actions_[i] = a;
        switch (action.command) {
        case Command::Start:
            connect(a, &QAction::triggered, this, &TForm1::aStartExecute);
            break;
        case Command::Next:
            connect(a, &QAction::triggered, this, &TForm1::aNextExecute);
            break;
        case Command::Stop:
            connect(a, &QAction::triggered, this, &TForm1::AStopExecute);
            break;
        case Command::Auto:
            connect(a, &QAction::triggered, this, &TForm1::aAutoExecute);
            break;
        case Command::CopyCode:
            connect(a, &QAction::triggered, this, &TForm1::ACopyCodeExecute);
            break;
        }
    }

    // Each run button names its key; the bar under them lists the keys.
    auto keyOf = [this](Command c) {
        for (std::size_t i = 0; i < kActions.size(); ++i)
            if (kActions[i].command == c)
                return actions_[i]->shortcut().toString(QKeySequence::NativeText);
        return QString();
    };
    const std::pair<QPushButton*, Command> keyed[] = {{bbStart, Command::Start},
                                                      {bbStop, Command::Stop},
                                                      {bbAuto, Command::Auto},
                                                      {bbNext, Command::Next}};
    QStringList keys;
    for (const auto& [button, command] : keyed) {
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keyOf(command)));
        keys << QStringLiteral("%1 %2").arg(keyOf(command), button->text());
    }
    auto* Label9 = findChild<QLabel*>(QStringLiteral("Label9"));
    Label9->setText(keys.join(QStringLiteral("  ")));
    Label9->adjustSize();
    // Anchored to the right: a longer text grows to the left.
    Label9->move(615 + 180 - Label9->width(), 32);
}

void TForm1::FormCreate() {
    for (int i = 1; i <= kCells; ++i)
        mm[static_cast<std::size_t>(i)] = findChild<QLabel*>(QStringLiteral("m%1").arg(i));
    for (int j = 1; j <= kListingLines; ++j)
        codem[static_cast<std::size_t>(j)] = findChild<QLabel*>(QStringLiteral("code%1").arg(j));
    trace_.Rewind();
    trace_.View().SetPattern(Pattern::Idle);
    Render();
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

void TForm1::Render() {
    const Display& d = trace_.View();
    for (int k = 1; k <= kListingLines; ++k)
        SetColor(codem[static_cast<std::size_t>(k)], QPalette::Window, d.CodeColor(k));
    for (int i = 1; i <= kCells; ++i)
        ShowBox(mm[static_cast<std::size_t>(i)], d.Cell(i));
    ShowBox(xx, d.xx);
    ShowBox(lTemp, d.lTemp);
    ShowBox(lIsSwap, d.lIsSwap);

    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        QPushButton* b = buttons_[i];
        const bool on = d.Enabled(kButtonSpecs[i].button);
        if (b->isEnabled() != on || b->icon().isNull() == on) {
            // A disabled button shows its caption alone, centred, with no picture.
            b->setIcon(on ? ButtonIcon(kButtonSpecs[i].picture) : QIcon());
            b->setEnabled(on);
        }
    }

    if (d.Memo1.Text() != shownScreen_) {
        shownScreen_ = d.Memo1.Text();
        QString text = QString::fromStdString(shownScreen_);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Memo1->setPlainText(text);
        Memo1->moveCursor(QTextCursor::End);
        Memo1->ensureCursorVisible();
    }
}

// Every click, key and tick: the command, then the display shows its result at once.
void TForm1::Run(void (RunControl::*command)()) {
    (control_.*command)();
    Render();
}

void TForm1::bbStartClick() {
    Run(&RunControl::bbStartClick);
}
void TForm1::bbNextClick() {
    Run(&RunControl::bbNextClick);
}
void TForm1::bbStopClick() {
    Run(&RunControl::bbStopClick);
}
void TForm1::bbAutoClick() {
    Run(&RunControl::bbAutoClick);
}
void TForm1::bbPauseAutoClick() {
    Run(&RunControl::bbPauseAutoClick);
}
void TForm1::Timer1Timer() {
    Run(&RunControl::Timer1Timer);
}
void TForm1::aStartExecute() {
    Run(&RunControl::aStartExecute);
}
void TForm1::aNextExecute() {
    Run(&RunControl::aNextExecute);
}
void TForm1::AStopExecute() {
    Run(&RunControl::AStopExecute);
}
void TForm1::aAutoExecute() {
    Run(&RunControl::aAutoExecute);
}

void TForm1::ACopyCodeExecute() {
    QtClipboard clipboard;
    bubble::ACopyCodeExecute(
        [this](std::string_view name) -> std::optional<std::string> {
            const auto* l = findChild<QLabel*>(
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            if (!l)
                return std::nullopt;
            return l->text().toStdString();
        },
        clipboard);
}

bool TForm1::IsOurShortcut(const QKeyEvent& key) const {
    const QKeyCombination pressed(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  static_cast<Qt::Key>(key.key()));
    for (const QAction* a : actions_)
        if (!a->shortcut().isEmpty() && a->shortcut()[0] == pressed)
            return true;
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!w || w->window() != this || !IsOurShortcut(*key))
        return QWidget::eventFilter(watched, event);

    if (key->modifiers() & Qt::GroupSwitchModifier) {
        // AltGr is held: no key of ours fires. X reports the key with AltGr as a possible
        // match of the plain key, so claim it for the control, and then drop it.
        if (type == QEvent::ShortcutOverride)
            key->accept();
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        // The window's keys come before the focused control, which would otherwise claim
        // Ctrl+C for its own selection.
        key->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace bubble
