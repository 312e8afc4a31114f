// Printing through a real CUPS server: run only under tests/cups/with_cups.sh.
// Each suite matches one mode of the wrapper (EISHEET_CUPS_MODE) and skips in the others.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "cups_support.h"

namespace {

using namespace eisheet::cups;

class CupsQueue : public ::testing::Test {
protected:
  void SetUp() override {
    if (env("EISHEET_CUPS_MODE") != "queue")
      GTEST_SKIP() << "needs tests/cups/with_cups.sh (default mode)";
    // A fresh file per test: the backend replaces it only when a job has finished.
    QFile::remove(env("EISHEET_CUPS_OUT"));
  }
};

class CupsNoPrinter : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    if (env("EISHEET_CUPS_MODE") != GetParam())
      GTEST_SKIP() << "needs tests/cups/with_cups.sh mode " << GetParam();
  }
};

TEST_F(CupsQueue, DefaultPrinterIsTheTestQueue) {
  EXPECT_TRUE(QPrinterInfo::availablePrinterNames().contains(env("EISHEET_CUPS_QUEUE")));
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), env("EISHEET_CUPS_QUEUE"));
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  ASSERT_FALSE(info.isNull());
  EXPECT_TRUE(info.isDefault());
}

TEST_F(CupsQueue, PrintsChineseTextOnTwoPages) {
  const QString font = chineseFont();
  ASSERT_FALSE(font.isEmpty()) << "install fonts-arphic-ukai or fonts-wqy-microhei";

  QPrinter printer(QPrinterInfo::defaultPrinter());
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  ASSERT_TRUE(printer.outputFileName().isEmpty());

  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  painter.setFont(QFont(font, 14));
  painter.drawText(100, 100, QString::fromUtf8("变压器设计 page one 230 V"));
  painter.drawLine(100, 120, 500, 120);
  ASSERT_TRUE(printer.newPage());
  painter.drawText(100, 100, QString::fromUtf8("铁芯与线圈 page two 50 Hz"));
  ASSERT_TRUE(painter.end());

  const QString text = waitAndExtractText();
  EXPECT_TRUE(text.contains(QString::fromUtf8("变压器设计 page one 230 V"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("铁芯与线圈 page two 50 Hz"))) << text.toStdString();
  EXPECT_EQ(text.count(QChar('\f')), 2) << "pages";

  ToolResult info = runTool("pdfinfo", {env("EISHEET_CUPS_OUT")});
  EXPECT_TRUE(info.out.contains("(A4)")) << info.out.toStdString();
}

TEST_F(CupsQueue, SuccessiveJobsEachReplaceTheOutput) {
  for (const char *word : {"first", "second"}) {
    QFile::remove(env("EISHEET_CUPS_OUT"));
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    painter.drawText(100, 100, QString::fromUtf8(word));
    ASSERT_TRUE(painter.end());
    EXPECT_EQ(waitAndExtractText().trimmed(), QString::fromUtf8(word));
  }
}

// Pins Qt's behaviour: a job the server refuses still ends "successfully" in QPainter.
// The window has to find out some other way (e.g. libcups' cupsLastError() right after end()).
TEST_F(CupsQueue, QtDoesNotReportARefusedJob) {
  const QString queue = env("EISHEET_CUPS_QUEUE");
  ASSERT_EQ(runTool("cupsreject", {queue}).exitCode, 0);
  QPrinter printer(QPrinterInfo::defaultPrinter());
  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  painter.drawText(100, 100, "refused");
  EXPECT_TRUE(painter.end());
  EXPECT_NE(printer.printerState(), QPrinter::Error);
  EXPECT_EQ(runTool("cupsaccept", {queue}).exitCode, 0);
  EXPECT_TRUE(runTool("lpstat", {"-o"}).out.trimmed().isEmpty());
  EXPECT_FALSE(QFile::exists(env("EISHEET_CUPS_OUT")));
}

// No printer (empty server, or no server): Qt falls back to its PDF engine without a
// file name, and QPainter::begin() fails. Nothing is written anywhere.
TEST_P(CupsNoPrinter, BeginFailsWithoutDefaultPrinter) {
  EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
  EXPECT_TRUE(QPrinterInfo::defaultPrinterName().isEmpty());
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  EXPECT_TRUE(info.isNull());

  QPrinter printer(info);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_TRUE(printer.outputFileName().isEmpty());
  QPainter painter;
  EXPECT_FALSE(painter.begin(&printer));
  EXPECT_FALSE(painter.isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, CupsNoPrinter, ::testing::Values("noqueue", "down"),
                         [](const auto &i) { return std::string(i.param); });

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
