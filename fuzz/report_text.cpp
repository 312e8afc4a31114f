/*
 * Builds report texts from sheets, errors, answers and lines by plain concatenation. Text taken
 * from a sheet or a run passes through quote, so blanks, tabs and empty texts remain visible. The
 * sheet texts walk allFields() and allFrames(), so they follow the order of those tables.
 */
#include "report_text.h"

#include <cstdio>

namespace eisheet::fuzz {

std::string quote(std::string_view text) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up do not compare as negative and get escaped; UTF-8 text
  // passes through unchanged.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      // Room enough for the four characters of an escape such as \x1f and the closing null.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string answerText(const std::optional<std::string>& a) { return a ? quote(*a) : std::string("<cancel>"); }

std::string errorText(const std::optional<CalcError>& e) {
  if (!e) return "completed";
  std::string s(errorKindName(e->kind));
  s += " (" + quote(e->message);
  // The field part appears only when the error names one.
  if (!e->field.empty()) s += ", field " + e->field;
  return s + ")";
}

std::string printerText(int printerTakes) {
  return printerTakes < 0 ? std::string("works") : "fails after " + std::to_string(printerTakes) + " lines";
}

std::string sheetText(const DesignSheet& sheet) {
  // A new sheet is the reference, so a field emptied from a non-empty default is listed too, as
  // "".
  const DesignSheet defaults;
  std::string s;
  for (const FieldInfo& info : allFields())
    if (sheet.text(info.field) != defaults.text(info.field))
      s += "    " + std::string(info.name) + " = " + quote(sheet.text(info.field)) + "\n";
  s += "    options:";
  // Unlike the fields, the selected option of every frame is listed, default or not.
  for (const FrameInfo& frame : allFrames()) s += " " + std::string(optionInfo(sheet.selected(frame.frame)).name);
  return s + "\n";
}

std::string diffText(const DesignSheet& a, const DesignSheet& b) {
  std::string s;
  for (const FieldInfo& info : allFields())
    if (a.text(info.field) != b.text(info.field))
      s += "    " + std::string(info.name) + ": " + quote(a.text(info.field)) + " / " + quote(b.text(info.field)) + "\n";
  for (const FrameInfo& frame : allFrames())
    if (a.selected(frame.frame) != b.selected(frame.frame)) s += "    " + std::string(frame.name) + " differs\n";
  // Equal sheets get a line of their own, so a report is not left with an empty difference.
  return s.empty() ? "    (sheets equal)\n" : s;
}

std::string linesText(const std::vector<std::string>& lines) {
  std::string s = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? ", " : "") + quote(lines[i]);
  return s + "]";
}

}  // namespace eisheet::fuzz
