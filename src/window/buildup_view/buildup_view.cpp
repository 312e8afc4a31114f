/*
 * Holds at most one build-up and draws it afresh at every paint event to the widget's present
 * size, so setBuild() only stores it and asks for a repaint. Without a build-up a message stands
 * in its place.
 */
#include "window/buildup_view/buildup_view.h"

#include <QPainter>

#include "window/buildup_paint/buildup_picture.h"
#include "window/sheet_window/sheet_palette.h"

namespace eisheet {

BuildUpView::BuildUpView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("buildUpView"));
  setPalette(sheetPalette());
  // Has Qt fill the background from the palette set above before paintEvent() runs.
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BuildUpView::setBuild(std::optional<LayerBuild> build) {
  build_ = std::move(build);
  update();
}

QSize BuildUpView::sizeHint() const {
  const int line = fontMetrics().lineSpacing();
  // Counted in lines of text, so the widget grows with the font: 920 x 520 at a line spacing of
  // 20.
  return {46 * line, 26 * line};
}

QSize BuildUpView::minimumSizeHint() const {
  const int line = fontMetrics().lineSpacing();
  return {28 * line, 16 * line};
}

void BuildUpView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  if (build_) {
    paintBuildUp(painter, QRectF(rect()), *build_, palette());
    return;
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("尚无计算到填充系数的结果：按“计算”后这里按层画出绕组。"));
}

}  // namespace eisheet
