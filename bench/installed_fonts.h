#pragma once
// The fonts of the references: the sheet's installed faces at the sheet's sizes and weights,
// asked for by name as a plain Qt program would, for each control of the layout table. Kai for
// the title and the note, the CJK sans for the captions, the narrow Latin face (then the CJK
// sans) in the fields and in the captions set in it, DejaVu Sans for the signs.

#include <QFont>

#include "window/sheet_window/form1_layout.h"

inline QFont installedFont(const eisheet::layout::Control& control) {
  using eisheet::layout::FontId;
  using eisheet::layout::Kind;
  const QString sans = QStringLiteral("WenQuanYi Micro Hei");
  auto narrow = [&](int points) {
    QFont font(sans, points);
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), sans});
    return font;
  };
  const bool field = control.kind == Kind::TextBox || control.kind == Kind::ComboBox;
  switch (control.font) {
    case FontId::Kai18Bold: return QFont(QStringLiteral("AR PL UKai CN"), 18, QFont::Bold);
    case FontId::Kai12Bold: return QFont(QStringLiteral("AR PL UKai CN"), 12, QFont::Bold);
    case FontId::Arial9Bold: return QFont(sans, 9, QFont::Bold);
    case FontId::Arial9: return QFont(sans, 9);
    case FontId::UiNarrowLatin: return narrow(9);
    case FontId::UiSigns: return QFont(QStringLiteral("DejaVu Sans"), 9);
    case FontId::UiSmall: return narrow(8);
    case FontId::Ui: break;
  }
  return field ? narrow(9) : QFont(sans, 9);
}
