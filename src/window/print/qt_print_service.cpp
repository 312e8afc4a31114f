#include "window/print/qt_print_service.h"

#include <QActionGroup>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "window/print/document_printer.h"
#include "window/paper/pdf_file.h"
#include "window/print/form1_printer.h"
#include "window/screen_fit/screen_fit.h"

namespace eisheet {
namespace {

// Below this zoom the sheet's captions lose their strokes on a screen.
constexpr double kReadableZoom = 0.6;

// The pages fitted to the width as the dialog's own button does it, so that the button shows
// checked. Its actions have no names: the two fits (width, page) are the first of its groups of
// two choices (before the orientations).
void fitToWidth(QPrintPreviewDialog& dialog, QPrintPreviewWidget& pages) {
  for (QActionGroup* group : dialog.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) {
    const QList<QAction*> actions = group->actions();
    if (actions.size() != 2 || !actions[0]->isCheckable() || !actions[1]->isCheckable()) continue;
    actions[0]->trigger();
    break;
  }
  if (pages.zoomMode() != QPrintPreviewWidget::FitToWidth) pages.fitToWidth();
}

class QtPrintService final : public PrintService {
 public:
  std::unique_ptr<DataLineDocument> dataLineDocument(const PrintTarget& target) override {
    return std::make_unique<PrinterDataLineDocument>(target);
  }

  void printImage(const QImage& image, const PrintTarget& target) override { eisheet::printImage(image, target); }

  void preview(QWidget* parent, const QString& documentName, QPageLayout::Orientation orientation,
               const std::function<void(QPagedPaintDevice&)>& paint) override {
    DocumentPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageLayout(QPageLayout(kPdfPaper, orientation, kPdfMargins, QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    // Most of the screen, the whole page in view where its text is read there; the page across
    // the width where it is not (a large scale on a laptop's screen).
    fitToScreen(dialog, shareOfScreen(dialog, 0.9));
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
      pages->fitInView();
      // Queued before the dialog is shown: it runs once the shown view has fitted its pages,
      // before their first paint.
      QMetaObject::invokeMethod(
          pages,
          [pages, &dialog] {
            if (pages->zoomMode() == QPrintPreviewWidget::FitInView && pages->zoomFactor() < kReadableZoom)
              fitToWidth(dialog, *pages);
          },
          Qt::QueuedConnection);
    }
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
    if (!paint(printer)) return printer.printerName();
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<PrintService> makeQtPrintService() { return std::make_unique<QtPrintService>(); }

}  // namespace eisheet
