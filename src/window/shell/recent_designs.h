#pragma once
// The last design files opened or saved, newest first, kept in the application's QSettings.

#include <QString>
#include <QStringList>

namespace eisheet {

inline constexpr int kRecentDesignCount = 8;

// The files that still exist; missing ones are dropped from the settings too.
QStringList recentDesigns();
// Puts `file` first (as an absolute path), keeping at most kRecentDesignCount.
void addRecentDesign(const QString& file);

}  // namespace eisheet
