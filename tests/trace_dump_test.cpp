// trace-dump, run as a program: its output format, its events (acting only as the window's
// would), standard input as EVENTS, its answers to bad arguments and to an output it cannot
// write.

#include "quoted.h"
#include "trace_format.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

std::string TempFile(const std::string& what) {
    // Tests run in parallel processes: each file name is this process's own.
    static int files = 0;
    return testing::TempDir() + "trace_dump_" + what + "_" + std::to_string(getpid()) + "_" +
           std::to_string(++files);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// How the child's standard output is connected.
enum class Out {
    File,       // a file, read back into Result::out
    DevFull,    // /dev/full: every write fails with ENOSPC
    ClosedPipe, // a pipe whose reader has gone, with SIGPIPE ignored: writes fail with EPIPE
};

// Runs trace-dump with exactly these arguments (no shell in between), standard input from
// this text (or /dev/null).
Result Launch(const std::vector<std::string>& args, const std::optional<std::string>& input = {},
              Out out = Out::File) {
    const std::string inFile = TempFile("in");
    const std::string outFile = TempFile("out");
    const std::string errFile = TempFile("err");
    if (input)
        std::ofstream(inFile, std::ios::binary) << *input;
    int pipeFds[2] = {-1, -1};
    if (out == Out::ClosedPipe && pipe(pipeFds) != 0)
        return {};

    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input ? inFile.c_str() : "/dev/null", O_RDONLY);
        const int o = out == Out::File      ? open(outFile.c_str(), O_WRONLY | O_CREAT, 0600)
                      : out == Out::DevFull ? open("/dev/full", O_WRONLY)
                                            : pipeFds[1];
        const int e = open(errFile.c_str(), O_WRONLY | O_CREAT, 0600);
        if (in < 0 || o < 0 || e < 0)
            _exit(127);
        if (out == Out::ClosedPipe) {
            close(pipeFds[0]);
            std::signal(SIGPIPE, SIG_IGN); // stays ignored across exec
        }
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(TRACE_DUMP)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TRACE_DUMP, argv.data());
        _exit(127);
    }
    if (out == Out::ClosedPipe) {
        close(pipeFds[0]); // the reader is gone before the first write
        close(pipeFds[1]);
    }
    Result r;
    int st = 0;
    if (child > 0 && waitpid(child, &st, 0) == child)
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream lines(ReadAll(outFile));
    for (std::string l; std::getline(lines, l);)
        r.out.push_back(l);
    r.err = ReadAll(errFile);
    for (const std::string& f : {inFile, outFile, errFile})
        std::remove(f.c_str());
    return r;
}

// The arguments of a string, split at spaces.
std::vector<std::string> Args(const std::string& s) {
    std::vector<std::string> args;
    std::istringstream words(s);
    for (std::string w; words >> w;)
        args.push_back(w);
    return args;
}

Result RunDump(const std::string& args) {
    return Launch(Args(args));
}

const std::string kMessage = "Программа закончена...";
// The state of a window nobody has touched, after the event letter.
const std::string kIdle = " next=0 auto=0 timer=0 buttons=10010 lines=- "
                          "m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I temp=?!/I isswap=?!/I screen=\"\"";

// One line of valid UTF-8 of at most 200 bytes, with no control character but its final break.
void ExpectOneLineMessage(const std::string& err, const std::string& about) {
    ASSERT_FALSE(err.empty()) << about;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << about << ": " << err;
    EXPECT_LE(err.size(), 200u) << about << ": " << err;
    for (std::size_t i = 0; i + 1 < err.size();) {
        const std::size_t n = bubble::Utf8CharLength(std::string_view(err).substr(i));
        ASSERT_NE(n, 0u) << about << ": invalid UTF-8 at byte " << i << " of " << err;
        if (n == 1) {
            EXPECT_GE(static_cast<unsigned char>(err[i]), 0x20) << about << ": " << err;
        }
        i += n;
    }
}

} // namespace

