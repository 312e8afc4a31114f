#pragma once
// Printing for Form1: the data lines into one document that stays open across runs, and the
// image of the window as a document of its own. Both go to the system's default printer, or to
// a PDF file when one is named (the tests use that).

#include <QString>
#include <memory>
#include <string_view>

#include "window/sheet_window/print_service.h"

class QImage;
class QPainter;
class QPrinter;

namespace eisheet {

// A printer for `target`, not yet begun. Throws PrinterError when there is no default printer.
std::unique_ptr<QPrinter> makePrinter(const PrintTarget& target, const QString& documentName);

// The data-line document on a QPrinter.
class PrinterDataLineDocument final : public DataLineDocument {
 public:
  explicit PrinterDataLineDocument(PrintTarget target = {});
  ~PrinterDataLineDocument() override;
  PrinterDataLineDocument(const PrinterDataLineDocument&) = delete;
  PrinterDataLineDocument& operator=(const PrinterDataLineDocument&) = delete;

  void printLine(std::string_view line) override;
  void finish() override;
  bool isOpen() const override { return painter_ != nullptr; }
  int linesPrinted() const { return lines_; }
  int pagesStarted() const { return pages_; }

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
