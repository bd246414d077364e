// What is said of each step, of Back, Pause and the end of a run, and what the cells, boxes and
// listing lines are called: made from the engine's step reports, in words a screen reader says
// without spelling out symbols. Qt Core only: no window.

#include "Sentences.h"
#include "code.h"
#include "program.h"
#include "reference.h"
#include "trace.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <vector>

using namespace bubble;

namespace {

// Pairs the sentence with the step it was made for, because the same step runs many times in a
// sort and Nth has to count its repeats.
struct Said {
    // Taken from LastStep().step and compared with the step::k constants, so it tells which
    // statement ran, not how many steps came before.
    int step;
    QString text;
};

// Start, then Next until the run ends: what is said of each step.
std::vector<Said> WholeRun(test::Values values) {
    // The array comes from the given values instead of being drawn, so the run and all its
    // sentences repeat exactly and the tests can compare whole strings.
    Trace t(Random::Values(values));
    std::vector<Said> said;
    t.Begin();
    said.push_back({t.LastStep().step, Sentences::Step(t.LastStep(), t.GetShape())});
    // Begin already leaves a report, which is stored before this loop. Inside it the report is
    // read after DoStep, so the step that makes Running() false is stored too; the closing "Sorted
    // 2 2 3 4 5." sentence depends on that order.
    while (t.Running()) {
        t.DoStep();
        said.push_back({t.LastStep().step, Sentences::Step(t.LastStep(), t.GetShape())});
    }
    return said;
}

// A whole run of a program from a file, with this input: what is said of each step.
std::vector<QString> WholeFileRun(const QByteArray& source, const std::string& input) {
    // A null code means the source did not compile. qFatal then ends the test program with the
    // line of the error, since a bad source is a mistake in the test and there would be nothing to
    // run.
    const pascal::Compiled c = pascal::Compile(source.toStdString());
    if (!c.code)
        qFatal("cannot compile: line %d", c.error.line);
    // A fixed seed keeps programs that draw random numbers the same from one test run to the next.
    pascal::Program p(c.code, Random::Seeded(23));
    // All input is added and then closed before Begin, so the loop below never has to supply more
    // while the program runs.
    p.AddInput(input);
    p.CloseInput();
    std::vector<QString> said;
    p.Begin();
    said.push_back(Sentences::Step(p.LastStep(), p.GetShape()));
    // Works like WholeRun: the first report comes from Begin, the others follow a DoStep. The run
    // may also end by a runtime error, and that failing step is stored as the last sentence, as
    // with the division by zero at the end of kKinds.
    while (p.Running()) {
        p.DoStep();
        said.push_back(Sentences::Step(p.LastStep(), p.GetShape()));
    }
    return said;
}

// Every kind of step a program from a file takes, with its line numbers.
constexpr const char* kKinds = R"(program kinds;
var i, s, n: integer;
  a: array[1..3] of integer;
  c: char;
  done: boolean;
function twice(x: integer): integer;
begin
  twice := x * 2;
end;
begin
  randomize;
  readln(n);
  s := 0;
  for i := 1 to 3 do
    a[i] := i + n;
  if a[3] > a[2] then
    s := twice(a[1]);
  while s < n do
    s := s + 1;
  repeat
    done := true;
  until done;
  case n of
    1: c := 'x';
  else
    c := '+';
  end;
  writeln('Sum: ', s, '; (c) ', c);
  a[1] := a[2] - 10 * a[3];
  for i := 2 to 1 do
    s := 0;
  i := 0;
  s := s div i;
end.
)";

// What the n-th run (from 1) of this step said.
QString Nth(const std::vector<Said>& run, int step, int nth) {
    // The count goes up only on a matching step, because && skips ++seen for the others. With nth
    // 4 and step::kUntil, three matches are passed over and the fourth is returned. If the step
    // ran fewer than nth times, or nth is 0, the result is "(never)", which shows up plainly in a
    // failed comparison.
    int seen = 0;
    for (const Said& s : run)
        if (s.step == step && ++seen == nth)
            return s.text;
    return QStringLiteral("(never)");
}

// The catalog of a language, installed while it lives; none for an empty language.
class Catalog {
public:
    // With an empty language nothing is loaded or installed, so the sentences come out in the
    // words of the code. A catalog that cannot be loaded stops the test program at once; otherwise
    // the tests would go on with untranslated text and fail far from the cause.
    explicit Catalog(const QString& language) {
        if (language.isEmpty())
            return;
        if (!translator_.load(QStringLiteral(BUBBLE_QM_DIR "/bubble-trace_") + language))
            qFatal("no catalog for %s", qPrintable(language));
        // Qt keeps the pointer and does not take ownership, so translator_ has to stay alive and
        // at the same address while it is installed. That is why it is a member and why the class
        // cannot be copied. Sentences are translated as they are built, so a test must create its
        // Catalog before it asks for them.
        QCoreApplication::installTranslator(&translator_);
    }
    // Removing a translator that was never installed does nothing, so the empty language needs no
    // special case here. Leaving the scope restores the previous wording for the next test or row.
    ~Catalog() { QCoreApplication::removeTranslator(&translator_); }
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

private:
    QTranslator translator_;
};

