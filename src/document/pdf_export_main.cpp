#include "document/pdf_export_main.h"

#include <QApplication>
#include <QCoreApplication>

#include "design_file/design_file_io.h"
#include "engine_messages/engine_messages.h"
#include "locale/sheet_language.h"
#include "sheet_window/form1.h"
#include "sheet_window/form1_fonts.h"
#include "document/sheet_render.h"

int runPdfExport(int argc, char** argv, const std::string& designFile, const std::string& pdfFile,
                 const std::function<void(const std::string&)>& report, const std::string& language) {
  // The sheet is painted, never shown: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The window's settings: the build-up's margin and insulations as the user last set them.
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
  eisheet::setUpApplication(app);
  eisheet::installSheetLanguage(
      eisheet::languageFromCode(QString::fromStdString(language)).value_or(eisheet::Language::Chinese));

  eisheet::DesignOrError loaded = eisheet::loadDesign(designFile);
  if (const auto* error = std::get_if<eisheet::DesignError>(&loaded)) {
    report(eisheet::designMessageText(error->what).toStdString());
    return 1;
  }
  const auto& design = std::get<eisheet::Design>(loaded);
  eisheet::Form1 sheet;
  // A design on a size of the designer's own calculates with the row it carries (the build-up).
  if (design.lamination) sheet.setUserCores({*design.lamination});
  sheet.setDesign(design);
  const QString problem = eisheet::writeSheetPdf(sheet, {}, QString::fromStdString(pdfFile), QString::fromStdString(designFile));
  if (!problem.isEmpty()) {
    // The run's language throughout: the fault as the design file's are worded, Qt's words for it.
    report(QCoreApplication::translate("PdfExport", "\"%1\"：无法写入：%2")
               .arg(QString::fromStdString(pdfFile), problem)
               .toStdString());
    return 1;
  }
  return 0;
}
