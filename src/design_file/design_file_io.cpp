/*
 * Loads a design by reading the file under a size limit and passing its bytes to parseDesign, and
 * saves one by writing a temporary file that is then renamed over the target. Loading checks the
 * open descriptor and not the path, so the checks and the reads concern the same file. Saving runs
 * write, fsync, close and rename in that order; the first failure is the one reported, and the
 * temporary file is then removed. Errors come back as a DesignError whose text starts with the
 * quoted path.
 */
#include "design_file/design_file_io.h"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace eisheet {
namespace {

std::string named(const std::filesystem::path& file) { return '"' + file.string() + "\": "; }

DesignError fileFault(const std::filesystem::path& file, std::string what) {
  return DesignError{named(file) + std::move(what)};
}

// The C locale's words whatever the process's locale (a window sets the user's): the messages
// are English, and scripts match them.
std::string systemError(int error) {
  // Made on the first call and kept until the process ends. If newlocale fails, the process's own
  // locale words the error.
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return c ? ::strerror_l(error, c) : std::strerror(error);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and returns the error close() reported, 0 when none.
  int close() {
    // The member is cleared first so that the destructor does not close the number again, when
    // another thread may already have been given it.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal that came before anything was written: the same bytes are tried again.
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // write may take only a part: of 10 bytes with 4 taken, the last 6 go into the next round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

DesignOrError loadDesign(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the S_ISREG test below
  // then refuses it.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return fileFault(file, "cannot be read: " + systemError(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fileFault(file, "cannot be read: " + systemError(errno));
  if (S_ISDIR(info.st_mode)) return fileFault(file, "is a folder, not a design file");
  if (!S_ISREG(info.st_mode)) return fileFault(file, "is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxDesignBytes)
    return fileFault(file, "larger than " + std::to_string(kMaxDesignBytes / 1024) + " KiB");

  // Reads one byte past the limit, in case the file grew since fstat.
  std::string bytes(kMaxDesignBytes + 1, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fileFault(file, "cannot be read: " + systemError(errno));
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  // Cut to what was really read, so that the zero bytes of the buffer do not reach the parser.
  bytes.resize(size);
  DesignOrError parsed = parseDesign(bytes);
  // parseDesign sees bytes only, so the file's name is put before its message here.
  if (auto* error = std::get_if<DesignError>(&parsed)) return fileFault(file, error->message);
  return parsed;
}

std::optional<DesignError> saveDesign(const std::filesystem::path& file, const Design& design) {
  return saveBytes(file, writeDesign(design));
}

std::optional<DesignError> saveBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  // With `ec` the test does not throw; a path that cannot be examined counts as no folder and goes
  // on to the open.
  if (std::filesystem::is_directory(file, ec)) return fileFault(file, "is a folder");

  // The temporary file lies in the target's folder, so the rename cannot cross file systems.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  // The process id keeps two processes apart and the counter two calls within one, as in
  // "a.eisheet.saving-4711-0".
  temporary += ".saving-" + std::to_string(::getpid()) + '-' + std::to_string(counter++);
  // O_EXCL fails on a name that exists instead of writing into that file.
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return fileFault(file, "cannot be saved: " + systemError(errno));

  int error = 0;
  bool written = writeAll(fd.get(), bytes, error);
  // The contents are flushed before the rename, so that the target's name is not given to data
  // still waiting to be written.
  if (written && ::fsync(fd.get()) != 0) written = false, error = errno;
  // The close runs even after a failed write, but its error counts only when there was none
  // before.
  if (const int closed = fd.close(); written && closed != 0) written = false, error = closed;
  if (written && ::rename(temporary.c_str(), file.c_str()) != 0) written = false, error = errno;
  if (!written) {
    ::unlink(temporary.c_str());
    return fileFault(file, "cannot be saved: " + systemError(error));
  }
  return std::nullopt;
}

}  // namespace eisheet