// The characters a screen reader spells out at its default punctuation level.
bool Spelled(QChar c) {
    return QStringLiteral("[](){}<>=:;\"-_\\|`~#$%&*+/@^").contains(c);
}

// A program with routines, as a shape: globals n, x, y, m[1..3]; function fact(n) (its result
// and its n, which shares the global's name); procedure swap(var a, b) with a local t; procedure
// show(k); procedure tick. The places of its variables:
namespace calls {
// These are indexes into Shape::variables, so their order has to match the list in CallsShape: kN
// is 0 for "n", kFactN is 5 for "N", kK is 9 for "k". Insert a variable in both places or the
// sentences name the wrong one.
enum : int { kN, kX, kY, kM, kFact, kFactN, kA, kB, kT, kK };
}

// Builds by hand the shape a compiler would give, so that calls and names can be tested without
// running a program. Variables refer to routines by index and routines refer back to variables by
// index; both sides have to agree.
Shape CallsShape() {
    Shape s;
    // The parameter is written "N" and the global "n". Pascal ignores case, so the two share a
    // name, while the different letters let the expected sentences show which one was said.
    s.variables = {{"n"}, {"x"}, {"y"}, {"m"}, {"fact"}, {"N"}, {"a"}, {"b"}, {"t"}, {"k"}};
    // m is the one array here, with places 1 to 3, so m[2] is said as "m 2".
    s.variables[calls::kM].array = true;
    s.variables[calls::kM].low = 1;
    s.variables[calls::kM].high = 3;
    // The number is the place in s.routines below: 0 is fact, 1 is swap, 2 is show. n, x, y and m
    // are not assigned a routine and keep the default, as globals.
    s.variables[calls::kFact].routine = s.variables[calls::kFactN].routine = 0;
    s.variables[calls::kA].routine = s.variables[calls::kB].routine = 1;
    s.variables[calls::kT].routine = 1;
    s.variables[calls::kK].routine = 2;
    // Only swap's parameters are by reference. For those a call says what they name, "a for x",
    // instead of a value.
    s.variables[calls::kA].byRef = s.variables[calls::kB].byRef = true;
    // Each entry gives the name, whether it is a function, its parameters, the variable holding
    // its result or -1 for a procedure, and all variables of its frame. So t is in swap's last
    // list but not among its parameters, and fact's result is in the last list as well.
    s.routines = {{"fact", true, {calls::kFactN}, calls::kFact, {calls::kFact, calls::kFactN}},
                  {"swap", false, {calls::kA, calls::kB}, -1, {calls::kA, calls::kB, calls::kT}},
                  {"show", false, {calls::kK}, -1, {calls::kK}},
                  {"tick", false, {}, -1, {}}};
    return s;
}

// The state after a call of swap(x, m[2]): frame 1 is swap's, its a names x and its b m[2].
class SwapCalled final : public ProgramState {
public:
    // Two frames: 0 for the main program, which holds x and m, and 1 for the call of swap.
    int Frames() const override { return 2; }
    FrameInfo Frame(int frame) const override { return frame ? FrameInfo{1, 6, 3} : FrameInfo{}; }
    // An empty value is enough here, since the sentence for a var parameter gives the name of its
    // target and not what is in it.
    Value Get(const Place&) const override { return {}; }
    // Resolves a var parameter to the variable it stands for: in frame 1, a leads to x in frame 0
    // and b to element 2 of m in frame 0. Every other variable leads to itself, in its own frame,
    // so asking about t or a global is valid too.
    Place Target(int frame, int variable) const override {
        if (frame == 1 && variable == calls::kA)
            return {0, calls::kX, 0, 0};
        if (frame == 1 && variable == calls::kB)
            return {0, calls::kM, 2, 0};
        return {frame, variable, 0, 0};
    }
    int Touched(int, int) const override { return 0; }
};

// Makes a step report without running anything, so a test can state exactly which accesses a
// sentence is built from. The step number is the same for all of them, as the tests that use it
// tell reports apart by kind, line and accesses.
StepReport Report(StepKind kind, int line, int routine, std::vector<Access> accesses) {
    StepReport r;
    r.step = 1;
    r.kind = kind;
    r.where.line = line;
    // An index into the shape's routines for calls and returns. The tests pass -1 for kinds of
    // step that concern no routine.
    r.routine = routine;
    r.accesses = std::move(accesses);
    return r;
}

