/*
 * Drives a trace through a run control with a fake timer and checks each event against a model
 * kept alongside. Apply records the event, copies the state before it, delivers it as the window
 * would and hands both sides to Check. Check first applies the rules that hold for every event,
 * then those for the event's effect, and updates the model: whether a run is on, its step count
 * and the earlier states that Back should return to. A run that reaches its last step goes on to
 * CheckFinishedRun, which compares the screen and the run's length with a reference sort. The
 * model relies on seeing every event, so the trace must not be changed except through Apply.
 */
#include "checked_form.h"

#include "events.h"
#include "listing.h"
#include "reference.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace bubble {
namespace {

// What an event does when it can act, told by the handler it runs.
enum class Effect { Start, Next, Stop, Auto, Pause, Back, Tick, Copy, Refuse, Unknown };

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// command added without a decision here.
Effect EffectOf(Command command) {
    switch (command) {
    case Command::Start:
        return Effect::Start;
    case Command::Next:
        return Effect::Next;
    case Command::Stop:
        return Effect::Stop;
    case Command::Auto:
        return Effect::Auto;
    case Command::Pause:
        return Effect::Pause;
    case Command::Back:
        return Effect::Back;
    case Command::CopyCode:
    case Command::CopyTable: // copies; changes nothing shown
        return Effect::Copy;
    case Command::Open:
        return Effect::Unknown; // the window's file dialog: the run control does nothing
    case Command::StepOver:
    case Command::StepOut:
    case Command::RunToCursor:
    case Command::ToggleBreakpoint:
    case Command::RunToBreakpoint:
    case Command::FirstStep:
    case Command::NewestStep:
        return Effect::Unknown; // moves through the run: the rules for every event apply
    }
    return Effect::Unknown; // an action added later: only the rules for every event apply
}

// A click and an action with the same meaning give the same effect, so Check holds a button and
// its key to one set of rules.
Effect EffectOf(const Event& e) {
    switch (e.kind) {
    case Event::Kind::Click:
        switch (e.button) {
        case Button::Start:
            return Effect::Start;
        case Button::Next:
            return Effect::Next;
        case Button::Stop:
            return Effect::Stop;
        case Button::Auto:
            return Effect::Auto;
        case Button::PauseAuto:
            return Effect::Pause;
        }
        return Effect::Unknown;
    case Event::Kind::Action:
        return EffectOf(e.action->command);
    case Event::Kind::Tick:
        return Effect::Tick;
    case Event::Kind::Refuse:
        return Effect::Refuse;
    }
    return Effect::Unknown;
}

// The index follows the order of the Pattern enum; the checks below use 0 for Idle, 1 for Manual
// and 2 for Auto. A mix of enabled buttons that fits none of them gives -1, which Check reports.
int PatternOf(const Buttons& d) {
    for (int p = 0; p < 3; ++p)
        if (d.HasPattern(static_cast<bubble::Pattern>(p)))
            return p;
    return -1;
}

int HighlightedLines(const View& d) {
    return d.CurrentLine() == 0 ? 0 : 1;
}

// One digit for each button in enum order, 1 for enabled. It serves both in failure messages and
// to compare the buttons before and after a step.
std::string Flags(const Buttons& d) {
    std::string s;
    for (int b = 0; b < kButtons; ++b)
        s += d.Enabled(static_cast<Button>(b)) ? '1' : '0';
    return s;
}

// The numbers of a screen line written by write(m[x]:5).
std::vector<int> Numbers(const std::string& line) {
    // Extraction skips the padding and stops at the first thing that is not a number, so "    5
    // 4" gives 5 and 4, and an empty line gives an empty vector.
    std::vector<int> v;
    std::istringstream in(line);
    for (int x; in >> x;)
        v.push_back(x);
    return v;
}

constexpr std::size_t kRecent = 40;

} // namespace

// Names come from the letter table, so a list of recent events can be read back letter by letter
// with EventOfLetter. An action without a letter gets its full name in brackets, which no single
// letter can match.
std::string Event::Name() const {
    switch (kind) {
    case Kind::Click:
        for (const EventLetter& l : kEventLetters)
            if (l.kind == EventKind::Click && l.button == button)
                return std::string(1, l.letter);
        return "click?";
    case Kind::Action:
        for (const EventLetter& l : kEventLetters)
            if (l.kind == EventKind::Action && l.action == action->name)
                return std::string(1, l.letter);
        return "[" + std::string(action->name) + "]";
    case Kind::Tick:
        return "T";
    case Kind::Refuse:
        return refuse ? "R" : "r";
    }
    return "?";
}

