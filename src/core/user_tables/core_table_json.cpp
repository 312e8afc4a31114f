/*
 * Turns lamination rows into JSON text and back, strictly: an unknown, missing or wrongly typed
 * entry refuses the whole file, and only the note may be left out. parseCoreTable lets
 * readJsonFile do the checks on the whole file, fills each row through readCoreRow and readBobbin,
 * and then has checkCoreTable judge the dimensions. Both directions walk userCoreFields(), where a
 * field with a shape belongs in that bobbin's object and one without belongs in the row itself.
 * checkCoreTableFile joins the two by writing the rows and parsing the result.
 */
#include "core/user_tables/core_table_json.h"

#include <cmath>

#include "core/json_file/json_file.h"
#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// {"laminations": [{"bobbins": {"Sleeve": {"tubeWidth": 1}}}]} is as deep as a file goes.
constexpr int kMaxDepth = 5;

// Sets the order in which the bobbins are written and read, and also which shape names a row may
// hold.
constexpr BobbinShape kShapes[] = {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection};

// A whole number is written without a point, so that 25 stays 25 through a round trip.
json number(double value) {
  // 25.0 goes out as 25, while 25.5 stays a double. The bound keeps the cast well inside 64 bits
  // and excludes infinity, which equals its own floor. NaN fails the first comparison and is
  // returned as it is.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return static_cast<std::int64_t>(value);
  return value;
}

// The member after the last dot of a field's name: "Sleeve.tubeWidth" -> "tubeWidth".
std::string_view memberName(const UserCoreField& field) {
  const auto dot = field.name.rfind('.');
  return dot == std::string_view::npos ? field.name : field.name.substr(dot + 1);
}

// `id` about the member `shown`, named quoted in the message.
Message aboutMember(MessageId id, std::string_view shown) {
  Message what = message(id, {quotedForMessage(shown)});
  what.field = shown;
  return what;
}

std::optional<Message> readNumberMember(const json& object, std::string_view shown, const std::string& key,
                                        double& out) {
  const auto value = object.find(key);
  if (value == object.end()) return aboutMember(MessageId::IsMissing, shown);
  // Whole and fractional JSON numbers both pass, so 25 and 25.0 read alike; a number in quotes
  // does not.
  if (!value->is_number()) return aboutMember(MessageId::IsNotANumber, shown);
  out = value->get<double>();
  return std::nullopt;
}

std::optional<Message> readBobbin(const json& object, BobbinShape shape, UserCore& row) {
  const std::string shapeText(shapeName(shape));
  if (!object.is_object()) return aboutMember(MessageId::IsNotAnObject, "bobbins." + shapeText);
  std::size_t known = 0;
  for (const UserCoreField& field : userCoreFields()) {
    if (field.shape != shape) continue;
    ++known;
    if (auto fault = readNumberMember(object, field.name, std::string(memberName(field)), field.of(row))) return fault;
  }
  // All the shape's fields were found above, so an equal count proves there is nothing else. The
  // search for the stranger's name runs only when the counts differ.
  if (object.size() != known)
    for (const auto& [key, value] : object.items()) {
      bool isKnown = false;
      for (const UserCoreField& field : userCoreFields())
        isKnown |= field.shape == shape && memberName(field) == key;
      if (!isKnown) return message(MessageId::UnknownEntryIn, {quotedForMessage(key), quotedForMessage("bobbins." + shapeText)});
    }
  return std::nullopt;
}

}  // namespace

json coreRowJson(const UserCore& row) {
  json object = json::object();
  object["size"] = number(row.size);
  object["note"] = row.note;
  // The bobbins' fields are left for the nested objects below, and size is already in place as the
  // first member.
  for (const UserCoreField& field : userCoreFields())
    if (!field.shape && field.name != "size") object[std::string(field.name)] = number(field.of(row));
  json bobbins = json::object();
  for (BobbinShape shape : kShapes) {
    json bobbin = json::object();
    for (const UserCoreField& field : userCoreFields())
      if (field.shape == shape) bobbin[std::string(memberName(field))] = number(field.of(row));
    bobbins[std::string(shapeName(shape))] = std::move(bobbin);
  }
  object["bobbins"] = std::move(bobbins);
  return object;
}