TEST(TraceDump, WholeRunsWithoutEvents) {
    struct Case {
        std::string values;
        std::size_t lines;
        std::string finalScreen;
    };
    const Case cases[] = {
        {"5 4 3 2 2", 116,
         "    5    4    3    2    2\\r\\n\\r\\n    2    2    3    4    5\\r\\n" + kMessage +
             "\\r\\n"},
        {"2 2 3 4 5", 47,
         "    2    2    3    4    5\\r\\n\\r\\n    2    2    3    4    5\\r\\n" + kMessage +
             "\\r\\n"},
        {"5 4 3 3 2", 127,
         "    5    4    3    3    2\\r\\n\\r\\n    2    3    3    4    5\\r\\n" + kMessage +
             "\\r\\n"},
    };
    for (const Case& c : cases) {
        const Result r = RunDump(c.values);
        EXPECT_EQ(r.status, 0) << c.values;
        ASSERT_EQ(r.out.size(), c.lines) << c.values;
        EXPECT_EQ(r.out.back(),
                  "N next=0 auto=0 timer=0 buttons=10010 lines=- "
                  "m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I temp=?!/I isswap=?!/I screen=\"" +
                      c.finalScreen + "\"")
            << c.values;
    }
    EXPECT_EQ(RunDump("5 4 3 2 2").out.front(),
              "S next=1 auto=0 timer=0 buttons=01101 lines=7 m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I "
              "temp=?!/I isswap=?!/I screen=\"\"");
}

TEST(TraceDump, Events) {
    // Auto, then ticks: step 0 at once, one step per tick, and a tick with no timer is nothing.
    const Result r = RunDump("2 2 3 4 5 A" + std::string(46, 'T') + "T");
    ASSERT_EQ(r.out.size(), 48u);
    EXPECT_TRUE(r.out[0].starts_with("A next=1 auto=1 timer=1 buttons=00101 lines=7 "));
    EXPECT_TRUE(r.out[1].starts_with("T next=2 auto=1 timer=1 buttons=00101 lines=8 "));
    EXPECT_TRUE(r.out[46].starts_with("T next=0 auto=0 timer=0 buttons=10010 lines=- "));
    EXPECT_EQ(r.out[47].substr(1), r.out[46].substr(1));

    // Keys act only with their buttons enabled: F8 in Idle, F5 during a trace.
    const Result keys = RunDump("3 2 4 5 5 8585P6");
    ASSERT_EQ(keys.out.size(), 6u);
    EXPECT_TRUE(keys.out[0].starts_with("8 next=0 auto=0 timer=0 buttons=10010 lines=- "));
    EXPECT_TRUE(keys.out[1].starts_with("5 next=1 auto=0 timer=0 buttons=01101 lines=7 "));
    EXPECT_TRUE(keys.out[2].starts_with("8 next=2 auto=0 timer=0 buttons=01101 lines=8 "));
    EXPECT_EQ(keys.out[3].substr(1), keys.out[2].substr(1));
    EXPECT_TRUE(keys.out[4].starts_with("P next=2 auto=1 timer=1 buttons=00101 lines=8 "));
    EXPECT_TRUE(keys.out[5].starts_with("6 next=0 auto=0 timer=0 buttons=10010 lines=- "));

    // A second run draws the values again from V1, even after a run stopped half-way.
    const Result again = RunDump("4 3 2 5 5 SNNNNXSNN");
    ASSERT_EQ(again.out.size(), 9u);
    EXPECT_NE(again.out[8].find(" m=4/Y,"), std::string::npos) << again.out[8];
}

