/*
 * Compares the output path with the design file, then checks its name, then its first bytes, and
 * returns the first objection found. The checks only look at the files, so the caller must ask
 * before it opens the output for writing.
 */
#include "app/pdf_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

std::string quoted(const std::string& file) { return '"' + escapedForMessage(file) + '"'; }

// Whether the regular file at `file` starts as every PDF does; opened without blocking.
bool startsAsPdf(const std::string& file) {
  constexpr std::string_view kMagic = "%PDF-";
  // O_NONBLOCK keeps the open from hanging if the path has become a FIFO since it was examined. A
  // file that cannot be opened for reading counts as not a PDF.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  char head[kMagic.size()] = {};
  std::size_t got = 0;
  while (got < sizeof head) {
    const ssize_t n = ::read(fd, head + got, sizeof head - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return std::string_view(head, got) == kMagic;
}

}  // namespace

std::optional<std::string> pdfTargetProblem(const std::string& pdfFile, const std::string& designFile) {
  if (pdfFile == "-") return std::nullopt;
  struct stat out {}, design {};
  const bool exists = ::stat(pdfFile.c_str(), &out) == 0;
  // Device and inode together identify a file, so a symbolic or hard link to the design is caught
  // too.
  if (exists && ::stat(designFile.c_str(), &design) == 0 && out.st_dev == design.st_dev && out.st_ino == design.st_ino)
    return "--pdf would overwrite the design file " + quoted(designFile) +
           " it reads; the PDF to write comes first: --pdf=OUT.pdf FILE";
  if (std::string_view(pdfFile).ends_with(".eisheet"))
    return "--pdf would write a PDF named as a design file, " + quoted(pdfFile) +
           "; the PDF to write comes first: --pdf=OUT.pdf FILE";
  if (exists && S_ISREG(out.st_mode) && out.st_size > 0 && !startsAsPdf(pdfFile))
    return "--pdf would overwrite " + quoted(pdfFile) + ", which is not a PDF";
  return std::nullopt;
}

}  // namespace eisheet
