/*
 * Writes a design as one JSON object and reads it back, refusing whatever it does not know.
 * parseDesign checks size and encoding first, then parses under a depth limit, then settles format
 * and version before it looks at any other entry. The read functions fill one local Design, which
 * is returned only if none of them reports an error, so a caller never gets a half-read one. The
 * lamination is read last because it is compared with the size in the sheet's fields.
 */
#include "design_file/design_file.h"

#include <nlohmann/json.hpp>

#include "calc/numbers.h"
#include "sheet/message_text.h"
#include "user_tables/core_table_json.h"
#include "sheet/utf8.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// The file nests four levels at most ({"lamination": {"bobbins": {"Sleeve": {...}}}}); deeper
// input is refused while it is read, before it can take much memory.
constexpr int kMaxDepth = 4;
// Thrown out of the parser's callback to stop the parse at once; returning false there would only
// discard the value and read on.
struct TooDeep {};

DesignError fault(std::string message) { return DesignError{std::move(message)}; }

// Fields the file leaves out keep the text a new sheet gives them. Those read before a fault stay
// set, which does no harm as parseDesign then drops the sheet.
std::optional<DesignError> readFields(const json& fields, DesignSheet& sheet) {
  if (!fields.is_object()) return fault("\"fields\" is not an object");
  for (const auto& [name, value] : fields.items()) {
    const auto field = fieldByName(name);
    if (!field) return fault("unknown field " + quotedForMessage(name));
    if (!value.is_string()) return fault("the value of field " + quotedForMessage(name) + " is not a string");
    sheet.setText(*field, value.get_ref<const std::string&>());
  }
  return std::nullopt;
}

// Gives null for an unknown name, which readOptions must test before it uses the frame.
const FrameInfo* frameNamed(std::string_view name) {
  for (const FrameInfo& info : allFrames())
    if (info.name == name) return &info;
  return nullptr;
}

std::optional<DesignError> readOptions(const json& options, DesignSheet& sheet) {
  if (!options.is_object()) return fault("\"options\" is not an object");
  for (const auto& [name, value] : options.items()) {
    const FrameInfo* frame = frameNamed(name);
    if (!frame) return fault("unknown frame " + quotedForMessage(name));
    if (!value.is_string()) return fault("the option of frame " + quotedForMessage(name) + " is not a string");
    const std::string& optionName = value.get_ref<const std::string&>();
    const auto option = optionByName(optionName);
    if (!option) return fault("unknown option " + quotedForMessage(optionName) + " in frame " + quotedForMessage(name));
    // select takes the option alone, without a frame. Without this test an entry could name one
    // frame and carry an option that belongs to another.
    if (optionInfo(*option).frame != frame->frame)
      return fault("option " + quotedForMessage(optionName) + " is not in frame " + quotedForMessage(name));
    sheet.select(*option);
  }
  return std::nullopt;
}

std::optional<DesignError> readDrawn(const json& drawn, std::vector<std::string>& lines) {
  if (!drawn.is_array()) return fault("\"drawn\" is not a list");
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].is_string()) return fault("drawn line " + std::to_string(i + 1) + " is not a string");
    lines.push_back(drawn[i].get<std::string>());
  }
  return std::nullopt;
}

std::optional<DesignError> readLamination(const json& object, const DesignSheet& sheet,
                                          std::optional<UserCore>& lamination) {
  UserCore row;
  if (auto problem = readCoreRow(object, row)) return fault("\"lamination\": " + *problem);
  if (auto problem = checkCoreRow(row)) return fault("\"lamination\": " + *problem);
  // The sheet keeps its size as text, so it is read as a number and compared by value, not by
  // spelling. Text that is no number counts as a mismatch.
  double size = 0;
  if (readNumber(sheet.text(Field::cboEI), size) != ReadStatus::Ok || size != row.size)
    return fault("\"lamination\" is of size " + shortestText(row.size) + ", the sheet's cboEI is " +
                 quotedForMessage(sheet.text(Field::cboEI)));
  // Set only after all checks have passed, so a refused row leaves `lamination` empty.
  lamination = std::move(row);
  return std::nullopt;
}

}  // namespace

std::string writeDesign(const Design& design) {
  json fields = json::object();
  // Goes through all fields and all frames, whatever they hold, so a saved file does not depend on
  // the defaults of the program that opens it.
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
  // Left out when the design has no row of its own; parseDesign takes a file without this entry.
  if (design.lamination) file["lamination"] = coreRowJson(*design.lamination);
  return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

DesignOrError parseDesign(std::string_view bytes) {
  // Comes first, so that an oversized input is turned away before it is scanned or parsed.
  if (bytes.size() > kMaxDesignBytes)
    return fault("larger than " + std::to_string(kMaxDesignBytes / 1024) + " KiB");
  // nlohmann lets some byte sequences that are not UTF-8 through inside strings.
  if (const auto bad = firstInvalidUtf8(bytes)) return fault("not UTF-8 (byte " + std::to_string(*bad) + ")");

  json file;
  // Each way the parse can stop has its own handler below, so these failures come back as a
  // DesignError and not as an exception.
  try {
    file = json::parse(bytes, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
  } catch (const json::parse_error& error) {
    return fault("not JSON: " + jsonParseFault(error.what()));
  } catch (const json::out_of_range&) {  // a number too large for a double
    return fault("not JSON: a number beyond range");
  } catch (const TooDeep&) {
    return fault("not a design file: nested deeper than one sheet");
  }
  // Needed before the searches by name below, because valid JSON can also be a list or a bare
  // value.
  if (!file.is_object()) return fault("not a design file: not a JSON object");

  const auto format = file.find("format");
  if (format == file.end() || !format->is_string() || *format != kDesignFormat)
    return fault("not a design file: \"format\" is not \"" + std::string(kDesignFormat) + "\"");
  const auto version = file.find("version");
  if (version == file.end() || !version->is_number_integer() || *version < 1)
    return fault("not a design file: \"version\" is not a whole number from 1");
  // Tested before the entries are read, so that a file from a later version is reported as newer
  // and not as having an unknown entry.
  if (*version > kDesignVersion)
    return fault("made by a newer eisheet (design version " + version->dump() + ", this one reads " +
                 std::to_string(kDesignVersion) + ")");

  Design design;
  // Points into `file`, which is not changed after parsing, so it stays valid until it is used
  // after the loop. Null means the file has no such entry.
  const json* lamination = nullptr;
  for (const auto& [key, value] : file.items()) {
    std::optional<DesignError> error;
    if (key == "format" || key == "version") continue;
    if (key == "fields") error = readFields(value, design.sheet);
    else if (key == "options") error = readOptions(value, design.sheet);
    else if (key == "drawn") error = readDrawn(value, design.drawn);
    else if (key == "lamination") lamination = &value;
    else error = fault("unknown entry " + quotedForMessage(key));
    if (error) return *error;
  }
  // After the fields, wherever the file puts it: the row must be of the sheet's size.
  if (lamination)
    if (auto error = readLamination(*lamination, design.sheet, design.lamination)) return *error;
  return design;
}

}  // namespace eisheet
