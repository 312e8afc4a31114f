#pragma once
// A document as a sequence of pages painted one after the other on a printer, the print preview
// or a PDF writer. A page may run over several sheets of paper (the data lines do); each starts
// on a new one.

#include <QPageLayout>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace eisheet {

// Paints onto the device's current sheet of paper, whose printable area is the painter's
// viewport, and starts further sheets with QPagedPaintDevice::newPage() when it needs them.
// Returns false when the device refuses a sheet.
using PagePainter = std::function<bool(QPainter& painter, QPagedPaintDevice& device)>;

class PagedDocument {
 public:
  explicit PagedDocument(QPageLayout::Orientation orientation = QPageLayout::Portrait)
      : orientation_(orientation) {}

  // The next page, after those added before it.
  void addPage(PagePainter page) { pages_.push_back(std::move(page)); }
  int pageCount() const { return static_cast<int>(pages_.size()); }

  // The orientation the whole document is set in: the one that fits its first page best.
  QPageLayout::Orientation orientation() const { return orientation_; }

  // Every page on `device`, whose painter is begun here. Returns false when the device cannot
  // be painted on or refuses a sheet.
  bool paint(QPagedPaintDevice& device) const;

 private:
  QPageLayout::Orientation orientation_;
  std::vector<PagePainter> pages_;
};

}  // namespace eisheet
