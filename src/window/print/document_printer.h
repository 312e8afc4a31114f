#pragma once
// The printer the sheet's document is printed and previewed on: a QPrinter on which widgets draw
// themselves as vectors and text, as they do on the PDF of 导出 PDF….

#include <QPrinter>

namespace eisheet {

// Qt 6.4's QWidget::render draws through an image when its painter's device says it is a
// printer (a caption becomes a 13033 x 9583 picture at 1200 dpi); this one says it is a plain
// paged device, as QPdfWriter does, and is printed as a QPrinter in every other respect.
class DocumentPrinter final : public QPrinter {
 public:
  using QPrinter::QPrinter;
  int devType() const override { return QInternal::UnknownDevice; }
};

}  // namespace eisheet
