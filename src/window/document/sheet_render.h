#pragma once
// The sheet as a document for the print preview, a printer and the PDF (导出 PDF…, --pdf):
// page 1 the sheet as vectors and text, without the window's buttons, arrows and background;
// page 2 the winding build-up drawn to scale with its layer table; then the data lines printed
// since the program started, if any, in columns. The window's image
// (打 印) is printed apart, by the print module.

#include <QString>
#include <QStringList>

#include "core/layers/layer_build.h"
#include "window/paper/paged_document.h"
#include "window/paper/pdf_file.h"

class QPagedPaintDevice;

namespace eisheet {

class Form1;

// The sheet's pages in order, in the orientation that shows the sheet largest on A4; the build-up
// laid out with the end margin and insulations the window's dialog last left, or with `settings`.
PagedDocument sheetDocument(Form1& sheet, const QStringList& dataLines);
PagedDocument sheetDocument(Form1& sheet, const QStringList& dataLines, const LayerSettings& settings);

// The document's title (the design file's name, or the sheet's own title for a sheet not yet
// saved), author (the sheet's contact person, or the user's name) and creator (the program).
DocumentInfo sheetDocumentInfo(const Form1& sheet, const QString& designFile);

// The document on `device`, whose painter is begun here. Returns false when the device cannot
// be painted on.
bool paintSheetDocument(Form1& sheet, const QStringList& dataLines, QPagedPaintDevice& device);

// The document as one PDF file. Returns the error in words, or an empty string when written.
QString writeSheetPdf(Form1& sheet, const QStringList& dataLines, const QString& file,
                      const QString& designFile = {});
QString writeSheetPdf(Form1& sheet, const QStringList& dataLines, const QString& file, const QString& designFile,
                      const LayerSettings& settings);

}  // namespace eisheet
