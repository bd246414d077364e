#pragma once
// Ctrl+C: the listing as plain text, read from the window's listing labels (code1..code26 for the
// fixed listing) as they show now, each line followed by CR LF.

#include "interfaces.h"

#include <string>

namespace bubble {

std::string ListingText(const ListingLabels& labels);

// ACopyCodeExecute: puts ListingText on the clipboard, replacing what was there.
void ACopyCodeExecute(const ListingLabels& labels, Clipboard& clipboard);

} // namespace bubble
