#pragma once
// A window-less form (trace, fake timer, run control) that checks, after every event, what must
// hold whatever the events were. The property test feeds it random events, the fuzz target the
// events of its input; both only report what it finds.
//
// Events are what the window can deliver: a click of any button, any action of the window (a
// key), a tick, and a switch that makes the timer refuse or accept being enabled. They act as
// in the window: a click or key only while its button is enabled, a tick only while the timer
// is enabled. After every event:
//  - the buttons show one of the three patterns;
//  - NextStep is in 0..20; no line is highlighted in Idle, exactly one while a trace runs;
//  - Auto is set exactly in the automatic pattern; an enabled timer means that pattern, and so
//    does a disabled one there unless the timer was refused (then nothing moves);
//  - an event that could not act changed nothing; one that could did what its button does
//    (the step that was due ran, Stop ended the run, Pause switched Auto, Back brought back
//    the whole state before the run's last step, …);
//  - a run that reached its end (a step undone by Back not counted) shows its values sorted on the
//    screen's third line, and took as many steps as the reference sort says (reference.h).

#include "fake_timer.h"
#include "run_control.h"
#include "trace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bubble {

struct Event {
    enum class Kind { Click, Action, Tick, Refuse };
    Kind kind = Kind::Tick;
    Button button = Button::Start;  // Click
    const Action* action = nullptr; // Action
    bool refuse = false;            // Refuse: the timer refuses from now on, or accepts again
    std::string Name() const;
};

// Every event: the clicks of the five buttons, the actions of kActions, a tick, and the timer
// refusing and accepting.
std::vector<Event> AllEvents();
// The event of a letter of events.h, or R (refuse) and r (accept again);
// nullptr for any other byte.
const Event* EventOfLetter(char letter);

struct FormCounts {
    std::uint64_t events = 0;
    std::uint64_t idle = 0; // events that could not act
    std::uint64_t steps = 0;
    std::uint64_t finishedRuns = 0;
    std::uint64_t stoppedRuns = 0;
    std::uint64_t refusals = 0; // timer refusals reported
    std::uint64_t backs = 0;    // steps undone by Back
};

class CheckedForm {
public:
    explicit CheckedForm(Random random);

    // Runs the event, then checks; the first rule it broke, or empty.
    std::string Apply(const Event& e);

    const FormCounts& Counts() const { return counts_; }
    bool TimerEnabled() const { return timer_.Enabled(); }
    // The last events, oldest first, for a failure message.
    std::string Recent() const;

private:
    class Reports final : public ErrorReport {
    public:
        void Report(std::string_view message) override;
        std::uint64_t count = 0;
        bool allNoTimer = true;
    };
    class NoClipboard final : public Clipboard {
    public:
        void SetText(std::string_view) override {}
    };
    class Labels final : public ListingLabels {
    public:
        int Lines() const override;
        std::string Caption(int line) const override;
    };
    // What an event may change: the trace, the buttons and automatic running.
    struct State {
        Trace trace;
        Buttons buttons;
        bool autoOn = false;
    };

    std::string Check(const Event& e, bool acted, const State& before, int dueStep,
                      bool timerBefore, std::uint64_t reportsBefore);
    std::string CheckFinishedRun() const;

    Trace trace_;
    FakeTimer timer_;
    Reports reports_;
    NoClipboard clipboard_;
    Labels labels_;
    RunControl control_;

    bool inRun_ = false;         // a run began (Start, Auto) and has not ended
    bool countable_ = false;     // every step of this run was an event the checks know
    int runSteps_ = 0;           // DoStep calls in this run
    bool stalled_ = false;       // the timer was refused in this automatic stretch
    State before_;               // the state before the event being checked
    std::vector<Trace> earlier_; // the state before each step of this run, oldest first
    FormCounts counts_;
    std::vector<std::string> recent_; // ring of the last event names
    std::size_t recentNext_ = 0;
};

} // namespace bubble
