#pragma once
// Standard output as the core utilities treat it: a write or a flush that fails is not a
// success. The stream writes to descriptor 1 itself and keeps the first error; after it, every
// write fails (the stream goes bad), so a loop that checks the stream stops there.

#include <memory>
#include <ostream>

namespace eisheet {

class StandardOutput {
 public:
  StandardOutput();
  ~StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  std::ostream& stream() { return stream_; }

  // Flushes what is left. When any write failed, says so on `err` ("eisheet: cannot write to
  // standard output: No space left on device") and returns `failedStatus`; else `status`.
  int finish(int status, int failedStatus, std::ostream& err);

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
};

}  // namespace eisheet
