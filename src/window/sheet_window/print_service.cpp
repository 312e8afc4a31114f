/*
 * Holds one source of the print service for the whole program and asks it again at every request,
 * turning an unset source or a null service into a PrinterError.
 */
#include "window/sheet_window/print_service.h"

#include <QCoreApplication>

#include "core/sheet/platform.h"

namespace eisheet {
namespace {

PrintServiceSource& source() {
  static PrintServiceSource given;
  return given;
}

}  // namespace

void setPrintServiceSource(PrintServiceSource given) { source() = std::move(given); }

PrintService& printService() {
  // Remains the reason only when no source is set or the source leaves it untouched.
  QString why = QStringLiteral("no module named");
  if (source())
    if (PrintService* service = source()(why)) return *service;
  throw PrinterError(
      (QCoreApplication::translate("Printer", "打印模块无法载入 (the printing module cannot be loaded): ") + why)
          .toStdString());
}

}  // namespace eisheet
