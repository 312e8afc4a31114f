// The main window's kept sheets: the last sheets offered newest first by 恢复上次的表, and at the
// start the recovery copies that ended processes left behind.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "core/design_file/design_file_io.h"
#include "window/engine_messages/engine_messages.h"
#include "window/last_sheet/last_sheets.h"
#include "window/last_sheet/recovery_copy.h"
#include "window/shell/main_window.h"
#include "window/shell/recent_designs.h"

namespace eisheet {
namespace {

QString shownTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

// What a kept sheet is, in a few words: its core, stack and voltages.
static QString describe(const Design& design) {
  const auto text = [&design](Field field) { return QString::fromStdString(design.sheet.text(field)); };
  return MainWindow::tr("EI-%1 × %2，%3 V → %4 V")
      .arg(text(Field::cboEI), text(Field::txtH), text(Field::cboU1), text(Field::cboU02));
}

void MainWindow::setDataFolder(const QString& folder) {
  recovery_->remove();
  dataFolder_ = folder;
  recovery_ = std::make_unique<RecoveryCopy>(dataFolder_);
  updateTitle();
  updateFileMenu();
}

void MainWindow::updateFileMenu() {
  recentMenu_->setEnabled(!recentDesigns().isEmpty());
  lastSheetsMenu_->setEnabled(!LastSheets(dataFolder_).list().empty());
}

void MainWindow::fillLastSheetsMenu() {
  lastSheetsMenu_->clear();
  for (const KeptSheet& sheet : LastSheets(dataFolder_).list()) {
    const DesignOrError loaded = loadDesign(sheet.file.toStdString());
    const auto* design = std::get_if<Design>(&loaded);
    QAction* action = lastSheetsMenu_->addAction(shownTime(sheet.time) + QStringLiteral("  ") +
                                                 (design ? describe(*design) : tr("（无法读取）")));
    action->setData(sheet.file);
    const QString file = sheet.file;
    connect(action, &QAction::triggered, this, [this, file] { reopenLastSheet(file); });
  }
  lastSheetsMenu_->setEnabled(!lastSheetsMenu_->isEmpty());
}

bool MainWindow::reopenLastSheet(const QString& file) {
  QString chosen = file;
  if (chosen.isEmpty()) {
    const std::vector<KeptSheet> kept = LastSheets(dataFolder_).list();
    if (kept.empty()) return false;
    chosen = kept.front().file;
  }
  DesignOrError loaded = loadDesign(chosen.toStdString());
  if (const auto* error = std::get_if<DesignError>(&loaded)) {
    warn(QStringLiteral("designFileError"), tr("无法恢复上次的表 (the last sheet cannot be reopened)") +
                                                QStringLiteral("\n\n") + designMessageText(error->what));
    updateFileMenu();
    return false;
  }
  if (!settleUnsavedWork()) return false;
  showDesign(std::get<Design>(loaded), {});
  stamp_.reset();
  saved_ = Design{};  // not saved to a file yet
  updateTitle();
  updateFileMenu();
  return true;
}

void MainWindow::offerLeftWork() {
  std::vector<LeftCopy> copies = leftCopies(dataFolder_);
  if (copies.empty()) return;
  QStringList lines;
  for (const LeftCopy& copy : copies)
    lines << shownTime(copy.time) + QStringLiteral("  ") + describe(copy.design) + QStringLiteral("  ") +
                 (copy.source.isEmpty() ? tr("（从未保存）") : QFileInfo(copy.source).fileName());
  QMessageBox box(QMessageBox::Question, QStringLiteral("Form1"),
                  tr("上次结束时有 %1 张表的改动没有保存。恢复吗？").arg(copies.size()), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("recoveryQuestion"));
  box.setInformativeText(lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                         tr("最新的一张在这个窗口里打开，其余的放进“恢复上次的表”。"));
  box.addButton(QMessageBox::Yes)->setText(tr("恢复"));
  box.addButton(QMessageBox::Discard)->setText(tr("丢弃"));
  box.addButton(QMessageBox::Cancel)->setText(tr("以后再说"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  if (answer == QMessageBox::Discard) {
    for (const LeftCopy& copy : copies) discardCopy(copy);
    return;
  }
  if (answer != QMessageBox::Yes || !settleUnsavedWork()) return;  // offered again at the next start

  const LeftCopy& newest = copies.front();
  showDesign(newest.design, newest.source);
  stamp_.reset();
  saved_ = Design{};
  if (!newest.source.isEmpty()) {  // changed from its file, which it may save over
    const DesignOrError held = loadDesign(newest.source.toStdString());
    if (const auto* design = std::get_if<Design>(&held)) saved_ = *design;
    stamp_ = stampOf(newest.source);
  }
  updateTitle();
  writeRecoveryCopy();  // this window's own, before the one left behind goes
  discardCopy(newest);
  // The older ones become last sheets, the oldest kept first so that the newest stays on top.
  for (auto copy = copies.rbegin(); copy + 1 != copies.rend(); ++copy)
    if (LastSheets(dataFolder_).keep(copy->design).isEmpty()) discardCopy(*copy);
  updateFileMenu();
}

}  // namespace eisheet
