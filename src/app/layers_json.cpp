/*
 * Turns a finished layer build-up into JSON without calculating anything anew: areas in their
 * order, each with its windings, then the settings used. All numbers go through the two number
 * functions, which decide between a whole number, a fraction and null. The ordered JSON type keeps
 * the keys in the order they are written here, so moving a line changes the output.
 */
#include "app/layers_json.h"

#include <cmath>
#include <cstdint>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// The number as the sheet writes it, so that 5 × 0.066 prints as 0.33 and 12 as 12.
json number(double value) {
  // The value goes through its text and back, so the digits the text drops are gone from the JSON
  // number too.
  double read = 0;
  readNumber(numberText(value), read);
  // A whole value becomes an integer, so 12 is not printed as 12.0. Below 2^53 the conversion is
  // exact; the bound also keeps infinity, which equals its own floor, away from a cast that would
  // be undefined. NaN fails the first comparison and stays a double, which the JSON library prints
  // as null.
  if (read == std::floor(read) && std::fabs(read) < 0x1p53) return static_cast<std::int64_t>(read);
  return read;
}

// An empty value keeps its key and prints null, so a reader finds the same keys for a winding that
// cannot be wound.
json number(const std::optional<double>& value) { return value ? number(*value) : json(nullptr); }

}  // namespace

json layersJson(const LayerBuild& build) {
  json areas = json::array();
  for (const AreaLayers& area : build.areas) {
    json windings = json::array();
    for (const WindingLayers& w : area.windings) {
      // The library makes an object of these braces because each element is a pair that starts
      // with a string. One element of another shape would turn the whole into an array.
      windings.push_back({{"winding", std::string(w.name)},
                          {"turns", number(w.turns)},
                          {"strands", number(w.strands)},
                          {"diameter", number(w.diameter)},
                          {"perLayer", number(w.perLayer)},
                          {"layers", number(w.layers)},
                          {"build", number(w.build)}});
    }
    // `windings` is made new for each area, so it can be moved out here. An area without windings
    // prints an empty array.
    areas.push_back({{"name", std::string(areaKindName(area.kind))},
                     {"length", number(area.length)},
                     {"depth", number(area.depth)},
                     {"build", number(area.build)},
                     {"fits", area.fits},
                     {"windings", std::move(windings)}});
  }
  return {{"fits", build.fits},
          {"margin", number(build.settings.margin)},
          {"layerInsulation", number(build.settings.layerInsulation)},
          {"windingInsulation", number(build.settings.windingInsulation)},
          {"areas", std::move(areas)}};
}

}  // namespace eisheet
