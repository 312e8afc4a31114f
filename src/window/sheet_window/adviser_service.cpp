/*
 * Holds the one source of the adviser service for the whole process; until one is set, callers get
 * null and a reason.
 */
#include "window/sheet_window/adviser_service.h"

namespace eisheet {
namespace {

AdviserServiceSource& source() {
  static AdviserServiceSource given;
  return given;
}

}  // namespace

void setAdviserServiceSource(AdviserServiceSource given) { source() = std::move(given); }

AdviserService* adviserService(QString& why) {
  if (source()) return source()(why);
  why = QStringLiteral("no module named");
  return nullptr;
}

}  // namespace eisheet
