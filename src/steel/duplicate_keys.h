#pragma once
// The first key that an object of a JSON text has twice (a JSON parser keeps one of them and
// says nothing), for the files read strictly.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eisheet {

struct DuplicateKey {
  // Where the key is twice inside an item of a list at the file's top ("grades"): its number,
  // from 1, and the path inside it ("loss.curves[1].B"); else the path from the top.
  std::optional<std::size_t> item;
  std::string path;
};

// For a text that parses as JSON; nothing when every object's keys are distinct.
std::optional<DuplicateKey> firstDuplicateKey(std::string_view bytes);

}  // namespace eisheet
