#include "core/spice/leakage.h"

#include <algorithm>
#include <numbers>
#include <string_view>

namespace eisheet {
namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m
constexpr std::string_view kSecondaryNames[4] = {"S1", "S2", "S3", "S4"};

}  // namespace

std::optional<LeakageGeometry> leakageGeometry(const LayerBuild& build, BobbinShape shape, const BobbinData& bobbin,
                                               const LaminationData& lamination, double stack, int k) {
  const AreaLayers& primaryArea = build.areas.front();
  const WindingLayers& primary = primaryArea.windings.front();
  // The windings from the primary outwards: on one section or the sleeve over the primary's.
  std::vector<const WindingLayers*> outwards;
  const AreaLayers* secondaryArea = nullptr;
  for (const AreaLayers& area : build.areas)
    for (const WindingLayers& w : area.windings) {
      outwards.push_back(&w);
      if (w.name == kSecondaryNames[k]) secondaryArea = &area;
    }
  const auto found = std::find_if(outwards.begin(), outwards.end(),
                                  [k](const WindingLayers* w) { return w->name == kSecondaryNames[k]; });
  if (found == outwards.end() || !primary.build || !(*found)->build) return std::nullopt;
  const WindingLayers& secondary = **found;

  LeakageGeometry g;
  const double tube = 2 * (bobbin.tubeWidth + stack + (bobbin.tubeWidth - bobbin.holeWidth));
  if (shape == BobbinShape::DoubleSection) {
    // Side by side along the tongue: the field crosses the two sections and the walls.
    g.a = primaryArea.length;
    g.c = secondaryArea->length;
    g.h = std::max(*primary.build, *secondary.build);
    g.delta = (lamination.windowHeight - bobbin.sectionLength - bobbin.secondSectionLength) / 3;
    g.MLT = tube + 2 * std::numbers::pi * g.h / 2;
    return g;
  }
  // One over the other: between them the insulations and the windings wound in between.
  g.a = *primary.build;
  g.c = *secondary.build;
  g.delta = build.settings.windingInsulation;
  for (auto w = outwards.begin() + 1; w != found; ++w) {
    if (!(*w)->build) return std::nullopt;
    g.delta = g.delta + *(*w)->build + build.settings.windingInsulation;
  }
  g.h = primaryArea.length - 2 * build.settings.margin;
  g.MLT = tube + 2 * std::numbers::pi * (g.a + g.delta + g.c) / 2;
  return g;
}

double leakageInductance(const LeakageGeometry& g, double N1) {
  // Lengths in mm: MLT to metres, the ratio of the widths to h needs none.
  return kMu0 * (N1 * N1) * (g.MLT * 1e-3) * (g.a / 3 + g.delta + g.c / 3) / g.h;
}

}  // namespace eisheet
