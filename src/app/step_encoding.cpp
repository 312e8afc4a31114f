/*
 * Passes steps that carry a file name unchecked and tests the others for UTF-8, reporting the
 * first bad byte on the given stream.
 */
#include "app/step_encoding.h"

#include <ostream>

#include "core/sheet/message_text.h"
#include "core/sheet/utf8.h"

namespace eisheet {

bool stepIsUtf8(std::string_view step, std::ostream& err) {
  for (std::string_view fileStep : {"--load=", "--save=", "--laminations="})
    if (step.starts_with(fileStep)) return true;
  const auto bad = firstInvalidUtf8(step);
  if (!bad) return true;
  err << "eisheet: step \"" << escapedForMessage(step) << "\" is not UTF-8 (byte " << *bad << ")\n";
  return false;
}

}  // namespace eisheet
