#include "app/advice_json.h"

#include "calc/numbers.h"

namespace eisheet {

nlohmann::ordered_json adviceJson(std::span<const CandidateRow> rows) {
  using json = nlohmann::ordered_json;
  json out = json::array();
  for (const CandidateRow& row : rows) {
    json item;
    item["size"] = row.candidate.size;
    item["stack"] = row.candidate.stack;
    item["fits"] = row.fits;
    for (std::size_t i = 0; i < kAdviceFields.size(); ++i)
      item[std::string(fieldName(kAdviceFields[i]))] = row.results[i];
    if (row.error) {
      item["copper"] = nullptr;
      item["total"] = nullptr;
      item["error"] = {{"kind", std::string(errorKindName(row.error->kind))}, {"message", row.error->message}};
    } else {
      item["copper"] = numberText(row.copper);
      item["total"] = numberText(row.total);
      item["error"] = nullptr;
    }
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace eisheet
