#pragma once
// Why a file cannot be read or written: one English line that names the file, as
// "\"FILE\": cannot be saved: No space left on device".

#include <filesystem>
#include <string>

#include "core/sheet/message.h"

namespace eisheet {

struct FileFault {
  std::string message;  // "\"FILE\": cannot be saved: No space left on device"
  std::string cause;    // "No space left on device", "it is read-only": for a message of its own
  int error = 0;        // the errno behind it; 0 when the file itself is refused (a folder, too large)
  Message what = {};    // the message as data: the file's name, then what is wrong with it
};

// The system's words for `error` in the C locale whatever the process's (a window sets the
// user's): the messages are English, and scripts match them.
std::string systemError(int error);

// The fault "\"FILE\": WHAT" for `cause`.
FileFault fileFault(const std::filesystem::path& file, Message what, std::string cause, int error = 0);
// "\"FILE\": DOING: the system's words for `error`" (DOING: CannotBeRead, CannotBeSaved).
FileFault systemFault(const std::filesystem::path& file, MessageId doing, int error);
// The system's words for `error` as a message's argument, with the error number.
Message systemMessage(MessageId id, int error);

}  // namespace eisheet
