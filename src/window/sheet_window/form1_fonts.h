#pragma once
// The fonts of the sheet, asked for by the families installed with it (fonts-arphic-ukai,
// fonts-wqy-microhei, fonts-liberation): Kai for the title and the note, the CJK sans for the
// captions, the commands and the frames, a narrow Latin face in the fields. Each face is chosen
// once from what is installed, so that no font is looked up under a name that is not there
// (such lookups sort every installed font through fontconfig's fallback search).

#include <QFont>

#include "window/sheet_window/form1_layout.h"

class QApplication;

namespace eisheet {

inline constexpr int kUiPointSize = 9;

// The installed family that stands for each of the sheet's faces.
struct SheetFaces {
  QString kai;     // the title and the note
  QString sans;    // the captions, the commands, the frames, the drawing font
  QString narrow;  // the Latin letters and figures of the fields
  QString signs;   // signs the CJK sans maps to an empty glyph ("℃")
};
const SheetFaces& sheetFaces();

// The Fusion style, whose colours follow the palettes the sheet sets, and the UI font.
void setUpApplication(QApplication& app);

// A font with every property the sheet cares about set explicitly, so that a change of the
// window's own font (the drawing font) does not reach the controls.
QFont sheetFont(const QString& family, int points, bool bold);
QFont uiFont(int points = kUiPointSize);
// The font of a control of the layout table; text and combo boxes get fieldFont().
QFont fontFor(const layout::Control& control);
// Text and combo boxes: the narrow Latin face first, so that a resistance such as "2821.317"
// fits its cell, with the CJK sans for Chinese typed into a field.
QFont fieldFont();
// `font` led by the narrow Latin face, with the CJK sans for what it lacks: an English caption
// that is too wide in the sans at its neighbours' type.
QFont withNarrowLatin(QFont font);

}  // namespace eisheet
