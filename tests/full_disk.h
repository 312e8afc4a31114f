#pragma once
// Real file systems for the tests: a temporary folder, and a full disk (a tmpfs of 256 KiB
// mounted on a temporary folder and filled up; mounting needs root, as CI runs).

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace eisheet::testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "eisheet-files-XXXXXX").string();
    if (::mkdtemp(name.data())) path_ = name;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void putFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A tmpfs of 256 KiB (or `kib`) on a temporary folder. fill() takes every byte left, so that
// the next write of even one byte fails with ENOSPC.
class SmallDisk {
 public:
  explicit SmallDisk(int kib = 256) {
    if (::geteuid() != 0) {
      why_ = "mounting a tmpfs needs root";
      return;
    }
    const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
    if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      why_ = "this kernel does not let a tmpfs be mounted here";
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return why_; }
  std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Writes a filler file until the disk takes no more, in ever smaller pieces. True when full.
  bool fill() const {
    const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string block(65536, 'f');
    for (std::size_t piece = block.size(); piece > 0; piece /= 2)
      while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
      }
    ::close(fd);
    const int probe = ::open((folder_ / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool full = probe >= 0 && ::write(probe, "x", 1) < 0 && errno == ENOSPC;
    if (probe >= 0) ::close(probe);
    ::unlink((folder_ / "probe").c_str());
    return full;
  }

 private:
  TemporaryFolder folder_;
  bool mounted_ = false;
  std::string why_;
};

// A watch over a FIFO for code that runs on this thread: if it is still running after a while
// (blocked opening or reading the FIFO), the FIFO's other end is opened and closed, which sets it
// free, and freed() tells.
class FifoWatch {
 public:
  explicit FifoWatch(std::filesystem::path fifo) : fifo_(std::move(fifo)), watch_([this] { run(); }) {}
  ~FifoWatch() { stop(); }
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;
  // Ends the watch; true when it had to set something free.
  bool freed() {
    stop();
    return freed_;
  }

 private:
  void stop() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (watch_.joinable()) watch_.join();
  }
  void run() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
    freed_ = true;
    const int other = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
    if (other >= 0) ::close(other);
  }

  std::filesystem::path fifo_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool freed_ = false;
  std::thread watch_;
};

}  // namespace eisheet::testing
