#pragma once
// The dialog 电路模型: the sheet's circuit model after its last Calculate (Lm, Rc, each leakage
// and coupling, the resistances), its netlist and a button that copies it; or why there is none.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace eisheet {

class Form1;

class CircuitModelDialog : public QDialog {
  Q_OBJECT

 public:
  // `designFile`: the design's file, which names the subcircuit (read at each refresh).
  CircuitModelDialog(Form1& form, std::function<QString()> designFile, QWidget* parent = nullptr);

  QString netlist() const;

 public slots:
  void refresh();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void translate();

  Form1& form_;
  std::function<QString()> designFile_;
  QLabel* problem_;
  QTableWidget* values_;
  QPlainTextEdit* netlist_;
  QPushButton* copy_;
};

// Shows the dialog (object name "circuitModel"), made on first use as a child of `parent`.
CircuitModelDialog* showCircuitModel(Form1& form, std::function<QString()> designFile, QWidget* parent);

}  // namespace eisheet
