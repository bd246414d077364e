// The copy-on-write storage of a run's values: copies share pages until one writes, and every
// copy keeps reading exactly what a plain vector would hold after the same operations.

#include "shared_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bubble::pascal {
namespace {

using Small = SharedPages<std::int64_t, 4>;

TEST(SharedPages, ACopyWritesOnlyItsOwnPage) {
    Small original;
    original.assign(10, 7); // pages of 4, 4 and 2
    Small copy = original;
    EXPECT_EQ(copy.SharedWith(original), 3u);
    copy[5] = 42;
    EXPECT_EQ(copy.SharedWith(original), 2u) << "only the written page is copied";
    EXPECT_EQ(original[5], 7);
    EXPECT_EQ(copy[5], 42);
    const Small& reader = copy;
    EXPECT_EQ(reader[1] + reader.Get(9), 14);
    EXPECT_EQ(copy.SharedWith(original), 2u) << "reading copies nothing";
}

TEST(SharedPages, ShrinkingAndGrowingAgainGivesFreshValues) {
    // A frame's values are dropped at return and the next call's come back as 0, though the
    // page that held them is still there (and shared with a copy taken before).
    Small v;
    v.assign(6, 0);
    v[4] = 1;
    v[5] = 2;
    const Small before = v;
    v.resize(3);
    v.resize(8, 0);
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v[5], 0);
    EXPECT_EQ(before[5], 2) << "the copy's page is not touched";
}

// Random writes, resizes and copies to both a SharedPages and a vector: every copy ever made
// reads as its vector twin, whatever the others did since.
TEST(SharedPages, CopiesStayIndependentUnderRandomOperations) {
    std::mt19937 random(12345);
    struct Twin {
        Small pages;
        std::vector<std::int64_t> plain;
    };
    std::vector<Twin> copies(1);
    for (int step = 0; step < 20000; ++step) {
        Twin& t = copies[random() % copies.size()];
        switch (random() % 8) {
        case 0: {
            const std::size_t n = random() % 40;
            const std::int64_t value = static_cast<std::int64_t>(random() % 5);
            t.pages.resize(n, value);
            t.plain.resize(n, value);
            break;
        }
        case 1:
            if (copies.size() < 30)
                copies.push_back(t);
            else
                copies[random() % copies.size()] = t;
            break;
        default:
            if (!t.plain.empty()) {
                const std::size_t i = random() % t.plain.size();
                const std::int64_t value = static_cast<std::int64_t>(random());
                t.pages[i] = value;
                t.plain[i] = value;
            }
        }
        if (step % 97 == 0)
            for (const Twin& c : copies) {
                ASSERT_EQ(c.pages.size(), c.plain.size());
                for (std::size_t i = 0; i < c.plain.size(); ++i)
                    ASSERT_EQ(std::as_const(c.pages)[i], c.plain[i]) << "step " << step;
            }
    }
}

TEST(SharedPages, HoldsStrings) {
    SharedPages<std::string, 2> texts;
    texts.assign(3, std::string());
    texts[2] = "abc";
    SharedPages<std::string, 2> copy = texts;
    copy[2] += "d";
    EXPECT_EQ(texts[2], "abc");
    EXPECT_EQ(copy[2], "abcd");
    EXPECT_FALSE(copy == texts);
    copy[2] = "abc";
    EXPECT_TRUE(copy == texts);
}

} // namespace
} // namespace bubble::pascal
