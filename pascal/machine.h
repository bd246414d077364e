#pragma once
// The machine that runs a compiled program one visible step at a time. Its whole state is a
// plain value (the variables' values, the next step, the input and the random generator), and
// the compiled code is shared and never changed, so a copy steps exactly as its original.
//
// Each step reports what it did in a StepReport: the statement's kind and place, the variables
// it read (in the order it read them, an index alone never counts) and then the one it wrote,
// with their values, a test's comparison and outcome, and what it printed. A runtime error
// ends the run on the step that failed: its report is a Stop, Failed, with Free Pascal's error
// number, where the failing operator stands; the error's facts are kept (Error()).

#include "code.h"
#include "diagnostic.h"
#include "random.h"
#include "reals.h"
#include "report.h"
#include "shared_pages.h"
#include "state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bubble::pascal {

class Machine {
public:
    Machine(std::shared_ptr<const Code> code, Random random);

    // A new run, at its first step: every variable 0 (false), the input read again from its
    // start, the random generator's script from its first value.
    void Reset();
    // Runs the next step and reports it. Does nothing while the run has ended or waits for
    // input.
    void Step(StepReport& report);
    bool Running() const { return running_; }
    // The kind of the step the next Step runs (Stop: the run's end).
    StepKind NextKind() const { return code_->steps[static_cast<std::size_t>(next_)].kind; }
    // Ends the run where it stands (Stop).
    void End() { running_ = false; }
    // The next step reads, and the input holds too little for it while more may come.
    bool NeedsInput() const { return code_->reads && Waits(); }
    // It needs input for crt's readkey: one key, without waiting for a line.
    bool WantsKey() const;
    // The listing line of the step that runs next.
    int NextLine() const { return code_->steps[static_cast<std::size_t>(next_)].where.line; }

    // The program's standard input: text added as it comes, then closed (the end of the input:
    // a read finds 0 there, as Free Pascal's does). The input is one log shared by every copy
    // of the machine, which only grows: a copy restored for Back reads again what was typed
    // after it was taken, without asking. Each copy keeps its own place in it.
    void AddInput(std::string_view text) { input_->text.append(text); }
    void CloseInput() { input_->closed = true; }
    bool InputClosed() const { return input_->closed; }

    const RuntimeError& Error() const { return error_; }
    const Code& GetCode() const { return *code_; }
    std::int64_t Steps() const { return steps_; }

    // The run's state as ProgramState offers it (state.h): a variable is its place in the
    // shape, which is its place in Code::variables too. The frame of a call that the last step
    // returned from is still there until the next step runs, so that the return shows it.
    int Frames() const { return static_cast<int>(frames_.size()); }
    FrameInfo FrameAt(int frame) const;
    // The frame of the call the last step returned from goes now (the next step waits for
    // input, and the state shows where it waits).
    void Settle() {
        if (leaving_)
            Leave();
    }
    Value Get(const Place& place) const;
    Place Target(int frame, int variable) const;
    int Touched(int frame, int variable) const;

private:
    struct Stopped {}; // thrown when a step fails; error_ holds why

    // A call under way; frames_[0] is the program's own.
    struct Frame {
        int routine = -1;
        int link = 0;           // the frame of the call of the routine it is declared in
        std::size_t base = 0;   // its values' place in values_
        std::size_t arrays = 0; // its arrays' highest touched indexes' place in touched_
        int callLine = 0;       // the statement that called it
        int callColumn = 0;
        int returnTo = -1;          // the step after it returns
        std::size_t memoStart = 0;  // its results in memo_
        std::size_t textsStart = 0; // and in textMemo_
        bool keepsResult = false;   // a function called in an expression: its result goes to memo_
        int done = 0;               // items of its suspended write or read already done
    };

