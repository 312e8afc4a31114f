#pragma once
// What each field of the sheet is to the person filling it in: its caption, its unit and whether
// the calculation reads it, writes it back or fills it. The window names its fields by these
// captions (error boxes, screen readers); `eisheet --fields` lists them.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/sheet/design_sheet.h"

namespace eisheet {

enum class FieldRole : std::uint8_t {
  Input,           // read by Calculate, never written
  RewrittenInput,  // read by Calculate and written back with the value it used
  Result,          // written by Calculate, never read
  Note,            // read by nothing: the user's notes and the rows' labels
};

// A caption as Chinese source texts, translated in context "FieldLabels": a header field's own
// label, or for a cell of a winding row the row's caption ("初级", or "次级 S%1" with the
// secondary's number for %1) followed by a space and the column's caption.
struct FieldCaption {
  const char* row;  // null for a header field
  int secondary;    // 1 to 4 in a secondary's row, else 0
  const char* text;
};

struct FieldGuide {
  Field field;
  FieldCaption caption;
  std::string_view unit;  // empty for a count, a ratio or a text
  FieldRole role;
};

std::span<const FieldGuide> fieldGuides();  // in the order of allFields()
const FieldGuide& fieldGuide(Field field);
std::string_view roleName(FieldRole role);  // "input", "rewritten", "result", "note"

// The caption as one text, "次级 S1 电压(V)": `translate` gives a source text in the language
// wanted, as UTF-8 (for Chinese, the source itself).
using TranslateCaption = std::function<std::string(const char* source)>;
std::string captionText(const FieldCaption& caption, const TranslateCaption& translate);

}  // namespace eisheet
