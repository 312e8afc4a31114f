#include "app/batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <ostream>
#include <vector>

#include "app/advice_json.h"
#include "app/layers_json.h"
#include "app/batch_laminations.h"
#include "app/step_encoding.h"
#include "sheet/message_text.h"
#include "calc/numbers.h"
#include "commands/calculate.h"
#include "commands/clear.h"
#include "design_file/design_file_io.h"
#include "design_file/design_lamination.h"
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
  eisheet --fields           list every control a step names (also --help --fields): its role,
                             unit and caption in English and Chinese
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
                  (size, stack, the scaled txtPc and txtI7, Clear, no printing, three
                  Calculates), judged by the limits; the sheet stays as it is, the section
                  question takes the pending --answer. The iron loss txtPc and no-load current
                  txtI7 were measured on the sheet's own core: for a candidate both are scaled
                  by the ratio of its core weight to the own core weight (as txtG11 cuts it);
                  not scaled when the own size is not in the table, its stack is not a
                  positive number, its weight is 0 or a value is not a number
  checks          judge the sheet as its last calculate left it, like a row of the adviser:
                  the regulation of every secondary, loss (txtPc + txtPm, W), efficiency (%),
                  estimated temperature rise (K) and the limits it meets or misses
  --max-regulation=PCT, --max-rise=K
                  the limits of the following checks and advise steps (15 % for every
                  secondary and 50 K unless given); not a positive number: usage error. The
                  rise is an estimate for a naturally cooled transformer in still air
                  (McLyman: 450 x (loss / outer surface in W/cm2)^0.826), the outer surface a
                  box of the lamination's width and height and the stack with the coil
                  standing out in front and behind
  --load=FILE     the sheet becomes the design in FILE (a .eisheet file), drawn lines included;
                  every file to load is read before the first step runs
  --save=FILE     write the sheet as it stands at this step, drawn lines included, to FILE
                  (with its lamination row when cboEI is a size of the lamination table's)
  --laminations=FILE  the lamination table of FILE (a laminations.json) instead of the user's
                  own (laminations.json in the user's data folder, as the window reads it):
                  its sizes are known beside the built-in ones, for every step. A FILE that
                  cannot be read or has a bad row is a usage error. A design loaded on a size
                  of its own brings that size's row; where the table's row differs, the
                  file's is used and stderr says so
  layers          the winding build-up by layers of the last calculate before this step
  --margin=MM, --layer-insulation=MM, --winding-insulation=MM
                  for the following layers steps: the free length at each end of a winding
                  area, the insulation between two layers of a winding and between two
                  windings (mm, a number >= 0; 0 when not given)
When no calculate, clear, advise, --load or --save step is given, one calculate runs after the
other steps (before the first layers or checks step). The batch stops at the first calculation
that stops (an error, or the question cancelled); later steps, --save included, do not run, but
layers and checks steps and their options still report on it. A candidate of advise that stops
does not stop the batch.

Output on stdout, one JSON object:
  {"fields": {every text box and combo box: its text}, "options": {frame: selected option},
   "drawn": [lines drawn on the sheet], "printed": [every data line printed in the batch],
   "error": null or {"kind": "...", "message": "..."},
   "advice": [...] only with advise: the candidates of the last advise step, best first, each
     {"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1", "txtI1", "txtPm", "txtU21",
      "txtG11", "copper", "total" (grams; null when it stopped), "error", "regulation",
      "loss", "efficiency", "rise", "meets", "misses", "txtPc", "txtI7", "scaled"} (the
      judgement as in "checks"; txtPc and txtI7 the texts the candidate's runs used)
   Best first: those that meet every limit by total weight (txtG11 x 1000 + txtG1 ... txtG5)
   ascending, then those that fit but miss a limit, then those that do not fit, each by total;
   then those that stopped; ties keep the table's order.
   "best": only with advise: {"size", "stack"} of the first candidate, null when none meets
     the limits.
   "layers": only with layers: of the last layers step, null when no calculate reached the fill
     factors before it, else {"fits", "margin", "layerInsulation", "windingInsulation",
     "areas": [{"name": "primary" | "secondary" | "all", "length", "depth", "build", "fits",
       "windings": [{"winding": "P1" | "S1" ... "S4", "turns", "strands", "diameter",
         "perLayer", "layers", "build"}]}]} (mm; numbers as JSON numbers). Each winding the run
     sized (the secondaries with turns > 0) in its area: perLayer = Int((length - 2 x margin)
     / (strands x diameter)), layers = ceil(turns / perLayer), build = layers x diameter +
     (layers - 1) x layerInsulation; layers and build null when perLayer < 1. An area's build:
     its windings' builds with windingInsulation between each two (null when one is null); it
     fits when build <= depth; "fits": every area fits.
   "checks": {...} only with checks: the keys of a row, then "regulation" [U2% ... U5%],
     "loss", "efficiency", "rise" (number texts or null), "meets", "misses" (of "fit",
     "regulation", "rise"; ["stopped"]), "txtPc", "txtI7", "scaled"}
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
  enum Kind { SetField, SelectOption, Answer, Calculate, Clear, Advise, Load, Save, Laminations, Layers, LayerOption,
              Checks, MaxRegulation, MaxRise };
  Kind kind;
  Field field = Field::Count;
  Option option = Option::Count;
  std::string text = {};  // the field's text, the answer, the file to save
  Design design = {};     // the design loaded
  std::vector<UserCore> laminations = {};  // the table of --laminations
  double LayerSettings::*setting = nullptr;  // the layer option it sets
  double value = 0;       // the layer option's value, the limit of MaxRegulation, MaxRise
};

// The steps that report on the last calculate, and their options: they run after a stop too.
bool isReport(Step::Kind kind) {
  return kind == Step::Layers || kind == Step::LayerOption || kind == Step::Checks || kind == Step::MaxRegulation ||
         kind == Step::MaxRise;
}

std::string shown(std::string_view arg) { return '"' + escapedForMessage(arg) + '"'; }

constexpr std::pair<std::string_view, double LayerSettings::*> kLayerOptions[] = {
    {"--margin=", &LayerSettings::margin},
    {"--layer-insulation=", &LayerSettings::layerInsulation},
    {"--winding-insulation=", &LayerSettings::windingInsulation}};

// --margin=MM, --layer-insulation=MM, --winding-insulation=MM: a number >= 0.
std::optional<Step> parseLayerOption(std::string_view arg, std::string_view prefix, double LayerSettings::*setting,
                                     std::ostream& err) {
  const std::string_view text = arg.substr(prefix.size());
  double value = 0;
  if (readNumber(text, value) != ReadStatus::Ok || !(value >= 0)) {
    err << "eisheet: " << prefix.substr(0, prefix.size() - 1) << " needs a number >= 0 (mm), got " << shown(text)
        << "\n";
    return std::nullopt;
  }
  Step step{Step::LayerOption};
  step.setting = setting;
  step.value = value;
  return step;
}

std::optional<Step> parseStep(std::string_view arg, std::ostream& err) {
  if (arg == "calculate") return Step{Step::Calculate};
  if (arg == "clear") return Step{Step::Clear};
  if (arg == "advise") return Step{Step::Advise};
  if (arg == "layers") return Step{Step::Layers};
  for (const auto& [prefix, setting] : kLayerOptions)
    if (arg.starts_with(prefix)) return parseLayerOption(arg, prefix, setting, err);
  if (arg == "checks") return Step{Step::Checks};
  for (auto [option, kind] : {std::pair{std::string_view("--max-regulation="), Step::MaxRegulation},
                              std::pair{std::string_view("--max-rise="), Step::MaxRise}}) {
    if (!arg.starts_with(option)) continue;
    const std::string_view text = arg.substr(option.size());
    double value = 0;
    if (readNumber(text, value) != ReadStatus::Ok || !(value > 0)) {
      err << "eisheet: " << option.substr(0, option.size() - 1) << " needs a positive number, got " << shown(text) << "\n";
      return std::nullopt;
    }
    Step step{kind};
    step.value = value;
    return step;
  }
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
  constexpr std::string_view kLaminations = "--laminations=";
  if (arg.starts_with(kLaminations)) {
    auto table = laminationsOption(std::string(arg.substr(kLaminations.size())), err);
    if (!table) return std::nullopt;
    return Step{Step::Laminations, Field::Count, Option::Count, {}, {}, std::move(*table)};
  }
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
    return Step{Step::Load, Field::Count, Option::Count, file, std::get<Design>(std::move(loaded))};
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
                const std::function<std::string()>& longDate, const TranslateText& translate,
                const std::filesystem::path& ownLaminationsFile) {
  std::vector<Step> steps;
  std::optional<std::vector<UserCore>> laminations;
  bool hasCommand = false;
  for (std::string_view arg : args) {
    auto step = stepIsUtf8(arg, err) ? parseStep(arg, err) : std::nullopt;
    if (!step) return 2;
    if (step->kind == Step::Laminations) {
      laminations = std::move(step->laminations);
      continue;
    }
    hasCommand |= step->kind == Step::Calculate || step->kind == Step::Clear || step->kind == Step::Advise ||
                  step->kind == Step::Load || step->kind == Step::Save;
    steps.push_back(std::move(*step));
  }
  // The one implicit calculate comes before the first layers or checks step, which report on it.
  if (!hasCommand)
    steps.insert(std::find_if(steps.begin(), steps.end(), [](const Step& s) { return isReport(s.kind); }),
                 Step{Step::Calculate});

  std::vector<UserCore> cores = laminations ? std::move(*laminations) : ownLaminations(ownLaminationsFile, err);
  DesignSheet sheet;
  BatchPlatform platform(longDate, translate);
  std::optional<CalcError> error;
  std::optional<std::vector<CandidateRow>> advice;
  AdviserLimits adviceLimits;  // the limits the last advise step ranked by
  std::optional<RunWindings> wound;  // of the last calculate
  LayerSettings layerSettings;
  std::optional<nlohmann::ordered_json> layers;
  AdviserLimits limits;
  std::optional<RunFigures> figures;  // of the last Calculate, while the sheet shows its result
  std::optional<nlohmann::ordered_json> checks;
  for (const Step& step : steps) {
    // After a calculation that stopped, only the layers and checks steps and their options still run.
    if (error && !isReport(step.kind)) continue;
    switch (step.kind) {
      case Step::SetField: sheet.setText(step.field, step.text); break;
      case Step::SelectOption: sheet.select(step.option); break;
      case Step::Answer: platform.answer = step.text; break;
      case Step::Clear:
        clearSheet(sheet, platform);
        figures.reset();
        break;
      case Step::Calculate:
        error = calculate(sheet, platform, figures.emplace(), cores);
        wound = figures->wound;
        break;
      case Step::LayerOption: layerSettings.*step.setting = step.value; break;
      case Step::Layers: layers = wound ? layersJson(layOut(*wound, layerSettings)) : nullptr; break;
      case Step::Checks: checks = checksJson(sheet, figures, error, limits); break;
      case Step::MaxRegulation: limits.maxRegulation = step.value; break;
      case Step::MaxRise: limits.maxRise = step.value; break;
      case Step::Advise:
        advice = adviseCore(sheet, platform.answer, limits, cores);
        adviceLimits = limits;
        break;
      case Step::Laminations: break;
      case Step::Load:
        takeDesignRow(step.design, step.text, cores, err);
        sheet = step.design.sheet;
        platform.drawn = step.design.drawn;
        figures.reset();
        break;
      case Step::Save:
        if (auto failed = saveDesign(step.text, Design{sheet, platform.drawn, laminationRowFor(sheet, cores)})) {
          err << "eisheet: --save: " << escapedForMessage(failed->message) << "\n";
          return 2;
        }
        break;
    }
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
  if (advice) {
    result["advice"] = adviceJson(*advice, adviceLimits);
    result["best"] = bestJson(*advice, adviceLimits);
  }
  if (layers) result["layers"] = std::move(*layers);
  if (checks) result["checks"] = std::move(*checks);
  return error ? 1 : 0;
}

int runBatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             const std::function<std::string()>& longDate, const TranslateText& translate,
             const std::filesystem::path& ownLaminationsFile) {
  nlohmann::ordered_json result;
  const int status = batchResult(args, result, err, longDate, translate, ownLaminationsFile);
  if (status != 2) out << result.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return status;
}

}  // namespace eisheet
