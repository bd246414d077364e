// The window's layout: every control with its name, place, stacking order, font, colours and
// caption, created in the order the stored layout gives.

#include "Layout.h"
#include "Look.h"
#include "Sentences.h"
#include "TBitBtn.h"
#include "Unit1.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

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

// A panel: its own background and a raised one-pixel bevel, white above and left, grey below
// and right.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place, TColor color,
                  Controls& controls) {
    auto* p = new QFrame(parent);
    controls.panels.push_back(p);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(place);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    SetColor(p, QPalette::Window, color);
    SetColor(p, QPalette::Light, clBtnHighlight);
    SetColor(p, QPalette::Dark, clBtnShadow);
    p->setAutoFillBackground(true);
    return p;
}

// The panels' bevel grey reaches their children through the palette; a sunken frame inside a
// panel keeps the style's own dark shade instead.
void KeepStyleDark(QWidget* w) {
    const QPalette style = QApplication::palette(w);
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Dark, style.color(group, QPalette::Dark));
    w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  TColor textColor) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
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
    QLabel* l = MakeLabel(parent, name, caption, font, textColor);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    SetColor(l, QPalette::Window, background);
    l->setGeometry(place);
    return l;
}

// A heading: silver text, automatic size, disabled like the designer left it.
QLabel* MakeHeading(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    QLabel* l = MakeLabel(parent, QString::fromLatin1(name), caption, WindowFont(19), clSilver);
    l->move(at);
    l->adjustSize();
    l->setEnabled(false);
    return l;
}

// A cell or box, and its record: the variable it shows and what a screen reader calls it.
BoxView MakeBox(QWidget* parent, const QString& name, const QRect& place, Variable variable,
                int index = 0) {
    const Box initial;
    QLabel* l =
        MakeOpaqueLabel(parent, name, QString::fromStdString(initial.caption), WindowFont(64),
                        clMaroon, initial.Color(), place, Qt::AlignHCenter | Qt::AlignTop);
    return {l, variable, index, Sentences::VariableName(variable, index)};
}

} // namespace

void TForm1::CreateControls() {
    // The listing, on the left.
    QFrame* Panel1 = MakePanel(this, "Panel1", {0, 0, 350, 544}, clWhite, controls_);
    auto* ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(1, 1, 348, 542);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    KeepStyleDark(ScrollBox1);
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
        const auto n = static_cast<std::size_t>(k - 1);
        controls_.lines[n] = {
            MakeOpaqueLabel(
                listing, QStringLiteral("code%1").arg(k),
                QString::fromUtf8(line.text.data(), static_cast<qsizetype>(line.text.size())),
                codeFont, FontColor(line.group), LineBackground(false),
                {kCodeLeft, kCodeTops[n], kCodeWidth, kCodeHeight}, Qt::AlignLeft | Qt::AlignTop),
            k, Sentences::LineName(k)};
    }
    for (int k : kCodeStacking)
        controls_.lines[static_cast<std::size_t>(k - 1)].label->raise();
    ScrollBox1->setWidget(listing);
    ScrollBox1->verticalScrollBar()->setSingleStep(8);

    QFrame* Panel2 = MakePanel(this, "Panel2", {350, 0, 452, 544}, clBtnFace, controls_);

    // The array.
    QFrame* Panel3 = MakePanel(Panel2, "Panel3", {6, 11, 439, 143}, clBtnFace, controls_);
    for (int i = 1; i <= kCells; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        controls_.boxes[n] = MakeBox(Panel3, QStringLiteral("m%1").arg(i),
                                     {kCellLefts[n], 30, 81, 81}, Variable::M, i);
    }
    for (int i = 1; i <= kCells; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        QLabel* index = MakeLabel(Panel3, QStringLiteral("Label%1").arg(i), QString::number(i),
                                  WindowFont(19), clSilver);
        index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        index->setGeometry(kIndexLefts[n], 117, 25, 23);
    }
    MakeHeading(Panel3, "Label6", tr("Массив M:"), {6, 1});

    // The variables.
    QFrame* Panel4 = MakePanel(Panel2, "Panel4", {6, 157, 89, 117}, clBtnFace, controls_);
    //: The window's own heading: the same in every language the window speaks.
    MakeHeading(Panel4, "Label7", tr("X:"), {12, 2});
    controls_.boxes[kCells] = MakeBox(Panel4, QStringLiteral("xx"), {4, 31, 81, 81}, Variable::X);

    // The screen.
    QFrame* Panel5 = MakePanel(Panel2, "Panel5", {1, 315, 450, 228}, clBtnFace, controls_);
    QLabel* Label8 =
        MakeLabel(Panel5, QStringLiteral("Label8"), tr("Экран:"), WindowFont(19), clSilver);
    Label8->setGeometry(4, 2, 444, 23);
    Label8->setEnabled(false);
    auto* Memo1 = new QPlainTextEdit(Panel5);
    controls_.memo = Memo1;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 26, 448, 201);
    Memo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Memo1->setLineWidth(2);
    KeepStyleDark(Memo1);
    Memo1->setFont(WindowFont(27, true));
    SetColor(Memo1, QPalette::Base, clCream);
    SetColor(Memo1, QPalette::Text, clWindowText);
    Memo1->setReadOnly(true);
    Memo1->setUndoRedoEnabled(false); // the program appends to it: nothing to undo
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->document()->setDocumentMargin(1);

    QFrame* Panel7 = MakePanel(Panel2, "Panel7", {97, 157, 89, 117}, clBtnFace, controls_);
    //: The window's own heading: the same in every language the window speaks.
    MakeHeading(Panel7, "Label10", tr("TEMP:"), {4, 2});
    controls_.boxes[kCells + 1] =
        MakeBox(Panel7, QStringLiteral("lTemp"), {4, 31, 81, 81}, Variable::Temp);

    QFrame* Panel8 = MakePanel(Panel2, "Panel8", {188, 157, 89, 117}, clBtnFace, controls_);
    //: The window's own heading: the same in every language the window speaks.
    MakeHeading(Panel8, "Label18", tr("ISSWAP:"), {4, 2});
    controls_.boxes[kCells + 2] =
        MakeBox(Panel8, QStringLiteral("lIsSwap"), {4, 31, 81, 81}, Variable::IsSwap);

    // The button bar. Label9's text and place follow from the actions (CreateActions).
    QFrame* Panel6 = MakePanel(this, "Panel6", {0, 544, 802, 53}, clBtnFace, controls_);
    Label9 = new QLabel(Panel6);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
        const ButtonSpec& s = kButtonSpecs[i];
        auto* b = new TBitBtn(tr(s.caption), Panel6);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setGeometry(s.place);
        b->setIconSize({24, 24});
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, button = s.button] { Click(button); });
        controls_.buttons[i] = b;
    }

    // Only Memo1 and the buttons take the focus, in this order.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w) && w != Memo1 && w->parent() != Memo1 &&
            w != Memo1->viewport())
            w->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    // The buttons were created in their tab order.
    QWidget* previous = Memo1;
    for (QPushButton* b : controls_.buttons) {
        setTabOrder(previous, b);
        previous = b;
    }
    Memo1->setFocus();
}

} // namespace bubble
