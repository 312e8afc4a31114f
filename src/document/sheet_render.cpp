/*
 * Paints a widget, and text lines after it, on a paged device, and can make a PDF file of the
 * result. writeSheetPdf sets up the writer and hands it to paintSheetDocument, which holds the one
 * painter for all pages and passes it to the page functions. The page size and margins are set
 * before painting begins, and the painter has ended before the file is committed.
 */
#include "document/sheet_render.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>

namespace eisheet {

void renderSheetPage(QWidget& sheet, QPainter& painter) {
  const QRect page = painter.viewport();
  // One factor serves both axes: a sheet of 800 by 600 on a page of 1600 by 2400 is fitted to 1600
  // by 1200, a scale of 2.
  const QSize fitted = sheet.size().scaled(page.size(), Qt::KeepAspectRatio);
  const double scale = static_cast<double>(fitted.width()) / sheet.width();
  painter.save();
  // Moved before scaling, so that the offset is not itself scaled.
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  sheet.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
}

namespace {

// Lines from the top of each page; a line that does not fit starts a new page.
bool paintDataLines(const QStringList& lines, QPainter& painter, QPagedPaintDevice& device) {
  const QFontMetricsF metrics(painter.font(), &device);
  const double pageHeight = device.height();
  double y = 0;
  for (const QString& line : lines) {
    // Without y > 0 a line taller than the page would leave an empty page before it.
    if (y > 0 && y + metrics.height() > pageHeight) {
      if (!device.newPage()) return false;
      y = 0;
    }
    // drawText takes the baseline, so the ascent is added to put the top of the line at y.
    painter.drawText(QPointF(0, y + metrics.ascent()), line);
    y += metrics.lineSpacing();
  }
  return true;
}

}  // namespace

bool paintSheetDocument(QWidget& sheet, const QStringList& dataLines, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  renderSheetPage(sheet, painter);
  bool ok = true;
  if (!dataLines.isEmpty()) ok = device.newPage() && paintDataLines(dataLines, painter, device);
  // end() stands first so that it is called even when a page failed.
  return painter.end() && ok;
}

QString writeSheetPdf(QWidget& sheet, const QStringList& dataLines, const QString& file) {
  // Written aside and moved into place, so that a failed export leaves an earlier file whole.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  {
    // The writer's scope closes before commit, so that it is done with `out` by then.
    QPdfWriter pdf(&out);
    pdf.setTitle(QStringLiteral("Form1"));
    pdf.setCreator(QStringLiteral("eisheet"));
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!paintSheetDocument(sheet, dataLines, pdf)) {
      out.cancelWriting();
      return QCoreApplication::translate("PdfExport", "PDF 的页面无法绘制");
    }
  }
  if (!out.commit()) return out.errorString();
  return {};
}

}  // namespace eisheet
