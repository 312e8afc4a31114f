/*
 * Gives each field a readable label in the sheet's language. buildLabels fills an array indexed by
 * Field in three passes: the header fields from a table, the winding grid from row and column
 * captions, and the winding numbers. Nothing is cached: every call translates afresh, so labels
 * follow a change of language at the next call.
 */
#include "window/field_labels.h"

#include <QCoreApplication>

#include "sheet/winding_rows.h"

namespace eisheet {
namespace {

using Labels = FieldLabels;

// The sheet's language; QT_TRANSLATE_NOOP marks the sources for lupdate.
QString inLanguage(const char* source) { return QCoreApplication::translate("FieldLabels", source); }

// Field::Count marks a cell that a winding row does not have; it is skipped, since as an index it
// would lie past the last field.
void put(Labels& labels, Field field, const QString& label) {
  if (field != Field::Count) labels[static_cast<std::size_t>(field)] = label;
}

// A field that none of the passes names keeps an empty label.
Labels buildLabels() {
  Labels labels;
  // The header: each field by the label beside it, with its unit.
  const std::pair<Field, const char*> header[] = {
      {Field::txtRO, QT_TRANSLATE_NOOP("FieldLabels", "日期")},
      {Field::txtP2, QT_TRANSLATE_NOOP("FieldLabels", "输出功率(瓦)")},
      {Field::txtG11, QT_TRANSLATE_NOOP("FieldLabels", "铁心重量(Kg)")},
      {Field::Text3, QT_TRANSLATE_NOOP("FieldLabels", "联系人")},
      {Field::Text4, QT_TRANSLATE_NOOP("FieldLabels", "电话")},
      {Field::Text22, QT_TRANSLATE_NOOP("FieldLabels", "传真")},
      {Field::TextK1, QT_TRANSLATE_NOOP("FieldLabels", "初级槽满率 K1")},
      {Field::TextK2, QT_TRANSLATE_NOOP("FieldLabels", "次级槽满率 K2")},
      {Field::txtW1, QT_TRANSLATE_NOOP("FieldLabels", "输入初级匝数")},
      {Field::cboEI, QT_TRANSLATE_NOOP("FieldLabels", "铁心尺寸 EI")},
      {Field::txtH, QT_TRANSLATE_NOOP("FieldLabels", "铁心迭厚")},
      {Field::txtB, QT_TRANSLATE_NOOP("FieldLabels", "磁通密度(T)")},
      {Field::txtPm, QT_TRANSLATE_NOOP("FieldLabels", "铜损(W)")},
      {Field::cboF1, QT_TRANSLATE_NOOP("FieldLabels", "工作频率(Hz)")},
      {Field::txtI7, QT_TRANSLATE_NOOP("FieldLabels", "空载电流(mA)")},
      {Field::txtU21, QT_TRANSLATE_NOOP("FieldLabels", "实际电压调整率(%)")},
      {Field::txtPc, QT_TRANSLATE_NOOP("FieldLabels", "铁损(W)")},
      {Field::txtI1, QT_TRANSLATE_NOOP("FieldLabels", "负载电流(A)")},
      {Field::txtT, QT_TRANSLATE_NOOP("FieldLabels", "温升(℃)")},
      {Field::txtd00, QT_TRANSLATE_NOOP("FieldLabels", "允许最大线径(mm)")},
      {Field::txtJ2, QT_TRANSLATE_NOOP("FieldLabels", "次级 电流密度")},  // one density for every secondary, in the S1 row
      {Field::txtJ1, QT_TRANSLATE_NOOP("FieldLabels", "初级 电流密度")},
  };
  // The table holds the untranslated sources; the translation happens here, at the time of the
  // call.
  for (const auto& [field, label] : header) put(labels, field, inLanguage(label));

  // The grid: row caption, then column caption.
  for (std::size_t k = 0; k < kWindingRows.size(); ++k) {
    const WindingRow& row = kWindingRows[k];
    // Row 0 is the primary; from there on k is also the secondary's number, so row 2 is "次级 S2".
    // The order of kWindingRows therefore decides the captions.
    const QString name = k == 0 ? inLanguage(QT_TRANSLATE_NOOP("FieldLabels", "初级"))
                                : inLanguage(QT_TRANSLATE_NOOP("FieldLabels", "次级 S%1")).arg(k);
    // Joins the two captions with a space: row 1 and the voltage column give "次级 S1 电压(V)". Both
    // parts are translated separately, so each caption needs only one translation.
    auto cell = [&](Field field, const char* column) {
      put(labels, field, name + QLatin1Char(' ') + inLanguage(column));
    };
    cell(row.voltage, QT_TRANSLATE_NOOP("FieldLabels", "电压(V)"));
    cell(row.current, QT_TRANSLATE_NOOP("FieldLabels", "电流(A)"));
    cell(row.strands, QT_TRANSLATE_NOOP("FieldLabels", "并联根数"));
    cell(row.turns, QT_TRANSLATE_NOOP("FieldLabels", "匝数"));
    cell(row.diameter, QT_TRANSLATE_NOOP("FieldLabels", "线径(mm)"));
    cell(row.resistance, QT_TRANSLATE_NOOP("FieldLabels", "阻值(Ω)"));
    cell(row.weight, QT_TRANSLATE_NOOP("FieldLabels", "导线重量(g)"));
    cell(row.noLoadVoltage, QT_TRANSLATE_NOOP("FieldLabels", "空载电压(V)"));
    cell(row.loadVoltage, QT_TRANSLATE_NOOP("FieldLabels", "负载电压(V)"));
  }
  // The "P1", "S1" … fields at the rows' left, under "绕组/编号".
  const Field numbers[] = {Field::Text5, Field::Text8, Field::Text9, Field::Text10, Field::Text11};
  // Same numbering as the grid: Text5 is the primary, Text8 is "次级 S1 绕组编号", and so on to S4 for
  // Text11. The two row captions are already marked for lupdate in the loop above.
  for (std::size_t k = 0; k < std::size(numbers); ++k)
    put(labels, numbers[k], (k == 0 ? inLanguage("初级") : inLanguage("次级 S%1").arg(k)) + QLatin1Char(' ') +
                                inLanguage(QT_TRANSLATE_NOOP("FieldLabels", "绕组编号")));
  return labels;
}

}  // namespace

FieldLabels fieldLabels() { return buildLabels(); }

// Builds the whole table for one label, so a caller that needs many does better with fieldLabels.
// The field is used as an index unchecked and must be below Field::Count.
QString fieldLabel(Field field) { return buildLabels()[static_cast<std::size_t>(field)]; }

// For example "铁心迭厚 (txtH)" for Field::txtH in Chinese.
QString fieldLabelWithName(Field field) {
  const std::string_view name = fieldName(field);
  return fieldLabel(field) + QStringLiteral(" (") +
         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char(')');
}

}  // namespace eisheet
