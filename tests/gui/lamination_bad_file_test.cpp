// A lamination table the program cannot read is never written over: at the start, on opening a
// design that brings a row and on 铁心表's OK the window says so and leaves the file's bytes as
// they were; the table goes to another file, or replaces that one, only when the user says so.
// A table the reader would refuse (a CSV import of 3000 rows) is refused at OK with the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "dialog_script.h"
#include "file_dialog_script.h"
#include "lamination_test_support.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "core/user_tables/core_table_csv.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::FileDialogScript;
using testing::readBytes;
using testing::rowOfSize;
using testing::whenDialogOpens;

class UnreadableTable : public testing::MainWindowFixture {
 protected:
  QString tableFile() const { return dir.filePath(QStringLiteral("data/laminations.json")); }
  void openWith(const std::string& bytes) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    std::ofstream(tableFile().toStdString(), std::ios::binary) << bytes;
    openWindow();
    window->useLaminationsFile(tableFile());
  }
  // The warning the window opens with; closed.
  QString startWarning() {
    QMessageBox* box = nullptr;
    for (int i = 0; i < 100 && !box; ++i) {
      QTest::qWait(10);
      box = window->findChild<QMessageBox*>(QStringLiteral("laminationTableError"));
    }
    if (!box) return {};
    const QString text = box->text();
    box->accept();
    return text;
  }
  struct Confirmed {
    bool closed = false;  // the dialog closed: the table was saved somewhere
    QString message;      // the dialog's, when it stayed
    QStringList boxNames, boxTexts;
    int unanswered = 0;
  };
  // 铁心表 → OK, its boxes answered by `answers`, a file dialog by `files`.
  Confirmed confirm(std::vector<DialogScript::Step> answers, QStringList files = {},
                    std::function<void(LaminationDialog&)> edit = {}) {
    Confirmed seen;
    whenDialogOpens([&](LaminationDialog& dialog) {
      if (edit) edit(dialog);
      {
        DialogScript script(answers);
        FileDialogScript fileDialogs(files);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        seen.boxNames = script.boxNames();
        seen.boxTexts = script.messages();
        seen.unanswered = script.unexpected() + static_cast<int>(!script.finished());
      }
      seen.closed = !dialog.isVisible();
      if (!seen.closed) {
        seen.message = dialog.message();
        dialog.reject();
      }
    });
    window->openLaminationTable();
    return seen;
  }
  std::vector<UserCore> rowsIn(const QString& file) const {
    const auto parsed = parseCoreTable(readBytes(file));
    if (const auto* error = std::get_if<CoreTableError>(&parsed)) ADD_FAILURE() << error->message;
    return std::get_if<std::vector<UserCore>>(&parsed) ? std::get<std::vector<UserCore>>(parsed) : std::vector<UserCore>{};
  }
};

struct BadTable {
  const char* name;
  std::string bytes;
  const char* reason;  // in the reader's message
};

std::vector<BadTable> badTables() {
  const std::vector<UserCore> rows = {rowOfSize(19), rowOfSize(22), rowOfSize(30)};
  std::vector<UserCore> badRow = rows;
  badRow[1].tongueWidth = 30;
  std::vector<UserCore> noted = rows;
  noted[0].note = "Mueller";
  std::string latin1 = writeCoreTable(noted);
  latin1.replace(latin1.find("Mueller"), 7, "M\xfcller");
  std::string newer = writeCoreTable(rows);
  newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
  return {
      {"a bad row", writeCoreTable(badRow), "row 2 (size 22): \"tongueWidth\""},
      {"too large", writeCoreTable(rows) + std::string(kMaxCoreTableBytes, ' '), "larger than 1024 KiB"},
      {"not UTF-8", latin1, "not UTF-8"},
      {"a newer version", newer, "made by a newer eisheet"},
  };
}

