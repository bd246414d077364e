// The window for a program read from a file: the fixed window's frame, panels, screen and button
// bar; its listing; the arrays as rows of cells with their indices under them, then a box for
// each scalar variable, each under its name.
//
// The variables lie in a frameless scroll area above the screen. Cells and boxes shrink
// together from the fixed window's 81 pixels until everything fits it; what does not fit even
// at the smallest size that still reads (more than about 8 scalars and 20 cells) is laid out at
// a comfortable size, and the area scrolls. Nothing is cut: a heading widens its box, an index
// widens its cells, and the digits' font is the largest that shows "?!" and two digits; a
// wider value shrinks the font of its own box when it comes (TForm1's ShowBox). An integer's
// box is wide enough for -2147483648 in 15 pixels; an array's cells shrink that far only in
// their font (an int64's extremes in a small cell, and a long string, are elided, the whole in
// the tooltip and the accessible description). A string box spans the whole row. Of an array
// of more than 200 cells the first 200 show, then "…".

#include "LayoutPlan.h"
#include "Look.h"
#include "Sentences.h"
#include "view.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace bubble {
namespace {

constexpr int kLineLeft = 7;
constexpr int kLineStep = 28;
constexpr int kLineHeight = 33;
constexpr int kMinListingWidth = 320;

// The variables' scroll area in Panel2, above the screen, and the margin of its contents.
constexpr QRect kRoom(1, 1, 450, 313);
constexpr int kMargin = 5;
constexpr int kScrollBar = 17; // Look.cpp's scroll bars

constexpr int kHeading = 25;       // a heading's line
constexpr int kIndex = 23;         // the index line under a row of cells
constexpr int kGap = 5;            // between cells
constexpr int kPanelGap = 3;       // between panels
constexpr int kLargest = 81;       // the fixed window's cells
constexpr int kSmallest = 28;      // smaller and a value's digits no longer read
constexpr int kComfortable = 48;   // the size of a layout that scrolls anyway
constexpr int kLargestFont = 64;   // the fixed window's digits
constexpr int kHeadingPixels = 19; // headings and indices
constexpr int kIntegerPixels = 15; // the least a box's widest integer shows in
constexpr int kMostCells = 200;    // of one array; a window of more would take seconds to build

QString Name(const VariableShape& v) {
    return QString::fromStdString(v.name);
}

QString HeadingText(const VariableShape& v) {
    return Name(v) + QLatin1Char(':');
}

// Where the variables go for one size of cell; the same code measures and builds, so what was
// measured is what is built.
class Placer {
public:
    Placer(const Shape& shape, int cell, int width)
        : shape_(shape), view_(shape), cell_(cell), width_(width),
          headings_(WindowFont(kHeadingPixels)),
          integers_(QFontMetrics(WindowFont(kIntegerPixels))
                        .horizontalAdvance(QStringLiteral("-2147483648")) +
                    4) {}

    // Lays everything out; with a plan, adds the items to it, inside `parent`. The contents'
    // bottom and right edges.
    QSize Run(LayoutPlan* plan = nullptr, int parent = -1) {
        plan_ = plan;
        parent_ = parent;
        int y = kMargin;
        int right = 0;
        int n = 0;
        for (std::size_t v = 0; v < shape_.variables.size(); ++v)
            if (shape_.variables[v].array) {
                const QRect p = Array(static_cast<int>(v), y, ++n);
                y = p.bottom() + 1 + kPanelGap;
                right = std::max(right, p.right() + 1);
            }
        int x = kMargin;
        int rowBottom = y;
        for (std::size_t v = 0; v < shape_.variables.size(); ++v) {
            const VariableShape& s = shape_.variables[v];
            if (s.array)
                continue;
            const int w = ScalarWidth(s);
            if (x > kMargin && x + w > kMargin + width_) {
                x = kMargin;
                y = rowBottom + kPanelGap;
            }
            const QRect p = Scalar(static_cast<int>(v), {x, y}, w, ++n);
            rowBottom = std::max(rowBottom, p.bottom() + 1);
            right = std::max(right, p.right() + 1);
            x += w + kPanelGap;
        }
        return {right, rowBottom};
    }

private:
    int HeadingWidth(const VariableShape& v) const {
        return headings_.horizontalAdvance(HeadingText(v));
    }

