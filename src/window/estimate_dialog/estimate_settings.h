#pragma once
// The steel estimate's choices as the window remembers them: the grade, the building factor and
// the joint gap (the model's defaults until changed).

#include <string>

#include "core/steel/steel_model.h"

namespace eisheet {

struct EstimateChoice {
  std::string steel;
  SteelModelSettings model;
};

EstimateChoice storedEstimateChoice();
void storeEstimateChoice(const EstimateChoice& choice);

}  // namespace eisheet
