#pragma once
// The window's part in moving through a run: a run under way to its goal goes on in slices from
// the event loop, shown about ten times a second, so that Stop and Pause act between slices;
// and, in the window of a program from a file, the listing's cursor and breakpoints (a margin
// beside the lines: a click on a line puts the cursor there, a click in the margin sets or clears
// its breakpoint, Up and Down move the cursor while the listing has the focus) and the
// timeline, a slider over the steps of the run so far with the step number and the total beside
// it. What these do is the run control's (RunControl); this only wires keys, clicks and the
// slider to it and shows what it holds.
//
// The fixed listing's window keeps its look: no margin, no timeline.

#include "Controls.h"
#include "run_control.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QFontMetrics;
class QLabel;
class QScrollArea;
class QSlider;
class QTimer;
class QWidget;

namespace bubble {

struct Shape;
struct SourceLine;
class ListingMargin;

class NavigationView final : public QObject {
public:
    struct Hooks {
        std::function<void()> render;               // shows the state, says nothing
        std::function<void()> show;                 // shows it and says what changed
        std::function<void(const Action&)> execute; // runs a key's action, as a press would
        std::function<void(const QString&)> say;    // says this
    };
    NavigationView(QWidget& form, RunControl& control, const Controls& controls, Hooks hooks);

    // The window's controls were built again (another program): a program from a file gets the
    // margin and the timeline.
    void Rebuild(const Shape* fileShape);
    // After every command: a run under way goes on in slices; the margin and the timeline
    // follow the run control.
    void Update();
    // Shows the cursor, the breakpoints and the timeline as they are now.
    void Refresh();

    // The key list of the window: the fixed window's as it always was, a program from a file's
    // with the keys that move through a run, in as many rows as the room needs.
    static QString KeyLine(bool file, const QFontMetrics& metrics, int room);

    // The program's text changed from before to after (read again): the breakpoints follow
    // their lines, the cursor stays within the listing. Both empty: another program, with none.
    void Edited(const std::vector<SourceLine>& before, const std::vector<SourceLine>& after);

    // Moves the cursor to this line (clamped to the listing), keeping it in view.
    void MoveCursor(int line, bool announce);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Slice();
    void SliderMoved(int value);

    QWidget& form_;
    RunControl& control_;
    const Controls& controls_;
    Hooks hooks_;
    const Shape* shape_ = nullptr; // a program from a file; null: the fixed listing
    QTimer* slices_ = nullptr;
    QElapsedTimer shown_; // since the run under way was last shown
    QPointer<QScrollArea> listing_;
    QPointer<ListingMargin> margin_;
    QPointer<QSlider> slider_;
    QPointer<QLabel> stepLabel_;
    bool updating_ = false; // the slider is being set to the run control's step
};

} // namespace bubble
