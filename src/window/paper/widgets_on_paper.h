#pragma once
// A window's widgets drawn for paper: every caption, field text, frame and choice where it stands
// and in its colours, as vector drawing and text, without what only a screen needs: the buttons,
// the arrows of the combo boxes, the window's background, focus frames and text cursors. Nothing
// is drawn through the style's pixmaps (Fusion keeps its frames and buttons as images).

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include "window/paper/paged_document.h"

class QPainter;
class QWidget;

namespace eisheet {

// Paints `root` and its children onto `painter`, one unit of the painter a pixel of the root.
void paintWidgetsOnPaper(QWidget& root, QPainter& painter);

// A page that shows `root` as large as the printable area allows, keeping its proportions:
// across the whole width where the height allows it, centred across where it does not.
PagePainter widgetPage(QWidget& root);

// The orientation of `page` that shows `content` largest within `margins` (millimetres).
QPageLayout::Orientation bestOrientation(const QSizeF& content, const QPageSize& page, const QMarginsF& margins);

}  // namespace eisheet