TEST(TraceDump, ClicksOfDisabledButtonsDoNothing) {
    // A letter whose button is disabled leaves everything as it was; its line is printed anyway.
    struct Case {
        std::string events;
        std::vector<std::size_t> nothing; // the events that must change nothing
    };
    const Case cases[] = {
        {"PP", {0, 1}},         // Pause in Idle: never the pattern 11010
        {"NXPT", {0, 1, 2, 3}}, // nothing but Start and Auto act in Idle
        {"SSA", {1, 2}},        // manual running: no Start, no Auto
        {"SPNSA", {2, 3, 4}},   // automatic running: no Next, Start or Auto
        {"SXXX", {2, 3}},       // a second Stop does not write the message again
        {"AXPP", {2, 3}},       // after Stop, Pause is disabled again
        {"SNPPNN", {}},         // Pause twice is back to manual stepping
    };
    for (const Case& c : cases) {
        const Result r = RunDump("5 4 3 2 2 " + c.events);
        EXPECT_EQ(r.status, 0) << c.events;
        ASSERT_EQ(r.out.size(), c.events.size()) << c.events;
        for (std::size_t i : c.nothing) {
            const std::string before = i == 0 ? kIdle : r.out[i - 1].substr(1);
            EXPECT_EQ(r.out[i].substr(1), before) << c.events << ", event " << i;
            EXPECT_EQ(r.out[i][0], c.events[i]) << c.events << ", event " << i;
        }
        for (const std::string& line : r.out) {
            const std::size_t b = line.find(" buttons=");
            ASSERT_NE(b, std::string::npos);
            const std::string buttons = line.substr(b + 9, 5);
            EXPECT_TRUE(buttons == "10010" || buttons == "01101" || buttons == "00101")
                << c.events << ": " << line;
        }
    }

    // A storm of Stops: the end message once, and no line longer than the first.
    const Result stops = RunDump("5 4 3 2 2 S" + std::string(300, 'X'));
    ASSERT_EQ(stops.out.size(), 301u);
    for (std::size_t i = 2; i < stops.out.size(); ++i)
        ASSERT_EQ(stops.out[i], stops.out[1]) << "event " << i;
}

