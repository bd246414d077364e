#include "listing_copy.h"

#include "listing.h"

namespace bubble {

std::string ListingText(const CaptionOf& captionOf) {
    std::string text;
    for (int i = 1; i <= kListingLines; ++i) {
        // A line without its label would be a broken window; it copies as an empty line.
        text += captionOf("code" + std::to_string(i)).value_or(std::string{});
        text += "\r\n";
    }
    return text;
}

void ACopyCodeExecute(const CaptionOf& captionOf, Clipboard& clipboard) {
    clipboard.SetText(ListingText(captionOf));
}

} // namespace bubble
