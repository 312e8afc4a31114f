/*
 * Checks bytes against a JsonFileKind and returns either the parsed object or a sentence saying
 * why it was refused. The checks run from cheap to specific: size, UTF-8, syntax and depth, then
 * "format" and "version", so each can rely on those before it.
 */
#include "json_file/json_file.h"

#include "sheet/message_text.h"
#include "sheet/utf8.h"

namespace eisheet {
namespace {

// Thrown from the parser's callback to stop at once; a type of its own keeps it apart from the
// library's errors.
struct TooDeep {};

}  // namespace

std::variant<nlohmann::ordered_json, std::string> readJsonFile(std::string_view bytes, const JsonFileKind& kind) {
  using json = nlohmann::ordered_json;
  if (bytes.size() > kind.maxBytes) return "larger than " + std::to_string(kind.maxBytes / 1024) + " KiB";
  // nlohmann lets some byte sequences that are not UTF-8 through inside strings.
  if (const auto bad = firstInvalidUtf8(bytes)) return "not UTF-8 (byte " + std::to_string(*bad) + ")";
  const std::string notKind = "not " + std::string(kind.what) + ": ";
  json file;
  try {
    file = json::parse(bytes, [&](int depth, json::parse_event_t, json&) {
      if (depth > kind.maxDepth) throw TooDeep{};
      return true;
    });
  } catch (const json::parse_error& error) {
    return "not JSON: " + jsonParseFault(error.what());
  } catch (const json::out_of_range&) {  // a number too large for a double
    // The string is spelled out because a bare literal could become either alternative of the
    // variant.
    return std::string("not JSON: a number beyond range");
  } catch (const TooDeep&) {
    return notKind + "nested deeper than " + std::string(kind.deepest);
  }
  if (!file.is_object()) return notKind + "not a JSON object";
  const auto format = file.find("format");
  if (format == file.end() || !format->is_string() || *format != kind.format)
    return notKind + "\"format\" is not \"" + std::string(kind.format) + "\"";
  const auto version = file.find("version");
  // A version written 1.0 is parsed as a floating-point number and refused too.
  if (version == file.end() || !version->is_number_integer() || *version < 1)
    return notKind + "\"version\" is not a whole number from 1";
  if (*version > kind.version)
    return "made by a newer eisheet (" + std::string(kind.versionName) + " " + version->dump() + ", this one reads " +
           std::to_string(kind.version) + ")";
  return file;
}

}  // namespace eisheet