TEST(TraceDump, EventsFromStandardInputOrNone) {
    const std::vector<std::string> values = Args("5 4 3 2 2");
    auto with = [&](const std::string& events) {
        std::vector<std::string> a = values;
        a.push_back(events);
        return a;
    };
    // White space between letters is skipped; the lines are those of the same letters given
    // as an argument.
    const Result arg = Launch(with("SNNNPTTPNX"));
    const Result in = Launch(with("-"), "S NN\nN\r\n\tP T T P N X\n");
    EXPECT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(in.out, arg.out);
    EXPECT_EQ(in.out.size(), 10u);

    // No events: nothing printed, success.
    for (const Result& none :
         {Launch(with("")), Launch(with("-"), ""), Launch(with("-"), " \n\n")}) {
        EXPECT_EQ(none.status, 0);
        EXPECT_TRUE(none.out.empty());
        EXPECT_EQ(none.err, "");
    }

    // More letters than the kernel takes in one argument (128 KiB): Stop, then Idle clicks.
    const Result storm = Launch(with("-"), "SX" + std::string(140'000, 'N'));
    EXPECT_EQ(storm.status, 0);
    ASSERT_EQ(storm.out.size(), 140'002u);
    EXPECT_EQ(storm.out.back().substr(1), storm.out[1].substr(1));

    // A bad letter stops the input there, after the lines of the letters before it.
    const Result bad = Launch(with("-"), "SN N\nNé S");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out.size(), 4u);
    ExpectOneLineMessage(bad.err, "bad letter in standard input");
    EXPECT_NE(bad.err.find("unknown event 'é' at byte 7 of standard input"), std::string::npos)
        << bad.err;
}

TEST(TraceDump, BadArgumentsExitWithStatus2) {
    for (const std::string args : {"", "2 3 4 5", "1 2 3 4 5", "2 3 4 5 6", "2 3 4 5 22",
                                   "2 3 4 5 5 SQ", "2 3 4 5 5 S N", "x 2 3 4 5"}) {
        const Result r = RunDump(args);
        EXPECT_EQ(r.status, 2) << '"' << args << '"';
        EXPECT_TRUE(r.out.empty()) << '"' << args << '"';
        ExpectOneLineMessage(r.err, '"' + args + '"');
    }
}

TEST(TraceDump, BadArgumentsAreShownEscapedOnOneLine) {
    const std::string kUsage = " (usage: trace-dump V1 V2 V3 V4 V5 [EVENTS | -])\n";
    struct Case {
        std::vector<std::string> args;
        std::string message; // after "trace-dump: ", before the usage; empty: not checked
    };
    const std::string longValue(300, 'x');
    std::string lineSeparators;
    for (int i = 0; i < 2000; ++i)
        lineSeparators += "\u2028";
    const Case cases[] = {
        {{"3\n", "3", "4", "5", "2"}, "value '3\\n' is not one of 2, 3, 4, 5"},
        {{"2", "\x1b[2J", "4", "5", "2"}, "value '\\x1b[2J' is not one of 2, 3, 4, 5"},
        {{"2", "3", "4", "5", "\r\t\\'"}, "value '\\r\\t\\\\\\'' is not one of 2, 3, 4, 5"},
        {{"2", "3", "4", "\xff\xc3", "2"}, "value '\\xff\\xc3' is not one of 2, 3, 4, 5"},
        {{"2", "3", "4", "5",
          "\xe2\x80\xae"
          "5"},
         "value '\\u202e5' is not one of 2, 3, 4, 5"},
        {{"2", "3", "4", "5",
          "\xc2\x9b"
          "31m"},
         "value '\\u009b31m' is not one of 2, 3, 4, 5"},
        {{"2", "3", "4", "5", "2", "SN\x1b[31mX"},
         "unknown event '\\x1b' at byte 3 of EVENTS 'SN\\x1b[31mX'"},
        {{"2", "3", "4", "5", "2", "SNé"}, "unknown event 'é' at byte 3 of EVENTS 'SNé'"},
        {{"2", "3", "4", "5", "2", "S\xf0\x9f\x99\x82"},
         "unknown event '🙂' at byte 2 of EVENTS 'S🙂'"},
        {{"2", "3", "4", "5", "2", "S\xe2\x80"},
         "unknown event '\\xe2' at byte 2 of EVENTS 'S\\xe2\\x80'"},
        {{"2", "3", "4", "5", "2", "S\nN"}, "unknown event '\\n' at byte 2 of EVENTS 'S\\nN'"},
        {{longValue, "3", "4", "5", "2"},
         "value '" + std::string(48, 'x') + "…' is not one of 2, 3, 4, 5"},
        // Long arguments full of escapes, and a long EVENTS with the bad letter far in.
        {{std::string(300, '\x01'), "3", "4", "5", "2"}, ""},
        {{"2", "3", "4", "5", "2", std::string(100'000, 'N') + "\x7f"}, ""},
        {{"2", "3", "4", "5", "2", lineSeparators + "ok"}, ""},
    };
    for (const Case& c : cases) {
        const Result r = Launch(c.args);
        const std::string about =
            bubble::Quoted(c.args.back().substr(0, 20)).insert(0, "argument ");
        EXPECT_EQ(r.status, 2) << about;
        EXPECT_TRUE(r.out.empty()) << about;
        ExpectOneLineMessage(r.err, about);
        if (!c.message.empty()) {
            EXPECT_EQ(r.err, "trace-dump: " + c.message + kUsage) << about;
        }
    }
}

// A program's words in its messages: control characters escaped,
// a long name cut to about 100 bytes with "…", whatever the program holds.
TEST(TraceDump, ProgramWordsInMessagesAreEscapedAndCut) {
    struct Case {
        const char* what;
        std::string source;
        std::string message; // after "FILE:", the whole line
    };
    const std::string longName(100'000, 'a');
    const Case cases[] = {
        {"a control character (a NUL is a blank, as in Free Pascal)",
         "begin\n  writeln(1\x01)\nend.\n", "2:12: '\\x01' cannot stand in a program here"},
        {"an undeclared name of 100,000 letters", "begin\n  writeln(" + longName + ")\nend.\n",
         "2:11: '" + std::string(100, 'a') + "…' is not declared"},
        {"a line end in a string that runs to the text's end", "begin\n  writeln('\x1b[2J\x7f", ""},
        {"a long number", "begin\n  writeln(" + std::string(5000, '9') + ")\nend.\n",
         "2:11: the number " + std::string(100, '9') + "… is too large"},
    };
    for (const Case& c : cases) {
        const std::string file = TempFile("program") + ".pas";
        std::ofstream(file, std::ios::binary) << c.source;
        const Result r = Launch({"--output", file});
        EXPECT_EQ(r.status, 2) << c.what;
        ExpectOneLineMessage(r.err, c.what);
        if (!c.message.empty()) {
            EXPECT_EQ(r.err, file + ":" + c.message + "\n") << c.what;
        }
    }
}

// A program from a file prints its state: the globals, then each call under way headed by its
// routine and the line that called it, a var parameter as what it names. The frame of a call
// is there on its return step and gone on the next.
TEST(TraceDump, AFileProgramShowsItsCallsUnderWay) {
    const std::string file = TempFile("calls") + ".pas";
    std::ofstream(file) << "var x: integer;\n"
                           "procedure p(var v: integer; k: integer);\n"
                           "begin\n"
                           "  v := k\n"
                           "end;\n"
                           "begin\n"
                           "  p(x, 3);\n"
                           "  write(x)\n"
                           "end.\n";
    const Result r = Launch({file});
    std::remove(file.c_str());
    EXPECT_EQ(r.status, 0);
    const std::string running = " auto=0 timer=0 buttons=01101 ";
    EXPECT_EQ(r.out, (std::vector<std::string>{
                         "S" + running + "lines=7 x=?!/O | p@7: v=->x:?!/O k=3/Y screen=\"\"",
                         "N" + running + "lines=4 x=3/Y | p@7: v=->x:3/Y k=3/O screen=\"\"",
                         "N" + running + "lines=5 x=3/I | p@7: v=->x:3/I k=3/I screen=\"\"",
                         "N" + running + "lines=8 x=3/O screen=\"3\"",
                         "N auto=0 timer=0 buttons=10010 lines=- x=3/I screen=\"3\"",
                     }));
}

TEST(TraceDump, OutputThatCannotBeWrittenIsAnError) {
    struct Case {
        const char* what;
        Out out;
        std::optional<std::string> input;
        const char* reason;
    };
    // The storm is more output than any buffer, and ends in a bad letter: the failed write must
    // stop it before that letter, not only be noticed at the end.
    const std::string storm = "S" + std::string(500'000, 'X') + "Q";
    const Case cases[] = {
        {"full device, whole run", Out::DevFull, {}, "No space left on device"},
        {"full device, storm", Out::DevFull, storm, "No space left on device"},
        {"closed pipe, storm", Out::ClosedPipe, storm, "Broken pipe"},
    };
    for (const Case& c : cases) {
        const Result r = Launch(Args(c.input ? "2 3 4 5 2 -" : "2 3 4 5 2"), c.input, c.out);
        EXPECT_EQ(r.status, 1) << c.what;
        ExpectOneLineMessage(r.err, c.what);
        EXPECT_EQ(r.err,
                  std::string("trace-dump: cannot write to standard output: ") + c.reason + "\n")
            << c.what;
    }
}

// B, the Backspace key: one step back in manual running, nothing elsewhere.
TEST(TraceDump, BackEvent) {
    // Up to step 12 of 5 5 4 3 2 (the first exchange), two steps back, and the same two again.
    const std::string toStep12 = "S" + std::string(30, 'N');
    const Result r = RunDump("5 5 4 3 2 " + toStep12 + "BBNNB");
    ASSERT_EQ(r.out.size(), 36u);
    EXPECT_TRUE(r.out[30].starts_with("N next=13 auto=0 timer=0 buttons=01101 lines=19 "))
        << r.out[30];
    EXPECT_EQ(r.out[31], "B" + r.out[29].substr(1));
    EXPECT_EQ(r.out[32], "B" + r.out[28].substr(1));
    EXPECT_EQ(r.out[33], r.out[29]);
    EXPECT_EQ(r.out[34], r.out[30]);
    EXPECT_EQ(r.out[35], "B" + r.out[29].substr(1));

    // Idle, step 0, automatic running: nothing. After Pause: the state before the last tick, in
    // manual running.
    const Result other = RunDump("5 5 4 3 2 BSBXATTBPB");
    ASSERT_EQ(other.out.size(), 10u);
    EXPECT_EQ(other.out[0], "B next=0 auto=0 timer=0 buttons=10010 lines=- "
                            "m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I temp=?!/I isswap=?!/I screen=\"\"");
    EXPECT_EQ(other.out[2].substr(1), other.out[1].substr(1));
    EXPECT_EQ(other.out[7].substr(1), other.out[6].substr(1));
    EXPECT_TRUE(other.out[9].starts_with("B next=2 auto=0 timer=0 buttons=01101 lines=8 "))
        << other.out[9];
    EXPECT_EQ(other.out[9].substr(other.out[9].find(" lines=")),
              other.out[5].substr(other.out[5].find(" lines=")));
}
