/*
 * Checks the data behind the window with plain comparisons: the numbered listing and its colours,
 * how Paint changes a View from a StepReport, and which buttons each pattern enables. The paint
 * tests reuse one report, resetting or refilling it for the next Paint, so what a View holds
 * builds up from step to step. Copies of a painted View let several endings start from the same
 * state.
 */
#include "buttons.h"
#include "listing.h"
#include "trace.h"
#include "view.h"

#include <gtest/gtest.h>

using namespace bubble;

TEST(Listing, TextsAndGroups) {
    int characters = 0;
    for (int k = 1; k <= kListingLines; ++k) {
        const std::string_view t = Listing(k).text;
        characters += static_cast<int>(t.size());
        const bool trailingBlank = t.ends_with(' ');
        // Compared in both directions, so a trailing blank lost from these four lines fails as
        // surely as one gained elsewhere.
        EXPECT_EQ(trailingBlank, k == 8 || k == 10 || k == 16 || k == 24) << "line " << k;
        EXPECT_EQ(Listing(k).group == FontGroup::Green, k >= 13 && k <= 23) << "line " << k;
    }
    // The total catches a changed length in lines whose text is not compared in full.
    EXPECT_EQ(characters, 442);
    EXPECT_EQ(Listing(16).text, "      if m[x] > m[x+1] then ");
    EXPECT_EQ(FontColor(FontGroup::Green), 0x0000771Eu);
    EXPECT_EQ(FontColor(FontGroup::Black), 0u);
}

TEST(View, StartsBlank) {
    const View d(FixedShape());
    for (int k = 1; k <= kListingLines; ++k)
        EXPECT_EQ(d.LineColor(k), clWhite);
    ASSERT_EQ(d.Boxes(), kCells + 3);
    for (int b = 0; b < d.Boxes(); ++b) {
        EXPECT_EQ(d.At(b).Caption(), "?!");
        EXPECT_EQ(d.At(b).Color(), clInfoBk);
    }
    // An unknown value still carries its type, though its caption is "?!" like the others.
    EXPECT_EQ(d.Of(var::kIsSwap).value.type, Type::Boolean);
    EXPECT_EQ(d.Memo1().Text(), "");
}

