// The window's layout: every control with its name, place, stacking order, font, colours and
// caption, created in the order the stored layout gives.

#include "Layout.h"
#include "LayoutPlan.h"
#include "Look.h"
#include "SceneView.h"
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
#include <QStyle>

#include <array>

namespace bubble {
namespace {

// A panel: its own background and a raised one-pixel bevel, white above and left, grey below
// and right.
QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& place, TColor color,
                  Controls& controls) {
    // The parent owns the panel; controls keeps just a pointer to it. The recorded panels stand in
    // creation order.
    auto* p = new QFrame(parent);
    controls.panels.push_back(p);
    p->setObjectName(name);
    p->setGeometry(place);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    SetColor(p, QPalette::Window, color);
    // A raised frame draws its bevel with the palette's Light and Dark roles, so the two colours
    // are set there. Child widgets inherit both roles, which is why sunken frames inside a panel
    // go through KeepStyleDark.
    SetColor(p, QPalette::Light, clBtnHighlight);
    SetColor(p, QPalette::Dark, clBtnShadow);
    // Without this a child widget leaves its background unpainted, and the Window colour set above
    // would not show.
    p->setAutoFillBackground(true);
    return p;
}

// The panels' bevel grey reaches their children through the palette; a sunken frame inside a
// panel keeps the style's own dark shade instead.
void KeepStyleDark(QWidget* w) {
    // QApplication::palette(w) is the palette for the widget's class, free of what its parents
    // set; w->palette() below already has the panel's grey mixed in. Just the Dark shade is copied
    // back, so other inherited colours stay.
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
    // QLabel otherwise guesses the format from the text, and a listing line with < and > in it
    // could be taken for markup.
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
    // The fill makes the Window colour visible, and it also lets a listing line hide the part of a
    // neighbour that lies beneath it.
    l->setAutoFillBackground(true);
    SetColor(l, QPalette::Window, background);
    l->setGeometry(place);
    return l;
}

// A heading: silver text, automatic size, disabled like the designer left it.
QLabel* MakeHeading(QWidget* parent, const QString& name, const QString& caption, QPoint at) {
    // Caption and font must be in place before adjustSize(), which measures them; the heading
    // therefore grows with a longer translation and needs no width from the plan.
    QLabel* l = MakeLabel(parent, name, caption, WindowFont(19), clSilver);
    l->move(at);
    l->adjustSize();
    l->setEnabled(false);
    return l;
}

// A cell or box, and its record: the box of the view it shows and what a screen reader calls it.
// It keeps the plan's font size as the largest its value may show in (ShowBox, Unit1.cpp).
BoxView MakeBox(QWidget* parent, const PlanItem& item, int fontPixels) {
    // A default-built Box supplies the first caption and colour, so the control has a defined look
    // before the trace's values are shown in it.
    const Box initial;
    QLabel* l = MakeOpaqueLabel(parent, item.name, QString::fromStdString(initial.Caption()),
                                WindowFont(fontPixels), clMaroon, initial.Color(), item.place,
                                Qt::AlignHCenter | Qt::AlignTop);
    l->setProperty(kBoxFontProperty, fontPixels);
    // The record points at a label that the parent widget owns; copying or dropping the record
    // leaves the label alone.
    return {l, item.box, item.accessibleName};
}

// The fixed listing: lines stand 28 pixels apart (29 after lines 9, 17 and 25) and are 33
// tall, so neighbours overlap and the stacking order decides which one shows in the overlap.
constexpr int kCodeLeft = 7;
constexpr int kCodeWidth = 320;
// With tops 28 apart, neighbours share 5 pixel rows: code1 covers -3 to 29 and code2 starts at 25,
// so rows 25 to 29 belong to both. Where the step is 29 they share 4.
constexpr int kCodeHeight = 33;
// Entry k - 1 is the top of line k. The first top is negative, so the upper 3 pixels of code1 are
// cut off by the edge of the listing.
constexpr std::array<int, 26> kCodeTops{-3,  25,  53,  81,  109, 137, 165, 193, 221,
                                        250, 278, 306, 334, 362, 390, 418, 446, 475,
                                        503, 531, 559, 587, 615, 643, 671, 700};
// Bottom to top.
constexpr std::array<int, 26> kCodeStacking{1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                            15, 17, 18, 19, 26, 20, 21, 22, 23, 24, 25, 5,  16};
// The last top plus one line's height, 700 + 33; it has to follow any change of either.
constexpr int kListingHeight = 733;

// Cells are 81 wide, so the gaps alternate between 5 and 6 pixels: 6 + 81 = 87 and the next cell
// starts at 92, 92 + 81 = 173 and the next starts at 179.
constexpr std::array<int, 5> kCellLefts{6, 92, 179, 265, 352};
// These cannot be computed from the cells: the labels are 25 wide and not exactly centred. Cell 5
// has its middle at 392.5, its index label at 388.5.
constexpr std::array<int, 5> kIndexLefts{32, 120, 208, 296, 376};

// A free function has no tr(), so the context is spelled out. It must equal the one in the
// QT_TRANSLATE_NOOP marks, or the lookup misses and the source text comes back untranslated.
QString Translated(const char* text) {
    return QCoreApplication::translate("bubble::TForm1", text);
}

} // namespace

