/*
 * Each read prunes the stored list and writes it back only when that changed it; adding a file
 * builds on such a read.
 */
#include "window/shell/recent_designs.h"

#include <QFileInfo>
#include <QSettings>

namespace eisheet {
namespace {

constexpr const char* kKey = "recentDesigns";

}  // namespace

QStringList recentDesigns() {
  QSettings settings;
  const QStringList stored = settings.value(kKey).toStringList();
  QStringList existing;
  for (const QString& file : stored)
    if (QFileInfo(file).isFile() && existing.size() < kRecentDesignCount) existing << file;
  if (existing != stored) settings.setValue(kKey, existing);
  return existing;
}

void addRecentDesign(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  QStringList files = recentDesigns();
  // A path already listed moves to the front; a new one on a full list makes nine, and the last
  // goes.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentDesignCount) files.removeLast();
  QSettings().setValue(kKey, files);
}

}  // namespace eisheet
