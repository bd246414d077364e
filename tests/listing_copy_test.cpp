#include "listing_copy.h"

#include "listing.h"

#include <gtest/gtest.h>

#include <map>

using namespace bubble;

namespace {

struct RecordingClipboard final : Clipboard {
    void SetText(std::string_view t) override {
        text = std::string(t);
        ++writes;
    }
    std::string text;
    int writes = 0;
};

std::map<std::string, std::string, std::less<>> WindowLabels() {
    std::map<std::string, std::string, std::less<>> labels;
    for (int i = 1; i <= kListingLines; ++i)
        labels["code" + std::to_string(i)] = std::string(Listing(i).text);
    labels["m1"] = "?!";
    return labels;
}

CaptionOf From(const std::map<std::string, std::string, std::less<>>& labels) {
    return [&labels](std::string_view name) -> std::optional<std::string> {
        auto it = labels.find(name);
        if (it == labels.end())
            return std::nullopt;
        return it->second;
    };
}

} // namespace

TEST(ListingCopy, TheListingWithCrLfAfterEveryLine) {
    const auto labels = WindowLabels();
    RecordingClipboard clip;
    clip.text = "something the user copied earlier";
    ACopyCodeExecute(From(labels), clip);
    EXPECT_EQ(clip.writes, 1);
    EXPECT_EQ(clip.text.size(), 494u);
    EXPECT_TRUE(clip.text.starts_with("program lab1;\r\nvar\r\n  m: array[1..5] of integer;\r\n"));
    EXPECT_NE(clip.text.find("\r\n  for x := 1 to 5 do \r\n    m[x] := random(4)+2;\r\n"),
              std::string::npos);
    EXPECT_NE(clip.text.find("\r\n      if m[x] > m[x+1] then \r\n      begin\r\n"),
              std::string::npos);
    EXPECT_TRUE(clip.text.ends_with("    write(m[x]:5);\r\nend.\r\n"));
}

TEST(ListingCopy, ReadsTheLabelsNotACopy) {
    auto labels = WindowLabels();
    labels["code26"] = "end. { changed in the window }";
    const std::string text = ListingText(From(labels));
    EXPECT_TRUE(text.ends_with("\r\nend. { changed in the window }\r\n"));
}
