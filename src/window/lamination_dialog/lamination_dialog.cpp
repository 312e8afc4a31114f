/*
 * Shows the lamination model in a table and turns the buttons into changes of that model, which
 * holds the rows until OK. Edits in a cell are checked by the model, whose refusals arrive here as
 * messages; whole-table checks wait for accept(). Import and export go through the file helpers,
 * and saving goes through the callback given at construction. Each outcome is reported in one
 * label under the table, which is hidden while it has no text.
 */
#include "window/lamination_dialog/lamination_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <QTableView>
#include <QVBoxLayout>

#include "window/file_dialog/sheet_file_dialog.h"
#include "window/lamination_dialog/lamination_file.h"
#include "window/lamination_dialog/lamination_model.h"
#include "core/user_tables/core_table.h"
#include "core/user_tables/core_table_csv.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

// Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then press
// it. The button has no parent yet; the layouts hand it to the dialog.
QPushButton* button(const char* name) {
  auto* b = new QPushButton;
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

LaminationDialog::LaminationDialog(std::vector<UserCore> userRows, SaveRows save, QWidget* parent)
    : QDialog(parent),
      model_(new LaminationModel(std::move(userRows), this)),
      table_(new QTableView),
      intro_(new QLabel),
      message_(new QLabel),
      add_(button("addLamination")),
      duplicate_(button("duplicateLamination")),
      delete_(button("deleteLamination")),
      import_(button("importCsv")),
      export_(button("exportCsv")),
      save_(std::move(save)) {
  setObjectName(QStringLiteral("laminationTable"));
  intro_->setWordWrap(true);
  message_->setObjectName(QStringLiteral("laminationMessage"));
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_->setObjectName(QStringLiteral("laminations"));
  // The model is set before the connections below because setModel() gives the view a new
  // selection model; a connection to an earlier one would not see the current row change.
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With one row selected at a time, the current index alone tells which row the buttons act on.
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  connect(model_, &LaminationModel::refused, this, &LaminationDialog::showMessage);
  // A note typed, imported or brought in widens its column: it is shown whole, not "EI…".
  connect(model_, &QAbstractItemModel::dataChanged, this, &LaminationDialog::fitNoteColumn);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &LaminationDialog::fitNoteColumn);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &LaminationDialog::fitNoteColumn);
  connect(model_, &QAbstractItemModel::modelReset, this, &LaminationDialog::fitNoteColumn);
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateButtons(); });

  connect(add_, &QPushButton::clicked, this, &LaminationDialog::addRow);
  connect(duplicate_, &QPushButton::clicked, this, &LaminationDialog::duplicateRow);
  connect(delete_, &QPushButton::clicked, this, &LaminationDialog::deleteRow);
  connect(import_, &QPushButton::clicked, this, [this] {
    if (const QString file = askFile(false); !file.isEmpty()) importCsv(file);
  });
  connect(export_, &QPushButton::clicked, this, [this] {
    if (const QString file = askFile(true); !file.isEmpty()) exportCsv(file);
  });

  auto* rowButtons = new QHBoxLayout;
  for (QPushButton* b : {add_, duplicate_, delete_}) rowButtons->addWidget(b);
  rowButtons->addStretch(1);
  rowButtons->addWidget(import_);
  rowButtons->addWidget(export_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &LaminationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro_);
  layout->addWidget(table_, 1);
  layout->addLayout(rowButtons);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  // The titles must be there before the columns are measured. The note column is fitted again
  // afterwards, because resizeColumnsToContents() knows nothing of its upper limit.
  translate();
  table_->resizeColumnsToContents();
  fitNoteColumn();
  updateButtons();
  showMessage({});

  // As large as the table wants, within the screen the dialog opens on; the table scrolls.
  const QScreen* on = parent ? parent->screen() : screen();
  // On a screen with 1280 x 720 available, 92 percent is 1178 x 662, so the dialog opens at 1178 x
  // 600. The parent's screen is asked because the dialog itself has not been placed yet.
  QSize wanted(1180, 600);
  if (on) wanted = wanted.boundedTo(on->availableSize() * 0.92);
  resize(wanted);
}

