#pragma once
// The dialog 选铁心: the core adviser's candidates for a sheet in a sortable table ranked by the
// limits (two spin boxes, remembered), those that fit drawn in charts, a line that names the best
// or says which limit to relax, and the CSV export. The sweep runs once, on a worker thread; a
// change of a limit ranks the same rows again. Applying a candidate hands its size, stack and
// scaled measured values to whoever applies it.

#include <QDialog>
#include <QFutureWatcher>
#include <optional>
#include <string>
#include <vector>

#include "adviser/core_adviser.h"
#include "tables/user_core.h"
#include "sheet/design_sheet.h"
#include "sheet_window/adviser_service.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;

namespace eisheet {

class AdviserCharts;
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
  AdviserCharts* charts() const { return charts_; }
  bool ready() const { return ready_; }

  // Applies the candidate of the selected row (as 应用 does) and closes the dialog.
  void applySelected();
  // Writes the table as it is sorted and filtered (as 导出 CSV… does). False, with `why`
  // told, when the file cannot be written.
  bool exportCsv(const QString& file, QString& why) const;

 protected:
  void changeEvent(QEvent* event) override;  // a new language: every text again

 signals:
  void candidatesReady();
  void candidateChosen(const CandidateChoice& choice);

 private:
  void showRows();
  void rankAgain();
  void selectCandidate(int modelRow);
  void chooseCsvFile();
  void updateVerdict();
  void updateStatus();
  void translate();

  QString ownPc_;
  QString ownI7_;
  AdviserModel* model_;
  AdviserSortModel* sortModel_;
  QTableView* table_;
  AdviserCharts* charts_;
  QSplitter* splitter_;
  QLabel* regulationLabel_;
  QDoubleSpinBox* maxRegulation_;
  QLabel* riseLabel_;
  QDoubleSpinBox* maxRise_;
  QCheckBox* fitsOnly_;
  QLabel* verdict_;
  QLabel* status_;
  QPushButton* export_;
  QPushButton* apply_;
  QPushButton* close_;
  QFutureWatcher<std::vector<CandidateRow>> sweep_;
  bool ready_ = false;
  bool userChose_ = false;            // a row the user selected, kept when the limits change
  bool selectingForTheUser_ = false;  // the dialog selects, not the user
};

}  // namespace eisheet
