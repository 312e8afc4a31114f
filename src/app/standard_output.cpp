/*
 * Collects output in a 64 KiB buffer that drain writes to descriptor 1 when it is full, flushed or
 * finished. The first errno is kept for good, and finish turns it into the exit status.
 */
#include "app/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <streambuf>

#include "core/file_access/file_fault.h"

namespace eisheet {

class StandardOutput::Buffer final : public std::streambuf {
 public:
  Buffer() { setp(bytes_, bytes_ + sizeof bytes_); }
  int error() const { return error_; }
  bool drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
      const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
      // A short write advances next and the loop goes on with the rest; an interrupted write is
      // simply tried again.
      if (written >= 0) next += written;
      else if (errno != EINTR) error_ = errno;
    }
    // After an error the unwritten bytes are dropped here.
    setp(bytes_, bytes_ + sizeof bytes_);
    return error_ == 0;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      // The drain has just emptied the buffer, so there is room for c.
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return drain() ? 0 : -1; }

 private:
  char bytes_[64 * 1024];
  int error_ = 0;
};

StandardOutput::StandardOutput() : buffer_(std::make_unique<Buffer>()), stream_(buffer_.get()) {}

StandardOutput::~StandardOutput() { buffer_->drain(); }

int StandardOutput::finish(int status, int failedStatus, std::ostream& err) {
  buffer_->drain();
  if (buffer_->error() == 0) return status;
  err << "eisheet: cannot write to standard output: " << systemError(buffer_->error()) << '\n' << std::flush;
  return failedStatus;
}

}  // namespace eisheet
