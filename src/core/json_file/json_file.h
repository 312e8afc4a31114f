#pragma once
// JSON text read strictly, and the frame of every JSON file eisheet writes: at most so many bytes
// of UTF-8, nested no deeper than the file's own entries go (refused while it is read, before it
// can take much memory), an object with the file's "format" and a "version" from 1 to the newest
// this program reads.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/sheet/message.h"

namespace eisheet {

// JSON text never holds a raw NUL byte, but nlohmann's reader takes one for the end of its input
// and ignores what follows. For the first one "a NUL byte at offset N" (counted from 0).
std::optional<Message> nulByteFault(std::string_view text);

struct JsonTextFault {
  enum class Kind { NotJson, TooDeep, KeyTwice };
  Kind kind;
  // NotJson: what is wrong ("a NUL byte at offset 12", the parser's words); TooDeep: nothing;
  // KeyTwice: "\"laminations[0].size\" is there twice", the path of the second one.
  Message what;
};

// The value of `text`, refused with its fault for a raw NUL byte, a key given twice in one object
// (nlohmann would keep the last), or nesting deeper than `maxDepth`.
std::variant<nlohmann::ordered_json, JsonTextFault> parseStrictJson(std::string_view text, int maxDepth);

struct JsonFileKind {
  std::string_view what;         // "a design file": the kind the messages name
  std::string_view format;       // the value of its "format"
  int version = 1;               // the newest "version" read
  std::string_view versionName;  // "design version": in the message for a newer file
  std::size_t maxBytes = 0;
  int maxDepth = 0;
  std::string_view deepest;      // "one sheet": what the file nests no deeper than
};

// The file's object, or why it is not one of `kind`; read by parseStrictJson.
std::variant<nlohmann::ordered_json, Message> readJsonFile(std::string_view bytes, const JsonFileKind& kind);

}  // namespace eisheet
