#include "window/paper/data_line_pages.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <initializer_list>

namespace eisheet {
namespace {

constexpr int kDataLinePoints = 10;  // as the lines are printed

// The first installed family of the candidates (looked up by its own name, not as an alias).
QString firstInstalled(std::initializer_list<const char*> candidates) {
  for (const char* family : candidates)
    if (!QFontDatabase::styles(QString::fromUtf8(family)).isEmpty()) return QString::fromUtf8(family);
  return QString::fromUtf8(*candidates.begin());
}

bool isPlainAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

int columnsOf(char32_t c) {
  // East Asian Wide and Fullwidth: Hangul Jamo, the CJK blocks, Hangul syllables, the CJK
  // compatibility forms, the fullwidth forms and the supplementary ideographic planes.
  constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};
  for (const auto& [first, last] : kWide)
    if (c >= first && c <= last) return 2;
  return 1;
}

QList<int> columnsOfLine(const QString& line) {
  QList<int> columns;
  int column = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    columns << column;
    if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
      columns << column;
      column += columnsOf(QChar::surrogateToUcs4(line.at(i), line.at(i + 1)));
      ++i;
    } else {
      column += columnsOf(line.at(i).unicode());
    }
  }
  columns << column;
  return columns;
}

QFont dataLineFont() {
  static const QStringList families = {firstInstalled({"DejaVu Sans Mono", "Liberation Mono"}),
                                       firstInstalled({"WenQuanYi Micro Hei Mono", "WenQuanYi Micro Hei"})};
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(kDataLinePoints);
  return font;
}

namespace {

// Runs of plain ASCII as they are (every letter one cell of a monospaced face); any other
// character centred in its own cells.
void drawInColumns(QPainter& painter, const QString& line, const QPointF& baseline, double cell) {
  const QList<int> columns = columnsOfLine(line);
  const QFontMetricsF metrics(painter.font(), painter.device());
  qsizetype i = 0;
  while (i < line.size()) {
    qsizetype end = i + 1;
    if (isPlainAscii(line.at(i).unicode())) {
      while (end < line.size() && isPlainAscii(line.at(end).unicode())) ++end;
    } else if (line.at(i).isHighSurrogate() && end < line.size()) {
      ++end;
    }
    const QString part = line.mid(i, end - i);
    double x = columns[i] * cell;
    if (!isPlainAscii(line.at(i).unicode()))
      x += ((columns[end] - columns[i]) * cell - metrics.horizontalAdvance(part)) / 2;
    painter.drawText(baseline + QPointF(x, 0), part);
    i = end;
  }
}

}  // namespace

PagePainter dataLinePages(QStringList lines) {
  return [lines = std::move(lines)](QPainter& painter, QPagedPaintDevice& device) {
    painter.setFont(dataLineFont());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double cell = metrics.horizontalAdvance(QLatin1Char('0'));
    const QRectF page = painter.viewport();
    painter.setPen(Qt::black);
    double y = 0;
    for (const QString& line : lines) {
      if (y > 0 && y + metrics.height() > page.height()) {
        if (!device.newPage()) return false;
        y = 0;
      }
      drawInColumns(painter, line, page.topLeft() + QPointF(0, y + metrics.ascent()), cell);
      y += metrics.lineSpacing();
    }
    return true;
  };
}

}  // namespace eisheet
