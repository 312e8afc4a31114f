#pragma once
// A caption of the sheet: a plain-text label that draws its text through the caption cache on
// screen (and in the window's images), so that a start with the cache in place puts the pixels
// down without laying out the text. Painted on a vector device (a PDF, a printer), it draws its
// text as text, as QLabel does.

#include <QLabel>

namespace eisheet {

class CaptionCache;

class SheetCaption : public QLabel {
  Q_OBJECT

 public:
  explicit SheetCaption(QWidget* parent = nullptr);

  // The cache this caption draws through: the window's unless another is given (the tests').
  void setCache(CaptionCache* cache) { cache_ = cache; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString cacheKey(qreal ratio) const;

  CaptionCache* cache_ = nullptr;
};

}  // namespace eisheet
