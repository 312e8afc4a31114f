/*
 * Looks for the window's shared library in two folders, loads it and resolves its two entry
 * functions, handing them back with the path of the print module beside it. Each failure ends the
 * work with a line of text in the variant's other alternative.
 */
#include "app/window_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#if !defined(EISHEET_WINDOW_MODULE) || !defined(EISHEET_PRINT_MODULE) || !defined(EISHEET_MODULE_DIR_FROM_BIN)
#error "the build names the modules and their folder relative to the executable's"
#endif

namespace eisheet {

std::variant<WindowModule, std::string> loadWindowModule() {
  // No QCoreApplication here to ask for the executable's folder: the kernel tells it.
  const QString bin = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
  const QString name = QStringLiteral(EISHEET_WINDOW_MODULE);
  // The executable's own folder is tried first, so a module lying there wins over one in the
  // module folder. With bin /opt/x/bin and ../lib/y as the relative folder, cleanPath gives
  // /opt/x/lib/y.
  const QStringList folders = {bin, QDir::cleanPath(bin + QStringLiteral("/" EISHEET_MODULE_DIR_FROM_BIN))};
  QString file;
  for (const QString& folder : folders)
    if (QFileInfo::exists(folder + '/' + name)) {
      file = folder + '/' + name;
      break;
    }
  if (file.isEmpty())
    return (name + QStringLiteral(" is neither in ") + folders.at(0) + QStringLiteral(" nor in ") + folders.at(1))
        .toStdString();

  QLibrary library(file);  // never unloaded: the window runs in it until the program ends
  if (!library.load()) return library.errorString().toStdString();
  WindowModule module;
  module.runWindow = reinterpret_cast<EisheetRunWindow>(library.resolve(EISHEET_RUN_WINDOW_ENTRY));
  module.exportPdf = reinterpret_cast<EisheetExportPdf>(library.resolve(EISHEET_EXPORT_PDF_ENTRY));
  // Both entries or an error: a returned WindowModule has no null function pointer.
  if (!module.runWindow || !module.exportPdf)
    return (file + QStringLiteral(" lacks the window's entries (" EISHEET_RUN_WINDOW_ENTRY ", " EISHEET_EXPORT_PDF_ENTRY ")"))
        .toStdString();
  // The path is only composed here, without checking that the file exists.
  module.printModule = QFile::encodeName(QFileInfo(file).absolutePath() + QStringLiteral("/" EISHEET_PRINT_MODULE)).toStdString();
  return module;
}

}  // namespace eisheet
