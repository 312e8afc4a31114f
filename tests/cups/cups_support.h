#pragma once
// Helpers of the tests that run under tests/cups/with_cups.sh: its environment, the CUPS and
// poppler command-line tools, and the jobs and files of its private server.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

// Readable failure messages for QString and QStringList.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eisheet::cups {

inline QString env(const char* name) { return qEnvironmentVariable(name); }

struct ToolResult {
  int exitCode = -1;
  QString out;
  QString err;
};

inline ToolResult runTool(const QString& program, const QStringList& args, int timeoutMs = 90000) {
  QProcess p;
  p.start(program, args);
  ToolResult r;
  if (!p.waitForStarted(10000)) {
    r.err = program + ": " + p.errorString();
    return r;
  }
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(5000);
    r.err = program + ": timed out";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Chinese glyphs need one of these installed; without them pdftotext cannot get the text back.
inline QString chineseFont() {
  const QStringList families = QFontDatabase::families();
  for (const char* f : {"AR PL UKai CN", "WenQuanYi Micro Hei"})
    if (families.contains(QString::fromUtf8(f))) return QString::fromUtf8(f);
  return {};
}

// The ids of every job the server knows, finished ones included (it keeps their history).
inline QSet<int> jobIds() {
  const ToolResult r = runTool("lpstat", {"-W", "all", "-o"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  QSet<int> ids;
  static const QRegularExpression job(QStringLiteral("^\\S+-(\\d+)\\s"), QRegularExpression::MultilineOption);
  for (auto it = job.globalMatch(r.out); it.hasNext();) ids.insert(it.next().captured(1).toInt());
  return ids;
}

// Where the queue's backend puts the PDF of job `id`.
inline QString jobFile(int id) {
  return QFileInfo(env("EISHEET_CUPS_OUT")).dir().filePath(QStringLiteral("job-%1.pdf").arg(id));
}

// Every job PDF the backend has written so far.
inline QStringList jobFiles() {
  return QFileInfo(env("EISHEET_CUPS_OUT")).dir().entryList({"job-*.pdf"}, QDir::Files, QDir::Name);
}

// Waits until the queue has drained and `file` (default: the latest job's PDF) is written.
inline bool waitDrained(const QString& file = {}) {
  const QStringList args = file.isEmpty() ? QStringList{} : QStringList{file};
  const ToolResult w = runTool(env("EISHEET_CUPS_WAIT"), args);
  EXPECT_EQ(w.exitCode, 0) << w.err.toStdString();
  return w.exitCode == 0;
}

// The PDF's text, one '\f' after each page.
// NFKC: pdftotext hands back the ligatures the font shaper chose ("fi" as U+FB01).
inline QString pdfText(const QString& file) {
  const ToolResult t = runTool("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
  EXPECT_EQ(t.exitCode, 0) << t.err.toStdString();
  return t.out.normalized(QString::NormalizationForm_KC);
}

// The PDF's text lines with their blanks, from the words' boxes (pdftotext -bbox): plain
// pdftotext drops blank characters and only pads by position. A gap between two words, or
// before a line's first word, counts as blanks of the narrowest such gap's width, so it must
// be a whole number of them. Blanks at the end of a line leave no trace and are not
// reconstructed. Pages follow one another. `problem` tells when a gap is not whole.
inline QStringList pdfLinesWithBlanks(const QString& file, QString* problem) {
  struct Word {
    double x0, x1, y0, y1;
    QString text;
  };
  const ToolResult t = runTool("pdftotext", {"-bbox", "-enc", "UTF-8", file, "-"});
  EXPECT_EQ(t.exitCode, 0) << t.err.toStdString();
  std::vector<std::vector<Word>> pages;
  QXmlStreamReader xml(t.out);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) pages.emplace_back();
    if (xml.name() != QLatin1String("word") || pages.empty()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    Word w{a.value("xMin").toDouble(),
           a.value("xMax").toDouble(),
           a.value("yMin").toDouble(),
           a.value("yMax").toDouble(),
           {}};
    w.text = xml.readElementText().normalized(QString::NormalizationForm_KC);
    pages.back().push_back(w);
  }
  if (xml.hasError()) *problem = QStringLiteral("pdftotext -bbox: ") + xml.errorString();

  // Lines: words whose tops lie within half a line of each other, left to right.
  std::vector<std::vector<std::vector<Word>>> lines;
  double left = std::numeric_limits<double>::max();
  for (std::vector<Word>& page : pages) {
    std::stable_sort(page.begin(), page.end(), [](const Word& a, const Word& b) { return a.y0 < b.y0; });
    lines.emplace_back();
    for (const Word& w : page) {
      if (lines.back().empty() || w.y0 - lines.back().back().front().y0 > (w.y1 - w.y0) / 2)
        lines.back().emplace_back();
      lines.back().back().push_back(w);
      left = std::min(left, w.x0);
    }
    for (std::vector<Word>& line : lines.back())
      std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
  }
  double blank = std::numeric_limits<double>::max();
  auto gaps = [&](const std::vector<Word>& line, auto&& use) {
    for (std::size_t i = 0; i < line.size(); ++i) use(line[i].x0 - (i == 0 ? left : line[i - 1].x1));
  };
  for (const auto& page : lines)
    for (const auto& line : page)
      gaps(line, [&](double gap) {
        if (gap > 0.5) blank = std::min(blank, gap);  // in points; a blank is a quarter em or so
      });

  QStringList out;
  for (const auto& page : lines)
    for (const auto& line : page) {
      QString text;
      std::size_t i = 0;
      gaps(line, [&](double gap) {
        const long n = gap > 0.5 ? std::lround(gap / blank) : 0;
        if (std::abs(gap - n * blank) > 0.2 * blank && problem->isEmpty())
          *problem = QStringLiteral("a gap of %1 blanks before \"%2\"").arg(gap / blank).arg(line[i].text);
        text += QString(n, QChar(' ')) + line[i++].text;
      });
      out << text;
    }
  return out;
}

// Waits for the queue to drain; returns the latest job's text.
inline QString waitAndExtractText() {
  if (!waitDrained()) return {};
  return pdfText(env("EISHEET_CUPS_OUT"));
}

inline int pdfPages(const QString& file) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool("pdfinfo", {file}).out);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace eisheet::cups
