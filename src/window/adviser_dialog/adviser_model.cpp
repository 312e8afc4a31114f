/*
 * Ranks swept candidates against the limits and turns them into table cells, then sorts and
 * filters those cells for the view. Both setters store the rows in table order and hand over to
 * setLimits(), which rebuilds the ranked rows and the missed limits that share their index. data()
 * reads these to make the display, sort and CSV texts on request. The proxy sees only what data()
 * returns for its sort and fits roles, so a change to those texts changes the sorting and
 * filtering too.
 */
#include "window/adviser_dialog/adviser_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include "core/calc/calculation.h"
#include "core/calc/errors.h"
#include "core/calc/numbers.h"
#include "window/sheet_window/error_message.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

QString number(double value) { return qs(numberText(value)); }
QString numberOrEmpty(const std::optional<double>& value) { return value ? number(*value) : QString(); }

// "能绕下" and "绕不下" as the sheet shows them.
QString fitText(bool fits) {
  // The lookup names the context "Sheet" instead of using the model's own tr(), so the sheet's
  // translation of the message applies here too.
  return QCoreApplication::translate("Sheet", (fits ? kFitMessage : kNoFitMessage).data());
}

// Two regulations a and b give "a / b" with the table's separator and "a b" with the CSV's; with
// none the text is empty.
QString regulationText(const Judgement& judgement, const QString& separator) {
  QStringList parts;
  for (double value : judgement.regulation) parts << number(value);
  return parts.join(separator);
}

const QString kBestMark = QStringLiteral("★ ");
const QString kYes = QStringLiteral("✓");
const QColor kMeetsTint(0xe2, 0xf3, 0xe2);

}  // namespace

// The flag must be set before setLimits(), which picks the rows to rank by it; the other kind's
// rows are dropped, so one sweep is held at a time.
void AdviserModel::setRows(std::vector<CandidateRow> swept, const AdviserLimits& limits) {
  swept_ = std::move(swept);
  sweptFromSteel_.clear();
  fromSteel_ = false;
  setLimits(limits);
}

void AdviserModel::setSteelRows(std::vector<SteelCandidateRow> swept, const AdviserLimits& limits) {
  sweptFromSteel_ = std::move(swept);
  swept_.clear();
  fromSteel_ = true;
  setLimits(limits);
}

void AdviserModel::setLimits(const AdviserLimits& limits) {
  // Ranking moves rows and can follow a change in the number of columns, so the whole model is
  // reset. A view loses its selection by this: the dialog notes the selected candidate first and
  // finds it again with rowOf().
  beginResetModel();
  limits_ = limits;
  designs_.clear();
  if (fromSteel_) {
    // A copy is ranked, so the swept rows stay in table order and new limits start from that
    // order, not from the last ranking.
    std::vector<SteelCandidateRow> ranked = sweptFromSteel_;
    rankSteelCandidateRows(ranked, limits_);
    rows_.clear();
    // Row and design are split into two vectors in the same ranked order: design(i) belongs to
    // row(i). Scaled rows leave designs_ empty.
    for (SteelCandidateRow& row : ranked) {
      rows_.push_back(std::move(row.row));
      designs_.push_back(std::move(row.steel));
    }
  } else {
    rows_ = swept_;
    rankCandidateRows(rows_, limits_);
  }
  // Worked out after the ranking, because the lists are found by ranked index. An empty list is
  // what meets() takes as a pass, so bestRow() and the tint depend on it.
  misses_.clear();
  misses_.reserve(rows_.size());
  for (const CandidateRow& row : rows_) misses_.push_back(missedLimits(row, limits_));
  endResetModel();
}

// Size and stack together identify a candidate; its row number does not, as it changes with the
// ranking.
int AdviserModel::rowOf(const CoreCandidate& candidate) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].candidate.size == candidate.size && rows_[i].candidate.stack == candidate.stack)
      return static_cast<int>(i);
  return -1;
}

void AdviserModel::retranslate() {
  // Cell texts are made when asked for and misses_ holds keys, not translations, so telling the
  // views is enough. An empty table has no cells to name, only headers.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int AdviserModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// SteelB has the value of ColumnCount, so the two steel columns come last and the scaled table
// simply ends before them.
int AdviserModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fromSteel_ ? SteelColumnCount : ColumnCount;
}

