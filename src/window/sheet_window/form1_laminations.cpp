// Form1's side of the designer's lamination table: the sizes cboEI lists after the built-in ones.
#include <QComboBox>
#include <QLineEdit>

#include "core/user_tables/core_table.h"
#include "window/sheet_window/form1.h"

namespace eisheet {

void Form1::setUserCores(std::vector<UserCore> cores) {
  userCores_ = sortedBySize(cores);
  auto* combo = qobject_cast<QComboBox*>(control("cboEI"));
  if (!combo) return;
  // The text shown stays as it is; only the list changes.
  const QString shown = combo->lineEdit()->text();
  const QSignalBlocker quiet(combo);
  const auto builtIn = fieldInfo(Field::cboEI).choices;
  while (combo->count() > static_cast<int>(builtIn.size())) combo->removeItem(combo->count() - 1);
  for (const UserCore& core : sortedBySize(userCores_)) combo->addItem(QString::fromStdString(shortestText(core.size)));
  combo->lineEdit()->setText(shown);
  combo->lineEdit()->setCursorPosition(0);
}

}  // namespace eisheet
