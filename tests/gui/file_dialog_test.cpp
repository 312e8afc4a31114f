// The window's file dialogs speak the window's language throughout: their titles and filters in
// one language, Qt's own texts translated, the files' dates in the sheet's locale and whole;
// Export PDF proposes the design's name beside it, Open starts in the last folder used.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <optional>

#include "locale/sheet_language.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

bool hasCjk(const QString& text) {
  for (char32_t ch : text.toUcs4())
    if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x3000 && ch <= 0x303F)) return true;
  return false;
}

// An English word of Qt's or the program's beside Chinese: three letters or more, not a file
// pattern's suffix nor "PDF".
bool hasEnglishWord(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\*\\.\\w+|PDF|CSV")));
  return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
}

// Runs `look` on the window's next file dialog until it answers: nothing while the dialog is
// still filling in, else the file to accept (empty: cancel).
class WhenAFileDialogOpens {
 public:
  using Look = std::function<std::optional<QString>(QFileDialog&)>;
  explicit WhenAFileDialogOpens(Look look) : look_(std::move(look)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  bool answered() const { return answered_; }

 private:
  void tick() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || answered_) return;
    std::optional<QString> answer = look_(*dialog);
    if (!answer && ++ticks_ < 250) return;  // its folder is read on a thread of Qt's
    answered_ = true;
    if (!answer || answer->isEmpty()) {
      dialog->reject();
      return;
    }
    // typed as a user types it (selectFile() leaves a focused name field as it is)
    dialog->setDirectory(QFileInfo(*answer).absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(QFileInfo(*answer).fileName());
    static_cast<QDialog*>(dialog)->accept();
  }

  Look look_;
  bool answered_ = false;
  int ticks_ = 0;
  QTimer timer_;
};

struct DialogTexts {
  const char* action;
  const char* chineseTitle;
  const char* englishTitle;
  const char* chineseFilter;
  const char* englishFilter;
};

constexpr DialogTexts kDialogs[] = {
    {"actionOpen", "打开设计", "Open a design", "设计文件 (*.eisheet)", "Design files (*.eisheet)"},
    {"actionSaveAs", "另存为", "Save as", "设计文件 (*.eisheet)", "Design files (*.eisheet)"},
    {"actionExportPdf", "导出 PDF", "Export a PDF", "PDF (*.pdf)", "PDF (*.pdf)"},
};

