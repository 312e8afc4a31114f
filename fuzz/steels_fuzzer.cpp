// libFuzzer entry for the designer's steels file: any bytes give grades or a one-line UTF-8
// message; grades read pass the grades' checks, written and read again are the same grades,
// written to the same bytes; the model runs on each of them without undefined behaviour.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/sheet/utf8.h"
#include "core/steel/steel_grade_checks.h"
#include "core/steel/steel_model.h"
#include "core/steel/steels_file.h"

namespace {

[[noreturn]] void broken(const char* what, std::string_view detail) {
  std::fprintf(stderr, "\n=== steels file property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const eisheet::SteelsOrError parsed = eisheet::parseSteels(bytes);
  if (const auto* error = std::get_if<eisheet::SteelsError>(&parsed)) {
    if (error->message.empty()) broken("an error without a message", bytes);
    if (error->message.find('\n') != std::string::npos) broken("a message of more than one line", error->message);
    if (eisheet::firstInvalidUtf8(error->message)) broken("a message that is not UTF-8", error->message);
    return 0;
  }
  const auto& grades = std::get<std::vector<eisheet::SteelGrade>>(parsed);
  if (eisheet::checkSteelGrades(grades)) broken("grades the checks refuse", bytes);
  const std::string written = eisheet::writeSteels(grades);
  const eisheet::SteelsOrError reread = eisheet::parseSteels(written);
  if (const auto* error = std::get_if<eisheet::SteelsError>(&reread)) broken("written grades do not read", error->message);
  if (std::get<std::vector<eisheet::SteelGrade>>(reread) != grades) broken("written grades read as others", written);
  if (eisheet::writeSteels(std::get<std::vector<eisheet::SteelGrade>>(reread)) != written)
    broken("writing is not stable", written);
  for (const eisheet::SteelGrade& grade : grades) {
    const eisheet::CoreOperatingPoint point{{28, 25, 8, 6, 17}, 11.5, 1.5, 60, 230, 1000};
    for (double B : {0.05, 1.0, 1.7, 3.0}) {
      eisheet::CoreOperatingPoint at = point;
      at.B = B;
      (void)eisheet::estimateCore(grade, at);
    }
  }
  return 0;
}
