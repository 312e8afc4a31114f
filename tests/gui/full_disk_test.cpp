// Every kind of file the program writes, onto a full disk: the earlier file stays whole and the
// failure is reported (a writer that trusted a buffered write would report success here).
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTest>
#include <filesystem>
#include <functional>

#include "window/adviser_dialog/adviser_csv.h"
#include "core/design_file/design_file_io.h"
#include "window/document/sheet_render.h"
#include "full_disk.h"
#include "window/lamination_dialog/lamination_dialog.h"
#include "window/lamination_dialog/lamination_file.h"
#include "window/last_sheet/last_sheet.h"
#include "window/sheet_window/form1.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using namespace eisheet::testing;

QString qs(const fs::path& file) { return QString::fromStdString(file.string()); }

std::vector<UserCore> tableRows() {
  const std::string bytes = fileBytes(fs::path(EISHEET_LAMINATION_FILES) / "ei30_ei40.json");
  return std::get<std::vector<UserCore>>(parseCoreTable(bytes));
}

TEST(FullDisk, EveryFileTheProgramWritesKeepsItsEarlierContentAndTellsWhy) {
  SmallDisk disk(1024);  // room for the earlier files, a PDF among them
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
  Form1 sheet(PrintTargets{{qs(disk / "lines.pdf")}, {qs(disk / "image.pdf")}});
  sheet.setFieldText(Field::txtH, "15");
  const std::vector<UserCore> rows = tableRows();
  LaminationDialog laminations(rows, [](const std::vector<UserCore>&) { return std::nullopt; });
  QStandardItemModel candidates(2, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) candidates.setItem(r, c, new QStandardItem(QString::number(r * 3 + c)));

  // Each writer: its file, and the write that reports its failure (empty when written).
  struct Writer {
    const char* name;
    std::function<QString(const fs::path&)> write;
  };
  const Writer writers[] = {
      {"design.eisheet",
       [&](const fs::path& file) {
         const auto error = saveDesign(file, sheet.design());
         return error ? QString::fromStdString(error->message) : QString();
       }},
      {"last-sheet.eisheet", [&](const fs::path& file) { return keepLastSheet(qs(file), sheet.design()); }},
      {"sheet.pdf", [&](const fs::path& file) { return writeSheetPdf(sheet, {}, qs(file), {}); }},
      {"laminations.json",
       [&](const fs::path& file) { return writeLaminationsFile(qs(file), rows).value_or(QString()); }},
      {"laminations.csv",
       [&](const fs::path& file) { return laminations.exportCsv(qs(file)) ? QString() : laminations.message(); }},
      {"candidates.csv",
       [&](const fs::path& file) {
         QString why;
         return writeAdviserCsv(candidates, qs(file), why) ? QString() : QStringLiteral("not written: ") + why;
       }},
  };
  std::vector<std::string> earlier;
  for (const Writer& writer : writers) {
    const QString error = writer.write(disk / writer.name);
    ASSERT_TRUE(error.isEmpty()) << writer.name << ": " << error.toStdString();
    earlier.push_back(fileBytes(disk / writer.name));
    ASSERT_FALSE(earlier.back().empty()) << writer.name;
  }
  sheet.setFieldText(Field::txtH, "16");  // so that each file would change
  sheet.setFieldText(Field::Text3, QString(200, QChar(0x6539)));
  ASSERT_TRUE(disk.fill());
  for (std::size_t i = 0; i < std::size(writers); ++i) {
    const Writer& writer = writers[i];
    SCOPED_TRACE(writer.name);
    const QString error = writer.write(disk / writer.name);
    EXPECT_FALSE(error.isEmpty()) << "reported as written on a full disk";
    EXPECT_EQ(fileBytes(disk / writer.name), earlier[i]) << "the earlier file was lost";
  }
  // Nothing left behind: the files, the filler.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), {}), static_cast<std::ptrdiff_t>(std::size(writers) + 1));
}

}  // namespace
}  // namespace eisheet