// Builds data alone, no widgets; CreateControls turns it into controls. The shape may have at most
// 26 lines, since each one takes its top from kCodeTops.
LayoutPlan FixedPlan(const Shape& shape) {
    LayoutPlan plan;
    // Returns the new item's index, which later items give as their parent. Panel1 gets 0 and
    // ScrollBox1 gets 1, so code1 is item 2. A parent must therefore be added before its children.
    auto add = [&plan](PlanItem item) {
        plan.items.push_back(std::move(item));
        return static_cast<int>(plan.items.size()) - 1;
    };
    auto panel = [&add](const char* name, int parent, QRect place, TColor color) {
        PlanItem item = MakeItem(ItemKind::Panel, QString::fromLatin1(name), parent, place);
        item.color = color;
        return add(std::move(item));
    };
    // The size stays empty because MakeHeading takes the top left corner and sizes the label
    // itself.
    auto heading = [&add](const char* name, int parent, QPoint at, const QString& text) {
        add(MakeItem(ItemKind::Heading, QString::fromLatin1(name), parent, QRect(at, QSize()),
                     text));
    };
    // Needed here to turn a variable and its index into the box number that each item stores.
    // Cells pass an index from 1, the single variables pass 0.
    const View view(shape);
    auto box = [&add, &view](const QString& name, int parent, QRect place, int variable, int index,
                             const QString& accessibleName) {
        PlanItem item = MakeItem(ItemKind::Box, name, parent, place);
        item.box = view.BoxOf(variable, index);
        item.accessibleName = accessibleName;
        add(std::move(item));
    };

    // The listing, on the left.
    const int Panel1 = panel("Panel1", -1, {0, 0, 350, 544}, clWhite);
    // One pixel in from each edge of the 350 by 544 panel, which leaves the bevel visible.
    const int ScrollBox1 =
        add(MakeItem(ItemKind::Listing, QStringLiteral("ScrollBox1"), Panel1, {1, 1, 348, 542}));
    for (int k = 1; k <= shape.Lines(); ++k) {
        PlanItem line = MakeItem(
            ItemKind::Line, QStringLiteral("code%1").arg(k), ScrollBox1,
            {kCodeLeft, kCodeTops[static_cast<std::size_t>(k - 1)], kCodeWidth, kCodeHeight});
        // For a line, box holds the line number from 1; CreateControls subtracts 1 to find the
        // source text.
        line.box = k;
        line.accessibleName = Sentences::LineName(k, shape);
        add(std::move(line));
    }
    // At 733 pixels the listing is taller than the 542 of its scroll area, so the vertical bar
    // appears.
    plan.listingSize = {kCodeLeft + kCodeWidth, kListingHeight};
    plan.lineStacking.assign(kCodeStacking.begin(), kCodeStacking.end());

    // The outer panels tile the client area: 350 + 452 = 802 across, and 544 + 53 for the button
    // bar = 597 down. A change to one needs a matching change to its neighbour or to kClientWidth
    // and kClientHeight.
    const int Panel2 = panel("Panel2", -1, {350, 0, 452, 544}, clBtnFace);

    // The array.
    const int Panel3 = panel("Panel3", Panel2, {6, 11, 439, 143}, clBtnFace);
    for (int i = 1; i <= kCells; ++i)
        box(QStringLiteral("m%1").arg(i), Panel3,
            {kCellLefts[static_cast<std::size_t>(i - 1)], 30, 81, 81}, var::kM, i,
            Sentences::VariableName(shape, var::kM, i));
    for (int i = 1; i <= kCells; ++i)
        add(MakeItem(ItemKind::Index, QStringLiteral("Label%1").arg(i), Panel3,
                     {kIndexLefts[static_cast<std::size_t>(i - 1)], 117, 25, 23},
                     QString::number(i)));
    heading("Label6", Panel3, {6, 1}, Translated(QT_TRANSLATE_NOOP("bubble::TForm1", "Массив M:")));

    // The variables.
    const int Panel4 = panel("Panel4", Panel2, {6, 157, 89, 117}, clBtnFace);
    heading("Label7", Panel4, {12, 2}, Translated(QT_TRANSLATE_NOOP("bubble::TForm1", "X:")));
    box(QStringLiteral("xx"), Panel4, {4, 31, 81, 81}, var::kX, 0, QStringLiteral("X"));

    // The screen.
    const int Panel5 = panel("Panel5", Panel2, {1, 315, 450, 228}, clBtnFace);
    // The text given here is the caption of the label above the memo, not the memo's content. The
    // memo ends at 26 + 201 = 227, one pixel short of the panel's height, again for the bevel.
    add(MakeItem(ItemKind::Screen, QStringLiteral("Memo1"), Panel5, {1, 26, 448, 201},
                 Translated(QT_TRANSLATE_NOOP("bubble::TForm1", "Экран:"))));

    // The three variable panels are 89 wide with 2 pixels between them: 6 + 89 + 2 = 97, then 97 +
    // 89 + 2 = 188.
    const int Panel7 = panel("Panel7", Panel2, {97, 157, 89, 117}, clBtnFace);
    heading("Label10", Panel7, {4, 2}, Translated(QT_TRANSLATE_NOOP("bubble::TForm1", "TEMP:")));
    box(QStringLiteral("lTemp"), Panel7, {4, 31, 81, 81}, var::kTemp, 0, QStringLiteral("TEMP"));

    const int Panel8 = panel("Panel8", Panel2, {188, 157, 89, 117}, clBtnFace);
    heading("Label18", Panel8, {4, 2}, Translated(QT_TRANSLATE_NOOP("bubble::TForm1", "ISSWAP:")));
    box(QStringLiteral("lIsSwap"), Panel8, {4, 31, 81, 81}, var::kIsSwap, 0,
        QStringLiteral("ISSWAP"));

    // The button bar.
    const int Panel6 = panel("Panel6", -1, {0, 544, 802, 53}, clBtnFace);
    // No place is given: each button brings its own from kButtonSpecs, and the item's name goes to
    // Label9.
    add(MakeItem(ItemKind::Buttons, QStringLiteral("Label9"), Panel6));
    return plan;
}

