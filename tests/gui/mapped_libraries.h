#pragma once
// Which shared objects this process has mapped, for the tests of what loads when.

#include <QFile>

namespace eisheet::testing {

// Whether a shared object whose file name contains `part` is mapped into this process.
inline bool mapped(const char* part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(part);
}

}  // namespace eisheet::testing
