/*
 * Builds the whole CSV text in memory, one header line and one line a row, and hands it to
 * writeFileBytes in a single call. The cells are read through the table's own indexes, so a proxy
 * yields its rows in its own order and without those it filters out.
 */
#include "window/adviser_dialog/adviser_csv.h"

#include <QAbstractItemModel>
#include <QStringList>

#include "window/adviser_dialog/adviser_model.h"
#include "window/qt_files/qt_files.h"

namespace eisheet {

QString csvField(const QString& value) {
  const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                      value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                      value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
  if (!quoted) return value;
  QString escaped = value;
  // Quotes inside are doubled before the outer pair goes on: a"b becomes "a""b".
  escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool writeAdviserCsv(const QAbstractItemModel& table, const QString& file, QString& why) {
  QString text;
  QStringList cells;
  // The keys are looked up by the table's column numbers, so a proxy must keep the model's columns
  // in their order.
  for (int column = 0; column < table.columnCount(); ++column) cells << csvField(AdviserModel::columnKey(column));
  text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
  for (int row = 0; row < table.rowCount(); ++row) {
    cells.clear();
    for (int column = 0; column < table.columnCount(); ++column)
      cells << csvField(table.data(table.index(row, column), AdviserModel::CsvRole).toString());
    text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
  }
  // Not QSaveFile: Qt 6.4's commit() reports success after a small write failed on a full disk.
  if (auto fault = writeFileBytes(file, text.toUtf8())) {
    why = faultCause(*fault);
    return false;
  }
  return true;
}

}  // namespace eisheet
