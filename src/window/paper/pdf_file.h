#pragma once
// A document as a PDF file on A4, in the document's orientation, with its title, author and
// creator in the file's document information.

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include "window/paper/paged_document.h"

namespace eisheet {

struct DocumentInfo {
  QString title;
  QString author;   // none written when empty
  QString creator;  // the program
};

// The paper the PDF is set on, and its margins in millimetres.
inline const QPageSize kPdfPaper{QPageSize::A4};
inline constexpr QMarginsF kPdfMargins{10, 10, 10, 10};

// Paints the PDF in memory, then writes it whole or not at all through the program's writer,
// so that a failed export leaves an earlier file whole. Returns why it was not written (in the
// sheet's language), or an empty string when written.
QString writePdf(const PagedDocument& document, const DocumentInfo& info, const QString& file);

}  // namespace eisheet
