#include "app/layer_options.h"

#include "core/calc/numbers.h"
#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

constexpr LayerOption kLayerOptions[] = {{"--margin", &LayerSettings::margin},
                                         {"--layer-insulation", &LayerSettings::layerInsulation},
                                         {"--winding-insulation", &LayerSettings::windingInsulation}};

}  // namespace

std::span<const LayerOption> layerOptions() { return kLayerOptions; }

std::optional<double> layerOptionValue(const LayerOption& option, std::string_view text, std::string& problem) {
  double value = 0;
  if (readNumber(text, value) == ReadStatus::Ok && value >= 0) return value;
  problem = std::string(option.name) + " needs a number >= 0 (mm), got \"" + escapedForMessage(text) + '"';
  return std::nullopt;
}

}  // namespace eisheet
