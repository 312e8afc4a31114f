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

// One line of text in `font`, shaped once: its glyphs and the whole pixels they cover when the
// line starts at a whole pixel, from its start on the baseline.
struct Line {
  QList<QGlyphRun> glyphs;
  QRectF ink;
  qreal ascent = 0, descent = 0;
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
  QRectF ink;
  for (const QGlyphRun& run : std::as_const(line.glyphs)) {
    const QRawFont face = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const QRectF box = face.boundingRect(indexes[i]);
      if (!box.isEmpty()) ink |= box.translated(positions[i] - QPointF(0, line.ascent));
    }
  }
  // the glyph runs' positions are from the top of the line; the ink is from its baseline
  line.ink = ink.isNull() ? QRectF()
                          : QRectF(QPointF(std::floor(ink.left()), std::floor(ink.top())),
                                   QPointF(std::ceil(ink.right()), std::ceil(ink.bottom())));
  return line;
}

// Captions never go below this share of their size: a text that would is left to be cut.
constexpr qreal kSmallest = 0.6;
// A smaller caption is set in quarter points: captions set smaller share their faces' sizes, and
// each size a face is drawn in is loaded once.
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
  p = {text(), font(), size(), contentsMargins(), clearance_, fieldRight_, flags, ratio, font(), {}, QPointF()};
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
  // One line, laid out and drawn in device pixels, in the font at the size it has on the device
  // (glyphs drawn through a scaled painter can cover other pixels than their size says), put
  // on a whole pixel.
  const qreal top = room.y() * ratio, bottom = (room.y() + room.height()) * ratio;
  const qreal left = (room.x() + clearance_) * ratio, right = (room.x() + room.width()) * ratio;
  const qreal own = font().pointSizeF();
  for (qreal points = own;;) {
    p.drawn.setPointSizeF(points);
    Line line = laidOut(text(), scaled(p.drawn, ratio), this);
    const QRectF& ink = line.ink;
    const qreal height = std::floor(bottom) - std::ceil(top), width = std::floor(right) - std::ceil(left);
    if (ink.height() > height || ink.width() > width) {
      const qreal next = nextSize(own, points, std::min(height / ink.height(), width / ink.width()));
      if (next >= own * kSmallest) {
        points = next;
        continue;
      }
    }
    // Across as QLabel sets it, then moved in where its ink would leave the box, or run under
    // the field over its right end when there is room before it.
    qreal advance = 0;
    for (const QGlyphRun& run : std::as_const(line.glyphs)) advance = std::max(advance, run.boundingRect().right());
    qreal x = (flags & Qt::AlignHCenter) ? left + (right - left - advance) / 2 : left;
    const qreal end = std::floor(right) - ink.right(), start = std::ceil(left) - ink.left();
    x = std::round(std::max(std::min({x, end, std::max(start, end - fieldRight_ * ratio)}), start));
    // Down: the line box centred in the room, the ink kept within it.
    qreal y = top + (bottom - top - line.ascent - line.descent) / 2 + line.ascent;
    y = std::round(std::max(std::min(y, std::floor(bottom) - ink.bottom()), std::ceil(top) - ink.top()));
    p.glyphs = std::move(line.glyphs);
    p.origin = QPointF(x, y - line.ascent);
    return p;
  }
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
    for (const QGlyphRun& run : p.glyphs) painter.drawGlyphRun(p.origin, run);
  }
  painter.restore();
}

void SheetCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (ownGround_) painter.fillRect(groundRect(), palette().color(backgroundRole()));
  drawText(painter);
}

}  // namespace eisheet
