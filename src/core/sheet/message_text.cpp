/*
 * Makes foreign text fit to be shown inside a message. quotedForMessage shortens and quotes what
 * escapedForMessage has escaped, and that in turn relies on firstInvalidUtf8 to tell characters
 * from stray bytes.
 */
#include "core/sheet/message_text.h"

#include <cstdio>

#include "core/sheet/utf8.h"

namespace eisheet {
namespace {

void appendHex(std::string& out, unsigned char byte) {
  // Backslash, x, two digits and the terminating NUL.
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

// Only a first guess from a byte of 0x80 or more: a stray 0x85 also gives 2, and the UTF-8 check
// then rejects it.
std::size_t sequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

}  // namespace

std::string escapedForMessage(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      switch (byte) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
          if (byte < 0x20 || byte == 0x7F) appendHex(out, byte);
          else out += static_cast<char>(byte);
      }
      ++i;
      continue;
    }
    const std::size_t length = sequenceLength(byte);
    const std::string_view sequence = text.substr(i, length);
    // Only the lead byte is escaped and skipped, so a valid character right after a broken one is
    // still found.
    if (sequence.size() < length || firstInvalidUtf8(sequence)) {
      appendHex(out, byte);
      ++i;
      continue;
    }
    // C1 control characters (U+0080..U+009F) are escaped too: some terminals obey them.
    if (byte == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0) {
      appendHex(out, byte);
      appendHex(out, static_cast<unsigned char>(sequence[1]));
    } else {
      out += sequence;
    }
    i += length;
  }
  return out;
}

std::string quotedForMessage(std::string_view text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return '"' + escapedForMessage(text) + '"';
  // Steps back over continuation bytes: with a three-byte character at offsets 59 to 61 the cut
  // moves from 60 to 59. The limit counts bytes before escaping, so the result can be longer.
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return '"' + escapedForMessage(text.substr(0, end)) + "...\"";
}

std::string jsonParseFault(std::string what) {
  if (const auto tag = what.find("] "); what.starts_with("[json.exception") && tag != std::string::npos)
    what.erase(0, tag + 2);
  // Everything from there to the end goes, including whatever the parser wrote after those bytes.
  if (const auto last = what.find("; last read"); last != std::string::npos) what.erase(last);
  return what;
}

}  // namespace eisheet
