#pragma once
// The dialog 钢号表: every steel grade the program knows, the built-in ones read-only and the
// designer's own, with the charts of the one selected; the designer's grades imported from a
// steels file, deleted and exported; OK hands them to be saved, as the lamination table's are.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "core/steel/steel_grade.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace eisheet {

class SteelCharts;

class SteelGradesDialog final : public QDialog {
  Q_OBJECT

 public:
  using Save = std::function<std::optional<QString>(const std::vector<SteelGrade>&)>;
  SteelGradesDialog(std::vector<SteelGrade> userGrades, Save save, QWidget* parent = nullptr);

  const std::vector<SteelGrade>& userGrades() const { return user_; }
  QTableWidget* table() const { return table_; }
  SteelCharts* charts() const { return charts_; }
  // As 导入… and 导出… with the file chosen; false with the reason shown in the dialog's line.
  bool importFile(const QString& file);
  bool exportFile(const QString& file);
  void deleteSelected();  // the designer's grade selected; a built-in one stays

 protected:
  void changeEvent(QEvent* event) override;
  void done(int result) override;  // OK saves first; a failed save keeps the dialog open

 private:
  void fill();
  void showSelected();
  void translate();
  void tell(const QString& text, bool fault);
  QString askFile(bool saving);
  int selectedRow() const;

  std::vector<SteelGrade> user_;
  Save save_;
  QTableWidget* table_;
  SteelCharts* charts_;
  QLabel* line_;
  QPushButton* import_;
  QPushButton* delete_;
  QPushButton* export_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace eisheet