QString LaminationDialog::message() const { return message_->text(); }

void LaminationDialog::translate() {
  setWindowTitle(tr("铁心表"));
  intro_->setText(tr("内置的 14 种规格只读；自己的规格可以编辑（双击单元格），尺寸单位 mm。规格即叠片宽度，也是铁心尺寸 EI 里选的数。"));
  add_->setText(tr("添加"));
  duplicate_->setText(tr("复制"));
  delete_->setText(tr("删除"));
  import_->setText(tr("导入 CSV…"));
  export_->setText(tr("导出 CSV…"));
  // The model translates its headings whenever they are asked for, so the view has to be told to
  // ask again. A heading in the new language may also be wider, hence the fit that follows.
  emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
  fitNoteColumn();
}

// Takes the widest of the heading and all the notes, measured with the table's own delegate and
// font. For a heading of 40 pixels and a widest note of 150, the grid line makes it 151; with
// characters 8 pixels wide on average the limit is 480.
void LaminationDialog::fitNoteColumn() {
  const int column = LaminationModel::noteColumn();
  QStyleOptionViewItem option;
  option.initFrom(table_->viewport());
  option.font = table_->font();
  int width = table_->horizontalHeader()->sectionSizeHint(column);
  for (int row = 0; row < model_->rowCount(); ++row)
    width = std::max(width, table_->itemDelegate()->sizeHint(option, model_->index(row, column)).width());
  if (table_->showGrid()) ++width;
  // A note of a paragraph stays within reason; its tooltip gives it whole.
  table_->setColumnWidth(column, std::min(width, table_->fontMetrics().averageCharWidth() * 60));
}

// The scroll waits for the first show, when the layout has given the table its size. shown_ keeps
// a later show from moving the table away from where the user left it.
void LaminationDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The designer's rows come after the fourteen: in view at once, however low the screen.
  if (model_->rowCount() > LaminationModel::builtInCount())
    table_->scrollTo(model_->index(LaminationModel::builtInCount(), 0), QAbstractItemView::PositionAtTop);
}

void LaminationDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) translate();
  QDialog::changeEvent(event);
}

void LaminationDialog::showMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());  // no empty band above the buttons
}

// Gives the model's row, built-in ones included, or -1 when there is no current cell.
int LaminationDialog::currentRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

// Built-in rows can be duplicated but not deleted. The test for -1 stands first so that the model
// is not asked about a row that does not exist.
void LaminationDialog::updateButtons() {
  const int row = currentRow();
  duplicate_->setEnabled(row >= 0);
  delete_->setEnabled(row >= 0 && !model_->isBuiltIn(row));
}

void LaminationDialog::addRow() {
  // The new row goes in without a check, so an unfinished row may stand in the table while it is
  // being filled; accept() checks it.
  const int row = model_->addRow(UserCore{});
  table_->setCurrentIndex(model_->index(row, 0));
  table_->scrollTo(model_->index(row, 0));
  updateButtons();
  showMessage(tr("新的一行：填上规格和各个尺寸。"));
}

void LaminationDialog::duplicateRow() {
  const int from = currentRow();
  if (from < 0) return;
  // rowAt() returns a copy, so the row stays intact when the model's vector grows in addRow(). The
  // copy is appended at the end of the table, not beside its source.
  UserCore copy = model_->rowAt(from);
  copy.size = 0;  // a size is a row's key: the copy takes a new one
  if (model_->isBuiltIn(from)) copy.note.clear();
  const int row = model_->addRow(copy);
  table_->setCurrentIndex(model_->index(row, 0));
  table_->scrollTo(model_->index(row, 0));
  updateButtons();
  showMessage(tr("第 %1 行的副本：填上新的规格。").arg(from + 1));
}

void LaminationDialog::deleteRow() {
  const int row = currentRow();
  // Tested again although the button is disabled for such rows, since this method is public and
  // can be called without the button.
  if (row < 0 || model_->isBuiltIn(row)) return;
  model_->removeUserRow(row);
  // The view moves its current cell while the row is being removed, when the row numbers are still
  // the old ones, so the buttons are set once more from the final state.
  updateButtons();
  showMessage({});
}

