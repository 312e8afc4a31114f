/*
 * Presents the adviser's rows as a flat table and sorts and filters them through a proxy. The
 * model keeps the rows in the order it is given and answers each role from the same row text,
 * adding the mark only for display. The proxy asks for the sort role, a text without mark or
 * translation, and compares numbers by value. Its filter uses a separate role that holds the plain
 * fit flag.
 */
#include "adviser_dialog/adviser_model.h"

#include <QCoreApplication>
#include <QFont>

#include "calc/calculation.h"
#include "calc/numbers.h"
#include "sheet_window/error_message.h"

namespace eisheet {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// "能绕下" and "绕不下" as the sheet shows them.
QString fitText(bool fits) {
  return QCoreApplication::translate("Sheet", (fits ? kFitMessage : kNoFitMessage).data());
}

// Added for display only; in the sort text it would keep the best row's size from being compared
// as a number.
const QString kBestMark = QStringLiteral("★ ");

}  // namespace

// The reset makes views drop their indexes and selection, so a row can be selected only after this
// call. The rows must come best first, because bestRow() looks at the first one alone.
void AdviserModel::setRows(std::vector<CandidateRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void AdviserModel::retranslate() {
  // An empty table has no last row: rowCount() - 1 would be -1 and the index invalid. No roles are
  // named, so views refresh all of them.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int AdviserModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a table.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AdviserModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Columns from FirstResult up to Copper have no case of their own and take the control name of
// their field. FirstResult is 3, so column 4 gives the name of kAdviceFields[1]. The column must
// lie below ColumnCount.
QString AdviserModel::columnKey(int column) {
  switch (column) {
    case Size: return QStringLiteral("size");
    case Stack: return QStringLiteral("stack");
    case Fits: return QStringLiteral("fits");
    case Copper: return QStringLiteral("copper");
    case Total: return QStringLiteral("total");
    case Error: return QStringLiteral("error");
    default: break;
  }
  const std::string_view name = fieldName(kAdviceFields[static_cast<std::size_t>(column - FirstResult)]);
  // The length is passed because a string_view need not end in a null character.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A stopped row shows no fit and no weights, but still whatever result texts it holds, and its
// error kind and message in the Error column.
QString AdviserModel::text(const CandidateRow& row, int column) const {
  switch (column) {
    case Size: return qs(row.candidate.size);
    case Stack: return qs(row.candidate.stack);
    case Fits: return row.error ? QString() : fitText(row.fits);
    case Copper: return row.error ? QString() : qs(numberText(row.copper));
    case Total: return row.error ? QString() : qs(numberText(row.total));
    case Error: return row.error ? errorKindText(row.error->kind) + QStringLiteral(": ") + qs(row.error->message) : QString();
    default: return qs(row.results[static_cast<std::size_t>(column - FirstResult)]);
  }
}

QVariant AdviserModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const CandidateRow& row = rows_[static_cast<std::size_t>(index.row())];
  // Recomputed on each call, so the mark, bold font and tooltip follow the rows without a stored
  // state.
  const bool best = index.row() == bestRow();
  switch (role) {
    case Qt::DisplayRole:
      return best && index.column() == Size ? kBestMark + text(row, Size) : text(row, index.column());
    case SortRole:
      // Sorting by "1" and "0" keeps the order the same in every language; ascending puts the rows
      // that do not fit before those that do.
      if (index.column() == Fits) return row.error ? QString() : row.fits ? QStringLiteral("1") : QStringLiteral("0");
      return text(row, index.column());
    // Answers the same for every column, which is why the filter may ask column 0.
    case FitsRole: return row.fits;
    case Qt::FontRole:
      if (best) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::TextAlignmentRole:
      return index.column() == Error ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
      return best && index.column() == Size ? tr("最轻的能绕下的铁心 (the lightest core that fits)") : QVariant();
    default: return {};
  }
}

QVariant AdviserModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // The proxy asks with the source row, so the number travels with its candidate: the adviser's
  // first row keeps 1 even when sorting moves it to the bottom.
  if (orientation == Qt::Vertical) return section + 1;  // the rank in the adviser's order
  return columnKey(section);
}

AdviserSortModel::AdviserSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
  // lessThan reads its texts through sortRole(), so without this it would compare the displayed
  // texts, mark and translated words included.
  setSortRole(AdviserModel::SortRole);
}

void AdviserSortModel::setFitsOnly(bool fitsOnly) {
  // Filtering again is skipped when nothing changes.
  if (fitsOnly_ == fitsOnly) return;
  fitsOnly_ = fitsOnly;
  invalidateFilter();
}

// Numbers by value before texts; texts (the empty ones of a stopped row too) after them.
bool AdviserSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // "9" sorts before "10" because both read as numbers, where a text comparison would reverse
  // them. A number is less than any text, so texts end up last in ascending order and first in
  // descending order. Equal values return false both ways, as a sort needs.
  const std::string a = sourceModel()->data(left, sortRole()).toString().toStdString();
  const std::string b = sourceModel()->data(right, sortRole()).toString().toStdString();
  double x = 0, y = 0;
  const bool aNumber = readNumber(a, x) == ReadStatus::Ok;
  const bool bNumber = readNumber(b, y) == ReadStatus::Ok;
  if (aNumber != bNumber) return aNumber;
  if (aNumber) return x < y;
  return QString::fromStdString(a).localeAwareCompare(QString::fromStdString(b)) < 0;
}

bool AdviserSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (!fitsOnly_) return true;
  return sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), AdviserModel::FitsRole).toBool();
}

}  // namespace eisheet
