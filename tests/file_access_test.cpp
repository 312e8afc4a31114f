// The program's one writer and reader: a file written whole or not at all, through links, with
// its permissions kept, and what is not a regular file refused; a read that never blocks.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "core/file_access/file_reader.h"
#include "core/file_access/file_writer.h"
#include "full_disk.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using namespace eisheet::testing;

// Tries writeFileWhole and readFileWhole on real file system objects: plain files, links, folders,
// FIFOs, a pipe, devices and a full disk. The tests set up what stands at a path, make the call,
// then compare the exact message, the bytes, the permission bits given by modeOf and the number of
// entries left in the folder. Calls that might hang on a FIFO go through withoutBlockingOn. The
// FileWriter fixture fixes the umask, on which the expected mode of a new file depends, and
// supplies a folder that is deleted afterwards.
unsigned modeOf(const fs::path& file) {
  // Zeroed first, so a path that stat cannot reach gives mode 0, which no written case expects.
  struct stat info {};
  ::stat(file.c_str(), &info);
  // Drops the file type bits: 0100644 becomes 0644. As stat follows links, a link gives the mode
  // of its target.
  return info.st_mode & 07777;
}

// Runs `call`; a call that blocks on the FIFO at `fifo` is set free by opening its other end,
// and fails the test.
template <typename Call>
auto withoutBlockingOn(const fs::path& fifo, Call call) {
  // The async policy forces a thread of its own. A deferred call would not start until get(), and
  // the wait below could not time it.
  auto running = std::async(std::launch::async, call);
  if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "blocked on the FIFO " << fifo;
    // On Linux O_RDWR opens a FIFO at once, with nobody at the other end, and counts as both
    // reader and writer.
    const int other = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    auto result = running.get();
    ::close(other);
    return result;
  }
  return running.get();
}

class FileWriter : public ::testing::Test {
 protected:
  // With 022 a file created with 0666 ends up as 0644, the mode expected of new.txt. The umask
  // belongs to the whole process, so the old one is kept and put back.
  void SetUp() override { umask_ = ::umask(022); }
  void TearDown() override { ::umask(umask_); }
  // Nothing of the writer's own is left in `where`: only `expected` entries.
  void expectNoTemporary(const fs::path& where, std::ptrdiff_t expected) {
    // Counts every entry, whatever its name, so the test need not know how a temporary file is
    // called. The expected number must include the test's own files.
    EXPECT_EQ(std::distance(fs::directory_iterator(where), {}), expected) << "a temporary file stayed in " << where;
  }
  TemporaryFolder folder;
  mode_t umask_ = 0;
};

