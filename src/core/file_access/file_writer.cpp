#include "core/file_access/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <variant>

#include "core/file_access/descriptor.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;

FileFault refused(const fs::path& file, Message cause, int error) {
  std::string words = englishText(cause);
  return fileFault(file, within(MessageId::CannotBeSavedBecause, {}, std::move(cause)), std::move(words), error);
}

// What `file` names: the path to write, and what is there now (when anything is).
struct Target {
  fs::path path;
  bool exists = false;
  struct stat info {};
};

std::variant<Target, FileFault> targetOf(const fs::path& file) {
  auto cannot = [&file](int error) { return systemFault(file, MessageId::CannotBeSaved, error); };
  Target target;
  // What the name leads to, links followed: a link the kernel makes up (/proc/self/fd/1 to a
  // pipe) leads to something that is not a regular file, whatever its link text says.
  if (::stat(file.c_str(), &target.info) == 0) {
    target.exists = true;
    if (S_ISDIR(target.info.st_mode)) return fileFault(file, message(MessageId::IsFolder), "it is a folder");
    if (!S_ISREG(target.info.st_mode)) return refused(file, message(MessageId::ItIsNotARegularFile), 0);
  } else if (errno != ENOENT) {
    return cannot(errno);
  }

  // Follows the links one by one (a dangling link names the file it will make).
  fs::path path = file;
  for (int hops = 0;; ++hops) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
      if (errno != ENOENT || target.exists) return cannot(errno);
      break;
    }
    if (!S_ISLNK(link.st_mode)) {
      if (target.exists && (link.st_dev != target.info.st_dev || link.st_ino != target.info.st_ino))
        return cannot(ENOENT);  // the link's text does not lead to the file it opens
      break;
    }
    if (hops == 40) return cannot(ELOOP);
    std::error_code ec;
    const fs::path text = fs::read_symlink(path, ec);
    if (ec) return cannot(ec.value());
    path = text.is_absolute() ? text : path.parent_path() / text;
  }
  target.path = path;
  return target;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file in `folder` that no one else has opened: created, never an existing one taken.
int createTemporary(const fs::path& folder, mode_t mode, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0;; ++attempt) {
    temporary = folder / (".eisheet-" + std::to_string(::getpid()) + '-' + std::to_string(counter++) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
  }
}

}  // namespace

std::optional<FileFault> writeFileWhole(const fs::path& file, std::string_view bytes, MissingFolder missingFolder) {
  auto cannot = [&file](int error) { return systemFault(file, MessageId::CannotBeSaved, error); };
  auto found = targetOf(file);
  if (auto* refused = std::get_if<FileFault>(&found)) return *refused;
  const Target& target = std::get<Target>(found);
  if (target.exists) {
    // Root may write any file: a file nobody may write is refused all the same.
    if ((target.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
      return refused(file, message(MessageId::ItIsReadOnly), EACCES);
    // The rename needs only the folder: what this user may not write is not replaced.
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return cannot(errno);
  }

  fs::path folder = target.path.parent_path();
  if (folder.empty()) folder = ".";
  if (missingFolder == MissingFolder::Make && !target.exists) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return refused(file, systemMessage(MessageId::FolderCannotBeMade, ec.value()), ec.value());
  }

  // The temporary lies in the target's folder, so that the rename cannot cross file systems.
  fs::path temporary;
  file_access::Descriptor fd(createTemporary(folder, target.exists ? 0600 : 0666, temporary));
  if (fd.get() < 0) return cannot(errno);
  if (target.exists) {
    // Owner first: fchown clears the set-user-ID bits that fchmod then sets. A file system
    // without owners or permissions (FAT) refuses both and keeps its own.
    if (target.info.st_uid != ::geteuid() || target.info.st_gid != ::getegid()) {
      if (::fchown(fd.get(), target.info.st_uid, target.info.st_gid) != 0) { /* this user's, then */ }
    }
    if (::fchmod(fd.get(), target.info.st_mode & 07777) != 0) { /* the file system's own */ }
  }

  int error = 0;
  bool written = writeAll(fd.get(), bytes, error);
  if (written && ::fsync(fd.get()) != 0) written = false, error = errno;
  if (const int closed = fd.close(); written && closed != 0) written = false, error = closed;
  if (written && ::rename(temporary.c_str(), target.path.c_str()) != 0) written = false, error = errno;
  if (!written) {
    ::unlink(temporary.c_str());
    return cannot(error);
  }
  // The rename itself on disk; a file system that cannot sync a folder has written it anyway.
  if (file_access::Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.get() >= 0)
    ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace eisheet
