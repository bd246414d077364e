#pragma once
// The program's one window, Form1 of class TForm1.
//
// It lays out the listing, the array cells, the variable boxes, the screen and the five
// buttons (Unit1Layout.cpp); it turns clicks, keys and ticks of Timer1 into calls of the run
// control, and then shows the display model through its one render entry point, Render()
// (Unit1.cpp). It holds no trace logic of its own.

#include "Controls.h"
#include "KeyRouter.h"
#include "LayoutPlan.h"
#include "QtAdapters.h"
#include "Session.h"
#include "diagnostic.h"
#include "listing.h"
#include "run_control.h"
#include "trace.h"

#include <QString>
#include <QWidget>

#include <QFileDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;

namespace bubble {

class WindowAccessibility;
class NavigationView;

// Where a window of this size stands when centred on the desktop (all monitors together),
// never left of or above the desktop.
QPoint CentredTopLeft(const QRect& desktop, const QSize& window);

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 802;
    static constexpr int kClientHeight = 597;

    // timerInterval: Auto's wait between steps, in milliseconds.
    explicit TForm1(Random random = Random::FromDevice(), int timerInterval = kTimerInterval,
                    QWidget* parent = nullptr);

    // Centres the window on the desktop; called once before it is first shown.
    void CentreOnDesktop();

    // References to the cells m1..m5 and the listing lines code1..code26, indexed from 1.
    std::array<QLabel*, kCells + 1> mm{};
    std::array<QLabel*, kListingLines + 1> codem{};

    bool Auto() const { return control_.Auto(); }
    // The fixed listing's trace (what the window runs until a file is opened).
    const Trace& State() const { return session_.Fixed(); }
    const RunControl& Control() const { return control_; }
    // The program the window runs now: the fixed listing, or the one opened from a file.
    const TracedProgram& Program() const { return session_.Program(); }

    // Opens a Pascal program from a file (a running trace stops first) and lays the window out
    // for it. False when the file cannot be read as a program's text; why says so and the
    // window stays as it was. A text that does not compile opens all the same, with its
    // listing and Start and Auto disabled; CompileError() says why it cannot run.
    bool Open(const QString& path, QString& why);
    // The file of the program the window runs; empty for the fixed listing.
    const QString& FilePath() const { return session_.FilePath(); }
    // Why the program opened cannot run, when it did not compile.
    const std::optional<pascal::Diagnostic>& CompileError() const {
        return session_.CompileError();
    }

    // The program waits for a line of input, which the screen takes as it is typed.
    bool Waiting() const { return session_.Waiting(); }
    // The line typed so far (not yet given to the program with Enter).
    const QString& Typed() const { return session_.Typed(); }
    // What random(n) of the programs opened from files returns (--random); without it they
    // draw from a generator seeded from the device.
    void SetFileRandom(Random random) { session_.SetFileRandom(std::move(random)); }
    // Where the file dialog starts until a program has been opened (the examples).
    void SetExamplesFolder(const QString& folder) { examplesFolder_ = folder; }
    // The open file dialog (Ctrl+O), while it shows.
    QFileDialog* OpenDialog() const { return openDialog_; }

public slots:
    void bbStartClick() { Click(Button::Start); }
    void bbNextClick() { Click(Button::Next); }
    void bbStopClick() { Click(Button::Stop); }
    void bbAutoClick() { Click(Button::Auto); }
    void bbPauseAutoClick() { Click(Button::PauseAuto); }
    void Timer1Timer();

    // A screen reader runs (or stopped): while one does, automatic running waits after each
    // step until what is said of it has been spoken, if that takes longer than its interval.
    void SetScreenReaderRunning(bool running) { screenReader_ = running; }

public:
    // Delivers one event of the shared letter table (events.h), as a click, key or tick would.
    void Deliver(const EventLetter& event);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A Pascal file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // The window has a fixed size, but a compositor may maximize it all the same (on Wayland,
    // Qt's own title bar offers the button), and then it must take the size it is given.
    void FollowWindowState(Qt::WindowStates states);
    // Builds the controls of a layout plan, and their records.
    void CreateControls(const LayoutPlan& plan);
    // The key list (Label9) and the buttons' tooltips, from the window's actions.
    void ShowKeys();
    void FormCreate();
    void Render();
    // After a command: the window shows its result, and what it changed is told once.
    void Show();
    // A button's click, a key's action: the command, then the display shows its result.
    void Click(Button b);
    void Execute(const Action& action);

    // A key while the screen takes a typed line (Session::Key). False for a key it leaves alone.
    bool TypeKey(const QKeyEvent& key, bool press);
    // Start and Auto of a program from a file begin on fresh input: the lines typed for the
    // last run are not read again.
    void FreshInput(Command command);
    // The words of the program's error (it cannot run, or its run failed), or none.
    QString ErrorWords() const;
    // Brings Memo1 from what it shows to this (ShowOnMemo); a big change must be drawn before
    // the next step is taken from a held key.
    void ShowScreen(ScreenShown shown);
    // Keys that step (Next, Back) are dropped while the last big change of the screen has not
    // been drawn yet: a held key never queues more steps than the window can show.
    void PressKey(const Action& action);

    // Replaces the controls with those of another plan (the window's own widgets, its timer and
    // key routing stay).
    void RebuildControls(const LayoutPlan& plan);

    // Opening files: the dialog (Ctrl+O), and an open whose failure is shown in a message box.
    void ShowOpenDialog();
    void OpenShowingErrors(const QString& path);
    // The session's program changed: the window is laid out for it.
    void Loaded();
    // Before Start or Auto begins a run of a file's program: its file is read again if it
    // changed on disk since. False when the command must not run after all (the new text does
    // not compile).
    bool ReloadIfChanged();
    // Whether this command, now, begins a run of a file's program.
    bool Begins(Command command) const;

    Session session_; // the program, its file and its typed input
    bool wasWaiting_ = false;
    QString examplesFolder_;
    QPointer<QFileDialog> openDialog_;
    QTimer* Timer1 = nullptr;
    QtTimer timer_;
    MessageBoxReport report_;
    QtClipboard clipboard_;
    Controls controls_; // filled by CreateControls
    QtListing listing_{controls_};
    RunControl control_;
    KeyRouter keys_;

    QLabel* Label9 = nullptr;
    QScrollArea* followedListing_ = nullptr; // keeps the current line in view (a file program)
    int followedLine_ = 0;
    ScreenShown shownScreen_; // what Memo1 shows (its note of the cut, then the text)
    bool drawing_ = false;    // a big change of the screen waits to be drawn
    QPoint contentOffset_;    // of the controls: (0, 0), or centred in a maximized window
    bool followingStates_ = false;
    WindowAccessibility* a11y_ = nullptr; // owned by the window
    NavigationView* nav_ = nullptr;       // owned by the window
    bool screenReader_ = false;
};

} // namespace bubble
