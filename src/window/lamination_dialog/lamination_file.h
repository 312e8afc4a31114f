#pragma once
// The designer's lamination table in the user's data folder (laminations.json), as the window
// reads it and saves it, through the program's one reader and writer (qt_files/qt_files.h): a
// FIFO or device is refused without blocking, a save that fails leaves the earlier file as it
// was.

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "core/tables/user_core.h"

namespace eisheet {

// AppDataLocation/laminations.json.
QString ownLaminationsFile();

// The rows of `file`; none when there is no such file; the message when it cannot be taken.
std::variant<std::vector<UserCore>, QString> readLaminationsFile(const QString& file);

// Writes `rows` to `file`, making its folder; the message when it cannot be saved.
std::optional<QString> writeLaminationsFile(const QString& file, const std::vector<UserCore>& rows);

// Reads a regular file of at most `limit` bytes; the message when it cannot be.
std::variant<QByteArray, QString> readSmallFile(const QString& file, qint64 limit);
// Writes `bytes` whole or not at all, making the folder; the message when it cannot be.
std::optional<QString> saveBytes(const QString& file, const QByteArray& bytes);

}  // namespace eisheet
