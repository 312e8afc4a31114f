#pragma once
// One `eisheet --batch` in this process: the same steps give the same object, as the executable
// gives it without --lang (Chinese, today's date, the designer's own lamination table).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eisheet::python {

struct BatchAnswer {
  int status = 0;                   // 0, 1 (a calculation stopped), 2 (a usage error)
  nlohmann::ordered_json result;    // "status" first, then what --batch prints; for 2 nothing
  std::string messages;             // what --batch writes on stderr, the last newline taken off
};

// Touches no Python object: callable with the interpreter's lock released.
BatchAnswer runBatchSteps(const std::vector<std::string>& steps);

}  // namespace eisheet::python
