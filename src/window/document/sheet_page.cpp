/*
 * Turns a run's figures into short judged texts and paints the sheet with those texts beneath it.
 * paperJudgement builds the texts, sheetPage takes them and returns a painter, and the drawing
 * happens only when that painter is called with a device. The sheet is drawn in scaled
 * coordinates, the judgement in the page's own, so its type keeps its point size however much the
 * sheet is enlarged or reduced.
 */
#include "window/document/sheet_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "core/calc/numbers.h"
#include "window/paper/widgets_on_paper.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"

namespace eisheet {
namespace {

constexpr int kTextPoints = 10;
constexpr double kGapPoints = 8;  // between the sheet and the judgement
const QColor kWarningColour(0xC0, 0x00, 0x00);  // the window's line's

QString number(double value) { return QString::fromStdString(numberText(value)); }

// The window's line's own texts (its translation context), so that both read alike.
QString lineText(const char* source) { return QCoreApplication::translate("eisheet::SheetChecksLine", source); }

// The parts in a row, each in its colour, " · " between them, on as many lines as `width` needs.
// Returns the height drawn.
double paintParts(QPainter& painter, const QList<JudgementPart>& parts, const QPointF& at, double width) {
  // Measured for the painter's device, so that the widths are in the units drawText uses at that
  // resolution.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QString separator = QStringLiteral(" · ");
  double x = 0, y = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString text = parts[i].text + (i + 1 < parts.size() ? separator : QString());
    const double advance = metrics.horizontalAdvance(text);
    // The separator belongs to the part before it, so a wrapped line ends with it. With width 300
    // and advances 120, 130 and 90, the first two reach 250 and the third would reach 340, so it
    // starts the next line. A part wider than the line is drawn from x = 0 without an empty line
    // above it.
    if (x > 0 && x + advance > width) {
      x = 0;
      y += metrics.lineSpacing();
    }
    painter.setPen(parts[i].missed ? kWarningColour : QColor(Qt::black));
    // drawText places the baseline, so the ascent brings the top of the text to y.
    painter.drawText(QPointF(at.x() + x, at.y() + y + metrics.ascent()), text);
    x += advance;
  }
  return y + metrics.lineSpacing();
}

}  // namespace

std::optional<PaperJudgement> paperJudgement(const RunFigures& figures, const AdviserLimits& limits) {
  if (!figures.hasLoss) return std::nullopt;
  const Judgement judged = judgeRun(figures);
  PaperJudgement paper;
  // A value equal to its limit is still within it: at a limit of 10, 10 stays black and 10.1 turns
  // red.
  if (const auto worst = worstRegulation(judged))
    paper.parts.push_back({lineText("调整率 %1 %").arg(number(*worst)), *worst > limits.maxRegulation});
  if (judged.rise) paper.parts.push_back({lineText("温升约 %1 K").arg(number(*judged.rise)), *judged.rise > limits.maxRise});
  if (judged.efficiency) paper.parts.push_back({lineText("效率 %1 %").arg(number(*judged.efficiency)), false});
  if (judged.negativeLoadVoltage) paper.parts.push_back({lineText("负载电压低于零"), true});
  paper.limits = lineText("按选铁心的限值判断：调整率 ≤ %1 %，温升 ≤ %2 K；温升是自然冷却、静止空气中的估算")
                     .arg(number(limits.maxRegulation), number(limits.maxRise));
  return paper;
}

PagePainter sheetPage(Form1& sheet, std::optional<PaperJudgement> judgement) {
  if (!judgement) return widgetPage(sheet);
  // The judgement is moved into the painter, but the sheet is held by reference and must outlive
  // it.
  return [&sheet, judgement = std::move(*judgement)](QPainter& painter, QPagedPaintDevice& device) {
    const QRectF page = painter.viewport();
    // Device units per point: at 1200 dpi one point is about 16.7 units, and the 36-point band
    // takes 600.
    const double point = device.logicalDpiY() / 72.0;
    const QRectF area(page.left(), page.top(), page.width(), page.height() - kJudgementBandPoints * point);
    const QSizeF size = sheet.size();
    // The smaller ratio makes both sides fit: an 800 x 700 sheet in a 1000 x 1400 area gives 1.25
    // and 2, so it is drawn at 1.25 and fills the width.
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    const double left = page.left() + (page.width() - size.width() * scale) / 2;
    painter.save();
    painter.translate(left, page.top());
    painter.scale(scale, scale);
    paintWidgetsOnPaper(sheet, painter);
    painter.restore();

    painter.setFont(sheetFont(sheetFaces().sans, kTextPoints, false));
    const QPointF at(left, page.top() + size.height() * scale + kGapPoints * point);
    const double width = size.width() * scale;
    const double used = paintParts(painter, judgement.parts, at, width);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), &device);
    // The limits take one line, cut with an ellipsis at the sheet's width, below however many
    // lines the parts needed.
    painter.drawText(QPointF(at.x(), at.y() + used + metrics.ascent()),
                     metrics.elidedText(judgement.limits, Qt::ElideRight, width));
    return true;
  };
}

}  // namespace eisheet
