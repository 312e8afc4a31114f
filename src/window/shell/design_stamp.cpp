/*
 * Opens the file once and reduces it to its size, modification time in nanoseconds and SHA-256,
 * all taken through that one descriptor, so a path replaced meanwhile cannot mix two files in one
 * stamp.
 */
#include "window/shell/design_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>

#include "core/design_file/design_file.h"

namespace eisheet {

std::optional<DesignStamp> stampOf(const QString& file) {
  // Without blocking, and only a regular file: a FIFO at the path is not waited for.
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<DesignStamp> stamp;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[16384];
    qint64 total = 0;
    bool read = true;
    // Reading stops once more than kMaxDesignBytes are hashed; the rest of a longer file counts
    // only through its size and time.
    while (total <= qint64{kMaxDesignBytes}) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      // A signal interrupted the read before any data came: try again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) read = false;
      if (got <= 0) break;
      hash.addData(QByteArrayView(buffer, got));
      total += got;
    }
    if (read)
      stamp = DesignStamp{qint64{info.st_size}, qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                          hash.result()};
  }
  ::close(fd);
  return stamp;
}

}  // namespace eisheet
