// The window for a program read from a file: the fixed window's frame, panels, screen and button
// bar; its listing; and above the screen, in Panel2, the variables' area (SceneView), which lays
// out and paints the program's variables and calls itself after each step.

#include "LayoutPlan.h"
#include "Look.h"
#include "Sentences.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace bubble {
namespace {

constexpr int kLineLeft = 22; // the margin left of the lines holds breakpoints and the cursor
constexpr int kLineStep = 28;
constexpr int kLineHeight = 33;
constexpr int kMinListingWidth = 320;

// The variables' area in Panel2, above the screen.
constexpr QRect kRoom(1, 1, 450, 313);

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
    // Under the listing, the timeline (NavigationView).
    const int listing =
        add(MakeItem(ItemKind::Listing, QStringLiteral("ScrollBox1"), Panel1, {1, 1, 348, 506}));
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

    PlanItem room = MakeItem(ItemKind::Scene, QStringLiteral("Scene"), Panel2, kRoom);
    room.color = clBtnFace;
    add(std::move(room));

    // The screen and the buttons, as in the fixed window.
    const int Panel5 = panel(QStringLiteral("Panel5"), Panel2, {1, 315, 450, 228}, clBtnFace);
    add(MakeItem(ItemKind::Screen, QStringLiteral("Memo1"), Panel5, {1, 26, 448, 201},
                 QCoreApplication::translate("bubble::TForm1", "Экран:")));
    const int Panel6 = panel(QStringLiteral("Panel6"), -1, {0, 544, 802, 53}, clBtnFace);
    add(MakeItem(ItemKind::Buttons, QStringLiteral("Label9"), Panel6));
    return plan;
}

} // namespace bubble
