// The main window's side of the designer's lamination table: read at the start, the dialog
// 铁心表, and the row an opened design brings; every change saved onto the file as other
// windows left it, and a file that cannot be read left as it is.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/design_file/design_lamination.h"
#include "window/lamination_dialog/lamination_dialog.h"
#include "window/lamination_dialog/lamination_file.h"
#include "window/lamination_dialog/lamination_model.h"
#include "window/lamination_dialog/lamination_questions.h"
#include "window/screen_fit/screen_fit.h"
#include "window/shell/main_window.h"

namespace eisheet {
namespace {

QString leftAsItIs() {
  return MainWindow::tr("文件保持原样，不会被改写；在铁心表里按确定时，可以把表另存为别的文件，或者明确地替换它。");
}

}  // namespace

void MainWindow::useLaminationsFile(const QString& file) {
  laminations_ = LaminationStore(file);
  const std::optional<QString> problem = laminations_.load();
  form_->setUserCores(laminations_.rows());
  if (!problem) return;
  // The window opens with the built-in sizes alone and says why, once it is shown.
  const QString text = tr("铁心表无法读取，只用内置的规格 (the lamination table cannot be read; the built-in sizes alone are used)") +
                       QStringLiteral("\n\n") + *problem + QStringLiteral("\n\n") + leftAsItIs();
  QTimer::singleShot(0, this, [this, text] {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Form1"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("laminationTableError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

std::optional<QString> MainWindow::storeLaminations(const std::vector<UserCore>& rows, QWidget* asking) {
  const auto refusal = laminations_.save(rows, [asking](const CoreRowConflict& conflict) {
    return LaminationQuestions::keepThisWindowsRow(conflict, asking);
  });
  if (refusal && refusal->kind == LaminationStore::Refusal::Unreadable)
    return storeOverUnreadable(rows, refusal->message, asking);
  if (refusal) return refusal->message;
  form_->setUserCores(laminations_.rows());
  updateTitle();
  return std::nullopt;
}

std::optional<QString> MainWindow::storeOverUnreadable(const std::vector<UserCore>& rows, const QString& why,
                                                       QWidget* asking) {
  switch (LaminationQuestions::askAboutUnreadable(why, asking)) {
    case LaminationQuestions::Unreadable::SaveElsewhere: {
      QFileDialog dialog(asking, tr("铁心表另存为 (save the lamination table as)"));
      dialog.setObjectName(QStringLiteral("fileDialog"));
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setNameFilter(tr("铁心表 (lamination tables) (*.json)"));
      dialog.setDefaultSuffix(QStringLiteral("json"));
      dialog.setDirectory(QFileInfo(laminations_.file()).absolutePath());
      fitToScreen(dialog);
      if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return why;
      const QString other = dialog.selectedFiles().front();
      if (QFileInfo(other).absoluteFilePath() != QFileInfo(laminations_.file()).absoluteFilePath()) {
        if (auto problem = writeLaminationsFile(other, sortedBySize(rows))) return *problem;
        form_->setUserCores(rows);  // this window goes on with them; the table's file stays as it was
        updateTitle();
        return std::nullopt;
      }
      [[fallthrough]];  // the table's own file chosen by name: replaced, as asked
    }
    case LaminationQuestions::Unreadable::Replace:
      if (auto refusal = laminations_.replace(rows)) return refusal->message;
      form_->setUserCores(laminations_.rows());
      updateTitle();
      return std::nullopt;
    case LaminationQuestions::Unreadable::Cancel: break;
  }
  return why;
}

void MainWindow::openLaminationTable() {
  // What other windows saved since, where it needs no question.
  if (auto rebased = laminations_.refresh(form_->userCores())) {
    form_->setUserCores(std::move(*rebased));
    updateTitle();
  }
  LaminationDialog* shown = nullptr;
  LaminationDialog dialog(form_->userCores(), [this, &shown](const std::vector<UserCore>& rows) {
    return storeLaminations(rows, shown);
  }, this);
  shown = &dialog;
  dialog.exec();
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
  const auto refusal = laminations_.save(rows, [this](const CoreRowConflict& conflict) {
    return LaminationQuestions::keepThisWindowsRow(conflict, this);
  });
  if (!refusal) {
    form_->setUserCores(laminations_.rows());
    return;
  }
  form_->setUserCores(std::move(rows));  // the sheet calculates with the row all the same
  if (refusal->kind == LaminationStore::Refusal::Unreadable)
    warn(QStringLiteral("laminationTableUnreadable"),
         tr("规格 %1 只在这个窗口里用：铁心表的文件无法读取 (size %1 is used in this window only: the lamination table's file cannot be read)").arg(size) +
             QStringLiteral("\n\n") + refusal->message + QStringLiteral("\n\n") + leftAsItIs());
  else
    warn(QStringLiteral("laminationTableError"), tr("铁心表无法保存 (the lamination table cannot be saved)") +
                                                   QStringLiteral("\n\n") + refusal->message);
}

}  // namespace eisheet
