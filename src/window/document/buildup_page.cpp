/*
 * Makes the document page of the build-up: heading on top, tables at the foot, and the picture in
 * the height left between them. The figures come from the form's last run or, where that has no
 * windings, from a run on a copy of the sheet. sheetBuildUp() lays them out, and buildUpPage()
 * wraps the result in a function that paints it later. Sizes are in points and become device
 * pixels only while painting.
 */
#include "window/document/buildup_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "window/buildup_paint/buildup_picture.h"
#include "window/buildup_paint/buildup_table.h"
#include "core/commands/calculate.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/sheet_window/sheet_palette.h"

namespace eisheet {
namespace {

constexpr int kTextPoints = 10;
constexpr int kHeadingPoints = 14;
constexpr double kCircleMinimumPoints = 2;  // thinner wires are drawn as bands
constexpr double kRulePoints = 0.5;

// The copy's run: the section question answered 0, nothing drawn, nothing printed.
class CopyPlatform final : public Platform {
 public:
  std::string longDate() override { return {}; }
  void clearDrawing() override {}
  void drawLine(std::string_view) override {}
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool previousNotANumber) override {
    // Gives no answer rather than the same "0" again, so a caller that keeps asking until it gets
    // a number can't go round forever.
    if (previousNotANumber) return std::nullopt;
    return std::string("0");
  }
  void printLine(std::string_view) override {}
};

// A table of texts at the painter's font: a header in bold between two rules, a rule at the foot.
struct TableLayout {
  QStringList header;
  QList<QStringList> rows;
  QList<bool> rightAligned;  // by column: the figures
  QList<double> widths;
  double rowHeight = 0;
  double padding = 0;

  // Measures with the font on the device that will be painted on. paint() takes the painter's font
  // instead, so the caller must set the same one there or the texts no longer match their columns.
  TableLayout(QStringList header, QList<QStringList> rows, QList<bool> rightAligned, const QFont& font,
              QPaintDevice* device)
      : header(std::move(header)), rows(std::move(rows)), rightAligned(std::move(rightAligned)) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, device), strong(bold, device);
    padding = plain.averageCharWidth();
    rowHeight = plain.lineSpacing() * 1.4;
    // The parameters hide the members of the same name and have been moved from by now, so this->
    // is needed to reach the texts.
    for (qsizetype c = 0; c < this->header.size(); ++c) {
      double w = strong.horizontalAdvance(this->header[c]);
      // value() gives an empty text where a row is shorter than the header, so such a row is
      // measured and painted with blank cells.
      for (const QStringList& row : this->rows) w = std::max(w, plain.horizontalAdvance(row.value(c)));
      widths << w + 2 * padding;
    }
  }
  double width() const { return std::accumulate(widths.begin(), widths.end(), 0.0); }
  // One row more than the data, for the header: 5 rows of height 20 make 120.
  double height() const { return rowHeight * static_cast<double>(rows.size() + 1); }

  void paint(QPainter& painter, const QPointF& at, double rule) const {
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    auto paintRow = [&](const QStringList& texts, double top) {
      double x = at.x();
      for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF cell(x + padding, top, widths[c] - 2 * padding, rowHeight);
        const Qt::Alignment across = rightAligned.value(c) ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(cell, static_cast<int>(across | Qt::AlignVCenter) | Qt::TextSingleLine, texts.value(c));
        x += widths[c];
      }
    };
    painter.setPen(Qt::black);
    painter.setFont(bold);
    paintRow(header, at.y());
    painter.setFont(font);
    for (qsizetype r = 0; r < rows.size(); ++r) paintRow(rows[r], at.y() + rowHeight * static_cast<double>(r + 1));
    const double right = at.x() + width();
    painter.setPen(QPen(Qt::black, rule));
    // The rules lie above the header, below it and at the foot. With no rows the last two fall on
    // the same line.
    for (double y : {at.y(), at.y() + rowHeight, at.y() + height()}) painter.drawLine(QPointF(at.x(), y), QPointF(right, y));
  }
};

