#pragma once
// Arguments echoed in messages on stderr: control characters and bytes that are not UTF-8
// are shown as escapes (\n, \t, \x1b, ...), so a message cannot move the cursor or fake a line.

#include <string>
#include <string_view>

namespace eisheet {

std::string escapedForMessage(std::string_view text);

// A name or text from a file in a message: escaped and quoted, cut short (at a character's
// start) past 60 bytes.
std::string quotedForMessage(std::string_view text);

// A JSON parser's message (nlohmann's what()) without its tag and without the bytes it last read.
std::string jsonParseFault(std::string what);

}  // namespace eisheet
