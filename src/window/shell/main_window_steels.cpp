// The main window's side of the designer's steel grades: read at the start, the dialog 钢号表
// (in the adviser's module, beside the other charts), and the dialog 按钢号估算空载值.
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "window/estimate_dialog/estimate_dialog.h"
#include "window/lamination_dialog/lamination_file.h"
#include "window/sheet_window/adviser_service.h"
#include "window/shell/main_window.h"
#include "core/steel/steels_file.h"

namespace eisheet {

QString ownSteelsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         QString::fromLatin1(kSteelsFileName.data(), static_cast<qsizetype>(kSteelsFileName.size()));
}

void MainWindow::useSteelsFile(const QString& file) {
  steelsFile_ = file;
  steelsUnread_ = false;
  form_->setUserSteels({});
  if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) return;
  SteelsOrError read = loadSteels(file.toStdString());
  if (auto* grades = std::get_if<std::vector<SteelGrade>>(&read)) {
    form_->setUserSteels(std::move(*grades));
    return;
  }
  steelsUnread_ = true;
  // The window opens with the built-in grades alone and says why, once it is shown.
  const QString text = tr("钢号表无法读取，只用内置的钢号；文件保持原样。") +
                       QStringLiteral("\n\n") + QString::fromStdString(std::get<SteelsError>(read).message);
  QTimer::singleShot(0, this, [this, text] { warn(QStringLiteral("steelsFileError"), text); });
}

void MainWindow::openSteelGrades() {
  QString why;
  AdviserService* service = adviserService(why);
  if (!service) {
    warn(QStringLiteral("errorMessage"), tr("钢号表的模块无法载入：") + why);
    return;
  }
  QPointer<MainWindow> window(this);
  QDialog* dialog = service->steelGradesDialog(
      form_->userSteels(), this, [window](const std::vector<SteelGrade>& grades) -> std::optional<QString> {
        if (!window) return std::nullopt;
        // A file that could not be read is replaced only when the user says so.
        if (window->steelsUnread_) {
          QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                          tr("开始时钢号表文件无法读取，它仍保持原样。用这些钢号替换它吗？\n\n%1").arg(window->steelsFile_),
                          QMessageBox::NoButton, window);
          box.setObjectName(QStringLiteral("replaceSteelsFile"));
          QPushButton* replace = box.addButton(tr("替换"), QMessageBox::AcceptRole);
          replace->setObjectName(QStringLiteral("replace"));
          box.addButton(tr("取消"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
          box.exec();
          if (box.clickedButton() != replace) return tr("钢号表未保存：原文件保持原样。可用“导出…”另存。");
        }
        const std::string bytes = writeSteels(grades);
        if (auto problem = saveBytes(window->steelsFile_, QByteArray::fromStdString(bytes))) return problem;
        window->steelsUnread_ = false;
        window->form_->setUserSteels(grades);
        return std::nullopt;
      });
  dialog->open();
}

void MainWindow::openSteelEstimate() {
  if (!estimate_) {
    estimate_ = new EstimateDialog(*form_, form_->userSteels(), this);
    estimate_->setAttribute(Qt::WA_DeleteOnClose);
  }
  estimate_->show();
  estimate_->raise();
  estimate_->activateWindow();
}

}  // namespace eisheet