class FileDialogLanguage : public testing::MainWindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    openWindow();
  }
  void TearDown() override { installSheetLanguage(Language::Chinese); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_P(FileDialogLanguage, TitlesFiltersQtsTextsAndDatesAreInTheWindowsLanguage) {
  const bool chinese = GetParam() == Language::Chinese;
  const QLocale locale = sheetLocale(GetParam());
  // a design in a folder of its own, which the dialogs show
  const QString folder = dir.filePath(QStringLiteral("designs"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString design = QDir(folder).filePath(QStringLiteral("shown.eisheet"));
  ASSERT_TRUE(window->saveDesignTo(design));
  ASSERT_TRUE(QFile::copy(design, QDir(folder).filePath(QStringLiteral("shown.pdf"))));  // for Export PDF's filter
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("inside")));
  for (const DialogTexts& expected : kDialogs) {
    SCOPED_TRACE(expected.action);
    QString title, filter, dateShown, dateWanted, folderType, fileType;
    QStringList qtTexts;
    int dateWidth = 0, columnWidth = 0;
    WhenAFileDialogOpens look([&](QFileDialog& dialog) -> std::optional<QString> {
      dialog.setDirectory(folder);
      auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
      if (!details) return QString();
      const QAbstractItemModel* files = details->model();
      const QModelIndex root = details->rootIndex();
      for (int row = 0; row < files->rowCount(root); ++row) {
        const QString name = files->index(row, 0, root).data().toString();
        if (!name.startsWith(QLatin1String("shown."))) continue;
        title = dialog.windowTitle();
        filter = dialog.nameFilters().join(';');
        for (const QLabel* label : dialog.findChildren<QLabel*>())
          if (label->isVisibleTo(&dialog) && !label->text().isEmpty()) qtTexts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
          if (button->isVisibleTo(&dialog) && !button->text().isEmpty()) qtTexts << button->text();
        qtTexts << files->headerData(3, Qt::Horizontal).toString();
        dateShown = files->index(row, 3, root).data().toString();
        fileType = files->index(row, 2, root).data().toString();
        for (int other = 0; other < files->rowCount(root); ++other)
          if (files->index(other, 0, root).data().toString() == QLatin1String("inside"))
            folderType = files->index(other, 2, root).data().toString();
        dateWanted = locale.toString(QFileInfo(QDir(folder).filePath(name)).lastModified(), QLocale::ShortFormat);
        dateWidth = details->fontMetrics().horizontalAdvance(dateShown);
        columnWidth = details->header()->sectionSize(3);
        return QString();
      }
      return std::nullopt;
    });
    action(expected.action)->trigger();
    ASSERT_TRUE(look.answered());
    EXPECT_EQ(title, QString::fromUtf8(chinese ? expected.chineseTitle : expected.englishTitle));
    EXPECT_EQ(filter, QString::fromUtf8(chinese ? expected.chineseFilter : expected.englishFilter));
    ASSERT_FALSE(qtTexts.isEmpty());
    for (const QString& text : qtTexts)  // Qt's own labels and buttons: "查看：", "取消" ...
      EXPECT_TRUE(chinese ? !hasEnglishWord(text) : !hasCjk(text)) << text.toStdString();
    EXPECT_EQ(dateShown, dateWanted);
    for (const QString& type : {fileType, folderType})  // "EISHEET 文件", "文件夹"
      EXPECT_TRUE(!type.isEmpty() && (chinese ? hasCjk(type) : !hasCjk(type))) << type.toStdString();
    EXPECT_LT(dateWidth, columnWidth) << dateShown.toStdString() << " in a column of " << columnWidth;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FileDialogLanguage, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

class FileDialogFolders : public testing::MainWindowFixture {
 protected:
  void SetUp() override { openWindow(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  // The folder and the file name the next dialog proposes, cancelling it.
  std::pair<QString, QString> proposed(const char* actionName) {
    QString folder, file;
    WhenAFileDialogOpens look([&](QFileDialog& dialog) -> std::optional<QString> {
      folder = dialog.directory().absolutePath();
      file = dialog.selectedFiles().value(0);
      return QString();
    });
    action(actionName)->trigger();
    EXPECT_TRUE(look.answered());
    return {folder, file};
  }
};

TEST_F(FileDialogFolders, ExportPdfProposesTheDesignsNameBesideItAndOpenStartsInTheLastFolderUsed) {
  const QString designs = QDir(dir.filePath(QStringLiteral("designs"))).absolutePath();
  const QString elsewhere = QDir(dir.filePath(QStringLiteral("elsewhere"))).absolutePath();
  ASSERT_TRUE(QDir().mkpath(designs) && QDir().mkpath(elsewhere));
  ASSERT_TRUE(window->saveDesignTo(QDir(designs).filePath(QStringLiteral("mains.12V.eisheet"))));
  EXPECT_EQ(proposed("actionExportPdf"), std::pair(designs, QDir(designs).filePath(QStringLiteral("mains.12V.pdf"))));
  // a design opened through the dialog from elsewhere: a later Open, in a new window too, starts there
  const QString other = QDir(elsewhere).filePath(QStringLiteral("other.eisheet"));
  ASSERT_TRUE(window->saveDesignTo(other));
  ASSERT_TRUE(window->saveDesignTo(QDir(designs).filePath(QStringLiteral("mains.12V.eisheet"))));
  {
    WhenAFileDialogOpens look([&](QFileDialog&) -> std::optional<QString> { return other; });
    action("actionOpen")->trigger();
    ASSERT_TRUE(look.answered());
  }
  ASSERT_EQ(window->currentFile(), other);
  action("actionNew")->trigger();
  EXPECT_EQ(proposed("actionOpen").first, elsewhere);
  window = std::make_unique<MainWindow>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
  window->show();
  EXPECT_EQ(proposed("actionOpen").first, elsewhere);
}

}  // namespace
}  // namespace eisheet