// Returns an empty string when the dialog is cancelled, which the callers take as nothing to do.
QString LaminationDialog::askFile(bool saving) {
  QFileDialog dialog(this, saving ? tr("导出 CSV") : tr("导入 CSV"));
  dialog.setObjectName(QStringLiteral("fileDialog"));
  useSheetLanguage(dialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("CSV (*.csv)"));
  // A name typed without a suffix gets this one: "cores" is returned as "cores.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// The file is read and parsed as a whole before the model is touched, so a file that fails either
// step leaves the table as it was. Success changes just the table on the screen; the rows are
// saved with OK.
bool LaminationDialog::importCsv(const QString& file) {
  auto bytes = readSmallFile(file, static_cast<qint64>(kMaxCoreTableBytes));
  if (auto* problem = std::get_if<QString>(&bytes)) {
    showMessage(tr("无法导入 (cannot be imported): ") + *problem);
    return false;
  }
  // The parser gets a view into these bytes, not a copy, so `bytes` has to live until parsing is
  // done.
  const QByteArray& data = std::get<QByteArray>(bytes);
  CoreTableOrError parsed = parseCoreCsv(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  if (auto* error = std::get_if<CoreTableError>(&parsed)) {
    showMessage(tr("无法导入 (cannot be imported): ") +
                QString::fromStdString(englishText(within(MessageId::InFile, {file.toStdString()}, error->what))));
    return false;
  }
  const auto& rows = std::get<std::vector<UserCore>>(parsed);
  model_->mergeRows(rows);
  // mergeRows() resets the model, which clears the current cell without a currentChanged signal,
  // so the buttons must be updated here.
  updateButtons();
  showMessage(tr("导入了 %n 行。", nullptr, static_cast<int>(rows.size())));
  return true;
}

bool LaminationDialog::exportCsv(const QString& file) {
  // Writes the designer's rows as they stand in the table, in the table's order, including changes
  // not yet confirmed with OK. The built-in rows are left out.
  const std::string csv = writeCoreCsv(model_->userRows());
  if (auto problem = saveBytes(file, QByteArray::fromStdString(csv))) {
    showMessage(tr("无法导出 (cannot be exported): ") + *problem);
    return false;
  }
  showMessage(tr("导出了 %n 行。", nullptr, static_cast<int>(model_->userRows().size())));
  return true;
}

// Runs the checks in order, then the save, and closes the dialog only when none of them reports a
// problem. Each failure returns early with its message, so the user's edits stay in the table.
void LaminationDialog::accept() {
  const std::vector<UserCore>& rows = model_->userRows();
  if (auto error = checkCoreTable(rows)) {
    showMessage(tr("无法保存铁心表 (the table cannot be saved): ") + QString::fromStdString(error->message));
    // The cell of the row and field the table's checks name, the row's first where no field.
    if (error->what.row > 0) {
      // The check counts the designer's rows from 1, and 0 means no particular row. Its row 2 is
      // index 1, which below fourteen built-in rows is model row 15, shown as 16. A field name
      // that matches no column leaves column 0.
      int column = 0;
      for (int c = 0; c < model_->columnCount(); ++c)
        if (LaminationModel::fieldName(c) == QString::fromStdString(error->what.field)) column = c;
      table_->setCurrentIndex(model_->index(LaminationModel::modelRowOf(error->what.row - 1), column));
    }
    return;
  }
  // As the file it would make: a table the next start would refuse is not saved.
  if (auto error = checkCoreTableFile(rows)) {
    showMessage(tr("无法保存铁心表 (the table cannot be saved): ") + QString::fromStdString(error->message));
    return;
  }
  // Without a callback OK simply closes the dialog. The callback gets a sorted copy, so after a
  // failed save the rows on the screen keep their order.
  if (save_)
    if (auto problem = save_(sortedBySize(rows))) {
      showMessage(tr("无法保存铁心表 (the table cannot be saved): ") + *problem);
      return;
    }
  QDialog::accept();
}

}  // namespace eisheet
