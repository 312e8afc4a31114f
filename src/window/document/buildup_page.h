#pragma once
// The winding build-up on paper, the page after the sheet: the picture drawn to scale as vectors
// and the layer table beneath it.

#include <optional>

#include "core/commands/run_figures.h"
#include "core/layers/layer_build.h"
#include "window/paper/paged_document.h"

namespace eisheet {

class Form1;

// The run the document shows: the sheet's last Calculate where it reached the fill factors.
// Without one (a design just opened, a run that stopped), one Calculate on a copy of what the
// sheet shows, the section question answered 0 and nothing printed: the sheet itself stays as
// it is.
RunFigures sheetRun(const Form1& sheet);

// The build-up of that run; nothing when it stopped before the fill factors.
std::optional<LayerBuild> sheetBuildUp(const RunFigures& run, const LayerSettings& settings);
std::optional<LayerBuild> sheetBuildUp(const Form1& sheet, const LayerSettings& settings);

// A heading, the picture across the page, and the table of windings and of winding areas.
PagePainter buildUpPage(LayerBuild build);

}  // namespace eisheet