    // A string box spans the row; an integer's is wide enough for the widest integer (int64's
    // may still shrink its font).
    int ScalarWidth(const VariableShape& s) const {
        if (s.type == Type::String)
            return width_;
        const int value = s.type == Type::Integer ? integers_ : 0;
        return std::max({cell_, HeadingWidth(s) + 2, value}) + 8;
    }

    // A cell as wide as the widest index under the array's cells.
    int CellWidth(const VariableShape& s) const {
        const int index = std::max(headings_.horizontalAdvance(QString::number(s.low)),
                                   headings_.horizontalAdvance(QString::number(s.high)));
        return std::max(cell_, index + 4);
    }

    int Add(PlanItem item) {
        plan_->items.push_back(std::move(item));
        return static_cast<int>(plan_->items.size()) - 1;
    }

    int Panel(const QString& name, const QRect& place) {
        PlanItem item = MakeItem(ItemKind::Panel, name, parent_, place);
        item.color = clBtnFace;
        return Add(std::move(item));
    }

    QRect Array(int variable, int y, int n) {
        const VariableShape& s = shape_.variables[static_cast<std::size_t>(variable)];
        const int cellWidth = CellWidth(s);
        const int inner = std::max(width_ - 12, cellWidth);
        const int most = std::max(1, (inner + kGap) / (cellWidth + kGap));
        // A huge array shows its first cells, then "…" where the next would stand.
        const int shown = std::min(s.Cells(), kMostCells);
        const int places = shown + (shown < s.Cells() ? 1 : 0);
        const int rows = (places + most - 1) / most;
        const int perRow = (places + rows - 1) / rows;
        const int width =
            std::max({width_, HeadingWidth(s) + 12, 12 + perRow * (cellWidth + kGap)});
        const QRect place(kMargin, y, width, kHeading + rows * (cell_ + kIndex) + 4);
        if (!plan_)
            return place;
        const int p = Panel(QStringLiteral("Array%1").arg(n), place);
        Add(MakeItem(ItemKind::Heading, QStringLiteral("Heading%1").arg(n), p, {6, 1, 0, 0},
                     HeadingText(s)));
        auto at = [&](int k) {
            return QPoint(6 + (k % perRow) * (cellWidth + kGap),
                          kHeading + (k / perRow) * (cell_ + kIndex));
        };
        for (int k = 0; k < shown; ++k) {
            // A matrix's cells row by row, each indexed "row,column".
            const int i = s.low + k / s.Columns();
            const int j = s.matrix ? s.low2 + k % s.Columns() : 0;
            const QString index =
                s.matrix ? QStringLiteral("%1,%2").arg(i).arg(j) : QString::number(i);
            const int left = at(k).x();
            const int top = at(k).y();
            PlanItem cell = MakeItem(ItemKind::Box, QStringLiteral("%1_%2").arg(Name(s), index), p,
                                     {left, top, cellWidth, cell_});
            cell.box = view_.BoxOf(variable, i, j);
            cell.accessibleName = Sentences::VariableName(shape_, variable, i, j);
            Add(std::move(cell));
            Add(MakeItem(ItemKind::Index, QStringLiteral("%1_%2_index").arg(Name(s), index), p,
                         {left, top + cell_, cellWidth, kIndex}, index));
        }
        if (shown < s.Cells())
            Add(MakeItem(ItemKind::Index, QStringLiteral("%1_more").arg(Name(s)), p,
                         QRect(at(shown), QSize(cellWidth, cell_)), QStringLiteral("…")));
        return place;
    }

    QRect Scalar(int variable, QPoint at, int width, int n) {
        const VariableShape& s = shape_.variables[static_cast<std::size_t>(variable)];
        const QRect place(at, QSize(width, kHeading + cell_ + 10));
        if (!plan_)
            return place;
        const int p = Panel(QStringLiteral("Scalar%1").arg(n), place);
        Add(MakeItem(ItemKind::Heading, QStringLiteral("Heading%1").arg(n), p, {4, 1, 0, 0},
                     HeadingText(s)));
        PlanItem box = MakeItem(ItemKind::Box, Name(s), p, {4, kHeading + 4, width - 8, cell_});
        box.box = view_.BoxOf(variable);
        box.accessibleName = Sentences::VariableName(shape_, variable);
        Add(std::move(box));
        return place;
    }

