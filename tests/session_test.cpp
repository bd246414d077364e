// The program the window runs, without the window: opening a file (a compile error as data),
// reading it again when it changed, the typed input and its echo on the screen, Back over a read.

#include "Session.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace bubble;

namespace {

// Reads a number and writes its double; its read is on line 4.
constexpr const char* kDoubles = "program doubles;\n"
                                 "var n: integer;\n"
                                 "begin\n"
                                 "  readln(n);\n"
                                 "  writeln(n * 2);\n"
                                 "end.\n";

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session_(Random::Seeded(1), "The end.") {
        session_.SetFileRandom(Random::Seeded(2));
        session_.SetDriver([this](TracedProgram& next, bool runnable) {
            driven_.push_back({&next, runnable});
        });
    }

    QString Write(const QString& name, const QByteArray& text) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    // Opens the doubling program, begins its run and steps until its read waits.
    void BeginWaiting() {
        QString why;
        ASSERT_TRUE(session_.Open(Write("doubles.pas", kDoubles), why));
        session_.FreshInput();
        session_.Program().Begin();
        for (int i = 0; i < 10 && !session_.Waiting(); ++i)
            session_.Program().DoStep();
        ASSERT_TRUE(session_.Waiting());
    }

    Typing Type(const QString& text) {
        Typing last = Typing::Ignored;
        for (const QChar c : text)
            last = session_.Key(c.unicode(), Qt::NoModifier, QString(c), true);
        return last;
    }
    Typing Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool press = true) {
        return session_.Key(key, mods, QString(), press);
    }
    std::string Screen() const { return session_.ScreenText("").text; }

    struct Driven {
        TracedProgram* program;
        bool runnable;
    };
    QTemporaryDir dir_;
    Session session_;
    std::vector<Driven> driven_;
};

TEST_F(SessionTest, OpensFilesAndKeepsWhyOneCannotRunAsData) {
    struct Case {
        const char* name;
        QByteArray text;
        bool opens;
        int errorLine; // 0: it compiles
    };
    const Case cases[] = {
        {"runs.pas", kDoubles, true, 0},
        {"undeclared.pas", "program p;\nbegin\n  summ := 1;\nend.\n", true, 3},
        {"binary.pas", QByteArray("program p;\0", 11), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(Random::Seeded(1), "The end.");
        std::vector<bool> driven;
        session.SetDriver([&driven](TracedProgram&, bool runnable) { driven.push_back(runnable); });
        QString why;
        const QString path = Write(c.name, c.text);
        ASSERT_EQ(session.Open(path, why), c.opens) << why.toStdString();
        if (!c.opens) {
            EXPECT_TRUE(why.contains(QStringLiteral("binary"))) << why.toStdString();
            EXPECT_TRUE(driven.empty());
            EXPECT_EQ(&session.Program(), &session.Fixed()); // nothing changed
            EXPECT_TRUE(session.FilePath().isEmpty());
            continue;
        }
        EXPECT_EQ(driven, std::vector<bool>{c.errorLine == 0});
        EXPECT_EQ(session.FilePath(), QDir(dir_.path()).absoluteFilePath(c.name));
        EXPECT_NE(&session.Program(), &session.Fixed());
        EXPECT_EQ(session.RunsFile(), c.errorLine == 0);
        EXPECT_EQ(session.CompileError().has_value(), c.errorLine != 0);
        EXPECT_EQ(session.Program().GetShape().Lines(), c.text.count('\n'));
        if (c.errorLine) {
            EXPECT_EQ(session.CompileError()->line, c.errorLine);
            EXPECT_EQ(session.CompileError()->problem, pascal::Problem::NotDeclared);
            EXPECT_EQ(session.Program().GetView().ErrorLine(), c.errorLine);
            // The screen shows the words the window gives the error, and nothing else.
            EXPECT_EQ(session.ScreenText("cannot run").text, "cannot run");
        }
    }
}

TEST_F(SessionTest, ReadsTheFileAgainOnlyWhenItChanged) {
    QString why;
    const QString path = Write("p.pas", kDoubles);
    ASSERT_TRUE(session_.Open(path, why));
    const TracedProgram* first = &session_.Program();
    ASSERT_EQ(driven_.size(), 1u);
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::Unchanged);

    // The same text written again (a new time): not loaded again.
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5),
                            QFileDevice::FileModificationTime);
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::Unchanged);
    EXPECT_EQ(&session_.Program(), first);
    EXPECT_EQ(driven_.size(), 1u);

    // A new text: the program is the new one, driven before the old one went.
    Write("p.pas", QByteArray(kDoubles).replace("n * 2", "n * 3") + "\n");
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::Reloaded);
    ASSERT_EQ(driven_.size(), 2u);
    EXPECT_EQ(driven_.back().program, &session_.Program());
    EXPECT_TRUE(driven_.back().runnable);
    EXPECT_EQ(session_.Program().GetShape().lines[4].text, "  writeln(n * 3);");

    // A text that does not compile: its listing, which cannot run.
    Write("p.pas", "program p;\nbegin\n  x := ;\nend.\n");
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::CannotRun);
    EXPECT_FALSE(driven_.back().runnable);
    EXPECT_FALSE(session_.RunsFile());
    ASSERT_TRUE(session_.CompileError());
    EXPECT_EQ(session_.CompileError()->line, 3);

    // Gone from the disk: the listing stays, and why is said.
    Write("p.pas", kDoubles);
    ASSERT_EQ(session_.ReloadIfChanged(why), Session::Reload::Reloaded);
    const TracedProgram* kept = &session_.Program();
    ASSERT_TRUE(QFile::remove(path));
    why.clear();
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::Unreadable);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(&session_.Program(), kept);
    EXPECT_TRUE(session_.RunsFile());
}

