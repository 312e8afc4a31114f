/*
 * Gives each field a caption, a unit and a role in one constant table, and turns a caption into
 * readable text on request. Captions are kept as untranslated source texts in two parts, row and
 * column, so that the cells of the winding grid share a few strings. The table is indexed by the
 * field's enum value, an order the compiler checks. The caller passes in the translation, so this
 * code holds no language setting.
 */
#include "core/sheet/field_guide.h"

#include "core/sheet/translation_marks.h"

namespace eisheet {
namespace {

using enum FieldRole;

// The rows and columns of the winding grid.
constexpr const char* kPrimary = QT_TRANSLATE_NOOP("FieldLabels", "初级");
// captionText puts the secondary's number in place of %1. A translation has to keep the mark,
// wherever it stands in the row text; without it the four secondaries would read alike.
constexpr const char* kSecondary = QT_TRANSLATE_NOOP("FieldLabels", "次级 S%1");
// The column captions already carry their unit for the reader. The table gives the unit again on
// its own, and captionText does not add it.
constexpr const char* kVoltage = QT_TRANSLATE_NOOP("FieldLabels", "电压(V)");
constexpr const char* kCurrent = QT_TRANSLATE_NOOP("FieldLabels", "电流(A)");
constexpr const char* kStrands = QT_TRANSLATE_NOOP("FieldLabels", "并联根数");
constexpr const char* kTurns = QT_TRANSLATE_NOOP("FieldLabels", "匝数");
constexpr const char* kDiameter = QT_TRANSLATE_NOOP("FieldLabels", "线径(mm)");
constexpr const char* kResistance = QT_TRANSLATE_NOOP("FieldLabels", "阻值(Ω)");
constexpr const char* kWeight = QT_TRANSLATE_NOOP("FieldLabels", "导线重量(g)");
constexpr const char* kNoLoadVoltage = QT_TRANSLATE_NOOP("FieldLabels", "空载电压(V)");
constexpr const char* kLoadVoltage = QT_TRANSLATE_NOOP("FieldLabels", "负载电压(V)");
constexpr const char* kWindingNumber = QT_TRANSLATE_NOOP("FieldLabels", "绕组编号");  // "P1", "S1" … under "绕组/编号"

// The null row tells captionText to return the caption alone, so the number 0 is never looked at.
constexpr FieldGuide header(Field field, const char* caption, std::string_view unit, FieldRole role) {
  return {field, {nullptr, 0, caption}, unit, role};
}
// The primary's row text has no %1, so its number stays 0 and is not shown.
constexpr FieldGuide primary(Field field, const char* column, std::string_view unit, FieldRole role) {
  return {field, {kPrimary, 0, column}, unit, role};
}
// The number is the secondary's own, 1 to 4, and most field names run one ahead of it: txtR2
// belongs to secondary 1 and txtR5 to secondary 4. Take it from the winding, not from the digit in
// the name.
constexpr FieldGuide secondary(Field field, int number, const char* column, std::string_view unit, FieldRole role) {
  return {field, {kSecondary, number, column}, unit, role};
}

// The rows must stand in the order of the Field enum, even where that splits a group: txtJ2 comes
// after the secondaries' diameters. A field that Calculate starts or stops writing back needs its
// role changed here by hand, as the compiler checks the order but not the roles.
constexpr FieldGuide kGuides[] = {
    header(Field::cboEI, QT_TRANSLATE_NOOP("FieldLabels", "铁心尺寸 EI"), "mm", Input),
    header(Field::txtH, QT_TRANSLATE_NOOP("FieldLabels", "铁心迭厚"), "mm", Input),
    header(Field::txtB, QT_TRANSLATE_NOOP("FieldLabels", "磁通密度(T)"), "T", RewrittenInput),
    header(Field::cboF1, QT_TRANSLATE_NOOP("FieldLabels", "工作频率(Hz)"), "Hz", Input),
    header(Field::txtW1, QT_TRANSLATE_NOOP("FieldLabels", "输入初级匝数"), "", RewrittenInput),
    header(Field::txtd00, QT_TRANSLATE_NOOP("FieldLabels", "允许最大线径(mm)"), "mm", Input),
    header(Field::txtPc, QT_TRANSLATE_NOOP("FieldLabels", "铁损(W)"), "W", Input),
    header(Field::txtI7, QT_TRANSLATE_NOOP("FieldLabels", "空载电流(mA)"), "mA", Input),
    header(Field::txtT, QT_TRANSLATE_NOOP("FieldLabels", "温升(℃)"), "°C", Input),

    primary(Field::cboU1, kVoltage, "V", Input),
    // one density per winding side, entered in the first row of each
    header(Field::txtJ1, QT_TRANSLATE_NOOP("FieldLabels", "初级 电流密度"), "A/mm²", RewrittenInput),
    primary(Field::txtNpp, kStrands, "", RewrittenInput),
    primary(Field::txtd10, kDiameter, "mm", RewrittenInput),

    secondary(Field::cboU02, 1, kVoltage, "V", Input),
    secondary(Field::cboU03, 2, kVoltage, "V", Input),
    secondary(Field::cboU04, 3, kVoltage, "V", Input),
    secondary(Field::cboU05, 4, kVoltage, "V", Input),
    secondary(Field::txtI2, 1, kCurrent, "A", Input),
    secondary(Field::txtI3, 2, kCurrent, "A", Input),
    secondary(Field::txtI4, 3, kCurrent, "A", Input),
    secondary(Field::txtI5, 4, kCurrent, "A", Input),
    secondary(Field::txtNaa, 1, kStrands, "", RewrittenInput),
    secondary(Field::txtNbb, 2, kStrands, "", RewrittenInput),
    secondary(Field::txtNcc, 3, kStrands, "", RewrittenInput),
    secondary(Field::txtNdd, 4, kStrands, "", RewrittenInput),
    secondary(Field::txtd20, 1, kDiameter, "mm", RewrittenInput),
    secondary(Field::txtd30, 2, kDiameter, "mm", RewrittenInput),
    secondary(Field::txtd40, 3, kDiameter, "mm", RewrittenInput),
    secondary(Field::txtd50, 4, kDiameter, "mm", RewrittenInput),
    header(Field::txtJ2, QT_TRANSLATE_NOOP("FieldLabels", "次级 电流密度"), "A/mm²", RewrittenInput),

    header(Field::txtRO, QT_TRANSLATE_NOOP("FieldLabels", "日期"), "", Result),
    header(Field::txtP2, QT_TRANSLATE_NOOP("FieldLabels", "输出功率(瓦)"), "W", Result),
    header(Field::txtG11, QT_TRANSLATE_NOOP("FieldLabels", "铁心重量(Kg)"), "kg", Result),
    primary(Field::TextN1, kTurns, "", Result),
    secondary(Field::TextN2, 1, kTurns, "", Result),
    secondary(Field::TexTN3, 2, kTurns, "", Result),
    secondary(Field::TextN4, 3, kTurns, "", Result),
    secondary(Field::TextN5, 4, kTurns, "", Result),
    primary(Field::txtR1, kResistance, "Ω", Result),
    secondary(Field::txtR2, 1, kResistance, "Ω", Result),
    secondary(Field::txtR3, 2, kResistance, "Ω", Result),
    secondary(Field::txtR4, 3, kResistance, "Ω", Result),
    secondary(Field::txtR5, 4, kResistance, "Ω", Result),
    primary(Field::txtG1, kWeight, "g", Result),
    secondary(Field::txtG2, 1, kWeight, "g", Result),
    secondary(Field::txtG3, 2, kWeight, "g", Result),
    secondary(Field::txtG4, 3, kWeight, "g", Result),
    secondary(Field::txtG5, 4, kWeight, "g", Result),
    header(Field::txtPm, QT_TRANSLATE_NOOP("FieldLabels", "铜损(W)"), "W", Result),
    header(Field::txtI1, QT_TRANSLATE_NOOP("FieldLabels", "负载电流(A)"), "A", Result),
    header(Field::TextK1, QT_TRANSLATE_NOOP("FieldLabels", "初级槽满率 K1"), "", Result),
    header(Field::TextK2, QT_TRANSLATE_NOOP("FieldLabels", "次级槽满率 K2"), "", Result),
    header(Field::txtU21, QT_TRANSLATE_NOOP("FieldLabels", "实际电压调整率(%)"), "%", Result),
    secondary(Field::txtU22, 1, kLoadVoltage, "V", Result),
    secondary(Field::txtU33, 2, kLoadVoltage, "V", Result),
    secondary(Field::txtU44, 3, kLoadVoltage, "V", Result),
    secondary(Field::txtU55, 4, kLoadVoltage, "V", Result),
    secondary(Field::txtU02, 1, kNoLoadVoltage, "V", Result),
    secondary(Field::txtU03, 2, kNoLoadVoltage, "V", Result),
    secondary(Field::txtU04, 3, kNoLoadVoltage, "V", Result),
    secondary(Field::txtU05, 4, kNoLoadVoltage, "V", Result),

    header(Field::Text3, QT_TRANSLATE_NOOP("FieldLabels", "联系人"), "", Note),
    header(Field::Text4, QT_TRANSLATE_NOOP("FieldLabels", "电话"), "", Note),
    header(Field::Text22, QT_TRANSLATE_NOOP("FieldLabels", "传真"), "", Note),
    primary(Field::Text5, kWindingNumber, "", Note),
    secondary(Field::Text8, 1, kWindingNumber, "", Note),
    secondary(Field::Text9, 2, kWindingNumber, "", Note),
    secondary(Field::Text10, 3, kWindingNumber, "", Note),
    secondary(Field::Text11, 4, kWindingNumber, "", Note),
};

// Runs at compile time. The count is compared first, since the loop covers only existing rows and
// would accept a table that ends too early. After that, row 0 must be cboEI, row 1 txtH and so on.
constexpr bool inFieldOrder() {
  if (std::size(kGuides) != kFieldCount) return false;
  for (std::size_t i = 0; i < std::size(kGuides); ++i)
    if (kGuides[i].field != static_cast<Field>(i)) return false;
  return true;
}
static_assert(inFieldOrder(), "one guide per field, in the order of the fields");

}  // namespace

// The span and the references handed out by fieldGuide point into the constant table and stay
// valid for the whole program.
std::span<const FieldGuide> fieldGuides() { return kGuides; }

// No search and no range check: the assertion above makes the index right for each real field, and
// Field::Count must not be passed.
const FieldGuide& fieldGuide(Field field) { return kGuides[static_cast<std::size_t>(field)]; }

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a role is added.
std::string_view roleName(FieldRole role) {
  switch (role) {
    case Input: return "input";
    case RewrittenInput: return "rewritten";
    case Result: return "result";
    case Note: return "note";
  }
  // Reached only by a value that is none of the four roles; the empty name then stands for
  // unknown.
  return "";
}

// The caption of cboU02 has the row "次级 S%1", the number 1 and the column "电压(V)", which gives "次级
// S1 电压(V)" when translate returns its source. The function passed in must hold a target: calling
// an empty std::function throws.
std::string captionText(const FieldCaption& caption, const TranslateCaption& translate) {
  std::string text = translate(caption.text);
  if (!caption.row) return text;
  std::string row = translate(caption.row);
  // The number goes in after the translation, because the row is looked up by its source text with
  // the mark still in it. Only the first %1 is replaced, and a row without one, such as the
  // primary's, stays as it is.
  if (const auto at = row.find("%1"); at != std::string::npos) row.replace(at, 2, std::to_string(caption.secondary));
  // Row before column is fixed for all languages; a translation can change the wording within each
  // part but not their order.
  return row + ' ' + text;
}

}  // namespace eisheet
