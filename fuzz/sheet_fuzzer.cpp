// libFuzzer entry: decodes the input into operations on one sheet and aborts when a property
// of the calculation breaks, printing the operations and what broke.
#include <cstdio>
#include <cstdlib>

#include "op_text.h"
#include "sheet_ops.h"

namespace {
eisheet::fuzz::Options options;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  options = eisheet::fuzz::optionsFromEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const eisheet::fuzz::Outcome outcome = eisheet::fuzz::runOps(input, options);
  if (!outcome.ok) {
    std::fprintf(stderr, "\n=== sheet property broken\n%s\n=== operations\n%s===\n", outcome.failure.c_str(),
                 eisheet::fuzz::describe(input).c_str());
    std::abort();
  }
  return 0;
}