TEST_F(UnreadableTable, IsLeftAsItIsAndTheUserIsTold) {
  for (const BadTable& bad : badTables()) {
    SCOPED_TRACE(bad.name);
    openWith(bad.bytes);
    const QString warned = startWarning();
    EXPECT_TRUE(warned.contains(QString::fromUtf8(bad.reason))) << warned.toStdString();
    EXPECT_TRUE(warned.contains(QStringLiteral("文件保持原样"))) << warned.toStdString();

    {  // a design that brings its row: used here, not written
      DialogScript script({DialogScript::closeMessage()});
      ASSERT_TRUE(window->openDesign(testing::kUserDesign));
      EXPECT_EQ(script.boxNames(), QStringList{QStringLiteral("laminationTableUnreadable")});
      ASSERT_EQ(script.messages().size(), 1);
      EXPECT_TRUE(script.messages()[0].contains(QString::fromUtf8(bad.reason))) << script.messages()[0].toStdString();
    }
    EXPECT_EQ(readBytes(tableFile()), bad.bytes);
    EXPECT_EQ(testing::sizesListed(*window).mid(14), QStringList{QStringLiteral("30")});
    form().cmdcaculate_Click();
    EXPECT_FALSE(form().lastError().has_value());

    // 铁心表 → OK asks; cancelled, the dialog stays and says why
    Confirmed seen = confirm({DialogScript::press(QMessageBox::Cancel)});
    EXPECT_EQ(seen.boxNames, QStringList{QStringLiteral("laminationTableUnreadable")});
    EXPECT_EQ(seen.unanswered, 0);
    EXPECT_FALSE(seen.closed);
    EXPECT_TRUE(seen.message.contains(QString::fromUtf8(bad.reason))) << seen.message.toStdString();
    EXPECT_EQ(readBytes(tableFile()), bad.bytes);

    // saved under another name: that file has the window's rows, the table's is as it was
    const QString elsewhere = dir.filePath(QStringLiteral("mine.json"));
    seen = confirm({DialogScript::press(QMessageBox::Save)}, {elsewhere});
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(seen.unanswered, 0);
    EXPECT_EQ(rowsIn(elsewhere), std::vector<UserCore>{testing::fixtureRows()[0]});
    EXPECT_EQ(readBytes(tableFile()), bad.bytes);

    // replaced, as the user chose
    seen = confirm({DialogScript::press(QMessageBox::Discard)});
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(rowsIn(tableFile()), std::vector<UserCore>{testing::fixtureRows()[0]});
    window.reset();
    QFile::remove(elsewhere);
  }
}

TEST_F(UnreadableTable, OnceMendedItIsSavedToAgain) {
  openWith(badTables().front().bytes);
  startWarning();
  std::ofstream(tableFile().toStdString(), std::ios::binary) << writeCoreTable(std::vector<UserCore>{rowOfSize(40)});
  DialogScript script({});
  ASSERT_TRUE(window->openDesign(testing::kUserDesign));
  EXPECT_TRUE(script.seen().isEmpty()) << script.seen().join(' ').toStdString();
  EXPECT_EQ(rowsIn(tableFile()), (std::vector<UserCore>{testing::fixtureRows()[0], rowOfSize(40)}));
  EXPECT_EQ(testing::sizesListed(*window).mid(14), (QStringList{QStringLiteral("30"), QStringLiteral("40")}));
}

TEST_F(UnreadableTable, AnEnglishWindowSaysItInEnglish) {
  ASSERT_TRUE(installSheetLanguage(Language::English));
  openWith(badTables().front().bytes);
  const QString warned = startWarning();
  EXPECT_TRUE(warned.contains(QStringLiteral("left as it is"))) << warned.toStdString();
  EXPECT_FALSE(testing::hasChinese(warned)) << warned.toStdString();
  QStringList said;
  {
    DialogScript script({DialogScript::closeMessage()});
    ASSERT_TRUE(window->openDesign(testing::kUserDesign));
    said = script.messages();
  }
  const Confirmed seen = confirm({DialogScript::press(QMessageBox::Cancel)});
  said += seen.boxTexts;
  said << seen.message;
  EXPECT_EQ(said.size(), 3);
  for (const QString& text : said) EXPECT_FALSE(testing::hasChinese(text)) << text.toStdString();
  ASSERT_TRUE(installSheetLanguage(Language::Chinese));
}

TEST_F(UnreadableTable, ATableTheReaderWouldRefuseIsRefusedAtOk) {
  const std::string empty = writeCoreTable({});
  openWith(empty);
  std::vector<UserCore> many;
  for (int i = 0; i < 3000; ++i) many.push_back(rowOfSize(1000 + i));
  const QString csv = dir.filePath(QStringLiteral("many.csv"));
  std::ofstream(csv.toStdString(), std::ios::binary) << writeCoreCsv(many);
  const Confirmed seen = confirm({}, {}, [&csv](LaminationDialog& dialog) { EXPECT_TRUE(dialog.importCsv(csv)); });
  EXPECT_FALSE(seen.closed);
  EXPECT_TRUE(seen.boxNames.isEmpty());
  EXPECT_TRUE(seen.message.contains(QStringLiteral("larger than 1024 KiB"))) << seen.message.toStdString();
  EXPECT_TRUE(seen.message.contains(QStringLiteral("3000 rows"))) << seen.message.toStdString();
  EXPECT_EQ(readBytes(tableFile()), empty);
  EXPECT_EQ(testing::sizesListed(*window).size(), 14);
}

}  // namespace
}  // namespace eisheet
