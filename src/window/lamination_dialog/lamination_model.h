#pragma once
// The lamination table as the dialog 铁心表 shows it: the fourteen built-in sizes, read only,
// then the designer's rows, editable. A cell takes only what its field can hold: a number above
// 0 (the size none of the built-in ones and no other row's); the checks across a row's fields
// are the table's (checkCoreTable) when the dialog is confirmed.

#include <QAbstractTableModel>
#include <vector>

#include "core/tables/user_core.h"

namespace eisheet {

class LaminationModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit LaminationModel(std::vector<UserCore> userRows, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  static int builtInCount();
  static constexpr int noteColumn() { return 1; }
  bool isBuiltIn(int row) const { return row < builtInCount(); }
  // The row of the model as a table row (a built-in one with its bobbins by shape).
  UserCore rowAt(int row) const;
  const std::vector<UserCore>& userRows() const { return userRows_; }
  // Index of the designer's row in the model.
  static int modelRowOf(std::size_t userRow) { return builtInCount() + static_cast<int>(userRow); }

  // Adds a row after the designer's others; returns its model row.
  int addRow(const UserCore& row);
  void removeUserRow(int row);
  // Each row in place of the designer's row of its size, else after the others.
  void mergeRows(const std::vector<UserCore>& rows);

  // The CSV and file name of a column's field ("size", "note", "Sleeve.tubeWidth", …).
  static QString fieldName(int column);
  // The number a column shows; none for the note.
  static const UserCoreField* columnField(int column);
  // The column's title in the window's language ("高", "套装 管宽", …).
  static QString columnTitle(int column);

 signals:
  // A cell refused what was typed into it; the message names the row and the field.
  void refused(const QString& message);

 private:
  QString rowName(int row) const;
  std::vector<UserCore> builtIn_;
  std::vector<UserCore> userRows_;
};

}  // namespace eisheet
