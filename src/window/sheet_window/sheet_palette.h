#pragma once
// The sheet's own colours. The sheet is a document: its labels, frames, fields and background
// are light, with black text, on any desktop theme. Set on the sheet's widget, every role of
// every colour group is its own, so that a dark application palette does not reach it; menus
// and dialogs, being windows of their own, still follow the desktop.

#include <QPalette>

namespace eisheet {

QPalette sheetPalette();

}  // namespace eisheet
