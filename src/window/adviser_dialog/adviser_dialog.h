#pragma once
// The dialog 选铁心: the core adviser's candidates for a sheet in a sortable table ranked by the
// limits (two spin boxes, remembered), those that fit drawn in charts, a line that names the best
// or says which limit to relax, and the CSV export. The no-load values come scaled from the
// sheet's own, or from a steel grade, each core then designed (flux density and wire) from it.
// The sweep runs on a worker thread, with a progress bar and a cancel once it takes a while; a
// change of a limit ranks the same scaled rows again, and designs the cores from the steel again.
// Applying a candidate hands its inputs to whoever applies it.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "core/adviser/core_adviser.h"
#include "window/adviser_dialog/adviser_sweep.h"
#include "core/steel/steel_grade.h"
#include "core/tables/user_core.h"
#include "core/sheet/design_sheet.h"
#include "window/sheet_window/adviser_service.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QProgressBar;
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
  // `userCores` add the designer's sizes after the built-in ones; `userSteels` the designer's
  // grades after the built-in ones.
  AdviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                QWidget* parent = nullptr, std::vector<UserCore> userCores = {},
                std::vector<SteelGrade> userSteels = {});
  ~AdviserDialog() override;

  AdviserModel* model() const { return model_; }
  AdviserSortModel* sortModel() const { return sortModel_; }
  QTableView* table() const { return table_; }
  AdviserCharts* charts() const { return charts_; }
  bool ready() const { return ready_; }
  bool sweeping() const { return sweep_.running(); }
  // The grade the no-load values come from: none for values scaled from the sheet's own.
  void chooseSteel(const std::optional<std::string>& grade);
  void cancelSweep();  // as 取消 does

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
  void startSweep();
  void showRows(const SweptCandidates& swept);
  void showProgress();
  void arrangeColumns();
  void rankAgain();
  void selectCandidate(int modelRow);
  void chooseCsvFile();
  void updateVerdict();
  void updateStatus();
  void translate();

  DesignSheet sheet_;
  std::optional<std::string> sectionAnswer_;
  std::vector<UserCore> userCores_;
  std::vector<SteelGrade> steels_;  // built-in, then the designer's
  QString ownPc_;
  QString ownI7_;
  QLabel* sourceLabel_;
  QComboBox* source_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QTimer progressTimer_;
  QElapsedTimer sweepClock_;
  bool cancelled_ = false;
  std::size_t sweptCount_ = 0, candidateCount_ = 0;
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
  AdviserSweep sweep_;
  bool ready_ = false;
  bool userChose_ = false;            // a row the user selected, kept when the limits change
  bool selectingForTheUser_ = false;  // the dialog selects, not the user
};

}  // namespace eisheet