// Takes the frame first, while Access holds the variable first and the frame near its end, so keep
// the order when changing either. The zero after the variable means no array element.
Access Wrote(int frame, int variable, Value v) {
    return {variable, 0, true, std::move(v), frame, 0};
}
// The same access as Wrote with the write flag false. A read placed beside a write lets the
// sentence name a source: reading N of fact and writing n gives "n gets 5 from N of fact".
Access Read(int frame, int variable, Value v) {
    return {variable, 0, false, std::move(v), frame, 0};
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills a table first, and the
// slot of the same name then runs once for each row, fetching the columns by name with QFETCH.
// Column names and types in the two must therefore match. Tests that need a language hold a local
// Catalog, so no translation stays installed after them.
class SentencesTest : public QObject {
    Q_OBJECT

private slots:
    // Every kind of step, the n-th time (from 1) it ran in a run of 5 4 3 2 2: in the words of
    // the code, and in Russian, whole sentences in their own word order, from the catalog.
    void eachKindOfStep_data() {
        QTest::addColumn<QString>("language"); // empty: no catalog
        QTest::addColumn<int>("step");
        // Counted from 1, as Nth counts.
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("said");
        struct Row {
            const char* language;
            int step, nth;
            const char* said;
        };
        // The repeats follow from sorting 5 4 3 2 2 with four comparisons a pass. Pass 1 compares
        // 5 with 4, 3, 2 and 2, so comparison 4 is "5 greater than 2". After three passes the
        // array is 2 2 3 4 5, so comparison 13, the first of pass 4, is "2 not greater than 2".
        // That pass swaps nothing, hence the fourth until says "done" where the first says
        // "another pass".
        const Row rows[] = {
            {"", step::kRandomize, 1, "Line 7. Screen cleared."},
            {"", step::kFillLoop, 1, "Line 8. x is 1."},
            {"", step::kDraw, 1, "Line 9. m 1 is 5."},
            {"", step::kFillNext, 1, "Line 8. x is 2."},
            {"", step::kDraw, 5, "Line 9. m 5 is 2."},
            {"", step::kFillNext, 5, "Line 8. x is 6."},
            {"", step::kWriteLoop, 1, "Line 10. x is 1."},
            {"", step::kWrite, 1, "Line 11. Write 5."},
            {"", step::kWriteNext, 1, "Line 10. x is 2."},
            {"", step::kWriteln, 1, "Line 12. New line."},
            {"", step::kPass, 1, "Line 14. isswap is false."},
            {"", step::kCompareLoop, 1, "Line 15. x is 1."},
            {"", step::kCompare, 1, "Line 16. 5 greater than 4."},
            {"", step::kSaveLeft, 1, "Line 18. temp gets 5 from m 1."},
            {"", step::kMoveLeft, 1, "Line 19. m 1 gets 4 from m 2."},
            {"", step::kPutRight, 1, "Line 20. m 2 gets 5 from temp."},
            {"", step::kSwapped, 1, "Line 21. isswap is true."},
            {"", step::kCompareNext, 1, "Line 15. x is 2."},
            {"", step::kCompare, 4, "Line 16. 5 greater than 2."},
            {"", step::kUntil, 1, "Line 23. isswap is true, another pass."},
            {"", step::kUntil, 4, "Line 23. isswap is false, done."},
            {"", step::kCompare, 13, "Line 16. 2 not greater than 2."},
            {"", step::kSortedLoop, 1, "Line 24. x is 1, new line."},
            {"", step::kWriteSorted, 1, "Line 25. Write 2."},
            {"", step::kWriteSorted, 5, "Line 25. Write 5."},
            {"", step::kSortedNext, 5, "Line 24. x is 6."},
            {"", step::kStop, 1, "Sorted 2 2 3 4 5. Программа закончена..."},
            {"ru", step::kRandomize, 1, "7. Экран очищен."},
            {"ru", step::kDraw, 1, "9. m 1 равно 5."},
            {"ru", step::kFillNext, 5, "8. x равно 6."},
            {"ru", step::kWrite, 1, "11. Вывод 5."},
            {"ru", step::kWriteln, 1, "12. Новая строка."},
            {"ru", step::kCompare, 1, "16. 5 больше 4."},
            {"ru", step::kCompare, 13, "16. 2 не больше 2."},
            {"ru", step::kSaveLeft, 1, "18. temp равно 5 из m 1."},
            {"ru", step::kMoveLeft, 1, "19. m 1 равно 4 из m 2."},
            {"ru", step::kPutRight, 1, "20. m 2 равно 5 из temp."},
            {"ru", step::kSwapped, 1, "21. isswap истина."},
            {"ru", step::kUntil, 1, "23. isswap истина, снова."},
            {"ru", step::kUntil, 4, "23. isswap ложь, конец."},
            {"ru", step::kSortedLoop, 1, "24. x равно 1, новая строка."},
            {"ru", step::kStop, 1, "Итог 2 2 3 4 5. Программа закончена..."},
        };
        // The row's name is made from language, step and repeat, so a failure points at its row;
        // an empty language is shown as "code". The sentences go through fromUtf8 because they
        // hold Cyrillic letters.
        for (const Row& r : rows)
            QTest::addRow("%s step %d, %d", *r.language ? r.language : "code", r.step, r.nth)
                << QString::fromLatin1(r.language) << r.step << r.nth << QString::fromUtf8(r.said);
    }
    void eachKindOfStep() {
        QFETCH(QString, language);
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(QString, said);
        // Has to come before WholeRun, because the sentences are translated while the run is
        // recorded, and has to live until they are all made.
        const Catalog catalog(language);
        QCOMPARE(Nth(WholeRun({5, 4, 3, 2, 2}), step, nth), said);
    }

    // What a program wrote, said: marks become pauses, but a number keeps its sign and its
    // decimal point.
    void writtenTextKeepsItsNumbers_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("said");
        // A mark is judged by its neighbours. In "-3" after a space the hyphen is a sign and
        // becomes "minus", but in "a-b" and "3-2" it joins two things and becomes a pause. The
        // point in "4.00" has digits on both sides and stays; in "3. 4", "1..3" and at the end of
        // a sentence it goes.
        const char* const rows[][2] = {
            {"Average: 4.00", "Average 4.00"},
            {"x = -3, y = -0.5", "x minus 3 y minus 0.5"},
            {"a-b 3-2", "a b 3 2"},
            {"The end.", "The end"},
            {"[1..3]", "1 3"},
            {"3. 4", "3 4"},
        };
        // The written text doubles as the row's name, so a failure shows the input at once.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void writtenTextKeepsItsNumbers() {
        QFETCH(QString, written);
        QFETCH(QString, said);
        QCOMPARE(Sentences::Speakable(written), said);
    }

    // A program from a file: a whole sentence for each kind of step, its tests answered yes or
    // no, what it wrote said in words, in both languages.
    void eachKindOfFileStep_data() {
        QTest::addColumn<QString>("language");
        // The sentences of the whole run in order, not one sentence a row, so a step too many or
        // too few fails as well.
        QTest::addColumn<QStringList>("said");
        // With n = 1 the loop fills a with 2, 3, 4, so a 3 is greater than a 2 and twice(2) gives
        // s = 4. Since 4 is not less than 1, the while body never runs. a 1 then gets 3 - 10 * 4 =
        // -37, said as "minus 37", and dividing by i = 0 ends the run with error 200. The numbers
        // are lines of kKinds, so inserting a line there shifts the ones after it in both lists.
        QTest::newRow("code") << QString()
                              << QStringList{
                                     "Line 11. New random numbers.",
                                     "Line 12. n gets 1 from input.",
                                     "Line 13. s is 0.",
                                     "Line 14. i is 1.",
                                     "Line 15. a 1 gets 2.",
                                     "Line 14. i is 2.",
                                     "Line 15. a 2 gets 3.",
                                     "Line 14. i is 3.",
                                     "Line 15. a 3 gets 4.",
                                     "Line 14. The loop is done.",
                                     "Line 16. a 3 greater than a 2, yes.",
                                     "Line 17. twice called with x 2.",
                                     "Line 8. twice gets 4 from x.",
                                     "Line 9. twice returns 4.",
                                     "Line 17. s gets 4 from a 1.",
                                     "Line 18. s less than n, no.",
                                     "Line 21. done is true.",
                                     "Line 22. done is true, yes.",
                                     "Line 23. Choosing by n, which is 1.",
                                     "Line 24. c is x.",
                                     "Line 28. Writes Sum 4 c x.",
                                     "Line 29. a 1 gets minus 37.",
                                     "Line 30. The loop runs no time.",
                                     "Line 32. i is 0.",
                                     "Line 33. The run failed with runtime error 200.",
                                 };
        // The same steps one for one. Most sentences start with the bare number, but the runtime
        // error keeps the word for line.
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringList{
                                   "11. Новые случайные числа.",
                                   "12. n равно 1 из ввода.",
                                   "13. s равно 0.",
                                   "14. i равно 1.",
                                   "15. a 1 равно 2.",
                                   "14. i равно 2.",
                                   "15. a 2 равно 3.",
                                   "14. i равно 3.",
                                   "15. a 3 равно 4.",
                                   "14. Цикл закончен.",
                                   "16. a 3 больше a 2, да.",
                                   "17. Вызов twice с x 2.",
                                   "8. twice равно 4 из x.",
                                   "9. twice возвращает 4.",
                                   "17. s равно 4 из a 1.",
                                   "18. s меньше n, нет.",
                                   "21. done истина.",
                                   "22. done равно истина, да.",
                                   "23. Выбор по n, равному 1.",
                                   "24. c равно x.",
                                   "28. Вывод Sum 4 c x.",
                                   "29. a 1 равно минус 37.",
                                   "30. Цикл не выполняется ни разу.",
                                   "32. i равно 0.",
                                   "Строка 33. Ошибка выполнения 200, программа остановлена.",
                               };
    }
    void eachKindOfFileStep() {
        QFETCH(QString, language);
        QFETCH(QStringList, said);
        const Catalog catalog(language);
        // The input 1 becomes n, which picks the first branch of the case and so "c is x"; another
        // number would go to the else branch and change the sentences that follow.
        const std::vector<QString> run = WholeFileRun(kKinds, "1\n");
        QCOMPARE(QStringList(run.begin(), run.end()), said);
    }

    // The fixed listing keeps its own words for a test, without yes or no.
    void fixedListingKeepsItsComparison() {
        // Here the test is said with the values compared, "5 greater than 4", while a program from
        // a file names its variables and adds the answer, "a 3 greater than a 2, yes".
        const std::vector<Said> run = WholeRun({5, 4, 3, 2, 2});
        QCOMPARE(Nth(run, step::kCompare, 1), QStringLiteral("Line 16. 5 greater than 4."));
    }

    // Before Begin there is a report but no step in it, and its sentence is empty, so there is
    // nothing to announce. QCOMPARE treats a null and an empty QString as equal.
    void nothingBeforeTheFirstStep() {
        const Trace t(Random::Values({5, 4, 3, 2, 2}));
        QCOMPARE(Sentences::Step(t.LastStep(), t.GetShape()), QString());
    }

    // Stop by the button says that it stopped, not the values.
    void stopByTheButton() {
        // Stops after Begin and one more step, long before the array is sorted. The last report is
        // then the one Stop made, and its sentence begins with "Stopped." where a finished run
        // begins with "Sorted" and the values.
        Trace t(Random::Values({5, 4, 3, 2, 2}));
        t.Begin();
        t.DoStep();
        t.Stop();
        QCOMPARE(Sentences::Step(t.LastStep(), t.GetShape()),
                 QStringLiteral("Stopped. Программа закончена..."));
    }

    // Back names the line it went back to, then what that step did; Pause names the mode.
    void backAndMode_data() {
        QTest::addColumn<QString>("language");
        // Four sentences a row: Back, automatic mode, manual mode and a box's description. The
        // order has to be the one in which the test builds its own list.
        QTest::addColumn<QStringList>("said");
        QTest::newRow("code") << QString()
                              << QStringList{"Back to line 18. temp gets 5 from m 1.",
                                             "Automatic stepping.", "Manual stepping.",
                                             "true, read"};
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringList{"Назад к строке 18. temp равно 5 из m 1.",
                                           "Автоматический режим.", "Ручной режим.",
                                           "истина, прочитано"};
    }
    void backAndMode() {
        QFETCH(QString, language);
        QFETCH(QStringList, said);
        const Catalog catalog(language);
        Trace t(Random::Values({5, 4, 3, 2, 2}));
        t.Begin();
        while (t.NextStep() != step::kMoveLeft)
            t.DoStep();
        // Nothing is really undone here: Back only puts a given report into words. The extra
        // parentheses keep the macro from taking the commas inside the braces as separate
        // arguments.
        QCOMPARE((QStringList{Sentences::Back(t.LastStep(), t.GetShape()), Sentences::Mode(true),
                              Sentences::Mode(false),
                              Sentences::BoxDescription({Value::Boolean(true), Mark::Read})}),
                 said);
    }

    // How a navigation arrived, then the step it stopped at; a jump to a step of the run; a
    // breakpoint set and cleared: in the words of the code and in Russian, with Russian's three
    // plural forms.
    void navigation() {
        const Shape shape = CallsShape();
        const StepReport assign =
            Report(StepKind::Assign, 14, -1, {Wrote(0, calls::kX, Value::Integer(6))});
        // The routine is the index of the one stepped over or out of, 0 for fact and 1 for swap.
        // Its default, -1, means none, and then a step over is said as a plain step.
        auto nav = [](Goal goal, Arrival arrival, std::uint64_t steps, int routine = -1) {
            Navigation n;
            n.goal = goal;
            n.arrival = arrival;
            n.steps = steps;
            n.routine = routine;
            return n;
        };
        struct Case {
            const char* language;
            Navigation nav;
            const char* said;
        };
        const Case cases[] = {
            {"", nav(Goal::Over, Arrival::Reached, 9, 0), "Stepped over fact. Line 14. x is 6."},
            {"", nav(Goal::Over, Arrival::Reached, 1), "Line 14. x is 6."},
            {"", nav(Goal::Out, Arrival::Reached, 4, 1), "Stepped out of swap. Line 14. x is 6."},
            {"", nav(Goal::ToLine, Arrival::Reached, 1204),
             "Ran 1,204 steps to line 14. Line 14. x is 6."},
            {"en", nav(Goal::ToLine, Arrival::Reached, 1),
             "Ran one step to line 14. Line 14. x is 6."},
            // Without a catalog, one step is singular too.
            {"", nav(Goal::ToLine, Arrival::Reached, 1),
             "Ran one step to line 14. Line 14. x is 6."},
            {"", nav(Goal::Breakpoint, Arrival::Ended, 1), "Ran one step. Line 14. x is 6."},
            {"", nav(Goal::Breakpoint, Arrival::Paused, 1),
             "Paused after one step. Line 14. x is 6."},
            {"", nav(Goal::Breakpoint, Arrival::Breakpoint, 30), "Breakpoint, line 14. x is 6."},
            {"", nav(Goal::Over, Arrival::Breakpoint, 3, 0), "Breakpoint, line 14. x is 6."},
            {"", nav(Goal::Breakpoint, Arrival::Paused, 2),
             "Paused after 2 steps. Line 14. x is 6."},
            {"", nav(Goal::ToLine, Arrival::Waiting, 7), "Ran 7 steps."},
            {"ru", nav(Goal::Over, Arrival::Reached, 9, 0), "Обход fact. 14. x равно 6."},
            {"ru", nav(Goal::ToLine, Arrival::Reached, 1),
             "Выполнен один шаг до строки 14. 14. x равно 6."},
            {"ru", nav(Goal::ToLine, Arrival::Reached, 21),
             "Выполнен 21 шаг до строки 14. 14. x равно 6."},
            {"ru", nav(Goal::ToLine, Arrival::Reached, 3),
             "Выполнено 3 шага до строки 14. 14. x равно 6."},
            {"ru", nav(Goal::ToLine, Arrival::Waiting, 25), "Выполнено 25 шагов."},
            {"ru", nav(Goal::Breakpoint, Arrival::Breakpoint, 30),
             "Точка останова, строка 14. x равно 6."},
        };
        // Counts are grouped as the desktop's language groups them.
        for (const Case& c : cases) {
            // Lives for one pass of the loop, so the catalogs of different cases never overlap.
            const Catalog catalog(QString::fromLatin1(c.language));
            // Sets the grouping of counts, such as the comma in "1,204 steps". Comparing with a
            // string_view compares the text; two plain char pointers would be compared by address.
            QLocale::setDefault(QLocale(c.language == std::string_view("ru") ? QLocale::Russian
                                                                             : QLocale::English));
            QCOMPARE(Sentences::Navigated(c.nav, assign, shape), QString::fromUtf8(c.said));
        }
        // The default locale belongs to the whole process, so it is set back to C for the checks
        // below and the tests after this one.
        QLocale::setDefault(QLocale::c());
        {
            // No translation in this block. It ends before the Russian catalog is installed below.
            const Catalog catalog({});
            // Both numbers count from 0, the second being the last step: 4 and 119 are said as
            // "Step 5 of 120".
            QCOMPARE(Sentences::Jumped(4, 119, assign, shape),
                     QStringLiteral("Step 5 of 120. Line 14. x is 6."));
            QCOMPARE(Sentences::BreakpointToggled(7, true),
                     QStringLiteral("Breakpoint set on line 7."));
            QCOMPARE(Sentences::BreakpointToggled(7, false),
                     QStringLiteral("Breakpoint cleared on line 7."));
        }
        const Catalog ru(QStringLiteral("ru"));
        QCOMPARE(Sentences::BreakpointToggled(7, true),
                 QStringLiteral("Точка останова в строке 7 поставлена."));
    }

    // Over every array a run can draw, no sentence holds a symbol that a screen reader spells,
    // in any language.
    void noSpelledSymbolsInAnyRun_data() {
        // English has a row of its own, because its catalog can replace the words of the code and
        // so could bring in a symbol as well.
        QTest::addColumn<QString>("language");
        QTest::newRow("code") << QString();
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("en") << QStringLiteral("en");
    }
    // Checks character by character and on failure shows the sentence at fault. It covers the
    // fixed listing over all arrays first, then programs from files, whose own text and input can
    // hold symbols the engine never writes by itself.
    void noSpelledSymbolsInAnyRun() {
        QFETCH(QString, language);
        const Catalog catalog(language);
        for (const test::Values& v : test::AllArrays())
            for (const Said& s : WholeRun(v))
                for (QChar c : s.text)
                    QVERIFY2(!Spelled(c), qPrintable(s.text));
        // The examples, those that read with input that gives a negative number, and a program
        // that writes and holds symbols of every kind.
        const QDir examples(QStringLiteral(BUBBLE_EXAMPLES_DIR));
        QStringList programs = examples.entryList({QStringLiteral("*.pas")});
        // Guards against a wrong or empty directory, with which the loops below would check
        // nothing and still pass.
        QVERIFY(programs.size() >= 10);
        // Each source goes with a name, which is put in front of the failing sentence so that the
        // program can be found.
        std::vector<std::pair<QByteArray, QString>> sources;
        for (const QString& name : programs) {
            QFile f(examples.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            sources.emplace_back(f.readAll(), name);
        }
        // Run here with 4 as its first input, not 1, so the case goes to its else branch and the
        // program writes a plus sign, which must not reach the sentence.
        sources.emplace_back(QByteArray(kKinds), QStringLiteral("kinds"));
        // Covers three ways for a symbol to get into a sentence: a string variable full of
        // brackets and marks, a char that runs through the 15 characters from ! to /, and a
        // literal in writeln. The char is also said as the loop variable's own value.
        sources.emplace_back(QByteArrayLiteral("program s; var c: char; t: string; begin\n"
                                               "t := '[a] (b) {c} <d> = e: f; g-h_i';\n"
                                               "for c := '!' to '/' do write(c, t);\n"
                                               "writeln('#$%&*+/@^|~`\\');\nend.\n"),
                             QStringLiteral("symbols"));
        // Every program gets the same five lines, and those that read nothing simply leave them.
        // The -7 makes a negative number appear in what is read and in what is worked out from it.
        for (const auto& [source, name] : sources)
            for (const QString& said : WholeFileRun(source, "4\n12\n-7\n30\n5\n"))
                for (QChar c : said)
                    QVERIFY2(!Spelled(c), qPrintable(name + QStringLiteral(": ") + said));
    }

    // Calls and returns in whole sentences: the routine, its arguments (a var parameter by what
    // it names, when the state tells it), the value a function returns; a parameter or local
    // that has a global's name is said with its routine's, and the wait for input on the read's
    // own line. In the words of the code and in Russian.
    void callsReturnsAndNames() {
        const Shape shape = CallsShape();
        const SwapCalled swapCalled;
        const Value five = Value::Integer(5);
        struct Case {
            const char* language;
            StepReport report;
            // Null means the caller has no state to offer. Then a call cannot tell what its var
            // parameters name, and the sentence leaves them out: "swap called."
            const ProgramState* state;
            const char* said;
        };
        // A call says only its parameters: fact's report also holds the read of n and its still
        // unknown result, and neither is said. A name gets "of fact" only where a global shares
        // it, so N does and t does not. Reals are said as their boxes show them: 1/3 is 0.333333,
        // and -2.5e-7 has both signs and the power in words. The second row, fact's return, is
        // used again after the loop, so it has to keep its place.
        const Case cases[] = {
            {"",
             Report(StepKind::Call, 12, 0,
                    {Read(0, calls::kN, five), Wrote(1, calls::kFactN, five),
                     Wrote(1, calls::kFact, Value::Unknown(Type::Integer))}),
             nullptr, "Line 12. fact called with N 5."},
            {"", Report(StepKind::Return, 9, 0, {Read(1, calls::kFact, Value::Integer(120))}),
             nullptr, "Line 9. fact returns 120."},
            {"", Report(StepKind::Call, 4, 3, {}), nullptr, "Line 4. tick called."},
            {"", Report(StepKind::Return, 8, 1, {}), nullptr, "Line 8. swap returns."},
            {"", Report(StepKind::Call, 6, 1, {}), &swapCalled,
             "Line 6. swap called with a for x, b for m 2."},
            {"", Report(StepKind::Call, 6, 1, {}), nullptr, "Line 6. swap called."},
            {"", Report(StepKind::Call, 7, 2, {Wrote(1, calls::kK, Value::Integer(-1))}), nullptr,
             "Line 7. show called with k minus 1."},
            {"", Report(StepKind::Assign, 10, -1, {Wrote(1, calls::kFactN, Value::Integer(3))}),
             nullptr, "Line 10. N of fact is 3."},
            {"",
             Report(StepKind::Assign, 11, -1,
                    {Read(1, calls::kFactN, five), Wrote(0, calls::kN, five)}),
             nullptr, "Line 11. n gets 5 from N of fact."},
            {"", Report(StepKind::Assign, 5, -1, {Wrote(1, calls::kT, five)}), nullptr,
             "Line 5. t is 5."},
            // A real as its box shows it, its sign and power of ten in words.
            {"", Report(StepKind::Assign, 5, -1, {Wrote(1, calls::kT, Value::Real(-2.5))}), nullptr,
             "Line 5. t is minus 2.5."},
            {"", Report(StepKind::Assign, 5, -1, {Wrote(1, calls::kT, Value::Real(1.0 / 3))}),
             nullptr, "Line 5. t is 0.333333."},
            {"", Report(StepKind::Assign, 5, -1, {Wrote(1, calls::kT, Value::Real(-2.5e-7))}),
             nullptr, "Line 5. t is minus 2.5 times ten to the power minus 7."},
            {"ru", Report(StepKind::Assign, 5, -1, {Wrote(1, calls::kT, Value::Real(1e20))}),
             nullptr, "5. t равно 1.0 умножить на десять в степени 20."},
            {"ru",
             Report(StepKind::Call, 12, 0,
                    {Read(0, calls::kN, five), Wrote(1, calls::kFactN, five)}),
             nullptr, "12. Вызов fact с N 5."},
            {"ru", Report(StepKind::Return, 9, 0, {Read(1, calls::kFact, Value::Integer(120))}),
             nullptr, "9. fact возвращает 120."},
            {"ru", Report(StepKind::Return, 8, 1, {}), nullptr, "8. Возврат из swap."},
            {"ru", Report(StepKind::Call, 6, 1, {}), &swapCalled,
             "6. Вызов swap с a это x, b это m 2."},
            {"ru", Report(StepKind::Assign, 10, -1, {Wrote(1, calls::kFactN, Value::Integer(3))}),
             nullptr, "10. N из fact равно 3."},
            // val writes two variables; crt's steps.
            {"",
             Report(StepKind::Assign, 5, -1,
                    {Wrote(1, calls::kT, five), Wrote(0, calls::kN, Value::Integer(0))}),
             nullptr, "Line 5. t is 5, n is 0."},
            {"ru",
             Report(StepKind::Assign, 5, -1,
                    {Wrote(1, calls::kT, five), Wrote(0, calls::kN, Value::Integer(0))}),
             nullptr, "5. t равно 5, n равно 0."},
            {"", Report(StepKind::ClearScreen, 3, -1, {}), nullptr, "Line 3. Screen cleared."},
            {"", Report(StepKind::Delay, 4, -1, {}), nullptr,
             "Line 4. A pause; the tracer does not wait."},
            {"", Report(StepKind::Color, 5, -1, {}), nullptr, "Line 5. Text colour changed."},
            {"", Report(StepKind::GotoXY, 6, -1, {}), nullptr, "Line 6. Cursor moved."},
            {"ru", Report(StepKind::ClearScreen, 3, -1, {}), nullptr, "3. Экран очищен."},
            {"ru", Report(StepKind::Delay, 4, -1, {}), nullptr, "4. Пауза; трассировщик не ждёт."},
            {"ru", Report(StepKind::Color, 5, -1, {}), nullptr, "5. Цвет текста изменён."},
            {"ru", Report(StepKind::GotoXY, 6, -1, {}), nullptr, "6. Курсор перемещён."},
        };
        for (const Case& c : cases) {
            const Catalog catalog(QString::fromLatin1(c.language));
            // The state is an argument of its own because the report does not hold what a var
            // parameter refers to; the tests that leave it out have no such parameters.
            QCOMPARE(Sentences::Step(c.report, shape, c.state), QString::fromUtf8(c.said));
        }
        // Back says the same of the step it went back to.
        QCOMPARE(Sentences::Back(cases[1].report, shape),
                 QStringLiteral("Back to line 9. fact returns 120."));
        // The names a screen reader gives the boxes: told apart the same way.
        QCOMPARE(Sentences::VariableName(shape, calls::kFactN), QStringLiteral("N of fact"));
        // The global keeps its bare name although fact's parameter shares it. Only the routine's
        // variable is told apart, and k needs nothing added because no global has that name.
        QCOMPARE(Sentences::VariableName(shape, calls::kN), QStringLiteral("n"));
        QCOMPARE(Sentences::VariableName(shape, calls::kK), QStringLiteral("k"));
        QCOMPARE(Sentences::WaitingForInput(8), QStringLiteral("Line 8. Waiting for input."));
        // Declared only here, because the checks above expect the words of the code and a catalog
        // would change them as soon as it is installed.
        const Catalog ru(QStringLiteral("ru"));
        QCOMPARE(Sentences::WaitingForInput(8), QStringLiteral("Строка 8. Ожидание ввода."));
    }

    // A real recursive program whose parameter shares a global's name: each call and return
    // said with its routine, the parameter told apart from the global.
    void recursionOfARealProgram() {
        // The parameter here is spelled just like the global n, so "n of fact" and "n" are told
        // apart by their routine and not by their letters. The numbers at the right are the lines
        // the sentences below refer to.
        const QByteArray source = "program r;\n"                          // 1
                                  "var n: integer;\n"                     // 2
                                  "function fact(n: integer): integer;\n" // 3
                                  "begin\n"                               // 4
                                  "  if n = 0 then\n"                     // 5
                                  "    fact := 1\n"                       // 6
                                  "  else\n"                              // 7
                                  "    fact := n * fact(n - 1);\n"        // 8
                                  "end;\n"                                // 9
                                  "begin\n"                               // 10
                                  "  n := fact(2);\n"                     // 11
                                  "end.\n";
        // The program reads nothing, so its input is empty and closed at once.
        const std::vector<QString> said = WholeFileRun(source, "");
        const std::vector<QString> expected = {
            QStringLiteral("Line 11. fact called with n 2."),
            QStringLiteral("Line 5. n of fact is 2, no."),
            QStringLiteral("Line 8. fact called with n 1."),
            QStringLiteral("Line 5. n of fact is 1, no."),
            QStringLiteral("Line 8. fact called with n 0."),
            QStringLiteral("Line 5. n of fact is 0, yes."),
            QStringLiteral("Line 6. fact is 1."),
            QStringLiteral("Line 9. fact returns 1."),
            QStringLiteral("Line 8. fact gets 1 from n of fact."),
            QStringLiteral("Line 9. fact returns 1."),
            QStringLiteral("Line 8. fact gets 2 from n of fact."),
            QStringLiteral("Line 9. fact returns 2."),
            QStringLiteral("Line 11. n is 2."),
            QStringLiteral("Finished. Программа закончена..."),
        };
        QCOMPARE(said, expected);
    }

    // These are names and descriptions, not sentences about steps, so they keep symbols: a listing
    // line is given as it is written, brackets included, and a box with -4 is described as "-4",
    // not "minus 4".
    void namesAndDescriptions() {
        const Shape& shape = FixedShape();
        QCOMPARE(Sentences::LineName(1, shape), QStringLiteral("Line 1. program lab1;"));
        QCOMPARE(Sentences::LineName(16, shape), QStringLiteral("Line 16. if m[x] > m[x+1] then"));
        // The third argument is the element of the array; a plain variable such as isswap is named
        // without it.
        QCOMPARE(Sentences::VariableName(shape, var::kM, 3), QStringLiteral("m 3"));
        QCOMPARE(Sentences::VariableName(shape, var::kIsSwap), QStringLiteral("isswap"));
        // Descriptions come from the typed value, never from the caption: a string holding "T"
        // is that string, not true.
        const std::pair<Box, const char*> boxes[] = {
            {{Value::Unknown(Type::Integer), Mark::None}, "unknown"},
            {{Value::Unknown(Type::Boolean), Mark::None}, "unknown"},
            {{Value::Integer(4), Mark::None}, "4"},
            {{Value::Integer(-4), Mark::Written}, "-4, written"},
            {{Value::Integer(4), Mark::Read}, "4, read"},
            {{Value::Boolean(true), Mark::Written}, "true, written"},
            {{Value::Boolean(false), Mark::Read}, "false, read"},
            {{Value::String("T"), Mark::None}, "T"},
            {{Value::String("?!"), Mark::Read}, "?!, read"},
        };
        // The value comes first, then how the last step touched it, and nothing is added for
        // Mark::None. An unknown value is "unknown" whatever its type, while a string holding "?!"
        // is known and is read out as it is.
        for (const auto& [box, text] : boxes)
            QCOMPARE(Sentences::BoxDescription(box), QString::fromUtf8(text));
        QCOMPARE(Sentences::Key(QStringLiteral("F5")), QStringLiteral("Key F5"));
        // The expected text puts the word "notification" in front of the sentence and leaves the
        // sentence itself unchanged.
        QCOMPARE(Sentences::Spoken(QStringLiteral("Line 8. x is 2.")),
                 QStringLiteral("notification Line 8. x is 2."));
    }
};

// Creates a QCoreApplication, which the catalogs are installed into, without needing a display.
// The .moc file is included below because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(SentencesTest)
#include "sentences_test.moc"
