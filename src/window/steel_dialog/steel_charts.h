#pragma once
// A steel grade drawn: its specific loss against the peak flux density at 50 and 60 Hz (as the
// model interpolates and extends it), and its magnetization curve, B against H.

#include <QTabWidget>

class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace eisheet {

struct SteelGrade;

class SteelCharts final : public QTabWidget {
  Q_OBJECT

 public:
  explicit SteelCharts(QWidget* parent = nullptr);
  void show(const SteelGrade& grade);
  void translate();

  QChartView* lossView() const { return lossView_; }
  QChartView* curveView() const { return curveView_; }

 private:
  QChartView* lossView_;
  QChartView* curveView_;
  QLineSeries* loss50_;
  QLineSeries* loss60_;
  QLineSeries* curve_;
  QValueAxis* lossB_;
  QLogValueAxis* lossW_;
  QLogValueAxis* curveH_;
  QValueAxis* curveB_;
};

}  // namespace eisheet
