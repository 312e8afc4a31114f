#pragma once
// The winding build-up on paper, the page after the sheet: the picture drawn to scale as vectors
// and the layer table beneath it.

#include <optional>

#include "layers/layer_build.h"
#include "paper/paged_document.h"

namespace eisheet {

class Form1;

// The build-up of the sheet's last Calculate. Without one (a design just opened, a run that
// stopped), of one Calculate on a copy of what the sheet shows, the section question answered 0
// and nothing printed: the sheet itself stays as it is. Nothing when that run stops before the
// fill factors too.
std::optional<LayerBuild> sheetBuildUp(const Form1& sheet, const LayerSettings& settings);

// A heading, the picture across the page, and the table of windings and of winding areas.
PagePainter buildUpPage(LayerBuild build);

}  // namespace eisheet