QString AdviserModel::columnKey(int column) {
  switch (column) {
    case Size: return QStringLiteral("size");
    case Stack: return QStringLiteral("stack");
    case Meets: return QStringLiteral("meets");
    case Misses: return QStringLiteral("misses");
    case Fits: return QStringLiteral("fits");
    case Total: return QStringLiteral("total");
    case Regulation: return QStringLiteral("regulation");
    case Rise: return QStringLiteral("rise");
    case Efficiency: return QStringLiteral("efficiency");
    case Loss: return QStringLiteral("loss");
    case Copper: return QStringLiteral("copper");
    case Pc: return QStringLiteral("txtPc");
    case I7: return QStringLiteral("txtI7");
    case Scaled: return QStringLiteral("scaled");
    case Error: return QStringLiteral("error");
    case SteelB: return QStringLiteral("B");
    case SteelJ: return QStringLiteral("J");
    default: break;
  }
  // Columns from FirstResult up to Copper map onto kAdviceFields by offset: FirstResult is 10, so
  // column 11 gives entry 1. A column outside the enum must not get here.
  return qs(fieldName(kAdviceFields[static_cast<std::size_t>(column - FirstResult)]));
}

QString AdviserModel::columnTitle(int column) {
  switch (column) {
    case Size: return tr("铁心 EI");
    case Stack: return tr("叠厚 (mm)");
    case Meets: return tr("合格");
    case Misses: return tr("未达");
    case Fits: return tr("绕线");
    case Total: return tr("总重 (g)");
    case Regulation: return tr("调整率 (%)");
    case Rise: return tr("温升 (K)");
    case Efficiency: return tr("效率 (%)");
    case Loss: return tr("损耗 (W)");
    case Copper: return tr("铜重 (g)");
    case Pc: return tr("铁损 Pc (W)");
    case I7: return tr("空载电流 (mA)");
    case Scaled: return tr("已折算");
    case Error: return tr("停止");
    case SteelB: return tr("设计 B (T)");
    case SteelJ: return tr("电流密度 J (A/mm²)");
    default: break;
  }
  switch (kAdviceFields[static_cast<std::size_t>(column - FirstResult)]) {
    case Field::TextK1: return tr("K1");
    case Field::TextK2: return tr("K2");
    case Field::txtB: return tr("B (T)");
    case Field::txtW1: return tr("N1");
    case Field::txtI1: return tr("I1 (A)");
    case Field::txtPm: return tr("铜损 Pm (W)");
    case Field::txtU21: return tr("U2%");
    case Field::txtG11: return tr("铁心重 Gc (kg)");
    // A result field without a title of its own is headed by its key.
    default: return columnKey(column);
  }
}

QString AdviserModel::limitName(std::string_view key) {
  if (key == "fit") return tr("绕不下");
  if (key == "regulation") return tr("调整率");
  if (key == "rise") return tr("温升");
  if (key == "stopped") return tr("已停止");
  return qs(key);
}

// The index is a ranked row of this model, not a row of the sorted view. A stopped row shows no
// fit, total or copper weight.
QString AdviserModel::text(int index, int column) const {
  const CandidateRow& row = rows_[static_cast<std::size_t>(index)];
  const bool stopped = row.error.has_value();
  switch (column) {
    case Size: return qs(row.candidate.size);
    case Stack: return qs(row.candidate.stack);
    case Meets: return meets(index) ? kYes : QString();
    case Misses: {
      QStringList names;
      for (std::string_view key : misses_[static_cast<std::size_t>(index)]) names << limitName(key);
      return names.join(tr("、"));
    }
    case Fits: return stopped ? QString() : fitText(row.fits);
    case Total: return stopped ? QString() : number(row.total);
    case Regulation: return regulationText(row.judgement, QStringLiteral(" / "));
    case Rise: return numberOrEmpty(row.judgement.rise);
    case Efficiency: return numberOrEmpty(row.judgement.efficiency);
    case Loss: return numberOrEmpty(row.judgement.loss);
    case Copper: return stopped ? QString() : number(row.copper);
    case Pc: return qs(row.txtPc);
    case I7: return qs(row.txtI7);
    case Scaled: return row.scaled ? kYes : QString();
    case Error: return stopped ? errorKindText(row.error->kind) + QStringLiteral(": ") + qs(row.error->message) : QString();
    case SteelB: return fromSteel_ ? number(design(index).B) : QString();
    case SteelJ: return fromSteel_ ? numberOrEmpty(design(index).J) : QString();
    default: break;
  }
  // A result the candidate's runs did not write is a text left from before them: not shown.
  const auto i = static_cast<std::size_t>(column - FirstResult);
  return row.computed[i] ? qs(row.results[i]) : QString();
}