// Fields that do not belong to an event's kind are fillers: Button::Start in an action, tick or
// refusal is not read. Action events point into kActions rather than holding a copy.
std::vector<Event> AllEvents() {
    std::vector<Event> all;
    for (int b = 0; b < kButtons; ++b)
        all.push_back({Event::Kind::Click, static_cast<Button>(b), nullptr, false});
    for (const Action& a : kActions)
        all.push_back({Event::Kind::Action, Button::Start, &a, false});
    all.push_back({Event::Kind::Tick, Button::Start, nullptr, false});
    all.push_back({Event::Kind::Refuse, Button::Start, nullptr, true});
    all.push_back({Event::Kind::Refuse, Button::Start, nullptr, false});
    return all;
}

const Event* EventOfLetter(char letter) {
    // Being static, the list outlives the call, which keeps the returned pointers valid.
    static const std::vector<Event> all = AllEvents();
    for (const Event& e : all)
        if (e.Name() == std::string(1, letter))
            return &e;
    return nullptr;
}

void CheckedForm::Reports::Report(std::string_view message) {
    ++count;
    // Once a report has carried another message the flag stays false, so every later check fails
    // too.
    allNoTimer = allNoTimer && message == kNoTimerMessage;
}

int CheckedForm::Labels::Lines() const {
    return kListingLines;
}

std::string CheckedForm::Labels::Caption(int line) const {
    return std::string(Listing(line).text);
}

// The run control is given the other members, so they must be declared before it in the class:
// members are built in that order, whatever this list says. The ring starts as kRecent empty
// names.
CheckedForm::CheckedForm(Random random)
    : trace_(random), control_(trace_, timer_, reports_, clipboard_, labels_), recent_(kRecent) {}

std::string CheckedForm::Recent() const {
    std::string s;
    for (std::size_t i = 0; i < kRecent; ++i) {
        // recentNext_ is the slot to be overwritten next, hence the oldest. After three events it
        // is 3: slots 3 to 39 are empty and skipped, then the index wraps to 0, 1 and 2.
        const std::string& name = recent_[(recentNext_ + i) % kRecent];
        if (!name.empty())
            s += (s.empty() ? "" : " ") + name;
    }
    return s;
}

std::string CheckedForm::Apply(const Event& e) {
    // The name is stored before the event runs, so in a failure message the last name is the event
    // that broke the rule.
    recent_[recentNext_] = e.Name();
    recentNext_ = (recentNext_ + 1) % kRecent;
    ++counts_.events;

    // The copy and the values below must be taken before the event is delivered; Check has no
    // other source for what was due or what the timer was doing.
    before_ = {trace_, control_.GetButtons(), control_.Auto()};
    const State& before = before_;
    const int due = trace_.NextStep();
    const bool timerBefore = timer_.Enabled();
    const std::uint64_t reportsBefore = reports_.count;

    bool acted = true;
    switch (e.kind) {
    case Event::Kind::Click:
        acted = before.buttons.Enabled(e.button);
        if (acted)
            control_.Click(e.button);
        break;
    case Event::Kind::Action:
        // Execute checks the gate itself; whether it may act is decided here independently.
        acted = !e.action->gate || before.buttons.Enabled(*e.action->gate);
        // Execute is called even when the gate is closed. Check then demands that nothing changed,
        // which tests the gate inside Execute.
        control_.Execute(*e.action);
        break;
    case Event::Kind::Tick:
        acted = timerBefore;
        if (acted)
            control_.Timer1Timer();
        break;
    // This only sets how the fake timer answers from now on. It counts as having acted, and Check
    // still requires the display, the trace position and the timer to be as they were.
    case Event::Kind::Refuse:
        timer_.refuse = e.refuse;
        break;
    }
    return Check(e, acted, before, due, timerBefore, reportsBefore);
}

