#include "window/sheet_caption.h"

namespace eisheet {

SheetCaption::SheetCaption(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

}  // namespace eisheet
