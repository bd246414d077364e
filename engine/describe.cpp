/*
 * Turns a step report or a box into a short English phrase. Describe sorts the report's accesses
 * into things done and values read, adds the screen output to the first list, and joins both
 * behind the line number. Each function builds its text from its arguments and constants alone, so
 * calls need no order.
 */
#include "describe.h"

#include "trace.h"

#include <string_view>
#include <vector>

namespace bubble {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // A text of blanks only has no first character to start from, and substr at npos would throw.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string ValueText(const Access& a) {
    if (a.variable == Variable::IsSwap)
        return a.value != 0 ? "true" : "false";
    return std::to_string(a.value);
}

std::string Named(const Access& a) {
    return VariableName(a.variable, a.index);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts)
        s += (s.empty() ? "" : ", ") + p;
    return s;
}

} // namespace

std::string VariableName(Variable v, int index) {
    switch (v) {
    case Variable::M:
        return "m[" + std::to_string(index) + "]";
    case Variable::X:
        return "X";
    case Variable::Temp:
        return "TEMP";
    case Variable::IsSwap:
        return "ISSWAP";
    }
    return {};
}

std::string Describe(const StepReport& r) {
    if (r.step < 0)
        return {};
    // Returns before the accesses are looked at, so a message step is told without its line or its
    // reads.
    if (r.output == Output::Message)
        return std::string("Stop: ") + kEndMessage;

    std::vector<std::string> done, reads;
    for (const Access& a : r.Accesses()) {
        if (a.written)
            done.push_back(Named(a) + " := " + ValueText(a));
        else
            reads.push_back(Named(a) + " = " + ValueText(a));
    }
    // Both reads move into one phrase, and reads is emptied so that the values are not repeated in
    // parentheses: cells holding 4 and 2 give "compare m[1] = 4 with m[2] = 2".
    if (r.Compares() && done.empty() && reads.size() == 2) {
        done.push_back("compare " + reads[0] + " with " + reads[1]);
        reads.clear();
    }
    switch (r.output) {
    case Output::Clear:
        done.push_back("clear the screen");
        break;
    case Output::Write:
        done.push_back("write " + std::to_string(r.written));
        break;
    case Output::NewLine:
        done.push_back("new line");
        break;
    case Output::None:
    case Output::Message:
        break;
    }

    std::string s = "line " + std::to_string(r.line) + ": ";
    if (done.empty() && reads.empty()) // a step that only moves on: its statement
        return r.line >= 1 && r.line <= kListingLines ? LineName(r.line) : s;
    if (done.empty())
        return s + "read " + Joined(reads);
    s += Joined(done);
    if (!reads.empty())
        s += " (read " + Joined(reads) + ")";
    return s;
}

std::string LineName(int line) {
    return "line " + std::to_string(line) + ": " + std::string(Trimmed(Listing(line).text));
}

std::string BoxDescription(const Box& box) {
    std::string value = box.caption;
    if (value == "?!")
        value = "unknown";
    else if (value == "T")
        value = "true";
    else if (value == "F")
        value = "false";
    switch (box.mark) {
    case Mark::Written:
        return value + ", " + kWritten;
    case Mark::Read:
        return value + ", " + kRead;
    case Mark::None:
        break;
    }
    return value;
}

} // namespace bubble
