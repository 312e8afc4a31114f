#pragma once
// What the lamination table's window tests share: the fixture's rows, a file's bytes, rows of any
// size made from EI-30's, the dialog 铁心表 worked once it is open, and cboEI's list.

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "window/lamination_dialog/lamination_dialog.h"
#include "window/shell/main_window.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet::testing {

inline const QString kLaminations = QStringLiteral(EISHEET_LAMINATION_FILES);
inline const QString kUserDesign = QStringLiteral(EISHEET_DESIGN_FILES "/user_size_30.eisheet");

inline std::string readBytes(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<UserCore> fixtureRows() {
  return std::get<std::vector<UserCore>>(parseCoreTable(readBytes(kLaminations + QStringLiteral("/ei30_ei40.json"))));
}

// EI-30 of the fixture drawn to another size: every dimension in proportion, so it passes the checks.
inline UserCore rowOfSize(double size, std::string note = {}) {
  UserCore row = fixtureRows()[0];
  for (const UserCoreField& field : userCoreFields()) field.of(row) *= size / 30;
  row.size = size;
  row.note = std::move(note);
  return row;
}

// Runs `work` on the lamination dialog once it is open and modal.
inline void whenDialogOpens(std::function<void(LaminationDialog&)> work) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, work] {
    auto* dialog = qobject_cast<LaminationDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    work(*dialog);
  });
  timer->start();
}

// Whether `text` holds Chinese (a message of an English window must not).
inline bool hasChinese(const QString& text) {
  for (char32_t ch : text.toUcs4())
    if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x3000 && ch <= 0x303F)) return true;
  return false;
}

// The sizes cboEI lists.
inline QStringList sizesListed(MainWindow& window) {
  auto* combo = qobject_cast<QComboBox*>(window.form().control("cboEI"));
  QStringList sizes;
  for (int i = 0; i < combo->count(); ++i) sizes << combo->itemText(i);
  return sizes;
}

}  // namespace eisheet::testing
