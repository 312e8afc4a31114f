#include "window/form1_fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace eisheet {

void installFontSubstitutions() {
  static const bool done = [] {
    // Kai for the title and the instructions; the CJK sans for the rest. "Arial" carries only
    // Chinese captions and "×" on this sheet, so the CJK sans (whose Latin is Arial-like) serves
    // it whole when no Arial is installed.
    QFont::insertSubstitutions(QString::fromUtf8(kKaiFamily),
                               {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB"),
                                QString::fromUtf8(kUiFamily)});
    QFont::insertSubstitutions(QString::fromUtf8(kArialFamily),
                               {QString::fromUtf8(kUiFamily), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QString::fromUtf8(kUiFamily), {QStringLiteral("Noto Sans CJK SC")});
    return true;
  }();
  (void)done;
}

QFont sheetFont(const char* family, int points, bool bold) {
  QFont font(QString::fromUtf8(family), points, bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  return font;
}

QFont uiFont(int points) { return sheetFont(kUiFamily, points, false); }

QFont fieldFont() {
  QFont font = uiFont();
  font.setFamilies({QString::fromUtf8(kFieldFamily), QString::fromUtf8(kUiFamily)});
  return font;
}

void setUpApplication(QApplication& app) {
  installFontSubstitutions();
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  app.setFont(uiFont());
}

}  // namespace eisheet
