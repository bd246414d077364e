/*
 * Keeps a scene of a program's variables, its geometry and the chosen sizes, and paints them in a
 * scrolling area. Show picks the size of the values when the program's shape changes, then builds
 * the scene, lays it out and scrolls to the first marked item. A resize only repeats the layout of
 * the scene already built. Painting works in the area's coordinates, shifted by the scroll bars,
 * and reads the cells of rows, strings and grids from the program's state as it draws them, so the
 * program must outlive its showing; hiding the widget drops the pointer.
 */
#include "SceneView.h"

#include "Look.h"
#include "SceneAccessibility.h"
#include "SceneWords.h"
#include "state.h"
#include "view.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace bubble {
namespace {

const QColor kNameColor(48, 48, 48);
const QColor kIndexColor(96, 96, 96);
const QColor kBorder(150, 150, 150);
const QColor kLinkColor(0, 0, 160);
// Laid over a waiting call's frame: it recedes behind the current one.
const QColor kDimmed(240, 240, 240, 150);
// A row or grid of more cells than this is measured by its type's widest value, not cell by cell.
constexpr int kMeasured = 4096;

} // namespace

SceneView::SceneView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Scene"));
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(16);
    horizontalScrollBar()->setSingleStep(16);
    SetColor(viewport(), QPalette::Window, clBtnFace);
    viewport()->setAutoFillBackground(false);
    // Qt no longer clears the viewport before a paint, so paintEvent has to fill the whole exposed
    // rectangle itself; otherwise old pixels would stay between the frames.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A resize may come before the first Show and lays out at once, so the fonts and cell sizes
    // must already hold usable values.
    metrics_ = SceneMetrics::For(SceneMetrics::kSmallestValue);
    InstallSceneAccessibility();
}

// Without a program this gives a default cell, so a paint after hideEvent still works on the scene
// that was kept.
SceneCell SceneView::CellOf(const SceneVariable& v, int index, int column) const {
    if (!program_)
        return {};
    const StateOf state(*program_);
    return Cell(*state, program_->GetView(), scene_, v, index, column);
}

// Passed to LayOut as its measure of a variable's values. It reads metrics_, scene_ and program_,
// so all three must be set for the scene being laid out before LayOut is called.
int SceneView::Widest(const SceneVariable& v) const {
    const QFontMetrics values(metrics_.value);
    if (scene_.blank || !program_)
        return values.horizontalAdvance(QStringLiteral("?!"));
    const int rows = v.ShownRows();
    const int cells = rows * v.Columns();
    // Past the limit the cost no longer depends on the number of cells: a fixed sample text for
    // the type stands in for the values.
    if (cells > kMeasured) {
        switch (v.value.type) {
        case Type::Boolean:
        case Type::Char:
            return values.horizontalAdvance(QStringLiteral("?!"));
        case Type::Real:
            return values.horizontalAdvance(QStringLiteral("-1.23457E+100"));
        case Type::Integer:
        case Type::String:
        case Type::Enum:
        case Type::Set:
            break;
        }
        return values.horizontalAdvance(QStringLiteral("-2147483648"));
    }
    const StateOf state(*program_);
    const View& view = program_->GetView();
    // Captions are compared by their length and only the longest is measured in pixels, one font
    // measurement instead of one for each cell. Starting from "?!" keeps room for an unknown value
    // even when all the captions are a single digit.
    std::size_t longest = 2;
    std::string widest = "?!";
    for (int i = v.low; i <= v.shownHigh; ++i)
        for (int j = v.low2; j <= (v.kind == SceneKind::Grid ? v.high2 : v.low2); ++j) {
            std::string c = Cell(*state, view, scene_, v, i, j).value.Caption();
            if (c.size() > longest) {
                longest = c.size();
                widest = std::move(c);
            }
        }
    return values.horizontalAdvance(QString::fromStdString(widest));
}

