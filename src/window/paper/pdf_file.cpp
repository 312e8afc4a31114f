/*
 * Renders the document into a memory buffer, amends the author there if one is given, and touches
 * the target file only once painting has succeeded.
 */
#include "window/paper/pdf_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>

#include "window/paper/pdf_document_info.h"
#include "window/qt_files/qt_files.h"

namespace eisheet {

QString writePdf(const PagedDocument& document, const DocumentInfo& info, const QString& file) {
  QBuffer written;
  written.open(QIODevice::WriteOnly);
  {
    // The writer lives only in this block, so it is finished with the buffer before the bytes are
    // read. Resolution and layout are set before painting starts.
    QPdfWriter pdf(&written);
    pdf.setTitle(info.title);
    pdf.setCreator(info.creator);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(kPdfPaper, document.orientation(), kPdfMargins, QPageLayout::Millimeter));
    if (!document.paint(pdf)) return QCoreApplication::translate("PdfExport", "PDF 的页面无法绘制");
  }
  const QByteArray bytes = info.author.isEmpty() ? written.data() : withAuthor(written.data(), info.author);
  // Not QSaveFile: Qt 6.4's commit() reports success after a small write failed on a full disk.
  if (auto fault = writeFileBytes(file, bytes)) return faultCause(*fault);
  return {};
}

}  // namespace eisheet