    std::size_t FrameOf(const Variable& v) const;
    std::size_t Base(const Variable& v) const;
    std::size_t AddressOf(const Expr& target, const Variable*& v, std::int64_t& index);
    const Variable* Owner(std::size_t address, std::int64_t& index, int& frame) const;
    std::size_t PlaceAddress(int frame, const Variable& v) const;
    bool Waits() const; // NeedsInput, for a program that reads
    void Put(std::size_t address, std::int64_t value) {
        values_[address] = value;
        known_[address] = 1;
    }
    void Leave();
    void Arguments(int routine, const int* args, int count);
    void Enter(int routine, std::size_t args, int returnTo, bool keepsResult, StepReport& r);
    void Return(const pascal::Step& s, StepReport& r);
    std::int64_t Eval(int e);
    // A real expression's value in its precision (an integer one converted); Eval gives a real
    // expression's value as a double's bits, failing when it does not fit a double.
    long double EvalReal(int e);
    std::int64_t Narrowed(const Expr& e, long double v);
    void RealOperands(const Expr& e, long double& a, long double& b);
    Fault RealFault(RealKind kind, Fault f) const;
    std::int64_t Load(const Variable& v, std::size_t address, std::int64_t index);
    std::int64_t LoadPlace(const Expr& e);
    static bool Unwidened(const Code& code, const Expr& e);
    bool ValueFirst(const Expr& target, int value) const;
    static bool LeftFirst(const Code& code, const Expr& e);
    // What the machine works out once per program (machine.cpp): each expression's form, for
    // Eval; and for a call of a function whose arguments only read plain variables (calls,
    // indexes, reals, strings, and, or aside), the variables they read, in the order they read
    // them, so that a step run again after the call returned takes them from memo_ at once.
    struct Prepared {
        std::vector<std::uint8_t> forms;
        std::vector<int> readsAt; // for each expression: its reads' place in reads, or -1
        std::vector<int> readsCount;
        std::vector<int> reads; // in Code::variables
    };
    static std::shared_ptr<const Prepared> Prepare(const Code& code);
    static bool PlainReads(const Code& code, const std::vector<std::uint8_t>& forms, int e,
                           std::vector<int>& reads);
    std::int64_t EvalOther(int e);
    std::int64_t Chain(int e);
    std::int64_t CallValue(int e);
    std::int64_t Width(const Item& item, const std::string& written);
    std::int64_t Combine(const Expr& e, std::int64_t x);
    std::int64_t EnumHigh(int enumType) const;
    std::string EnumName(int enumType, std::int64_t value) const;
    std::int64_t Operate(const Expr& e, std::int64_t x, std::int64_t y);
    bool Test(int e, StepReport& r);
    std::size_t LimitSlot(const pascal::Step& s) const;
    std::int64_t Remembered(std::int64_t value);
    const std::string& RememberedText(const std::string& value);
    void EvalText(int e, std::string& out);
    // The string routines (library.cpp): concat, lowercase and upcase of a text, and the
    // steps of str, val, delete and insert.
    void TextFunction(const Expr& e, std::string& out);
    void TextProcedure(const pascal::Step& s);
    // crt (crt.cpp): its steps, and the bytes its screen writes of what the program writes.
    void CrtStep(const pascal::Step& s, StepReport& r);
    void CrtPrint(std::string& text);
    std::int64_t TextNumber(const Expr& e);
    void TextOperands(const int* exprs, int count, bool inOrder, std::string* texts,
                      std::int64_t* numbers);
    void NoteText(const Variable& v, std::int64_t index, bool written, const std::string& text);
    std::string ReadLine(std::size_t most);
    void Store(int target, std::int64_t value, int line, int column);
    Access* Noted(const Variable& v, std::int64_t index, bool written);
    void Note(const Variable& v, std::int64_t index, bool written, std::int64_t value);
    void NotePlain(const Variable& v, std::int64_t index, bool written, std::int64_t value);
    void NoteChar(const Variable& v, std::int64_t index, bool written, std::int64_t c);
    [[noreturn]] void Fail(Fault f, int line, int column, std::int64_t value = 0,
                           std::int64_t low = 0, std::int64_t high = 0);
    void Run(const pascal::Step& s, StepReport& r);
    void AssignText(const pascal::Step& s, const Expr& t);
    void AssignRecord(const pascal::Step& s);
    static constexpr std::size_t kSetBytes = 32; // a set's bits: 256 elements
    static bool Member(const std::string& bits, std::int64_t x);
    void EvalSet(int e, std::string& bits);
    std::string SetText(const Variable& v, const std::string& bits) const;
    void NoteSet(const Variable& v, std::int64_t index, bool written, const std::string& bits);
    void AssignSet(const pascal::Step& s, const Expr& t);
    std::string Text(std::size_t address) const;
    void SetText(std::size_t address, const std::string& text);
    void Read(const pascal::Step& s, StepReport& r);
    std::int64_t ReadInteger(const Variable& v, int line, int column);
    std::int64_t ReadReal(int line, int column);
    std::int64_t ReadChar();
    bool InputSuffices(const pascal::Step& s) const;

