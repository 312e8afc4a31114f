#pragma once
// The adviser's candidates that fit, drawn: total weight against the worst regulation (the trade-off
// front joined), on a second tab the estimated temperature rise, on a third the total loss (iron
// and copper) against the weight. Each chart marks by its own
// limit: those that meet every limit, those that miss this chart's limit, and those that miss only
// another one, the meeting ones drawn on top; a note under each says how many lie above its axis.
// Each chart gets the whole height, which a small screen needs.

#include <QTabWidget>

class QChart;
class QChartView;
class QLabel;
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
  void translate();  // the titles, legends, axes and notes in the sheet's language

  QChartView* regulationView() const { return regulationView_; }
  QChartView* riseView() const { return riseView_; }
  QChartView* lossView() const { return lossView_; }

 private:
  struct Panel {
    QChart* chart;
    QScatterSeries* meeting;
    QScatterSeries* missing;       // misses this chart's limit
    QScatterSeries* missingOther;  // within this chart's limit, misses another
    QLineSeries* limit;
    QLogValueAxis* weightAxis;
    QValueAxis* valueAxis;
    QLabel* note;
    int above = 0;  // candidates above the value axis
  };
  Panel makePanel(QChartView* view);
  QWidget* page(QChartView* view, QLabel* note);
  void translateNote(Panel& panel);

  QChartView* regulationView_;
  QChartView* riseView_;
  QChartView* lossView_;
  Panel regulation_;
  Panel rise_;
  Panel loss_;  // no limit of its own: those that miss any limit are "missing"

  QLineSeries* front_;
};

}  // namespace eisheet
