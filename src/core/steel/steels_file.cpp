/*
 * Turns steel grades into JSON text and back. Reading runs from the outside in: loadSteels fetches
 * the bytes, parseSteels checks the outer object and calls readGrade per entry, readGrade calls
 * readMagnetization and readLoss, and checkSteelGrades sees the list once every entry has been
 * read. The reading helpers return a Fault, empty on success; the first one set goes straight up,
 * gaining the grade's label in parseSteels and the path in loadSteels. writeSteels goes the other
 * way through gradeJson, so the keys and kind names written there have to match those the readers
 * accept.
 */
#include "core/steel/steels_file.h"

#include <cmath>
#include <set>

#include "core/file_access/file_reader.h"
#include "core/json_file/json_file.h"
#include "core/sheet/message_text.h"
#include "core/steel/steel_grade_checks.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;
using Fault = std::optional<std::string>;

// {"grades": [{"loss": {"curves": [{"B": [0.5]}]}}]} is as deep as a file goes.
constexpr int kMaxDepth = 7;

// A whole number is written without a point, so that 7650 stays 7650 through a round trip.
json number(double value) {
  // The bound keeps the cast defined: below 1e15 a whole double fits std::int64_t exactly, while a
  // larger one or an infinity stays a double. 7650.0 becomes 7650, 0.35 fails the floor test and
  // stays 0.35, and NaN fails it too because it equals nothing.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return static_cast<std::int64_t>(value);
  return value;
}

json numbers(const std::vector<double>& values) {
  json list = json::array();
  for (double value : values) list.push_back(number(value));
  return list;
}

// Reports the first key, in file order, that the list lacks. Callers run it before they read
// numbers, so a misspelt "densty" is reported as unknown and not as a missing "density". An empty
// `where` leaves out the " in ..." part, as for the keys of a grade.
Fault knownKeys(const json& object, std::initializer_list<std::string_view> keys, std::string_view where) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known |= k == key;
    if (!known) return "unknown entry " + quotedForMessage(key) + (where.empty() ? "" : " in " + quotedForMessage(where));
  }
  return std::nullopt;
}

// The pointer leads into `object` and holds only while that object lives unchanged. Null means the
// key is absent; a key whose JSON value is null still gives a pointer, so callers report a wrong
// type for it and not a missing entry.
const json* member(const json& object, const std::string& key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// `key` is what is looked up, `shown` the path put in the message, such as "loss.eddy" for the key
// "eddy". Integers and fractions both count as numbers, and `out` keeps its former value on a
// fault.
Fault readNumber(const json& object, const std::string& key, std::string_view shown, double& out) {
  const json* value = member(object, key);
  if (!value) return quotedForMessage(shown) + " is missing";
  if (!value->is_number()) return quotedForMessage(shown) + " is not a number";
  out = value->get<double>();
  return std::nullopt;
}

// Checks types only: an empty list passes, and the length is not compared with that of any partner
// list here.
Fault readNumbers(const json& object, const std::string& key, std::string_view shown, std::vector<double>& out) {
  const json* value = member(object, key);
  if (!value) return quotedForMessage(shown) + " is missing";
  if (!value->is_array()) return quotedForMessage(shown) + " is not a list of numbers";
  out.clear();
  out.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    // Points count from 1 in the message, so [0.5, "x"] is refused for point 2. By then `out`
    // already holds 0.5: after a fault its content is partial.
    if (!(*value)[i].is_number())
      return quotedForMessage(shown) + ": point " + std::to_string(i + 1) + " is not a number";
    out.push_back((*value)[i].get<double>());
  }
  return std::nullopt;
}

Fault readKind(const json& object, std::string_view shown, std::string& kind) {
  const json* value = member(object, "kind");
  if (!value) return quotedForMessage(shown) + " is missing";
  if (!value->is_string()) return quotedForMessage(shown) + " is not a text";
  kind = value->get<std::string>();
  return std::nullopt;
}

Fault readMagnetization(const json& object, MagnetizationCurve& curve) {
  if (!object.is_object()) return std::string("\"magnetization\" is not an object");
  std::string kind;
  // The kind has to be known before the keys are checked, because it decides which keys are
  // allowed.
  if (auto fault = readKind(object, "magnetization.kind", kind)) return fault;
  if (kind == "polarization") curve.kind = MagnetizationKind::Polarization;
  else if (kind == "flux density") curve.kind = MagnetizationKind::FluxDensity;
  else return "\"magnetization.kind\" is neither \"polarization\" nor \"flux density\": " + quotedForMessage(kind);
  // With "flux density" the values stand under "B", so a "J" in the same object is refused as an
  // unknown entry, and the other way round for "polarization".
  const std::string values = curve.kind == MagnetizationKind::Polarization ? "J" : "B";
  if (auto fault = knownKeys(object, {"kind", "H", values}, "magnetization")) return fault;
  if (auto fault = readNumbers(object, "H", "magnetization.H", curve.H)) return fault;
  return readNumbers(object, values, "magnetization." + values, curve.values);
}

