// The window Form1 printing on the default printer of a private CUPS server: run only under
// tests/cups/with_cups.sh. Each suite matches one mode of the wrapper and skips in the others.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/calculation.h"
#include "core/commands/calculate.h"
#include "cups_support.h"
#include "window/document/sheet_render.h"
#include "window/print/document_printer.h"
#include "gui/page_checks.h"
#include "gui/dialog_script.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"
#include "test_platform.h"

namespace eisheet {
namespace {

using namespace eisheet::cups;
using eisheet::testing::DialogScript;
using eisheet::testing::RecordingPlatform;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Return codes of the event loop other than a quit's 0.
constexpr int kBodyReturned = 90;  // the test body ended and nothing quit the application
constexpr int kTimedOut = 91;

// Runs `body` inside QApplication::exec(), as the program runs the window, and returns exec's
// result: 0 when something quit the application (Exit does).
int runInEventLoop(const std::function<void()>& body, int timeoutMs = 120000) {
  // A quit left over from an earlier test must not end this loop before `body` runs.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  // A fallback exit() after a quit would replace the quit's result.
  struct QuitSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == qApp && event->type() == QEvent::Quit) seen = true;
      return false;
    }
  } quit;
  qApp->installEventFilter(&quit);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
  watchdog.start(timeoutMs);
  // Closing the last window quits a moment later, through a posted event.
  QTimer returned;
  returned.setSingleShot(true);
  QObject::connect(&returned, &QTimer::timeout, [&] {
    if (!quit.seen) QCoreApplication::exit(kBodyReturned);
  });
  bool ran = false;
  QTimer::singleShot(0, qApp, [&] {
    ran = true;
    body();
    returned.start(2000);
  });
  const int rc = QApplication::exec();
  qApp->removeEventFilter(&quit);
  EXPECT_TRUE(ran) << "the event loop ended before the test body ran";
  return rc;
}

// The object names of the message boxes shown while it lives (DialogScript answers them).
class MessageBoxNames : public QObject {
 public:
  MessageBoxNames() { qApp->installEventFilter(this); }
  ~MessageBoxNames() override { qApp->removeEventFilter(this); }
  QStringList names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched)) names << box->objectName();
    return false;
  }
};

// What this process writes to stderr while it lives (the window's messages at program end).
class StderrCapture {
 public:
  StderrCapture() {
    file_.open();
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_.handle(), STDERR_FILENO);
  }
  ~StderrCapture() { restore(); }
  QString text() {
    restore();
    file_.seek(0);
    return QString::fromUtf8(file_.readAll());
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  QTemporaryFile file_;
  int saved_ = -1;
};

// The default sheet with `options` selected and `texts` set, as the window and the engine
// both start from it.
struct SheetSetup {
  std::vector<Option> options;
  std::map<Field, std::string> texts;
};

DesignSheet engineSheet(const SheetSetup& setup) {
  DesignSheet sheet;
  for (Option o : setup.options) sheet.select(o);
  for (const auto& [field, text] : setup.texts) sheet.setText(field, text);
  return sheet;
}

void apply(Form1& form, const SheetSetup& setup) {
  for (Option o : setup.options) form.check(o);
  for (const auto& [field, text] : setup.texts) form.setFieldText(field, qs(text));
}

// The lines of a job's PDF, blanks included but for those at the ends of lines.
QStringList printedLines(int job) {
  QString problem;
  const QStringList lines = pdfLinesWithBlanks(jobFile(job), &problem);
  EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
  return lines;
}

// The data lines the engine prints over `runs` runs of the sheet, with the window's date.
QStringList engineDataLines(const SheetSetup& setup, int runs, const QString& date) {
  DesignSheet sheet = engineSheet(setup);
  RecordingPlatform platform;
  for (int i = 0; i < runs; ++i) EXPECT_FALSE(calculate(sheet, platform).has_value());
  QStringList lines;
  // blanks at the end of a line leave no trace on paper
  static const QRegularExpression trailing(QStringLiteral("\\s+$"));
  for (const std::string& line : platform.printed) {
    QString text = line == testing::kTestDate ? date : qs(line);
    lines << text.remove(trailing);
  }
  return lines;
}

class CupsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (env("EISHEET_CUPS_MODE") != "queue") GTEST_SKIP() << "needs tests/cups/with_cups.sh (default mode)";
    ASSERT_FALSE(chineseFont().isEmpty()) << "install fonts-arphic-ukai or fonts-wqy-microhei";
    QFile::remove(env("EISHEET_CUPS_OUT"));
    jobsBefore = jobIds();
    filesBefore = jobFiles();
    form = std::make_unique<Form1>();  // PrintTargets{}: the default printer
    form->show();
  }
  void TearDown() override {
    form.reset();
    QApplication::setQuitOnLastWindowClosed(true);
    if (rejecting) runTool("cupsaccept", {env("EISHEET_CUPS_QUEUE")});
  }

  // Jobs the server got since the test started.
  QList<int> newJobs() const {
    QList<int> ids = (jobIds() - jobsBefore).values();
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  bool nothingPrinted() const {
    return newJobs().isEmpty() && !QFile::exists(env("EISHEET_CUPS_OUT")) && jobFiles() == filesBefore;
  }
  void reject() {
    ASSERT_EQ(runTool("cupsreject", {env("EISHEET_CUPS_QUEUE")}).exitCode, 0);
    rejecting = true;
  }
  void accept() {
    ASSERT_EQ(runTool("cupsaccept", {env("EISHEET_CUPS_QUEUE")}).exitCode, 0);
    rejecting = false;
  }

  QSet<int> jobsBefore;
  QStringList filesBefore;
  std::unique_ptr<Form1> form;
  bool rejecting = false;
};

TEST_F(CupsWindow, DataLinesOfTwoRunsAreOneJobThatExitCompletes) {
  const SheetSetup setup{{Option::opt12}, {}};
  QApplication::setQuitOnLastWindowClosed(false);  // only Exit itself may end the loop
  bool exited = false;
  const int rc = runInEventLoop([&] {
    apply(*form, setup);
    for (int run = 0; run < 2; ++run) {
      DialogScript none({});
      form->cmdcaculate_Click();
      ASSERT_FALSE(form->lastError().has_value()) << form->lastError()->message;
      ASSERT_EQ(none.unexpected(), 0);
    }
    EXPECT_TRUE(form->dataLineDocumentOpen());
    // nothing reaches the server before the program ends
    EXPECT_TRUE(nothingPrinted());
    exited = true;
    form->cmdexit_Click();
  });
  ASSERT_TRUE(exited);
  EXPECT_EQ(rc, 0) << "Exit quits the application";
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->dataLineDocumentOpen());

  const QList<int> jobs = newJobs();
  ASSERT_EQ(jobs.size(), 1) << "one document for both runs";
  ASSERT_TRUE(waitDrained(jobFile(jobs.front())));
  const QStringList printed = printedLines(jobs.front());
  const QStringList expected = engineDataLines(setup, 2, form->fieldText(Field::txtRO));
  ASSERT_EQ(expected.size(), 40);  // 20 lines a run
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(newJobs(), jobs) << "no further job after Exit";
}

TEST_F(CupsWindow, ClosingTheWindowCompletesTheDataLines) {
  const SheetSetup setup{{Option::opt12}, {}};
  const int rc = runInEventLoop([&] {
    apply(*form, setup);
    form->cmdcaculate_Click();
    ASSERT_FALSE(form->lastError().has_value());
    EXPECT_TRUE(newJobs().isEmpty());
    form->close();  // the last window: the application quits
  });
  EXPECT_EQ(rc, 0);
  const QList<int> jobs = newJobs();
  ASSERT_EQ(jobs.size(), 1);
  ASSERT_TRUE(waitDrained(jobFile(jobs.front())));
  EXPECT_EQ(printedLines(jobs.front()), engineDataLines(setup, 1, form->fieldText(Field::txtRO)));
}

