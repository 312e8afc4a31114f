/*
 * Loads a design file, fills a form that is never shown and writes that form to a PDF. Application
 * and language set-up come first, since the form is a widget and takes its texts from them. A
 * failed load or write goes to the report callback and gives 1; success gives 0.
 */
#include "window/pdf_export_main.h"

#include <QApplication>

#include "design_file/design_file_io.h"
#include "locale/sheet_language.h"
#include "window/form1.h"
#include "window/form1_fonts.h"
#include "window/sheet_render.h"

int runPdfExport(int argc, char** argv, const std::string& designFile, const std::string& pdfFile,
                 const std::function<void(const std::string&)>& report, const std::string& language) {
  // The sheet is painted, never shown: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin while this object is constructed, so the variable must be set
  // before it.
  QApplication app(argc, argv);
  eisheet::setUpApplication(app);
  eisheet::installSheetLanguage(
      eisheet::languageFromCode(QString::fromStdString(language)).value_or(eisheet::Language::Chinese));

  eisheet::DesignOrError loaded = eisheet::loadDesign(designFile);
  if (const auto* error = std::get_if<eisheet::DesignError>(&loaded)) {
    report(error->message);
    return 1;
  }
  eisheet::Form1 sheet;
  sheet.setDesign(std::get<eisheet::Design>(loaded));
  const QString problem = eisheet::writeSheetPdf(sheet, {}, QString::fromStdString(pdfFile), QString::fromStdString(designFile));
  if (!problem.isEmpty()) {
    report('"' + pdfFile + "\": " + problem.toStdString());
    return 1;
  }
  return 0;
}
