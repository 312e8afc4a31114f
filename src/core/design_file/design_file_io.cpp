/*
 * Joins the design's JSON text to the disk. Loading reads the whole file under the size limit and
 * then parses it; saving builds the full text before the writer is called. A fault from the file
 * access becomes a DesignError with its text and message kept.
 */
#include "core/design_file/design_file_io.h"

#include "core/file_access/file_reader.h"
#include "core/file_access/file_writer.h"

namespace eisheet {

DesignOrError loadDesign(const std::filesystem::path& file) {
  auto bytes = readFileWhole(file, kMaxDesignBytes, "a design file");
  if (auto* fault = std::get_if<FileFault>(&bytes)) return DesignError{std::move(fault->message), std::move(fault->what)};
  DesignOrError parsed = parseDesign(std::get<std::string>(bytes));
  // parseDesign sees bytes only, so the file's name is added here; a FileFault already carries it.
  if (auto* error = std::get_if<DesignError>(&parsed))
    return designError(within(MessageId::InFile, {file.string()}, std::move(error->what)));
  return parsed;
}

std::optional<DesignError> saveDesign(const std::filesystem::path& file, const Design& design) {
  return saveBytes(file, writeDesign(design));
}

std::optional<DesignError> saveBytes(const std::filesystem::path& file, std::string_view bytes) {
  if (auto fault = writeFileWhole(file, bytes)) return DesignError{std::move(fault->message), std::move(fault->what)};
  return std::nullopt;
}

}  // namespace eisheet
