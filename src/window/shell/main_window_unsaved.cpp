// The main window's unsaved work: asked about, kept as a last sheet or copied for recovery
// before anything replaces or ends it, and a file another window wrote meanwhile never
// overwritten without asking.
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "window/last_sheet/last_sheets.h"
#include "window/last_sheet/own_work.h"
#include "window/last_sheet/recovery_copy.h"
#include "window/shell/main_window.h"

namespace eisheet {
namespace {

// A question of three buttons: the standard ones given, with the window's own texts.
QMessageBox::StandardButton ask(QWidget* parent, const QString& objectName, const QString& text, const QString& detail,
                                const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttons,
                                QMessageBox::StandardButton preferred, QMessageBox::Icon icon = QMessageBox::Question) {
  QMessageBox box(icon, QStringLiteral("Form1"), text, QMessageBox::NoButton, parent);
  box.setObjectName(objectName);
  box.setInformativeText(detail);
  for (const auto& [button, label] : buttons) box.addButton(button)->setText(label);
  box.setDefaultButton(preferred);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool MainWindow::settleUnsavedWork() {
  const Design now = form_->design();
  if (now == saved_) return true;
  if (file_.isEmpty()) return keepAsLastSheet(now);
  switch (ask(this, QStringLiteral("saveChangesQuestion"), tr("“%1” 已改动。保存改动吗？").arg(QFileInfo(file_).fileName()),
              tr("不保存，改动就会丢失。"),
              {{QMessageBox::Save, tr("保存")}, {QMessageBox::Discard, tr("不保存")}, {QMessageBox::Cancel, tr("取消")}},
              QMessageBox::Save)) {
    case QMessageBox::Save: return save();  // a failed save keeps the sheet
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

bool MainWindow::keepAsLastSheet(const Design& sheet) {
  if (!holdsOwnWork(sheet)) return true;
  const LastSheets kept(dataFolder_);
  const QString why = kept.keep(sheet);
  if (why.isEmpty()) return true;
  // Said as a failed save is, and the sheet stays until the designer chooses.
  switch (ask(this, QStringLiteral("lastSheetError"),
              tr("这张表无法留作上次的表 (the sheet cannot be kept as the last sheet)") + QStringLiteral("\n\n") +
                  kept.folder() + QStringLiteral(": ") + why,
              tr("另存为设计文件，或者不保存。"),
              {{QMessageBox::Save, tr("另存为…")}, {QMessageBox::Discard, tr("不保存")}, {QMessageBox::Cancel, tr("取消")}},
              QMessageBox::Save, QMessageBox::Warning)) {
    case QMessageBox::Save: return saveAs();
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

MainWindow::Overwrite MainWindow::mayOverwrite(const QString& file) {
  if (file_.isEmpty() || !stamp_ || QFileInfo(file).absoluteFilePath() != file_) return Overwrite::Yes;
  const std::optional<DesignStamp> now = stampOf(file_);
  if (!now || *now == *stamp_) return Overwrite::Yes;  // as read or written, or gone: nothing to lose
  switch (ask(this, QStringLiteral("designFileChanged"),
              tr("“%1” 在这个窗口打开或保存之后又被写过（也许是另一个窗口）。覆盖它吗？").arg(QFileInfo(file_).fileName()),
              tr("覆盖，那边写进去的内容就会丢失。"),
              {{QMessageBox::Save, tr("覆盖")}, {QMessageBox::SaveAll, tr("另存为…")}, {QMessageBox::Cancel, tr("取消")}},
              QMessageBox::Cancel, QMessageBox::Warning)) {
    case QMessageBox::Save: return Overwrite::Yes;
    case QMessageBox::SaveAll: return Overwrite::SaveAs;
    default: return Overwrite::No;
  }
}

void MainWindow::followRecovery(bool modified) {
  if (modified) {
    if (!recoveryTimer_->isActive()) recoveryTimer_->start();  // not restarted: typing on is copied too
    return;
  }
  recoveryTimer_->stop();
  recovery_->remove();
}

void MainWindow::writeRecoveryCopy() {
  recoveryTimer_->stop();
  const Design now = form_->design();
  if (now == saved_ || (file_.isEmpty() && !holdsOwnWork(now))) {
    recovery_->remove();
    return;
  }
  const QString why = recovery_->write(now, file_);
  // Written again a few seconds after the next change; said once, not at every change.
  if (!why.isEmpty() && !recoveryFailed_)
    qWarning("eisheet: the recovery copy cannot be written in %s: %s", qPrintable(dataFolder_), qPrintable(why));
  recoveryFailed_ = !why.isEmpty();
}

void MainWindow::writeEveryRecoveryCopy() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<MainWindow*>(top)) window->writeRecoveryCopy();
}

QString MainWindow::recoveryCopyFile() const { return recovery_->file(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!settleUnsavedWork()) {
    event->ignore();
    return;
  }
  recoveryTimer_->stop();
  recovery_->remove();  // closed cleanly: saved, discarded or kept as a last sheet
  form_->finishDataLines();
  event->accept();
}

}  // namespace eisheet
