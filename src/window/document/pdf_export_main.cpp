#include "window/document/pdf_export_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <unistd.h>

#include "window/buildup_paint/remembered_layer_settings.h"
#include "core/design_file/design_file_io.h"
#include "window/engine_messages/engine_messages.h"
#include "locale/sheet_language.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/document/sheet_render.h"

namespace eisheet {
namespace {

LayerSettings layerSettingsOf(const GivenLayerSettings& given) {
  const LayerSettings remembered = rememberedLayerSettings();
  return {given.margin.value_or(remembered.margin), given.layerInsulation.value_or(remembered.layerInsulation),
          given.windingInsulation.value_or(remembered.windingInsulation)};
}

// Every byte of `bytes` on standard output; the error in words when one cannot be written.
QString writeToStandardOutput(const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return qt_error_string(n < 0 ? errno : EIO);  // Qt's words, in the run's language
    done += n;
  }
  return {};
}

// The PDF written aside, in a folder of its own, then copied to standard output whole.
QString writeSheetPdfToStandardOutput(Form1& sheet, const QString& designFile, const LayerSettings& settings) {
  QTemporaryDir aside;
  if (!aside.isValid()) return aside.errorString();
  const QString file = aside.filePath(QStringLiteral("sheet.pdf"));
  if (QString problem = writeSheetPdf(sheet, {}, file, designFile, settings); !problem.isEmpty()) return problem;
  QFile written(file);
  if (!written.open(QIODevice::ReadOnly)) return written.errorString();
  return writeToStandardOutput(written.readAll());
}

}  // namespace
}  // namespace eisheet

int runPdfExport(int argc, char** argv, const std::string& designFile, const std::string& pdfFile,
                 const std::function<void(const std::string&)>& report, const std::string& language,
                 const eisheet::GivenLayerSettings& layerSettings) {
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
  const eisheet::LayerSettings settings = eisheet::layerSettingsOf(layerSettings);
  const QString designName = QString::fromStdString(designFile);
  if (pdfFile == "-") {
    if (const QString problem = eisheet::writeSheetPdfToStandardOutput(sheet, designName, settings); !problem.isEmpty()) {
      report(QCoreApplication::translate("PdfExport", "标准输出：无法写入：%1").arg(problem).toStdString());
      return 1;
    }
    return 0;
  }
  const QString problem = eisheet::writeSheetPdf(sheet, {}, QString::fromStdString(pdfFile), designName, settings);
  if (!problem.isEmpty()) {
    // The run's language throughout: the fault as the design file's are worded, Qt's words for it.
    report(QCoreApplication::translate("PdfExport", "\"%1\"：无法写入：%2")
               .arg(QString::fromStdString(pdfFile), problem)
               .toStdString());
    return 1;
  }
  return 0;
}
