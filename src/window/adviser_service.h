#pragma once
// The core adviser's dialog as the window asks for it. Its table and chart (Qt Charts, QtOpenGL,
// QtConcurrent) are in a module of their own (libeisheet-adviser.so, src/adviser_dialog/),
// loaded when 工具 → 选铁心… is first chosen: a start loads none of them.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sheet/design_sheet.h"

class QDialog;
class QWidget;

namespace eisheet {

// The candidate the user applies: its size and stack, and the iron loss and no-load current its
// runs used (the sheet's own, scaled to its core).
struct CandidateChoice {
  QString size;
  QString stack;
  QString txtPc;
  QString txtI7;
};

class AdviserService {
 public:
  virtual ~AdviserService() = default;
  // The dialog 选铁心 (object name "coreAdviser") sweeping `sheet`, not yet shown, deleted when
  // closed; `chosen` gets the candidate the user applies.
  virtual QDialog* adviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                                 QWidget* parent, std::function<void(const CandidateChoice&)> chosen) = 0;
};

// The adviser's module to load on first use (the executable names the one next to the window's).
void setAdviserModule(const QString& file);
// A service linked into the program instead of the module (the tests link the dialog's code).
void setAdviserService(std::unique_ptr<AdviserService> service);
// The service, its module loaded on the first call; nothing, with `why` told, when it cannot be.
AdviserService* adviserService(QString& why);

}  // namespace eisheet

// The module's factory, resolved by name: a new service owned by the caller.
#define EISHEET_ADVISER_SERVICE_FACTORY "eisheet_create_adviser_service"
extern "C" {
using EisheetCreateAdviserService = eisheet::AdviserService* (*)();
}
