#pragma once
// The dialog 铁心表 (工具 → 铁心表…): the fourteen built-in sizes read only, the designer's own
// rows to edit, add, duplicate and delete, CSV to import and export. OK checks every row and
// hands the table to be saved; the dialog stays open when it cannot be.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "core/tables/user_core.h"

class QLabel;
class QPushButton;
class QTableView;

namespace eisheet {

class LaminationModel;

class LaminationDialog final : public QDialog {
  Q_OBJECT

 public:
  // `save` takes the rows by size on OK and returns why they cannot be saved, or nothing.
  using SaveRows = std::function<std::optional<QString>(const std::vector<UserCore>&)>;
  LaminationDialog(std::vector<UserCore> userRows, SaveRows save, QWidget* parent = nullptr);

  LaminationModel* model() const { return model_; }
  QTableView* table() const { return table_; }
  QString message() const;

  // The buttons' work, without the file dialogs.
  void addRow();
  void duplicateRow();
  void deleteRow();
  bool importCsv(const QString& file);
  bool exportCsv(const QString& file);

 public slots:
  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void translate();
  void showMessage(const QString& text);
  void fitNoteColumn();
  int currentRow() const;
  void updateButtons();
  QString askFile(bool saving);

  LaminationModel* model_;
  QTableView* table_;
  QLabel* intro_;
  QLabel* message_;
  QPushButton* add_;
  QPushButton* duplicate_;
  QPushButton* delete_;
  QPushButton* import_;
  QPushButton* export_;
  SaveRows save_;
  bool shown_ = false;
};

}  // namespace eisheet
