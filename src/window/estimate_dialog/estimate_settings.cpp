/*
 * Keeps the steel estimate's grade and two model settings in QSettings, and checks the two numbers
 * when they are read back rather than when they are stored.
 */
#include "window/estimate_dialog/estimate_settings.h"

#include <QSettings>
#include <cmath>

namespace eisheet {
namespace {

const QString kSteel = QStringLiteral("estimate/steel");
const QString kBuildingFactor = QStringLiteral("estimate/buildingFactor");
const QString kJointGap = QStringLiteral("estimate/jointGap");

// A missing key gives an invalid QVariant, so ok stays false and the fallback is used. The text
// "nan" does convert, hence the isfinite test. With zeroAllowed, 0 is kept: a joint gap of 0 stays
// 0, a building factor of 0 becomes the default.
double numberOr(const QVariant& value, double fallback, bool zeroAllowed) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  return ok && std::isfinite(number) && (number > 0 || (zeroAllowed && number == 0)) ? number : fallback;
}

}  // namespace

EstimateChoice storedEstimateChoice() {
  const QSettings settings;
  EstimateChoice choice;
  // The grade's name is returned as stored, without a check that such a grade exists.
  choice.steel = settings.value(kSteel, QString::fromUtf8(kDefaultSteelGrade.data(), kDefaultSteelGrade.size()))
                     .toString()
                     .toStdString();
  choice.model.buildingFactor = numberOr(settings.value(kBuildingFactor), kDefaultBuildingFactor, false);
  choice.model.jointGap = numberOr(settings.value(kJointGap), kDefaultJointGap, true);
  return choice;
}

void storeEstimateChoice(const EstimateChoice& choice) {
  QSettings settings;
  settings.setValue(kSteel, QString::fromStdString(choice.steel));
  settings.setValue(kBuildingFactor, choice.model.buildingFactor);
  settings.setValue(kJointGap, choice.model.jointGap);
}

}  // namespace eisheet
