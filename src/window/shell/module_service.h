#pragma once
// A service of the window that lives in a module loaded on first use (printing, the core
// adviser's dialog): the module's file, or a service linked in instead (the tests), and the
// loading of the module and its factory. The module is never unloaded: what it made lives in the
// window until the program ends.

#include <QLibrary>
#include <QString>
#include <memory>

namespace eisheet {

template <typename Service>
class ModuleService {
 public:
  using Factory = Service* (*)();

  explicit ModuleService(const char* factoryName) : factoryName_(factoryName) {}

  void setModule(const QString& file) { moduleFile_ = file; }
  void setService(std::unique_ptr<Service> service) { service_ = std::move(service); }

  // The service, its module loaded on the first call; nothing, with `why` told, when it cannot be.
  Service* get(QString& why) {
    if (service_) return service_.get();
    if (moduleFile_.isEmpty()) {
      why = QStringLiteral("no module named");
      return nullptr;
    }
    QLibrary module(moduleFile_);
    if (!module.load()) {
      why = module.errorString();
      return nullptr;
    }
    auto create = reinterpret_cast<Factory>(module.resolve(factoryName_));
    if (!create) {
      why = module.errorString();
      return nullptr;
    }
    service_.reset(create());
    return service_.get();
  }

 private:
  const char* factoryName_;
  QString moduleFile_;
  std::unique_ptr<Service> service_;
};

}  // namespace eisheet
