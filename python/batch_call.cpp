/*
 * Hands the steps to batchResult with a Chinese date and the designer's own lamination file, then
 * copies what it filled in behind a leading "status" key; on status 2 only the messages go back.
 */
#include "batch_call.h"

#include <functional>
#include <sstream>
#include <string_view>

#include "app/batch.h"
#include "batch_setting.h"

namespace eisheet::python {

BatchAnswer runBatchSteps(const std::vector<std::string>& steps) {
  static const std::function<std::string()> longDate = [] { return chineseLongDateToday(); };
  // These views point into the strings of `steps`, which therefore has to stay unchanged until
  // batchResult returns.
  const std::vector<std::string_view> args(steps.begin(), steps.end());
  nlohmann::ordered_json result;
  std::ostringstream err;
  BatchAnswer answer;
  answer.status = batchResult(args, result, err, longDate, {}, ownLaminationsFile());
  answer.messages = err.str();
  // Only one newline goes: "a\nb\n" becomes "a\nb".
  if (!answer.messages.empty() && answer.messages.back() == '\n') answer.messages.pop_back();
  if (answer.status == 2) return answer;
  // "status" first, as --batch-lines answers; room for every member before it grows.
  answer.result = nlohmann::ordered_json::object();
  answer.result.get_ref<nlohmann::ordered_json::object_t&>().reserve(result.size() + 1);
  answer.result["status"] = answer.status;
  for (auto it = result.begin(); it != result.end(); ++it) answer.result[it.key()] = std::move(it.value());
  return answer;
}

}  // namespace eisheet::python
