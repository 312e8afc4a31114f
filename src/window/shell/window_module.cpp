// libeisheet-window.so: the window mode and --pdf, loaded by the executable only for them, so
// that the batch mode, --help and --version load no QtGui or QtWidgets.
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <type_traits>

#include "window/shell/module_entries.h"
#include "window/document/pdf_export_main.h"
#include "window/shell/window_main.h"
#include "window/shell/service_modules.h"

extern "C" Q_DECL_EXPORT int eisheet_run_window(int argc, char** argv, int quitAfterShow, const char* designFile,
                                                const char* printModule, const char* language) {
  eisheet::setPrintModule(QString::fromLocal8Bit(printModule));
  // The adviser's module stands beside the print module.
  eisheet::setAdviserModule(QFileInfo(QString::fromLocal8Bit(printModule)).absolutePath() +
                            QStringLiteral("/" EISHEET_ADVISER_MODULE));
  return runWindow(argc, argv, quitAfterShow != 0, designFile, language);
}

extern "C" Q_DECL_EXPORT int eisheet_export_pdf(int argc, char** argv, const char* designFile, const char* pdfFile,
                                                void (*report)(const char* message), const char* language,
                                                EisheetLayerSettings layerSettings) {
  auto given = [](double value) { return value < 0 ? std::nullopt : std::optional<double>(value); };
  const eisheet::GivenLayerSettings settings{given(layerSettings.margin), given(layerSettings.layerInsulation),
                                             given(layerSettings.windingInsulation)};
  return runPdfExport(argc, argv, designFile, pdfFile, [report](const std::string& message) { report(message.c_str()); },
                      language, settings);
}

// Both entries must keep the signatures the executable resolves them by.
static_assert(std::is_same_v<decltype(&eisheet_run_window), EisheetRunWindow>);
static_assert(std::is_same_v<decltype(&eisheet_export_pdf), EisheetExportPdf>);
