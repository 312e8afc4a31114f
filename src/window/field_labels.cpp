#include "window/field_labels.h"

#include <array>

#include "sheet/winding_rows.h"

namespace eisheet {
namespace {

using Labels = std::array<QString, kFieldCount>;

void put(Labels& labels, Field field, const QString& label) {
  if (field != Field::Count) labels[static_cast<std::size_t>(field)] = label;
}

Labels buildLabels() {
  Labels labels;
  // The header: each field by the label beside it, with its unit.
  const std::pair<Field, const char*> header[] = {
      {Field::txtRO, "日期"},
      {Field::txtP2, "输出功率(瓦)"},
      {Field::txtG11, "铁心重量(Kg)"},
      {Field::Text3, "联系人"},
      {Field::Text4, "电话"},
      {Field::Text22, "传真"},
      {Field::TextK1, "初级槽满率 K1"},
      {Field::TextK2, "次级槽满率 K2"},
      {Field::txtW1, "输入初级匝数"},
      {Field::cboEI, "铁心尺寸 EI"},
      {Field::txtH, "铁心迭厚"},
      {Field::txtB, "磁通密度(T)"},
      {Field::txtPm, "铜损(W)"},
      {Field::cboF1, "工作频率(Hz)"},
      {Field::txtI7, "空载电流(mA)"},
      {Field::txtU21, "实际电压调整率(%)"},
      {Field::txtPc, "铁损(W)"},
      {Field::txtI1, "负载电流(A)"},
      {Field::txtT, "温升(℃)"},
      {Field::txtd00, "允许最大线径(mm)"},
      {Field::txtJ2, "次级 电流密度"},  // one density for every secondary, in the S1 row
      {Field::txtJ1, "初级 电流密度"},
  };
  for (const auto& [field, label] : header) put(labels, field, QString::fromUtf8(label));

  // The grid: row caption, then column caption.
  for (std::size_t k = 0; k < kWindingRows.size(); ++k) {
    const WindingRow& row = kWindingRows[k];
    const QString name = k == 0 ? QStringLiteral("初级") : QStringLiteral("次级 S%1").arg(k);
    auto cell = [&](Field field, const char* column) {
      put(labels, field, name + QLatin1Char(' ') + QString::fromUtf8(column));
    };
    cell(row.voltage, "电压(V)");
    cell(row.current, "电流(A)");
    cell(row.strands, "并联根数");
    cell(row.turns, "匝数");
    cell(row.diameter, "线径(mm)");
    cell(row.resistance, "阻值(Ω)");
    cell(row.weight, "导线重量(g)");
    cell(row.noLoadVoltage, "空载电压(V)");
    cell(row.loadVoltage, "负载电压(V)");
  }
  // The "P1", "S1" … fields at the rows' left, under "绕组/编号".
  const Field numbers[] = {Field::Text5, Field::Text8, Field::Text9, Field::Text10, Field::Text11};
  for (std::size_t k = 0; k < std::size(numbers); ++k)
    put(labels, numbers[k], (k == 0 ? QStringLiteral("初级") : QStringLiteral("次级 S%1").arg(k)) +
                                QStringLiteral(" 绕组编号"));
  return labels;
}

}  // namespace

QString fieldLabel(Field field) {
  static const Labels labels = buildLabels();
  return labels[static_cast<std::size_t>(field)];
}

QString fieldLabelWithName(Field field) {
  const std::string_view name = fieldName(field);
  return fieldLabel(field) + QStringLiteral(" (") +
         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char(')');
}

}  // namespace eisheet
