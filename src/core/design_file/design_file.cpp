/*
 * Turns a Design into JSON text and back. Writing lists every field and the selected option of
 * every frame, then the drawn lines and, if the design has one, its lamination row. Reading hands
 * the bytes to readJsonFile, then sends each top-level entry to its own reader, which fills the
 * Design or returns the first fault. The lamination waits until the other entries are in, because
 * it is checked against the sheet's cboEI text. On a fault the caller gets only the error, not the
 * half-filled Design.
 */
#include "core/design_file/design_file.h"

#include <nlohmann/json.hpp>

#include "core/calc/numbers.h"
#include "core/json_file/json_file.h"
#include "core/sheet/message_text.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// The file nests four levels at most ({"lamination": {"bobbins": {"Sleeve": {...}}}}); deeper
// input is refused while it is read, before it can take much memory.
constexpr int kMaxDepth = 4;

DesignError fault(MessageId id, std::vector<std::string> args = {}) { return designError(message(id, std::move(args))); }

// Field values must be JSON strings, even for numbers, and are stored as text without a number
// check here. A field the file leaves out keeps the text the sheet already had.
std::optional<DesignError> readFields(const json& fields, DesignSheet& sheet) {
  if (!fields.is_object()) return fault(MessageId::FieldsNotObject);
  for (const auto& [name, value] : fields.items()) {
    const auto field = fieldByName(name);
    if (!field) return fault(MessageId::UnknownField, {quotedForMessage(name)});
    if (!value.is_string()) return fault(MessageId::FieldValueNotString, {quotedForMessage(name)});
    sheet.setText(*field, value.get_ref<const std::string&>());
  }
  return std::nullopt;
}

// Returns null for an unknown name, which readOptions reports as a fault.
const FrameInfo* frameNamed(std::string_view name) {
  for (const FrameInfo& info : allFrames())
    if (info.name == name) return &info;
  return nullptr;
}

std::optional<DesignError> readOptions(const json& options, DesignSheet& sheet) {
  if (!options.is_object()) return fault(MessageId::OptionsNotObject);
  for (const auto& [name, value] : options.items()) {
    const FrameInfo* frame = frameNamed(name);
    if (!frame) return fault(MessageId::UnknownFrame, {quotedForMessage(name)});
    if (!value.is_string()) return fault(MessageId::FrameOptionNotString, {quotedForMessage(name)});
    const std::string& optionName = value.get_ref<const std::string&>();
    const auto option = optionByName(optionName);
    if (!option) return fault(MessageId::UnknownOption, {quotedForMessage(optionName), quotedForMessage(name)});
    // optionByName looks an option up by its name alone, so one that belongs to another frame is
    // found too; selecting it would change a frame the entry does not name.
    if (optionInfo(*option).frame != frame->frame)
      return fault(MessageId::OptionNotInFrame, {quotedForMessage(optionName), quotedForMessage(name)});
    sheet.select(*option);
  }
  return std::nullopt;
}

std::optional<DesignError> readDrawn(const json& drawn, std::vector<std::string>& lines) {
  if (!drawn.is_array()) return fault(MessageId::DrawnNotList);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // The message counts lines from 1, the index from 0.
    if (!drawn[i].is_string()) return fault(MessageId::DrawnLineNotString, {std::to_string(i + 1)});
    lines.push_back(drawn[i].get<std::string>());
  }
  return std::nullopt;
}

// Sets `lamination` only after the row has been read, has passed its own check and matches the
// sheet's size; on a fault it is left untouched.
std::optional<DesignError> readLamination(const json& object, const DesignSheet& sheet,
                                          std::optional<UserCore>& lamination) {
  UserCore row;
  if (auto problem = readCoreRow(object, row)) return designError(within(MessageId::InDesignLamination, {}, std::move(*problem)));
  if (auto problem = checkCoreRow(row)) return designError(within(MessageId::InDesignLamination, {}, std::move(*problem)));
  double size = 0;
  // Sizes are compared as numbers, not as text, so a field reading "66.0" matches a row of size
  // 66. A field that is no number matches no row.
  if (readNumber(sheet.text(Field::cboEI), size) != ReadStatus::Ok || size != row.size)
    return fault(MessageId::LaminationOfOtherSize, {shortestText(row.size), quotedForMessage(sheet.text(Field::cboEI))});
  lamination = std::move(row);
  return std::nullopt;
}

}  // namespace

DesignError designError(Message what) {
  // The text is built first because `what` is moved away in the next statement.
  std::string text = englishText(what);
  return DesignError{std::move(text), std::move(what)};
}

std::string writeDesign(const Design& design) {
  json fields = json::object();
  // ordered_json keeps insertion order, so the entries follow the order of allFields() and the
  // same design gives the same text.
  for (const FieldInfo& info : allFields()) fields[std::string(info.name)] = design.sheet.text(info.field);
  json options = json::object();
  for (const FrameInfo& frame : allFrames())
    options[std::string(frame.name)] = std::string(optionInfo(design.sheet.selected(frame.frame)).name);
  json file = json::object();
  file["format"] = kDesignFormat;
  file["version"] = kDesignVersion;
  file["fields"] = std::move(fields);
  file["options"] = std::move(options);
  file["drawn"] = design.drawn;
  if (design.lamination) file["lamination"] = coreRowJson(*design.lamination);
  // With the replace handler, a text holding invalid UTF-8 is written with replacement characters;
  // the default handler would throw and nothing would be written.
  return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

DesignOrError parseDesign(std::string_view bytes) {
  auto read = readJsonFile(bytes, {.what = "a design file", .format = kDesignFormat, .version = kDesignVersion,
                                   .versionName = "design version", .maxBytes = kMaxDesignBytes,
                                   .maxDepth = kMaxDepth, .deepest = "one sheet"});
  if (auto* problem = std::get_if<Message>(&read)) return designError(std::move(*problem));
  const json file = std::move(std::get<json>(read));

  Design design;
  // Points into `file`, which is const and lives to the end of the function, so the pointer stays
  // valid after the loop.
  const json* lamination = nullptr;
  for (const auto& [key, value] : file.items()) {
    std::optional<DesignError> error;
    // Both were passed to readJsonFile as expected values; skipping them keeps them from being
    // reported as unknown entries.
    if (key == "format" || key == "version") continue;
    if (key == "fields") error = readFields(value, design.sheet);
    else if (key == "options") error = readOptions(value, design.sheet);
    else if (key == "drawn") error = readDrawn(value, design.drawn);
    else if (key == "lamination") lamination = &value;
    else error = fault(MessageId::UnknownEntry, {quotedForMessage(key)});
    if (error) return *error;
  }
  // After the fields, wherever the file puts it: the row must be of the sheet's size.
  if (lamination)
    if (auto error = readLamination(*lamination, design.sheet, design.lamination)) return *error;
  return design;
}

}  // namespace eisheet