TEST_F(SessionTest, TypesALineAndEchoesItWhereItWasTyped) {
    BeginWaiting();
    EXPECT_EQ(session_.Program().GetView().CurrentLine(), 4); // the read's own line
    EXPECT_EQ(Type(QStringLiteral("123")), Typing::Edited);
    EXPECT_EQ(Screen(), "123"); // the line being typed stands on the screen

    struct KeyCase {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool press;
        Typing typing;
        const char* typed; // after it
    };
    const KeyCase keys[] = {
        {"Backspace deletes", Qt::Key_Backspace, Qt::NoModifier, {}, true, Typing::Edited, "12"},
        {"a release changes nothing", Qt::Key_4, Qt::NoModifier, "4", false, Typing::Taken, "12"},
        {"Ctrl+C copies the listing", Qt::Key_C, Qt::ControlModifier, "\x03", true, Typing::Ignored,
         "12"},
        {"Alt keeps its meaning", Qt::Key_X, Qt::AltModifier, "x", true, Typing::Ignored, "12"},
        {"AltGr types", Qt::Key_At, Qt::GroupSwitchModifier, "@", true, Typing::Edited, "12@"},
        {"a control character is not typed", Qt::Key_Tab, Qt::NoModifier, "\t", true,
         Typing::Ignored, "12@"},
        {"Shift+Backspace deletes too",
         Qt::Key_Backspace,
         Qt::ShiftModifier,
         {},
         true,
         Typing::Edited,
         "12"},
    };
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(session_.Key(k.key, k.mods, k.text, k.press), k.typing);
        EXPECT_EQ(session_.Typed(), QString::fromUtf8(k.typed));
    }

    EXPECT_EQ(Press(Qt::Key_Return, Qt::NoModifier, false), Typing::Taken);
    EXPECT_EQ(Press(Qt::Key_Return), Typing::Entered);
    EXPECT_TRUE(session_.Typed().isEmpty());
    EXPECT_FALSE(session_.Waiting());
    // The line is echoed only once its read has run.
    EXPECT_EQ(Screen(), "");
    session_.Program().DoStep(); // readln(n)
    EXPECT_EQ(Screen(), "12\n");
    session_.Program().DoStep(); // writeln
    EXPECT_EQ(Screen(), "12\n24\n");
    // Not waiting, keys keep their meanings: Backspace is Back.
    EXPECT_EQ(Press(Qt::Key_Backspace), Typing::Ignored);
    EXPECT_EQ(Type(QStringLiteral("7")), Typing::Ignored);
}

TEST_F(SessionTest, BackOverAReadShowsTheSameScreenForwardAgain) {
    BeginWaiting();
    const std::unique_ptr<TracedProgram> beforeRead = session_.Program().Clone();
    Type(QStringLiteral("5"));
    ASSERT_EQ(Press(Qt::Key_Enter), Typing::Entered);
    session_.Program().DoStep();
    session_.Program().DoStep();
    const std::string end = Screen();
    ASSERT_EQ(end, "5\n10\n");

    // Back to before the read: its line is not echoed; forward again, it is, and read again.
    session_.Program().Restore(*beforeRead);
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(session_.Waiting()); // the typed line is kept for it
    session_.Program().DoStep();
    EXPECT_EQ(Screen(), "5\n");
    session_.Program().DoStep();
    EXPECT_EQ(Screen(), end);

    // A new run begins on fresh input: it waits again, and the old echo is gone.
    session_.FreshInput();
    session_.Program().Begin();
    for (int i = 0; i < 10 && !session_.Waiting(); ++i)
        session_.Program().DoStep();
    EXPECT_TRUE(session_.Waiting());
    EXPECT_EQ(Screen(), "");
}

