#include "trace.h"

#include <cstdio>
#include <string>

namespace bubble {
namespace {

// write(v:5): the value right-aligned in a field of five characters.
std::string Field5(std::int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", static_cast<int>(v));
    return buf;
}

void Idle(Box& b) {
    b.color = clInfoBk;
}

} // namespace

TimerOrder Trace::bbStartClick() {
    display_.SetPattern(Pattern::Manual);
    Auto = false;
    NextStep_ = 0;
    return DoStep();
}

TimerOrder Trace::DoStep() {
    const int step = NextStep_;
    Execute(step);
    lastStep_ = step;
    if (step == kLastStep)
        return TimerOrder::Disable; // Stop disabled it
    return Auto ? TimerOrder::Enable : TimerOrder::None;
}

TimerOrder Trace::bbStopClick() {
    Auto = false;
    NextStep_ = 0;
    display_.HighlightLine(0);
    display_.HighlightCell(0, true);
    for (Box* b : {&display_.xx, &display_.lTemp, &display_.lIsSwap})
        *b = Box{};
    for (int i = 1; i <= kCells; ++i)
        display_.Cell(i).caption = "?!";
    display_.SetPattern(Pattern::Idle);
    display_.Memo1.Add(kEndMessage);
    lastStep_ = kStopStep;
    return TimerOrder::Disable;
}

StepReport Trace::LastStep() const {
    StepReport r;
    r.step = lastStep_;
    if (lastStep_ < 0)
        return r;
    for (int k = 1; k <= kListingLines; ++k)
        if (display_.CodeColor(k) == clYellow)
            r.line = k;
    // Yellow is what the step wrote, light orange what it read.
    auto add = [&r](const Box& b, Variable v, int index, std::int32_t value) {
        if (b.color == clYellow || b.color == clLightOrange)
            r.Add({v, index, b.color == clYellow, value});
    };
    for (int i = 1; i <= kCells; ++i)
        add(display_.Cell(i), Variable::M, i, M(i));
    add(display_.xx, Variable::X, 0, x_);
    add(display_.lTemp, Variable::Temp, 0, temp_);
    add(display_.lIsSwap, Variable::IsSwap, 0, isswap_ ? 1 : 0);
    switch (lastStep_) {
    case 0:
        r.output = Output::Clear;
        break;
    case 5:
    case 18:
        r.output = Output::Write;
        r.written = M(x_);
        break;
    case 7:
    case 17:
        r.output = Output::NewLine;
        break;
    case kStopStep:
        r.output = Output::Message;
        break;
    default:
        break;
    }
    return r;
}

void Trace::Execute(int step) {
    Display& d = display_;
    switch (step) {
    case 0: // randomize
        random_.BeginRun();
        d.Memo1.Clear();
        m_.fill(0);
        d.HighlightCell(0, true);
        d.HighlightLine(7);
        NextStep_ = 1;
        break;
    case 1: // for x := 1 to 5 do (start)
        d.HighlightLine(8);
        x_ = 1;
        d.ShowX(1);
        NextStep_ = 2;
        break;
    case 2: // m[x] := random(4)+2
        d.HighlightLine(9);
        m(x_) = random_(4) + 2;
        d.Cell(x_).caption = std::to_string(m(x_));
        Idle(d.xx);
        d.HighlightCell(x_, true);
        NextStep_ = 3;
        break;
    case 3: // for x := 1 to 5 do (next x)
        d.HighlightLine(8);
        ++x_;
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? 4 : 2;
        break;
    case 4: // for x := 1 to 5 do (start)
        d.HighlightLine(10);
        x_ = 1;
        d.ShowX(1);
        NextStep_ = 5;
        break;
    case 5: // write(m[x]:5)
        d.Memo1.Write(Field5(m(x_)));
        Idle(d.xx);
        d.HighlightCell(x_, false);
        d.HighlightLine(11);
        NextStep_ = 6;
        break;
    case 6: // for x := 1 to 5 do (next x)
        ++x_;
        d.HighlightLine(10);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? 7 : 5;
        break;
    case 7: // writeln
        d.HighlightLine(12);
        Idle(d.xx);
        d.Memo1.NewLine();
        NextStep_ = 8;
        break;
    case 8: // isswap := false
        d.HighlightLine(14);
        isswap_ = false;
        d.lIsSwap = {"F", clYellow};
        d.HighlightCell(0, true);
        NextStep_ = 9;
        break;
    case 9: // for x := 1 to 4 do (start)
        d.HighlightLine(15);
        Idle(d.lIsSwap);
        x_ = 1;
        d.ShowX(1);
        NextStep_ = 10;
        break;
    case 10: // if m[x] > m[x+1] then
        d.HighlightLine(16);
        Idle(d.xx);
        d.HighlightCell(x_, false);
        d.Cell(x_ + 1).color = clLightOrange;
        NextStep_ = m(x_) > m(x_ + 1) ? 11 : 15;
        break;
    case 11: // temp := m[x]
        d.HighlightLine(18);
        temp_ = m(x_);
        d.lTemp = {std::to_string(temp_), clYellow};
        d.HighlightCell(x_, false);
        NextStep_ = 12;
        break;
    case 12: // m[x] := m[x+1]
        d.HighlightLine(19);
        Idle(d.lTemp);
        m(x_) = m(x_ + 1);
        d.Cell(x_).caption = std::to_string(m(x_));
        d.HighlightCell(x_, true);
        d.Cell(x_ + 1).color = clLightOrange;
        NextStep_ = 13;
        break;
    case 13: // m[x+1] := temp
        d.HighlightLine(20);
        m(x_ + 1) = temp_;
        d.Cell(x_ + 1).caption = std::to_string(m(x_ + 1));
        d.HighlightCell(x_ + 1, true);
        d.lTemp.color = clLightOrange;
        NextStep_ = 14;
        break;
    case 14: // isswap := true
        d.HighlightLine(21);
        d.HighlightCell(0, true);
        Idle(d.lTemp);
        isswap_ = true;
        d.lIsSwap = {"T", clYellow};
        NextStep_ = 15;
        break;
    case 15: // for x := 1 to 4 do (next x)
        d.HighlightLine(15);
        ++x_;
        d.HighlightCell(0, true);
        d.ShowX(x_);
        Idle(d.lIsSwap);
        NextStep_ = x_ > 4 ? 16 : 10;
        break;
    case 16: // until not(isswap)
        d.HighlightLine(23);
        Idle(d.xx);
        d.lIsSwap.color = clLightOrange;
        NextStep_ = isswap_ ? 8 : 17;
        break;
    case 17: // for x := 1 to 5 do (start), after one more new line
        d.HighlightLine(24);
        Idle(d.lIsSwap);
        x_ = 1;
        d.ShowX(1);
        d.Memo1.NewLine();
        NextStep_ = 18;
        break;
    case 18: // write(m[x]:5)
        d.Memo1.Write(Field5(m(x_)));
        Idle(d.xx);
        d.HighlightCell(x_, false);
        d.HighlightLine(25);
        NextStep_ = 19;
        break;
    case 19: // for x := 1 to 5 do (next x)
        ++x_;
        d.HighlightLine(24);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? 20 : 18;
        break;
    default: // 20: end.
        bbStopClick();
        break;
    }
}

} // namespace bubble
