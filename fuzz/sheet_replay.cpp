// Replays inputs without libFuzzer and tells what they do: sheet_replay FILE...
// Exit status 1 when a property breaks for one of them.
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "op_text.h"
#include "sheet_ops.h"

int main(int argc, char** argv) {
  const eisheet::fuzz::Options options = eisheet::fuzz::optionsFromEnvironment();
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot read\n";
      status = 2;
      continue;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto outcome = eisheet::fuzz::runOps(bytes, options);
    std::cout << "== " << argv[i] << "\n" << eisheet::fuzz::describe(bytes) << "results:";
    for (const auto& r : outcome.results) std::cout << " [" << r << "]";
    std::cout << "\n";
    if (!outcome.ok) {
      std::cout << "BROKEN: " << outcome.failure << "\n";
      status = status ? status : 1;
    }
  }
  return status;
}
