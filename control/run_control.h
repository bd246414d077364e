#pragma once
// When a traced program steps: the five buttons and their patterns, automatic running with
// Timer1 and Pause, Back, and the window's actions (the keys and the listing copy). It drives
// any traced program through TracedProgram, asking it whether a run is going; it never looks at
// what a step did.
//
// Automatic running: Auto begins a run (its first step at once) and enables the timer; each
// tick disables the timer and runs one step, and every step re-arms the timer while Auto is set,
// so steps follow one interval apart. Pause switches a running trace between automatic and
// manual stepping. The run's end (its last step, Stop) disables the timer and returns the
// buttons to the idle pattern. When the timer is refused, the error is reported once and the
// trace stands still in automatic running until Pause or Stop.
//
// A program whose next step reads input it does not have yet waits: Next and the ticks do
// nothing until InputArrived, which runs that step (and, in automatic running, re-arms the
// timer after it).
//
// Back puts the state before the last step back (History), in manual running; a Next after it
// runs that step again with the same numbers. Start, Auto, Stop and the end of a run forget the
// history, but for a run that failed: it ends in the idle pattern and keeps its history, and
// Back, though Next is disabled, steps back through it to show how the run got there (the first
// Back leaves it in manual running, where Next runs the failing step again).
//
// A program that cannot run at all (SetRunnable(false)) has every button disabled until another
// is driven.
//
// It neither sleeps nor reads a clock; the pace is the timer's alone.

#include "actions.h"
#include "buttons.h"
#include "history.h"
#include "interfaces.h"
#include "navigation.h"
#include "trace_table.h"
#include "traced.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace bubble {

struct EventLetter;

// What a command changed, for those who tell it: a step ran (Stop included), Back went back one
// step, Pause switched between automatic and manual running, a run sent to a goal arrived
// (LastNavigation says how), the run went to another of its steps (the timeline, the first or
// the newest step), or a breakpoint was set or cleared (LastBreakpoint). A command that could
// not act, the listing copy, and a run still under way to its goal change nothing.
enum class Change { None, Step, Back, Mode, Navigated, Jump, Breakpoint };

class RunControl {
public:
    // listing: the window's listing labels, which the listing copy reads.
    RunControl(TracedProgram& program, Timer& timer, ErrorReport& errors, Clipboard& clipboard,
               const ListingLabels& listing);

    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();
    // One step back: the state before the last step, in manual running (Auto off, the timer
    // disabled). Nothing when the run has no earlier state.
    void bbBackClick();
    // The click handler of this button.
    void Click(Button b);
    // Runs a command, ungated.
    void Run(Command command);

    // ACopyCodeExecute: the listing, read from the window's labels, onto the clipboard.
    void ACopyCodeExecute();
    // The run so far (or the last run, once it ended) as a trace table (trace_table.h), onto
    // the clipboard as text and HTML, with these words in its heading.
    void ACopyTableExecute();
    void SetTableWords(TableWords words) { tableWords_ = std::move(words); }
    // The trace table of the run so far, or of the last run once it ended; a Stop click adds
    // no row. Empty but for its columns before the first run of this program.
    TraceTable Table(std::size_t maxRows = kTableRows) const;

    // Runs an action of the window's action list (kActions): only while the button that gates
    // it is enabled, so a key acts exactly as its button would, and never when it is disabled.
    void Execute(const Action& action);

    // Delivers one event as the window would (events.h): a click only while its button is
    // enabled, an action only while its gate is, a tick only while the timer is enabled.
    void Deliver(const EventLetter& event);

    // What the commands since the last call changed (the last of them that changed anything),
    // and forget it.
    Change TakeChange() { return std::exchange(change_, Change::None); }

    // While automatic running waits for its next step, that wait lasts at least ms from now:
    // the timer's interval, or longer when what is being said of the last step needs longer.
    void PaceAuto(int ms);

    // Automatic running is on.
    bool Auto() const { return Auto_; }
    bool Enabled(Button b) const { return buttons_.Enabled(b); }
    const Buttons& GetButtons() const { return buttons_; }
    // States Back can go back to.
    std::uint64_t History() const { return history_.States(); }
    const TracedProgram& Program() const { return *program_; }

