#pragma once
// The questions a save of the lamination table can ask: which of two rows to keep when another
// window changed a row this one changed too, and what to do with a table file that cannot be
// read. Message boxes of standard buttons (retitled), so that tests answer them by button.

#include <QCoreApplication>
#include <QString>

#include "core/user_tables/core_table_merge.h"

class QWidget;

namespace eisheet {

class LaminationQuestions {
  Q_DECLARE_TR_FUNCTIONS(eisheet::LaminationQuestions)

 public:
  // Yes "用这个窗口的", No "用文件里的" (the other window's); true for this window's row.
  static bool keepThisWindowsRow(const CoreRowConflict& conflict, QWidget* parent);

  enum class Unreadable { SaveElsewhere, Replace, Cancel };
  // Save "另存为…", Discard "替换那个文件", Cancel "取消"; `why` is the reader's message.
  static Unreadable askAboutUnreadable(const QString& why, QWidget* parent);
};

}  // namespace eisheet
