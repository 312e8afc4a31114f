#pragma once
// One batch run in the test's process, as `eisheet --batch ARGS` would print it, on the tests'
// fixed date: its status, standard output and standard error.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch.h"
#include "test_platform.h"

namespace eisheet::testing {

struct BatchOutput {
  int status;
  std::string out, err;
  nlohmann::json parsed() const { return nlohmann::json::parse(out); }
};

// `ownLaminations` stands for the designer's own lamination table (none when empty).
inline BatchOutput batchOutput(const std::vector<std::string>& args, const std::filesystem::path& ownLaminations = {}) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = runBatch(views, out, err, [] { return std::string(kTestDate); }, {}, ownLaminations);
  return {status, out.str(), err.str()};
}

}  // namespace eisheet::testing
