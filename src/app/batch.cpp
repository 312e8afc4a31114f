#include "app/batch.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <ostream>
#include <vector>

#include "app/advice_json.h"
#include "sheet/message_text.h"
#include "calc/numbers.h"
#include "commands/calculate.h"
#include "commands/clear.h"
#include "design_file/design_file_io.h"
#include "sheet/design_sheet.h"

namespace eisheet {
namespace {

constexpr std::string_view kUsage = R"(Usage:
  eisheet [FILE]             open the data-sheet window, with the design file FILE (.eisheet)
  eisheet --batch STEP...    calculate a sheet headless and print it as JSON
  eisheet --batch-lines      many sheets in one process: a batch per line of stdin, a JSON line
                             out for each (see below)
  eisheet --pdf=OUT.pdf FILE write the PDF of the design in FILE (as 导出 PDF… does), headless
  eisheet --version          show the version
  eisheet --help, -h         show this text
  --lang=zh|en               the sheet's language for this run. The window: without it, the
                             language chosen in its menu, else the system's (English for an
                             English locale, else Chinese). --batch(-lines), --pdf: Chinese without
                             it; with --lang=en the printed data lines' fixed texts and the
                             date (txtRO and the date line) are English, the JSON is the same
Everything after --batch is a batch step. The window needs a display: without DISPLAY,
WAYLAND_DISPLAY or QT_QPA_PLATFORM it says so and ends with status 1. --pdf ends with 0 when
written, 1 when FILE cannot be read or OUT.pdf cannot be written. An unknown option or a second
FILE is a usage error: status 2.

The batch starts from the sheet of a newly opened window and applies the steps left to right:
  NAME=TEXT       set the text box or combo box NAME (control name, e.g. txtH, cboEI, TexTN3)
                  to TEXT, which may be empty
  NAME            select the option button NAME (opt7 ... opt19) in its frame
  --answer=TEXT   answer for the section question of the two-section bobbin (opt9) in the
                  following calculate steps; TEXT must be a number. Before any --answer the
                  question counts as cancelled.
  calculate       one Calculate
  clear           one Clear (the drawn message and txtd10..txtd50, txtJ1, txtJ2, txtW1 to "0")
  advise          the core adviser on the sheet as it stands: every lamination size with the
                  stacks 1.0, 1.1 ... 2.0 tongue widths, each calculated on a copy of the sheet
                  (size, stack, Clear, no printing, three Calculates); the sheet stays as it is,
                  the section question takes the pending --answer
  --load=FILE     the sheet becomes the design in FILE (a .eisheet file), drawn lines included;
                  every file to load is read before the first step runs
  --save=FILE     write the sheet as it stands at this step, drawn lines included, to FILE
When no calculate, clear, advise, --load or --save step is given, one calculate runs after the
other steps. The batch stops at the first calculation that stops (an error, or the question
cancelled); later steps, --save included, do not run. A candidate of advise that stops does not
stop the batch.

Output on stdout, one JSON object:
  {"fields": {every text box and combo box: its text}, "options": {frame: selected option},
   "drawn": [lines drawn on the sheet], "printed": [every data line printed in the batch],
   "error": null or {"kind": "...", "message": "..."},
   "advice": [...] only with advise: the candidates of the last advise step, best first, each
     {"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1", "txtI1", "txtPm", "txtU21",
      "txtG11", "copper", "total" (grams; null when it stopped), "error"}}
   Best first: those that fit by total weight (txtG11 x 1000 + txtG1 ... txtG5) ascending, then
   those that went through, then those that stopped.
Exit status: 0 no calculation stopped; 1 a calculation stopped; 2 usage error, a file that
--load cannot read or a --save that fails (message on stderr, nothing on stdout).

--batch-lines reads stdin line by line; each line is a JSON array of strings, the steps of one
--batch on a new sheet, at most 1 MiB, e.g. ["cboEI=35","txtH=15","calculate"]. Each non-blank
line gets one line on stdout, flushed at once: the object --batch prints, compact, with
"status" first, the exit status --batch would give: {"status":0,"fields":{...},...}. A usage
error (status 2), a line that is not a JSON array of strings or is over 1 MiB included, answers
{"status":2,"usage":"MESSAGE"}, MESSAGE being what --batch writes on stderr, and the next line
is read. Blank lines get no answer. The exit status is 0 when stdin ends.

Example:
  eisheet --batch cboEI=35 txtH=15 cboU02=12 txtI2=0.5 opt12 calculate
)";

// The platform of the batch: a fixed answer for the section question, drawn and printed lines
// collected for the output.
class BatchPlatform final : public Platform {
 public:
  BatchPlatform(const std::function<std::string()>& longDate, const TranslateText& translate)
      : longDate_(longDate), translate_(translate) {}

  std::string longDate() override { return longDate_(); }
  void clearDrawing() override { drawn.clear(); }
  void drawLine(std::string_view text) override { drawn.emplace_back(text); }
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool previousNotANumber) override {
    if (previousNotANumber) return std::nullopt;  // answers are checked up front; never loop
    return answer;
  }
  std::string_view translate(const char* context, const char* source) override {
    return translate_ ? translate_(context, source) : Platform::translate(context, source);
  }
  void printLine(std::string_view line) override { printed.emplace_back(line); }

  std::optional<std::string> answer;
  std::vector<std::string> drawn;
  std::vector<std::string> printed;

 private:
  const std::function<std::string()>& longDate_;
  const TranslateText& translate_;
};

