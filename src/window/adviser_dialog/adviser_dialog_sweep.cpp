// The dialog 选铁心's sweep: its start, progress and cancel, and the rows it brings put into the
// table, the selection kept where the user chose one.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "window/adviser_dialog/adviser_charts.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

// A sweep shorter than this shows no progress: a bar that flashes up tells nothing.
constexpr int kProgressAfterMs = 300;


std::optional<SteelGrade> chosenGrade(const QComboBox& source, const std::vector<SteelGrade>& steels) {
  const int index = source.currentIndex();
  if (index <= 0 || index > static_cast<int>(steels.size())) return std::nullopt;
  return steels[static_cast<std::size_t>(index - 1)];
}

}  // namespace

void AdviserDialog::chooseSteel(const std::optional<std::string>& grade) {
  const int index = grade ? source_->findData(qs(*grade)) : 0;
  if (index >= 0) source_->setCurrentIndex(index);
}


// The scaled sweep takes a few milliseconds, the one from the steel longer: a worker thread
// keeps the window answering either way.
void AdviserDialog::startSweep() {
  ready_ = false;
  cancelled_ = false;
  export_->setEnabled(false);
  apply_->setEnabled(false);
  sweepClock_.start();
  progressTimer_.start();
  sweep_.start(sheet_, sectionAnswer_, userCores_, chosenGrade(*source_, steels_),
               {maxRegulation_->value(), maxRise_->value()});
  updateVerdict();
}

void AdviserDialog::cancelSweep() {
  if (!sweep_.running()) return;
  cancelled_ = true;
  sweep_.cancel();
}

void AdviserDialog::showProgress() {
  const bool show = sweep_.running() && sweepClock_.elapsed() >= kProgressAfterMs;
  progress_->setVisible(show);
  cancel_->setVisible(show);
  if (!show) return;
  progress_->setRange(0, static_cast<int>(sweep_.total()));
  progress_->setValue(static_cast<int>(sweep_.done()));
}

void AdviserDialog::showRows(const SweptCandidates& swept) {
  progressTimer_.stop();
  progress_->hide();
  cancel_->hide();
  cancelled_ = swept.cancelled;
  candidateCount_ = swept.total;
  const AdviserLimits limits{maxRegulation_->value(), maxRise_->value()};
  std::optional<CoreCandidate> selected;
  if (const QModelIndexList rows = table_->selectionModel()->selectedRows(); userChose_ && !rows.isEmpty())
    selected = model_->row(sortModel_->mapToSource(rows.front()).row()).candidate;
  selectingForTheUser_ = true;
  if (swept.fromSteel) {
    sweptCount_ = swept.fromSteel->size();
    model_->setSteelRows(*swept.fromSteel, limits);
  } else {
    sweptCount_ = swept.scaled.size();
    model_->setRows(swept.scaled, limits);
  }
  selectingForTheUser_ = false;
  arrangeColumns();
  charts_->show(*model_);
  table_->resizeColumnsToContents();
  ready_ = true;
  export_->setEnabled(true);
  const int kept = selected ? model_->rowOf(*selected) : -1;
  selectCandidate(kept >= 0 ? kept : model_->bestRow());
  updateVerdict();
  emit candidatesReady();
}

// The judged columns first, where a narrow table shows them; the model (and the CSV) keeps the
// order of the batch's row keys. From the steel, the flux density and current density chosen
// follow the stack.
void AdviserDialog::arrangeColumns() {
  QHeaderView* header = table_->horizontalHeader();
  std::vector<int> order{AdviserModel::Size, AdviserModel::Stack};
  if (model_->fromSteel()) order.insert(order.end(), {AdviserModel::SteelB, AdviserModel::SteelJ});
  order.insert(order.end(), {AdviserModel::Regulation, AdviserModel::Rise, AdviserModel::Misses, AdviserModel::Meets,
                             AdviserModel::Total, AdviserModel::Fits, AdviserModel::Efficiency, AdviserModel::Loss});
  int visual = 0;
  for (int column : order) header->moveSection(header->visualIndex(column), visual++);
}

// The same rows by the new limits: a candidate the user chose stays selected, else the new best.
void AdviserDialog::rankAgain() {
  const AdviserLimits limits{maxRegulation_->value(), maxRise_->value()};
  storeAdviserLimits(limits);
  // From the steel, each core's flux density is chosen by the limits: designed again.
  if (source_->currentIndex() > 0) {
    startSweep();
    return;
  }
  if (!ready_) return;
  std::optional<CoreCandidate> selected;
  if (const QModelIndexList rows = table_->selectionModel()->selectedRows(); userChose_ && !rows.isEmpty())
    selected = model_->row(sortModel_->mapToSource(rows.front()).row()).candidate;
  selectingForTheUser_ = true;
  model_->setLimits(limits);
  selectingForTheUser_ = false;
  charts_->show(*model_);
  selectCandidate(selected ? model_->rowOf(*selected) : model_->bestRow());
  updateVerdict();
}

void AdviserDialog::selectCandidate(int modelRow) {
  selectingForTheUser_ = true;
  const QModelIndex shown = modelRow >= 0 ? sortModel_->mapFromSource(model_->index(modelRow, 0)) : QModelIndex();
  if (shown.isValid()) {
    table_->selectRow(shown.row());
    table_->scrollTo(shown);
  } else {
    table_->clearSelection();
  }
  selectingForTheUser_ = false;
  updateStatus();
}

}  // namespace eisheet