    const Shape& shape_;
    const View view_;
    const int cell_;
    const int width_;
    const QFontMetrics headings_;
    const int integers_; // the width of the widest integer in a box
    LayoutPlan* plan_ = nullptr;
    int parent_ = -1;
};

// The largest font for the digits that shows "?!" and two digits in a cell of this size.
int BoxFont(int cell) {
    for (int px = std::min(kLargestFont, cell * kLargestFont / kLargest); px > 8; --px) {
        const QFontMetrics m(WindowFont(px));
        if (std::max(m.horizontalAdvance(QStringLiteral("?!")),
                     m.horizontalAdvance(QStringLiteral("99"))) <= cell - 4 &&
            m.height() <= cell)
            return px;
    }
    return 8;
}

} // namespace

LayoutPlan GeneratedPlan(const Shape& shape) {
    LayoutPlan plan;
    auto add = [&plan](PlanItem item) {
        plan.items.push_back(std::move(item));
        return static_cast<int>(plan.items.size()) - 1;
    };
    auto panel = [&add](const QString& name, int parent, QRect place, TColor color) {
        PlanItem item = MakeItem(ItemKind::Panel, name, parent, place);
        item.color = color;
        return add(std::move(item));
    };

    // The listing: as wide as its longest line; the current line is kept in view.
    const QFontMetrics metrics(WindowFont(21, true));
    int width = kMinListingWidth;
    for (const SourceLine& line : shape.lines)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line.text)) + 8);
    const int Panel1 = panel(QStringLiteral("Panel1"), -1, {0, 0, 350, 544}, clWhite);
    const int listing =
        add(MakeItem(ItemKind::Listing, QStringLiteral("ScrollBox1"), Panel1, {1, 1, 348, 542}));
    for (int k = 1; k <= shape.Lines(); ++k) {
        PlanItem line = MakeItem(ItemKind::Line, QStringLiteral("code%1").arg(k), listing,
                                 {kLineLeft, -3 + kLineStep * (k - 1), width, kLineHeight});
        line.box = k;
        line.accessibleName = Sentences::LineName(k, shape);
        add(std::move(line));
    }
    plan.listingScrollsSideways = true;
    plan.listingFollowsLine = true;
    plan.listingSize = {kLineLeft + width, kLineStep * std::max(0, shape.Lines() - 1) + 33};

    const int Panel2 = panel(QStringLiteral("Panel2"), -1, {350, 0, 452, 544}, clBtnFace);

    // Cells and boxes as large as the room allows; if even the smallest do not fit, a
    // comfortable size beside a vertical scroll bar.
    const int fullWidth = kRoom.width() - 2 * kMargin - 1;
    int cell = kComfortable;
    int contentWidth = fullWidth - kScrollBar;
    for (int size = kLargest; size >= kSmallest; --size) {
        const QSize used = Placer(shape, size, fullWidth).Run();
        if (used.height() + kMargin <= kRoom.height() && used.width() <= kMargin + fullWidth) {
            cell = size;
            contentWidth = fullWidth;
            break;
        }
    }
    plan.boxFont = BoxFont(cell);
    Placer placer(shape, cell, contentWidth);
    const QSize used = placer.Run();
    PlanItem room = MakeItem(ItemKind::Scroll, QStringLiteral("Variables"), Panel2, kRoom);
    room.color = clBtnFace;
    room.scrolled = contentWidth == fullWidth
                        ? kRoom.size()
                        : QSize(std::max(kRoom.width() - kScrollBar, used.width() + kMargin),
                                used.height() + kMargin);
    placer.Run(&plan, add(std::move(room)));

    // The screen and the buttons, as in the fixed window.
    const int Panel5 = panel(QStringLiteral("Panel5"), Panel2, {1, 315, 450, 228}, clBtnFace);
    add(MakeItem(ItemKind::Screen, QStringLiteral("Memo1"), Panel5, {1, 26, 448, 201},
                 QCoreApplication::translate("bubble::TForm1", "Экран:")));
    const int Panel6 = panel(QStringLiteral("Panel6"), -1, {0, 544, 802, 53}, clBtnFace);
    add(MakeItem(ItemKind::Buttons, QStringLiteral("Label9"), Panel6));
    return plan;
}

} // namespace bubble
