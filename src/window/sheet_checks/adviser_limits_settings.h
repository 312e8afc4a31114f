#pragma once
// The adviser's limits as the application's settings remember them (15 % and 50 K until set).

#include "core/adviser/core_judgement.h"

namespace eisheet {

AdviserLimits storedAdviserLimits();
void storeAdviserLimits(const AdviserLimits& limits);

}  // namespace eisheet
