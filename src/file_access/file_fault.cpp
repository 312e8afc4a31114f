/*
 * Builds FileFault values that keep the cause and the error number beside the full message, so
 * that a caller need not take the message apart.
 */
#include "file_access/file_fault.h"

#include <locale.h>
#include <string.h>

#include <cstring>
#include <utility>

namespace eisheet {

std::string systemError(int error) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return c ? ::strerror_l(error, c) : std::strerror(error);
}

FileFault fileFault(const std::filesystem::path& file, const std::string& what, std::string cause, int error) {
  return FileFault{'"' + file.string() + "\": " + what, std::move(cause), error};
}

FileFault systemFault(const std::filesystem::path& file, const std::string& doing, int error) {
  // The same words end the message and stand as the cause.
  const std::string words = systemError(error);
  return fileFault(file, doing + ": " + words, words, error);
}

}  // namespace eisheet
