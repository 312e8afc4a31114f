/*
 * Keeps one ModuleService for the whole program: the setters choose a module file or a ready
 * service, and adviserService asks it for the service.
 */
#include "window/adviser_service.h"

#include "window/module_service.h"

namespace eisheet {
namespace {

// Built on the first call, whichever function makes it.
ModuleService<AdviserService>& adviser() {
  static ModuleService<AdviserService> service(EISHEET_ADVISER_SERVICE_FACTORY);
  return service;
}

}  // namespace

void setAdviserModule(const QString& file) { adviser().setModule(file); }

void setAdviserService(std::unique_ptr<AdviserService> service) { adviser().setService(std::move(service)); }

AdviserService* adviserService(QString& why) { return adviser().get(why); }

}  // namespace eisheet
