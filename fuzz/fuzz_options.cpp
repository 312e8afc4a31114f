/*
 * Reads two switches from the environment; a variable turns its switch on unless unset or exactly
 * "0", so an empty value counts as on.
 */
#include "fuzz_options.h"

#include <cstdlib>
#include <cstring>

namespace eisheet::fuzz {
namespace {

bool flagSet(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "0") != 0;
}

}  // namespace

Options optionsFromEnvironment() {
  Options options;
  options.steadyOutcome = flagSet("EISHEET_FUZZ_STEADY_OUTCOME");
  options.strict = flagSet("EISHEET_FUZZ_STRICT");
  return options;
}

}  // namespace eisheet::fuzz
