#pragma once
// The application's style: Fusion, whose colours follow the palettes the sheet sets, drawn as
// Fusion draws it, without loading every image format plugin at start. Fusion reads its images
// without naming their format, and Qt then asks each plugin whether it reads them (six
// libraries loaded) before its own PNG reader does. So the group box frame is read as the PNG
// it is, and the standard icons are read when first drawn rather than when asked for (the menu
// bar asks for its overflow button's at once, a button that shows only when the menus do not fit).

class QStyle;

namespace eisheet {

QStyle* createSheetStyle();

}  // namespace eisheet
