// trace-dump, run as a program: its output format and its answers to bad arguments.

#include <gtest/gtest.h>

#include <cstdio>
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

Result RunDump(const std::string& args) {
    // Tests run in parallel processes: each call has its own file for standard error.
    static int calls = 0;
    const std::string errFile = testing::TempDir() + "trace_dump_err_" + std::to_string(getpid()) +
                                "_" + std::to_string(++calls) + ".txt";
    const std::string cmd = std::string(TRACE_DUMP) + " " + args + " 2>" + errFile;
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    std::string all;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        all.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream lines(all);
    for (std::string l; std::getline(lines, l);)
        r.out.push_back(l);
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, e)) > 0;)
            r.err.append(buf, n);
        fclose(e);
    }
    std::remove(errFile.c_str());
    return r;
}

const std::string kMessage = "Программа закончена...";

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

TEST(TraceDump, BadArgumentsExitWithStatus2) {
    for (const std::string args : {"", "2 3 4 5", "1 2 3 4 5", "2 3 4 5 6", "2 3 4 5 22",
                                   "2 3 4 5 5 SQ", "2 3 4 5 5 S N", "x 2 3 4 5"}) {
        const Result r = RunDump(args);
        EXPECT_EQ(r.status, 2) << '"' << args << '"';
        EXPECT_TRUE(r.out.empty()) << '"' << args << '"';
        EXPECT_FALSE(r.err.empty()) << '"' << args << '"';
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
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
