/*
 * Turns the adviser's candidate rows into ordered JSON objects. A base object holds the candidate,
 * its results and weights or its error, and judgedRowJson appends the judgement against the
 * limits. The list of advice and the check of the current sheet both go through judgedRowJson, so
 * their objects have the same keys in the same order. Numbers are written as texts, and values
 * that do not exist as null.
 */
#include "app/advice_json.h"

#include "core/calc/numbers.h"
#include "core/steel/sheet_estimate.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// Both branches are wrapped in json so that the conditional has one type.
json numberOrNull(const std::optional<double>& value) { return value ? json(numberText(*value)) : json(nullptr); }

// Keys appear in the order they are assigned here, as ordered_json keeps insertion order; moving a
// line changes the printed object.
json rowJson(const CandidateRow& row) {
  json item;
  item["size"] = row.candidate.size;
  item["stack"] = row.candidate.stack;
  item["fits"] = row.fits;
  for (std::size_t i = 0; i < kAdviceFields.size(); ++i)
    item[std::string(fieldName(kAdviceFields[i]))] = row.results[i];
  // A stopped run has no weights to report, but the keys stay, so a reader finds the same set in
  // every row.
  if (row.error) {
    item["copper"] = nullptr;
    item["total"] = nullptr;
    item["error"] = {{"kind", std::string(errorKindName(row.error->kind))}, {"message", row.error->message}};
  } else {
    item["copper"] = numberText(row.copper);
    item["total"] = numberText(row.total);
    item["error"] = nullptr;
  }
  return item;
}

}  // namespace

json adviceJson(std::span<const CandidateRow> rows, const AdviserLimits& limits) {
  // Starts as an array, so that no rows print as [] and not as null; the regulation and misses
  // lists below do the same.
  json out = json::array();
  for (const CandidateRow& row : rows) out.push_back(judgedRowJson(row, limits));
  return out;
}

json bestJson(const std::vector<CandidateRow>& ranked, const AdviserLimits& limits) {
  const CandidateRow* best = bestCandidate(ranked, limits);
  if (!best) return nullptr;
  // A braced list of pairs that each begin with a string becomes a JSON object, not an array of
  // arrays.
  return {{"size", best->candidate.size}, {"stack", best->candidate.stack}};
}

json judgedRowJson(const CandidateRow& row, const AdviserLimits& limits) {
  json item = rowJson(row);
  json regulation = json::array();
  for (double value : row.judgement.regulation) regulation.push_back(numberText(value));
  item["regulation"] = std::move(regulation);
  item["loss"] = numberOrNull(row.judgement.loss);
  item["efficiency"] = numberOrNull(row.judgement.efficiency);
  item["rise"] = numberOrNull(row.judgement.rise);
  // Both "meets" and "misses" come from this one list, so they cannot disagree: meets is true
  // exactly when misses is empty.
  const auto missed = missedLimits(row, limits);
  item["meets"] = missed.empty();
  json misses = json::array();
  for (std::string_view limit : missed) misses.push_back(std::string(limit));
  item["misses"] = std::move(misses);
  item["txtPc"] = row.txtPc;
  item["txtI7"] = row.txtI7;
  item["scaled"] = row.scaled;
  return item;
}

// Builds a candidate from the sheet's own size and stack and judges it like a swept one. Without
// figures it counts as not fitting and the row is made without them.
json checksJson(const DesignSheet& sheet, const std::optional<RunFigures>& figures,
                const std::optional<CalcError>& error, const AdviserLimits& limits) {
  const CoreCandidate own{sheet.text(Field::cboEI), sheet.text(Field::txtH)};
  const bool fits = figures && figures->fits;
  CandidateRow row = figures ? candidateRow(sheet, own, fits, error, *figures) : candidateRow(sheet, own, false, error);
  json item = judgedRowJson(row, limits);
  // Asked only after a run that left figures and no error; otherwise the key is written as null.
  const std::optional<double> missing = figures && !error ? missingIronLoss(sheet, *figures) : std::nullopt;
  item["missingIronLoss"] = missing ? json{{"steel", kDefaultSteelGrade}, {"Pfe", significantText(*missing, 4)}} : json(nullptr);
  return item;
}

}  // namespace eisheet