// Only columns whose table text is translated, ticked or joined differently are handled here; the
// others share text(), so a change there reaches the CSV as well.
QString AdviserModel::csvText(int index, int column) const {
  const CandidateRow& row = rows_[static_cast<std::size_t>(index)];
  auto boolean = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
  switch (column) {
    case Meets: return boolean(meets(index));
    case Misses: {
      QStringList keys;
      for (std::string_view key : misses_[static_cast<std::size_t>(index)]) keys << qs(key);
      return keys.join(' ');
    }
    case Fits: return boolean(row.fits);
    case Regulation: return regulationText(row.judgement, QStringLiteral(" "));
    case Scaled: return boolean(row.scaled);
    case Error: return row.error ? qs(errorKindName(row.error->kind)) + QStringLiteral(": ") + qs(row.error->message) : QString();
    default: return text(index, column);
  }
}

QVariant AdviserModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int r = index.row();
  const CandidateRow& row = rows_[static_cast<std::size_t>(r)];
  const bool best = r == bestRow();
  switch (role) {
    case Qt::DisplayRole:
      // The star is added for display alone, so sorting and the CSV get the bare size.
      return best && index.column() == Size ? kBestMark + text(r, Size) : text(r, index.column());
    case SortRole:
      // Ticks and translated words would not sort by meaning, so flags become 1 or 0. Several
      // regulations joined are not one number, so the worst stands for the row.
      switch (index.column()) {
        case Fits: return row.error ? QString() : row.fits ? QStringLiteral("1") : QStringLiteral("0");
        case Meets: return meets(r) ? QStringLiteral("1") : QStringLiteral("0");
        case Scaled: return row.scaled ? QStringLiteral("1") : QStringLiteral("0");
        case Regulation: return numberOrEmpty(worstRegulation(row.judgement));
        default: return text(r, index.column());
      }
    case CsvRole: return csvText(r, index.column());
    case FitsRole: return row.fits;
    case Qt::FontRole:
      if (best) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole: return meets(r) ? QVariant(QBrush(kMeetsTint)) : QVariant();
    // Black goes with the pale tint, so the text stays readable where the palette's own text is
    // light.
    case Qt::ForegroundRole: return meets(r) ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
      return index.column() == Error || index.column() == Misses || index.column() == Fits
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
      return best && index.column() == Size ? tr("满足限值的最轻的铁心")
                                            : QVariant();
    default: return {};
  }
}

QVariant AdviserModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The sort proxy asks with the source row, so a row keeps its rank number however the table is
  // sorted.
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();  // the rank
  switch (role) {
    case Qt::DisplayRole: return columnTitle(section);
    case Qt::ToolTipRole: return columnKey(section);  // the key of the batch and the CSV
    default: return {};
  }
}

AdviserSortModel::AdviserSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(AdviserModel::SortRole);
}

void AdviserSortModel::setFitsOnly(bool fitsOnly) {
  if (fitsOnly_ == fitsOnly) return;
  fitsOnly_ = fitsOnly;
  invalidateFilter();
}

// Numbers by value before texts; texts (the empty ones of a stopped row too) after them.
bool AdviserSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // Compared as texts, "10" would come before "9"; read as numbers, 9 comes first.
  const std::string a = sourceModel()->data(left, sortRole()).toString().toStdString();
  const std::string b = sourceModel()->data(right, sortRole()).toString().toStdString();
  double x = 0, y = 0;
  const bool aNumber = readNumber(a, x) == ReadStatus::Ok;
  const bool bNumber = readNumber(b, y) == ReadStatus::Ok;
  // A number counts as less than a text, which puts texts last in ascending order and first in
  // descending order.
  if (aNumber != bNumber) return aNumber;
  if (aNumber) return x < y;
  return QString::fromStdString(a).localeAwareCompare(QString::fromStdString(b)) < 0;
}

bool AdviserSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (!fitsOnly_) return true;
  // FitsRole ignores the column, so column 0 serves for the whole row.
  return sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), AdviserModel::FitsRole).toBool();
}

}  // namespace eisheet
