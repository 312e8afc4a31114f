#include "window/adviser_service.h"

#include <QLibrary>

namespace eisheet {
namespace {

struct Loaded {
  QString moduleFile;
  std::unique_ptr<AdviserService> service;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

}  // namespace

void setAdviserModule(const QString& file) { loaded().moduleFile = file; }

void setAdviserService(std::unique_ptr<AdviserService> service) { loaded().service = std::move(service); }

AdviserService* adviserService(QString& why) {
  Loaded& state = loaded();
  if (state.service) return state.service.get();
  if (state.moduleFile.isEmpty()) {
    why = QStringLiteral("no module named");
    return nullptr;
  }
  // Never unloaded: its dialogs live in the window.
  QLibrary module(state.moduleFile);
  if (!module.load()) {
    why = module.errorString();
    return nullptr;
  }
  auto create = reinterpret_cast<EisheetCreateAdviserService>(module.resolve(EISHEET_ADVISER_SERVICE_FACTORY));
  if (!create) {
    why = module.errorString();
    return nullptr;
  }
  state.service.reset(create());
  return state.service.get();
}

}  // namespace eisheet
