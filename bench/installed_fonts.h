#pragma once
// The fonts of the references: the installed faces asked for by name, as a plain Qt program
// would (the sheet's Kai and its CJK sans), for the layout table's font ids.

#include <QFont>

#include "window/form1_layout.h"

inline QFont installedFont(eisheet::layout::FontId id) {
  using eisheet::layout::FontId;
  switch (id) {
    case FontId::Kai18Bold: return QFont(QStringLiteral("AR PL UKai CN"), 18, QFont::Bold);
    case FontId::Kai12Bold: return QFont(QStringLiteral("AR PL UKai CN"), 12, QFont::Bold);
    case FontId::Arial9Bold: return QFont(QStringLiteral("WenQuanYi Micro Hei"), 9, QFont::Bold);
    default: break;
  }
  return QFont(QStringLiteral("WenQuanYi Micro Hei"), 9);
}