TEST_F(FileWriter, WhatIsAtThePathDecidesWhatIsWritten) {
  fs::create_directory(folder / "elsewhere");
  putFile(folder / "elsewhere/target.txt", "old");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory.
  fs::create_symlink("elsewhere/target.txt", folder / "link.txt");
  fs::create_symlink("link.txt", folder / "link-to-link.txt");
  fs::create_symlink("elsewhere/new.txt", folder / "dangling.txt");
  putFile(folder / "private.txt", "old");
  fs::permissions(folder / "private.txt", fs::perms(0600));
  putFile(folder / "script.sh", "old");
  fs::permissions(folder / "script.sh", fs::perms(0750));
  putFile(folder / "read-only.txt", "old");
  // Root may open such a file for writing, and this case is not skipped for root, so the refusal
  // has to come from the mode bits and not from a failed open.
  fs::permissions(folder / "read-only.txt", fs::perms(0444));
  fs::create_symlink("read-only.txt", folder / "link-to-read-only.txt");
  fs::create_directory(folder / "folder");
  fs::create_directory_symlink("folder", folder / "link-to-folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  int pipeEnds[2];
  // Non-blocking, so that the read at the end of the test returns at once from an empty pipe.
  ASSERT_EQ(::pipe2(pipeEnds, O_NONBLOCK), 0);
  // A path that leads to an open descriptor: what it names has no place in a folder where a new
  // file could be put.
  const fs::path pipeByFd = "/proc/self/fd/" + std::to_string(pipeEnds[1]);

  struct Case {
    fs::path file;
    const char* fault;       // nullptr: written
    fs::path written;        // the file that holds the new bytes (or the old, when refused)
    unsigned mode;           // its permissions afterwards
  };
  // The order matters: the first case creates new.txt, and the last needs it as a regular file to
  // get "Not a directory".
  const Case cases[] = {
      {folder / "new.txt", nullptr, folder / "new.txt", 0644},  // the umask's
      {folder / "private.txt", nullptr, folder / "private.txt", 0600},
      {folder / "script.sh", nullptr, folder / "script.sh", 0750},
      {folder / "link.txt", nullptr, folder / "elsewhere/target.txt", 0644},
      {folder / "link-to-link.txt", nullptr, folder / "elsewhere/target.txt", 0644},
      {folder / "dangling.txt", nullptr, folder / "elsewhere/new.txt", 0644},
      {folder / "read-only.txt", "cannot be saved: it is read-only", folder / "read-only.txt", 0444},
      {folder / "link-to-read-only.txt", "cannot be saved: it is read-only", folder / "read-only.txt", 0444},
      {folder / "folder", "is a folder", {}, 0},
      {folder / "link-to-folder", "is a folder", {}, 0},
      {folder / "fifo", "cannot be saved: it is not a regular file", {}, 0},
      {pipeByFd, "cannot be saved: it is not a regular file", {}, 0},
      {folder / "gone/new.txt", "cannot be saved: No such file or directory", {}, 0},
      {folder / "new.txt/inside", "cannot be saved: Not a directory", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const auto fault = withoutBlockingOn(folder / "fifo", [&] { return writeFileWhole(c.file, "new"); });
    if (!c.fault) {
      EXPECT_EQ(fault, std::nullopt) << fault->message;
      EXPECT_EQ(fileBytes(c.written), "new");
      EXPECT_EQ(modeOf(c.written), c.mode);
    } else {
      ASSERT_TRUE(fault.has_value());
      // The message quotes the path as the caller gave it: for link-to-read-only.txt it names the
      // link, not the file behind it.
      EXPECT_EQ(fault->message, '"' + c.file.string() + "\": " + c.fault);
      // An empty path marks the cases with no file to read back; those objects are checked after
      // the loop.
      if (!c.written.empty()) {
        EXPECT_EQ(fileBytes(c.written), "old");
        EXPECT_EQ(modeOf(c.written), c.mode);
      }
    }
  }
  // The links stay links; what is not a regular file stays what it was.
  for (const char* link : {"link.txt", "link-to-link.txt", "dangling.txt", "link-to-read-only.txt", "link-to-folder"})
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_empty(folder / "folder"));
  char none;
  // A written byte would make read return 1, and a closed writing end would make it return 0. Only
  // an empty pipe that is still open fails with EAGAIN.
  EXPECT_EQ(::read(pipeEnds[0], &none, 1) < 0 ? errno : 0, EAGAIN) << "the pipe stays open and empty";
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  // Eleven entries were set up and new.txt was added. In "elsewhere" the second entry is the
  // new.txt made through the dangling link.
  expectNoTemporary(folder.path(), 12);
  expectNoTemporary(folder / "elsewhere", 2);
}

TEST_F(FileWriter, ADeviceIsRefusedAndLeftAsItIs) {
  const fs::path device = "/dev/null";
  if (!fs::is_character_file(device)) GTEST_SKIP() << "no /dev/null device here";
  const auto fault = writeFileWhole(device, "x");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->message, "\"/dev/null\": cannot be saved: it is not a regular file");
  // Run as root, a file renamed onto this path would take the device's place for the whole system,
  // so its type is checked again.
  EXPECT_TRUE(fs::is_character_file(device));
}

TEST_F(FileWriter, AMissingFolderIsMadeWhenAsked) {
  const fs::path file = folder / "data/eisheet/table.json";
  // Both "data" and "eisheet" are missing, so more than one level has to be made.
  ASSERT_EQ(writeFileWhole(file, "rows", MissingFolder::Make), std::nullopt);
  EXPECT_EQ(fileBytes(file), "rows");
  // A link to nowhere where a folder would have to be made.
  fs::create_symlink("nowhere/deeper", folder / "dangling");
  // The link takes up the name but leads to no folder, so a folder can neither be found nor made
  // there, hence "File exists".
  const auto fault = writeFileWhole(folder / "dangling/sub/table.json", "rows", MissingFolder::Make);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->message, '"' + (folder / "dangling/sub/table.json").string() +
                                "\": cannot be saved: its folder cannot be made: File exists");
  EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
}

