/*
 * Draws a steel grade on two tabs, the specific loss and the magnetization curve. The constructor
 * builds the charts, series and axes once; afterwards show() replaces points and ranges while
 * translate() replaces texts, so the two can be called in either order and repeatedly.
 */
#include "window/steel_dialog/steel_charts.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/steel/steel_model.h"

namespace eisheet {
namespace {

// The loss is drawn from this peak flux density to the highest the curve or the model's use
// reaches (T).
constexpr double kLowestDrawnB = 0.2;
constexpr double kHighestDrawnB = 1.9;
// Steps, not points: 61 points are tried, about 0.028 T apart.
constexpr int kDrawnPoints = 60;

QChart* chartOf(QChartView* view) {
  auto* chart = new QChart;
  QChart* empty = view->chart();  // a view comes with a chart of its own, which it gives up, not deletes
  // The old chart is deleted after the new one is set, so the view never holds a deleted chart.
  view->setChart(chart);
  delete empty;
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(120, 100);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

// The series has no owner until attach() adds it to a chart.
QLineSeries* line(const char* name, const QColor& colour) {
  auto* series = new QLineSeries;
  series->setObjectName(QString::fromLatin1(name));
  series->setPen(QPen(colour, 2));
  return series;
}

// The series must be in the chart before it can be attached to axes, and the axes must have been
// added to the same chart.
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

SteelCharts::SteelCharts(QWidget* parent)
    : QTabWidget(parent),
      lossView_(new QChartView),
      curveView_(new QChartView),
      loss50_(line("loss50", QColor(0x15, 0x65, 0xc0))),
      loss60_(line("loss60", QColor(0xc6, 0x28, 0x28))),
      curve_(line("curve", QColor(0x2e, 0x7d, 0x32))),
      lossB_(new QValueAxis),
      lossW_(new QLogValueAxis),
      curveH_(new QLogValueAxis),
      curveB_(new QValueAxis) {
  setObjectName(QStringLiteral("steelCharts"));
  setDocumentMode(true);
  lossView_->setObjectName(QStringLiteral("lossChart"));
  curveView_->setObjectName(QStringLiteral("curveChart"));
  QChart* loss = chartOf(lossView_);
  loss->addAxis(lossB_, Qt::AlignBottom);
  loss->addAxis(lossW_, Qt::AlignLeft);
  lossW_->setBase(10);
  lossW_->setLabelFormat(QStringLiteral("%g"));
  lossB_->setLabelFormat(QStringLiteral("%.1f"));
  // Both frequencies share one pair of axes, so their losses can be compared directly.
  attach(loss, loss50_, lossB_, lossW_);
  attach(loss, loss60_, lossB_, lossW_);
  QChart* curve = chartOf(curveView_);
  curve->addAxis(curveH_, Qt::AlignBottom);
  curve->addAxis(curveB_, Qt::AlignLeft);
  curveH_->setBase(10);
  curveH_->setLabelFormat(QStringLiteral("%g"));
  curveB_->setLabelFormat(QStringLiteral("%.1f"));
  attach(curve, curve_, curveH_, curveB_);
  curve->legend()->hide();
  addTab(lossView_, QString());
  addTab(curveView_, QString());
  // Needs the tabs and charts in place, as it sets tab texts by index.
  translate();
}

// Draws the grade; it does not make the widget visible. The name hides QWidget::show() for calls
// made through SteelCharts.
void SteelCharts::show(const SteelGrade& grade) {
  QList<QPointF> at50, at60;
  double low = 0, high = 0;
  for (int i = 0; i <= kDrawnPoints; ++i) {
    // Step 30, for example, is 0.2 + 1.7 × 30 / 60 = 1.05 T.
    const double B = kLowestDrawnB + (kHighestDrawnB - kLowestDrawnB) * i / kDrawnPoints;
    const double p50 = specificLoss(grade, B, 50), p60 = specificLoss(grade, B, 60);
    // The logarithmic axis takes positive values only. Written as !(p > 0), the test drops NaN
    // too, and a point is dropped from both lines together.
    if (!(p50 > 0) || !(p60 > 0) || !std::isfinite(p50) || !std::isfinite(p60)) continue;
    at50 << QPointF(B, p50);
    at60 << QPointF(B, p60);
    // The first kept point sets the minimum, since the initial 0 would otherwise win. Taking low
    // from 50 Hz and high from 60 Hz relies on the 60 Hz loss being the larger.
    low = at50.size() == 1 ? p50 : std::min(low, p50);
    high = std::max(high, p60);
  }
  loss50_->replace(at50);
  loss60_->replace(at60);
  lossB_->setRange(kLowestDrawnB, kHighestDrawnB);
  // Losses from 0.3 to 6 give an axis from 0.25 to 7.2. With no point kept, the former range
  // stays.
  if (high > 0) lossW_->setRange(low / 1.2, high * 1.2);

  // B against H: the curve's own points (B = J + μ0·H for a curve of the polarization).
  QList<QPointF> points;
  const auto& curve = grade.magnetization;
  double topB = 0;
  for (std::size_t i = 0; i < curve.H.size() && i < curve.values.size(); ++i) {
    if (!(curve.H[i] > 0)) continue;  // a log axis has no 0
    // At H = 10000 A/m the added term is about 0.0126 T.
    const double B = curve.kind == MagnetizationKind::Polarization ? curve.values[i] + kMu0 * curve.H[i] : curve.values[i];
    points << QPointF(curve.H[i], B);
    topB = std::max(topB, B);
  }
  curve_->replace(points);
  // The ends are taken as the smallest and largest H, which needs the curve in ascending order.
  if (!points.isEmpty()) curveH_->setRange(points.front().x() / 1.5, points.back().x() * 1.5);
  // With no points the axis still spans 0 to 0.1 T.
  curveB_->setRange(0, std::max(0.1, topB * 1.1));
}

void SteelCharts::translate() {
  setTabText(0, tr("比损耗"));
  setTabText(1, tr("磁化曲线"));
  lossView_->chart()->setTitle(tr("比损耗与磁通密度峰值"));
  curveView_->chart()->setTitle(tr("磁化曲线 B(H)"));
  loss50_->setName(tr("50 Hz"));
  loss60_->setName(tr("60 Hz"));
  lossB_->setTitleText(tr("磁通密度峰值 (T)"));
  lossW_->setTitleText(tr("比损耗 (W/kg)"));
  curveH_->setTitleText(tr("磁场强度 H (A/m)"));
  curveB_->setTitleText(tr("磁通密度 B (T)"));
}

}  // namespace eisheet
