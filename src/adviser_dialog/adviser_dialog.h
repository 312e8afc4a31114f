#pragma once
// The dialog 选铁心: the core adviser's candidates for a sheet in a sortable table, those that
// fit drawn in a chart (total weight and regulation against the size). The sweep runs on a
// worker thread; choosing a candidate hands its size and stack to whoever applies it.

#include <QDialog>
#include <QFutureWatcher>
#include <optional>
#include <string>
#include <vector>

#include "adviser/core_adviser.h"
#include "tables/user_core.h"
#include "sheet/design_sheet.h"

class QCheckBox;
class QChart;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class QTableView;

namespace eisheet {

class AdviserModel;
class AdviserSortModel;

class AdviserDialog final : public QDialog {
  Q_OBJECT

 public:
  // Starts the sweep of `sheet`; `sectionAnswer` answers the two-section bobbin's question;
  // `userCores` add the designer's sizes after the built-in ones.
  AdviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                QWidget* parent = nullptr, std::vector<UserCore> userCores = {});
  ~AdviserDialog() override;

  AdviserModel* model() const { return model_; }
  AdviserSortModel* sortModel() const { return sortModel_; }
  QTableView* table() const { return table_; }
  bool ready() const { return ready_; }

  // Applies the candidate of the selected row (as 应用 does) and closes the dialog.
  void applySelected();

 protected:
  void changeEvent(QEvent* event) override;  // a new language: every text again

 signals:
  void candidatesReady();
  void candidateChosen(const QString& size, const QString& stack);

 private:
  void showRows();
  void fillChart();
  void updateApplyButton();
  void translate();

  AdviserModel* model_;
  AdviserSortModel* sortModel_;
  QTableView* table_;
  QCheckBox* fitsOnly_;
  QChart* chart_;
  QPushButton* apply_;
  QPushButton* close_;
  // The chart's series and axes, once the candidates are in.
  QScatterSeries* weight_ = nullptr;
  QScatterSeries* regulation_ = nullptr;
  QValueAxis* sizeAxis_ = nullptr;
  QValueAxis* weightAxis_ = nullptr;
  QValueAxis* regulationAxis_ = nullptr;
  QFutureWatcher<std::vector<CandidateRow>> sweep_;
  bool ready_ = false;
};

}  // namespace eisheet
