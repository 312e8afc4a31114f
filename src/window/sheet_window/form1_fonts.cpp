#include "window/sheet_window/form1_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <initializer_list>

#include "window/sheet_window/sheet_style.h"

namespace eisheet {
namespace {

// Whether the family is installed under that very name. QFontDatabase::hasFamily() would first
// resolve the name as an alias through fontconfig's substitution rules, a costly pass per name
// at every start; the sheet asks for real family names only.
bool isInstalled(const QString& family) { return !QFontDatabase::styles(family).isEmpty(); }

// The first of the candidates that is installed; the first one when none is.
QString installed(std::initializer_list<const char*> candidates) {
  for (const char* family : candidates)
    if (isInstalled(QString::fromUtf8(family))) return QString::fromUtf8(family);
  return QString::fromUtf8(*candidates.begin());
}

}  // namespace

QFont withNarrowLatin(QFont font) {
  font.setFamilies({sheetFaces().narrow, sheetFaces().sans});
  return font;
}

const SheetFaces& sheetFaces() {
  static const SheetFaces faces = [] {
    SheetFaces f;
    f.sans = installed({"WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    f.kai = installed({"AR PL UKai CN", "AR PL KaitiM GB"});
    if (!isInstalled(f.kai)) f.kai = f.sans;
    f.narrow = installed({"Liberation Sans Narrow"});
    f.signs = installed({"DejaVu Sans", "AR PL UKai CN"});
    return f;
  }();
  return faces;
}

QFont sheetFont(const QString& family, int points, bool bold) {
  QFont font(family, points, bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  // Unhinted: side by side (bench/hinting_shots) the sheet looks the same either way, and
  // hinting cost a fifth of its start. UKai carries no hints, so FreeType's auto-hinter
  // works over every glyph; fonts-wqy-microhei's fontconfig rule turns hinting off, but Qt
  // reads only the hint style and would hint it anyway.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont uiFont(int points) { return sheetFont(sheetFaces().sans, points, false); }

QFont fieldFont() { return withNarrowLatin(uiFont()); }

QFont fontFor(const layout::Control& control) {
  if (control.kind == layout::Kind::TextBox || control.kind == layout::Kind::ComboBox)
    if (control.font == layout::FontId::Ui) return fieldFont();
  const SheetFaces& faces = sheetFaces();
  switch (control.font) {
    case layout::FontId::Kai18Bold: return sheetFont(faces.kai, 18, true);
    case layout::FontId::Kai12Bold: return sheetFont(faces.kai, 12, true);
    // "Arial" on the sheet carries only Chinese and "×": the CJK sans serves it whole.
    case layout::FontId::Arial9Bold: return sheetFont(faces.sans, kUiPointSize, true);
    case layout::FontId::Arial9: return sheetFont(faces.sans, kUiPointSize, false);
    case layout::FontId::UiNarrowLatin: return withNarrowLatin(uiFont());
    case layout::FontId::UiSigns: return sheetFont(faces.signs, kUiPointSize, false);
    case layout::FontId::UiSmall: {
      QFont font = fieldFont();
      font.setPointSize(kUiPointSize - 1);
      return font;
    }
    case layout::FontId::Ui: break;
  }
  return uiFont();
}

void setUpApplication(QApplication& app) {
  app.setStyle(createSheetStyle());
  app.setFont(uiFont());
}

}  // namespace eisheet
