#pragma once
// Dialogs that fit the screen they open on: a dialog is sized and placed within the available
// area of its parent's screen (the desktop less panels), so that its buttons can be reached on
// a small laptop screen at any scale.

#include <QRect>
#include <QSize>

class QWidget;

namespace eisheet {

// The available area of the screen `dialog` opens on: its parent window's, else its own.
QRect availableAreaFor(const QWidget& dialog);

// `share` of that area (0.9: nine tenths of its width and height), for a dialog that shows a
// page or a chart and is the more useful the larger it is.
QSize shareOfScreen(const QWidget& dialog, double share);

// Resizes `dialog` to `wanted` (its size hint when empty), never below its minimum size hint
// and never beyond the available area less room for the window frame, and places it centred on
// its parent (else on the area) and wholly within the area. Call it before show() or exec().
void fitToScreen(QWidget& dialog, QSize wanted = {});

}  // namespace eisheet
