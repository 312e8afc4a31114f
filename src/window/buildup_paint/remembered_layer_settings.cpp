/*
 * Keeps three lengths in QSettings, each under its own key, with reading and writing sharing the
 * key constants.
 */
#include "window/buildup_paint/remembered_layer_settings.h"

#include <QSettings>

namespace eisheet {
namespace {

const QString kMarginKey = QStringLiteral("buildUp/margin");
const QString kLayerKey = QStringLiteral("buildUp/layerInsulation");
const QString kWindingKey = QStringLiteral("buildUp/windingInsulation");

}  // namespace

LayerSettings rememberedLayerSettings() {
  // Built without arguments, QSettings finds its store by the application's organisation and name,
  // which must be set before this runs.
  const QSettings settings;
  // Each key falls back to its own default, so one missing value doesn't reset the others. The
  // order is that of the fields in LayerSettings.
  return {settings.value(kMarginKey, kDefaultLayerSettings.margin).toDouble(),
          settings.value(kLayerKey, kDefaultLayerSettings.layerInsulation).toDouble(),
          settings.value(kWindingKey, kDefaultLayerSettings.windingInsulation).toDouble()};
}

void rememberLayerSettings(const LayerSettings& remembered) {
  QSettings settings;
  settings.setValue(kMarginKey, remembered.margin);
  settings.setValue(kLayerKey, remembered.layerInsulation);
  settings.setValue(kWindingKey, remembered.windingInsulation);
}

}  // namespace eisheet
