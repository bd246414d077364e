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
    b.mark = Mark::None;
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
    last_ = StepReport{};
    last_.step = step;
    Execute(step);
    if (step == step::kStop)
        return TimerOrder::Disable; // Stop disabled it
    return Auto ? TimerOrder::Enable : TimerOrder::None;
}

TimerOrder Trace::bbStopClick() {
    last_ = StepReport{};
    last_.step = step::kStop;
    Auto = false;
    NextStep_ = 0;
    Highlight(0);
    display_.HighlightCell(0, true);
    for (Box* b : {&display_.xx, &display_.lTemp, &display_.lIsSwap})
        *b = Box{};
    for (int i = 1; i <= kCells; ++i)
        display_.Cell(i).caption = "?!";
    display_.SetPattern(Pattern::Idle);
    display_.Memo1.Add(endMessage_);
    Printed(Output::Message);
    return TimerOrder::Disable;
}

void Trace::Highlight(int line) {
    display_.HighlightLine(line);
    last_.line = line;
}

void Trace::Note(Variable v, int index, bool written) {
    std::int32_t value = 0;
    switch (v) {
    case Variable::M:
        value = m(index);
        break;
    case Variable::X:
        value = x_;
        break;
    case Variable::Temp:
        value = temp_;
        break;
    case Variable::IsSwap:
        value = isswap_ ? 1 : 0;
        break;
    }
    last_.Add({v, v == Variable::M ? index : 0, written, value});
}

void Trace::Printed(Output output, std::int32_t written) {
    last_.output = output;
    last_.written = written;
}

