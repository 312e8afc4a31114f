#pragma once
// Printing for Form1: the data lines into one document that stays open across runs, and the
// image of the window as a document of its own. Both go to the system's default printer, or to
// a PDF file when one is named (the tests use that).

#include <QString>
#include <memory>
#include <string_view>

class QImage;
class QPainter;
class QPrinter;

namespace eisheet {

struct PrintTarget {
  QString pdfFile;  // empty: the system's default printer
  bool isDefaultPrinter() const { return pdfFile.isEmpty(); }
};

// A printer for `target`, not yet begun. Throws PrinterError when there is no default printer.
std::unique_ptr<QPrinter> makePrinter(const PrintTarget& target, const QString& documentName);

// The data-line document. It is begun by the first line and completed by finish() (or the
// destructor); a line that does not fit on the page starts a new one.
class DataLineDocument {
 public:
  explicit DataLineDocument(PrintTarget target = {});
  ~DataLineDocument();
  DataLineDocument(const DataLineDocument&) = delete;
  DataLineDocument& operator=(const DataLineDocument&) = delete;

  // Throws PrinterError when the printer is missing or cannot be opened or cannot start a page.
  void printLine(std::string_view line);
  // Completes the document and hands it to the printer; nothing when none is open. It runs as
  // the program ends, so a document the printer does not take is reported on stderr.
  void finish();

  bool isOpen() const { return painter_ != nullptr; }
  int linesPrinted() const { return lines_; }
  int pagesStarted() const { return pages_; }
  const PrintTarget& target() const { return target_; }
  void setTarget(PrintTarget target);  // completes an open document first

 private:
  void open();
  void drop();

  PrintTarget target_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  double y_ = 0;  // top of the next line, in device pixels of the printable area
  int lines_ = 0;
  int pages_ = 0;
};

// Prints `image` scaled to fit the page, keeping its proportions. Throws PrinterError, also
// when the printer refuses the job.
void printImage(const QImage& image, const PrintTarget& target);

}  // namespace eisheet
