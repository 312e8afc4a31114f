#include "core/file_access/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/file_access/descriptor.h"

namespace eisheet {
namespace {

std::optional<FileFault> notARegularFile(const std::filesystem::path& file, const struct stat& info,
                                         std::string_view kind) {
  if (S_ISDIR(info.st_mode))
    return fileFault(file, kind.empty() ? message(MessageId::IsFolder) : message(MessageId::FolderNotKind, {std::string(kind)}),
                     "it is a folder");
  if (!S_ISREG(info.st_mode)) return fileFault(file, message(MessageId::NotRegularFile), "it is not a regular file");
  return std::nullopt;
}

}  // namespace

std::variant<std::string, FileFault> readFileWhole(const std::filesystem::path& file, std::size_t maxBytes,
                                                   std::string_view kind) {
  auto cannot = [&file](int error) { return systemFault(file, MessageId::CannotBeRead, error); };
  const Message larger = message(MessageId::LargerThanKiB, {std::to_string(maxBytes / 1024)});
  auto tooLarge = [&] { return fileFault(file, larger, "it is " + englishText(larger)); };
  // A FIFO or a device is refused before it is opened: opening one can block or act.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return cannot(errno);
  if (auto refused = notARegularFile(file, info, kind)) return *refused;

  // Opened without blocking, and checked again: it may have been replaced in between.
  file_access::Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) return cannot(errno);
  if (::fstat(fd.get(), &info) != 0) return cannot(errno);
  if (auto refused = notARegularFile(file, info, kind)) return *refused;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

  // Room for the size fstat gave and one byte more; a file that grew since gets room up to one
  // byte past the limit, so that it is caught too.
  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == bytes.size()) {
      if (size > maxBytes) break;
      bytes.resize(maxBytes + 1);
    }
    const ssize_t got = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return cannot(errno);
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > maxBytes) return tooLarge();
  bytes.resize(size);
  return bytes;
}

}  // namespace eisheet
