#pragma once
// Arguments echoed in messages on stderr: control characters and bytes that are not UTF-8
// are shown as escapes (\n, \t, \x1b, ...), so a message cannot move the cursor or fake a line.

#include <string>
#include <string_view>

namespace eisheet {

std::string escapedForMessage(std::string_view text);

}  // namespace eisheet
