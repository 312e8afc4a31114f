/*
 * Reads, checks and writes lamination tables for Python by sending them through the core table
 * reader. Rows from the caller are first wrapped as the text of a whole table file and parsed, so
 * they meet the same checks as a file on disk. Either way the reader gives rows or an error, and
 * rowsOrRaise turns the error into a TableError. The type of that exception is shared state which
 * addLaminationFunctions sets before it registers the functions that need it.
 */
#include "lamination_rows.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "batch_setting.h"
#include "python_json.h"
#include "core/user_tables/core_table_io.h"
#include "core/user_tables/core_table_json.h"

namespace py = pybind11;

namespace eisheet::python {
namespace {

PyObject* tableErrorType = nullptr;

// The error as data as well as words: its row (from 1) and field, None where it has none.
std::vector<UserCore> rowsOrRaise(CoreTableOrError table) {
  if (auto* error = std::get_if<CoreTableError>(&table)) {
    // Calling the type makes the exception object now, so that row and field can be set on it
    // before it is raised.
    py::object raised = py::reinterpret_borrow<py::object>(tableErrorType)(error->message);
    raised.attr("row") = error->what.row > 0 ? py::object(py::int_(error->what.row)) : py::none();
    raised.attr("field") = error->what.field.empty() ? py::none() : py::object(py::str(error->what.field));
    // The Python error has to be pending before the throw, because error_already_set picks it up
    // from the interpreter.
    PyErr_SetObject(tableErrorType, raised.ptr());
    throw py::error_already_set();
  }
  return std::get<std::vector<UserCore>>(std::move(table));
}

py::list rowsToPython(const std::vector<UserCore>& rows) {
  py::list list;
  for (const UserCore& row : rows) list.append(toPython(coreRowJson(row)));
  return list;
}

// The rows through the file's own reader: a file of them, parsed as the file is.
std::vector<UserCore> checkedRows(py::handle rows) {
  // Both can be iterated, so without this test a dict would be walked by its keys and a str by its
  // characters, each taken for a row.
  if (py::isinstance<py::dict>(rows) || py::isinstance<py::str>(rows))
    throw py::type_error("the rows are a list of dicts, one per lamination size");
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  file["format"] = kCoreTableFormat;
  file["version"] = kCoreTableVersion;
  file["laminations"] = nlohmann::ordered_json::array();
  for (py::handle row : rows) file["laminations"].push_back(fromPython(row));
  return rowsOrRaise(parseCoreTable(file.dump()));
}

}  // namespace

void addLaminationFunctions(py::module_& m) {
  tableErrorType = PyErr_NewExceptionWithDoc(
      "eisheet.TableError",
      "A lamination table that cannot be taken; the message is the one the file's reader gives (naming the row and the field), and its attributes row (from 1) and field say them as data (None where the fault has none).",
      PyExc_ValueError, nullptr);
  m.add_object("TableError", py::handle(tableErrorType));

  m.def(
      "laminations",
      [](const std::optional<std::filesystem::path>& path) {
        std::filesystem::path file;
        if (!path) {
          file = ownLaminationsFile();
          std::error_code error;
          // A failed lookup counts as no table here. A path the caller gave skips this test, so a
          // missing file there reaches the reader and ends as a TableError.
          if (file.empty() || !std::filesystem::exists(file, error)) return py::list();  // no table of one's own
        } else {
          file = *path;
        }
        // The lock is released only inside this lambda; it is held again before the rows or an
        // error become Python objects.
        CoreTableOrError table = [&file] {
          py::gil_scoped_release release;
          return loadCoreTable(file);
        }();
        return rowsToPython(rowsOrRaise(std::move(table)));
      },
      py::arg("path") = py::none(),
      R"(The rows of the lamination table in `path` (a laminations.json), in the file's order, as dicts.

Without `path`: the designer's own table (laminations.json in the user's data folder, as the
window and the batch read it), [] when there is none. Raises TableError with the file reader's
message when the file cannot be read or a row cannot be taken.)");

  m.def(
      "check_laminations", [](py::handle rows) { return rowsToPython(checkedRows(rows)); }, py::arg("rows"),
      R"(Check lamination rows (a list of dicts, as laminations() gives them) as the table's file is checked.

Returns the rows as the table takes them (numbers as the file writes them); raises TableError
with the same message a file of these rows gives (naming the row and the field), TypeError
for a value that is not JSON.)");

  m.def(
      "laminations_json", [](py::handle rows) { return writeCoreTable(checkedRows(rows)); }, py::arg("rows"),
      R"(The text of a laminations.json file of these rows (checked as check_laminations() does), for --laminations=FILE or the user's own table.)");
}

}  // namespace eisheet::python
