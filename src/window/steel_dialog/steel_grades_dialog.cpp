/*
 * Edits a working copy of the designer's steel grades beside the fixed built-in ones. The table
 * lists the built-in grades first and then user_ in its own order, so a row number minus the
 * built-in count is the index into user_. Import and delete change user_ and then call fill(),
 * which rebuilds the rows and redraws the charts through showSelected(). The save callback sees
 * the changes only when done() runs with Accepted; cancelling leaves them unsaved.
 */
#include "window/steel_dialog/steel_grades_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "window/lamination_dialog/lamination_file.h"
#include "core/steel/steels_file.h"
#include "window/steel_dialog/steel_charts.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

// The cells in fill() and the header labels in translate() follow this order; a new column has to
// be added in all three places.
enum Column { Name, Origin, Density, Stacking, Thickness, LossKindColumn, ColumnCount };

}  // namespace

// The save callback returns nothing on success or the text of the reason on failure. The table,
// charts and line get their parents later, through the splitter and the layout.
SteelGradesDialog::SteelGradesDialog(std::vector<SteelGrade> userGrades, Save save, QWidget* parent)
    : QDialog(parent),
      user_(std::move(userGrades)),
      save_(std::move(save)),
      table_(new QTableWidget(0, ColumnCount)),
      charts_(new SteelCharts),
      line_(new QLabel) {
  setObjectName(QStringLiteral("steelGrades"));
  table_->setObjectName(QStringLiteral("grades"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { showSelected(); });
  line_->setObjectName(QStringLiteral("line"));
  line_->setWordWrap(true);

  auto* splitter = new QSplitter;
  splitter->addWidget(table_);
  splitter->addWidget(charts_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);

  auto* buttons = new QDialogButtonBox;
  import_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  import_->setObjectName(QStringLiteral("import"));
  delete_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  delete_->setObjectName(QStringLiteral("delete"));
  export_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  export_->setObjectName(QStringLiteral("export"));
  ok_ = buttons->addButton(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("ok"));
  cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
  cancel_->setObjectName(QStringLiteral("cancel"));
  // An empty name means the file dialog was cancelled, and nothing happens.
  connect(import_, &QPushButton::clicked, this, [this] {
    if (const QString file = askFile(false); !file.isEmpty()) importFile(file);
  });
  connect(export_, &QPushButton::clicked, this, [this] {
    if (const QString file = askFile(true); !file.isEmpty()) exportFile(file);
  });
  connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(line_);
  layout->addWidget(buttons);
  // Headers come before fill(), which sizes the columns to their contents, header texts included.
  translate();
  fill();
  resize(900, 520);
}

// The row in the table, or -1 when nothing is selected.
int SteelGradesDialog::selectedRow() const {
  const auto rows = table_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void SteelGradesDialog::fill() {
  // Read before the rows change. No selection counts as row 0, so the first grade is selected when
  // the dialog opens.
  const int keep = std::max(0, selectedRow());
  const SteelGrades builtIn = builtInSteelGrades();
  // Rows that remain keep their old items until put() sets new ones; the table deletes the
  // replaced items.
  table_->setRowCount(static_cast<int>(builtIn.size() + user_.size()));
  int row = 0;
  auto put = [this, &row](const SteelGrade& grade, bool own) {
    const QString cells[] = {qs(grade.name),
                             own ? tr("自有") : tr("内置"),
                             QString::number(grade.density, 'g', 6),
                             QString::number(grade.stackingFactor, 'g', 4),
                             QString::number(grade.thickness, 'g', 4),
                             grade.loss.kind == LossKind::Curves ? tr("损耗曲线") : tr("两项公式")};
    for (int column = 0; column < ColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // The designer's own grades keep the normal text colour; built-in ones look disabled but can
      // still be selected for the charts.
      if (!own) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      table_->setItem(row, column, item);
    }
    ++row;
  };
  for (const SteelGrade& grade : builtIn) put(grade, false);
  for (const SteelGrade& grade : user_) put(grade, true);
  table_->resizeColumnsToContents();
  // When the last row was deleted, the selection moves up: of 10 rows with row 9 gone, 9 remain
  // and min(9, 8) selects row 8.
  table_->selectRow(std::min(keep, table_->rowCount() - 1));
  // Called directly because selecting a row that is already selected sends no signal, though
  // another grade may now stand in it.
  showSelected();
}

void SteelGradesDialog::showSelected() {
  const int row = selectedRow();
  const SteelGrades builtIn = builtInSteelGrades();
  // With 8 built-in grades, row 8 is user_[0]. Row -1 does not count as own.
  const bool own = row >= static_cast<int>(builtIn.size());
  delete_->setEnabled(row >= 0 && own);
  // Export writes the whole of user_, so it does not depend on the selection.
  export_->setEnabled(!user_.empty());
  if (row < 0) return;
  charts_->show(own ? user_[static_cast<std::size_t>(row) - builtIn.size()] : builtIn[static_cast<std::size_t>(row)]);
}

void SteelGradesDialog::tell(const QString& text, bool fault) {
  // An empty style sheet takes the red of an earlier fault away.
  line_->setStyleSheet(fault ? QStringLiteral("color:#c00000") : QString());
  line_->setText(text);
}

bool SteelGradesDialog::importFile(const QString& file) {
  // The file is read completely before user_ is touched, so a failed import changes nothing.
  SteelsOrError read = loadSteels(file.toStdString());
  if (auto* error = std::get_if<SteelsError>(&read)) {
    tell(tr("无法导入：%1").arg(qs(error->message)), true);
    return false;
  }
  int added = 0, replaced = 0;
  for (SteelGrade& grade : std::get<std::vector<SteelGrade>>(read)) {
    // Names are compared with the designer's own grades, not the built-in ones. The search is
    // repeated per grade, so a name that comes twice in the file ends with its later entry and
    // counts as replaced.
    auto same = std::find_if(user_.begin(), user_.end(), [&grade](const SteelGrade& g) { return g.name == grade.name; });
    if (same != user_.end()) {
      *same = std::move(grade);
      ++replaced;
    } else {
      user_.push_back(std::move(grade));
      ++added;
    }
  }
  fill();
  tell(tr("导入了 %1 个钢号，替换了 %2 个同名的。").arg(added).arg(replaced), false);
  return true;
}

bool SteelGradesDialog::exportFile(const QString& file) {
  // A set result is the reason of the failure.
  if (auto problem = saveBytes(file, QByteArray::fromStdString(writeSteels(user_)))) {
    tell(tr("无法导出：%1").arg(*problem), true);
    return false;
  }
  tell(tr("导出了 %1 个钢号。").arg(user_.size()), false);
  return true;
}

void SteelGradesDialog::deleteSelected() {
  // Negative for a built-in row and for no selection; both are turned away by the check below.
  const int row = selectedRow() - static_cast<int>(builtInSteelGrades().size());
  if (row < 0 || row >= static_cast<int>(user_.size())) return;
  user_.erase(user_.begin() + row);
  // The row number is kept, so the grade after the deleted one becomes the selected one.
  fill();
}

// OK, Cancel and Esc all arrive here. Returning without calling QDialog::done() keeps the dialog
// open, with the reason in its line and the edits intact.
void SteelGradesDialog::done(int result) {
  if (result == QDialog::Accepted) {
    // A table the program would refuse to read is never written.
    if (writeSteels(user_).size() > kMaxSteelsBytes) {
      tell(tr("钢号表太大，超过 %1 KiB，无法保存。").arg(kMaxSteelsBytes / 1024), true);
      return;
    }
    // Without a callback, OK just closes the dialog, and the result can be read from userGrades().
    if (save_) {
      if (auto problem = save_(user_)) {
        tell(*problem, true);
        return;
      }
    }
  }
  QDialog::done(result);
}

QString SteelGradesDialog::askFile(bool saving) {
  QFileDialog dialog(this, saving ? tr("导出钢号") : tr("导入钢号"));
  dialog.setObjectName(QStringLiteral("steelsFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // An import needs a file that exists; an export may name a new one.
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("钢号文件 (*.json)"));
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (saving) dialog.selectFile(qs(kSteelsFileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void SteelGradesDialog::translate() {
  setWindowTitle(tr("钢号表"));
  table_->setHorizontalHeaderLabels(
      {tr("钢号"), tr("来源"), tr("密度 (kg/m³)"), tr("叠片系数"), tr("厚度 (mm)"), tr("损耗数据")});
  import_->setText(tr("导入…"));
  delete_->setText(tr("删除"));
  export_->setText(tr("导出…"));
  ok_->setText(tr("确定"));
  cancel_->setText(tr("取消"));
  charts_->translate();
}

void SteelGradesDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translate();
    // The origin and loss columns hold translated words, so the rows are rebuilt after the
    // headers.
    fill();
  }
  QDialog::changeEvent(event);
}

}  // namespace eisheet
