#include "window/sheet_caption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace eisheet {
namespace {

// The flags QLabel draws plain text with.
int textFlags(const QLabel& label) {
  return QStyle::visualAlignment(Qt::LeftToRight, label.alignment()) | Qt::TextExpandTabs |
         (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

// The font at `scale` of its size.
QFont scaled(const QFont& font, qreal scale) {
  QFont smaller = font;
  smaller.setPointSizeF(font.pointSizeF() * scale);
  return smaller;
}

// The pixels a line of text covers when it starts at a whole pixel, from its start on the
// baseline. Up and down, each character's own box: the text's, as Qt 6.4 reports it, can leave
// out a descender ("(g)").
QRectF inkBounds(const QFontMetricsF& metrics, const QString& text) {
  const QRectF line = metrics.tightBoundingRect(text);
  qreal top = line.top(), bottom = line.bottom();
  for (const QChar ch : text) {
    if (ch.isSpace() || ch.isSurrogate()) continue;
    const QRectF glyph = metrics.boundingRect(ch);
    top = std::min(top, glyph.top());
    bottom = std::max(bottom, glyph.bottom());
  }
  return {QPointF(std::floor(line.left()), std::floor(top)), QPointF(std::ceil(line.right()), std::ceil(bottom))};
}

// Captions never go below this share of their size: a text that would is left to be cut.
constexpr qreal kSmallest = 0.6;
constexpr qreal kStep = 0.98;

}  // namespace

SheetCaption::SheetCaption(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

const SheetCaption::Placement& SheetCaption::placement(qreal ratio) const {
  Placement& p = placement_;
  const int flags = textFlags(*this);
  if (p.ratio == ratio && p.text == text() && p.font == font() && p.size == size() &&
      p.margins == contentsMargins() && p.clearanceLeft == clearanceLeft_ &&
      p.clearanceRight == clearanceRight_ && p.flags == flags)
    return p;
  p = {text(), font(), size(), contentsMargins(), clearanceLeft_, clearanceRight_, flags, ratio, font(), QPointF()};
  const QRectF room = contentsRect();
  if (wordWrap()) {
    // Lines as QLabel breaks them, all of them within the height.
    for (qreal scale = 1; scale >= kSmallest; scale *= kStep) {
      p.drawn = scaled(font(), scale);
      const QRectF lines = QFontMetricsF(p.drawn, this).boundingRect(room, flags, text());
      if (lines.height() <= room.height() && lines.width() <= room.width()) break;
    }
    return p;
  }
  // One line, laid out and drawn in device pixels, in the font at the size it has on the device
  // (glyphs drawn through a scaled painter can cover other pixels than their size says), put
  // on a whole pixel.
  const qreal top = room.y() * ratio, bottom = (room.y() + room.height()) * ratio;
  const qreal left = (room.x() + clearanceLeft_) * ratio;
  const qreal right = (room.x() + room.width() - clearanceRight_) * ratio;
  for (qreal scale = 1;; scale *= kStep) {
    p.drawn = scaled(font(), scale);
    const QFontMetricsF metrics(scaled(p.drawn, ratio), this);
    const QRectF ink = inkBounds(metrics, text());
    const bool fits = ink.height() <= std::floor(bottom) - std::ceil(top) &&
                      ink.width() <= std::floor(right) - std::ceil(left);
    if (!fits && scale * kStep >= kSmallest) continue;
    // Across as QLabel sets it, then moved in where its ink would leave the box.
    const qreal advance = metrics.horizontalAdvance(text());
    qreal x = (flags & Qt::AlignHCenter) ? left + (right - left - advance) / 2 : left;
    x = std::round(std::max(std::min(x, std::floor(right) - ink.right()), std::ceil(left) - ink.left()));
    // Down: the line box centred in the room, the ink kept within it.
    qreal y = top + (bottom - top - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    y = std::round(std::max(std::min(y, std::floor(bottom) - ink.bottom()), std::ceil(top) - ink.top()));
    p.origin = QPointF(x, y);
    return p;
  }
}

void SheetCaption::setClearances(int left, int right) {
  clearanceLeft_ = left;
  clearanceRight_ = right;
  update();
}

QFont SheetCaption::drawnFont(qreal ratio) const { return placement(ratio).drawn; }

void SheetCaption::drawText(QPainter& painter) const {
  if (text().isEmpty()) return;
  const Placement& p = placement(painter.device()->devicePixelRatio());
  QStyleOption option;
  option.initFrom(this);
  painter.save();
  painter.setFont(p.drawn);
  if (wordWrap()) {
    style()->drawItemText(&painter, contentsRect(), p.flags, option.palette, isEnabled(), text(), foregroundRole());
  } else {
    painter.setPen(option.palette.color(foregroundRole()));
    painter.scale(1 / p.ratio, 1 / p.ratio);
    painter.setFont(scaled(p.drawn, p.ratio));
    painter.drawText(p.origin, text());
  }
  painter.restore();
}

void SheetCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawText(painter);
}

}  // namespace eisheet
