// libFuzzer entry for the lamination table's CSV import; the properties are csv_import_checks'.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "csv_import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto broken = eisheet::fuzz::checkCsvImport(bytes).broken) {
    std::fprintf(stderr, "\n=== CSV import property broken: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
