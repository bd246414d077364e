#pragma once
// The variables' area of a file program's window: after each step it builds the scene from the
// program's state and view (program/scene.h), lays it out (SceneLayout.h) and paints what lies in
// sight, in the window's fonts and colours. It scrolls; the step's marked items are scrolled into
// view; a click on the line of folded calls shows them all. Its accessible tree is
// SceneAccessibility's.

#include "SceneLayout.h"
#include "scene.h"
#include "traced.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QStaticText>

#include <utility>
#include <vector>

namespace bubble {

class SceneView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit SceneView(QWidget* parent = nullptr);

    // Shows the program after its last command. A program it has not shown before (another
    // shape) first gets the largest size of values that fits.
    void Show(const TracedProgram& program);
    // The folded calls unfold (the line that stood for them, pressed).
    void ShowAllCalls();

    const TracedProgram* Program() const { return program_; }
    const Scene& Current() const { return scene_; }
    const SceneGeometry& Geometry() const { return geometry_; }
    const SceneMetrics& Metrics() const { return metrics_; }
    // A cell of a shown variable, read from the program's state now.
    SceneCell CellOf(const SceneVariable& v, int index, int column = 0) const;
    // An area rectangle in the viewport's coordinates.
    QRect InViewport(const QRect& r) const;
    // Scrolls so that this area rectangle is in sight.
    void Reveal(const QRect& r);

signals:
    // The scene was built again (after a step, a resize, an unfolding).
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Taken out of the window (a program opened in its place): the program it showed may be
    // gone, so nothing is read from it any more.
    void hideEvent(QHideEvent* event) override;

private:
    void Build();
    void LayOutScene();
    // The scene's first marked item, in the area; empty when none.
    QRect Marked() const;
    int Widest(const SceneVariable& v) const;
    void PaintVariable(QPainter& p, const LaidVariable& laid, const QRect& visible) const;
    void PaintCells(QPainter& p, const std::vector<std::pair<QRect, SceneCell>>& cells) const;
    // Text in a font of the metrics (the values' or the labels', which the painter has), placed
    // in a rectangle. The texts are laid out once and kept: a step mostly paints the numbers it
    // painted before.
    enum class Font { Value, Label };
    void Draw(QPainter& p, const QRect& r, const QString& text, Font font,
              Qt::Alignment align) const;

    const TracedProgram* program_ = nullptr;
    const bubble::Shape* shape_ = nullptr; // the shape the size was chosen for
    SceneOptions options_;
    SceneMetrics metrics_;
    Scene scene_;
    SceneGeometry geometry_;
    mutable QHash<QString, QStaticText> texts_[2]; // by Font
};

} // namespace bubble