// A program with several problems opens as its listing with every problem listed, by place,
// and every line concerned marked.
TEST_F(SessionTest, AProgramThatCannotRunListsEveryProblemAndMarksTheirLines) {
    QString why;
    ASSERT_TRUE(session_.Open(Write("many.pas", "program many;\n"         // 1
                                                "var x: single;\n"        // 2
                                                "    n: integer;\n"       // 3
                                                "begin\n"                 // 4
                                                "  n := 1;\n"             // 5
                                                "  writeln(sizeof(n));\n" // 6
                                                "  x := 2;\n"             // 7
                                                "  n := 'a';\n"           // 8
                                                "  writeln(n)\n"          // 9
                                                "end.\n"),
                              why));
    ASSERT_TRUE(session_.CompileError());
    std::vector<std::pair<int, int>> places;
    for (const pascal::Diagnostic& d : session_.CompileErrors())
        places.emplace_back(d.line, d.column);
    // x's declaration is refused; its use on line 7 is not said again.
    const std::vector<std::pair<int, int>> expected = {{2, 8}, {6, 11}, {8, 8}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(session_.CompileError()->line, 2) << "the first stays the one error";
    const View& view = session_.Program().GetView();
    for (int line = 1; line <= 10; ++line)
        EXPECT_EQ(view.IsErrorLine(line), line == 2 || line == 6 || line == 8) << line;
    EXPECT_EQ(view.ErrorLine(), 2);
}

// crt's readkey takes one key at once, unseen, without Enter; clrscr empties the screen without
// the note of a cut, and a line typed after it still stands where it was typed.
TEST_F(SessionTest, ReadkeyTakesOneKeyAndClrscrEmptiesTheScreen) {
    QString why;
    ASSERT_TRUE(session_.Open(Write("keys.pas", "program keys;\nuses crt;\n"
                                                "var c, d: char; n: integer;\nbegin\n"
                                                "  readln(n);\n"
                                                "  c := readkey;\n"
                                                "  clrscr;\n"
                                                "  d := readkey;\n"
                                                "  writeln(n, c, ord(d));\n"
                                                "  readln(n);\n"
                                                "  write(n)\nend.\n"),
                              why))
        << why.toStdString();
    session_.FreshInput();
    session_.Program().Begin();
    const auto stepUntilWaiting = [&] {
        for (int i = 0; i < 10 && !session_.Waiting(); ++i)
            session_.Program().DoStep();
        ASSERT_TRUE(session_.Waiting());
    };
    stepUntilWaiting();
    Type(QStringLiteral("7"));
    ASSERT_EQ(Press(Qt::Key_Return), Typing::Entered);
    stepUntilWaiting(); // readkey
    EXPECT_EQ(session_.Program().GetView().CurrentLine(), 6);
    EXPECT_EQ(Screen(), "7\n");
    EXPECT_EQ(Press(Qt::Key_Control), Typing::Ignored) << "no text: not a key readkey takes";
    EXPECT_EQ(Type(QStringLiteral("x")), Typing::Entered) << "one key, no Enter";
    EXPECT_EQ(Screen(), "7\n") << "readkey does not echo";
    EXPECT_FALSE(session_.Waiting());
    session_.Program().DoStep(); // c := readkey
    session_.Program().DoStep(); // clrscr
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(session_.ScreenText("").cut) << "clrscr is no cut";
    stepUntilWaiting(); // readkey again
    EXPECT_EQ(Press(Qt::Key_Return), Typing::Entered) << "Enter is a key too";
    session_.Program().DoStep();
    session_.Program().DoStep();
    EXPECT_EQ(Screen(), "7x13\n");
    stepUntilWaiting();
    Type(QStringLiteral("5"));
    ASSERT_EQ(Press(Qt::Key_Return), Typing::Entered);
    session_.Program().DoStep();
    session_.Program().DoStep();
    EXPECT_EQ(Screen(), "7x13\n5\n5");
}

TEST_F(SessionTest, AFailedRunIsDataAndItsWordsFollowTheOutput) {
    QString why;
    ASSERT_TRUE(
        session_.Open(Write("fails.pas", "program f;\nvar z: integer;\nbegin\n"
                                         "  write('a');\n  z := 0;\n  z := 1 div z;\nend.\n"),
                      why));
    session_.FreshInput();
    session_.Program().Begin();
    while (session_.Program().Running())
        session_.Program().DoStep();
    ASSERT_NE(session_.Failure(), nullptr);
    EXPECT_EQ(session_.Failure()->fault, pascal::Fault::DivisionByZero);
    EXPECT_EQ(session_.Failure()->line, 6);
    EXPECT_EQ(session_.ScreenText("failed").text, "a\nfailed");
    EXPECT_FALSE(session_.CompileError());
}

TEST_F(SessionTest, TheFixedListingTakesNoTypingAndShowsItsOwnScreen) {
    EXPECT_EQ(&session_.Program(), &session_.Fixed());
    EXPECT_FALSE(session_.RunsFile());
    session_.Program().Begin();
    EXPECT_EQ(Type(QStringLiteral("1")), Typing::Ignored);
    EXPECT_EQ(session_.Failure(), nullptr);
    QString why;
    EXPECT_EQ(session_.ReloadIfChanged(why), Session::Reload::Unchanged);
    EXPECT_TRUE(driven_.empty());
}

} // namespace