// Returns the first broken rule as text, or an empty string. The model members are updated along
// the way, so it must run exactly once for each event.
std::string CheckedForm::Check(const Event& e, bool acted, const State& before, int due,
                               bool timerBefore, std::uint64_t reportsBefore) {
    const View& d = trace_.GetView();
    const Buttons& buttons = control_.GetButtons();
    const bool autoOn = control_.Auto();
    const bool autoBefore = before.autoOn;
    const int next = trace_.NextStep();
    const int pattern = PatternOf(buttons);
    const std::uint64_t newReports = reports_.count - reportsBefore;
    std::ostringstream fail;

    // The rules for every event.
    if (pattern < 0)
        fail << "the buttons show no pattern: " << Flags(buttons);
    else if (next < 0 || next > step::kLast)
        fail << "NextStep " << next << " is outside 0.." << step::kLast;
    else if (HighlightedLines(d) != (pattern == 0 ? 0 : 1))
        fail << HighlightedLines(d) << " lines highlighted with the buttons " << Flags(buttons);
    else if (pattern == 0 && next != 0)
        fail << "NextStep " << next << " in Idle";
    else if (autoOn != (pattern == 2))
        fail << "Auto is " << autoOn << " with the buttons " << Flags(buttons);
    else if (timer_.Enabled() && pattern != 2)
        fail << "the timer is enabled with the buttons " << Flags(buttons);
    else if (newReports > 1 || (newReports == 1 && !timer_.refuse) || !reports_.allNoTimer)
        fail << newReports << " error reports from one event (the timer "
             << (timer_.refuse ? "refuses" : "accepts") << ")";
    if (!fail.str().empty())
        return fail.str();

    // In automatic running a disabled timer is accepted only after a reported refusal. The flag
    // remembers that across later events that report nothing, and falls once the timer runs again
    // or automatic running ends.
    counts_.refusals += newReports;
    if (newReports == 1)
        stalled_ = true;
    if (timer_.Enabled() || pattern != 2)
        stalled_ = false;
    if (pattern == 2 && !timer_.Enabled() && !stalled_)
        return "automatic running with no timer, and no refusal reported";

    // An event that could not act is judged as a copy, the effect that must leave everything
    // unchanged.
    const Effect effect = acted ? EffectOf(e) : Effect::Copy;
    if (!acted)
        ++counts_.idle;
    const bool refused = newReports == 1;
    auto unchanged = [&]() -> std::string {
        if (!(d == before.trace.GetView()) || !(buttons == before.buttons))
            return "the display changed";
        if (next != due || autoOn != autoBefore || timer_.Enabled() != timerBefore)
            return "NextStep, Auto or the timer changed";
        if (newReports != 0)
            return "an error was reported";
        return {};
    };

    switch (effect) {
    case Effect::Copy:
    case Effect::Refuse: {
        std::string why = unchanged();
        return why.empty() ? why : (acted ? "" : "an event that could not act: ") + why;
    }
    case Effect::Start:
    case Effect::Auto: {
        const bool isAuto = effect == Effect::Auto;
        if (trace_.LastStep().step != step::kRandomize || next != step::kFillLoop)
            return "a new run did not run step 0 at once";
        if (pattern != (isAuto ? 2 : 1))
            return "a new run shows the buttons " + Flags(buttons);
        // The timer must be enabled exactly when it was not refused, so equal values are the
        // error. The check after a tick works the same way.
        if (isAuto && timer_.Enabled() == refused)
            return "Auto left the timer " + std::string(refused ? "enabled" : "disabled");
        if (!isAuto && timer_.Enabled())
            return "Start left the timer enabled";
        if (inRun_)
            ++counts_.stoppedRuns; // cannot happen: Start and Auto are idle buttons
        inRun_ = true;
        // Step 0 has already run as part of starting, so the count begins at 1, while the empty
        // list means Back has nothing to undo yet.
        earlier_.clear();
        countable_ = true;
        runSteps_ = 1;
        ++counts_.steps;
        return {};
    }
    case Effect::Next:
    case Effect::Tick: {
        if (!inRun_)
            return "a step outside a run";
        // The step that ran must be the one NextStep announced before the event.
        if (trace_.LastStep().step != due)
            return "step " + std::to_string(due) + " was due, step " +
                   std::to_string(trace_.LastStep().step) + " ran";
        ++runSteps_;
        ++counts_.steps;
        // Saving the state from before the step is what lets the Back case compare whole traces
        // later.
        earlier_.push_back(before.trace);
        // The last step ends the run, returns the buttons to Idle and empties the earlier states,
        // so a Back after it must change nothing.
        if (due == step::kLast) {
            inRun_ = false;
            earlier_.clear();
            ++counts_.finishedRuns;
            if (pattern != 0 || timer_.Enabled())
                return "the last step left the buttons " + Flags(buttons) + " or the timer enabled";
            return CheckFinishedRun();
        }
        if (next == due)
            return "step " + std::to_string(due) + " left NextStep where it was";
        if (Flags(buttons) != Flags(before.buttons))
            return "a step changed the buttons to " + Flags(buttons);
        if (effect == Effect::Tick && timer_.Enabled() == refused)
            return "a tick left the timer " + std::string(refused ? "enabled" : "disabled");
        if (effect == Effect::Next && timer_.Enabled())
            return "Next left the timer enabled";
        return {};
    }
    case Effect::Stop:
        if (pattern != 0 || next != 0 || timer_.Enabled())
            return "Stop did not return to Idle";
        if (const auto lines = test::ScreenLines(d.Memo1().Text());
            lines.empty() || lines.back() != kEndMessage)
            return "Stop did not write the end message";
        if (inRun_)
            ++counts_.stoppedRuns;
        inRun_ = false;
        earlier_.clear();
        return {};
    case Effect::Pause: {
        if (autoOn == autoBefore || next != due)
            return "Pause did not switch Auto alone";
        // The expected buttons are the old ones with only the pattern switched, so a change to any
        // other part of their state fails the comparison.
        Buttons expected = before.buttons;
        expected.SetPattern(autoOn ? Pattern::Auto : Pattern::Manual);
        if (!(buttons == expected) || !(trace_ == before.trace))
            return "Pause changed more than the buttons, or set " + Flags(buttons);
        if (timer_.Enabled() != (autoOn && !refused))
            return "Pause left the timer " + std::string(timer_.Enabled() ? "enabled" : "disabled");
        return {};
    }
    case Effect::Back: {
        // Back puts the whole state before the last step of this run back, generator included,
        // in manual running; with no earlier state it does nothing.
        if (earlier_.empty()) {
            const std::string why = unchanged();
            return why.empty() ? why : "Back with no earlier state: " + why;
        }
        // Taken by value, because pop_back destroys the element it came from.
        const Trace expected = earlier_.back();
        earlier_.pop_back();
        if (!(trace_ == expected) || autoOn || !buttons.HasPattern(Pattern::Manual))
            return "Back did not bring back the state before step " +
                   std::to_string(expected.NextStep());
        if (timer_.Enabled() || newReports != 0)
            return "Back left the timer enabled or reported an error";
        --runSteps_; // the step is undone: the run's length counts it only when it runs again
        ++counts_.backs;
        return {};
    }
    case Effect::Unknown: {
        countable_ = false; // its steps are not counted here
        // A navigation may begin a run and take steps, or go back to an earlier one: what Back
        // will bring back follows it, each step as Next would have taken it.
        if (!trace_.Running()) {
            inRun_ = false;
            earlier_.clear();
            return {};
        }
        // History gives the number of steps that can be undone, and the list must end up with as
        // many entries. With 8 entries and a History of 5 the navigation went back, and entries 5,
        // 6 and 7 are dropped.
        const std::uint64_t states = control_.History();
        if (inRun_ && states <= earlier_.size()) {
            earlier_.erase(earlier_.begin() + static_cast<std::ptrdiff_t>(states), earlier_.end());
            return {};
        }
        Trace replay = before.trace;
        if (!inRun_) {
            inRun_ = true;
            earlier_.clear();
            replay.Begin();
        }
        // For a move forward, a copy of the old trace is stepped on its own, storing the state
        // before each step. From 3 entries to a History of 6 it takes three steps, after which it
        // must equal the real trace.
        while (earlier_.size() < states) {
            earlier_.push_back(replay);
            replay.DoStep();
        }
        if (!(replay == trace_))
            return "a navigation does not show the step that Next would have shown";
        return {};
    }
    }
    return {};
}

