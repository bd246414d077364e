/*
 * Checks the listing's text and colours through free functions, then the state a Display holds at
 * the start and after its setters run. After a highlight call the tests compare the whole row of
 * lines or cells, not just the one that should change, so a stale highlight fails too. Lines and
 * cells are numbered from 1, buttons from 0.
 */
#include "display.h"

#include <gtest/gtest.h>

using namespace bubble;

TEST(Listing, TextsAndGroups) {
    int characters = 0;
    for (int k = 1; k <= kListingLines; ++k) {
        const std::string_view t = Listing(k).text;
        characters += static_cast<int>(t.size());
        const bool trailingBlank = t.ends_with(' ');
        EXPECT_EQ(trailingBlank, k == 8 || k == 10 || k == 16 || k == 24) << "line " << k;
        EXPECT_EQ(Listing(k).group == FontGroup::Green, k >= 13 && k <= 23) << "line " << k;
    }
    EXPECT_EQ(characters, 442);
    EXPECT_EQ(Listing(16).text, "      if m[x] > m[x+1] then ");
    EXPECT_EQ(FontColor(FontGroup::Green), 0x0000771Eu);
    EXPECT_EQ(FontColor(FontGroup::Black), 0u);
}

TEST(Display, StartsBlank) {
    const Display d;
    for (int k = 1; k <= kListingLines; ++k)
        EXPECT_EQ(d.CodeColor(k), clWhite);
    for (int i = 1; i <= kCells; ++i)
        EXPECT_EQ(d.Cell(i), (Box{"?!", Mark::None}));
    for (const Box* b : {&d.xx, &d.lTemp, &d.lIsSwap})
        EXPECT_EQ(*b, (Box{"?!", Mark::None}));
    EXPECT_EQ(d.Memo1.Text(), "");
    // In the order of Button's values, the same state that Pattern::Idle gives below as "10010".
    const bool idle[] = {true, false, false, true, false};
    for (int b = 0; b < kButtons; ++b)
        EXPECT_EQ(d.Enabled(static_cast<Button>(b)), idle[b]);
}

TEST(Display, HighlightLineSetsEveryLine) {
    // No line has number 0, so k = 0 expects the earlier highlight cleared and nothing lit
    // instead.
    for (int k : {0, 1, 7, 26}) {
        Display d;
        d.HighlightLine(3); // a previous highlight must go
        d.HighlightLine(k);
        for (int i = 1; i <= kListingLines; ++i)
            EXPECT_EQ(d.CodeColor(i), i == k ? clYellow : clWhite) << "k=" << k << " i=" << i;
    }
}

TEST(Display, HighlightCellSetsEveryCell) {
    struct Case {
        int k;
        bool written;
    };
    for (const Case c :
         {Case{0, true}, Case{0, false}, Case{1, true}, Case{3, false}, Case{5, true}}) {
        Display d;
        // With written true the cells start as Read and cell k must end as Written, so a cell that
        // the call skips shows up.
        for (int i = 1; i <= kCells; ++i)
            d.Cell(i).mark = c.written ? Mark::Read : Mark::Written; // stale marks everywhere
        d.Cell(2).caption = "4";
        d.HighlightCell(c.k, c.written);
        const Mark on = c.written ? Mark::Written : Mark::Read;
        for (int i = 1; i <= kCells; ++i)
            EXPECT_EQ(d.Cell(i).mark, i == c.k ? on : Mark::None) << "k=" << c.k << " i=" << i;
        EXPECT_EQ(d.Cell(2).caption, "4") << "captions are not touched";
    }
}

TEST(Display, ShowXAndPatterns) {
    Display d;
    d.ShowX(6);
    EXPECT_EQ(d.xx, (Box{"6", Mark::Written}));
    d.ShowX(-12);
    EXPECT_EQ(d.xx.caption, "-12");

    struct Case {
        Pattern p;
        const char* flags;
    };
    for (const Case c : {Case{Pattern::Idle, "10010"}, Case{Pattern::Manual, "01101"},
                         Case{Pattern::Auto, "00101"}}) {
        d.SetPattern(c.p);
        // One digit for each button in the order of its value: "01101" means buttons 1, 2 and 4
        // are enabled.
        std::string got;
        for (int b = 0; b < kButtons; ++b)
            got += d.Enabled(static_cast<Button>(b)) ? '1' : '0';
        EXPECT_EQ(got, c.flags);
        EXPECT_TRUE(d.HasPattern(c.p));
    }
}
