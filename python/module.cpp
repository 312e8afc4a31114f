// The module `eisheet`: the batch, a sheet object on it, and the lamination table as Python
// objects. Everything runs the Qt-free engine; the interpreter's lock is released while it runs.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <variant>

#include <string>
#include <vector>

#include "batch_call.h"
#include "lamination_rows.h"
#include "steel_grades.h"
#include "python_json.h"
#include "sheet_steps.h"

namespace py = pybind11;
using eisheet::python::BatchAnswer;
using eisheet::python::SheetSteps;

namespace {

// Set when the module is initialised, before Python can call any function that raises it.
PyObject* usageErrorType = nullptr;

// Leaves the Python error pending and throws, so pybind11 passes it on to the caller. As it never
// returns, a function such as the valueText below can end with it and needs no return after it.
[[noreturn]] void raise(PyObject* type, const std::string& message) {
  PyErr_SetString(type, message.c_str());
  throw py::error_already_set();
}

// A step's or option's value as text: str and paths as they are, int and float as str() writes them.
std::string valueText(py::handle value, const std::string& what) {
  // os.fsdecode takes all three kinds: a str comes back as it is, bytes are decoded with the file
  // system's encoding, and a path object is asked for its path first.
  if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) ||
      py::isinstance(value, py::module_::import("os").attr("PathLike")))
    return py::module_::import("os").attr("fsdecode")(value).cast<std::string>();
  // A Python bool is an int too; without the last test True would become the text "True" instead
  // of a TypeError.
  if ((py::isinstance<py::int_>(value) || py::isinstance<py::float_>(value)) && !py::isinstance<py::bool_>(value))
    return py::str(value).cast<std::string>();
  // `what` is the option's name with its dashes already in place: max_rise=None gives "max-rise
  // takes str, a path, int or float, not NoneType".
  raise(PyExc_TypeError, what + " takes str, a path, int or float, not " +
                             py::str(value.get_type().attr("__name__")).cast<std::string>());
}

// max_regulation=15 -> "--max-regulation=15", in the order given.
// A field's text or an answer as the signature shows it: str, int or float.
using TextValue = std::variant<std::string, long long, double>;
std::string valueText(const TextValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<long long>(&value)) return std::to_string(*whole);
  // Python's own float text is used because std::to_string writes six decimals: 0.5 would become
  // "0.500000" instead of "0.5".
  return py::str(py::float_(std::get<double>(value))).cast<std::string>();  // as str() writes it
}

std::string pathText(const std::filesystem::path& path) { return path.string(); }

// Turns keyword arguments into long-option steps, one each: layer_insulation=0.1 becomes
// "--layer-insulation=0.1". It reads Python objects, so it has to run while the interpreter's lock
// is held.
std::vector<std::string> optionSteps(const py::kwargs& options) {
  std::vector<std::string> steps;
  for (auto [key, value] : options) {
    std::string name = key.cast<std::string>();
    // Only the name is rewritten; underscores in the value, as in a file path, stay.
    for (char& c : name)
      if (c == '_') c = '-';
    steps.push_back("--" + name + '=' + valueText(value, name));
  }
  return steps;
}

std::vector<std::string> stepList(py::handle steps) {
  // A str can be iterated, so without this test "clear" would be taken as five steps of one
  // letter.
  if (py::isinstance<py::str>(steps)) raise(PyExc_TypeError, "steps is a list of str, not one str");
  std::vector<std::string> list;
  for (py::handle step : steps) {
    // Numbers are refused here, unlike option values: a step is a complete text such as "txtH=15".
    if (!py::isinstance<py::str>(step))
      raise(PyExc_TypeError, "a step is a str, not " + py::str(step.get_type().attr("__name__")).cast<std::string>());
    list.push_back(step.cast<std::string>());
  }
  return list;
}

// Takes plain C++ strings and returns plain C++ data, so no Python object is used while the lock
// is released. The lock is taken back when the function is left, by a return or by an exception.
BatchAnswer runReleased(const std::vector<std::string>& steps) {
  py::gil_scoped_release release;
  return eisheet::python::runBatchSteps(steps);
}

// What the batch says on stderr besides its result (a design's row that differs ...).
void tellMessages(const std::string& messages) {
  if (messages.empty()) return;
  // Goes through Python's sys.stderr, so a program that has replaced it sees the text. The newline
  // that runBatchSteps took off is put back.
  py::module_::import("sys").attr("stderr").attr("write")(messages + "\n");
}

