#pragma once
// The batch mode's steel: the estimate step, the options of the model and of the adviser from
// the steel (--steel, --building-factor, --joint-gap, --max-flux), and the grades known
// (the built-in ones and the designer's steels.json, or the file --steels names).

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/adviser/steel_adviser.h"
#include "core/steel/sheet_estimate.h"

namespace eisheet {

struct SteelArgument {
  enum Kind { Estimate, Steel, BuildingFactor, JointGap, MaxFlux, Steels };
  Kind kind = Estimate;
  std::string name = {};                // Steel: the grade's name; Steels: the file
  double value = 0;                     // BuildingFactor, JointGap, MaxFlux
  std::vector<SteelGrade> grades = {};  // Steels: the file's grades
};

// Whether `arg` is the estimate step or one of the steel options.
bool isSteelArgument(std::string_view arg);
// The argument, or nothing after a usage error on `err` (a value out of range, a steels file
// that cannot be taken).
std::optional<SteelArgument> parseSteelArgument(std::string_view arg, std::ostream& err);

// The designer's steels.json: in the data folder, beside the lamination table `laminationsFile`
// (none when that is empty).
std::filesystem::path steelsFileBeside(const std::filesystem::path& laminationsFile);

// The steel of one batch: the grades and the settings as the steps so far set them.
class BatchSteel {
 public:
  // Before the first step: the grades of the last --steels among `arguments`, else (only when a
  // step needs a grade) those of `ownSteelsFile` when it exists (a file that cannot be taken is
  // said on `err` and left out); every --steel must name one of them or a built-in grade.
  bool prepare(const std::vector<const SteelArgument*>& arguments, const std::filesystem::path& ownSteelsFile,
               std::ostream& err);

  // A setting step.
  void set(const SteelArgument& argument);

  // The estimate step after the last Calculate (`figures`: none since a Clear or --load):
  // writes txtPc and txtI7 into `sheet` and returns its "estimate" object, or {"reason": ...}.
  nlohmann::ordered_json estimate(DesignSheet& sheet, const std::optional<RunFigures>& figures,
                                  const std::optional<CalcError>& error) const;

  // Whether advise designs from the steel: a --steel came before it.
  bool advisesFromSteel() const { return steelChosen_; }
  SteelAdviserSettings adviserSettings(const LayerSettings& layers) const;

 private:
  const SteelGrade& grade() const;

  std::vector<SteelGrade> grades_;  // the user's or --steels's
  std::string steel_{kDefaultSteelGrade};
  bool steelChosen_ = false;
  SteelModelSettings model_;
  double maxFlux_ = kDefaultMaxAdviserFlux;
};

// The adviser's rows from the steel: the keys of an adviser row, then "B", "J", "steel", "Pfe",
// "I0", "fitsByLayers", "margin", "layerInsulation", "windingInsulation" and "txtT".
nlohmann::ordered_json steelAdviceJson(const std::vector<SteelCandidateRow>& rows, const AdviserLimits& limits);
// {"size", "stack", "B", "J"} of the first row when it meets `limits`; null otherwise.
nlohmann::ordered_json steelBestJson(const std::vector<SteelCandidateRow>& ranked, const AdviserLimits& limits);

}  // namespace eisheet
