#pragma once
// Where --pdf may write: never over the design it reads, nor over a file that is not a PDF
// (the form "--pdf a.eisheet b.eisheet" takes a.eisheet as the PDF to write).

#include <optional>
#include <string>

namespace eisheet {

// Why `pdfFile` must not be written for the design `designFile`, or nothing when it may: it is
// the design file itself (the same file by any name), it is named as a design file is, or it
// is a file that holds something other than a PDF. "-" (standard output) may always be
// written; an empty file holds nothing to lose.
std::optional<std::string> pdfTargetProblem(const std::string& pdfFile, const std::string& designFile);

}  // namespace eisheet
