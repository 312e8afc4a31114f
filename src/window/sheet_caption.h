#pragma once
// A caption of the sheet: a plain-text label.

#include <QLabel>

namespace eisheet {

class SheetCaption : public QLabel {
  Q_OBJECT

 public:
  explicit SheetCaption(QWidget* parent = nullptr);
};

}  // namespace eisheet