TEST_F(FileWriter, AFolderThisUserMayNotWriteTakesNoFile) {
  // Permission bits do not hold root back, so the write would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write in any folder";
  // Takes the write permission away from the owner as well. TemporaryFolder adds the owner's
  // rights again before it deletes the folder.
  fs::permissions(folder.path(), fs::perms(0555));
  const auto fault = writeFileWhole(folder / "new.txt", "x");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->message, '"' + (folder / "new.txt").string() + "\": cannot be saved: Permission denied");
}

TEST(FileWriterOnAFullDisk, EveryWriteIsCheckedAndTheEarlierFileStays) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
  const fs::path file = disk / "kept.txt";
  // Written while there is still room, so that there is an earlier file to lose.
  ASSERT_EQ(writeFileWhole(file, "earlier"), std::nullopt);
  // Must hold before the loop: with bytes to spare, the small writes would succeed.
  ASSERT_TRUE(disk.fill());
  // A few bytes (what a buffered writer keeps back until its commit) and more than the disk had.
  for (const std::size_t size : {std::size_t{3}, std::size_t{16384}, std::size_t{300000}}) {
    SCOPED_TRACE(size);
    const auto fault = writeFileWhole(file, std::string(size, 'n'));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->message, '"' + file.string() + "\": cannot be saved: No space left on device");
    EXPECT_EQ(fault->error, ENOSPC);
    // A writer that truncated the file before writing would leave it empty or cut short here.
    EXPECT_EQ(fileBytes(file), "earlier");
  }
  // The two entries are kept.txt and the filler; fill() removes its probe file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), {}), 2) << "a temporary file stayed behind";
}

TEST(FileReader, OnlyARegularFileWithinTheLimitIsRead) {
  TemporaryFolder folder;
  // The limit is inclusive: 2048 bytes are read, 2049 are refused.
  putFile(folder / "at-limit.txt", std::string(2048, 'a'));
  putFile(folder / "over-limit.txt", std::string(2049, 'a'));
  fs::create_symlink("at-limit.txt", folder / "link.txt");
  fs::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  struct Case {
    fs::path file;
    const char* fault;  // nullptr: read
    int error;
  };
  // The error number is 0 where the reader refuses by its own rules, and an errno value only where
  // a system call failed. /dev/zero has no end, so it has to be refused by its type.
  const Case cases[] = {
      {folder / "at-limit.txt", nullptr, 0},
      {folder / "link.txt", nullptr, 0},
      {folder / "over-limit.txt", "larger than 2 KiB", 0},
      {folder / "folder", "is a folder, not a test file", 0},
      {folder / "fifo", "is not a regular file", 0},
      {"/dev/zero", "is not a regular file", 0},
      {folder / "missing.txt", "cannot be read: No such file or directory", ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    // A plain open of a FIFO for reading waits until a writer appears, and here none does.
    auto read = withoutBlockingOn(folder / "fifo", [&] { return readFileWhole(c.file, 2048, "a test file"); });
    if (!c.fault) {
      ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<FileFault>(read).message;
      EXPECT_EQ(std::get<std::string>(read), std::string(2048, 'a'));
    } else {
      ASSERT_TRUE(std::holds_alternative<FileFault>(read));
      EXPECT_EQ(std::get<FileFault>(read).message, '"' + c.file.string() + "\": " + c.fault);
      EXPECT_EQ(std::get<FileFault>(read).error, c.error);
    }
  }
  // A regular file whose size fstat gives as 0 is read to its end all the same.
  auto maps = readFileWhole("/proc/self/maps", std::size_t{1} << 20);
  ASSERT_TRUE(std::holds_alternative<std::string>(maps)) << std::get<FileFault>(maps).message;
  // Each line of this file ends in a newline, so a text cut off in mid-line would show. On failure
  // only the size is printed, not the whole map.
  EXPECT_TRUE(std::get<std::string>(maps).ends_with('\n')) << std::get<std::string>(maps).size();
}

}  // namespace
}  // namespace eisheet