// Keeps no sheet between calls. Only status 2 raises; a calculation that stopped comes back as an
// ordinary object with status 1.
py::object batch(py::handle steps, const py::kwargs& options) {
  std::vector<std::string> args = optionSteps(options);
  for (std::string& step : stepList(steps)) args.push_back(std::move(step));
  BatchAnswer answer = runReleased(args);
  if (answer.status == 2) raise(usageErrorType, answer.messages);
  tellMessages(answer.messages);
  return eisheet::python::toPython(answer.result);
}

// A design file that --load cannot read or --save cannot write is an OSError; the rest UsageError.
PyObject* fileErrorType(const std::string& message) {
  // The message text is the only thing that tells the two kinds apart, so these prefixes have to
  // match what the batch writes. A different prefix would turn the OSError into a UsageError.
  const bool file = message.starts_with("eisheet: --load:") || message.starts_with("eisheet: --save:");
  return file ? PyExc_OSError : usageErrorType;
}

// The sheet with `added` run after its steps: the batch's whole object, or a usage error raised
// and the sheet as it was.
const nlohmann::ordered_json& replay(SheetSteps& sheet, const std::vector<std::string>& added, bool report) {
  // A copy of the list is extended, so the sheet's own steps are untouched until take(). A step
  // refused with status 2 is thus never kept and cannot spoil later replays.
  std::vector<std::string> steps = sheet.stepsWith(added, report);
  BatchAnswer answer = runReleased(steps);
  if (answer.status == 2) raise(fileErrorType(answer.messages), answer.messages);
  // Has to come before take(), which overwrites the messages compared with here.
  if (answer.messages != sheet.messages()) tellMessages(answer.messages);  // not again at each replay
  // Status 1 gets this far as well: the sheet takes the stopped result, and stopped() is true from
  // then on.
  sheet.take(std::move(steps), std::move(answer));
  // The reference is to the sheet's own object, so it holds only until the next change to the
  // sheet.
  return sheet.result();
}

// A step that adds `key` to the batch's object: its value, None when the batch left it out.
py::object stepPart(SheetSteps& sheet, const std::string& step, const std::string& key, const py::kwargs& options,
                    bool report) {
  // The options go before the step because the batch applies them to the steps after them. Both
  // become steps of the sheet: layers(margin=1) adds "--margin=1" and then "layers".
  std::vector<std::string> added = optionSteps(options);
  added.push_back(step);
  const nlohmann::ordered_json& result = replay(sheet, added, report);
  const auto part = result.find(key);
  // A missing key is a normal outcome, for instance advice after a stop, so it gives None rather
  // than an error.
  return part == result.end() ? py::none() : eisheet::python::toPython(*part);
}

SheetSteps newSheet(const py::kwargs& options) {
  SheetSteps sheet(optionSteps(options));
  // Options are checked at once: a bad one is the usage error of the batch's first run.
  if (!sheet.steps().empty()) {
    // A trial run whose answer is dropped: "clear" does not become a step, and the sheet keeps the
    // result it was built with. Messages from this run are not shown here; the sheet's own are
    // still empty, so the first replay writes them if they come again.
    BatchAnswer answer = runReleased(sheet.stepsWith({"clear"}, false));
    if (answer.status == 2) raise(fileErrorType(answer.messages), answer.messages);
  }
  return sheet;
}

}  // namespace

