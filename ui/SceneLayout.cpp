/*
 * Computes where everything in the variables' area stands, without painting it. SceneMetrics::For
 * derives fonts and cell sizes from one pixel size, and LayOut runs a Placer that walks the frames
 * downwards with a y cursor and collects rectangles in a SceneGeometry. CellRect and CellsIn later
 * work out single cells from the origin and steps stored there, so they must be given the metrics
 * and scene variable used for the layout.
 */
#include "SceneLayout.h"

#include "Look.h"

#include <QFontMetrics>

#include <algorithm>
#include <functional>

namespace bubble {

SceneMetrics SceneMetrics::For(int valuePixels) {
    SceneMetrics m;
    // The other fonts are sized from the clamped value by integer division: a value of 30 gives 30
    // * 3 / 5 = 18 for labels and 30 * 3 / 4 = 22 for headings, unless the fixed minimum is
    // larger.
    m.valuePixels = std::clamp(valuePixels, kSmallestValue, kLargestValue);
    m.value = WindowFont(m.valuePixels);
    // Names and indices grow with the values, from the least that reads on a projector.
    m.label = WindowFont(std::max(kLabelPixels, m.valuePixels * 3 / 5));
    m.heading = WindowFont(std::max(kLabelPixels + 1, m.valuePixels * 3 / 4), true);
    const QFontMetrics v(m.value), l(m.label), h(m.heading);
    m.cellHeight = v.height() + 2;
    m.cellWidth = std::max(v.horizontalAdvance(QStringLiteral("?!")),
                           v.horizontalAdvance(QStringLiteral("-99"))) +
                  6;
    // A character's cell must hold both the widest usual letter and a three-digit index below it.
    m.charWidth = std::max(v.horizontalAdvance(QLatin1Char('W')) + 6,
                           l.horizontalAdvance(QStringLiteral("255")) + 4);
    m.labelHeight = l.height();
    m.headingHeight = h.height() + 2;
    return m;
}

QString SceneLabel(const SceneVariable& v) {
    QString label = QString::fromStdString(v.Label());
    switch (v.kind) {
    case SceneKind::Row:
        return label + QStringLiteral("[%1..%2]").arg(v.low).arg(v.high);
    case SceneKind::Grid:
        // Fields take the place of columns here, so no column range is written: an array of
        // records shows its row range alone, and a single record only its name.
        if (!v.fields.empty()) // a record, or an array of records
            return v.records ? label + QStringLiteral("[%1..%2]").arg(v.low).arg(v.high) : label;
        return label +
               QStringLiteral("[%1..%2, %3..%4]").arg(v.low).arg(v.high).arg(v.low2).arg(v.high2);
    case SceneKind::Scalar:
    case SceneKind::Text:
        break;
    }
    return label;
}

namespace {

// Serves for one run: Run moves the geometry out at the end. It keeps references to the scene and
// metrics, which must outlive it.
class Placer {
public:
    Placer(const Scene& scene, const SceneMetrics& m, int width)
        : scene_(scene), m_(m), width_(width), labels_(m.label), values_(m.value) {}