// Fills `row` as it goes, so after a fault it keeps what was read up to then. parseCoreTable uses
// this to name the size of a bad row.
std::optional<Message> readCoreRow(const json& object, UserCore& row) {
  if (!object.is_object()) return message(MessageId::NotAnObject);
  for (const UserCoreField& field : userCoreFields())
    if (!field.shape)
      if (auto fault = readNumberMember(object, field.name, std::string(field.name), field.of(row))) return fault;
  // Missing numbers are looked for before unknown names, so a row with "heigth" in place of
  // "height" is told that "height" is missing.
  for (const auto& [key, value] : object.items()) {
    bool isKnown = key == "note" || key == "bobbins";
    for (const UserCoreField& field : userCoreFields()) isKnown |= !field.shape && field.name == key;
    if (!isKnown) return message(MessageId::UnknownEntry, {quotedForMessage(key)});
  }
  // The only optional member: without it row.note stays as the caller passed it.
  if (const auto note = object.find("note"); note != object.end()) {
    if (!note->is_string()) return aboutMember(MessageId::IsNotAString, "note");
    row.note = note->get<std::string>();
  }
  const auto bobbins = object.find("bobbins");
  if (bobbins == object.end()) return aboutMember(MessageId::IsMissing, "bobbins");
  if (!bobbins->is_object()) return aboutMember(MessageId::IsNotAnObject, "bobbins");
  // Unknown shapes are refused before the known ones are read, so a misspelt shape name is
  // reported itself and not as a missing bobbin.
  for (const auto& [key, value] : bobbins->items()) {
    bool isShape = false;
    for (BobbinShape shape : kShapes) isShape |= shapeName(shape) == key;
    if (!isShape) return message(MessageId::UnknownBobbinShape, {quotedForMessage(key)});
  }
  for (BobbinShape shape : kShapes) {
    const auto bobbin = bobbins->find(std::string(shapeName(shape)));
    if (bobbin == bobbins->end()) return aboutMember(MessageId::IsMissing, "bobbins." + std::string(shapeName(shape)));
    if (auto fault = readBobbin(*bobbin, shape, row)) return fault;
  }
  return std::nullopt;
}

std::string writeCoreTable(UserCores rows) {
  json file = json::object();
  file["format"] = kCoreTableFormat;
  file["version"] = kCoreTableVersion;
  json list = json::array();
  for (const UserCore& row : rows) list.push_back(coreRowJson(row));
  file["laminations"] = std::move(list);
  // Text outside ASCII is written as it is, not as escapes. Bytes in a note that are not UTF-8
  // become the replacement character, where the default handler would throw.
  return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

CoreTableOrError parseCoreTable(std::string_view bytes) {
  auto fault = [](MessageId id, std::vector<std::string> args = {}) { return coreTableError(message(id, std::move(args))); };
  auto read = readJsonFile(bytes, {.what = "a lamination table", .format = kCoreTableFormat,
                                   .version = kCoreTableVersion, .versionName = "lamination table version",
                                   .maxBytes = kMaxCoreTableBytes, .maxDepth = kMaxDepth, .deepest = "its rows"});
  if (auto* problem = std::get_if<Message>(&read)) return coreTableError(std::move(*problem));
  const json file = std::move(std::get<json>(read));
  for (const auto& [key, value] : file.items())
    if (key != "format" && key != "version" && key != "laminations") return fault(MessageId::UnknownEntry, {quotedForMessage(key)});
  const auto list = file.find("laminations");
  if (list == file.end()) return fault(MessageId::IsMissing, {"\"laminations\""});
  if (!list->is_array()) return fault(MessageId::IsNotAList, {"\"laminations\""});

  // The rows exist before they are read, so that inRow can look at rows[i] even when reading it
  // stopped halfway.
  std::vector<UserCore> rows(list->size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (auto problem = readCoreRow((*list)[i], rows[i])) return coreTableError(inRow(i + 1, rows[i], std::move(*problem)));
  // Runs after all rows have been read: a row 5 with a missing member is reported before a row 1
  // whose dimensions do not fit.
  if (auto problem = checkCoreTable(rows)) return *problem;
  return rows;
}

// Runs the real writer and the real reader, so its verdict follows both when either changes. The
// rows read back are dropped; only an error matters.
std::optional<CoreTableError> checkCoreTableFile(UserCores rows) {
  const std::string bytes = writeCoreTable(rows);
  CoreTableOrError parsed = parseCoreTable(bytes);
  auto* error = std::get_if<CoreTableError>(&parsed);
  if (!error) return std::nullopt;
  // Rounded up, so that a file just over the limit does not seem to fit: 1048577 bytes are shown
  // as 1025 KiB against a limit of 1024.
  if (bytes.size() > kMaxCoreTableBytes)  // the reader's own words leave out how large it would be
    return coreTableError(within(MessageId::TableFileTooLarge,
                                 {std::to_string((bytes.size() + 1023) / 1024), std::to_string(rows.size())},
                                 std::move(error->what)));
  return std::move(*error);
}

std::optional<CoreTableError> readCoreTable(std::string_view bytes, std::vector<UserCore>& table) {
  CoreTableOrError parsed = parseCoreTable(bytes);
  if (auto* error = std::get_if<CoreTableError>(&parsed)) return std::move(*error);
  // The only write to `table`, reached once the whole file has parsed, which is why a refused file
  // leaves it untouched.
  table = std::get<std::vector<UserCore>>(std::move(parsed));
  return std::nullopt;
}

}  // namespace eisheet
