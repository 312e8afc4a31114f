/*
 * A setter creates its static holder on first use and registers it as the sheet's source; the
 * module loads only when get() runs.
 */
#include "window/shell/service_modules.h"

#include "window/shell/module_service.h"

namespace eisheet {
namespace {

ModuleService<PrintService>& printing() {
  static ModuleService<PrintService> service(EISHEET_PRINT_SERVICE_FACTORY);
  // `service` is static, so the lambda needs no capture and can outlive this call.
  setPrintServiceSource([](QString& why) { return service.get(why); });
  return service;
}

ModuleService<AdviserService>& adviser() {
  static ModuleService<AdviserService> service(EISHEET_ADVISER_SERVICE_FACTORY);
  setAdviserServiceSource([](QString& why) { return service.get(why); });
  return service;
}

}  // namespace

void setPrintModule(const QString& file) { printing().setModule(file); }

// Wins over a named module, since get() returns a held service first.
void setPrintService(std::unique_ptr<PrintService> service) { printing().setService(std::move(service)); }

void setAdviserModule(const QString& file) { adviser().setModule(file); }

void setAdviserService(std::unique_ptr<AdviserService> service) { adviser().setService(std::move(service)); }

}  // namespace eisheet
