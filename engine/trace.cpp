#include "trace.h"

#include "listing.h"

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

Shape MakeFixedShape() {
    Shape s;
    for (const ListingLine& line : kListing)
        s.lines.push_back({std::string(line.text), line.group});
    s.variables = {{"m", Type::Integer, true, 1, kCells},
                   {"x", Type::Integer},
                   {"temp", Type::Integer},
                   {"isswap", Type::Boolean}};
    s.result = var::kM;
    return s;
}

// The kind of statement each step executes, by step number.
constexpr StepKind kKinds[] = {
    StepKind::Begin,    StepKind::ForStart, StepKind::Assign,  StepKind::ForNext,
    StepKind::ForStart, StepKind::Write,    StepKind::ForNext, StepKind::Writeln,
    StepKind::Assign,   StepKind::ForStart, StepKind::If,      StepKind::Assign,
    StepKind::Assign,   StepKind::Assign,   StepKind::Assign,  StepKind::ForNext,
    StepKind::Until,    StepKind::ForStart, StepKind::Write,   StepKind::ForNext,
    StepKind::Stop,
};
static_assert(std::size(kKinds) == step::kLast + 1);

} // namespace

const Shape& FixedShape() {
    static const Shape shape = MakeFixedShape();
    return shape;
}

Trace::Trace(Random random, std::string endMessage)
    : random_(random), endMessage_(std::move(endMessage)), view_(FixedShape()) {
    last_.accesses.reserve(kCells);
}

void Trace::Begin() {
    NextStep_ = 0;
    DoStep();
}

void Trace::DoStep() {
    const int step = NextStep_;
    last_.Reset(step, kKinds[step]);
    Execute(step);
    Paint(last_, view_);
}

void Trace::Stop() {
    last_.Reset(step::kStop, StepKind::Stop);
    Finish(Ending::Stopped);
    Paint(last_, view_);
}

void Trace::Finish(Ending ending) {
    NextStep_ = 0;
    last_.ending = ending;
    if (ending == Ending::Finished)
        for (int i = 1; i <= kCells; ++i)
            Read(var::kM, i); // the values the run ends with
    Printed(Output::Message, endMessage_);
}

void Trace::Note(int variable, int index, bool written) {
    Value value;
    switch (variable) {
    case var::kM:
        value = Value::Integer(m(index));
        break;
    case var::kX:
        value = Value::Integer(x_);
        break;
    case var::kTemp:
        value = Value::Integer(temp_);
        break;
    default:
        value = Value::Boolean(isswap_);
        break;
    }
    last_.accesses.push_back({variable, variable == var::kM ? index : 0, written, value});
}

void Trace::Printed(Output output, std::string_view text) {
    last_.output = output;
    last_.text.assign(text); // keeps the report's storage: a step allocates nothing
}

void Trace::Execute(int step) {
    // What each step does to the traced variables, and what it reports: the line, the
    // variables it reads and writes in that order, a test's outcome, its output.
    switch (step) {
    case step::kRandomize:
        random_.BeginRun();
        Printed(Output::Clear);
        m_.fill(0);
        HighlightLine(7);
        NextStep_ = step::kFillLoop;
        break;
    case step::kFillLoop: // for x := 1 to 5 do
        HighlightLine(8);
        x_ = 1;
        Wrote(var::kX);
        NextStep_ = step::kDraw;
        break;
    case step::kDraw: // m[x] := random(4)+2
        HighlightLine(9);
        m(x_) = random_(4) + 2;
        Wrote(var::kM, x_);
        NextStep_ = step::kFillNext;
        break;
    case step::kFillNext: // for x := 1 to 5 do: the next x
        HighlightLine(8);
        ++x_;
        Wrote(var::kX);
        NextStep_ = x_ > 5 ? step::kWriteLoop : step::kDraw;
        break;
    case step::kWriteLoop: // for x := 1 to 5 do
        HighlightLine(10);
        x_ = 1;
        Wrote(var::kX);
        NextStep_ = step::kWrite;
        break;
    case step::kWrite: // write(m[x]:5)
        Read(var::kM, x_);
        Printed(Output::Write, Field5(m(x_)));
        HighlightLine(11);
        NextStep_ = step::kWriteNext;
        break;
    case step::kWriteNext: // for x := 1 to 5 do: the next x
        ++x_;
        Wrote(var::kX);
        HighlightLine(10);
        NextStep_ = x_ > 5 ? step::kWriteln : step::kWrite;
        break;
    case step::kWriteln: // writeln
        HighlightLine(12);
        Printed(Output::NewLine);
        NextStep_ = step::kPass;
        break;
    case step::kPass: // isswap := false
        HighlightLine(14);
        isswap_ = false;
        Wrote(var::kIsSwap);
        NextStep_ = step::kCompareLoop;
        break;
    case step::kCompareLoop: // for x := 1 to 4 do
        HighlightLine(15);
        x_ = 1;
        Wrote(var::kX);
        NextStep_ = step::kCompare;
        break;
    case step::kCompare: // if m[x] > m[x+1] then
        HighlightLine(16);
        Read(var::kM, x_);
        Read(var::kM, x_ + 1);
        last_.compare = Compare::Greater;
        last_.hasOutcome = true;
        last_.outcome = m(x_) > m(x_ + 1);
        NextStep_ = last_.outcome ? step::kSaveLeft : step::kCompareNext;
        break;
    case step::kSaveLeft: // temp := m[x]
        HighlightLine(18);
        temp_ = m(x_);
        Read(var::kM, x_);
        Wrote(var::kTemp);
        NextStep_ = step::kMoveLeft;
        break;
    case step::kMoveLeft: // m[x] := m[x+1]
        HighlightLine(19);
        m(x_) = m(x_ + 1);
        Read(var::kM, x_ + 1);
        Wrote(var::kM, x_);
        NextStep_ = step::kPutRight;
        break;
    case step::kPutRight: // m[x+1] := temp
        HighlightLine(20);
        m(x_ + 1) = temp_;
        Read(var::kTemp);
        Wrote(var::kM, x_ + 1);
        NextStep_ = step::kSwapped;
        break;
    case step::kSwapped: // isswap := true
        HighlightLine(21);
        isswap_ = true;
        Wrote(var::kIsSwap);
        NextStep_ = step::kCompareNext;
        break;
    case step::kCompareNext: // for x := 1 to 4 do: the next x
        HighlightLine(15);
        ++x_;
        Wrote(var::kX);
        NextStep_ = x_ > 4 ? step::kUntil : step::kCompare;
        break;
    case step::kUntil: // until not(isswap)
        HighlightLine(23);
        Read(var::kIsSwap);
        last_.hasOutcome = true;
        last_.outcome = !isswap_;
        NextStep_ = isswap_ ? step::kPass : step::kSortedLoop;
        break;
    case step::kSortedLoop: // for x := 1 to 5 do, after one more new line
        HighlightLine(24);
        x_ = 1;
        Wrote(var::kX);
        Printed(Output::NewLine);
        NextStep_ = step::kWriteSorted;
        break;
    case step::kWriteSorted: // write(m[x]:5)
        Read(var::kM, x_);
        Printed(Output::Write, Field5(m(x_)));
        HighlightLine(25);
        NextStep_ = step::kSortedNext;
        break;
    case step::kSortedNext: // for x := 1 to 5 do: the next x
        ++x_;
        Wrote(var::kX);
        HighlightLine(24);
        NextStep_ = x_ > 5 ? step::kStop : step::kWriteSorted;
        break;
    default: // step::kStop: end.
        Finish(Ending::Finished);
        break;
    }
}

} // namespace bubble