void SceneView::Show(const TracedProgram& program) {
    program_ = &program;
    // Shapes are compared by address. Stepping through the same program keeps its size of values
    // and its unfolded calls; another shape starts both afresh.
    if (shape_ != &program.GetShape()) {
        shape_ = &program.GetShape();
        options_ = {};
        // The largest values that let the program's variables (before a call) fit; a program
        // with routines keeps half the room for its calls.
        const bool calls = !shape_->routines.empty();
        const QSize area = maximumViewportSize();
        // An area 600 high gives a program without routines all 600 and values up to 40 pixels;
        // one with routines gets 300 and at most 28.
        const int room = area.height() - (calls ? area.height() / 2 : 0);
        const int largest = calls ? 28 : SceneMetrics::kLargestValue;
        const StateOf state(program);
        // The trial layouts below need a scene, and Widest reads scene_, so it is built here as
        // well as in Build.
        scene_ = BuildScene(*shape_, *state, program.GetView(), options_);
        int px = largest;
        // Tries each size from the largest down and stops at the first that fits. When none does,
        // the loop ends with px at kSmallestValue, which is then used without a test, and the area
        // scrolls.
        for (; px > SceneMetrics::kSmallestValue; --px) {
            // Set before LayOut because the callback measures with metrics_.value; a local copy
            // would leave the widths of the previous size.
            metrics_ = SceneMetrics::For(px);
            const SceneGeometry g = LayOut(scene_, metrics_, area.width(),
                                           [this](const SceneVariable& v) { return Widest(v); });
            if (g.size.height() <= room && g.size.width() <= area.width())
                break;
        }
        metrics_ = SceneMetrics::For(px);
        // The kept texts were laid out in the previous fonts, and their sizes would misplace the
        // new ones.
        for (auto& texts : texts_)
            texts.clear();
    }
    Build();
    // Has to follow Build: Marked reads the new geometry, and a scroll bar clamps its value to the
    // range that LayOutScene has just set.
    if (const QRect marked = Marked(); !marked.isEmpty())
        Reveal(marked);
}

// The choice lasts over later steps, until Build finds few enough calls or Show meets another
// shape.
void SceneView::ShowAllCalls() {
    options_.allCalls = true;
    Build();
}

void SceneView::Build() {
    if (!program_)
        return;
    const StateOf state(*program_);
    scene_ = BuildScene(program_->GetShape(), *state, program_->GetView(), options_);
    // Unfolded calls fold again once the recursion has gone back above the fold.
    if (scene_.calls <= options_.newestCalls)
        options_.allCalls = false;
    LayOutScene();
}

void SceneView::LayOutScene() {
    // The area's own size: the viewport's may not follow it until the widget is shown.
    const QSize area = maximumViewportSize();
    const auto widest = [this](const SceneVariable& v) { return Widest(v); };
    geometry_ = LayOut(scene_, metrics_, area.width(), widest);
    // A vertical scroll bar takes room from the contents: lay out again beside it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // What remains visible beside the scroll bars. With an area of 300 by 400, a bar of 16 and
    // contents 500 high, the layout is repeated at 284. If the result is 320 wide and still 500
    // high, the horizontal bar takes 16 more: shown is 284 by 384, and the ranges end at 36 and
    // 116.
    QSize shown = area;
    if (geometry_.size.height() > area.height()) {
        geometry_ = LayOut(scene_, metrics_, area.width() - bar, widest);
        shown.rwidth() -= bar;
    }
    if (geometry_.size.width() > shown.width())
        shown.rheight() -= bar;
    verticalScrollBar()->setPageStep(shown.height());
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(0, geometry_.size.height() - shown.height()));
    horizontalScrollBar()->setRange(0, std::max(0, geometry_.size.width() - shown.width()));
    viewport()->update();
    // Sent last, so that a listener reading Geometry or the scroll bars finds the new values.
    emit Changed();
}

