#include "window/print_service.h"

#include <QCoreApplication>
#include <QLibrary>

#include "sheet/platform.h"

namespace eisheet {
namespace {

struct Loaded {
  QString moduleFile;
  std::unique_ptr<PrintService> service;
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

[[noreturn]] void fail(const QString& detail) {
  throw PrinterError(
      (QCoreApplication::translate("Printer", "打印模块无法载入 (the printing module cannot be loaded): ") + detail)
          .toStdString());
}

}  // namespace

void setPrintModule(const QString& file) { loaded().moduleFile = file; }

void setPrintService(std::unique_ptr<PrintService> service) { loaded().service = std::move(service); }

PrintService& printService() {
  Loaded& state = loaded();
  if (state.service) return *state.service;
  if (state.moduleFile.isEmpty()) fail(QStringLiteral("no module named"));
  // Never unloaded: the documents and dialogs it made live until the program ends.
  QLibrary module(state.moduleFile);
  if (!module.load()) fail(module.errorString());
  auto create = reinterpret_cast<EisheetCreatePrintService>(module.resolve(EISHEET_PRINT_SERVICE_FACTORY));
  if (!create) fail(module.errorString());
  state.service.reset(create());
  return *state.service;
}

}  // namespace eisheet
