#pragma once
// The line beside the sheet's menus that judges the sheet after every Calculate: the worst
// regulation, the estimated temperature rise, the efficiency, a load voltage below zero and an iron
// loss of 0 W (with what the default steel grade gives), each limit missed in the warning colour,
// and a link to the core adviser 选铁心….

#include <QLabel>
#include <optional>

#include "core/adviser/core_judgement.h"
#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {

class SheetChecksLine final : public QLabel {
  Q_OBJECT

 public:
  explicit SheetChecksLine(QWidget* parent = nullptr);

  // The judgement of the run that left `sheet` and `figures` by the remembered limits; nothing
  // for a run that stopped before the copper loss.
  void judge(const DesignSheet& sheet, const RunFigures& figures, const std::optional<CalcError>& error);
  void clearJudgement();

 signals:
  void adviserRequested();  // the link 选铁心… was followed

 protected:
  void changeEvent(QEvent* event) override;  // a new language: the line again

 private:
  void showJudgement();
  void relayout();

  std::optional<RunFigures> figures_;
  std::optional<double> missingIronLoss_;  // W by the default grade, when the run read txtPc 0
};

}  // namespace eisheet
