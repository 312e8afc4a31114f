#pragma once
// The frame of every JSON file eisheet writes: at most so many bytes of UTF-8, nested no deeper
// than the file's own entries go (refused while it is read, before it can take much memory), an
// object with the file's "format" and a "version" from 1 to the newest this program reads.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "sheet/message.h"

namespace eisheet {

struct JsonFileKind {
  std::string_view what;         // "a design file": the kind the messages name
  std::string_view format;       // the value of its "format"
  int version = 1;               // the newest "version" read
  std::string_view versionName;  // "design version": in the message for a newer file
  std::size_t maxBytes = 0;
  int maxDepth = 0;
  std::string_view deepest;      // "one sheet": what the file nests no deeper than
};

// The file's object, or why it is not one of `kind`.
std::variant<nlohmann::ordered_json, Message> readJsonFile(std::string_view bytes, const JsonFileKind& kind);

}  // namespace eisheet