TEST_F(CupsWindow, NothingIsPrintedWithoutTheOption) {
  const int rc = runInEventLoop([&] {
    ASSERT_TRUE(form->isChecked(Option::opt13));
    form->cmdcaculate_Click();
    form->cmdcaculate_Click();
    ASSERT_FALSE(form->lastError().has_value());
    EXPECT_FALSE(form->dataLineDocumentOpen());
    form->cmdexit_Click();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(nothingPrinted());
}

TEST_F(CupsWindow, NothingIsPrintedWhenTheWindingsDoNotFit) {
  const int rc = runInEventLoop([&] {
    apply(*form, {{Option::opt12}, {{Field::txtd10, "0.5"}}});
    form->cmdcaculate_Click();
    ASSERT_FALSE(form->lastError().has_value());
    EXPECT_EQ(form->drawnLines(), QStringList{qs(std::string(kNoFitMessage))});
    EXPECT_FALSE(form->dataLineDocumentOpen());
    form->cmdexit_Click();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(nothingPrinted());
}

TEST_F(CupsWindow, PrintSendsTheWindowAsOneImageOnOnePage) {
  form->cmdcaculate_Click();
  ASSERT_FALSE(form->lastError().has_value());
  {
    DialogScript none({});
    form->cmdPrint_Click();
    EXPECT_EQ(none.unexpected(), 0);
  }
  ASSERT_FALSE(form->lastError().has_value()) << form->lastError()->message;
  const QList<int> jobs = newJobs();
  ASSERT_EQ(jobs.size(), 1);
  const QString file = jobFile(jobs.front());
  ASSERT_TRUE(waitDrained(file));
  EXPECT_EQ(pdfPages(file), 1);
  // pdfimages -list: two header lines, then one line per image
  const QStringList images = runTool("pdfimages", {"-list", file}).out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString();
  EXPECT_TRUE(images[2].contains(QRegularExpression(QStringLiteral("\\b786\\s+578\\b"))))
      << images[2].toStdString();

  // the page shows the window: the red instruction box stands on it
  QTemporaryDir dir;
  ASSERT_EQ(runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", file, dir.filePath("page")}).exitCode, 0);
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(eisheet::testing::strongRedPixels(page), 50);
}

// The sheet's document (打印到… on the default printer) reaches the queue as text and vectors,
// as the exported PDF is: no picture of a caption.
TEST_F(CupsWindow, TheDocumentReachesThePrinterAsText) {
  form->cmdcaculate_Click();
  ASSERT_FALSE(form->lastError().has_value());
  DocumentPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  ASSERT_TRUE(paintSheetDocument(*form, {}, printer));
  const QList<int> jobs = newJobs();
  ASSERT_EQ(jobs.size(), 1);
  const QString file = jobFile(jobs.front());
  ASSERT_TRUE(waitDrained(file));
  EXPECT_EQ(pdfPages(file), 2) << "the sheet and its build-up";
  const QStringList images = runTool("pdfimages", {"-list", file}).out.split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();
  const QString text = pdfText(file).remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(text.contains(QStringLiteral("变压器技术数据单"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("绕组排布"))) << text.toStdString();
  EXPECT_LT(QFileInfo(file).size(), 2 * 1024 * 1024);
}

// Qt reports nothing when the server refuses a job; the window asks libcups.
TEST_F(CupsWindow, PrintReportsAJobTheQueueRefuses) {
  reject();
  {
    DialogScript script({DialogScript::closeMessage()});
    MessageBoxNames boxes;
    form->cmdPrint_Click();
    EXPECT_EQ(boxes.names, QStringList{"errorMessage"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains("the printer refused the job"))
        << script.messages().front().toStdString();
  }
  ASSERT_TRUE(form->lastError().has_value());
  EXPECT_EQ(form->lastError()->kind, ErrorKind::PrinterFailure);
  EXPECT_TRUE(nothingPrinted());

  // once the queue takes jobs again, so does Print, with no stale error
  accept();
  form->cmdPrint_Click();
  EXPECT_FALSE(form->lastError().has_value()) << form->lastError()->message;
  const QList<int> jobs = newJobs();
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_TRUE(waitDrained(jobFile(jobs.front())));
}

TEST_F(CupsWindow, DataLinesTheQueueRefusesAtExitAreReportedOnStderr) {
  StderrCapture capture;
  const int rc = runInEventLoop([&] {
    apply(*form, {{Option::opt12}, {}});
    form->cmdcaculate_Click();
    ASSERT_FALSE(form->lastError().has_value());
    reject();
    form->cmdexit_Click();
  });
  const QString err = capture.text();
  EXPECT_EQ(rc, 0) << "the program still ends";
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(err.contains(QString::fromUtf8("数据行没有打印 (the data lines were not printed)")))
      << err.toStdString();
  EXPECT_TRUE(err.contains(env("EISHEET_CUPS_QUEUE"))) << err.toStdString();
  accept();
  EXPECT_TRUE(nothingPrinted());
}

// No printer (empty server) or no server: both commands say so, the sheet stays complete.
class CupsWindowNoPrinter : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (env("EISHEET_CUPS_MODE") != GetParam())
      GTEST_SKIP() << "needs tests/cups/with_cups.sh mode " << GetParam();
  }
};

TEST_P(CupsWindowNoPrinter, CalculateAndPrintReportThePrinterAndKeepEveryField) {
  const SheetSetup setup{{Option::opt12}, {}};
  // the engine's sheet when the printer fails at the first data line
  DesignSheet expected = engineSheet(setup);
  RecordingPlatform platform;
  platform.failPrintingAfter = 0;
  const std::optional<CalcError> engineError = calculate(expected, platform);
  ASSERT_TRUE(engineError.has_value());
  ASSERT_EQ(engineError->kind, ErrorKind::PrinterFailure);

  Form1 form;
  form.show();
  apply(form, setup);
  {
    DialogScript script({DialogScript::closeMessage()});
    MessageBoxNames boxes;
    form.cmdcaculate_Click();
    EXPECT_EQ(boxes.names, QStringList{"errorMessage"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains("printer failure"))
        << script.messages().front().toStdString();
    EXPECT_TRUE(script.messages().front().contains("no default printer"))
        << script.messages().front().toStdString();
  }
  ASSERT_TRUE(form.lastError().has_value());
  EXPECT_EQ(form.lastError()->kind, ErrorKind::PrinterFailure);
  EXPECT_FALSE(form.dataLineDocumentOpen());
  for (const FieldInfo& info : allFields()) {
    if (info.field == Field::txtRO) continue;  // the engine's test date
    EXPECT_EQ(form.fieldText(info.field), qs(expected.text(info.field))) << info.name;
  }
  EXPECT_EQ(form.fieldText(Field::txtRO), qs(form.longDate()));
  EXPECT_EQ(form.drawnLines(), QStringList{qs(std::string(kFitMessage))});

  std::map<Field, QString> before;
  for (const FieldInfo& info : allFields()) before[info.field] = form.fieldText(info.field);
  {
    DialogScript script({DialogScript::closeMessage()});
    MessageBoxNames boxes;
    form.cmdPrint_Click();
    EXPECT_EQ(boxes.names, QStringList{"errorMessage"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains("no default printer"))
        << script.messages().front().toStdString();
  }
  ASSERT_TRUE(form.lastError().has_value());
  EXPECT_EQ(form.lastError()->kind, ErrorKind::PrinterFailure);
  for (const FieldInfo& info : allFields())
    EXPECT_EQ(form.fieldText(info.field), before[info.field]) << info.name;

  // the window goes on working
  form.check(Option::opt13);
  DialogScript none({});
  form.cmdcaculate_Click();
  EXPECT_FALSE(form.lastError().has_value()) << form.lastError()->message;
  EXPECT_EQ(none.unexpected(), 0);
  EXPECT_EQ(form.drawnLines(), QStringList{qs(std::string(kFitMessage))});
  EXPECT_EQ(form.fieldText(Field::txtB), "1.899");  // the second run's, from the kept turns

  // and Exit ends it without a word
  StderrCapture capture;
  form.cmdexit_Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(capture.text().contains("eisheet:"));
  if (env("EISHEET_CUPS_MODE") == "noqueue") {
    EXPECT_TRUE(jobIds().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CupsWindowNoPrinter, ::testing::Values("noqueue", "down"),
                         [](const auto& i) { return std::string(i.param); });

// The server dies while the data-line document is open: the job is lost at Exit, and said so.
// It stops the server for good, so it runs in a process of its own and after the others.
TEST(CupsWindowServerGone, DataLinesLostWithTheServerAreReportedOnStderr) {
  if (env("EISHEET_CUPS_MODE") != "queue" || env("EISHEET_CUPS_PID").isEmpty())
    GTEST_SKIP() << "needs tests/cups/with_cups.sh (default mode)";
  Form1 form;
  form.show();
  form.check(Option::opt12);
  form.cmdcaculate_Click();
  ASSERT_FALSE(form.lastError().has_value()) << form.lastError()->message;
  ASSERT_TRUE(form.dataLineDocumentOpen());

  const pid_t cupsd = static_cast<pid_t>(env("EISHEET_CUPS_PID").toLongLong());
  ASSERT_EQ(::kill(cupsd, SIGTERM), 0);
  QElapsedTimer waited;
  waited.start();
  while (::kill(cupsd, 0) == 0 && waited.elapsed() < 20000) QThread::msleep(50);
  ASSERT_NE(::kill(cupsd, 0), 0) << "cupsd did not stop";

  StderrCapture capture;
  QElapsedTimer exit;
  exit.start();
  const int rc = runInEventLoop([&] { form.cmdexit_Click(); });
  const qint64 ms = exit.elapsed();
  const QString err = capture.text();
  EXPECT_EQ(rc, 0);
  EXPECT_LT(ms, 5000) << "Exit ends the program at once";
  EXPECT_FALSE(form.dataLineDocumentOpen());
  EXPECT_TRUE(err.contains(QString::fromUtf8("数据行没有打印 (the data lines were not printed)")))
      << err.toStdString();
}

}  // namespace
}  // namespace eisheet
