#include "sheet_window/sheet_caption.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// One line of text in `font`, shaped once: its glyphs and the box their ink covers, from its
// start on the baseline.
struct Line {
  QList<QGlyphRun> glyphs;
  QRectF ink;
  qreal ascent = 0, descent = 0, advance = 0;
};

Line laidOut(const QString& text, const QFont& font, const QPaintDevice* device) {
  QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  textLine.setLineWidth(std::numeric_limits<qreal>::max() / 4);
  textLine.setPosition(QPointF(0, 0));
  layout.endLayout();
  Line line;
  line.ascent = textLine.ascent();
  line.descent = textLine.descent();
  line.glyphs = layout.glyphRuns();
  for (const QGlyphRun& run : std::as_const(line.glyphs)) {
    line.advance = std::max(line.advance, run.boundingRect().right());
    const QRawFont face = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const QRectF box = face.boundingRect(indexes[i]);
      if (!box.isEmpty()) line.ink |= box.translated(positions[i] - QPointF(0, line.ascent));
    }
  }
  return line;
}

// The whole pixels `ink` covers when it starts at a whole pixel.
QRectF wholePixels(const QRectF& ink) {
  if (ink.isNull()) return {};
  return QRectF(QPointF(std::floor(ink.left()), std::floor(ink.top())),
                QPointF(std::ceil(ink.right()), std::ceil(ink.bottom())));
}

// Captions never go below this share of their size: a text that would is left to be cut.
constexpr qreal kSmallest = 0.6;
// A smaller caption is set in quarter points, as a designer would pick a size.
constexpr qreal kStep = 0.25;

// The point sizes to try after `points` for a text that needs `share` of its size: the quarter
// point at or below that share, then each quarter point below it.
qreal nextSize(qreal points, qreal tried, qreal share) {
  const qreal guess = std::floor(points * std::min(share, 1.0) / kStep) * kStep;
  return std::min(guess, tried - kStep);
}

}  // namespace

SheetCaption::SheetCaption(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

const SheetCaption::Placement& SheetCaption::placement(qreal ratio) const {
  Placement& p = placement_;
  const int flags = textFlags(*this);
  if (p.ratio == ratio && p.text == text() && p.font == font() && p.size == size() &&
      p.margins == contentsMargins() && p.clearance == clearance_ && p.fieldRight == fieldRight_ &&
      p.flags == flags)
    return p;
  p = {text(), font(), size(), contentsMargins(), clearance_, fieldRight_, flags, ratio, font(), {}, QPointF(), 1};
  const QRectF room = contentsRect();
  if (wordWrap()) {
    // Lines as QLabel breaks them, all of them within the height.
    const qreal own = font().pointSizeF();
    for (qreal points = own; points >= own * kSmallest;) {
      p.drawn.setPointSizeF(points);
      const QRectF lines = QFontMetricsF(p.drawn, this).boundingRect(room, flags, text());
      if (lines.height() <= room.height() && lines.width() <= room.width()) break;
      points = nextSize(own, points, std::min(room.height() / lines.height(), room.width() / lines.width()));
    }
    return p;
  }
  // One line, laid out in device pixels, in the font at the size it has on the device (glyphs
  // drawn through a scaled painter can cover other pixels than their size says), put on a whole
  // pixel. A smaller size is the same line drawn smaller: the faces are unhinted, so their
  // outlines and advances scale as the size does, and no face need be loaded at a new size.
  const qreal top = room.y() * ratio, bottom = (room.y() + room.height()) * ratio;
  const qreal left = (room.x() + clearance_) * ratio, right = (room.x() + room.width()) * ratio;
  const qreal height = std::floor(bottom) - std::ceil(top), width = std::floor(right) - std::ceil(left);
  const qreal own = font().pointSizeF();
  Line line = laidOut(text(), scaled(font(), ratio), this);
  qreal points = own, shrink = 1;
  QRectF ink = wholePixels(line.ink);
  while (ink.height() > height || ink.width() > width) {
    const qreal next = nextSize(own, points, std::min(height / ink.height(), width / ink.width()));
    if (next < own * kSmallest) break;
    points = next;
    shrink = points / own;
    ink = wholePixels(QRectF(line.ink.topLeft() * shrink, line.ink.size() * shrink));
  }
  p.drawn.setPointSizeF(points);
  p.shrink = shrink;
  // Across as QLabel sets it, then moved in where its ink would leave the box, or run under
  // the field over its right end when there is room before it.
  const qreal advance = line.advance * shrink, ascent = line.ascent * shrink, descent = line.descent * shrink;
  qreal x = (flags & Qt::AlignHCenter) ? left + (right - left - advance) / 2 : left;
  const qreal end = std::floor(right) - ink.right(), start = std::ceil(left) - ink.left();
  x = std::round(std::max(std::min({x, end, std::max(start, end - fieldRight_ * ratio)}), start));
  // Down: the line box centred in the room, the ink kept within it.
  qreal y = top + (bottom - top - ascent - descent) / 2 + ascent;
  y = std::round(std::max(std::min(y, std::floor(bottom) - ink.bottom()), std::ceil(top) - ink.top()));
  p.glyphs = std::move(line.glyphs);
  p.origin = QPointF(x, y - ascent);
  return p;
}

void SheetCaption::setClearanceLeft(int text, int ground) {
  clearance_ = text;
  groundLeft_ = ground;
  // A ground that leaves a strip off is painted here rather than by QWidget, which fills it all.
  if (groundLeft_ > 0 && autoFillBackground()) {
    setAutoFillBackground(false);
    ownGround_ = true;
  }
  update();
}

void SheetCaption::setFieldRight(int pixels) {
  fieldRight_ = pixels;
  update();
}

QRect SheetCaption::groundRect() const {
  if (ownGround_) return rect().adjusted(groundLeft_, 0, 0, 0);
  return autoFillBackground() ? rect() : QRect();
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
    painter.translate(p.origin);
    painter.scale(p.shrink, p.shrink);
    for (const QGlyphRun& run : p.glyphs) painter.drawGlyphRun(QPointF(), run);
  }
  painter.restore();
}

void SheetCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (ownGround_) painter.fillRect(groundRect(), palette().color(backgroundRole()));
  drawText(painter);
}

}  // namespace eisheet
