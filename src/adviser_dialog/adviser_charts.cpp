/*
 * Draws the candidates that fit as two scatter charts over a logarithmic weight axis, one for the
 * worst regulation and one for the temperature rise. The constructor builds both panels once with
 * makePanel() and adds the front line to the first. After that show() only replaces points and
 * ranges, so it can run again whenever the rows or limits change. translate() sets the texts apart
 * from the data, which lets the language change without going back to the model.
 */
#include "adviser_dialog/adviser_charts.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "adviser/trade_off_front.h"
#include "adviser_dialog/adviser_model.h"

namespace eisheet {
namespace {

const QColor kMeetingColour(0x2e, 0x7d, 0x32);
const QColor kMissingColour(0xc6, 0x28, 0x28);
const QColor kLimitColour(0x55, 0x55, 0x55);

// The series has no owner until addSeries() hands it to a chart.
QScatterSeries* marks(const char* name, QScatterSeries::MarkerShape shape, const QColor& colour) {
  auto* series = new QScatterSeries;
  series->setObjectName(QString::fromLatin1(name));
  series->setMarkerShape(shape);
  series->setMarkerSize(8);
  series->setColor(colour);
  series->setBorderColor(colour);
  return series;
}

QLineSeries* line(const char* name, const QPen& pen) {
  auto* series = new QLineSeries;
  series->setObjectName(QString::fromLatin1(name));
  series->setPen(pen);
  return series;
}

// A range with room around the values; the values far above the limit are left out, so that the
// limit and the candidates near it stay readable.
std::pair<double, double> valueRange(const QList<QPointF>& points, double limit) {
  // With a limit of 15 the top starts at 18.75; values of 20 and 90 raise it to 60, four times the
  // limit. A negative value lowers the bottom below 0.
  double low = 0, high = limit * 1.25;
  for (const QPointF& p : points) {
    low = std::min(low, p.y());
    high = std::max(high, std::min(p.y(), limit * 4));
  }
  return {low, high};
}

}  // namespace

AdviserCharts::AdviserCharts(QWidget* parent)
    : QTabWidget(parent), regulationView_(new QChartView), riseView_(new QChartView) {
  setObjectName(QStringLiteral("charts"));
  setDocumentMode(true);
  regulationView_->setObjectName(QStringLiteral("candidateChart"));
  riseView_->setObjectName(QStringLiteral("riseChart"));
  regulation_ = makePanel(regulationView_);
  rise_ = makePanel(riseView_);
  // Joins the regulation chart only, after makePanel() has added the axes it attaches to.
  front_ = line("front", QPen(kMeetingColour.darker(130), 1.5));
  regulation_.chart->addSeries(front_);
  front_->attachAxis(regulation_.weightAxis);
  front_->attachAxis(regulation_.valueAxis);

  // The tab order matters: translate() names the tabs by their positions 0 and 1.
  addTab(regulationView_, QString());
  addTab(riseView_, QString());
  translate();
}

AdviserCharts::Panel AdviserCharts::makePanel(QChartView* view) {
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(100, 60);
  Panel panel{new QChart,
              marks("meeting", QScatterSeries::MarkerShapeCircle, kMeetingColour),
              marks("missing", QScatterSeries::MarkerShapeRectangle, kMissingColour),
              line("limit", QPen(kLimitColour, 1.5, Qt::DashLine)),
              new QLogValueAxis,
              new QValueAxis};
  QChart* empty = view->chart();  // a view comes with a chart of its own, which it gives up, not deletes
  view->setChart(panel.chart);
  delete empty;
  panel.chart->setMargins(QMargins(4, 4, 4, 4));
  panel.chart->legend()->setAlignment(Qt::AlignBottom);
  panel.weightAxis->setBase(10);
  panel.weightAxis->setLabelFormat(QStringLiteral("%g"));
  panel.weightAxis->setMinorTickCount(8);
  panel.valueAxis->setLabelFormat(QStringLiteral("%g"));
  panel.chart->addAxis(panel.weightAxis, Qt::AlignBottom);
  panel.chart->addAxis(panel.valueAxis, Qt::AlignLeft);
  // A series can attach to an axis only once both belong to the same chart, so the axes go in
  // first.
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{panel.meeting, panel.missing, panel.limit}) {
    panel.chart->addSeries(series);
    series->attachAxis(panel.weightAxis);
    series->attachAxis(panel.valueAxis);
  }
  return panel;
}

void AdviserCharts::show(const AdviserModel& model) {
  QList<QPointF> regulationMeeting, regulationMissing, riseMeeting, riseMissing, front;
  double lightest = 0, heaviest = 0;
  bool any = false;
  for (int i = 0; i < model.rowCount(); ++i) {
    const CandidateRow& row = model.row(i);
    // The logarithmic axis cannot show a weight of zero or less.
    if (!row.fits || row.error || !(row.total > 0)) continue;
    // The first row sets both ends; starting from 0 would keep the minimum there.
    lightest = any ? std::min(lightest, row.total) : row.total;
    heaviest = any ? std::max(heaviest, row.total) : row.total;
    any = true;
    const bool meets = model.meets(i);
    if (const auto worst = worstRegulation(row.judgement))
      (meets ? regulationMeeting : regulationMissing) << QPointF(row.total, *worst);
    // A row lacking one of the two values can still show on the other chart.
    if (row.judgement.rise) (meets ? riseMeeting : riseMissing) << QPointF(row.total, *row.judgement.rise);
  }
  for (std::size_t position : tradeOffFront(model.rows())) {
    const CandidateRow& row = model.rows()[position];
    // The value is there for every front position, since tradeOffFront() takes no row without a
    // worst regulation.
    front << QPointF(row.total, *worstRegulation(row.judgement));
  }
  if (!any) lightest = heaviest = 100;
  // Scaling both ends leaves equal room on a logarithmic axis, and a real width for a single
  // weight: 100 g gives 80 to 125.
  const double from = lightest / 1.25, to = heaviest * 1.25;
  const AdviserLimits& limits = model.limits();
  auto fill = [from, to](Panel& panel, const QList<QPointF>& meeting, const QList<QPointF>& missing, double limit) {
    panel.meeting->replace(meeting);
    panel.missing->replace(missing);
    panel.limit->replace(QList<QPointF>{{from, limit}, {to, limit}});
    panel.weightAxis->setRange(from, to);
    const auto [low, high] = valueRange(meeting + missing, limit);
    panel.valueAxis->setRange(low, high);
    // Adjusts the range just set, so it must follow setRange().
    panel.valueAxis->applyNiceNumbers();
  };
  fill(regulation_, regulationMeeting, regulationMissing, limits.maxRegulation);
  fill(rise_, riseMeeting, riseMissing, limits.maxRise);
  front_->replace(front);
}

void AdviserCharts::translate() {
  setTabText(0, tr("调整率"));
  setTabText(1, tr("温升"));
  regulation_.chart->setTitle(tr("能绕下的铁心：总重与最大调整率"));
  rise_.chart->setTitle(tr("估算温升（自然冷却，静止空气）"));
  for (Panel* panel : {&regulation_, &rise_}) {
    panel->meeting->setName(tr("满足"));
    panel->missing->setName(tr("未满足"));
    panel->weightAxis->setTitleText(tr("总重 (g)"));
  }
  regulation_.limit->setName(tr("上限"));
  rise_.limit->setName(tr("上限"));
  front_->setName(tr("权衡前沿"));
  regulation_.valueAxis->setTitleText(tr("最大调整率 (%)"));
  rise_.valueAxis->setTitleText(tr("温升 (K)"));
}

}  // namespace eisheet