    std::shared_ptr<const Code> code_;
    std::shared_ptr<const Prepared> prepared_; // shared by copies too
    // The values of the variables, at their places (a global's slot, a local's frame base +
    // slot; a string's length, its bytes in texts_), each with whether the run has written it:
    // Put writes a value and marks it written. A var parameter's slot holds the address of
    // what it names, set when its call is entered.
    SharedPages<std::int64_t> values_; // shared with copies until written (Back)
    SharedPages<std::uint8_t> known_;
    SharedPages<std::string> texts_; // string variables' values, at their places in values_
    // For each array of each frame (the globals', then each call's, Frame::arrays), the highest
    // index (a matrix: row) the run has read or written, or kNoneTouched.
    std::vector<std::int64_t> touched_;
    bool leaving_ = false; // the last step returned: its frame goes when the next step runs
    // An extended operation of the run gave a rounded result: the x87's sticky precision flag
    // is set, and Free Pascal then reports a fault of double arithmetic as 207.
    bool inexact_ = false;
    // The step running called a function, whose frame is entered: everything under way in the
    // step returns at once, doing nothing more, and the step runs again from its start when
    // the function returns (memo_). Every caller of what computes an expression checks it.
    bool suspended_ = false;
    int next_ = 0;
    bool running_ = false;
    std::int64_t steps_ = 0;
    Random random_;
    struct Input {
        std::string text;
        bool closed = false;
    };
    std::shared_ptr<Input> input_ = std::make_shared<Input>();
    std::size_t inputAt_ = 0;
    RuntimeError error_;
    std::vector<Frame> frames_;
    std::int64_t stack_ = 0; // the bytes of Free Pascal's stack the calls under way take
    // What the steps under way read, drew and got from function calls, in order: a step that
    // calls a function runs again from its start when the function returns, and takes them
    // from here instead of reading, drawing and calling again. A call whose arguments only
    // read plain variables (Prepared) is not computed again: the reads its arguments made are
    // noted again from here, and its result follows them.
    std::vector<std::int64_t> memo_;
    std::size_t memoAt_ = 0;
    std::vector<std::string> textMemo_; // the same for the strings read
    std::size_t textMemoAt_ = 0;
    std::vector<std::int64_t> arguments_;    // calls' arguments being computed, nested
    std::vector<std::string> argumentTexts_; // string arguments, at their places in arguments_
    std::vector<int> chain_;                 // the operators of left-leaning chains being computed
    int current_ = 0;                        // the step running
    StepReport* report_ = nullptr;           // the report of the step running, while it runs
    int indexDepth_ = 0; // > 0 while an index is computed: its reads are not shown
    int crtX_ = 1;       // crt's cursor, as it counts it (crt.cpp)
    int crtY_ = 1;
};

} // namespace bubble::pascal
