#include "sheet_window/sheet_caption.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "sheet_window/caption_cache.h"

namespace eisheet {
namespace {

// The flags QLabel draws plain text with.
int textFlags(const QLabel& label) {
  return QStyle::visualAlignment(Qt::LeftToRight, label.alignment()) | Qt::TextExpandTabs |
         (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

// The caption's text as QLabel draws it, on a transparent image of the caption's size and
// resolution, cut to the part that is drawn on.
CaptionCache::Entry drawnText(const QLabel& label, qreal ratio) {
  QImage image((QSizeF(label.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(label.logicalDpiX() / 0.0254));  // point sizes as on the screen
  image.setDotsPerMeterY(qRound(label.logicalDpiY() / 0.0254));
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(label.font());
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawItemText(&painter, label.contentsRect(), textFlags(label), option.palette, label.isEnabled(),
                                label.text(), label.foregroundRole());
  }
  const int step = static_cast<int>(ratio);
  if (step != ratio) return {image, QPoint()};  // a fractional ratio: the whole image
  QRect drawn;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0, right = image.width() - 1;
    while (left <= right && qAlpha(line[left]) == 0) ++left;
    while (right >= left && qAlpha(line[right]) == 0) --right;
    if (left <= right) drawn |= QRect(left, y, right - left + 1, 1);
  }
  if (drawn.isEmpty()) return {image, QPoint()};
  // Whole device-independent pixels, so that the part lies exactly where it was drawn.
  const QPoint topLeft(drawn.left() / step * step, drawn.top() / step * step);
  const QPoint end((drawn.right() / step + 1) * step, (drawn.bottom() / step + 1) * step);
  QImage part = image.copy(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
  part.setDevicePixelRatio(ratio);
  return {part, topLeft / step};
}

}  // namespace

SheetCaption::SheetCaption(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString SheetCaption::cacheKey(qreal ratio) const {
  QStyleOption option;
  option.initFrom(this);
  const QColor colour = option.palette.color(isEnabled() ? option.palette.currentColorGroup() : QPalette::Disabled,
                                             foregroundRole());
  return QStringList{text(), font().toString(), font().families().join(QLatin1Char(',')),
                     QString::number(font().hintingPreference()), colour.name(QColor::HexArgb),
                     QString::number(isEnabled()), QString::number(width()), QString::number(height()),
                     QString::number(textFlags(*this)), QString::number(ratio), style()->name()}
      .join(QChar(0x1f));
}

void SheetCaption::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Text on a vector device stays text; a caption with a frame, margins, rich text or selectable
  // text is drawn by QLabel.
  if (painter.paintEngine()->type() != QPaintEngine::Raster || text().isEmpty() || frameWidth() != 0 ||
      margin() != 0 || indent() > 0 || textFormat() != Qt::PlainText || focusPolicy() != Qt::NoFocus ||
      (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  // Pixels are for pixels: drawn scaled or off the pixel grid, the caption draws its text.
  const qreal ratio = painter.device()->devicePixelRatio();
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio || toDevice.m22() != ratio ||
      toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy())) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  CaptionCache& cache = cache_ ? *cache_ : CaptionCache::forWindow();
  const QString key = cacheKey(ratio);
  if (const CaptionCache::Entry* entry = cache.find(key)) {
    painter.drawImage(QPointF(entry->offset), entry->image);
    return;
  }
  CaptionCache::Entry entry = drawnText(*this, ratio);
  painter.drawImage(QPointF(entry.offset), entry.image);
  cache.add(key, std::move(entry));
}

}  // namespace eisheet
