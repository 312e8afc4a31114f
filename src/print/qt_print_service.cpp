/*
 * Serves the window's printing through Qt's printers and dialogs. Data lines and the window's
 * image are handed on to the given target, while preview and printWithDialog each set up a
 * high-resolution printer with the PDF export's paper and margins. Both then run a modal dialog,
 * and the caller's paint function draws the pages on the printer it is handed.
 */
#include "print/qt_print_service.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "print/document_printer.h"
#include "paper/pdf_file.h"
#include "print/form1_printer.h"
#include "screen_fit/screen_fit.h"

namespace eisheet {
namespace {

class QtPrintService final : public PrintService {
 public:
  std::unique_ptr<DataLineDocument> dataLineDocument(const PrintTarget& target) override {
    return std::make_unique<PrinterDataLineDocument>(target);
  }

  // The qualifier reaches the free function; a bare printImage would find this member and call
  // itself without end.
  void printImage(const QImage& image, const PrintTarget& target) override { eisheet::printImage(image, target); }

  void preview(QWidget* parent, const QString& documentName, QPageLayout::Orientation orientation,
               const std::function<void(QPagedPaintDevice&)>& paint) override {
    DocumentPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageLayout(QPageLayout(kPdfPaper, orientation, kPdfMargins, QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    // The dialog may ask for the pages more than once, so paint must draw the whole document each
    // time. Capturing it by reference holds because exec() returns before paint goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    // Most of the screen, the whole page in view.
    fitToScreen(dialog, shareOfScreen(dialog, 0.9));
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) pages->fitInView();
    dialog.exec();
  }

  std::optional<QString> printWithDialog(QWidget* parent, const QString& documentName,
                                         QPageLayout::Orientation orientation,
                                         const std::function<bool(QPagedPaintDevice&)>& paint) override {
    DocumentPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageLayout(QPageLayout(kPdfPaper, orientation, kPdfMargins, QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    fitToScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Only a failed paint returns a value, the chosen printer's name; cancelling and success both
    // return nullopt.
    if (!paint(printer)) return printer.printerName();
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<PrintService> makeQtPrintService() { return std::make_unique<QtPrintService>(); }

}  // namespace eisheet
