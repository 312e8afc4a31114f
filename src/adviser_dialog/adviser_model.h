#pragma once
// The core adviser's rows as a table: one column per key of a row, the best row marked, and the
// proxy that sorts numbers as numbers and can show only the candidates that fit.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "adviser/core_adviser.h"

namespace eisheet {

class AdviserModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Size, Stack, Fits, FirstResult, Copper = FirstResult + int(kAdviceFields.size()), Total, Error, ColumnCount };
  // The text a column sorts by: the row's own text, without the mark of the best row; for Fits
  // "1", "0", or "" when the runs stopped.
  static constexpr int SortRole = Qt::UserRole;
  static constexpr int FitsRole = Qt::UserRole + 1;  // bool

  using QAbstractTableModel::QAbstractTableModel;

  void setRows(std::vector<CandidateRow> rows);  // best first, as the adviser orders them
  const CandidateRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  // The row marked as the best: the first one, when it fits; -1 when none fits.
  int bestRow() const { return !rows_.empty() && rows_.front().fits ? 0 : -1; }
  // The texts in the sheet's language again (fit, error, tooltip).
  void retranslate();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  static QString columnKey(int column);  // the row's key: "size", "stack", "fits", "TextK1", ...

 private:
  QString text(const CandidateRow& row, int column) const;
  std::vector<CandidateRow> rows_;
};

class AdviserSortModel final : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit AdviserSortModel(QObject* parent = nullptr);
  void setFitsOnly(bool fitsOnly);
  bool fitsOnly() const { return fitsOnly_; }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool fitsOnly_ = false;
};

}  // namespace eisheet
