/*
 * Keeps the adviser's two limits in QSettings and replaces an unusable stored value by its default
 * when reading.
 */
#include "window/sheet_checks/adviser_limits_settings.h"

#include <QSettings>

namespace eisheet {
namespace {

const QString kMaxRegulation = QStringLiteral("adviser/maxRegulation");
const QString kMaxRise = QStringLiteral("adviser/maxRise");

// A value that is missing, not a number, zero or negative gives the fallback: a stored "abc" or
// "-5" for the rise gives the default rise.
double positiveOr(const QVariant& value, double fallback) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  return ok && number > 0 ? number : fallback;
}

}  // namespace

AdviserLimits storedAdviserLimits() {
  const QSettings settings;
  const AdviserLimits defaults;
  return {positiveOr(settings.value(kMaxRegulation), defaults.maxRegulation),
          positiveOr(settings.value(kMaxRise), defaults.maxRise)};
}

void storeAdviserLimits(const AdviserLimits& limits) {
  QSettings settings;
  settings.setValue(kMaxRegulation, limits.maxRegulation);
  settings.setValue(kMaxRise, limits.maxRise);
}

}  // namespace eisheet
