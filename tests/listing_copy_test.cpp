#include "listing_copy.h"

#include "listing.h"

#include <gtest/gtest.h>

#include <array>

using namespace bubble;

namespace {

struct RecordingClipboard final : Clipboard {
    void SetText(std::string_view t) override {
        // Copied into an owned string, since the view may not outlive the call.
        text = std::string(t);
        ++writes;
    }
    std::string text;
    int writes = 0;
};

// The listing labels as a window shows them: the listing's lines, unless changed.
struct WindowLabels final : ListingLabels {
    WindowLabels() {
        for (int i = 1; i <= kListingLines; ++i)
            captions[static_cast<std::size_t>(i)] = std::string(Listing(i).text);
    }
    int Lines() const override { return kListingLines; }
    std::string Caption(int line) const override {
        return captions[static_cast<std::size_t>(line)];
    }
    std::array<std::string, kListingLines + 1> captions; // [0] unused
};

} // namespace

TEST(ListingCopy, TheListingWithCrLfAfterEveryLine) {
    const WindowLabels labels;
    RecordingClipboard clip;
    // Text already there makes an append show up: the size and the opening checked below would
    // both be wrong.
    clip.text = "something the user copied earlier";
    ACopyCodeExecute(labels, clip);
    EXPECT_EQ(clip.writes, 1);
    EXPECT_EQ(clip.text.size(), 494u);
    EXPECT_TRUE(clip.text.starts_with("program lab1;\r\nvar\r\n  m: array[1..5] of integer;\r\n"));
    // The blank after "do" belongs to the listing; trimming line ends would fail here.
    EXPECT_NE(clip.text.find("\r\n  for x := 1 to 5 do \r\n    m[x] := random(4)+2;\r\n"),
              std::string::npos);
    EXPECT_NE(clip.text.find("\r\n      if m[x] > m[x+1] then \r\n      begin\r\n"),
              std::string::npos);
    EXPECT_TRUE(clip.text.ends_with("    write(m[x]:5);\r\nend.\r\n"));
}

TEST(ListingCopy, ReadsTheLabelsNotACopy) {
    WindowLabels labels;
    labels.captions[26] = "end. { changed in the window }";
    const std::string text = ListingText(labels);
    EXPECT_TRUE(text.ends_with("\r\nend. { changed in the window }\r\n"));
}
