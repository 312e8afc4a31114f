// The text of eisheet --help: the command line and the whole contract of the batch mode.
#include "app/batch.h"

namespace eisheet {
namespace {

// A raw string, printed as it stands: its line breaks and blanks are the layout on the terminal,
// quotation marks need no escape, and a closing parenthesis followed by a quotation mark would end
// it early. Names, defaults and limits in it are plain words tied to no constant, so a change in
// parseStep or in a default must be repeated here by hand. The build-up formula with length 30,
// margin 1, one strand of 0.5, 200 turns and layer insulation 0.03: perLayer = 28 / 0.5 = 56,
// layers = ceil(3.57) = 4, build = 4 x 0.5 + 3 x 0.03 = 2.09 mm.
constexpr std::string_view kUsage = R"(Usage:
  eisheet [FILE]             open the data-sheet window, with the design file FILE (.eisheet)
  eisheet --batch STEP...    calculate a sheet headless and print it as JSON
  eisheet --batch-lines      many sheets in one process: a batch per line of stdin, a JSON line
                             out for each (see below)
  eisheet --pdf=OUT.pdf FILE write the PDF of the design in FILE (as 导出 PDF… does), headless;
                             OUT.pdf "-" is stdout. Its build-up: --margin=MM, --layer-insulation=MM,
                             --winding-insulation=MM as in the batch, else as the window last set them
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
written, 1 when FILE cannot be read or OUT.pdf cannot be written; it never writes over FILE nor
over a file that is not a PDF. An unknown option or a second FILE is a usage error: status 2.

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
                  positive number, its weight is not a finite number above 0 or a value is
                  not a number; scaled values are written with 4 significant digits.
                  After a --steel=NAME: the adviser from the steel (below)
  checks          judge the sheet as its last calculate left it, like a row of the adviser:
                  the regulation of every secondary, loss (txtPc + txtPm, W), efficiency (%),
                  estimated temperature rise (K) and the limits it meets or misses
  estimate        the steel model for the last calculate before this step: writes txtPc (iron
                  loss, W) and txtI7 (no-load current, mA), 4 significant digits, from the
                  grade, the core (cboEI, txtH), txtB (peak, T), TextN1, cboU1 and cboF1; a
                  later calculate uses them. Nothing is written when no calculate came before
                  it, the run stopped, or a value is not a positive number
  --steel=NAME    the steel grade of the following estimate and advise steps (M800-50A
                  unless given; built in: M800-50A, M270-50A, and the grades of the user's
                  steels.json in the data folder). An unknown name is a usage error
  --building-factor=K, --joint-gap=MM
                  for the following estimate and advise steps: what stamping and the joints
                  add to the steel's own loss (1.2 unless given; a positive number) and the
                  effective air gap of each of the two joints the flux crosses (0.015 mm
                  unless given; a number >= 0)
  --max-flux=T    the highest flux density of the adviser from the steel (1.7 T unless given;
                  from 1 to 2)
  --steels=FILE   the steel grades of FILE (a steels.json) instead of the user's own, for
                  every step; a FILE that cannot be read or has a bad grade is a usage error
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
                  windings (mm, a number >= 0; 1, 0.03 and 0.1 when not given), also the
                  settings the adviser from the steel winds with; for spice steps too
  spice           the circuit model of the last calculate before this step, from its fields and
                  its build-up by layers (see "spice" below)
  --spice=FILE    write that model as a SPICE subcircuit (.subckt, for ngspice) to FILE; - writes
                  it on stdout in place of the JSON (not with --batch-lines). No model, or a
                  FILE that cannot be written, is an error (status 2)
The adviser from the steel (advise after a --steel=NAME) designs every candidate at each flux
density B of 1.0, 1.1 ... --max-flux: (1) on a copy of the sheet the size, stack, Clear, opt13,
txtB=B, one calculate, whose estimate gives the core's txtPc and txtI7; (2) the same with those
texts and txtJ1=txtJ2=J, three calculates, J the lowest of 1.0, 1.1 ... 8.0 A/mm2 at which the
last run draws "能绕下" and winds by layers (the layers model with the layer settings); (3) txtT
= the rise that run estimates, one more calculate, the row. Per core: the B that meets the
limits with the least loss (txtPc + txtPm; ties: the lower B), else the fewest misses, then the
least loss; "fits" is then "能绕下" and wound by layers.
When no calculate, clear, advise, --load or --save step is given, one calculate runs after the
other steps (before the first layers, checks, estimate, spice or --spice step). The batch stops
at the first calculation that stops (an error, or the question cancelled); later steps, --save
and --spice included, do not run, but layers, checks, estimate and spice steps and their options
still report on it. A candidate of advise that stops does not stop the batch.

Output on stdout, one JSON object:
  {"fields": {every text box and combo box: its text}, "options": {frame: selected option},
   "drawn": [lines drawn on the sheet], "printed": [every data line printed in the batch],
   "error": null or {"kind": "...", "message": "..."},
   "advice": [...] only with advise: the candidates of the last advise step, best first, each
     {"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1", "txtI1", "txtPm", "txtU21",
      "txtG11", "copper", "total" (grams; null when it stopped), "error", "regulation",
      "loss", "efficiency", "rise", "meets", "misses", "txtPc", "txtI7", "scaled"} (the
      judgement as in "checks"; txtPc and txtI7 the texts the candidate's runs used); from
      the steel, then "B", "J" (null: no J winds), "steel", "Pfe" (W), "I0" (A),
      "fitsByLayers", "margin", "layerInsulation", "windingInsulation", "txtT" 
   Best first: those that meet every limit by total weight (txtG11 x 1000 + txtG1 ... txtG5)
   ascending, then those that fit but miss a limit, then those that do not fit, each by total;
   then those that stopped; ties keep the table's order.
   "best": only with advise: {"size", "stack"} of the first candidate ({"size", "stack", "B",
     "J"} from the steel), null when none meets the limits.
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
     "regulation", "rise"; ["stopped"]), "txtPc", "txtI7", "scaled", "missingIronLoss": null,
     or when the run read txtPc 0 {"steel": "M800-50A", "Pfe": W that grade gives}}
   "estimate": {...} only with estimate: of the last estimate step, {"steel", "mass" (kg),
     "B" (T), "W_per_kg", "Pfe" (W), "Hrms" (A/m), "pathLength" (mm), "Imu", "Ife", "I0" (A),
     "txtPc", "txtI7"} (numbers as JSON numbers, the two texts as written), or {"reason": ...}
   "spice": only with spice: of the last spice step, {"netlist": the subcircuit's text (named
     after the last --load or --save FILE, else EISHEET), "Lm" (H), "Rc" (ohm; null when txtPc is
     0), "leakage": [{"winding": "S1" ..., "henry"}] referred to the primary, "coupling":
     [{"windings": ["P1", "S1"], "k"}] for every pair, "resistances": [{"winding", "ohm"}] at the
     sheet's working temperature, "error": null}; without a model every value is null and
     "error" is {"value", "message"}: which value, and why
Exit status: 0 no calculation stopped; 1 a calculation stopped; 2 usage error, a file that
--load cannot read, a --save or a write of stdout that fails (message on stderr).

--batch-lines reads stdin line by line; each line is a JSON array of strings, the steps of one
--batch on a new sheet, at most 1 MiB, e.g. ["cboEI=35","txtH=15","calculate"]. Each non-blank
line gets one line on stdout, flushed at once: the object --batch prints, compact, with
"status" first, the exit status --batch would give: {"status":0,"fields":{...},...}. A usage
error (status 2), a line that is not a JSON array of strings or is over 1 MiB included, answers
{"status":2,"usage":"MESSAGE"}, MESSAGE being what --batch writes on stderr, and the next line
is read. Blank lines get no answer. The exit status is 0 when stdin ends, 2 at an answer that
cannot be written.

Example:
  eisheet --batch cboEI=35 txtH=15 cboU02=12 txtI2=0.5 opt12 calculate
)";

}  // namespace

// The view points at a constant that lives as long as the program, so a caller may keep it. main
// writes it before it looks at --lang, so the text is the same in either language.
std::string_view usageText() { return kUsage; }

}  // namespace eisheet
