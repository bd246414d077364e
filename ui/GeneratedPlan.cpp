// The window for a program read from a file: the fixed window's frame, panels, screen and button
// bar; its listing; the arrays as rows of cells with their indices under them, then a box for
// each scalar variable, each under its name. Cells and boxes shrink together, from the fixed
// window's 81 pixels, until every row fits.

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

// The room for variables in Panel2, above the screen.
constexpr int kAreaLeft = 6;
constexpr int kAreaTop = 6;
constexpr int kAreaWidth = 439;
constexpr int kAreaBottom = 310;

constexpr int kHeading = 25;  // a heading's line
constexpr int kIndex = 23;    // the index line under a row of cells
constexpr int kGap = 5;       // between cells and between boxes
constexpr int kLargest = 81;  // the fixed window's cells
constexpr int kSmallest = 28; // smaller and a value's digits no longer read

QString Name(const VariableShape& v) {
    return QString::fromStdString(v.name);
}

// Whether cells and boxes of this size fit the room; the height they take.
int HeightFor(const Shape& shape, int size) {
    int height = 0;
    int scalars = 0;
    for (const VariableShape& v : shape.variables) {
        if (!v.array) {
            ++scalars;
            continue;
        }
        const int perRow = std::max(1, (kAreaWidth - 12) / (size + kGap));
        const int rows = (v.Cells() + perRow - 1) / perRow;
        height += kHeading + rows * (size + kIndex) + 8;
    }
    const int perRow = std::max(1, kAreaWidth / (size + 8 + kGap));
    const int rows = (scalars + perRow - 1) / perRow;
    height += rows * (kHeading + size + 10);
    return height;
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
    const View view(shape);

    // The listing: as wide as its longest line.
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
    plan.listingSize = {kLineLeft + width, kLineStep * std::max(0, shape.Lines() - 1) + 33};

    const int Panel2 = panel(QStringLiteral("Panel2"), -1, {350, 0, 452, 544}, clBtnFace);

    // Cells and boxes as large as the room allows.
    int size = kLargest;
    while (size > kSmallest && HeightFor(shape, size) > kAreaBottom - kAreaTop)
        --size;
    plan.boxFont = std::max(12, size * 64 / kLargest);

    int y = kAreaTop;
    int n = 0;
    for (std::size_t v = 0; v < shape.variables.size(); ++v) {
        const VariableShape& s = shape.variables[v];
        if (!s.array)
            continue;
        const int perRow = std::max(1, (kAreaWidth - 12) / (size + kGap));
        const int rows = (s.Cells() + perRow - 1) / perRow;
        const int height = kHeading + rows * (size + kIndex) + 4;
        const int p = panel(QStringLiteral("Array%1").arg(++n), Panel2,
                            {kAreaLeft, y, kAreaWidth, height}, clBtnFace);
        add(MakeItem(ItemKind::Heading, QStringLiteral("Heading%1").arg(n), p, {6, 1, 0, 0},
                     Name(s) + QLatin1Char(':')));
        for (int i = s.low; i <= s.high; ++i) {
            const int k = i - s.low;
            const int left = 6 + (k % perRow) * (size + kGap);
            const int top = kHeading + (k / perRow) * (size + kIndex);
            PlanItem cell = MakeItem(ItemKind::Box, QStringLiteral("%1_%2").arg(Name(s)).arg(i), p,
                                     {left, top, size, size});
            cell.box = view.BoxOf(static_cast<int>(v), i);
            cell.accessibleName = Sentences::VariableName(shape, static_cast<int>(v), i);
            add(std::move(cell));
            add(MakeItem(ItemKind::Index, QStringLiteral("%1_%2_index").arg(Name(s)).arg(i), p,
                         {left, top + size, size, kIndex}, QString::number(i)));
        }
        y += height + 3;
    }
    int x = kAreaLeft;
    for (std::size_t v = 0; v < shape.variables.size(); ++v) {
        const VariableShape& s = shape.variables[v];
        if (s.array)
            continue;
        if (x + size + 8 > kAreaLeft + kAreaWidth) {
            x = kAreaLeft;
            y += kHeading + size + 10 + 3;
        }
        const int p = panel(QStringLiteral("Scalar%1").arg(++n), Panel2,
                            {x, y, size + 8, kHeading + size + 10}, clBtnFace);
        add(MakeItem(ItemKind::Heading, QStringLiteral("Heading%1").arg(n), p, {4, 1, 0, 0},
                     Name(s) + QLatin1Char(':')));
        PlanItem box = MakeItem(ItemKind::Box, Name(s), p, {4, kHeading + 4, size, size});
        box.box = view.BoxOf(static_cast<int>(v));
        box.accessibleName = Sentences::VariableName(shape, static_cast<int>(v));
        add(std::move(box));
        x += size + 8 + kGap;
    }

    // The screen and the buttons, as in the fixed window.
    const int Panel5 = panel(QStringLiteral("Panel5"), Panel2, {1, 315, 450, 228}, clBtnFace);
    add(MakeItem(ItemKind::Screen, QStringLiteral("Memo1"), Panel5, {1, 26, 448, 201},
                 QCoreApplication::translate("bubble::TForm1", "Экран:")));
    const int Panel6 = panel(QStringLiteral("Panel6"), -1, {0, 544, 802, 53}, clBtnFace);
    add(MakeItem(ItemKind::Buttons, QStringLiteral("Label9"), Panel6));
    return plan;
}

} // namespace bubble
