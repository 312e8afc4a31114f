/*
 * Draws the model's candidates on three tabs, each a scatter chart with a note below it. The
 * constructor builds three like panels and then alters two: the loss panel gives up its limit and
 * missingOther series, which stay null from then on, and the regulation panel gains the front.
 * show() sorts the rows into point lists and refills the same series, so it can run again whenever
 * rows or limits change. translate() sets texts only; the count that show() leaves in each panel
 * lets it word the notes without drawing again.
 */
#include "window/adviser_dialog/adviser_charts.h"

#include <QLabel>
#include <QPen>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/adviser/trade_off_front.h"
#include "window/adviser_dialog/adviser_model.h"

namespace eisheet {
namespace {

// One colour a series, told apart by shape as well (for those who do not see red and green apart).
const QColor kMeetingColour(0x2e, 0x7d, 0x32);
const QColor kMissingColour(0xc6, 0x28, 0x28);
const QColor kMissingOtherColour(0xef, 0x9a, 0x1a);
const QColor kLimitColour(0x55, 0x55, 0x55);
const QColor kFrontColour(0x15, 0x65, 0xc0);

// The series has no parent: it belongs to the caller until addSeries() hands it to a chart. The
// same holds for line().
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

// A range with room around the values; the values far above the limit are left out (and counted
// in the note), so that the limit and the candidates near it stay readable.
std::pair<double, double> valueRange(const QList<QPointF>& points, double limit) {
  // The axis starts at 0, or at the lowest value when that is negative. Its top is at least 1.25
  // and at most 4 times the limit: for a limit of 10, the values 8 and 12 give 12.5, while 8 and
  // 90 give 40.
  double low = 0, high = limit * 1.25;
  for (const QPointF& p : points) {
    low = std::min(low, p.y());
    high = std::max(high, std::min(p.y(), limit * 4));
  }
  return {low, high};
}

bool missesLimit(const std::vector<std::string_view>& missed, std::string_view key) {
  return std::find(missed.begin(), missed.end(), key) != missed.end();
}

}  // namespace

AdviserCharts::AdviserCharts(QWidget* parent)
    : QTabWidget(parent), regulationView_(new QChartView), riseView_(new QChartView), lossView_(new QChartView) {
  setObjectName(QStringLiteral("charts"));
  setDocumentMode(true);
  regulationView_->setObjectName(QStringLiteral("candidateChart"));
  riseView_->setObjectName(QStringLiteral("riseChart"));
  regulation_ = makePanel(regulationView_);
  rise_ = makePanel(riseView_);
  lossView_->setObjectName(QStringLiteral("lossChart"));
  loss_ = makePanel(lossView_);
  loss_.note->setObjectName(QStringLiteral("lossNote"));
  loss_.chart->removeSeries(loss_.limit);  // the loss has no limit of its own
  loss_.chart->removeSeries(loss_.missingOther);
  // removeSeries() gives the series back to the caller, so they are deleted here. The null
  // pointers set next are what fill() and translate() test before they touch these two.
  delete loss_.limit;
  delete loss_.missingOther;
  loss_.limit = nullptr;
  loss_.missingOther = nullptr;
  regulation_.note->setObjectName(QStringLiteral("regulationNote"));
  rise_.note->setObjectName(QStringLiteral("riseNote"));
  front_ = line("front", QPen(kFrontColour, 1.5));
  regulation_.chart->addSeries(front_);
  // A series can attach only to axes of its own chart, so addSeries() has to come first.
  front_->attachAxis(regulation_.weightAxis);
  front_->attachAxis(regulation_.valueAxis);
  // The meeting candidates above the front's line, so that none hides under another mark.
  regulation_.chart->removeSeries(regulation_.meeting);
  regulation_.chart->addSeries(regulation_.meeting);
  // Taking a series out of its chart also detaches its axes; without attaching them again the
  // points would not follow the ranges that show() sets.
  regulation_.meeting->attachAxis(regulation_.weightAxis);
  regulation_.meeting->attachAxis(regulation_.valueAxis);

  addTab(page(regulationView_, regulation_.note), QString());
  addTab(page(riseView_, rise_.note), QString());
  addTab(page(lossView_, loss_.note), QString());
  // Comes last, since it names the tabs, the series and the front, which must all exist by now.
  translate();
}

// Puts a chart above its note. The stretch of 1 leaves the chart all the height the note does not
// use, and the layout makes both children of the page, which the tab widget then owns.
QWidget* AdviserCharts::page(QChartView* view, QLabel* note) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(view, 1);
  note->setWordWrap(true);
  note->hide();
  layout->addWidget(note);
  return widget;
}