PYBIND11_MODULE(eisheet, m) {
  m.doc() = R"(The eisheet engine for Python: the data sheet of a small mains transformer on EI laminations.

batch(steps, **options) is `eisheet --batch STEPS` in this process: the same steps give the same
object. Sheet() is a data sheet to set, calculate and read step by step; load(path) opens a
design file as one. laminations(), check_laminations() and laminations_json() read, check and
write the designer's lamination table as lists of dicts; builtin_steel_grades(), steel_grades(),
check_steel_grades() and steel_grades_json() the steel grades. Nothing here loads Qt.)";
  usageErrorType = PyErr_NewExceptionWithDoc(
      "eisheet.UsageError",
      "A step or option the batch refuses (`eisheet --batch` ends with status 2); the message is the one it writes on stderr.",
      PyExc_ValueError, nullptr);
  // The module takes a reference of its own, so the pointer kept above stays valid even if Python
  // code deletes the module's attribute.
  m.add_object("UsageError", py::handle(usageErrorType));
  eisheet::python::addLaminationFunctions(m);
  eisheet::python::addSteelFunctions(m);

  m.def("batch", &batch, py::arg("steps"),
        R"(Run the batch steps on a new sheet and return what `eisheet --batch STEPS` prints.

steps: the batch's steps as str, e.g. ["cboEI=35", "txtH=15", "opt12", "calculate"].
options: the batch's long options, written before the steps in the order given, underscores as
dashes: max_regulation=15 is the step "--max-regulation=15", laminations=path is
"--laminations=path". The batch's options act on the steps after them, so here on every step; to
change one between steps, put it among the steps ("--max-regulation=10").

Returns the batch's object as dicts, lists, str, float, int, bool and None, its keys in the
batch's order, with the exit status first as "status": 0, or 1 when a calculation stopped (its
"error" tells why). Raises UsageError (the batch's message) where the batch ends with status 2.
The date is today's, the language Chinese, the lamination table the designer's own (as the
executable reads them without --lang). What the batch writes on stderr besides goes to
sys.stderr. The engine runs with the interpreter's lock released.)");

  py::class_<SheetSteps>(m, "Sheet", R"(A data sheet, set and calculated step by step as the batch does it.

    s = eisheet.Sheet()
    s["cboEI"] = "35"; s["txtH"] = "15"; s["cboU02"] = "12"; s["txtI2"] = "0.5"
    s.select("opt12")
    error = s.calculate()          # None, or {"kind": ..., "message": ...}
    s["txtB"], s["TextN1"]         # the sheet's texts by control name
    advice = s.advise(max_regulation=10)

The sheet keeps its steps (Sheet.steps) and is always what `eisheet --batch` gives for them
(Sheet.result is that object): each method that runs something appends its step and replays
them all. Setting a field or selecting an option changes the sheet without a run. As in the
batch, a calculation that stops keeps the sheet as it stopped: later steps do not change it,
only layers() and checks() still report on it; start a new Sheet or load() a saved design.
Options given to a method stay for the later steps, as the batch's options do. A file named by
a step (load, laminations=) is read again at each replay: keep it in place while the sheet is used.)")
      .def(py::init(&newSheet),
           R"(A newly opened sheet. options: the batch's long options for every step (laminations=path, max_regulation=15 ...); a bad one raises UsageError.)")
      .def(
          "__getitem__",
          [](const SheetSteps& sheet, const std::string& name) {
            // Answers from the stored result without running the batch, so after a plain
            // assignment the calculated fields still show the last run.
            auto text = sheet.text(name);
            if (!text) raise(PyExc_KeyError, "no field is called \"" + name + "\"");
            return *text;
          },
          py::arg("name"), "The text of the text box or combo box called `name` (\"txtH\", \"cboEI\" ...).")
      .def(
          "__setitem__",
          [](SheetSteps& sheet, const std::string& name, const TextValue& text) {
            // Only the name is checked here. The batch first sees the text at the next replay, so
            // a text it refuses raises there and not at the assignment.
            if (!sheet.setText(name, valueText(text))) raise(PyExc_KeyError, "no field is called \"" + name + "\"");
          },
          py::arg("name"), py::arg("text"),
          "Set the field `name` to `text` (str; an int or float is written as str() writes it): the step NAME=TEXT.")
      .def("__contains__", [](const SheetSteps& sheet, const std::string& name) { return sheet.text(name).has_value(); },
           py::arg("name"), "Whether a field is called `name`.")
      .def(
          "select",
          [](SheetSteps& sheet, const std::string& name) {
            // Only an unknown name fails here; a known one is recorded and shown at once, and the
            // batch runs it at the next replay.
            if (!sheet.select(name)) raise(PyExc_ValueError, "no option button is called \"" + name + "\"");
          },
          py::arg("option"),
          "Select the option button `option` (opt7 ... opt19) in its frame: the step OPTION.")
      .def(
          "answer",
          [](SheetSteps& sheet, const TextValue& value) {
            // Checked by the batch, and a step of the sheet's from then on.
            replay(sheet, {"--answer=" + valueText(value)}, false);
          },
          py::arg("value"),
          "Answer the two-section bobbin's (opt9) section question with `value` in the following calculations (the step --answer=VALUE); not a number: UsageError.")
      .def(
          "calculate",
          [](SheetSteps& sheet) { return eisheet::python::toPython(replay(sheet, {"calculate"}, false).at("error")); },
          "One Calculate. Returns the sheet's \"error\": None, or {\"kind\", \"message\"} when the calculation stopped.")
      .def(
          "clear", [](SheetSteps& sheet) { replay(sheet, {"clear"}, false); },
          "One Clear: the drawn message goes and txtd10 ... txtd50, txtJ1, txtJ2, txtW1 become \"0\".")
      .def(
          "advise",
          [](SheetSteps& sheet, const py::kwargs& options) { return stepPart(sheet, "advise", "advice", options, false); },
          R"(The core adviser on the sheet as it stands (every size and stack on a copy; the sheet stays): the candidates, best first, as the batch's "advice"; None after a stop. options: max_regulation=, max_rise= ...)")
      .def(
          "layers",
          [](SheetSteps& sheet, const py::kwargs& options) { return stepPart(sheet, "layers", "layers", options, true); },
          R"(The winding build-up by layers of the last calculate (the batch's "layers"; None when no calculate reached the fill factors). options: margin=, layer_insulation=, winding_insulation= (mm). Calculates first when the sheet has not yet.)")
      .def(
          "checks",
          [](SheetSteps& sheet, const py::kwargs& options) { return stepPart(sheet, "checks", "checks", options, true); },
          R"(The sheet judged as its last calculate left it (the batch's "checks"): regulation, loss, efficiency, rise and the limits met or missed. options: max_regulation=, max_rise=. Calculates first when the sheet has not yet.)")
      .def(
          "estimate",
          [](SheetSteps& sheet, const py::kwargs& options) { return stepPart(sheet, "estimate", "estimate", options, true); },
          R"(The batch's step "estimate" with its options: its "estimate". Calculates first when the sheet has not yet; UsageError where the batch has no such step.)")
      .def(
          "spice",
          [](SheetSteps& sheet, const py::kwargs& options) { return stepPart(sheet, "spice", "spice", options, true); },
          R"(The batch's step "spice" with its options: its "spice". Calculates first when the sheet has not yet; UsageError where the batch has no such step.)")
      .def(
          "run",
          [](SheetSteps& sheet, const py::args& steps) {
            // The steps are taken together or not at all: if the batch refuses one, none of them
            // is added. Those that are taken run again at each later replay. No calculate is put
            // in on this side, whatever the steps are.
            return eisheet::python::toPython(replay(sheet, stepList(steps), false));
          },
          R"(Append batch steps as they are ("txtH=15", "--margin=1", "layers" ...) and return the batch's whole object for the sheet's steps.)")
      .def(
          "save",
          [](SheetSteps& sheet, const std::filesystem::path& path) {
            // Tested before the run because only status 2 raises below; after a stop the batch
            // would end with status 1 and save() would return as if the file had been written.
            if (sheet.stopped())
              raise(PyExc_RuntimeError, "the sheet's calculation stopped: the batch saves nothing after a stop");
            // Written once, as --save writes it; not a step of the sheet's, so no replay writes it again.
            const std::vector<std::string> steps = sheet.stepsWith({"--save=" + pathText(path)}, false);
            // The answer is not given to take(), so the sheet's steps, result and messages stay as
            // they were.
            BatchAnswer answer = runReleased(steps);
            // A failed write, reported as "eisheet: --save:", becomes an OSError; another refusal,
            // such as one of a field's text set since the last run, is a UsageError.
            if (answer.status == 2) raise(fileErrorType(answer.messages), answer.messages);
          },
          py::arg("path"),
          "Write the sheet as it stands, drawn lines included, to the design file `path` (as --save=PATH); OSError when it cannot be written.")
      .def_property_readonly("steps", &SheetSteps::steps, "The sheet's batch steps: `eisheet --batch` gives Sheet.result for them.")
      .def_property_readonly(
          "result", [](const SheetSteps& sheet) { return eisheet::python::toPython(sheet.result()); },
          "The batch's object for the sheet as it stands, \"status\" first (a copy).")
      .def_property_readonly(
          "fields", [](const SheetSteps& sheet) { return eisheet::python::toPython(sheet.result().at("fields")); },
          "Every field's text by control name (a copy).")
      .def_property_readonly(
          "options", [](const SheetSteps& sheet) { return eisheet::python::toPython(sheet.result().at("options")); },
          "The option selected in each frame (a copy).")
      .def("__repr__", [](const SheetSteps& sheet) {
        // Both fields are there before the first run too, since a new sheet starts with a complete
        // result.
        const auto& fields = sheet.result().at("fields");
        // The count includes options: Sheet(max_regulation=15) followed by one assignment shows "2
        // steps".
        return "<eisheet.Sheet cboEI=" + fields.at("cboEI").get<std::string>() + " txtH=" +
               fields.at("txtH").get<std::string>() + ", " + std::to_string(sheet.steps().size()) + " steps>";
      });

  m.def(
      "load",
      [](const std::filesystem::path& path, const py::kwargs& options) {
        // Built directly and not through newSheet(), since the replay below checks the options
        // together with the file in one run.
        SheetSteps sheet(optionSteps(options));
        // The load stays as the step after the options. It counts as a command in stepsWith(), so
        // a report such as layers() on a loaded sheet gets no added calculate. If the replay
        // raises, no Sheet is returned.
        replay(sheet, {"--load=" + pathText(path)}, false);
        return sheet;
      },
      py::arg("path"),
      R"(The design file `path` (.eisheet) as a Sheet: the step --load=PATH, drawn lines included; OSError when it cannot be read. options as for Sheet().)");
}
