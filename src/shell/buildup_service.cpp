/*
 * Holds one process-wide dialog maker, empty until set; a later call replaces it.
 */
#include "shell/buildup_service.h"

namespace eisheet {
namespace {

BuildUpDialogMaker& maker() {
  static BuildUpDialogMaker made;
  return made;
}

}  // namespace

void setBuildUpDialogMaker(BuildUpDialogMaker m) { maker() = std::move(m); }

const BuildUpDialogMaker& buildUpDialogMaker() { return maker(); }

}  // namespace eisheet
