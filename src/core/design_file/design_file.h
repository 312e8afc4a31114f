#pragma once
// The design file: one sheet (every field, the four options) and the lines drawn on it, as
// UTF-8 JSON. A field or frame the file leaves out keeps the default of a newly opened window.
// A design on a size of the designer's own carries that size's lamination and bobbin row.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/sheet/design_sheet.h"
#include "core/sheet/message.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct Design {
  DesignSheet sheet;
  std::vector<std::string> drawn;  // the fit message, line by line
  // The row of a size of the designer's own (cboEI), so that the design calculates where that
  // size is not in the table; a built-in size carries none.
  std::optional<UserCore> lamination = {};
  friend bool operator==(const Design&, const Design&) = default;
};

struct DesignError {
  std::string message;  // one line, in English: the English of `what`
  Message what;
};

DesignError designError(Message what);

using DesignOrError = std::variant<Design, DesignError>;

inline constexpr std::string_view kDesignFormat = "eisheet design";
// A lamination row is an entry of its own that version 1 may hold: a design without one is
// written byte for byte as before.
inline constexpr int kDesignVersion = 1;
inline constexpr std::string_view kDesignExtension = ".eisheet";
// Larger files are refused before they are parsed.
inline constexpr std::size_t kMaxDesignBytes = std::size_t{1} << 20;

// The file's bytes: ordered JSON, two-space indents, Chinese as characters, a final newline.
// Bytes of a text that are not UTF-8 are written as U+FFFD.
std::string writeDesign(const Design& design);

// Reads a design from the file's bytes, or says what is wrong with them.
DesignOrError parseDesign(std::string_view bytes);

}  // namespace eisheet
