/*
 * Ties the name of each build-up option to the LayerSettings member it sets, and reads the text
 * given for one of them as a number.
 */
#include "app/layer_options.h"

#include "app/number_option.h"

namespace eisheet {
namespace {

// The order is relied on outside: main fills its own settings for --pdf by index, margin first,
// then the layer and the winding insulation. Each name must start with two dashes, which main cuts
// off for its parser.
constexpr LayerOption kLayerOptions[] = {{"--margin", &LayerSettings::margin},
                                         {"--layer-insulation", &LayerSettings::layerInsulation},
                                         {"--winding-insulation", &LayerSettings::windingInsulation}};

}  // namespace

// The span refers to a constant array, so it stays valid for the whole run.
std::span<const LayerOption> layerOptions() { return kLayerOptions; }

// parseStep reads the same options through its own numberOf with the same rule. Another rule here
// has to go in there too, or the batch and --pdf would accept different values.
std::optional<double> layerOptionValue(const LayerOption& option, std::string_view text, std::string& problem) {
  return numberOptionValue(option.name, text, kNonNegativeMillimetres, problem);
}

}  // namespace eisheet
