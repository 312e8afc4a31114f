/*
 * Renders the document into memory, adds the author to the finished bytes when there is one, and
 * then writes them through a QSaveFile, which replaces the target only at commit().
 */
#include "paper/pdf_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include "paper/pdf_document_info.h"

namespace eisheet {

QString writePdf(const PagedDocument& document, const DocumentInfo& info, const QString& file) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  QBuffer written;
  written.open(QIODevice::WriteOnly);
  {
    // The writer lives only in this block, so it is gone before the buffer's bytes are read.
    QPdfWriter pdf(&written);
    pdf.setTitle(info.title);
    pdf.setCreator(info.creator);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(kPdfPaper, document.orientation(), kPdfMargins, QPageLayout::Millimeter));
    if (!document.paint(pdf)) {
      out.cancelWriting();
      return QCoreApplication::translate("PdfExport", "PDF 的页面无法绘制");
    }
  }
  const QByteArray bytes = info.author.isEmpty() ? written.data() : withAuthor(written.data(), info.author);
  if (out.write(bytes) != bytes.size() || !out.commit()) return out.errorString();
  return {};
}

}  // namespace eisheet
