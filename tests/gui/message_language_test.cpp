// One language per run: the window's error boxes say what stopped a run or what is wrong with a
// design file in the sheet's language; in English they hold no Chinese, in Chinese the engine's
// English stays only beside a design file's fault, in parentheses, as the batch mode prints it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <cerrno>
#include <fstream>

#include "core/calc/numbers.h"
#include "core/design_file/design_file_io.h"
#include "core/file_access/file_writer.h"
#include "dialog_script.h"
#include "window/engine_messages/engine_messages.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

using testing::DialogScript;

// Provokes faults in design files and in runs, and checks the wording each gets in Chinese and in
// English. The first test needs no window: it collects errors from the loader and the saver and
// turns them into text directly, while the other two read the boxes a window shows. The language
// belongs to the whole process, so a test sets it with use() before it opens a window, and
// TearDown puts Chinese back for whatever runs next. hasCjk is the measure of whether Chinese has
// slipped into a text.
bool hasCjk(const QString& text) {
  // Works on whole code points, so a character outside the 16-bit range is not seen as two halves.
  // Full-width signs such as "：" count as Chinese, but curly quotes and "…" lie outside the ranges
  // and do not.
  for (char32_t ch : text.toUcs4())
    if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x3000 && ch <= 0x303F)) return true;
  return false;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