QString pageHeading() { return QCoreApplication::translate("BuildUpPage", "绕组排布"); }

}  // namespace

RunFigures sheetRun(const Form1& sheet) {
  // Windings at hand mean the last run's figures can serve as they are. Otherwise the calculation
  // runs on a copy, with a platform that draws and prints nothing, so the form stays unchanged.
  // That run may also end without windings, which sheetBuildUp() passes on as no build-up.
  if (sheet.lastWindings()) return sheet.lastFigures();
  DesignSheet copy = sheet.design().sheet;
  CopyPlatform platform;
  RunFigures figures;
  calculate(copy, platform, figures, sheet.userCores());
  return figures;
}

std::optional<LayerBuild> sheetBuildUp(const RunFigures& run, const LayerSettings& settings) {
  if (!run.wound) return std::nullopt;
  return layOut(*run.wound, settings);
}

// May run a whole calculation, so a caller that needs the figures as well does better to call
// sheetRun() once and use the overload above.
std::optional<LayerBuild> sheetBuildUp(const Form1& sheet, const LayerSettings& settings) {
  return sheetBuildUp(sheetRun(sheet), settings);
}

PagePainter buildUpPage(LayerBuild build) {
  // The build is moved into the function, which can therefore be called after the caller's own is
  // gone, and more than once, since painting leaves it unchanged.
  return [build = std::move(build)](QPainter& painter, QPagedPaintDevice& device) {
    const QRectF page = painter.viewport();
    // At 1200 dpi a point is about 16.7 pixels, so the 2 point circle minimum comes to about 33.
    const double point = device.logicalDpiY() / 72.0;  // device pixels a point
    const QFont font = sheetFont(sheetFaces().sans, kTextPoints, false);
    const QFont heading = sheetFont(sheetFaces().sans, kHeadingPoints, true);

    painter.setPen(Qt::black);
    painter.setFont(heading);
    const double headingHeight = QFontMetricsF(heading, &device).lineSpacing();
    painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, pageHeading());

    // The tables side by side where the page is wide enough, else one under the other.
    const BuildUpTable table = buildUpTable(build);
    // One flag per column in the header's order: names and verdicts to the left, figures to the
    // right.
    const TableLayout windings(table.windingHeader, table.windingRows, {false, false, true, true, true, true, true, true},
                               font, &device);
    const TableLayout areas(table.areaHeader, table.areaRows, {false, true, true, true, false}, font, &device);
    const double gap = 6 * kTextPoints * point;
    const bool besides = windings.width() + gap + areas.width() <= page.width();
    // Side by side the taller table counts. Stacked, both heights add up with one empty row
    // between them.
    const double tablesHeight = besides ? std::max(windings.height(), areas.height())
                                        : windings.height() + windings.rowHeight + areas.height();
    const double tablesTop = page.bottom() - tablesHeight;

    painter.setFont(font);
    // Takes what the heading, the tables and a gap of 10 points leave: 650 points on a page of 800
    // with a heading of 20 and tables of 120. More rows make the picture smaller.
    const QRectF picture(page.left(), page.top() + headingHeight, page.width(),
                         tablesTop - kTextPoints * point - page.top() - headingHeight);
    paintBuildUp(painter, picture, build, sheetPalette(), kCircleMinimumPoints * point);

    // Set again because the tables were measured with this font and are painted in whatever font
    // the painter holds.
    painter.setFont(font);
    windings.paint(painter, QPointF(page.left(), tablesTop), kRulePoints * point);
    areas.paint(painter,
                besides ? QPointF(page.left() + windings.width() + gap, tablesTop)
                        : QPointF(page.left(), tablesTop + windings.height() + windings.rowHeight),
                kRulePoints * point);
    return true;
  };
}

}  // namespace eisheet