QRect SceneView::InViewport(const QRect& r) const {
    return r.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void SceneView::Reveal(const QRect& r) {
    constexpr int kSpace = 4;
    QScrollBar* v = verticalScrollBar();
    const int h = viewport()->height();
    // Scrolls no further than needed, and not at all when the rectangle and its margin are in
    // sight. A negative value, from a rectangle at the very top, is clamped to 0 by the scroll
    // bar.
    if (r.top() - kSpace < v->value())
        v->setValue(r.top() - kSpace);
    else if (r.bottom() + kSpace >= v->value() + h)
        v->setValue(std::min(r.top() - kSpace, r.bottom() + kSpace - h + 1));
    QScrollBar* x = horizontalScrollBar();
    const int w = viewport()->width();
    if (r.left() - kSpace < x->value())
        x->setValue(r.left() - kSpace);
    else if (r.right() + kSpace >= x->value() + w)
        x->setValue(std::min(r.left() - kSpace, r.right() + kSpace - w + 1));
}

// Takes the variables in layout order and returns at the first hit. A scalar or a whole string
// carries its own mark; marks on single cells are looked up in the view's list.
QRect SceneView::Marked() const {
    if (!program_)
        return {};
    const View& view = program_->GetView();
    for (const LaidVariable& laid : geometry_.variables) {
        const SceneVariable& v = scene_.frames[static_cast<std::size_t>(laid.frame)]
                                     .variables[static_cast<std::size_t>(laid.variable)];
        if (v.kind == SceneKind::Scalar) {
            if (v.mark != Mark::None)
                return laid.box;
            continue;
        }
        if (v.kind == SceneKind::Text && v.mark != Mark::None)
            return laid.rect;
        for (const bubble::Marked& m : view.Marks()) {
            // The mark is compared with the variable's target, not with its place in the scene.
            if (m.frame != v.target.frame || m.variable != v.target.variable ||
                m.mark == Mark::None)
                continue;
            const int first = v.kind == SceneKind::Text ? 1 : v.low;
            // A mark outside the cells shown has no rectangle to scroll to, so the search goes on.
            if (m.index < first || m.index > v.shownHigh)
                continue;
            return SceneGeometry::CellRect(laid, v, metrics_, m.index, m.column);
        }
    }
    return {};
}

// The size of the values stays as Show chose it; only positions and scroll ranges follow the new
// width.
void SceneView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    LayOutScene();
}

void SceneView::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and no Show need follow
    // it, so the program is kept. After any other hide, Show must be called again before values
    // can be read.
    if (!event->spontaneous())
        program_ = nullptr;
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    // The event is in the viewport's coordinates and the geometry in the area's: this is the
    // reverse of InViewport.
    const QPoint at = event->position().toPoint() +
                      QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (!geometry_.more.isEmpty() && geometry_.more.contains(at) &&
        event->button() == Qt::LeftButton) {
        ShowAllCalls();
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void SceneView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Filled before the translation, since the event's rectangle is in the viewport's coordinates;
    // everything after it is drawn in the area's.
    p.fillRect(event->rect(), ToQColor(clBtnFace));
    p.translate(-offset);
    const QRect visible = event->rect().translated(offset);

    for (std::size_t f = 0; f < scene_.frames.size(); ++f) {
        const SceneFrame& frame = scene_.frames[f];
        const LaidFrame& laid = geometry_.frames[f];
        // A negative routine marks the globals' frame, which gets no box or heading; its variables
        // are still painted below.
        if (frame.routine < 0 || !laid.rect.intersects(visible))
            continue;
        p.setPen(QPen(frame.current ? QColor(0, 0, 0) : kBorder, frame.current ? 2 : 1));
        p.setBrush(frame.current ? QColor(255, 255, 255) : ToQColor(clBtnFace));
        p.drawRect(laid.rect.adjusted(1, 1, -1, -1));
        p.setFont(metrics_.heading);
        p.setPen(QColor(0, 0, 0));
        const QString title = QString::fromStdString(frame.title);
        p.drawText(laid.head, Qt::AlignLeft | Qt::AlignVCenter, title);
        const int after = QFontMetrics(metrics_.heading).horizontalAdvance(title) + 16;
        p.setFont(metrics_.label);
        p.setPen(kIndexColor);
        p.drawText(laid.head.adjusted(after, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   SceneWords::CalledFrom(frame.callLine));
    }
    for (const LaidVariable& laid : geometry_.variables)
        if (laid.rect.intersects(visible))
            PaintVariable(p, laid, visible);
    // The calls that wait for the current one recede.
    for (std::size_t f = 0; f < scene_.frames.size(); ++f) {
        const SceneFrame& frame = scene_.frames[f];
        // Drawn after the variables so that it covers their values too: black fades to a grey of
        // about 141, white to about 246. The inset leaves the frame's border at full strength.
        if (frame.routine >= 0 && !frame.current)
            p.fillRect(geometry_.frames[f].rect.adjusted(2, 2, -2, -2), kDimmed);
    }
    if (!geometry_.more.isEmpty() && geometry_.more.intersects(visible)) {
        QFont font = metrics_.label;
        font.setUnderline(true);
        p.setFont(font);
        p.setPen(kLinkColor);
        p.drawText(geometry_.more.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   SceneWords::MoreCalls(scene_.folded));
    }
}

// The painter must already have the font that the argument names: it is used here only to choose
// the store and to measure, and is not set on the painter.
void SceneView::Draw(QPainter& p, const QRect& r, const QString& text, Font font,
                     Qt::Alignment align) const {
    auto& texts = texts_[static_cast<int>(font)];
    // Bounds the memory a long run can take. The store is emptied before the lookup, so the
    // iterator below stays valid.
    if (texts.size() > kMeasured)
        texts.clear();
    auto it = texts.find(text);
    if (it == texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font == Font::Value ? metrics_.value : metrics_.label);
        it = texts.insert(text, laid);
    }
    const QSizeF size = it->size();
    if (size.width() > r.width() - 2) {
        // Wider than its place (a long value in a small cell): shortened, its whole in the
        // accessible description.
        const QFontMetrics fm(font == Font::Value ? metrics_.value : metrics_.label);
        p.drawText(r, static_cast<int>(align), fm.elidedText(text, Qt::ElideRight, r.width() - 2));
        return;
    }
    qreal x = r.left();
    if (align & Qt::AlignHCenter)
        x += (r.width() - size.width()) / 2;
    else if (align & Qt::AlignRight)
        x = r.right() + 1 - size.width();
    qreal y = r.top();
    if (align & Qt::AlignVCenter)
        y += (r.height() - size.height()) / 2;
    else if (align & Qt::AlignBottom)
        y = r.bottom() + 1 - size.height();
    p.drawStaticText(QPointF(x, y), *it);
}

