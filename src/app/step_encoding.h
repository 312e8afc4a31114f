#pragma once
// The bytes a batch step may have.

#include <iosfwd>
#include <string_view>

namespace eisheet {

// A step's text goes into the sheet and out as JSON, so it must be UTF-8: a text that is not
// would come out changed (U+FFFD). The file name of --load=, --save= and --laminations= is the
// file system's bytes and is taken as it is. For a step that is not, writes the usage message
// (naming the first bad byte's offset) to `err` and returns false.
bool stepIsUtf8(std::string_view step, std::ostream& err);

}  // namespace eisheet
