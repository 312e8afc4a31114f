/*
 * Presents two lists as one table: the built-in rows, copied once at construction, followed by the
 * designer's rows. A model row below builtInCount() is built-in, and subtracting that count gives
 * the index into userRows_. Columns are described by userCoreFields() plus one for the note, and
 * reading, editing and titles all go through that mapping. Edits are checked one cell at a time,
 * and a refused value leaves the row unchanged and sends the reason through refused().
 */
#include "window/lamination_dialog/lamination_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

constexpr int kNoteColumn = LaminationModel::noteColumn();
constexpr BobbinShape kShapes[] = {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection};

// The numeric field of a column; the note has none.
const UserCoreField* fieldOf(int column) {
  // The note column stands among the numeric ones, so the columns after it are one ahead of their
  // fields: column 2 is fields[1]. The last valid column therefore equals the number of fields.
  const auto fields = userCoreFields();
  if (column == 0) return &fields[0];
  if (column == kNoteColumn || column < 0 || column > static_cast<int>(fields.size())) return nullptr;
  return &fields[static_cast<std::size_t>(column - 1)];
}

// Brings the built-in sizes into the same form as the designer's rows, so that display and
// duplication need no second path.
std::vector<UserCore> builtInRows() {
  std::vector<UserCore> rows;
  for (const LaminationRow& lamination : laminationTable()) {
    UserCore row;
    row.size = lamination.size;
    row.height = lamination.data.height;
    row.tongueWidth = lamination.data.tongueWidth;
    row.windowWidth = lamination.data.windowWidth;
    row.windowHeight = lamination.data.windowHeight;
    for (BobbinShape shape : kShapes) {
      BobbinData data;
      lookupBobbin(lamination.size, shape, data);
      // The second section's length is taken for the double section alone; for the other shapes it
      // is 0, which data() shows as an empty cell.
      row.bobbin(shape) = {data.tubeWidth, data.holeWidth, data.windingDepth, data.sectionLength,
                           shape == BobbinShape::DoubleSection ? data.secondSectionLength : 0};
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

LaminationModel::LaminationModel(std::vector<UserCore> userRows, QObject* parent)
    : QAbstractTableModel(parent), builtIn_(builtInRows()), userRows_(std::move(userRows)) {}

int LaminationModel::builtInCount() { return static_cast<int>(laminationTable().size()); }

int LaminationModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so Qt expects 0 for a valid parent, here and in
  // columnCount().
  return parent.isValid() ? 0 : builtInCount() + static_cast<int>(userRows_.size());
}

int LaminationModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(userCoreFields().size()) + 1;
}

// The row must exist, as there is no range check. With fourteen built-in rows, row 15 is
// userRows_[1].
UserCore LaminationModel::rowAt(int row) const {
  return isBuiltIn(row) ? builtIn_[static_cast<std::size_t>(row)] : userRows_[static_cast<std::size_t>(row - builtInCount())];
}

const UserCoreField* LaminationModel::columnField(int column) { return fieldOf(column); }

QString LaminationModel::fieldName(int column) {
  if (column == kNoteColumn) return QStringLiteral("note");
  const UserCoreField* field = fieldOf(column);
  return field ? QString::fromLatin1(field->name.data(), static_cast<qsizetype>(field->name.size())) : QString();
}

QVariant LaminationModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const UserCore row = rowAt(index.row());
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (index.column() == kNoteColumn) return isBuiltIn(index.row()) ? tr("内置") : QString::fromStdString(row.note);
    const double value = fieldOf(index.column())->of(row);
    // A zero is a value not filled in yet and shows as blank, both in the cell and in its editor.
    return value == 0 ? QString() : QString::fromStdString(shortestText(value));
  }
  if (role == Qt::TextAlignmentRole && index.column() != kNoteColumn)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && isBuiltIn(index.row()))
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  if (role == Qt::ToolTipRole)  // a note too long for its column is read whole here
    return index.column() == kNoteColumn && !isBuiltIn(index.row()) && !row.note.empty() ? QString::fromStdString(row.note)
                                                                                      : fieldName(index.column());
  return {};
}