    SceneGeometry Run() {
        int y = SceneMetrics::kMargin;
        for (std::size_t f = 0; f < scene_.frames.size(); ++f) {
            const SceneFrame& frame = scene_.frames[f];
            const bool call = frame.routine >= 0;
            LaidFrame laid;
            const int left = SceneMetrics::kMargin;
            int top = y;
            // A call has a heading and an inner margin on each side; the globals have neither and
            // start right at y.
            if (call) {
                laid.head = QRect(left + SceneMetrics::kMargin, y + 2,
                                  width_ - 4 * SceneMetrics::kMargin, m_.headingHeight);
                top = laid.head.bottom() + 1 + SceneMetrics::kGap;
            }
            const int inner = call ? SceneMetrics::kMargin : 0;
            const int bottom = Variables(static_cast<int>(f), left + inner, top,
                                         width_ - 2 * SceneMetrics::kMargin - 2 * inner);
            const int end = bottom + (call ? SceneMetrics::kMargin : 0);
            laid.rect = QRect(left, y, width_ - 2 * SceneMetrics::kMargin, end - y);
            g_.frames.push_back(laid);
            // Globals without variables take no height and so no gap. Their entry is pushed all
            // the same, to keep the frames in step with the scene's.
            if (end > y)
                y = end + SceneMetrics::kGap;
        }
        if (scene_.folded > 0) {
            g_.more = QRect(SceneMetrics::kMargin, y, width_ - 2 * SceneMetrics::kMargin,
                            m_.labelHeight + 8);
            y = g_.more.bottom() + 1 + SceneMetrics::kGap;
        }
        // At least the given width, but more when a grid or a long scalar reaches past it, so the
        // size covers that part too.
        right_ = std::max(right_, width_);
        g_.size = QSize(right_, y + SceneMetrics::kMargin);
        return std::move(g_);
    }

private:
    // Lays out a frame's variables from (left, top), in a width; the bottom reached.
    int Variables(int f, int left, int top, int width) {
        const SceneFrame& frame = scene_.frames[static_cast<std::size_t>(f)];
        int y = top;
        // The scalars flow, name beside box; the rest stand below them, each on lines of its own.
        int x = left;
        int lineBottom = top;
        for (std::size_t k = 0; k < frame.variables.size(); ++k) {
            const SceneVariable& v = frame.variables[k];
            if (v.kind != SceneKind::Scalar)
                continue;
            LaidVariable laid = Start(f, static_cast<int>(k));
            const int nameWidth = labels_.horizontalAdvance(SceneLabel(v)) + 4;
            const int boxWidth =
                std::max(m_.cellWidth,
                         values_.horizontalAdvance(QString::fromStdString(v.value.Caption())) + 8);
            const int w = nameWidth + 4 + boxWidth;
            // The test x > left keeps the first scalar of a line in place even if it is too wide,
            // since a new line would not help. With left 8, width 300, x 250 and w 80, 330 is past
            // 308 and the scalar moves down.
            if (x > left && x + w > left + width) {
                x = left;
                y = lineBottom + SceneMetrics::kGap;
            }
            laid.name =
                QRect(x, y + (m_.cellHeight - m_.labelHeight) / 2, nameWidth, m_.labelHeight);
            laid.box = QRect(x + nameWidth + 4, y, boxWidth, m_.cellHeight);
            laid.rect = laid.name.united(laid.box);
            // QRect::bottom() is the last row inside the rectangle, so the next free row is one
            // further. The same + 1 recurs throughout this layout.
            lineBottom = std::max(lineBottom, laid.rect.bottom() + 1);
            right_ = std::max(right_, laid.rect.right() + 1 + SceneMetrics::kMargin);
            x += w + 3 * SceneMetrics::kGap;
            g_.variables.push_back(laid);
        }
        y = lineBottom;
        // Second pass, for what the first one skipped. The laid variables therefore come scalars
        // first, not in scene order, and are identified by their frame and variable fields.
        for (std::size_t k = 0; k < frame.variables.size(); ++k) {
            const SceneVariable& v = frame.variables[k];
            if (v.kind == SceneKind::Scalar)
                continue;
            if (y > top)
                y += SceneMetrics::kGap;
            LaidVariable laid = Start(f, static_cast<int>(k));
            laid.name =
                QRect(left, y, labels_.horizontalAdvance(SceneLabel(v)) + 4, m_.labelHeight);
            y = laid.name.bottom() + 1;
            switch (v.kind) {
            case SceneKind::Scalar:
                break;
            case SceneKind::Row:
            case SceneKind::Text:
                y = Cells(v, laid, left, y, width);
                break;
            case SceneKind::Grid:
                y = Grid(v, laid, left, y);
                break;
            }
            laid.rect = QRect(left, laid.name.top(), width, y - laid.name.top());
            right_ = std::max(right_, laid.rect.right() + 1 + SceneMetrics::kMargin);
            g_.variables.push_back(laid);
        }
        return y;
    }

    LaidVariable Start(int f, int k) const {
        LaidVariable laid;
        laid.frame = f;
        laid.variable = k;
        return laid;
    }

    // A row of cells (or characters) with the index under each, on as many lines as it takes.
    int Cells(const SceneVariable& v, LaidVariable& laid, int left, int y, int width) {
        if (v.kind == SceneKind::Text) {
            // The length stands beside the name (its words are the widget's).
            laid.note = QRect(laid.name.right() + 12, laid.name.top(), 200, m_.labelHeight);
            // An empty string still gets one empty box to show, and returns before a cell grid is
            // set up.
            if (v.shownHigh == 0) {
                laid.box = QRect(left, y, m_.cellWidth, m_.cellHeight);
                return laid.box.bottom() + 1;
            }
        }
        const int first = v.kind == SceneKind::Text ? 1 : v.low;
        const int last = v.shownHigh;
        const int index = std::max(labels_.horizontalAdvance(QString::number(first)),
                                   labels_.horizontalAdvance(QString::number(last))) +
                          6;
        laid.cellWidth = std::max(v.kind == SceneKind::Text ? m_.charWidth : m_.cellWidth, index);
        if (v.kind == SceneKind::Row)
            laid.cellWidth = std::max(laid.cellWidth, widest_(v) + 6);
        // The last cell on a line needs no gap after it, so one gap is added to the width. With
        // cells of 30 and a gap of 2, a width of 94 gives 96 / 32 = 3, an exact fit; 94 / 32 would
        // give 2. At least 1 keeps the divisions below valid in a narrow window.
        laid.perLine = std::max(1, (width + SceneMetrics::kCellGap) /
                                       (laid.cellWidth + SceneMetrics::kCellGap));
        laid.lineStep = m_.cellHeight + m_.labelHeight + 2;
        laid.cells = QPoint(left, y);
        const int count = last - first + 1;
        // Rounds up: 10 cells at 4 per line give (10 + 3) / 4 = 3 lines.
        const int lines = (count + laid.perLine - 1) / laid.perLine;
        y += lines * laid.lineStep;
        if (v.kind == SceneKind::Row && v.unused > 0) {
            laid.note = QRect(left, y, width, m_.labelHeight);
            y = laid.note.bottom() + 1;
        }
        return y;
    }

