#pragma once
// The dialog 绕组排布: the build-up of the sheet's last Calculate, drawn again after every
// Calculate, with the end margin and the insulation between layers and between windings, which
// are remembered in the settings.

#include <QDialog>

#include "core/layers/layer_build.h"

class QDoubleSpinBox;
class QLabel;

namespace eisheet {

class BuildUpView;
class Form1;

class BuildUpDialog : public QDialog {
  Q_OBJECT

 public:
  BuildUpDialog(Form1& form, QWidget* parent = nullptr);

  LayerSettings settings() const;
  BuildUpView& view() const { return *view_; }

 protected:
  void changeEvent(QEvent* event) override;  // a new language: the labels and the picture again

 private:
  void refresh();
  void remember() const;
  void translate();

  Form1& form_;
  BuildUpView* view_;
  QDoubleSpinBox* margin_;
  QDoubleSpinBox* layerInsulation_;
  QDoubleSpinBox* windingInsulation_;
  QLabel* marginLabel_;
  QLabel* layerLabel_;
  QLabel* windingLabel_;
};

// A new dialog 绕组排布 (object name "buildUp") following `form`'s Calculates, not yet shown.
QDialog* makeBuildUpDialog(Form1& form, QWidget* parent);

}  // namespace eisheet
