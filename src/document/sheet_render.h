#pragma once
// The sheet as vectors on a printer or PDF: the window's controls painted through QWidget::render,
// scaled to the page keeping their proportions, so that text stays text. The data lines of the
// session follow on pages of their own, laid out as the data-line printer does.

#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace eisheet {

// Paints `sheet` onto the painter's current page, fitted to it at its top left.
void renderSheetPage(QWidget& sheet, QPainter& painter);

// The whole document on `device`, whose painter is begun here: the sheet's page, then the data
// lines on new pages, if any. Returns false when the device cannot be painted on.
bool paintSheetDocument(QWidget& sheet, const QStringList& dataLines, QPagedPaintDevice& device);

// The document as one PDF file. Returns the error in words, or an empty string when written.
QString writeSheetPdf(QWidget& sheet, const QStringList& dataLines, const QString& file);

}  // namespace eisheet
