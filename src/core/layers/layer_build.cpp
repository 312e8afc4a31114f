/*
 * Works out whether wound windings fit the bobbin when laid in whole layers. The bobbin's shape
 * gives one or two areas with a length and a depth; P1 goes into the first and the secondaries
 * present into the last. Each winding's layers follow from the area's length, and the builds added
 * up with the insulation between them are held against its depth. The whole fits only when every
 * area does.
 */
#include "core/layers/layer_build.h"

#include <cmath>

namespace eisheet {
namespace {

constexpr std::string_view kSecondaryNames[4] = {"S1", "S2", "S3", "S4"};

// The builds of the windings in order with the insulation between each two; none when one of
// them has none.
std::optional<double> areaBuild(const std::vector<WindingLayers>& windings, double windingInsulation) {
  // Builds of 2 and 3 with 0.5 between them give 5.5. An area without windings has a build of 0,
  // which is not the same as none.
  double total = 0;
  for (std::size_t k = 0; k < windings.size(); ++k) {
    if (!windings[k].build) return std::nullopt;
    total = k == 0 ? *windings[k].build : total + windingInsulation + *windings[k].build;
  }
  return total;
}

AreaLayers area(AreaKind kind, int section, double length, double depth) {
  AreaLayers a;
  a.kind = kind;
  a.section = section;
  a.length = length;
  a.depth = depth;
  return a;
}

}  // namespace

std::string_view areaKindName(AreaKind kind) {
  switch (kind) {
    case AreaKind::Primary: return "primary";
    case AreaKind::Secondary: return "secondary";
    case AreaKind::All: break;
  }
  return "all";
}

WindingLayers layOutWinding(std::string_view name, const WoundWinding& winding, double length,
                            const LayerSettings& settings) {
  WindingLayers w;
  w.name = name;
  w.turns = winding.turns;
  w.strands = winding.strands;
  w.diameter = winding.overallDiameter;
  const double pitch = winding.strands * winding.overallDiameter;
  // The margin is taken off at both ends, and only whole turns count. Length 20, margin 1 and
  // three strands of 0.5 give 18 / 1.5 = 12 turns a layer; 100 turns then need 9 layers, and with
  // layer insulation 0.05 the build is 9 * 0.5 + 8 * 0.05 = 4.9. A zero pitch gives 0 rather than
  // a division by zero.
  w.perLayer = pitch == 0 ? 0 : std::floor((length - 2 * settings.margin) / pitch);
  // Not even one turn fits across: build is not set, and areaBuild then gives none for the whole
  // area.
  if (w.perLayer < 1) return w;
  const double n = std::ceil(winding.turns / w.perLayer);
  w.layers = n;
  w.build = n * winding.overallDiameter + (n - 1) * settings.layerInsulation;
  return w;
}

LayerBuild layOut(const RunWindings& wound, const LayerSettings& settings) {
  const BobbinData& bobbin = wound.bobbin;
  LayerBuild result;
  result.settings = settings;
  result.K1 = wound.K1;
  result.K2 = wound.K2;
  result.fitsByFillFactor = wound.fitsByFillFactor;

  std::vector<AreaLayers>& areas = result.areas;
  switch (wound.shape) {
    case BobbinShape::SingleSection:
      areas.push_back(area(AreaKind::All, 0, bobbin.sectionLength, bobbin.windingDepth));
      break;
    case BobbinShape::Sleeve:
      areas.push_back(area(AreaKind::Primary, 0, bobbin.sectionLength, bobbin.windingDepth));
      areas.push_back(area(AreaKind::Secondary, 1, bobbin.sectionLength, bobbin.windingDepth));
      break;
    case BobbinShape::DoubleSection: {
      // Exchanged, the primary takes section 1 with the second length and the secondaries section
      // 0 with the first; the depth is the same for both.
      const bool exchanged = wound.sectionsExchanged;
      areas.push_back(area(AreaKind::Primary, exchanged ? 1 : 0,
                           exchanged ? bobbin.secondSectionLength : bobbin.sectionLength, bobbin.windingDepth));
      areas.push_back(area(AreaKind::Secondary, exchanged ? 0 : 1,
                           exchanged ? bobbin.sectionLength : bobbin.secondSectionLength, bobbin.windingDepth));
      break;
    }
  }
  // Taken only after the last push_back, which could move the areas. With a single section both
  // name the same area, so P1 and the secondaries stack up in it.
  AreaLayers& primaryArea = areas.front();
  AreaLayers& secondaryArea = areas.back();
  primaryArea.windings.push_back(layOutWinding("P1", wound.primary, primaryArea.length, settings));
  for (int k = 0; k < 4; ++k) {
    // A missing secondary is skipped without renaming the others: S3 stays S3 when there is no S2.
    if (!wound.secondaries[k]) continue;
    secondaryArea.windings.push_back(
        layOutWinding(kSecondaryNames[k], *wound.secondaries[k], secondaryArea.length, settings));
  }

  result.fits = true;
  for (AreaLayers& a : areas) {
    a.build = areaBuild(a.windings, settings.windingInsulation);
    // An area without a build does not fit; a build equal to the depth does.
    a.fits = a.build && *a.build <= a.depth;
    result.fits = result.fits && a.fits;
  }
  return result;
}

}  // namespace eisheet
