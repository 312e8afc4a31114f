#pragma once
// The build-up's options --margin=MM, --layer-insulation=MM and --winding-insulation=MM, read
// alike by the batch's layers steps and by --pdf.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/layers/layer_build.h"

namespace eisheet {

struct LayerOption {
  std::string_view name;  // "--margin"
  double LayerSettings::*setting;
};

// The three options, in the order --help names them.
std::span<const LayerOption> layerOptions();

// The value of `option` given as `text`: a number >= 0 (mm); else nothing, and `problem` says
// why (without "eisheet: ").
std::optional<double> layerOptionValue(const LayerOption& option, std::string_view text, std::string& problem);

}  // namespace eisheet
