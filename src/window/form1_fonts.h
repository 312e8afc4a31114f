#pragma once
// The fonts of the sheet. The sheet asks for "楷体_GB2312", "Arial" and the system's UI font;
// on a Linux desktop these resolve through font substitutions to installed CJK fonts, so that
// no Chinese text falls back to empty boxes.

#include <QFont>

class QApplication;

namespace eisheet {

inline constexpr const char* kKaiFamily = "楷体_GB2312";
inline constexpr const char* kArialFamily = "Arial";
inline constexpr const char* kUiFamily = "WenQuanYi Micro Hei";
inline constexpr int kUiPointSize = 9;
inline constexpr const char* kFieldFamily = "Liberation Sans Narrow";

// Registers the substitutions; safe to call more than once.
void installFontSubstitutions();

// Substitutions, the UI font as the application font and the Fusion style, whose colours follow
// the palettes the sheet sets.
void setUpApplication(QApplication& app);

// A font with every property the sheet cares about set explicitly, so that a change of the
// window's own font (the drawing font) does not reach the controls.
QFont sheetFont(const char* family, int points, bool bold);
QFont uiFont(int points = kUiPointSize);
// Text and combo boxes: a narrow Latin face first, so that a resistance such as "2821.317" fits
// its cell, with the CJK sans for Chinese typed into a field.
QFont fieldFont();

}  // namespace eisheet
