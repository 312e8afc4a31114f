#include "window/sheet_window/sheet_caption.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QRawFont>
#include <QTextLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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

// Whether `font` asks for a bold its family has no face for: Qt then emboldens every glyph's
// outline, once for its advance and again for its pixels.
bool boldWithoutFace(const QFont& font) {
  if (font.weight() < QFont::DemiBold) return false;
  const QString family = font.family();
  const QStringList styles = QFontDatabase::styles(family);
  return std::none_of(styles.begin(), styles.end(),
                      [&](const QString& style) { return QFontDatabase::weight(family, style) >= QFont::DemiBold; });
}

// The font whose glyphs a caption in `font` is drawn with in pixels: a bold its family has no face
// for is struck twice in the regular face, a whole pixel or more apart (see `overstrike`).
QFont pixelFace(const QFont& font) {
  if (!boldWithoutFace(font)) return font;
  QFont regular = font;
  regular.setWeight(QFont::Normal);
  return regular;
}

// How far right, in device pixels, the second strike of a bold without a face of its own lies:
// FreeType's emboldening (a 24th of the size) in whole pixels, so that both strikes draw the same
// glyph images. 0 for a font that needs no second strike.
qreal overstrike(const QFont& font, const QPaintDevice& device, qreal ratio) {
  if (!boldWithoutFace(font)) return 0;
  const qreal pixels = font.pointSizeF() * device.logicalDpiY() / 72 * ratio;
  return std::max<qreal>(1, std::round(pixels / 24));
}

// Whether the painter draws pixels: there a bold without a face is struck twice; a vector
// device (PDF, a printer) gets the bold as text.
bool drawsPixels(QPainter& painter) {
  return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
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

// Lines as QLabel breaks and sets them in `room` (QPainter::drawText with Qt::TextWordWrap and
// the caption's flags), laid out once for measuring and drawing: each line at a whole pixel below
// the one before, a font's leading apart, and centred on its own where the caption is. Every
// line is laid out; `size` is what they cover together.
std::shared_ptr<QTextLayout> wrappedLines(QString text, const QFont& font, const QPaintDevice* device,
                                          const QRectF& room, int flags, QSizeF* size) {
  const QFontMetricsF metrics(font, device);
  const bool expandTabs = (flags & Qt::AlignLeft) && (flags & Qt::TextExpandTabs);
  for (QChar& c : text) {
    if (c == u'\r' || (c == u'\t' && !expandTabs)) c = u' ';
    else if (c == u'\n') c = QChar::LineSeparator;
  }
  auto layout = std::make_shared<QTextLayout>(text, font, const_cast<QPaintDevice*>(device));
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  if (expandTabs) option.setTabStopDistance(std::round(metrics.horizontalAdvance(u'x') * 8));
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qreal leading = metrics.leading();
  qreal height = -leading, width = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(std::max<qreal>(0, room.width()));
    height = std::ceil(height + leading);
    const qreal x = (flags & Qt::AlignHCenter) ? (room.width() - line.horizontalAdvance()) / 2 : 0;
    line.setPosition(QPointF(x, height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
  }
  layout->endLayout();
  *size = QSizeF(width, text.isEmpty() ? metrics.height() : height);
  return layout;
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
  p = {text(), font(), size(), contentsMargins(), clearance_, fieldRight_, flags, ratio, font(), {}, QPointF(), 1, {}, {}, false};
  const QRectF room = contentsRect();
  if (wordWrap()) {
    // Lines as QLabel breaks them, all of them within the height; a bold struck twice is set a
    // second strike narrower.
    const qreal own = font().pointSizeF();
    for (qreal points = own; points >= own * kSmallest;) {
      p.drawn.setPointSizeF(points);
      p.room = QRectF(contentsRect()).adjusted(0, 0, -std::ceil(overstrike(p.drawn, *this, ratio) / ratio), 0);
      QSizeF lines;
      p.wrapped = wrappedLines(text(), pixelFace(p.drawn), this, p.room, flags, &lines);
      p.overflows = lines.height() > p.room.height() || lines.width() > p.room.width();
      if (!p.overflows) break;
      points = nextSize(own, points, std::min(p.room.height() / lines.height(), p.room.width() / lines.width()));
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
  Line line = laidOut(text(), scaled(pixelFace(font()), ratio), this);
  qreal points = own, shrink = 1;
  const auto inkAt = [&](qreal share) {
    QRectF ink = wholePixels(QRectF(line.ink.topLeft() * share, line.ink.size() * share));
    if (!ink.isNull()) ink.setRight(ink.right() + overstrike(scaled(font(), share), *this, ratio));
    return ink;
  };
  QRectF ink = inkAt(1);
  while (ink.height() > height || ink.width() > width) {
    const qreal next = nextSize(own, points, std::min(height / ink.height(), width / ink.width()));
    if (next < own * kSmallest) break;
    points = next;
    shrink = points / own;
    ink = inkAt(shrink);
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

int SheetCaption::lineSpacing() const { return QFontMetrics(pixelFace(font()), this).lineSpacing(); }

void SheetCaption::drawText(QPainter& painter) const {
  if (text().isEmpty()) return;
  const Placement& p = placement(painter.device()->devicePixelRatio());
  const qreal strike = drawsPixels(painter) ? overstrike(p.drawn, *this, p.ratio) : 0;
  QStyleOption option;
  option.initFrom(this);
  painter.save();
  if (wordWrap()) {
    painter.setPen(option.palette.color(foregroundRole()));
    if (p.overflows) painter.setClipRect(p.room, Qt::IntersectClip);
    std::shared_ptr<QTextLayout> lines = p.wrapped;
    if (strike == 0 && boldWithoutFace(p.drawn)) {
      // on paper, the bold as the text's own font
      QSizeF size;
      lines = wrappedLines(text(), p.drawn, this, p.room, p.flags, &size);
    }
    lines->draw(&painter, p.room.topLeft());
    if (strike > 0) lines->draw(&painter, p.room.topLeft() + QPointF(strike / p.ratio, 0));
  } else {
    painter.setPen(option.palette.color(foregroundRole()));
    painter.scale(1 / p.ratio, 1 / p.ratio);
    painter.translate(p.origin);
    QList<QGlyphRun> runs = p.glyphs;
    if (strike == 0 && boldWithoutFace(p.drawn)) {
      // on paper, the bold as the text's own font
      const QRawFont bold = QRawFont::fromFont(scaled(font(), p.ratio));
      for (QGlyphRun& run : runs) run.setRawFont(bold);
    }
    const auto strikeAt = [&](qreal x) {
      painter.save();
      painter.translate(x, 0);
      painter.scale(p.shrink, p.shrink);
      for (const QGlyphRun& run : std::as_const(runs)) painter.drawGlyphRun(QPointF(), run);
      painter.restore();
    };
    strikeAt(0);
    if (strike > 0) strikeAt(strike);
  }
  painter.restore();
}

void SheetCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (ownGround_) painter.fillRect(groundRect(), palette().color(backgroundRole()));
  drawText(painter);
}

}  // namespace eisheet