class MessageLanguage : public testing::MainWindowFixture {
 protected:
  void TearDown() override { installSheetLanguage(Language::Chinese); }
  // Qt posts language change events to open windows when a translator is exchanged. Sending them
  // at once, with null standing for any receiver, means a window shows the new language before the
  // next statement.
  void use(Language language) {
    ASSERT_TRUE(installSheetLanguage(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void write(const char* name, const std::string& bytes) {
    std::ofstream(file(name).toStdString(), std::ios::binary) << bytes;
  }
  // The engine's message for each fault a design file can have, from real files.
  std::vector<DesignError> designFaults() {
    const std::string head = R"({"format": "eisheet design", "version": 1, )";
    // Each entry is shaped to bring out one particular complaint. In nul.eisheet the zero byte is
    // added as a string of length 1, because inside a plain literal it would end the text and the
    // bytes after it would be lost.
    const std::pair<const char*, std::string> files[] = {
        {"field.eisheet", head + R"("fields": {"txtFoo": "1"}})"},
        {"value.eisheet", head + R"("fields": {"txtH": 1}})"},
        {"fields.eisheet", head + R"("fields": []})"},
        {"frame.eisheet", head + R"("options": {"Frame9": "opt9"}})"},
        {"option.eisheet", head + R"("options": {"Frame1": "opt99"}})"},
        {"other_frame.eisheet", head + R"("options": {"Frame1": "opt9"}})"},
        {"option_value.eisheet", head + R"("options": {"Frame1": 3}})"},
        {"options.eisheet", head + R"("options": 3})"},
        {"drawn.eisheet", head + R"("drawn": 3})"},
        {"drawn_line.eisheet", head + R"("drawn": ["a", 2]})"},
        {"entry.eisheet", head + R"("colour": 1})"},
        {"json.eisheet", "{\"format\": "},
        {"utf8.eisheet", head + "\"fields\": {\"Text3\": \"caf\xe9\"}}"},
        {"object.eisheet", "[1]"},
        {"format.eisheet", R"({"format": "other"})"},
        {"version.eisheet", R"({"format": "eisheet design", "version": "1"})"},
        {"newer.eisheet", R"({"format": "eisheet design", "version": 7})"},
        {"deep.eisheet", head + R"("fields": {"txtH": {"a": [1]}}})"},
        {"big.eisheet", head + "\"drawn\": [\"" + std::string(kMaxDesignBytes, 'x') + "\"]}"},
        {"nul.eisheet", head + R"("drawn": []})" + std::string(1, '\0') + "{{{"},
        {"twice.eisheet", head + R"("fields": {"txtH": "15", "txtH": "99"}})"},
    };
    std::vector<DesignError> faults;
    for (const auto& [name, bytes] : files) {
      write(name, bytes);
      // std::get throws if the loader accepts the file, so a case that no longer counts as a fault
      // stops the test instead of dropping out of the list.
      faults.push_back(std::get<DesignError>(loadDesign(file(name).toStdString())));
    }
    QDir(dir.path()).mkdir("folder.eisheet");
    faults.push_back(std::get<DesignError>(loadDesign(file("folder.eisheet").toStdString())));
    faults.push_back(std::get<DesignError>(loadDesign(file("missing.eisheet").toStdString())));
    faults.push_back(*saveDesign(file("gone/x.eisheet").toStdString(), Design{}));
    faults.push_back(*saveDesign(file("folder.eisheet").toStdString(), Design{}));
    write("read-only.eisheet", head + "}");
    // Has to follow the write above, which needs the permission taken away here.
    QFile::setPermissions(file("read-only.eisheet"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    faults.push_back(*saveDesign(file("read-only.eisheet").toStdString(), Design{}));
    ::mkfifo(file("fifo.eisheet").toLocal8Bit().constData(), 0644);
    // A plain blocking open of a FIFO waits until something opens the other end, and nothing does
    // here. Saving and loading must therefore report the fault without waiting.
    faults.push_back(*saveDesign(file("fifo.eisheet").toStdString(), Design{}));
    faults.push_back(std::get<DesignError>(loadDesign(file("fifo.eisheet").toStdString())));
    return faults;
  }
};

TEST_F(MessageLanguage, EveryDesignFileFaultIsInTheSheetsLanguage) {
  // openWindow normally makes this check, but this test does not call it and still writes its
  // files to the folder.
  ASSERT_TRUE(dir.isValid());
  const std::vector<DesignError> faults = designFaults();
  for (const DesignError& fault : faults) {
    SCOPED_TRACE(fault.message.substr(0, 200));
    const QString engine = qs(fault.message);
    // An error carries both a finished English text and the message it was made from. They must
    // agree, since the translation starts from the latter.
    EXPECT_EQ(fault.message, englishText(fault.what));
    use(Language::English);
    EXPECT_EQ(designMessageText(fault.what), engine);  // the English is the engine's own
    use(Language::Chinese);
    const QString chinese = designMessageText(fault.what);
    EXPECT_TRUE(chinese.endsWith(QStringLiteral(" (") + engine + QLatin1Char(')'))) << chinese.toStdString();
    // Cuts off the engine's part to leave the Chinese alone. The 3 is the space and opening
    // parenthesis before the engine's text and the closing one after it.
    const QString own = chinese.left(chinese.size() - engine.size() - 3);
    EXPECT_TRUE(hasCjk(own)) << own.toStdString();
    // The file's name must open the Chinese text unchanged. From an engine text "a.eisheet": not
    // JSON, section() keeps everything before the closing quote, and the quote then returns with a
    // full-width colon.
    EXPECT_TRUE(own.startsWith(engine.section(QStringLiteral("\": "), 0, 0) + QStringLiteral("\"："))) << own.toStdString();
  }
  // the system's words too, whichever the error
  use(Language::Chinese);
  // The translation is chosen by the error number. A number with no translation, as EXDEV here,
  // gives back the words passed in.
  EXPECT_EQ(systemErrorText(ENOENT, QStringLiteral("No such file or directory")), QString::fromUtf8("此文件或目录不存在"));
  EXPECT_EQ(systemErrorText(EROFS, QStringLiteral("Read-only file system")), QString::fromUtf8("只读文件系统"));
  EXPECT_EQ(systemErrorText(EXDEV, QStringLiteral("words of no known error")), "words of no known error");
  // and the file access's own causes, from the writer's refusals
  auto causeOf = [&](const char* name) {
    const std::optional<FileFault> fault = writeFileWhole(file(name).toStdString(), "x");
    return fault ? fileCauseText(fault->what) : QStringLiteral("(written)");
  };
  // (a folder that cannot be made, as the writer words it: no file system at hand refuses one to root)
  const Message noFolder = within(MessageId::CannotBeSavedBecause, {}, systemMessage(MessageId::FolderCannotBeMade, ENOTDIR));
  // This file and the FIFO used below were left in the folder by designFaults, so that call has to
  // come first.
  EXPECT_EQ(causeOf("read-only.eisheet"), QString::fromUtf8("该文件是只读的"));
  EXPECT_EQ(fileCauseText(noFolder), QString::fromUtf8("无法建立其文件夹：不是一个目录"));
  use(Language::English);
  EXPECT_EQ(causeOf("fifo.eisheet"), "it is not a regular file");
  // The same message object was worded in Chinese above, so the language is applied when the text
  // is made, not when the message is built.
  EXPECT_EQ(fileCauseText(noFolder), "its folder cannot be made: Not a directory");
}

// One bad entry and the wording expected for it. Both texts are fragments looked for inside the
// box, so they need not cover the whole message.
struct StopCase {
  Field field;
  const char* text;
  const char* chinese;  // the message's Chinese, after the kind
  const char* english;  // its English
};

TEST_F(MessageLanguage, AStoppedRunIsToldInTheSheetsLanguageOnly) {
  // 1e999 is written like a number but exceeds the largest double, about 1.8e308, so it must get a
  // different message from "abc". EI 30 is a valid number that the table does not hold.
  const StopCase cases[] = {
      {Field::txtH, "abc", "铁心迭厚 (txtH) 中的 “abc” 不是数字", "(txtH) holds \"abc\", which is not a number"},
      {Field::txtI2, "1e999", "(txtI2) 中的 “1e999” 超出了计算的范围",
       "(txtI2) holds \"1e999\", a number beyond the range of the calculation"},
      {Field::cboEI, "30", "表中没有铁心规格 EI 30", "the lamination size EI 30 is not one of the table's sizes"},
  };
  for (Language language : {Language::Chinese, Language::English}) {
    use(language);
    // Runs once for each language, after it is set. The second call replaces the first window, so
    // the English boxes come from a window created in English.
    openWindow();
    for (const StopCase& c : cases) {
      SCOPED_TRACE(fieldName(c.field));
      // Returns to the new sheet, so the bad text of the case before cannot stop this run first.
      form().setDesign(Design{});
      form().setFieldText(c.field, QString::fromUtf8(c.text));
      DialogScript box({DialogScript::closeMessage()});
      form().cmdcaculate_Click();
      ASSERT_EQ(box.messages().size(), 1);
      const QString text = box.messages().front();
      // The text after the first blank line. The Chinese checks look only at this part, while the
      // English one searches the whole box, heading included, for Chinese characters.
      const QString body = text.section(QStringLiteral("\n\n"), 1);  // after the kind
      if (language == Language::Chinese) {
        EXPECT_TRUE(body.contains(QString::fromUtf8(c.chinese))) << text.toStdString();
        EXPECT_FALSE(body.contains(QStringLiteral(" holds ")) || body.contains(QStringLiteral("lamination"))) << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.english))) << text.toStdString();
        EXPECT_FALSE(hasCjk(text)) << text.toStdString();
      }
    }
  }
}

TEST_F(MessageLanguage, ABadFileInAnEnglishSheetIsToldInEnglishOnly) {
  use(Language::English);
  openWindow();
  write("field.eisheet", R"({"format": "eisheet design", "version": 1, "fields": {"txtFoo": "1"}})");
  // One fault found in the file's content and one reported by the system, since their words come
  // from different places.
  for (const QString& name : {file("field.eisheet"), file("missing.eisheet")}) {
    DialogScript box({DialogScript::closeMessage()});
    EXPECT_FALSE(window->openDesign(name));
    ASSERT_EQ(box.messages().size(), 1);
    EXPECT_FALSE(hasCjk(box.messages().front())) << box.messages().front().toStdString();
    EXPECT_TRUE(box.messages().front().contains(name));
  }
  // Switches the language under the open window: the next box must follow it, including the
  // system's reason for the failure.
  use(Language::Chinese);
  DialogScript box({DialogScript::closeMessage()});
  EXPECT_FALSE(window->openDesign(file("missing.eisheet")));
  ASSERT_EQ(box.messages().size(), 1);
  EXPECT_TRUE(box.messages().front().contains(QString::fromUtf8("无法读取：此文件或目录不存在"))) << box.messages().front().toStdString();
}

}  // namespace
}  // namespace eisheet