AdviserCharts::Panel AdviserCharts::makePanel(QChartView* view) {
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(100, 60);
  // The values follow the order of Panel's fields; above is not given and starts at 0, so no note
  // shows before the first drawing.
  Panel panel{new QChart,
              marks("meeting", QScatterSeries::MarkerShapeCircle, kMeetingColour),
              marks("missing", QScatterSeries::MarkerShapeRectangle, kMissingColour),
              marks("missingOther", QScatterSeries::MarkerShapeTriangle, kMissingOtherColour),
              line("limit", QPen(kLimitColour, 1.5, Qt::DashLine)),
              new QLogValueAxis,
              new QValueAxis,
              new QLabel};
  QChart* empty = view->chart();  // a view comes with a chart of its own, which it gives up, not deletes
  view->setChart(panel.chart);
  delete empty;
  panel.chart->setMargins(QMargins(4, 4, 4, 4));
  panel.chart->legend()->setAlignment(Qt::AlignBottom);
  panel.chart->legend()->setShowToolTips(true);  // a name the narrow legend cuts, whole on hover
  QFont legendFont = panel.chart->legend()->font();
  legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
  panel.chart->legend()->setFont(legendFont);
  panel.weightAxis->setBase(10);
  panel.weightAxis->setLabelFormat(QStringLiteral("%g"));
  panel.weightAxis->setMinorTickCount(8);
  panel.valueAxis->setLabelFormat(QStringLiteral("%g"));
  // The axes join the chart before the loop below attaches the series to them.
  panel.chart->addAxis(panel.weightAxis, Qt::AlignBottom);
  panel.chart->addAxis(panel.valueAxis, Qt::AlignLeft);
  // Drawn in this order: the misses below, the limit, the meeting candidates on top.
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{panel.missingOther, panel.missing, panel.limit, panel.meeting}) {
    panel.chart->addSeries(series);
    series->attachAxis(panel.weightAxis);
    series->attachAxis(panel.valueAxis);
  }
  return panel;
}

