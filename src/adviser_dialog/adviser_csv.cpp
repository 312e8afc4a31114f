/*
 * Builds the whole table as text in memory, a line of column keys and then one line per row, and
 * saves it through QSaveFile. The order and choice of rows are those of the model passed in, so a
 * sorting or filtering proxy shapes the file.
 */
#include "adviser_dialog/adviser_csv.h"

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QStringList>

#include "adviser_dialog/adviser_model.h"

namespace eisheet {

QString csvField(const QString& value) {
  const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                      value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                      value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
  if (!quoted) return value;
  QString escaped = value;
  // Quotes inside are doubled before the outer pair is added: a"b becomes "a""b".
  escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool writeAdviserCsv(const QAbstractItemModel& table, const QString& file, QString& why) {
  QString text;
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) cells << csvField(AdviserModel::columnKey(column));
  text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
  for (int row = 0; row < table.rowCount(); ++row) {
    cells.clear();
    for (int column = 0; column < table.columnCount(); ++column)
      cells << csvField(table.data(table.index(row, column), AdviserModel::CsvRole).toString());
    text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
  }
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    why = out.errorString();
    return false;
  }
  const QByteArray bytes = text.toUtf8();
  // A short write skips commit(), so a file that was there before stays as it was.
  if (out.write(bytes) != bytes.size() || !out.commit()) {
    why = out.errorString();
    return false;
  }
  return true;
}

}  // namespace eisheet
