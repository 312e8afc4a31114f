#pragma once
// The dialog 按钢号估算空载值: what the steel model gives for the core of the sheet's last
// Calculate (iron mass, specific loss, iron loss, field, path, the no-load current's parts), for
// a grade and the two settings (remembered); 写入 writes the iron loss and the no-load current
// into the sheet as its texts and runs Calculate. It follows every Calculate of the sheet.

#include <QDialog>
#include <optional>
#include <vector>

#include "core/steel/sheet_estimate.h"
#include "core/steel/steel_grade.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;

namespace eisheet {

class Form1;

class EstimateDialog final : public QDialog {
  Q_OBJECT

 public:
  EstimateDialog(Form1& form, std::vector<SteelGrade> userSteels, QWidget* parent = nullptr);

  // The estimate shown, none when the sheet's last run gives none (reason() says why).
  const std::optional<SteelEstimate>& estimate() const { return estimate_; }
  QString reason() const;
  // As 写入: the two texts into the sheet, then Calculate.
  void writeIntoSheet();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void estimateAgain();
  void translate();
  const SteelGrade* grade() const;

  Form1& form_;
  std::vector<SteelGrade> steels_;  // built-in, then the designer's
  std::optional<SteelEstimate> estimate_;
  QComboBox* steel_;
  QLabel* steelLabel_;
  QDoubleSpinBox* buildingFactor_;
  QLabel* buildingFactorLabel_;
  QDoubleSpinBox* jointGap_;
  QLabel* jointGapLabel_;
  QFormLayout* figures_;
  std::vector<QLabel*> names_;
  std::vector<QLabel*> values_;
  QLabel* reason_;
  QPushButton* write_;
  QPushButton* close_;
  std::string reasonText_;
};

}  // namespace eisheet
