#pragma once
// Ctrl+C: the listing as plain text, read from the window's listing labels code1..code26,
// each line followed by CR LF.

#include "interfaces.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bubble {

// The caption of the window's component with this name, if the window owns one.
using CaptionOf = std::function<std::optional<std::string>(std::string_view name)>;

std::string ListingText(const CaptionOf& captionOf);

// ACopyCodeExecute: puts ListingText on the clipboard, replacing what was there.
void ACopyCodeExecute(const CaptionOf& captionOf, Clipboard& clipboard);

} // namespace bubble
