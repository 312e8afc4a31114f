#pragma once
// The winding build-up by layers: how many turns of each winding lie side by side along its
// winding area, how many layers deep it goes and how deep the area's windings build, with
// insulation between layers and between windings. It reads the windings as a Calculate's fill
// factors took them and changes nothing of the sheet.

#include <optional>
#include <string_view>
#include <vector>

#include "core/calc/run_windings.h"

namespace eisheet {

struct LayerSettings {
  double margin = 0;             // mm left free at each end of a winding area
  double layerInsulation = 0;    // mm between two layers of a winding
  double windingInsulation = 0;  // mm between two windings of an area
};

// The settings a designer starts from on small mains transformers (the user changes them): 1 mm
// free at each end, 0.03 mm between layers, 0.1 mm between windings.
inline constexpr LayerSettings kDefaultLayerSettings{1.0, 0.03, 0.1};

enum class AreaKind { Primary, Secondary, All };  // "all": the single-section bobbin

struct WindingLayers {
  std::string_view name;  // "P1", "S1" … "S4"
  double turns = 0;
  double strands = 0;
  double diameter = 0;  // overall, mm
  double perLayer = 0;  // turns side by side in one layer; below 1: cannot be wound there
  std::optional<double> layers;
  std::optional<double> build;  // mm
};

struct AreaLayers {
  AreaKind kind = AreaKind::All;
  int section = 0;  // along the tongue: 0 the first section, 1 the second (Sleeve: 0 and 1 side by side)
  double length = 0;  // mm
  double depth = 0;   // mm, the bobbin's winding depth
  std::optional<double> build;  // mm; none when a winding cannot be wound there
  bool fits = false;
  std::vector<WindingLayers> windings;  // primary first, then secondaries 1 to 4
};

struct LayerBuild {
  LayerSettings settings;
  std::vector<AreaLayers> areas;  // the primary's area before the secondaries'
  bool fits = false;              // every area fits
  // The sheet's own verdict by fill factor, beside the one by layers.
  std::optional<double> K1;
  double K2 = 0;
  bool fitsByFillFactor = false;
};

// One winding laid out in an area of length `length`.
WindingLayers layOutWinding(std::string_view name, const WoundWinding& winding, double length,
                            const LayerSettings& settings);

// The build-up of every winding the run sized, in the areas of its bobbin shape.
LayerBuild layOut(const RunWindings& wound, const LayerSettings& settings);

std::string_view areaKindName(AreaKind kind);  // "primary", "secondary", "all"

}  // namespace eisheet
