#pragma once
// What the run control needs of a platform, for trace-dump, which has no window: errors go to
// standard error, nothing is copied, and the listing is the program's own lines.

#include "interfaces.h"
#include "shape.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace bubble {

class StderrReport final : public ErrorReport {
public:
    void Report(std::string_view message) override {
        std::fprintf(stderr, "trace-dump: %.*s\n", static_cast<int>(message.size()),
                     message.data());
    }
};

// trace-dump has no event that copies the listing.
class NoClipboard final : public Clipboard {
public:
    void SetText(std::string_view) override {}
};

class ShapeLabels final : public ListingLabels {
public:
    explicit ShapeLabels(const Shape& shape) : shape_(shape) {}
    int Lines() const override { return shape_.Lines(); }
    std::string Caption(int line) const override {
        return shape_.lines[static_cast<std::size_t>(line - 1)].text;
    }

private:
    const Shape& shape_;
};

} // namespace bubble
