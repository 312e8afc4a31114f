/*
 * Carries steel grades between Python and C++ by way of the steels file's own text. Outward,
 * grades are written as a file, parsed as JSON and handed over as dicts. Inward, a list of dicts
 * is built up into a file's text and read by the file's parser, so both directions follow the
 * file's rules. A reader's error becomes a Python SteelError, whose type is shared state that
 * addSteelFunctions sets before it registers the functions.
 */
#include "steel_grades.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "app/batch_steel.h"
#include "batch_setting.h"
#include "python_json.h"
#include "core/steel/steels_file.h"

namespace py = pybind11;

namespace eisheet::python {
namespace {

// Null until addSteelFunctions runs. The pointer keeps its own reference to the type, so the type
// stays alive even if the module attribute is deleted.
PyObject* steelErrorType = nullptr;

// Takes the result by value so that the grades can be moved out. The caller must hold the GIL,
// because the error branch sets a Python exception.
std::vector<SteelGrade> gradesOrRaise(SteelsOrError read) {
  if (auto* error = std::get_if<SteelsError>(&read)) {
    PyErr_SetString(steelErrorType, error->message.c_str());
    throw py::error_already_set();
  }
  return std::get<std::vector<SteelGrade>>(std::move(read));
}

// Each grade as the file writes it: the file's own writer, so a dict is what a file holds.
py::list gradesToPython(SteelGrades grades) {
  const nlohmann::ordered_json file = nlohmann::ordered_json::parse(writeSteels(grades));
  py::list list;
  for (const auto& grade : file["grades"]) list.append(toPython(grade));
  return list;
}

// The grades through the file's own reader: a file of them, parsed as the file is.
std::vector<SteelGrade> checkedGrades(py::handle grades) {
  // Both are iterable in Python: a dict would be walked by its keys and a string by its
  // characters, so they are refused before the loop.
  if (py::isinstance<py::dict>(grades) || py::isinstance<py::str>(grades))
    throw py::type_error("the grades are a list of dicts, one per steel grade");
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  // The list gets the same top-level fields as a file, since parseSteels reads a whole file and
  // not a bare list.
  file["format"] = kSteelsFormat;
  file["version"] = kSteelsVersion;
  file["grades"] = nlohmann::ordered_json::array();
  // Keeps the order of the list. A value that cannot be iterated raises Python's own TypeError
  // here.
  for (py::handle grade : grades) file["grades"].push_back(fromPython(grade));
  return gradesOrRaise(parseSteels(file.dump()));
}

}  // namespace

void addSteelFunctions(py::module_& m) {
  // Derived from ValueError, so a caller's "except ValueError" catches it too.
  steelErrorType = PyErr_NewExceptionWithDoc(
      "eisheet.SteelError",
      "Steel grades that cannot be taken; the message is the one the steels file's reader gives (naming the grade and the field).",
      PyExc_ValueError, nullptr);
  m.add_object("SteelError", py::handle(steelErrorType));

  m.def(
      "builtin_steel_grades", [] { return gradesToPython(builtInSteelGrades()); },
      R"(The grades built into eisheet (M800-50A, M270-50A) as dicts, in the steels file's form.)");

  m.def(
      "steel_grades",
      [](const std::optional<std::filesystem::path>& path) {
        std::filesystem::path file;
        if (!path) {
          file = steelsFileBeside(ownLaminationsFile());
          // With an error code exists() does not throw; a path that cannot be examined counts as
          // absent and gives the empty list.
          std::error_code error;
          if (file.empty() || !std::filesystem::exists(file, error)) return py::list();  // no grades of one's own
        } else {
          // A path that was given is not tested for existence: the reader reports a missing file,
          // and the caller gets SteelError instead of [].
          file = *path;
        }
        // The GIL is released only while the file is read. The lambda's end takes it back before
        // gradesOrRaise and gradesToPython touch Python objects.
        SteelsOrError read = [&file] {
          py::gil_scoped_release release;
          return loadSteels(file);
        }();
        const std::vector<SteelGrade> grades = gradesOrRaise(std::move(read));
        return gradesToPython(grades);
      },
      py::arg("path") = py::none(),
      R"(The grades of the steels file `path` (a steels.json), in the file's order, as dicts.

Without `path`: the designer's own (steels.json in the user's data folder, as the window and the
batch read it), [] when there are none. Raises SteelError with the file reader's message when the
file cannot be read or a grade cannot be taken.)");

  m.def(
      "check_steel_grades", [](py::handle grades) { return gradesToPython(checkedGrades(grades)); },
      py::arg("grades"),
      R"(Check steel grades (a list of dicts, as steel_grades() gives them) as the steels file is checked.

Returns the grades as the file takes them; raises SteelError with the same message a file of
these grades gives (naming the grade and the field), TypeError for a value that is not JSON.)");

  m.def(
      "steel_grades_json", [](py::handle grades) { return writeSteels(checkedGrades(grades)); }, py::arg("grades"),
      R"(The text of a steels.json file of these grades (checked as check_steel_grades() does), for --steels=FILE or the user's own grades.)");
}

}  // namespace eisheet::python
