/*
 * Finds the first key that occurs twice in one JSON object and tells where it stands. The text is
 * read as a stream of events, since a parsed json value would no longer show the repeat. A stack
 * holds one entry per open object or list, and when a key repeats, the path is put together from
 * that stack.
 */
#include "steel/duplicate_keys.h"

#include <nlohmann/json.hpp>
#include <set>
#include <variant>
#include <vector>

namespace eisheet {
namespace {

using json = nlohmann::json;

// A SAX reader that keeps, for every object or list open, its keys so far or its item count.
class KeyTracker final : public nlohmann::json_sax<json> {
 public:
  std::optional<DuplicateKey> duplicate;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    value();
    open_.push_back({true});
    return true;
  }
  bool key(string_t& key) override {
    // Each object has its own key set, so the same key in two sibling objects is no duplicate. The
    // component is set before the check so that the path ends in the repeated key.
    Open& object = open_.back();
    object.component = key;
    if (object.keys.insert(key).second) return true;
    duplicate = where();
    return false;  // stops the parse
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    // Counted in the enclosing list before the push; afterwards the new list would be on top and
    // count itself.
    value();
    open_.push_back({false});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Open {
    bool object;
    std::set<std::string> keys = {};
    std::string component = {};  // the key being read, or the item number "[n]"
    std::size_t items = 0;
  };

  // A value starts: in a list it is the next item.
  bool value() {
    if (!open_.empty() && !open_.back().object) open_.back().component = "[" + std::to_string(++open_.back().items) + "]";
    return true;
  }

  DuplicateKey where() const {
    DuplicateKey found;
    std::size_t from = 0;
    // A list directly inside the outermost container gives the item number, and the path starts
    // within that item: {"a":[{},{"b":1,"b":2}]} gives item 2 and path "b". Otherwise the path
    // starts at the root, as "a.b" for {"a":{"b":1,"b":2}}.
    if (open_.size() > 2 && !open_[1].object) {
      found.item = open_[1].items;
      from = 2;
    }
    for (std::size_t i = from; i < open_.size(); ++i) {
      const std::string& part = open_[i].component;
      if (!found.path.empty() && part.front() != '[') found.path += '.';
      found.path += part;
    }
    return found;
  }

  std::vector<Open> open_;
};

}  // namespace

std::optional<DuplicateKey> firstDuplicateKey(std::string_view bytes) {
  KeyTracker tracker;
  // The parse result is dropped: malformed text yields no duplicate unless one came before the
  // error.
  json::sax_parse(bytes, &tracker);
  return tracker.duplicate;
}

}  // namespace eisheet
