#pragma once
// Whether a sheet holds anything of the designer's own, and so is worth keeping as a last sheet:
// the blank sheet of a new window holds nothing, nor does that sheet calculated (and cleared)
// as it stands, whatever results and drawn lines that put into it.

#include "core/design_file/design_file.h"

namespace eisheet {

bool holdsOwnWork(const Design& design);

}  // namespace eisheet
