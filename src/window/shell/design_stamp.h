#pragma once
// What a design file was when a window read or wrote it: its size, modification time and a hash
// of its bytes, so that a save can tell that another window (or program) wrote the file since.

#include <QByteArray>
#include <QString>
#include <optional>

namespace eisheet {

struct DesignStamp {
  qint64 size = 0;
  qint64 modifiedNs = 0;
  QByteArray hash;
  friend bool operator==(const DesignStamp&, const DesignStamp&) = default;
};

// The file's stamp now; nothing when it is missing, not a regular file or cannot be read.
std::optional<DesignStamp> stampOf(const QString& file);

}  // namespace eisheet