void Trace::Execute(int step) {
    // Each step marks the display as the window shows it (the line, and which cells and boxes
    // are written, read or idle) and, beside that, notes what the traced statement did.
    Display& d = display_;
    switch (step) {
    case step::kRandomize:
        random_.BeginRun();
        d.Memo1.Clear();
        Printed(Output::Clear);
        m_.fill(0);
        d.HighlightCell(0, true);
        Highlight(7);
        NextStep_ = step::kFillLoop;
        break;
    case step::kFillLoop: // for x := 1 to 5 do
        Highlight(8);
        x_ = 1;
        Wrote(Variable::X);
        d.ShowX(1);
        NextStep_ = step::kDraw;
        break;
    case step::kDraw: // m[x] := random(4)+2
        Highlight(9);
        m(x_) = random_(4) + 2;
        Wrote(Variable::M, x_);
        d.Cell(x_).caption = std::to_string(m(x_));
        Idle(d.xx);
        d.HighlightCell(x_, true);
        NextStep_ = step::kFillNext;
        break;
    case step::kFillNext: // for x := 1 to 5 do: the next x
        Highlight(8);
        ++x_;
        Wrote(Variable::X);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? step::kWriteLoop : step::kDraw;
        break;
    case step::kWriteLoop: // for x := 1 to 5 do
        Highlight(10);
        x_ = 1;
        Wrote(Variable::X);
        d.ShowX(1);
        NextStep_ = step::kWrite;
        break;
    case step::kWrite: // write(m[x]:5)
        d.Memo1.Write(Field5(m(x_)));
        Read(Variable::M, x_);
        Printed(Output::Write, m(x_));
        Idle(d.xx);
        d.HighlightCell(x_, false);
        Highlight(11);
        NextStep_ = step::kWriteNext;
        break;
    case step::kWriteNext: // for x := 1 to 5 do: the next x
        ++x_;
        Wrote(Variable::X);
        Highlight(10);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? step::kWriteln : step::kWrite;
        break;
    case step::kWriteln: // writeln
        Highlight(12);
        Idle(d.xx);
        d.Memo1.NewLine();
        Printed(Output::NewLine);
        NextStep_ = step::kPass;
        break;
    case step::kPass: // isswap := false
        Highlight(14);
        isswap_ = false;
        Wrote(Variable::IsSwap);
        d.lIsSwap = {"F", Mark::Written};
        d.HighlightCell(0, true);
        NextStep_ = step::kCompareLoop;
        break;
    case step::kCompareLoop: // for x := 1 to 4 do
        Highlight(15);
        Idle(d.lIsSwap);
        x_ = 1;
        Wrote(Variable::X);
        d.ShowX(1);
        NextStep_ = step::kCompare;
        break;
    case step::kCompare: // if m[x] > m[x+1] then
        Highlight(16);
        Idle(d.xx);
        Read(Variable::M, x_);
        Read(Variable::M, x_ + 1);
        d.HighlightCell(x_, false);
        d.Cell(x_ + 1).mark = Mark::Read;
        NextStep_ = m(x_) > m(x_ + 1) ? step::kSaveLeft : step::kCompareNext;
        break;
    case step::kSaveLeft: // temp := m[x]
        Highlight(18);
        temp_ = m(x_);
        Read(Variable::M, x_);
        Wrote(Variable::Temp);
        d.lTemp = {std::to_string(temp_), Mark::Written};
        d.HighlightCell(x_, false);
        NextStep_ = step::kMoveLeft;
        break;
    case step::kMoveLeft: // m[x] := m[x+1]
        Highlight(19);
        Idle(d.lTemp);
        m(x_) = m(x_ + 1);
        Read(Variable::M, x_ + 1);
        Wrote(Variable::M, x_);
        d.Cell(x_).caption = std::to_string(m(x_));
        d.HighlightCell(x_, true);
        d.Cell(x_ + 1).mark = Mark::Read;
        NextStep_ = step::kPutRight;
        break;
    case step::kPutRight: // m[x+1] := temp
        Highlight(20);
        m(x_ + 1) = temp_;
        Read(Variable::Temp);
        Wrote(Variable::M, x_ + 1);
        d.Cell(x_ + 1).caption = std::to_string(m(x_ + 1));
        d.HighlightCell(x_ + 1, true);
        d.lTemp.mark = Mark::Read;
        NextStep_ = step::kSwapped;
        break;
    case step::kSwapped: // isswap := true
        Highlight(21);
        d.HighlightCell(0, true);
        Idle(d.lTemp);
        isswap_ = true;
        Wrote(Variable::IsSwap);
        d.lIsSwap = {"T", Mark::Written};
        NextStep_ = step::kCompareNext;
        break;
    case step::kCompareNext: // for x := 1 to 4 do: the next x
        Highlight(15);
        ++x_;
        Wrote(Variable::X);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        Idle(d.lIsSwap);
        NextStep_ = x_ > 4 ? step::kUntil : step::kCompare;
        break;
    case step::kUntil: // until not(isswap)
        Highlight(23);
        Idle(d.xx);
        Read(Variable::IsSwap);
        d.lIsSwap.mark = Mark::Read;
        NextStep_ = isswap_ ? step::kPass : step::kSortedLoop;
        break;
    case step::kSortedLoop: // for x := 1 to 5 do, after one more new line
        Highlight(24);
        Idle(d.lIsSwap);
        x_ = 1;
        Wrote(Variable::X);
        d.ShowX(1);
        d.Memo1.NewLine();
        Printed(Output::NewLine);
        NextStep_ = step::kWriteSorted;
        break;
    case step::kWriteSorted: // write(m[x]:5)
        d.Memo1.Write(Field5(m(x_)));
        Read(Variable::M, x_);
        Printed(Output::Write, m(x_));
        Idle(d.xx);
        d.HighlightCell(x_, false);
        Highlight(25);
        NextStep_ = step::kSortedNext;
        break;
    case step::kSortedNext: // for x := 1 to 5 do: the next x
        ++x_;
        Wrote(Variable::X);
        Highlight(24);
        d.HighlightCell(0, true);
        d.ShowX(x_);
        NextStep_ = x_ > 5 ? step::kStop : step::kWriteSorted;
        break;
    default: // step::kStop: end.
        bbStopClick();
        last_.finished = true;
        break;
    }
}

} // namespace bubble
