#pragma once
// The run control's platform for tests that only drive a program: errors, the clipboard and the
// listing's labels go nowhere.

#include "interfaces.h"

#include <string>
#include <string_view>

namespace bubble {

struct NoReports final : ErrorReport {
    void Report(std::string_view) override {}
};
struct NoClipboard final : Clipboard {
    void SetText(std::string_view) override {}
};
struct NoLabels final : ListingLabels {
    int Lines() const override { return 0; }
    std::string Caption(int) const override { return {}; }
};

} // namespace bubble
