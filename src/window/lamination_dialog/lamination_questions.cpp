/*
 * Turns a row conflict or an unreadable table file into a modal message box, and the button
 * pressed into a plain answer. Each question builds its box, retitles the buttons, fixes what
 * Enter and Escape mean, and blocks in exec() until the user decides. No row or file is changed
 * here; acting on the answer is left to the caller.
 */
#include "window/lamination_dialog/lamination_questions.h"

#include <QMessageBox>
#include <QPushButton>

#include "window/lamination_dialog/lamination_model.h"

namespace eisheet {
namespace {

// What of the row the other side has otherwise, by the columns of 铁心表.
QString describe(const std::optional<UserCore>& row, const std::optional<UserCore>& other) {
  if (!row) return LaminationQuestions::tr("删掉了");
  QStringList parts;
  // Column 0, the size, is skipped because both rows share it. The note has a column but no field,
  // so N fields fill columns 0 to N, and the last index is the field count itself.
  for (int column = 1; column <= static_cast<int>(userCoreFields().size()); ++column) {
    const UserCoreField* field = LaminationModel::columnField(column);
    // With no other row to compare, `!other` is true first: nothing missing is dereferenced, and
    // the row is listed in full.
    if (!field && (!other || row->note != other->note))
      parts << LaminationModel::columnTitle(column) + QLatin1Char(' ') +
                   LaminationQuestions::tr("“%1”").arg(QString::fromStdString(row->note));
    if (field && (!other || field->of(*row) != field->of(*other)))
      parts << LaminationModel::columnTitle(column) + QLatin1Char(' ') + QString::fromStdString(shortestText(field->of(*row)));
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

bool LaminationQuestions::keepThisWindowsRow(const CoreRowConflict& conflict, QWidget* parent) {
  const QString size = QString::fromStdString(shortestText(conflict.size));
  const QString text = !conflict.ours   ? tr("规格 %1 在这个窗口里删掉了，另一个窗口却改了它。保留哪一个？").arg(size)
                       : !conflict.theirs ? tr("规格 %1 在这个窗口里改了，另一个窗口却删掉了它。保留哪一个？").arg(size)
                                          : tr("规格 %1 在这个窗口和另一个窗口里改得不一样。保留哪一个？").arg(size);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Form1"), text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("laminationRowConflict"));
  // The two calls swap their arguments: a height of 20 here and 25 in the file gives "高 20" in the
  // first line and "高 25" in the second.
  box.setInformativeText(tr("这个窗口的：%1").arg(describe(conflict.ours, conflict.theirs)) + QLatin1Char('\n') +
                         tr("文件里的：%1").arg(describe(conflict.theirs, conflict.ours)));
  box.button(QMessageBox::Yes)->setText(tr("用这个窗口的"));
  box.button(QMessageBox::No)->setText(tr("用文件里的"));
  box.setDefaultButton(QMessageBox::Yes);
  // Escape or closing the box counts as No, so the file's row stays.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

LaminationQuestions::Unreadable LaminationQuestions::askAboutUnreadable(const QString& why, QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Form1"),
                  tr("铁心表的文件无法读取，程序不改写它 (the lamination table's file cannot be read; it is not overwritten)"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("laminationTableUnreadable"));
  box.setInformativeText(why + QStringLiteral("\n\n") +
                         tr("可以把这张表另存为别的文件，或者用它替换那个文件（那个文件里的规格就没有了）。"));
  box.button(QMessageBox::Save)->setText(tr("另存为…"));
  box.button(QMessageBox::Discard)->setText(tr("替换那个文件"));
  box.button(QMessageBox::Cancel)->setText(tr("取消"));
  // Enter leads to a choice that leaves the unreadable file as it is; replacing it takes a
  // deliberate press.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return Unreadable::SaveElsewhere;
    case QMessageBox::Discard: return Unreadable::Replace;
    default: return Unreadable::Cancel;
  }
}

}  // namespace eisheet
