/*
 * Reads JSON in two layers. The strict parse follows the parser's events with a stack of open
 * objects and arrays, and stops at the first key given twice or value too deep by throwing out of
 * the callback; the throw is caught in the same function and returned as a fault. The file reader
 * checks size and UTF-8 before that parse, and format and version after it, turning each fault
 * into one message for the kind of file.
 */
#include "core/json_file/json_file.h"

#include <unordered_set>
#include <vector>

#include "core/sheet/message_text.h"
#include "core/sheet/utf8.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

struct TooDeep {};
struct KeyTwice {
  std::string path;
};

// Where the reader is: each open object with the keys it has seen, each open array with the
// number of its items so far.
class OpenValues {
 public:
  void open(bool isObject) {
    // Counted before the push, while the top frame is still the parent: an object or array is
    // itself an item of the array around it.
    countItem();
    frames_.push_back({isObject, {}, {}, 0});
  }
  void close() { frames_.pop_back(); }
  void value() { countItem(); }
  void key(const std::string& key) {
    Frame& object = frames_.back();
    // Thrown at the second key, before its value is read.
    if (!object.keys.insert(key).second) throw KeyTwice{pathTo(key)};
    object.key = key;
  }

 private:
  struct Frame {
    bool isObject;
    std::unordered_set<std::string> keys;
    std::string key;  // of the member being read
    // Used for arrays only. It includes the item being read, so that item's index is one less.
    std::size_t items;
  };

  void countItem() {
    if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().items;
  }
  // "laminations[0].bobbins.Sleeve.tubeWidth": the members and items open, then `key`.
  std::string pathTo(const std::string& key) const {
    // The loop leaves out the innermost frame, whose key is the argument. For a second "size" in
    // the first lamination the frames are the root object (key "laminations"), an array with items
    // 1, and the open object: "laminations", then "[0]", then ".size".
    std::string path;
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
      const Frame& frame = frames_[i];
      if (!frame.isObject) path += '[' + std::to_string(frame.items - 1) + ']';
      else path += (path.empty() ? "" : ".") + frame.key;
    }
    return path + (path.empty() ? "" : ".") + key;
  }

  std::vector<Frame> frames_;
};

}  // namespace

std::optional<Message> nulByteFault(std::string_view text) {
  const auto at = text.find('\0');
  if (at == std::string_view::npos) return std::nullopt;
  return message(MessageId::NulByte, {std::to_string(at)});
}

std::variant<json, JsonTextFault> parseStrictJson(std::string_view text, int maxDepth) {
  using Kind = JsonTextFault::Kind;
  // Must come before the parse, which would take the text up to the NUL for the whole input.
  if (auto nul = nulByteFault(text)) return JsonTextFault{Kind::NotJson, std::move(*nul)};
  OpenValues open;
  try {
    return json::parse(text, [&](int depth, json::parse_event_t event, json& parsed) {
      // The root has depth 0 and its members depth 1. With maxDepth 1, {"a":{}} passes, while the
      // key b in {"a":{"b":1}} is at depth 2 and throws.
      if (depth > maxDepth) throw TooDeep{};
      switch (event) {
        case json::parse_event_t::object_start: open.open(true); break;
        case json::parse_event_t::array_start: open.open(false); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end: open.close(); break;
        case json::parse_event_t::key: open.key(parsed.get_ref<const std::string&>()); break;
        case json::parse_event_t::value: open.value(); break;
      }
      // True keeps the value; false would drop it from the result.
      return true;
    });
  } catch (const json::parse_error& error) {
    return JsonTextFault{Kind::NotJson, message(MessageId::Verbatim, {jsonParseFault(error.what())})};
  } catch (const json::out_of_range&) {  // a number too large for a double
    return JsonTextFault{Kind::NotJson, message(MessageId::NumberBeyondRange)};
  } catch (const TooDeep&) {
    return JsonTextFault{Kind::TooDeep, {}};
  } catch (const KeyTwice& twice) {
    return JsonTextFault{Kind::KeyTwice, message(MessageId::KeyTwice, {quotedForMessage(twice.path)})};
  }
}

std::variant<json, Message> readJsonFile(std::string_view bytes, const JsonFileKind& kind) {
  if (bytes.size() > kind.maxBytes) return message(MessageId::LargerThanKiB, {std::to_string(kind.maxBytes / 1024)});
  // nlohmann lets some byte sequences that are not UTF-8 through inside strings.
  if (const auto bad = firstInvalidUtf8(bytes)) return message(MessageId::NotUtf8, {std::to_string(*bad)});
  const std::string kindName(kind.what);
  auto parsed = parseStrictJson(bytes, kind.maxDepth);
  if (auto* fault = std::get_if<JsonTextFault>(&parsed)) {
    switch (fault->kind) {
      case JsonTextFault::Kind::NotJson: return within(MessageId::NotJson, {}, std::move(fault->what));
      case JsonTextFault::Kind::TooDeep: return message(MessageId::NestedTooDeep, {kindName, std::string(kind.deepest)});
      case JsonTextFault::Kind::KeyTwice: return within(MessageId::NotKind, {kindName}, std::move(fault->what));
    }
  }
  // Every fault kind has returned above, so the variant holds the JSON here.
  json file = std::move(std::get<json>(parsed));
  if (!file.is_object()) return message(MessageId::NotJsonObject, {kindName});
  const auto format = file.find("format");
  if (format == file.end() || !format->is_string() || *format != kind.format)
    return message(MessageId::WrongFormat, {kindName, std::string(kind.format)});
  const auto version = file.find("version");
  // The type is tested before the value is compared. A version written 1.0 is a floating-point
  // number and is refused, as are "1", 0 and -1.
  if (version == file.end() || !version->is_number_integer() || *version < 1)
    return message(MessageId::WrongVersion, {kindName});
  if (*version > kind.version)
    return message(MessageId::NewerVersion, {std::string(kind.versionName), version->dump(), std::to_string(kind.version)});
  return file;
}

}  // namespace eisheet
