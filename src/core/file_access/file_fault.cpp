/*
 * Builds file faults from the inside out: the system's words become a message, the message is
 * wrapped in the file's name, and the English line is made from the wrapped message, so text and
 * data agree.
 */
#include "core/file_access/file_fault.h"

#include <locale.h>
#include <string.h>

#include <cstring>
#include <utility>

namespace eisheet {

std::string systemError(int error) {
  // Made once and kept for later calls; strerror is the fallback when it cannot be made.
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return c ? ::strerror_l(error, c) : std::strerror(error);
}

FileFault fileFault(const std::filesystem::path& file, Message what, std::string cause, int error) {
  Message named = within(MessageId::InFile, {file.string()}, std::move(what));
  std::string text = englishText(named);
  return FileFault{std::move(text), std::move(cause), error, std::move(named)};
}

Message systemMessage(MessageId id, int error) {
  Message what = message(id, {systemError(error)});
  what.systemError = error;
  return what;
}

FileFault systemFault(const std::filesystem::path& file, MessageId doing, int error) {
  return fileFault(file, systemMessage(doing, error), systemError(error), error);
}

}  // namespace eisheet
