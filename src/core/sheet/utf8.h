#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <optional>
#include <string_view>

namespace eisheet {

// The offset of the first byte that does not belong to valid UTF-8, or nothing.
std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes);

}  // namespace eisheet
