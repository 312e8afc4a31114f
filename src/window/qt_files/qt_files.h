#pragma once
// The program's one writer and reader (file_access/file_writer.h, file_reader.h) for the
// window's rooms: a QString file name, the fault as QStrings.

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "core/file_access/file_reader.h"
#include "core/file_access/file_writer.h"

namespace eisheet {

// A file name as the system takes it (the local 8-bit encoding).
std::filesystem::path localPath(const QString& file);

// The whole line, naming the file: "\"FILE\": cannot be saved: No space left on device".
QString faultMessage(const FileFault& fault);
// Why, in the sheet's language ("设备中已没有剩余空间" in a Chinese sheet).
QString faultCause(const FileFault& fault);

// writeFileWhole and readFileWhole on QString and QByteArray.
std::optional<FileFault> writeFileBytes(const QString& file, const QByteArray& bytes,
                                        MissingFolder folder = MissingFolder::Refuse);
std::variant<QByteArray, FileFault> readFileBytes(const QString& file, std::size_t maxBytes,
                                                  std::string_view kind = {});

}  // namespace eisheet
