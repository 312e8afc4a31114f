/*
 * Carries file names, bytes and faults between Qt's types and the standard ones that
 * writeFileWhole and readFileWhole take.
 */
#include "window/qt_files/qt_files.h"

#include <QFile>

#include "window/engine_messages/engine_messages.h"

namespace eisheet {

std::filesystem::path localPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// The message names the file in the local 8-bit encoding, so it is decoded as a file name.
QString faultMessage(const FileFault& fault) { return QFile::decodeName(QByteArray::fromStdString(fault.message)); }

QString faultCause(const FileFault& fault) {
  // Without a text for this kind of fault, the cause recorded in the fault is shown.
  const QString text = fileCauseText(fault.what);
  return text.isEmpty() ? QString::fromStdString(fault.cause) : text;
}

std::optional<FileFault> writeFileBytes(const QString& file, const QByteArray& bytes, MissingFolder folder) {
  return writeFileWhole(localPath(file), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        folder);
}

std::variant<QByteArray, FileFault> readFileBytes(const QString& file, std::size_t maxBytes, std::string_view kind) {
  auto read = readFileWhole(localPath(file), maxBytes, kind);
  if (auto* fault = std::get_if<FileFault>(&read)) return std::move(*fault);
  return QByteArray::fromStdString(std::get<std::string>(read));
}

}  // namespace eisheet