// `number` counts from 1, so the first curve appears in messages as loss.curves[1].
Fault readLossCurve(const json& object, std::size_t number, LossCurve& curve) {
  const std::string at = "loss.curves[" + std::to_string(number) + "]";
  if (!object.is_object()) return quotedForMessage(at) + " is not an object";
  if (auto fault = knownKeys(object, {"frequency", "B", "W_per_kg"}, at)) return fault;
  if (auto fault = readNumber(object, "frequency", at + ".frequency", curve.frequency)) return fault;
  if (auto fault = readNumbers(object, "B", at + ".B", curve.B)) return fault;
  return readNumbers(object, "W_per_kg", at + ".W_per_kg", curve.wPerKg);
}

Fault readLoss(const json& object, SteelLoss& loss) {
  if (!object.is_object()) return std::string("\"loss\" is not an object");
  std::string kind;
  if (auto fault = readKind(object, "loss.kind", kind)) return fault;
  if (kind == "curves") {
    loss.kind = LossKind::Curves;
    if (auto fault = knownKeys(object, {"kind", "curves"}, "loss")) return fault;
    const json* curves = member(object, "curves");
    if (!curves) return std::string("\"loss.curves\" is missing");
    if (!curves->is_array()) return std::string("\"loss.curves\" is not a list");
    // Every slot exists before the first curve is read, and each call below fills its own in
    // place. An empty list leaves no curves and raises no fault at this point.
    loss.curves.resize(curves->size());
    for (std::size_t i = 0; i < curves->size(); ++i)
      if (auto fault = readLossCurve((*curves)[i], i + 1, loss.curves[i])) return fault;
    return std::nullopt;
  }
  // The curves branch has returned by now, so anything but "two-term" is an unknown kind.
  if (kind != "two-term") return "\"loss.kind\" is neither \"curves\" nor \"two-term\": " + quotedForMessage(kind);
  loss.kind = LossKind::TwoTerm;
  if (auto fault = knownKeys(object, {"kind", "hysteresis", "eddy", "atB", "atFrequency"}, "loss")) return fault;
  TwoTermLoss& t = loss.twoTerm;
  // Pairs each key with the address of its field, so one loop reads the four numbers and stops at
  // the first fault in this order: a file lacking both "eddy" and "atB" is told about "eddy".
  for (auto [key, out] : {std::pair{"hysteresis", &t.hysteresis}, std::pair{"eddy", &t.eddy},
                          std::pair{"atB", &t.atB}, std::pair{"atFrequency", &t.atFrequency}})
    if (auto fault = readNumber(object, key, std::string("loss.") + key, *out)) return fault;
  return std::nullopt;
}

Fault readGrade(const json& object, SteelGrade& grade) {
  if (!object.is_object()) return std::string("not an object");
  // The name is taken before anything can be refused, because parseSteels hands the half-read
  // grade to gradeLabel when a later step fails. A missing or non-text name is reported further
  // down, after the check of the keys.
  if (const json* name = member(object, "name"); name && name->is_string()) grade.name = name->get<std::string>();
  if (auto fault = knownKeys(object, {"name", "density", "stackingFactor", "thickness", "magnetization", "loss"}, ""))
    return fault;
  const json* name = member(object, "name");
  if (!name) return std::string("\"name\" is missing");
  if (!name->is_string()) return std::string("\"name\" is not a text");
  // These keys stand at the top level of the grade, so the key itself also serves as the path
  // shown in messages.
  for (auto [key, out] : {std::pair{"density", &grade.density}, std::pair{"stackingFactor", &grade.stackingFactor},
                          std::pair{"thickness", &grade.thickness}})
    if (auto fault = readNumber(object, key, key, *out)) return fault;
  const json* magnetization = member(object, "magnetization");
  if (!magnetization) return std::string("\"magnetization\" is missing");
  if (auto fault = readMagnetization(*magnetization, grade.magnetization)) return fault;
  const json* loss = member(object, "loss");
  if (!loss) return std::string("\"loss\" is missing");
  return readLoss(*loss, grade.loss);
}