struct Step {
  enum Kind { SetField, SelectOption, Answer, Calculate, Clear, Advise, Load, Save };
  Kind kind;
  Field field = Field::Count;
  Option option = Option::Count;
  std::string text = {};  // the field's text, the answer, the file to save
  Design design = {};     // the design loaded
};

std::string shown(std::string_view arg) { return '"' + escapedForMessage(arg) + '"'; }

std::optional<Step> parseStep(std::string_view arg, std::ostream& err) {
  if (arg == "calculate") return Step{Step::Calculate};
  if (arg == "clear") return Step{Step::Clear};
  if (arg == "advise") return Step{Step::Advise};
  constexpr std::string_view kAnswer = "--answer=";
  if (arg.starts_with(kAnswer)) {
    std::string_view answer = arg.substr(kAnswer.size());
    double value = 0;
    if (readNumber(answer, value) != ReadStatus::Ok) {
      err << "eisheet: --answer needs a number, got " << shown(answer) << "\n";
      return std::nullopt;
    }
    return Step{Step::Answer, Field::Count, Option::Count, std::string(answer)};
  }
  constexpr std::string_view kLoad = "--load=", kSave = "--save=";
  if (arg.starts_with(kLoad) || arg.starts_with(kSave)) {
    const bool load = arg.starts_with(kLoad);
    const std::string file(arg.substr(kLoad.size()));
    if (file.empty()) {
      err << "eisheet: " << arg << " needs a file name\n";
      return std::nullopt;
    }
    if (!load) return Step{Step::Save, Field::Count, Option::Count, file};
    DesignOrError loaded = loadDesign(file);
    if (auto* error = std::get_if<DesignError>(&loaded)) {
      err << "eisheet: --load: " << escapedForMessage(error->message) << "\n";
      return std::nullopt;
    }
    return Step{Step::Load, Field::Count, Option::Count, {}, std::get<Design>(std::move(loaded))};
  }
  if (arg.starts_with("-")) {
    err << "eisheet: unknown option " << shown(arg) << " (see eisheet --help)\n";
    return std::nullopt;
  }
  const auto eq = arg.find('=');
  if (eq == std::string_view::npos) {
    if (auto option = optionByName(arg)) return Step{Step::SelectOption, Field::Count, *option, {}};
    if (fieldByName(arg)) {
      err << "eisheet: step " << shown(arg) << " names a field but gives no text (write "
          << escapedForMessage(arg) << "=TEXT)\n";
    } else {
      err << "eisheet: unknown option button or step " << shown(arg) << "\n";
    }
    return std::nullopt;
  }
  const std::string_view name = arg.substr(0, eq);
  const auto field = fieldByName(name);
  if (!field) {
    err << "eisheet: unknown field " << shown(name) << "\n";
    return std::nullopt;
  }
  return Step{Step::SetField, *field, Option::Count, std::string(arg.substr(eq + 1))};
}

}  // namespace

std::string_view usageText() { return kUsage; }

int batchResult(std::span<const std::string_view> args, nlohmann::ordered_json& result, std::ostream& err,
                const std::function<std::string()>& longDate, const TranslateText& translate) {
  std::vector<Step> steps;
  bool hasCommand = false;
  for (std::string_view arg : args) {
    auto step = parseStep(arg, err);
    if (!step) return 2;
    hasCommand |= step->kind != Step::SetField && step->kind != Step::SelectOption && step->kind != Step::Answer;
    steps.push_back(std::move(*step));
  }
  if (!hasCommand) steps.push_back(Step{Step::Calculate});

  DesignSheet sheet;
  BatchPlatform platform(longDate, translate);
  std::optional<CalcError> error;
  std::optional<std::vector<CandidateRow>> advice;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::SetField: sheet.setText(step.field, step.text); break;
      case Step::SelectOption: sheet.select(step.option); break;
      case Step::Answer: platform.answer = step.text; break;
      case Step::Clear: clearSheet(sheet, platform); break;
      case Step::Calculate: error = calculate(sheet, platform); break;
      case Step::Advise: advice = adviseCore(sheet, platform.answer); break;
      case Step::Load:
        sheet = step.design.sheet;
        platform.drawn = step.design.drawn;
        break;
      case Step::Save:
        if (auto failed = saveDesign(step.text, Design{sheet, platform.drawn})) {
          err << "eisheet: --save: " << escapedForMessage(failed->message) << "\n";
          return 2;
        }
        break;
    }
    if (error) break;
  }

  using json = nlohmann::ordered_json;
  // An object that grows copies its members (their keys are const): room for all of them first.
  result = json::object();
  result.get_ref<json::object_t&>().reserve(6);
  json fields = json::object();
  fields.get_ref<json::object_t&>().reserve(allFields().size());
  for (const FieldInfo& info : allFields()) fields[std::string(info.name)] = sheet.text(info.field);
  json options = json::object();
  for (const FrameInfo& frame : allFrames())
    options[std::string(frame.name)] = std::string(optionInfo(sheet.selected(frame.frame)).name);
  result["fields"] = std::move(fields);
  result["options"] = std::move(options);
  result["drawn"] = platform.drawn;
  result["printed"] = platform.printed;
  if (error) {
    result["error"] = {{"kind", std::string(errorKindName(error->kind))}, {"message", error->message}};
  } else {
    result["error"] = nullptr;
  }
  if (advice) result["advice"] = adviceJson(*advice);
  return error ? 1 : 0;
}

int runBatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             const std::function<std::string()>& longDate, const TranslateText& translate) {
  nlohmann::ordered_json result;
  const int status = batchResult(args, result, err, longDate, translate);
  if (status != 2) out << result.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return status;
}

}  // namespace eisheet