    // From now on drives this program (the window opened another): idle, the timer off, nothing
    // to go back to.
    void Drive(TracedProgram& program);
    // Whether the program can run at all: one that cannot (it does not compile) keeps the idle
    // pattern with Start and Auto disabled too, until Drive gives another program. Drive makes
    // every program runnable again.
    void SetRunnable(bool runnable);
    bool Runnable() const { return runnable_; }
    // The program waited for input and has some now: the step it waited for runs, as the Next
    // or the tick that found it waiting would have run it.
    void InputArrived();
    // Moving through a run (navigation.h). Each acts in manual running, and the first four
    // from idle too, where they begin a run (its first step is where Over and Out stop).
    // They run without showing each step: a run that reaches its goal within a slice of steps
    // arrives at once, a longer one stays under way (Fast) for RunSlice to go on with, with the
    // buttons of automatic running, until it arrives, Pause stops it where it is, or Stop ends
    // the run. Every step it runs is kept for Back and counts in the trace table.
    void StepOver();
    void StepOut(); // outside any call, as StepOver
    void RunToCursor();
    void RunToBreakpoint();
    // Goes to a step of the run so far (0: its first; Furthest(): the furthest it reached):
    // back through the history, or forward by replaying; never beyond the furthest. While a
    // replay is under way, another step sends it there instead (the timeline being dragged).
    void GoToStep(std::uint64_t step);
    // A replay to a step of the run so far is under way.
    bool Replaying() const { return fast_ && nav_.goal == Goal::ToStep; }
    // Sets or clears a breakpoint on the cursor's line.
    void ToggleBreakpoint();
    // Runs at most this many steps of a run under way to its goal; false once it is no longer
    // under way.
    bool RunSlice(std::uint64_t most);
    bool Fast() const { return fast_; }
    // The steps a navigation runs at once, before it counts as under way.
    static constexpr std::uint64_t kFirstSlice = 2000;
    // The listing's cursor line (0: none), which RunToCursor runs to and ToggleBreakpoint marks.
    void SetCursor(int line) { cursor_ = line; }
    int Cursor() const { return cursor_; }
    Breakpoints& GetBreakpoints() { return breakpoints_; }
    const Breakpoints& GetBreakpoints() const { return breakpoints_; }
    // How the last navigation went (Change::Navigated, Change::Jump).
    const Navigation& LastNavigation() const { return lastNav_; }
    // The line of the last breakpoint set or cleared, and whether it is set now.
    std::pair<int, bool> LastBreakpoint() const { return lastBreakpoint_; }
    // The step shown, counted from the run's first (0), and the furthest the run has reached.
    std::uint64_t Position() const { return history_.States(); }
    std::uint64_t Furthest() const { return furthest_; }

    // The last run failed, and Back may still step back through it.
    bool Failed() const { return failed_; }
    // Whether an action of kActions acts now: its gate is enabled, or it is Back after a failed
    // run.
    bool Allowed(const Action& action) const;

private:
    // Enables the timer; false when it was refused (and reported).
    bool Arm();
    // DoStep, keeping the state before it for Back and counting it for the trace table and the
    // timeline: what every step of a run goes through, one by one or at full speed.
    void Advance();
    // DoStep, keeping the state before it for Back; a step that ends the run ends it here too.
    void Step();
    // The run has ended: idle, the timer off, nothing to go back to.
    void Ended();
    // The run ended after a step: a failed one keeps its history for Back.
    void Over();
    // The idle pattern, without Start and Auto for a program that cannot run.
    void Idle();
    // Sends the run to a goal: from idle begins a run first; then runs the first slice.
    void Navigate(Navigation nav, bool stopsAtBegin);
    // The step just run reached the navigation's goal, or a breakpoint: why, or none.
    std::optional<Arrival> Arrived() const;
    // The run under way to its goal stops here, for this reason.
    void Arrive(Arrival arrival);
    // The calls under way at the statement shown, and the program's own frame: 1 + the calls
    // (a call's or a return's step stands on the calling statement).
    int Depth() const;

    TracedProgram* program_;
    Timer& timer_;
    ErrorReport& errors_;
    Clipboard& clipboard_;
    const ListingLabels& listing_;
    Buttons buttons_;
    bool Auto_ = false;
    bool runnable_ = true;
    bubble::History history_;
    Change change_ = Change::None;
    bool failed_ = false;
    // For the trace table: the state after the run's first step, kept until the next run
    // begins (the history forgets it when a run ends), and the steps taken since.
    std::unique_ptr<TracedProgram> runStart_;
    std::uint64_t runSteps_ = 0;
    TableWords tableWords_;
    Breakpoints breakpoints_;
    int cursor_ = 0;
    bool fast_ = false;
    Navigation nav_;
    Navigation lastNav_;
    std::pair<int, bool> lastBreakpoint_{0, false};
    std::uint64_t furthest_ = 0;
    // A run began: its first state is kept for the table.
    void Began();
};

} // namespace bubble