// The paint rule: the report's line is the one current line; what it wrote shows its new value
// on yellow, what it only read is light orange, every other box is idle; a box both read and
// written shows written; the end of a run (not a failure) blanks every box and the line, or
// keeps their values unmarked where the report says so.
TEST(View, PaintShowsExactlyWhatTheStepReported) {
    auto access = [](int variable, int index, bool written, Value v) {
        return Access{variable, index, written, std::move(v)};
    };
    View v(FixedShape());
    StepReport r;
    r.Reset(0, StepKind::Assign);
    r.where.line = 19;
    // The report of m[1] := m[2]: the read carries the value 2 as well, yet cell 2 must go on
    // showing "?!".
    r.accesses = {access(var::kM, 2, false, Value::Integer(2)),
                  access(var::kM, 1, true, Value::Integer(2))};
    Paint(r, v);
    for (int k = 1; k <= kListingLines; ++k)
        EXPECT_EQ(v.LineColor(k), k == 19 ? clYellow : clWhite) << k;
    EXPECT_EQ(v.Of(var::kM, 1), (Box{Value::Integer(2), Mark::Written}));
    EXPECT_EQ(v.Of(var::kM, 2).Color(), clLightOrange);
    EXPECT_EQ(v.Of(var::kM, 2).Caption(), "?!") << "a read shows no value it did not write";

    r.Reset(1, StepKind::ForNext); // x := x + 1 reads and writes x
    r.where.line = 15;
    // The read of 1 comes before the write of 2; the box must end with the 2 and the written mark.
    r.accesses = {access(var::kX, 0, false, Value::Integer(1)),
                  access(var::kX, 0, true, Value::Integer(2))};
    Paint(r, v);
    EXPECT_EQ(v.Of(var::kX), (Box{Value::Integer(2), Mark::Written}));
    EXPECT_EQ(v.Of(var::kM, 1), (Box{Value::Integer(2), Mark::None})) << "idle keeps its value";
    EXPECT_EQ(v.Of(var::kM, 2).mark, Mark::None);

    r.Reset(2, StepKind::Assign);
    r.where.line = 21;
    r.accesses = {access(var::kIsSwap, 0, true, Value::Boolean(true))};
    Paint(r, v);
    EXPECT_EQ(v.Of(var::kIsSwap).Caption(), "T");

    for (Ending ending : {Ending::Failed, Ending::Stopped}) {
        View w = v;
        r.Reset(3, StepKind::Stop);
        // Set for both endings, so a current line of 0 after Stopped comes from the ending and not
        // from a report without a line.
        r.where.line = 21;
        r.ending = ending;
        r.output = Output::Message;
        r.text = "end";
        Paint(r, w);
        // On an empty memo a message gets its line break after it; after an unfinished "A" the
        // break goes before it, giving "A\r\nM".
        EXPECT_EQ(w.Memo1().Text(), "end\r\n");
        if (ending == Ending::Failed) {
            EXPECT_EQ(w.CurrentLine(), 21) << "a failed run stays on its line";
            EXPECT_EQ(w.Of(var::kIsSwap).Caption(), "T");
            EXPECT_EQ(w.ErrorLine(), 21);
            EXPECT_EQ(w.LineColor(21), clErrorLine) << "the error's colour wins over yellow";
            EXPECT_EQ(w.LineColor(20), clWhite);
        } else {
            EXPECT_EQ(w.CurrentLine(), 0);
            EXPECT_EQ(w.ErrorLine(), 0);
            for (int b = 0; b < w.Boxes(); ++b)
                EXPECT_EQ(w.At(b), (Box{Value::Unknown(w.At(b).value.type), Mark::None}));
        }
    }

    // An end that keeps the values (a program from a file): each box as it was, unmarked.
    View kept = v;
    r.Reset(3, StepKind::Stop);
    r.ending = Ending::Finished;
    r.keepsValues = true;
    Paint(r, kept);
    EXPECT_EQ(kept.CurrentLine(), 0);
    // The expected values come from v, which painting the copy leaves alone: isSwap keeps "T" but
    // loses its written mark.
    for (int b = 0; b < kept.Boxes(); ++b)
        EXPECT_EQ(kept.At(b), (Box{v.At(b).value, Mark::None})) << b;
}

TEST(View, PaintOutputs) {
    struct Case {
        Output output;
        std::string text;
        std::string before, after;
    };
    const Case cases[] = {
        {Output::Clear, "", "A\r\n", ""},        {Output::Write, "    5", "A\r\n", "A    5\r\n"},
        {Output::NewLine, "", "A", "A\r\n\r\n"}, {Output::Message, "M", "A", "A\r\nM"},
        {Output::Print, "5\n", "A", "A5\n"},
    };
    for (const Case& c : cases) {
        View v(FixedShape());
        StepReport r;
        r.Reset(0, StepKind::Write);
        // Print adds its text unchanged, so it can seed the memo with exactly the "before" text.
        r.output = Output::Print;
        r.text = c.before;
        Paint(r, v);
        r.output = c.output;
        r.text = c.text;
        Paint(r, v);
        EXPECT_EQ(v.Memo1().Text(), c.after) << static_cast<int>(c.output);
    }
}

TEST(Buttons, Patterns) {
    Buttons d;
    EXPECT_TRUE(d.HasPattern(Pattern::Idle)) << "idle to begin with";
    struct Case {
        Pattern p;
        const char* flags;
    };
    // Character b of the flags stands for button b: "01101" enables 1, 2 and 4. One object takes
    // the patterns in turn, so Auto must also switch off button 1, which Manual had enabled.
    for (const Case c : {Case{Pattern::Idle, "10010"}, Case{Pattern::Manual, "01101"},
                         Case{Pattern::Auto, "00101"}}) {
        d.SetPattern(c.p);
        std::string got;
        for (int b = 0; b < kButtons; ++b)
            got += d.Enabled(static_cast<Button>(b)) ? '1' : '0';
        EXPECT_EQ(got, c.flags);
        EXPECT_TRUE(d.HasPattern(c.p));
    }
}