// ordered_json keeps keys in order of insertion, so the order of these assignments is the order in
// the file.
json gradeJson(const SteelGrade& grade) {
  json object = json::object();
  object["name"] = grade.name;
  object["density"] = number(grade.density);
  object["stackingFactor"] = number(grade.stackingFactor);
  object["thickness"] = number(grade.thickness);
  const MagnetizationCurve& m = grade.magnetization;
  json magnetization = json::object();
  // Both kind names have to be the words readMagnetization and readLoss compare with, and the
  // choice of "J" or "B" below mirrors the one in readMagnetization; otherwise the file would not
  // read back.
  magnetization["kind"] = magnetizationKindName(m.kind);
  magnetization["H"] = numbers(m.H);
  magnetization[m.kind == MagnetizationKind::Polarization ? "J" : "B"] = numbers(m.values);
  object["magnetization"] = std::move(magnetization);
  json loss = json::object();
  loss["kind"] = lossKindName(grade.loss.kind);
  // Only the form named by the kind is written, since readLoss refuses the keys of the other one.
  // Numbers held in the unused form therefore do not reach the file.
  if (grade.loss.kind == LossKind::Curves) {
    json curves = json::array();
    // A braced list in which every element is a pair starting with a string becomes a JSON object;
    // an element of any other shape would turn the whole list into an array.
    for (const LossCurve& curve : grade.loss.curves)
      curves.push_back({{"frequency", number(curve.frequency)}, {"B", numbers(curve.B)}, {"W_per_kg", numbers(curve.wPerKg)}});
    loss["curves"] = std::move(curves);
  } else {
    const TwoTermLoss& t = grade.loss.twoTerm;
    loss["hysteresis"] = number(t.hysteresis);
    loss["eddy"] = number(t.eddy);
    loss["atB"] = number(t.atB);
    loss["atFrequency"] = number(t.atFrequency);
  }
  object["loss"] = std::move(loss);
  return object;
}

}  // namespace

std::string writeSteels(SteelGrades grades) {
  json file = json::object();
  file["format"] = kSteelsFormat;
  file["version"] = kSteelsVersion;
  json list = json::array();
  for (const SteelGrade& grade : grades) list.push_back(gradeJson(grade));
  file["grades"] = std::move(list);
  return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

SteelsOrError parseSteels(std::string_view bytes) {
  auto fault = [](std::string message) { return SteelsError{std::move(message)}; };
  auto read = readJsonFile(bytes, {.what = "a steels file", .format = kSteelsFormat, .version = kSteelsVersion,
                                   .versionName = "steels file version", .maxBytes = kMaxSteelsBytes,
                                   .maxDepth = kMaxDepth, .deepest = "its grades' curves"});
  if (auto* problem = std::get_if<Message>(&read)) return fault(englishText(*problem));
  // `list` below points into this object, so it has to stay alive until the last grade has been
  // read.
  const json file = std::move(std::get<json>(read));
  if (auto problem = knownKeys(file, {"format", "version", "grades"}, "")) return fault(std::move(*problem));
  const json* list = member(file, "grades");
  if (!list) return fault("\"grades\" is missing");
  if (!list->is_array()) return fault("\"grades\" is not a list");
  // Each slot exists before its entry is read, so a refused entry can still be labelled with its
  // number, counted from 1, and whatever name was stored. An empty list skips the loop and goes to
  // checkSteelGrades as an empty vector.
  std::vector<SteelGrade> grades(list->size());
  for (std::size_t i = 0; i < grades.size(); ++i)
    if (auto problem = readGrade((*list)[i], grades[i])) return fault(gradeLabel(i + 1, grades[i]) + ": " + *problem);
  // Runs on the complete list, so a wrong type in the last grade is reported before anything this
  // check finds in the first.
  if (auto problem = checkSteelGrades(grades)) return fault(std::move(*problem));
  return grades;
}

SteelsOrError loadSteels(const std::filesystem::path& file) {
  auto bytes = readFileWhole(file, kMaxSteelsBytes, "a steels file");
  if (auto* fault = std::get_if<FileFault>(&bytes)) return SteelsError{std::move(fault->message)};
  // parseSteels takes only a view; `bytes` owns the text and outlives the call.
  SteelsOrError parsed = parseSteels(std::get<std::string>(bytes));
  // Faults in the content get the path in front here, while a fault from readFileWhole is passed
  // on above with its message unchanged.
  if (auto* error = std::get_if<SteelsError>(&parsed)) return SteelsError{'"' + file.string() + "\": " + error->message};
  return parsed;
}

}  // namespace eisheet