// The first line holds the values as drawn and the third the same values sorted; 5 4 3 2 2 must
// come back as 2 2 3 4 5, duplicates included.
std::string CheckedForm::CheckFinishedRun() const {
    const std::vector<std::string> lines = test::ScreenLines(trace_.GetView().Memo1().Text());
    std::ostringstream fail;
    if (lines.size() != 4 || !lines[1].empty() || lines[3] != kEndMessage) {
        fail << "the screen of a finished run is not values, blank, sorted, message: "
             << trace_.GetView().Memo1().Text();
        return fail.str();
    }
    const std::vector<int> first = Numbers(lines[0]);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // The size is tested first, so front and back are not reached on an empty vector.
    if (first.size() != kCells || sorted.front() < 2 || sorted.back() > 5)
        fail << "the first line holds no five values 2..5: " << lines[0];
    else if (Numbers(lines[2]) != sorted)
        fail << "the sorted line '" << lines[2] << "' is not '" << lines[0] << "' sorted";
    // A navigation may have taken steps that runSteps_ did not count, so a run that contained one
    // is checked for its values but not its length.
    if (!fail.str().empty() || !countable_)
        return fail.str();
    test::Values drawn{};
    // The size check above guarantees exactly kCells values to copy.
    std::copy(first.begin(), first.end(), drawn.begin());
    const test::SortCount c = test::CountSort(drawn);
    if (runSteps_ != test::RunLength(c))
        fail << "the run of '" << lines[0] << "' took " << runSteps_ << " steps, not "
             << test::RunLength(c) << " (" << c.passes << " passes, " << c.exchanges
             << " exchanges)";
    return fail.str();
}

} // namespace bubble
