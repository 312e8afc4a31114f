#pragma once
// The adviser's candidates that fit, drawn: total weight against the worst regulation (those that
// meet the limits and those that miss in different marks, the regulation limit as a line, the
// trade-off front joined), and on a second tab the estimated temperature rise against the rise
// limit: each chart gets the whole height, which a small screen needs.

#include <QTabWidget>

class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace eisheet {

class AdviserModel;

class AdviserCharts final : public QTabWidget {
  Q_OBJECT

 public:
  explicit AdviserCharts(QWidget* parent = nullptr);

  // Draws the model's rows by its limits again.
  void show(const AdviserModel& model);
  void translate();  // the titles, legends and axes in the sheet's language

  QChartView* regulationView() const { return regulationView_; }
  QChartView* riseView() const { return riseView_; }

 private:
  struct Panel {
    QChart* chart;
    QScatterSeries* meeting;
    QScatterSeries* missing;
    QLineSeries* limit;
    QLogValueAxis* weightAxis;
    QValueAxis* valueAxis;
  };
  static Panel makePanel(QChartView* view);

  QChartView* regulationView_;
  QChartView* riseView_;
  Panel regulation_;
  Panel rise_;
  QLineSeries* front_;
};

}  // namespace eisheet
