/*
 * Prints through QPrinter and QPainter in two ways: data lines that gather in one document until
 * it is finished, and an image that is a job by itself. Both take their printer from makePrinter
 * and look at the CUPS status directly after QPainter::end(), when a refused job shows. Failures
 * are thrown as PrinterError, except in finish(), which the destructor calls and which writes them
 * to stderr.
 */
#include "window/print/form1_printer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <iostream>

#include "core/sheet/platform.h"

namespace eisheet {
namespace {

// `source`: the Chinese text, shown in the sheet's language, with the English words beside it
// unless they are the same.
[[noreturn]] void fail(const char* source, const char* english, const QString& detail = {}) {
  QString text = QCoreApplication::translate("Printer", source);
  // A translation equal to the English apart from case is shown once; otherwise the text reads
  // like 没有默认打印机 (no default printer).
  if (text.compare(QLatin1String(english), Qt::CaseInsensitive) != 0)
    text += QStringLiteral(" (") + QString::fromUtf8(english) + QStringLiteral(")");
  if (!detail.isEmpty()) text += QStringLiteral(": ") + detail;
  throw PrinterError(text.toStdString());
}

QString targetName(const PrintTarget& target, const QPrinter& printer) {
  return target.isDefaultPrinter() ? printer.printerName() : target.pdfFile;
}

// Qt sends the job to CUPS inside QPainter::end() and returns true even when the server
// refuses it; libcups keeps the status of this thread's last request. Empty when it was taken.
QString refusedJob(const PrintTarget& target) {
  // A PDF target sends no job, so the thread's last CUPS status would belong to some other
  // request.
  if (!target.isDefaultPrinter()) return {};
  const ipp_status_t status = cupsLastError();
  if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
  // Four hex digits, padded with zeros: status 1287 reads as IPP 0x0507.
  return QString::fromUtf8(cupsLastErrorString()) +
         QStringLiteral(" (IPP 0x%1)").arg(static_cast<int>(status), 4, 16, QChar('0'));
}

}  // namespace

std::unique_ptr<QPrinter> makePrinter(const PrintTarget& target, const QString& documentName) {
  std::unique_ptr<QPrinter> printer;
  if (target.isDefaultPrinter()) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) fail(QT_TRANSLATE_NOOP("Printer", "没有默认打印机"), "no default printer");
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set explicitly, because QPrinter turns to PDF by itself only for a file name ending in .pdf.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(target.pdfFile);
  }
  printer->setDocName(documentName);
  return printer;
}

PrinterDataLineDocument::PrinterDataLineDocument(PrintTarget target) : target_(std::move(target)) {}

PrinterDataLineDocument::~PrinterDataLineDocument() { finish(); }

void PrinterDataLineDocument::open() {
  std::unique_ptr<QPrinter> printer = makePrinter(target_, QStringLiteral("eisheet"));
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer.get()))
    fail(QT_TRANSLATE_NOOP("Printer", "无法打开打印机"), "the printer cannot be opened", targetName(target_, *printer));
  // The members are set only after begin() has succeeded: after a failure painter_ is still null
  // and the next line tries to open again. lines_ is not reset, so it counts across documents.
  printer_ = std::move(printer);
  painter_ = std::move(painter);
  y_ = 0;
  pages_ = 1;
}

void PrinterDataLineDocument::drop() {
  // The painter is ended and destroyed before the printer, which must outlive it.
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  printer_.reset();
}

void PrinterDataLineDocument::printLine(std::string_view line) {
  if (!painter_) open();
  // The printer's own font and margins; the painter's origin is the printable area's corner.
  const QFontMetricsF metrics(painter_->font(), printer_.get());
  const double pageHeight = printer_->height();
  // With a page height of 3000 and lines of 100, the line at 2900 still fits and the one at 3000
  // starts a page. Without y_ > 0, a line taller than the page would leave an empty page before
  // it.
  if (y_ > 0 && y_ + metrics.height() > pageHeight) {
    if (!printer_->newPage()) {
      const QString name = targetName(target_, *printer_);
      drop();
      fail(QT_TRANSLATE_NOOP("Printer", "打印机无法换页"), "the printer cannot start a new page", name);
    }
    y_ = 0;
    ++pages_;
  }
  painter_->drawText(QPointF(0, y_ + metrics.ascent()),
                     QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  y_ += metrics.lineSpacing();
  ++lines_;
}

void PrinterDataLineDocument::finish() {
  if (!painter_) return;
  // Taken now, because drop() destroys the printer that knows its name.
  const QString name = targetName(target_, *printer_);
  const QString problem =
      painter_->end() ? refusedJob(target_) : QStringLiteral("the document cannot be completed");
  drop();
  // This runs as the program ends: no window is left to show it.
  if (!problem.isEmpty())
    std::cerr << "eisheet: 数据行没有打印 (the data lines were not printed) on " << name.toStdString()
              << ": " << problem.toStdString() << std::endl;
}

void printImage(const QImage& image, const PrintTarget& target) {
  std::unique_ptr<QPrinter> printer = makePrinter(target, QStringLiteral("Form1"));
  QPainter painter;
  if (!painter.begin(printer.get()))
    fail(QT_TRANSLATE_NOOP("Printer", "无法打开打印机"), "the printer cannot be opened", targetName(target, *printer));
  const QRect page = painter.viewport();
  // An image of 1000 x 500 on a page of 4000 x 6000 becomes 4000 x 2000, set at the page's top
  // left.
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(page.topLeft(), size), image);
  if (!painter.end()) fail(QT_TRANSLATE_NOOP("Printer", "打印失败"), "printing failed", targetName(target, *printer));
  const QString refused = refusedJob(target);
  if (!refused.isEmpty())
    fail(QT_TRANSLATE_NOOP("Printer", "打印机拒绝了打印任务"), "the printer refused the job",
         targetName(target, *printer) + QStringLiteral(": ") + refused);
}

}  // namespace eisheet
