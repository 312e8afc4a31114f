/*
 * Parses bytes as JSON and checks that they are a file of the kind asked for, returning the object
 * or the first fault found. Size and UTF-8 are checked before parsing; the object, its format and
 * its version after it, each check relying on the ones before.
 */
#include "json_file/json_file.h"

#include "sheet/message_text.h"
#include "sheet/utf8.h"

namespace eisheet {
namespace {

// Thrown out of the parse callback to stop the parser at once; returning false there would only
// drop the value and read on.
struct TooDeep {};

}  // namespace

std::variant<nlohmann::ordered_json, Message> readJsonFile(std::string_view bytes, const JsonFileKind& kind) {
  using json = nlohmann::ordered_json;
  if (bytes.size() > kind.maxBytes) return message(MessageId::LargerThanKiB, {std::to_string(kind.maxBytes / 1024)});
  // nlohmann lets some byte sequences that are not UTF-8 through inside strings.
  if (const auto bad = firstInvalidUtf8(bytes)) return message(MessageId::NotUtf8, {std::to_string(*bad)});
  const std::string kindName(kind.what);
  json file;
  try {
    file = json::parse(bytes, [&](int depth, json::parse_event_t, json&) {
      if (depth > kind.maxDepth) throw TooDeep{};
      return true;
    });
  } catch (const json::parse_error& error) {
    return message(MessageId::NotJson, {jsonParseFault(error.what())});
  } catch (const json::out_of_range&) {  // a number too large for a double
    return message(MessageId::NotJsonNumberRange);
  } catch (const TooDeep&) {
    return message(MessageId::NestedTooDeep, {kindName, std::string(kind.deepest)});
  }
  if (!file.is_object()) return message(MessageId::NotJsonObject, {kindName});
  const auto format = file.find("format");
  // The tests run left to right: a missing entry must not be dereferenced.
  if (format == file.end() || !format->is_string() || *format != kind.format)
    return message(MessageId::WrongFormat, {kindName, std::string(kind.format)});
  const auto version = file.find("version");
  // A version of 1.0 is refused like 0 or "1", since it is parsed as a floating-point number.
  if (version == file.end() || !version->is_number_integer() || *version < 1)
    return message(MessageId::WrongVersion, {kindName});
  // With kind.version 2, versions 1 and 2 pass and 3 is refused, with both numbers in the message.
  if (*version > kind.version)
    return message(MessageId::NewerVersion, {std::string(kind.versionName), version->dump(), std::to_string(kind.version)});
  return file;
}

}  // namespace eisheet
