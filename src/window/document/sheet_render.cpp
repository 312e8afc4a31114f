/*
 * Puts the sheet's pages together and passes them to a paint device or to the PDF writer. Both
 * ways out go through sheetDocument, so they get the same pages for the same sheet, data lines and
 * settings. The overloads without settings read the remembered ones and call the full form.
 */
#include "window/document/sheet_render.h"

#include <QFileInfo>
#include <QLabel>

#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/document/buildup_page.h"
#include "window/document/sheet_page.h"
#include "window/paper/data_line_pages.h"
#include "window/paper/widgets_on_paper.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/form1.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace eisheet {
namespace {

// The user's full name from the account, else the login name.
QString userName() {
#ifdef Q_OS_UNIX
  // getpwuid gives null for a user without an account entry; the environment answers then.
  if (const passwd* account = getpwuid(getuid())) {
    // The account field is a comma-separated list with the full name first: "Full Name,Room 12"
    // gives "Full Name".
    const QString fullName = QString::fromLocal8Bit(account->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : fullName;
  }
#endif
  // USER is read only where USERNAME is not set.
  return qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
}

}  // namespace

PagedDocument sheetDocument(Form1& sheet, const QStringList& dataLines) {
  return sheetDocument(sheet, dataLines, rememberedLayerSettings());
}

PagedDocument sheetDocument(Form1& sheet, const QStringList& dataLines, const LayerSettings& settings) {
  PagedDocument document(bestOrientation(sheet.size(), kPdfPaper, kPdfMargins));
  // One run serves both the judgement and the build-up, so the two pages show the same figures.
  const RunFigures run = sheetRun(sheet);
  document.addPage(sheetPage(sheet, paperJudgement(run, storedAdviserLimits())));
  // Without a build-up this page is left out and the data lines, if any, follow the sheet
  // directly.
  if (std::optional<LayerBuild> build = sheetBuildUp(run, settings))
    document.addPage(buildUpPage(std::move(*build)));
  if (!dataLines.isEmpty()) document.addPage(dataLinePages(dataLines));
  return document;
}

DocumentInfo sheetDocumentInfo(const Form1& sheet, const QString& designFile) {
  DocumentInfo info;
  // The title stays empty when there is neither a file name nor a label of that name.
  if (!designFile.isEmpty()) info.title = QFileInfo(designFile).fileName();
  else if (const auto* title = qobject_cast<const QLabel*>(sheet.control("lblTitle")))
    info.title = title->text().simplified();
  // simplified() also turns line breaks into spaces and drops outer blanks, so a field of blanks
  // counts as empty and the user's name is taken.
  info.author = sheet.fieldText(Field::Text3).simplified();
  if (info.author.isEmpty()) info.author = userName();
  info.creator = QStringLiteral("eisheet " EISHEET_VERSION);
  return info;
}

bool paintSheetDocument(Form1& sheet, const QStringList& dataLines, QPagedPaintDevice& device) {
  return sheetDocument(sheet, dataLines).paint(device);
}

QString writeSheetPdf(Form1& sheet, const QStringList& dataLines, const QString& file, const QString& designFile) {
  return writeSheetPdf(sheet, dataLines, file, designFile, rememberedLayerSettings());
}

QString writeSheetPdf(Form1& sheet, const QStringList& dataLines, const QString& file, const QString& designFile,
                      const LayerSettings& settings) {
  return writePdf(sheetDocument(sheet, dataLines, settings), sheetDocumentInfo(sheet, designFile), file);
}

}  // namespace eisheet
