#pragma once
// Printing as the window asks for it: the data-line document, the window's image, the print
// preview and the print dialog. QtPrintSupport and CUPS are in a module of their own
// (libeisheet-print.so, src/window/print/), which the shell loads by the first printing command: a start
// loads neither.

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QImage;
class QPagedPaintDevice;
class QWidget;

namespace eisheet {

struct PrintTarget {
  QString pdfFile;  // empty: the system's default printer
  bool isDefaultPrinter() const { return pdfFile.isEmpty(); }
};

// The data lines of the printing runs in one document, begun by the first line and completed by
// finish() (or the destructor); a line that does not fit on the page starts a new one.
class DataLineDocument {
 public:
  virtual ~DataLineDocument() = default;
  // Throws PrinterError when the printer is missing or cannot be opened or cannot start a page.
  virtual void printLine(std::string_view line) = 0;
  // Completes the document and hands it to the printer; nothing when none is open. It runs as
  // the program ends, so a document the printer does not take is reported on stderr.
  virtual void finish() = 0;
  virtual bool isOpen() const = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;

  // A data-line document for `target`, not yet begun.
  virtual std::unique_ptr<DataLineDocument> dataLineDocument(const PrintTarget& target) = 0;
  // Prints `image` scaled to fit the page, keeping its proportions. Throws PrinterError, also
  // when the printer refuses the job.
  virtual void printImage(const QImage& image, const PrintTarget& target) = 0;
  // The print preview (object name "printPreview") of the document `paint` draws, its pages
  // first in `orientation`; it prints from there to any printer, the job named `documentName`.
  virtual void preview(QWidget* parent, const QString& documentName, QPageLayout::Orientation orientation,
                       const std::function<void(QPagedPaintDevice&)>& paint) = 0;
  // The print dialog (object name "printDialog"), its pages first in `orientation`, then the
  // document `paint` draws on the printer chosen there. Returns the printer's name when painting
  // failed; nothing when printed or cancelled.
  virtual std::optional<QString> printWithDialog(QWidget* parent, const QString& documentName,
                                                 QPageLayout::Orientation orientation,
                                                 const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

// Where the sheet's printing comes from: the shell's loader of the print module (or a service
// linked in by the tests). It gives the service, or nothing with `why` told.
using PrintServiceSource = std::function<PrintService*(QString& why)>;
void setPrintServiceSource(PrintServiceSource source);
// The service from the source. Throws PrinterError when there is none.
PrintService& printService();

}  // namespace eisheet

// The module's factory, resolved by name: a new service owned by the caller.
#define EISHEET_PRINT_SERVICE_FACTORY "eisheet_create_print_service"
extern "C" {
using EisheetCreatePrintService = eisheet::PrintService* (*)();
}
