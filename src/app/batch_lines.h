#pragma once
// The batch mode for many sheets in one process: a batch per line in, a JSON line out.

#include <cstddef>
#include <iosfwd>

#include "app/batch.h"

namespace eisheet {

// The longest line read as steps; a longer one is answered as a usage error.
inline constexpr std::size_t kBatchLineLimit = std::size_t{1} << 20;

// Reads `in` line by line. Each non-blank line is a JSON array of strings, the steps of one
// runBatch on a new sheet; it is answered by one compact JSON line on `out`, flushed: "status"
// (the exit status runBatch gives) first, then the object runBatch prints, or for a usage error
// "usage" with its message. Returns 0 when `in` ends, 2 at the first answer that cannot be
// written (`out` gone bad: its reader has gone, the disk is full).
// `ownLaminationsFile` as for runBatch.
int runBatchLines(std::istream& in, std::ostream& out, const std::function<std::string()>& longDate,
                  const TranslateText& translate = {}, const std::filesystem::path& ownLaminationsFile = {});

}  // namespace eisheet
