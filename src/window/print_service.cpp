/*
 * Keeps one print service holder for the process in a function-local static, built on first use;
 * the setters change what it holds.
 */
#include "window/print_service.h"

#include <QCoreApplication>

#include "sheet/platform.h"
#include "window/module_service.h"

namespace eisheet {
namespace {

ModuleService<PrintService>& printing() {
  static ModuleService<PrintService> service(EISHEET_PRINT_SERVICE_FACTORY);
  return service;
}

}  // namespace

void setPrintModule(const QString& file) { printing().setModule(file); }

void setPrintService(std::unique_ptr<PrintService> service) { printing().setService(std::move(service)); }

// The reason that get() leaves in why ends up in the PrinterError message.
PrintService& printService() {
  QString why;
  if (PrintService* service = printing().get(why)) return *service;
  throw PrinterError(
      (QCoreApplication::translate("Printer", "打印模块无法载入 (the printing module cannot be loaded): ") + why)
          .toStdString());
}

}  // namespace eisheet
