#pragma once
// The core adviser's rows as a table ranked by the limits: one column per key of a row, headed by
// its quantity and unit in the sheet's language, the rows that meet the limits marked, the best
// one too; and the proxy that sorts numbers as numbers and can show only the candidates that fit.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <string_view>
#include <vector>

#include "core/adviser/core_adviser.h"
#include "core/adviser/steel_adviser.h"

namespace eisheet {

class AdviserModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    Size, Stack, Meets, Misses, Fits, Total, Regulation, Rise, Efficiency, Loss,
    FirstResult,  // TextK1 … txtG11, in the order of kAdviceFields
    Copper = FirstResult + int(kAdviceFields.size()), Pc, I7, Scaled, Error, ColumnCount,
    // Only for the rows of the adviser from the steel: the flux density and current density chosen.
    SteelB = ColumnCount, SteelJ, SteelColumnCount
  };
  // The text a column sorts by: the row's own text, without the mark of the best row; for Fits,
  // Meets and Scaled "1" or "0" ("" for Fits when the runs stopped), for Regulation the worst.
  static constexpr int SortRole = Qt::UserRole;
  static constexpr int FitsRole = Qt::UserRole + 1;  // bool
  // The value as the batch writes it: number texts, true or false, the missed limits' keys and
  // the regulations separated by spaces; empty where the candidate's runs computed nothing.
  static constexpr int CsvRole = Qt::UserRole + 2;

  using QAbstractTableModel::QAbstractTableModel;

  // The rows of sweepCandidates(), in table order; ranked by `limits`.
  void setRows(std::vector<CandidateRow> swept, const AdviserLimits& limits);
  // The rows of sweepSteelCandidates() for `limits`, in table order: two more columns, B and J.
  void setSteelRows(std::vector<SteelCandidateRow> swept, const AdviserLimits& limits);
  bool fromSteel() const { return fromSteel_; }
  // What the steel adviser chose for a ranked row; only with fromSteel().
  const SteelDesign& design(int index) const { return designs_[static_cast<std::size_t>(index)]; }
  // Ranks the same rows again.
  void setLimits(const AdviserLimits& limits);
  const AdviserLimits& limits() const { return limits_; }
  const std::vector<CandidateRow>& rows() const { return rows_; }  // ranked
  const CandidateRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  bool meets(int index) const { return misses_[static_cast<std::size_t>(index)].empty(); }
  // The limits the row misses by the current limits: "fit", "regulation", "rise" or "stopped".
  const std::vector<std::string_view>& misses(int index) const { return misses_[static_cast<std::size_t>(index)]; }
  // The row marked as the best: the first one, when it meets the limits; -1 otherwise.
  int bestRow() const { return !rows_.empty() && meets(0) ? 0 : -1; }
  int rowOf(const CoreCandidate& candidate) const;  // -1 when not there
  // The texts in the sheet's language again (fit, misses, error, tooltip).
  void retranslate();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  static QString columnKey(int column);  // the row's key: "size", "stack", "meets", "TextK1", ...
  static QString columnTitle(int column);  // the quantity and its unit in the sheet's language
  static QString limitName(std::string_view key);  // "fit", "regulation", ... in the sheet's language

 private:
  QString text(int index, int column) const;
  QString csvText(int index, int column) const;
  std::vector<CandidateRow> swept_;  // table order
  std::vector<SteelCandidateRow> sweptFromSteel_;  // table order
  bool fromSteel_ = false;
  std::vector<CandidateRow> rows_;   // ranked
  std::vector<SteelDesign> designs_;  // ranked as rows_, with fromSteel_
  std::vector<std::vector<std::string_view>> misses_;
  AdviserLimits limits_;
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
