#pragma once
// The winding build-up by layers as the batch prints it.

#include <nlohmann/json.hpp>

#include "core/layers/layer_build.h"

namespace eisheet {

// {"fits", "margin", "layerInsulation", "windingInsulation", "areas": [{"name", "length",
// "depth", "build", "fits", "windings": [{"winding", "turns", "strands", "diameter", "perLayer",
// "layers", "build"}]}]}: numbers as JSON numbers of their number text (15 significant
// digits), null where a winding cannot be wound.
nlohmann::ordered_json layersJson(const LayerBuild& build);

}  // namespace eisheet
