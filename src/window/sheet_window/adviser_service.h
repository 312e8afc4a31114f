#pragma once
// The core adviser's dialog as the window asks for it. Its table and chart (Qt Charts, QtOpenGL,
// QtConcurrent) are in a module of their own (libeisheet-adviser.so, src/window/adviser_dialog/),
// which the shell loads when 工具 → 选铁心… is first chosen: a start loads none of them.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/sheet/design_sheet.h"
#include "core/steel/steel_grade.h"
#include "core/tables/user_core.h"

class QDialog;
class QWidget;

namespace eisheet {

// The candidate the user applies: its size and stack, and the iron loss and no-load current its
// runs used (the sheet's own, scaled to its core, or from a steel grade). From the steel also the
// flux density, the current density of both windings and the estimated rise it was designed with.
struct CandidateChoice {
  QString size;
  QString stack;
  QString txtPc;
  QString txtI7;
  QString txtB = {};  // empty: not designed from the steel
  QString txtJ = {};
  QString txtT = {};
};

class AdviserService {
 public:
  virtual ~AdviserService() = default;
  // The dialog 选铁心 (object name "coreAdviser") sweeping `sheet`, not yet shown, deleted when
  // closed; `chosen` gets the candidate the user applies. `userCores`, the designer's sizes, are
  // swept after the built-in ones; `userSteels`, the designer's grades, are offered after the
  // built-in ones.
  virtual QDialog* adviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                                 QWidget* parent, std::function<void(const CandidateChoice&)> chosen,
                                 std::vector<UserCore> userCores = {}, std::vector<SteelGrade> userSteels = {}) = 0;
  // The dialog 钢号表 (object name "steelGrades"): the built-in grades read-only and `userGrades`
  // with their charts, to import, delete and export; on OK `save` gets the designer's grades and
  // returns what kept them from being saved (the dialog then stays open). Not yet shown, deleted
  // when closed.
  virtual QDialog* steelGradesDialog(std::vector<SteelGrade> userGrades, QWidget* parent,
                                     std::function<std::optional<QString>(const std::vector<SteelGrade>&)> save) = 0;
};

// Where the sheet's adviser dialog comes from: the shell's loader of the adviser's module (or a
// service linked in by the tests). It gives the service, or nothing with `why` told.
using AdviserServiceSource = std::function<AdviserService*(QString& why)>;
void setAdviserServiceSource(AdviserServiceSource source);
// The service from the source; nothing, with `why` told, when there is none.
AdviserService* adviserService(QString& why);

}  // namespace eisheet

// The module's factory, resolved by name: a new service owned by the caller.
#define EISHEET_ADVISER_SERVICE_FACTORY "eisheet_create_adviser_service"
extern "C" {
using EisheetCreateAdviserService = eisheet::AdviserService* (*)();
}
