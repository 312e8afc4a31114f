#pragma once
// A PDF read back with poppler's tools: their output, the text without its spaces, the pages.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace eisheet::testing {

// What the tool `name` writes on stdout for `args`.
inline QString tool(const QString& name, const QStringList& args) {
  QProcess process;
  process.start(QStandardPaths::findExecutable(name), args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without its white space: pdftotext spaces words as it finds them.
inline QString squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The PDF's page count by pdfinfo, -1 when it has none.
inline int pages(const QString& pdf) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(tool("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace eisheet::testing
