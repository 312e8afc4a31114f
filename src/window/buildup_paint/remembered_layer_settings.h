#pragma once
// The end margin and the insulations the build-up is laid out with, as the user last set them in
// the dialog 绕组排布: the dialog and the sheet's document lay it out alike.

#include "core/layers/layer_build.h"

namespace eisheet {

// From the settings; kDefaultLayerSettings (1 mm, 0.03 mm, 0.1 mm) before the user set any.
LayerSettings rememberedLayerSettings();
void rememberLayerSettings(const LayerSettings& settings);

}  // namespace eisheet
