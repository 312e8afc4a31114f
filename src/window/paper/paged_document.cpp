/*
 * Paints the added pages in order through one painter, stopping at the first failure; the device
 * supplies the first sheet, later pages request theirs.
 */
#include "window/paper/paged_document.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace eisheet {

bool PagedDocument::paint(QPagedPaintDevice& device) const {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  bool ok = true;
  for (std::size_t i = 0; ok && i < pages_.size(); ++i) {
    if (i > 0) ok = device.newPage();
    if (ok) {
      painter.save();
      ok = pages_[i](painter, device);
      painter.restore();
    }
  }
  return painter.end() && ok;
}

}  // namespace eisheet
