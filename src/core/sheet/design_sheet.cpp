/*
 * Describes the sheet's fields, options and frames in constant tables and implements the sheet's
 * own state on top of them. A table row stands at the position of its enum value, so a lookup by
 * enum is a plain index, while a lookup by name searches the rows. A new DesignSheet copies its
 * texts and selections from the defaults in these tables. The bobbin shape and the wire materials
 * are not stored but worked out from the selected options at each call.
 */
#include "core/sheet/design_sheet.h"

#include "core/sheet/translation_marks.h"

namespace eisheet {
namespace {

using sv = std::string_view;
using enum FieldKind;

constexpr sv kSizeChoices[] = {"28", "35", "41", "48", "54", "57", "60",
                               "66", "76.2", "85.8", "96", "105", "114", "133.2"};
constexpr sv kFrequencyChoices[] = {"50", "60"};
constexpr sv kPrimaryVoltageChoices[] = {"0",   "100", "110", "115", "120", "125",
                                         "127", "200", "210", "220", "230", "240"};
// Choices are texts, not numbers: the list has "9.0" where the default of cboU02 is "9", and it
// has no "0", the default of the other three. Nothing here compares a field's text with its list.
constexpr sv kSecondaryVoltageChoices[] = {"1.5", "3.0", "4.5", "5.0", "6.0", "7.5", "8.0",
                                           "9.0", "10",  "11",  "12",  "15",  "18",  "24"};

// One macro argument yields both the enumerator and the name string, so the two cannot drift
// apart: txtH gives Field::txtH and "txtH". A text box gets an empty choice list.
#define EISHEET_FIELD(name, kind, text) FieldInfo{Field::name, #name, kind, text, {}}
// The row keeps only a span of the list, so the list must live as long as the table, as the arrays
// above do.
#define EISHEET_COMBO(name, text, list) FieldInfo{Field::name, #name, ComboBox, text, list}

// A new field needs an enumerator and a row at the same position. The name in a row is also the
// key that fieldByName looks for, so respelling one changes which names are found.
constexpr FieldInfo kFields[] = {
    EISHEET_COMBO(cboEI, "28", kSizeChoices),
    EISHEET_FIELD(txtH, TextBox, "11.5"),
    EISHEET_FIELD(txtB, TextBox, "1.9"),
    EISHEET_COMBO(cboF1, "50", kFrequencyChoices),
    EISHEET_FIELD(txtW1, TextBox, "0"),
    EISHEET_FIELD(txtd00, TextBox, "2.12"),
    EISHEET_FIELD(txtPc, TextBox, "0"),
    EISHEET_FIELD(txtI7, TextBox, "17"),
    EISHEET_FIELD(txtT, TextBox, "25"),
    EISHEET_COMBO(cboU1, "220", kPrimaryVoltageChoices),
    EISHEET_FIELD(txtJ1, TextBox, "0"),
    EISHEET_FIELD(txtNpp, TextBox, "1"),
    EISHEET_FIELD(txtd10, TextBox, "0"),
    EISHEET_COMBO(cboU02, "9", kSecondaryVoltageChoices),
    EISHEET_COMBO(cboU03, "0", kSecondaryVoltageChoices),
    EISHEET_COMBO(cboU04, "0", kSecondaryVoltageChoices),
    EISHEET_COMBO(cboU05, "0", kSecondaryVoltageChoices),
    EISHEET_FIELD(txtI2, TextBox, "0.1"),
    EISHEET_FIELD(txtI3, TextBox, "0"),
    EISHEET_FIELD(txtI4, TextBox, "0"),
    EISHEET_FIELD(txtI5, TextBox, "0"),
    EISHEET_FIELD(txtNaa, TextBox, "1"),
    EISHEET_FIELD(txtNbb, TextBox, "1"),
    EISHEET_FIELD(txtNcc, TextBox, "1"),
    EISHEET_FIELD(txtNdd, TextBox, "1"),
    EISHEET_FIELD(txtd20, TextBox, "0"),
    EISHEET_FIELD(txtd30, TextBox, "0"),
    EISHEET_FIELD(txtd40, TextBox, "0"),
    EISHEET_FIELD(txtd50, TextBox, "0"),
    EISHEET_FIELD(txtJ2, TextBox, "0"),
    EISHEET_FIELD(txtRO, TextBox, ""),
    EISHEET_FIELD(txtP2, TextBox, ""),
    EISHEET_FIELD(txtG11, TextBox, ""),
    EISHEET_FIELD(TextN1, TextBox, "0"),
    EISHEET_FIELD(TextN2, TextBox, ""),
    EISHEET_FIELD(TexTN3, TextBox, ""),
    EISHEET_FIELD(TextN4, TextBox, ""),
    EISHEET_FIELD(TextN5, TextBox, ""),
    EISHEET_FIELD(txtR1, TextBox, ""),
    EISHEET_FIELD(txtR2, TextBox, ""),
    EISHEET_FIELD(txtR3, TextBox, ""),
    EISHEET_FIELD(txtR4, TextBox, ""),
    EISHEET_FIELD(txtR5, TextBox, ""),
    EISHEET_FIELD(txtG1, TextBox, ""),
    EISHEET_FIELD(txtG2, TextBox, ""),
    EISHEET_FIELD(txtG3, TextBox, ""),
    EISHEET_FIELD(txtG4, TextBox, ""),
    EISHEET_FIELD(txtG5, TextBox, ""),
    EISHEET_FIELD(txtPm, TextBox, ""),
    EISHEET_FIELD(txtI1, TextBox, ""),
    EISHEET_FIELD(TextK1, TextBox, ""),
    EISHEET_FIELD(TextK2, TextBox, ""),
    EISHEET_FIELD(txtU21, TextBox, ""),
    EISHEET_FIELD(txtU22, TextBox, "0"),
    EISHEET_FIELD(txtU33, TextBox, "0"),
    EISHEET_FIELD(txtU44, TextBox, "0"),
    EISHEET_FIELD(txtU55, TextBox, "0"),
    EISHEET_FIELD(txtU02, TextBox, "0"),
    EISHEET_FIELD(txtU03, TextBox, "0"),
    EISHEET_FIELD(txtU04, TextBox, "0"),
    EISHEET_FIELD(txtU05, TextBox, "0"),
    EISHEET_FIELD(Text3, TextBox, ""),
    EISHEET_FIELD(Text4, TextBox, ""),
    EISHEET_FIELD(Text22, TextBox, ""),
    EISHEET_FIELD(Text5, TextBox, "P1"),
    EISHEET_FIELD(Text8, TextBox, "S1"),
    EISHEET_FIELD(Text9, TextBox, "S2"),
    EISHEET_FIELD(Text10, TextBox, "S3"),
    EISHEET_FIELD(Text11, TextBox, "S4"),
};
#undef EISHEET_FIELD
#undef EISHEET_COMBO

// The count is compared first, because the loop sees only the rows that exist and would not notice
// one missing at the end. Swapping txtH and txtB would put field 2 at index 1 and return false.
constexpr bool fieldsInEnumOrder() {
  if (std::size(kFields) != kFieldCount) return false;
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    if (static_cast<std::size_t>(kFields[i].field) != i) return false;
  return true;
}
static_assert(fieldsInEnumOrder(), "kFields must list every Field in enum order");

// Rows follow the Option enum, not the numbers in the names: opt14 is at index 0, opt7 at 6 and
// opt12 at 9. The frame in a row decides which selection the option replaces. Captions repeat
// between the two wire frames, so a caption alone does not identify an option.
constexpr OptionInfo kOptions[] = {
    {Option::opt14, "opt14", Frame::Frame1, QT_TRANSLATE_NOOP("Sheet", "铜")},
    {Option::opt15, "opt15", Frame::Frame1, QT_TRANSLATE_NOOP("Sheet", "铜包铝")},
    {Option::opt16, "opt16", Frame::Frame1, QT_TRANSLATE_NOOP("Sheet", "铝")},
    {Option::opt17, "opt17", Frame::Frame2, QT_TRANSLATE_NOOP("Sheet", "铜")},
    {Option::opt18, "opt18", Frame::Frame2, QT_TRANSLATE_NOOP("Sheet", "铜包铝")},
    {Option::opt19, "opt19", Frame::Frame2, QT_TRANSLATE_NOOP("Sheet", "铝")},
    {Option::opt7, "opt7", Frame::FrameS11, QT_TRANSLATE_NOOP("Sheet", "套装")},
    {Option::opt8, "opt8", Frame::FrameS11, QT_TRANSLATE_NOOP("Sheet", "工字")},
    {Option::opt9, "opt9", Frame::FrameS11, QT_TRANSLATE_NOOP("Sheet", "王字")},
    {Option::opt12, "opt12", Frame::FrameQ2, QT_TRANSLATE_NOOP("Sheet", "要")},
    {Option::opt13, "opt13", Frame::FrameQ2, QT_TRANSLATE_NOOP("Sheet", "否")},
};
// Only the number of rows is checked here. Their order must be kept by hand, since optionInfo
// indexes by the enum value.
static_assert(std::size(kOptions) == static_cast<std::size_t>(Option::Count));

// The last column must name an option of the same frame, because the constructor stores it as that
// frame's selection without a check.
constexpr FrameInfo kFrames[] = {
    {Frame::Frame1, "Frame1", QT_TRANSLATE_NOOP("Sheet", "导线种类（初级）"), Option::opt14},
    {Frame::Frame2, "Frame2", QT_TRANSLATE_NOOP("Sheet", "导线种类（次级）"), Option::opt17},
    {Frame::FrameS11, "FrameS11", QT_TRANSLATE_NOOP("Sheet", "胶心形状"), Option::opt7},
    {Frame::FrameQ2, "FrameQ2", QT_TRANSLATE_NOOP("Sheet", "数据要否打印"), Option::opt13},
};
static_assert(std::size(kFrames) == kFrameCount);

}  // namespace

std::span<const FieldInfo> allFields() { return kFields; }
// A direct index that relies on the order asserted above. Field::Count is not a field and would
// read past the end.
const FieldInfo& fieldInfo(Field field) { return kFields[static_cast<std::size_t>(field)]; }
std::string_view fieldName(Field field) { return fieldInfo(field).name; }

// The comparison is exact, including case: "TexTN3" is found and "TextN3" gives nullopt.
std::optional<Field> fieldByName(std::string_view name) {
  for (const FieldInfo& info : kFields)
    if (info.name == name) return info.field;
  return std::nullopt;
}

std::span<const OptionInfo> allOptions() { return kOptions; }
std::span<const FrameInfo> allFrames() { return kFrames; }
const OptionInfo& optionInfo(Option option) { return kOptions[static_cast<std::size_t>(option)]; }
const FrameInfo& frameInfo(Frame frame) { return kFrames[static_cast<std::size_t>(frame)]; }

std::optional<Option> optionByName(std::string_view name) {
  for (const OptionInfo& info : kOptions)
    if (info.name == name) return info.option;
  return std::nullopt;
}

// Out of line: GCC 12 warns falsely (-Wrestrict) when a short literal assignment is inlined.
void DesignSheet::setText(Field field, std::string_view text) { texts_[index(field)].assign(text); }

// Each test looks only at the selection of FrameS11, the frame of both options. Sleeve is what
// remains, which covers opt7.
BobbinShape DesignSheet::bobbinShape() const {
  if (isSelected(Option::opt8)) return BobbinShape::SingleSection;
  if (isSelected(Option::opt9)) return BobbinShape::DoubleSection;
  return BobbinShape::Sleeve;
}

ConductorMaterial DesignSheet::primaryMaterial() const {
  switch (selected(Frame::Frame1)) {
    case Option::opt15: return ConductorMaterial::CopperCladAluminium;
    case Option::opt16: return ConductorMaterial::Aluminium;
    default: return ConductorMaterial::Copper;
  }
}

// Reads Frame2 alone, so the primary's choice has no influence here. Copper is the result when
// neither other option is selected.
ConductorMaterial DesignSheet::secondaryMaterial() const {
  if (isSelected(Option::opt18)) return ConductorMaterial::CopperCladAluminium;
  if (isSelected(Option::opt19)) return ConductorMaterial::Aluminium;
  return ConductorMaterial::Copper;
}

DesignSheet::DesignSheet() {
  for (const FieldInfo& info : kFields) texts_[index(info.field)].assign(info.defaultText);
  // The selections have no initial value of their own, so each frame needs its row in kFrames; a
  // frame without one would keep an undefined option.
  for (const FrameInfo& info : kFrames) selected_[static_cast<std::size_t>(info.frame)] = info.defaultOption;
}

}  // namespace eisheet