void SceneView::PaintCells(QPainter& p,
                           const std::vector<std::pair<QRect, SceneCell>>& cells) const {
    // Backgrounds, then every border in one go, then the values in one font: a painter's
    // changes of pen and font cost more than the cells.
    for (const auto& [r, cell] : cells)
        p.fillRect(r, ToQColor(Background(cell.mark)));
    std::vector<QRect> borders;
    borders.reserve(cells.size());
    for (const auto& [r, cell] : cells)
        borders.push_back(r.adjusted(0, 0, -1, -1));
    p.setPen(kBorder);
    p.setBrush(Qt::NoBrush);
    p.drawRects(borders.data(), static_cast<int>(borders.size()));
    p.setPen(ToQColor(clMaroon));
    p.setFont(metrics_.value);
    for (const auto& [r, cell] : cells)
        Draw(p, r, QString::fromStdString(cell.value.Caption()), Font::Value, Qt::AlignCenter);
}

void SceneView::PaintVariable(QPainter& p, const LaidVariable& laid, const QRect& visible) const {
    const SceneVariable& v = scene_.frames[static_cast<std::size_t>(laid.frame)]
                                 .variables[static_cast<std::size_t>(laid.variable)];
    p.setPen(kNameColor);
    p.setFont(metrics_.label);
    Draw(p, laid.name, SceneLabel(v), Font::Label, Qt::AlignLeft | Qt::AlignVCenter);
    // Cells and indices are gathered first and painted at the end, because PaintCells changes the
    // pen and the font, while the labels drawn before it rely on the label font set above.
    std::vector<std::pair<QRect, SceneCell>> cells;
    // Indices: under a row's cells, across the top of a grid and down its side.
    std::vector<std::pair<QRect, int>> indices;
    const Qt::Alignment indexAlign = Qt::AlignHCenter | Qt::AlignTop;
    switch (v.kind) {
    case SceneKind::Scalar:
        cells.push_back({laid.box, {v.value, v.mark}});
        break;
    case SceneKind::Text:
        if (v.value.known) {
            p.setPen(kIndexColor);
            p.drawText(laid.note, Qt::AlignLeft | Qt::AlignVCenter,
                       SceneWords::Length(v.shownHigh));
        }
        // An empty or unknown string has no cells to repeat, so it gets one box, with an empty
        // value or the unknown one. Others go on as a row, with indices from 1.
        if (v.shownHigh == 0) {
            cells.push_back(
                {laid.box,
                 {v.value.known ? Value::String({}) : Value::Unknown(Type::String), v.mark}});
            break;
        }
        [[fallthrough]];
    case SceneKind::Row: {
        const auto [first, last] = SceneGeometry::CellsIn(laid, v, metrics_, visible);
        for (int i = first; i <= last; ++i) {
            const QRect r = SceneGeometry::CellRect(laid, v, metrics_, i);
            cells.push_back({r, CellOf(v, i)});
            indices.push_back(
                {QRect(r.left(), r.bottom() + 1, r.width(), metrics_.labelHeight), i});
        }
        break;
    }
    case SceneKind::Grid: {
        const int pitch = laid.cellWidth + SceneMetrics::kCellGap;
        const int rowPitch = metrics_.cellHeight + SceneMetrics::kCellGap;
        // Only the cells in sight are visited, however big the grid. With a pitch of 31, cells
        // from x = 50, low2 = 1 and a visible span of 120 to 200, the columns are 1 + 70 / 31 = 3
        // to 1 + 150 / 31 = 5. The bounds keep a span reaching past the grid within its own
        // columns; the rows are found the same way.
        const int firstColumn =
            std::max(v.low2, v.low2 + (visible.left() - laid.cells.x()) / pitch);
        const int lastColumn =
            std::min(v.high2, v.low2 + (visible.right() - laid.cells.x()) / pitch);
        const int firstRow = std::max(v.low, v.low + (visible.top() - laid.cells.y()) / rowPitch);
        const int lastRow =
            std::min(v.shownHigh, v.low + (visible.bottom() - laid.cells.y()) / rowPitch);
        p.setPen(kIndexColor);
        for (int j = firstColumn; j <= lastColumn; ++j) {
            const QRect r = SceneGeometry::CellRect(laid, v, metrics_, v.low, j);
            Draw(p,
                 QRect(r.left(), laid.cells.y() - metrics_.labelHeight, r.width(),
                       metrics_.labelHeight),
                 v.fields.empty()
                     ? QString::number(j)
                     : QString::fromStdString(v.fieldNames[static_cast<std::size_t>(j - v.low2)]),
                 Font::Label, Qt::AlignHCenter | Qt::AlignBottom);
        }
        for (int i = firstRow; i <= lastRow; ++i) {
            const QRect row = SceneGeometry::CellRect(laid, v, metrics_, i, v.low2);
            // A single record has just its fields across the top; row numbers are for grids
            // without fields and arrays of records.
            if (v.fields.empty() || v.records)
                Draw(p,
                     QRect(laid.cells.x() - laid.rowLabel, row.top(), laid.rowLabel - 3,
                           row.height()),
                     QString::number(i), Font::Label, Qt::AlignRight | Qt::AlignVCenter);
            for (int j = firstColumn; j <= lastColumn; ++j)
                cells.push_back(
                    {SceneGeometry::CellRect(laid, v, metrics_, i, j), CellOf(v, i, j)});
        }
        break;
    }
    }
    if (v.unused > 0 && !laid.note.isEmpty()) {
        p.setPen(kIndexColor);
        p.drawText(laid.note, Qt::AlignLeft | Qt::AlignVCenter, SceneWords::NotUsed(v.unused));
    }
    PaintCells(p, cells);
    if (!indices.empty()) {
        // PaintCells has left the value font and its colour in the painter, and Draw needs the
        // label font.
        p.setFont(metrics_.label);
        p.setPen(kIndexColor);
        for (const auto& [r, i] : indices)
            Draw(p, r, QString::number(i), Font::Label, indexAlign);
    }
}

} // namespace bubble
