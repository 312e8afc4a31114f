// libFuzzer entry for design files: any bytes give a design or a one-line message, and a design
// read, written and read again is the same design, written to the same bytes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/design_file/design_file.h"
#include "core/sheet/utf8.h"

namespace {

// The precision in %.*s bounds the read, because a string_view need not end in a zero byte; output
// still stops at a zero byte inside the detail. Aborting makes libFuzzer report the input, and
// since this never returns, code after a failed check can rely on what was checked.
[[noreturn]] void broken(const char* what, std::string_view detail) {
  std::fprintf(stderr, "\n=== design file property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const eisheet::DesignOrError parsed = eisheet::parseDesign(bytes);
  if (const auto* error = std::get_if<eisheet::DesignError>(&parsed)) {
    if (error->message.empty()) broken("an error without a message", bytes);
    if (error->message.find('\n') != std::string::npos) broken("a message of more than one line", error->message);
    if (eisheet::firstInvalidUtf8(error->message)) broken("a message that is not UTF-8", error->message);
    // Ties the stored message to the error's structured data, so the two cannot drift apart.
    if (error->message != eisheet::englishText(error->what)) broken("a message other than its data's English", error->message);
    return 0;
  }
  const auto& design = std::get<eisheet::Design>(parsed);
  const std::string written = eisheet::writeDesign(design);
  const eisheet::DesignOrError reread = eisheet::parseDesign(written);
  // Has to precede the std::get calls below, which would throw on a variant holding an error.
  if (const auto* error = std::get_if<eisheet::DesignError>(&reread)) broken("a written design does not read", error->message);
  if (!(std::get<eisheet::Design>(reread) == design)) broken("a written design reads as another", written);
  // Compares bytes, which also shows differences that operator== on designs does not look at.
  if (eisheet::writeDesign(std::get<eisheet::Design>(reread)) != written) broken("writing is not stable", written);
  return 0;
}