void TForm1::CreateControls(const LayoutPlan& plan) {
    // Runs parallel to plan.items: made[n] is the widget that children of item n are put into. One
    // pass is enough because parents come first in the plan; a child listed earlier would get a
    // null parent.
    std::vector<QWidget*> made(plan.items.size(), nullptr);
    auto parentOf = [this, &made](const PlanItem& item) -> QWidget* {
        return item.parent < 0 ? this : made[static_cast<std::size_t>(item.parent)];
    };
    // Filled by the plan's Screen item. The focus code after the loop dereferences it, so a plan
    // must contain one.
    QPlainTextEdit* Memo1 = nullptr;
    for (std::size_t n = 0; n < plan.items.size(); ++n) {
        const PlanItem& item = plan.items[n];
        QWidget* parent = parentOf(item);
        switch (item.kind) {
        case ItemKind::Panel:
            made[n] = MakePanel(parent, item.name, item.place, item.color, controls_);
            break;
        case ItemKind::Listing: {
            auto* ScrollBox1 = new QScrollArea(parent);
            ScrollBox1->setObjectName(item.name);
            ScrollBox1->setGeometry(item.place);
            ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            ScrollBox1->setLineWidth(2);
            KeepStyleDark(ScrollBox1);
            ScrollBox1->setFocusPolicy(Qt::NoFocus);
            ScrollBox1->setHorizontalScrollBarPolicy(
                plan.listingScrollsSideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            // The listing keeps its own fixed size and is scrolled, rather than being stretched to
            // the viewport.
            ScrollBox1->setWidgetResizable(false);
            SetColor(ScrollBox1->viewport(), QPalette::Window, clWhite);
            // Made without a parent because setWidget() below reparents it and hands its ownership
            // to the scroll area.
            auto* listing = new QWidget;
            listing->setObjectName(item.name + QStringLiteral("Client"));
            listing->setFixedSize(plan.listingSize);
            SetColor(listing, QPalette::Window, clWhite);
            listing->setAutoFillBackground(true);
            ScrollBox1->setWidget(listing);
            ScrollBox1->verticalScrollBar()->setSingleStep(8);
            if (plan.listingFollowsLine)
                followedListing_ = ScrollBox1;
            made[n] = listing; // the lines lie in the scrolled area
            break;
        }
        case ItemKind::Scene: {
            auto* scene = new SceneView(parent);
            scene->setGeometry(item.place);
            controls_.scene = scene;
            made[n] = scene;
            break;
        }
        case ItemKind::Line: {
            // The text comes from the session, not from the plan, so the session must already hold
            // the program that the plan was made for.
            const SourceLine& line =
                session_.Program().GetShape().lines[static_cast<std::size_t>(item.box - 1)];
            QLabel* l =
                MakeOpaqueLabel(parent, item.name, QString::fromStdString(line.text),
                                WindowFont(21, true), FontColor(line.group), LineBackground(false),
                                item.place, Qt::AlignLeft | Qt::AlignTop);
            controls_.lines.push_back({l, item.box, item.accessibleName});
            made[n] = l;
            break;
        }
        case ItemKind::Box:
            // One font size serves all boxes of a plan. The record just appended is the last one,
            // so back() gives this item's label.
            controls_.boxes.push_back(MakeBox(parent, item, plan.boxFont));
            made[n] = controls_.boxes.back().label;
            break;
        case ItemKind::Index: {
            QLabel* index = MakeLabel(parent, item.name, item.text, WindowFont(19), clSilver);
            index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            index->setGeometry(item.place);
            made[n] = index;
            break;
        }
        case ItemKind::Heading:
            made[n] = MakeHeading(parent, item.name, item.text, item.place.topLeft());
            break;
        case ItemKind::Screen: {
            QLabel* Label8 =
                MakeLabel(parent, QStringLiteral("Label8"), item.text, WindowFont(19), clSilver);
            // The width follows the panel, whose geometry was set when it was created: 450 - 6 =
            // 444 in the fixed plan.
            Label8->setGeometry(4, 2, parent->width() - 6, 23);
            Label8->setEnabled(false);
            Memo1 = new QPlainTextEdit(parent);
            controls_.memo = Memo1;
            Memo1->setObjectName(item.name);
            Memo1->setGeometry(item.place);
            Memo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Memo1->setLineWidth(2);
            KeepStyleDark(Memo1);
            Memo1->setFont(WindowFont(27, true));
            SetColor(Memo1, QPalette::Base, clCream);
            SetColor(Memo1, QPalette::Text, clWindowText);
            Memo1->setReadOnly(true);
            Memo1->setUndoRedoEnabled(false); // the program appends to it: nothing to undo
            // Stands after setReadOnly(), which sets interaction flags of its own and would
            // replace these. The keyboard flag lets text be selected without a mouse.
            Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
            Memo1->setFocusPolicy(Qt::StrongFocus);
            // A bar that is always there keeps the text width constant, so lines do not wrap anew
            // when the text outgrows the view.
            Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // With no horizontal bar, a word wider than the memo has to break inside, or its end
            // would be out of reach.
            Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            Memo1->document()->setDocumentMargin(1);
            made[n] = Memo1;
            break;
        }
        case ItemKind::Buttons:
            // Label9's text and place follow from the actions (ShowKeys).
            Label9 = new QLabel(parent);
            Label9->setObjectName(item.name);
            Label9->setTextFormat(Qt::PlainText);
            for (std::size_t i = 0; i < kButtonSpecs.size(); ++i) {
                const ButtonSpec& s = kButtonSpecs[i];
                auto* b = new TBitBtn(tr(s.caption), parent);
                b->setObjectName(QString::fromLatin1(s.name));
                b->setGeometry(s.place);
                b->setIconSize({24, 24});
                b->setAutoDefault(false);
                // The lambda holds a copy of the button's value. Qt drops the connection when the
                // button or the window is destroyed, so replaced buttons need no disconnect.
                connect(b, &QPushButton::clicked, this,
                        [this, button = s.button] { Click(button); });
                controls_.buttons[i] = b;
            }
            made[n] = Label9;
            break;
        }
    }
    if (!plan.lineStacking.empty())
        for (int k : plan.lineStacking)
            controls_.lines[static_cast<std::size_t>(k - 1)].label->raise();

    // Only Memo1 and the buttons take the focus, in this order.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(w) && w != Memo1 && w->parent() != Memo1 &&
            w != Memo1->viewport())
            w->setFocusPolicy(Qt::NoFocus);
    // findChildren() does not return the window itself, so it is set separately.
    setFocusPolicy(Qt::NoFocus);
    // The buttons were created in their tab order.
    QWidget* previous = Memo1;
    // Chains each control to the one before it: Memo1, then the buttons in the order of
    // kButtonSpecs. The plan's Buttons item must have filled the array by now.
    for (QPushButton* b : controls_.buttons) {
        setTabOrder(previous, b);
        previous = b;
    }
    // The window may not be shown yet; Qt then remembers the choice and gives Memo1 the focus once
    // the window becomes active.
    Memo1->setFocus();
}

} // namespace bubble
