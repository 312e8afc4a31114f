// The main window's side of the designer's lamination table: read at the start, the dialog
// 铁心表, and the row an opened design brings.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "design_file/design_lamination.h"
#include "lamination_dialog/lamination_dialog.h"
#include "lamination_dialog/lamination_file.h"
#include "lamination_dialog/lamination_model.h"
#include "shell/main_window.h"

namespace eisheet {

void MainWindow::useLaminationsFile(const QString& file) {
  laminationsFile_ = file;
  auto read = readLaminationsFile(laminationsFile_);
  if (auto* rows = std::get_if<std::vector<UserCore>>(&read)) {
    form_->setUserCores(std::move(*rows));
    return;
  }
  // The window opens with the built-in sizes alone and says why, once it is shown.
  const QString text = tr("铁心表无法读取，只用内置的规格 (the lamination table cannot be read; the built-in sizes alone are used)") +
                       QStringLiteral("\n\n") + std::get<QString>(read);
  QTimer::singleShot(0, this, [this, text] {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Form1"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("laminationTableError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

bool MainWindow::saveLaminations(const std::vector<UserCore>& rows) {
  if (auto problem = writeLaminationsFile(laminationsFile_, rows)) {
    warn(QStringLiteral("laminationTableError"), tr("铁心表无法保存 (the lamination table cannot be saved)") +
                                                   QStringLiteral("\n\n") + *problem);
    return false;
  }
  return true;
}

void MainWindow::openLaminationTable() {
  LaminationDialog dialog(form_->userCores(), [this](const std::vector<UserCore>& rows) -> std::optional<QString> {
    if (auto problem = writeLaminationsFile(laminationsFile_, rows)) return problem;
    return std::nullopt;
  }, this);
  if (dialog.exec() != QDialog::Accepted) return;
  form_->setUserCores(dialog.model()->userRows());
  updateTitle();
}

void MainWindow::takeDesignRow(const Design& design) {
  const DesignRow meets = compareDesignRow(design, form_->userCores());
  if (meets == DesignRow::None || meets == DesignRow::Same) return;
  const QString size = QString::fromStdString(shortestText(design.lamination->size));
  if (meets == DesignRow::Differs) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Form1"),
                    tr("这个设计带着规格 %1 的铁心和胶心尺寸，与铁心表里的不同。用哪一个？").arg(size), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("laminationRowDiffers"));
    QPushButton* fromFile = box.addButton(tr("用设计文件里的"), QMessageBox::AcceptRole);
    fromFile->setObjectName(QStringLiteral("useFilesRow"));
    QPushButton* own = box.addButton(tr("保留铁心表里的"), QMessageBox::RejectRole);
    own->setObjectName(QStringLiteral("keepOwnRow"));
    box.setDefaultButton(own);
    box.exec();
    // Kept: the sheet calculates with the table's row and differs from its file until saved.
    if (box.clickedButton() != fromFile) return;
  }
  std::vector<UserCore> rows = form_->userCores();
  putUserCore(rows, *design.lamination);
  saveLaminations(rows);  // said when it fails; the sheet calculates with the row all the same
  form_->setUserCores(std::move(rows));
}

}  // namespace eisheet