    // Column indices across the top, row indices down the side.
    int Grid(const SceneVariable& v, LaidVariable& laid, int left, int y) {
        laid.rowLabel = std::max(labels_.horizontalAdvance(QString::number(v.low)),
                                 labels_.horizontalAdvance(QString::number(v.high))) +
                        8;
        int index = std::max(labels_.horizontalAdvance(QString::number(v.low2)),
                             labels_.horizontalAdvance(QString::number(v.high2))) +
                    6;
        // The columns must be wide enough for the field names. A single record has no row indices,
        // so the space for them at the side is dropped.
        if (!v.fields.empty()) { // a record's fields are named across the top
            if (!v.records)
                laid.rowLabel = 0;
            for (const std::string& f : v.fieldNames)
                index = std::max(index, labels_.horizontalAdvance(QString::fromStdString(f)) + 6);
        }
        laid.cellWidth = std::max({m_.cellWidth, index, widest_(v) + 6});
        // The origin of the first cell, moved right past the row indices and down past the column
        // headings.
        laid.cells = QPoint(left + laid.rowLabel, y + m_.labelHeight);
        const int rows = v.ShownRows();
        y = laid.cells.y() + rows * (m_.cellHeight + SceneMetrics::kCellGap);
        // Grid rows do not wrap, so a wide grid widens the whole area instead.
        right_ = std::max(right_, laid.cells.x() +
                                      v.Columns() * (laid.cellWidth + SceneMetrics::kCellGap) +
                                      SceneMetrics::kMargin);
        if (v.unused > 0) {
            laid.note = QRect(left, y, 400, m_.labelHeight);
            y = laid.note.bottom() + 1;
        }
        return y;
    }

public:
    // Measures the widest content of a variable's cells. The default of 0 leaves the metrics and
    // index widths to decide; a replacement has to be set before Run.
    std::function<int(const SceneVariable&)> widest_ = [](const SceneVariable&) { return 0; };

private:
    const Scene& scene_;
    const SceneMetrics& m_;
    const int width_;
    const QFontMetrics labels_;
    const QFontMetrics values_;
    SceneGeometry g_;
    int right_ = 0;
};

} // namespace

QRect SceneGeometry::CellRect(const LaidVariable& laid, const SceneVariable& v,
                              const SceneMetrics& m, int index, int column) {
    const int pitch = laid.cellWidth + SceneMetrics::kCellGap;
    if (v.kind == SceneKind::Grid)
        return QRect(laid.cells.x() + (column - v.low2) * pitch,
                     laid.cells.y() + (index - v.low) * (m.cellHeight + SceneMetrics::kCellGap),
                     laid.cellWidth, m.cellHeight);
    // Position in reading order, split into line and place: with low bound 1 and 4 per line, index
    // 6 gives k = 5, so the second line (5 / 4 = 1) and the second place (5 % 4 = 1).
    const int k = index - (v.kind == SceneKind::Text ? 1 : v.low);
    return QRect(laid.cells.x() + (k % laid.perLine) * pitch,
                 laid.cells.y() + (k / laid.perLine) * laid.lineStep, laid.cellWidth, m.cellHeight);
}

// Gives the first and last index, both included, of the whole lines that r touches; {1, 0} stands
// for none, so a loop from first to last does not run.
std::pair<int, int> SceneGeometry::CellsIn(const LaidVariable& laid, const SceneVariable& v,
                                           const SceneMetrics&, const QRect& r) {
    const int first = v.kind == SceneKind::Text ? 1 : v.low;
    const int last = v.shownHigh;
    // Also keeps a zero lineStep out of the divisions below.
    if (laid.lineStep <= 0 || last < first)
        return {1, 0};
    const int lines = (last - first + 1 + laid.perLine - 1) / laid.perLine;
    const int top = std::clamp((r.top() - laid.cells.y()) / laid.lineStep, 0, lines - 1);
    const int bottom = std::clamp((r.bottom() - laid.cells.y()) / laid.lineStep, 0, lines - 1);
    if (r.bottom() < laid.cells.y())
        return {1, 0};
    // With first 1, last 10, 4 per line and only the second line touched, top and bottom are 1 and
    // the range is 5 to 8. On the third line the end would be 12 and is cut to 10.
    return {first + top * laid.perLine, std::min(last, first + (bottom + 1) * laid.perLine - 1)};
}

SceneGeometry LayOut(const Scene& scene, const SceneMetrics& m, int width,
                     const std::function<int(const SceneVariable&)>& widest) {
    Placer placer(scene, m, width);
    // An empty function keeps the default, because calling an empty std::function would throw.
    if (widest)
        placer.widest_ = widest;
    return placer.Run();
}

} // namespace bubble