QString LaminationModel::columnTitle(int column) {
  switch (column) {
    case 0: return tr("规格 (mm)");
    case kNoteColumn: return tr("备注");
    case 2: return tr("高");
    case 3: return tr("舌宽");
    case 4: return tr("窗宽");
    case 5: return tr("窗高");
    default: break;
  }
  // The columns left here are the bobbin's, whose fields carry a shape; the fields without one
  // have to be handled in the switch above, or the shape would be read from nothing.
  const UserCoreField* field = fieldOf(column);
  const QString shape = *field->shape == BobbinShape::Sleeve          ? tr("套装")
                        : *field->shape == BobbinShape::SingleSection ? tr("工字")
                                                                      : tr("王字");
  // The part after the dot names the measure. Without a dot, npos + 1 wraps to 0 and the whole
  // name is kept.
  const std::string_view member = field->name.substr(field->name.find('.') + 1);
  const QString what = member == "tubeWidth"       ? tr("管宽")
                       : member == "holeWidth"     ? tr("孔宽")
                       : member == "windingDepth"  ? tr("绕线深")
                       : member == "sectionLength" ? tr("绕线长")
                                                   : tr("第二段长");
  return shape + QLatin1Char(' ') + what;
}

QVariant LaminationModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Rows are numbered from 1 across both lists, the same numbers the messages use.
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  if (role == Qt::DisplayRole) return columnTitle(section);
  if (role == Qt::ToolTipRole) return fieldName(section);
  return {};
}

Qt::ItemFlags LaminationModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return isBuiltIn(index.row()) ? flags : flags | Qt::ItemIsEditable;
}

QString LaminationModel::rowName(int row) const {
  const UserCore core = rowAt(row);
  return core.size > 0 ? tr("第 %1 行 (规格 %2)").arg(row + 1).arg(QString::fromStdString(shortestText(core.size)))
                       : tr("第 %1 行").arg(row + 1);
}

// Returns true only when the value was stored. The checks come before the assignment, and
// dataChanged is sent after it, so the view never reads a half-made change.
bool LaminationModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || isBuiltIn(index.row())) return false;
  UserCore& row = userRows_[static_cast<std::size_t>(index.row() - builtInCount())];
  const QString text = value.toString().trimmed();
  if (index.column() == kNoteColumn) {
    row.note = text.toStdString();
    emit dataChanged(index, index);
    return true;
  }
  // Made before the change, so a refused new size is reported under the row's present one.
  const QString where = rowName(index.row()) + QStringLiteral(", ") + columnTitle(index.column()) + QStringLiteral(": ");
  double number = 0;
  const std::string typed = text.toStdString();
  if (readNumber(typed, number) != ReadStatus::Ok || !std::isfinite(number) || number <= 0) {
    // A decimal comma is refused, not converted, but the message offers the corrected form: for
    // "12,5" it suggests "12.5".
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    double ignored = 0;
    if (text.contains(QLatin1Char(',')) && readNumber(pointed.toStdString(), ignored) == ReadStatus::Ok)
      emit refused(where + tr("“%1”用了小数逗号，请写作 %2").arg(text, pointed));
    else
      emit refused(where + tr("“%1”不是大于 0 的数").arg(text));
    return false;
  }
  if (index.column() == 0) {
    // A size identifies its row, so it may repeat neither a built-in size nor another row's. The
    // row itself is skipped by address, which lets the user enter its present size again.
    if (isBuiltInSize(number)) {
      emit refused(where + tr("%1 是内置的规格").arg(text));
      return false;
    }
    for (std::size_t i = 0; i < userRows_.size(); ++i)
      if (&userRows_[i] != &row && userRows_[i].size == number) {
        emit refused(where + tr("规格 %1 已在第 %2 行").arg(text).arg(modelRowOf(i) + 1));
        return false;
      }
  }
  fieldOf(index.column())->of(row) = number;
  emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, index.row(), index.row());
  return true;
}

int LaminationModel::addRow(const UserCore& row) {
  // The row is appended, so the numbers of existing rows do not change. The end position has to be
  // taken before the insertion, since Qt must be told of it beforehand.
  const int at = rowCount();
  beginInsertRows({}, at, at);
  userRows_.push_back(row);
  endInsertRows();
  return at;
}

void LaminationModel::removeUserRow(int row) {
  if (isBuiltIn(row) || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  userRows_.erase(userRows_.begin() + (row - builtInCount()));
  endRemoveRows();
}

// The sizes decide: with own rows 41 and 50, merging 50 and 60 gives 41, the new 50 in its old
// place, and 60 at the end. Rows added during the loop are compared too, so of two merged rows
// with one size the later wins. One reset covers all the changes.
void LaminationModel::mergeRows(const std::vector<UserCore>& rows) {
  beginResetModel();
  for (const UserCore& row : rows) {
    bool replaced = false;
    for (UserCore& own : userRows_)
      if (own.size == row.size) own = row, replaced = true;
    if (!replaced) userRows_.push_back(row);
  }
  endResetModel();
}

}  // namespace eisheet
