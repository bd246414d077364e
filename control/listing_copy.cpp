/*
 * Joins the captions the window shows now into one CR LF text and hands it over in one call.
 */
#include "listing_copy.h"

namespace bubble {

std::string ListingText(const ListingLabels& labels) {
    std::string text;
    for (int i = 1; i <= labels.Lines(); ++i) {
        text += labels.Caption(i);
        text += "\r\n";
    }
    return text;
}

void ACopyCodeExecute(const ListingLabels& labels, Clipboard& clipboard) {
    clipboard.SetText(ListingText(labels));
}

} // namespace bubble
