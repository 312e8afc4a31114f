/*
 * Builds a plain-text table of the sheet's fields and option buttons, with a legend below it. rows
 * gathers the whole list first, the fields and then the buttons, sending captions through the
 * given translation for one column and keeping the Chinese source for the other. fieldList then
 * measures all rows before it writes one, because a column is as wide as its widest cell, and pad
 * fills each cell up to that width.
 */
#include "app/field_list.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/sheet/design_sheet.h"
#include "core/sheet/field_guide.h"

namespace eisheet {
namespace {

// The first three members are views that own nothing, so the text behind them must outlive the
// list. The captions are put together for each row and are therefore owned.
struct Row {
  std::string_view control;
  std::string_view role;
  std::string_view unit;
  std::string english;
  std::string chinese;
};

// Columns are aligned by characters, not bytes: "Ω", "℃" and "²" take one column, as in a terminal.
std::size_t columns(std::string_view utf8) {
  // Counts the bytes that do not continue a UTF-8 character, that is, those whose top two bits are
  // not 10. "Ω" is CE A9: CE counts, A9 does not, which makes one column.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void pad(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  // Two blanks separate the columns: "txtH" in a column of 6 gets 6 + 2 - 4 = 4 blanks. The min
  // keeps the unsigned subtraction from wrapping round when the text is wider than the column; it
  // then still gets its two blanks.
  out.append(width + 2 - std::min(width, columns(text)), ' ');
}

std::vector<Row> rows(const TranslateToEnglish& english) {
  const auto inEnglish = [&english](const char* context, const char* source) {
    std::string text = english(context, source);
    // A caption without a translation shows its Chinese source in the English column, not an empty
    // cell.
    return text.empty() ? std::string(source) : text;
  };
  const TranslateCaption englishCaption = [&](const char* source) { return inEnglish("FieldLabels", source); };
  const TranslateCaption chineseCaption = [](const char* source) { return std::string(source); };

  std::vector<Row> list;
  for (const FieldGuide& guide : fieldGuides())
    list.push_back({fieldName(guide.field), roleName(guide.role), guide.unit.empty() ? "—" : guide.unit,
                    captionText(guide.caption, englishCaption), captionText(guide.caption, chineseCaption)});
  // An option button is an input: its frame's caption, then its own.
  for (const OptionInfo& option : allOptions()) {
    // Copied into strings because the translation takes C strings. Frame and caption are looked up
    // as two separate texts and joined afterwards with a colon.
    const std::string frame(frameInfo(option.frame).caption);
    const std::string caption(option.caption);
    list.push_back({option.name, roleName(FieldRole::Input), "—",
                    inEnglish("Sheet", frame.c_str()) + ": " + inEnglish("Sheet", caption.c_str()),
                    frame + ": " + caption});
  }
  return list;
}

}  // namespace

std::string fieldList(const TranslateToEnglish& english) {
  const std::vector<Row> list = rows(english);
  Row head{"control", "role", "unit", "English", "中文"};
  // Starting from the headings keeps a column at least as wide as its own heading, even if its
  // cells are shorter. The Chinese column is not measured, as nothing follows it.
  std::size_t width[4] = {columns(head.control), columns(head.role), columns(head.unit), columns(head.english)};
  for (const Row& row : list) {
    width[0] = std::max(width[0], columns(row.control));
    width[1] = std::max(width[1], columns(row.role));
    width[2] = std::max(width[2], columns(row.unit));
    width[3] = std::max(width[3], columns(row.english));
  }
  std::string out;
  const auto line = [&](const Row& row) {
    pad(out, row.control, width[0]);
    pad(out, row.role, width[1]);
    pad(out, row.unit, width[2]);
    pad(out, row.english, width[3]);
    // Chinese must stay the last column and unpadded: a terminal usually draws such a character
    // two columns wide, while columns() counts it as one, so anything after it would not line up.
    out += row.chinese;
    out += '\n';
  };
  line(head);
  for (const Row& row : list) line(row);
  out +=
      "\ninput: read by Calculate; rewritten: an input that Calculate writes back with the value it used;\n"
      "result: written by Calculate; note: read by nothing. An option button (opt7 ... opt19) is\n"
      "selected by its name as a step: eisheet --batch opt9 calculate.\n";
  return out;
}

}  // namespace eisheet