void AdviserCharts::show(const AdviserModel& model) {
  struct Points {
    QList<QPointF> meeting, missing, missingOther;
  } regulation, rise, loss;
  QList<QPointF> front;
  double lightest = 0, heaviest = 0;
  bool any = false;
  for (int i = 0; i < model.rowCount(); ++i) {
    const CandidateRow& row = model.row(i);
    // The weight axis is logarithmic and cannot show 0 or less. Written as a negated comparison,
    // the test drops a NaN as well.
    if (!row.fits || row.error || !(row.total > 0)) continue;
    // The first row drawn sets both ends; starting from the 0 of the declaration would keep
    // lightest at 0.
    lightest = any ? std::min(lightest, row.total) : row.total;
    heaviest = any ? std::max(heaviest, row.total) : row.total;
    any = true;
    const auto& missed = model.misses(i);
    // Files one point by what its row misses. A row that misses only "rise" becomes a missingOther
    // point in the regulation chart and a missing one in the rise chart.
    auto add = [&missed](Points& points, std::string_view limit, QPointF point) {
      if (missed.empty()) points.meeting << point;
      else if (missesLimit(missed, limit)) points.missing << point;
      else points.missingOther << point;
    };
    // A row without one of these values is left out of that chart alone; its weight still counts
    // for the range that the three charts share.
    if (const auto worst = worstRegulation(row.judgement)) add(regulation, "regulation", QPointF(row.total, *worst));
    if (row.judgement.rise) add(rise, "rise", QPointF(row.total, *row.judgement.rise));
    // Any missed limit makes a loss point missing. missingOther has to stay empty here: its series
    // is gone, so fill() would count such points but not draw them.
    if (row.judgement.loss) (missed.empty() ? loss.meeting : loss.missing) << QPointF(row.total, *row.judgement.loss);
  }
  // The positions index model.rows(), and the line joins the points in the order given. The
  // regulation is taken without a test, so each position must be of a row that has one.
  for (std::size_t position : tradeOffFront(model.rows())) {
    const CandidateRow& row = model.rows()[position];
    front << QPointF(row.total, *worstRegulation(row.judgement));
  }
  if (!any) lightest = heaviest = 100;
  // A factor at each end, rather than a fixed distance, gives equal margins on a logarithmic axis:
  // weights of 100 and 1000 g give 80 to 1250. With nothing to draw, the 100 above gives 80 to
  // 125.
  const double from = lightest / 1.25, to = heaviest * 1.25;
  const AdviserLimits& limits = model.limits();
  auto fill = [this, from, to](Panel& panel, const Points& points, double limit) {
    panel.meeting->replace(points.meeting);
    panel.missing->replace(points.missing);
    if (panel.missingOther) panel.missingOther->replace(points.missingOther);
    // Two points at the same height draw the limit across the whole weight range.
    if (panel.limit) panel.limit->replace(QList<QPointF>{{from, limit}, {to, limit}});
    panel.weightAxis->setRange(from, to);
    const QList<QPointF> all = points.meeting + points.missing + points.missingOther;
    const auto [low, high] = valueRange(all, limit);
    panel.valueAxis->setRange(low, high);
    panel.valueAxis->applyNiceNumbers();
    // applyNiceNumbers() can move the top of the range, so the points above are counted against
    // the axis as it ended up, not against high.
    const double top = panel.valueAxis->max();
    panel.above = static_cast<int>(std::count_if(all.begin(), all.end(), [top](const QPointF& p) { return p.y() > top; }));
    translateNote(panel);
  };
  fill(regulation_, regulation, limits.maxRegulation);
  fill(rise_, rise, limits.maxRise);
  // The loss's axis: up to the highest loss of the meeting candidates (of all when none meets),
  // and those far above it counted in the note.
  double reference = 0.1;
  for (const QPointF& p : loss.meeting.isEmpty() ? loss.missing : loss.meeting) reference = std::max(reference, p.y());
  // valueRange() puts the top at 1.25 times its limit or higher, so dividing first makes the
  // reference the lowest possible top. A highest meeting loss of 5 W gives a limit of 4: the axis
  // ends at 5 before rounding, or as high as 16 when a missing candidate lies above.
  fill(loss_, loss, reference / 1.25);
  front_->replace(front);
}

void AdviserCharts::translateNote(Panel& panel) {
  panel.note->setVisible(panel.above > 0);
  // The count goes in as %n, so that a translation can choose its plural form.
  panel.note->setText(tr("另有 %n 个铁心高于纵轴顶端，未画出。", nullptr, panel.above));
}

void AdviserCharts::translate() {
  setTabText(0, tr("调整率"));
  setTabText(1, tr("温升"));
  regulation_.chart->setTitle(tr("能绕下的铁心：总重与最大调整率"));
  rise_.chart->setTitle(tr("估算温升（自然冷却，静止空气）"));
  loss_.chart->setTitle(tr("总损耗（铁损与铜损）与总重"));
  for (Panel* panel : {&regulation_, &rise_, &loss_}) {
    panel->meeting->setName(tr("满足"));
    if (panel->missingOther) panel->missingOther->setName(tr("他项超限"));
    panel->weightAxis->setTitleText(tr("总重 (g)"));
    translateNote(*panel);
  }
  setTabText(2, tr("损耗"));
  // In the loss chart this series holds a miss of any limit, not of its own, hence a name other
  // than in the two charts below.
  loss_.missing->setName(tr("未满足"));
  loss_.valueAxis->setTitleText(tr("总损耗 (W)"));
  regulation_.missing->setName(tr("超限"));
  rise_.missing->setName(tr("超限"));
  regulation_.limit->setName(tr("上限"));
  rise_.limit->setName(tr("上限"));
  front_->setName(tr("权衡前沿"));
  regulation_.valueAxis->setTitleText(tr("最大调整率 (%)"));
  rise_.valueAxis->setTitleText(tr("温升 (K)"));
}

}  // namespace eisheet
