#pragma once
// The adviser's table as CSV: the rows as the view sorts and filters them, a header of the row
// keys, the values as the batch writes them; UTF-8, lines ended by CR LF, written whole or not
// at all.

#include <QString>

class QAbstractItemModel;

namespace eisheet {

// Writes the rows of `table` (the adviser's model, or a proxy of it) to `file`. False, with
// `why` told, when it cannot be written.
bool writeAdviserCsv(const QAbstractItemModel& table, const QString& file, QString& why);

// A value quoted when it holds a comma, a quote, a line break or spaces at an end.
QString csvField(const QString& value);

}  // namespace eisheet
