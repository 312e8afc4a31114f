// eisheet: the window, a design file opened in it, the batch mode, or the PDF of a design.
// The command line is read with QtCore alone, before anything decides on a window; the window
// and --pdf run in the window's module, loaded only for them.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/batch.h"
#include "app/field_list.h"
#include "app/batch_lines.h"
#include "app/layer_options.h"
#include "app/pdf_target.h"
#include "app/runtime_dir_notice.h"
#include "app/standard_output.h"
#include "core/sheet/message_text.h"
#include "locale/long_date.h"
#include "locale/sheet_language.h"
#include "locale/utf8_translations.h"
#ifdef EISHEET_HAS_WINDOW
#include "app/window_module.h"
#endif

namespace {

std::string shown(const std::string& text) { return eisheet::escapedForMessage(text); }

// Returns the status so that main can report and leave in one statement. The message is written as
// it comes, so text from the command line has to go through shown() first.
int usageError(const std::string& message) {
  std::cerr << "eisheet: " << message << " (see eisheet --help)\n";
  return 2;
}

// Handed to the window's module as a plain function pointer, hence the C string; it is turned into
// a std::string, so it must not be null. A build without the window does not use it.
[[maybe_unused]] void reportPdfProblem(const char* message) {
  std::cerr << "eisheet: --pdf: " << shown(message) << '\n';
}

#ifdef EISHEET_HAS_WINDOW
// The window's module, or nothing after telling why on stderr.
std::optional<eisheet::WindowModule> windowModule() {
  auto loaded = eisheet::loadWindowModule();
  if (const auto* problem = std::get_if<std::string>(&loaded)) {
    std::cerr << "eisheet: the window's module cannot be loaded: " << shown(*problem)
              << " (eisheet --batch calculates without it)\n";
    // The reason is already on stderr, so a caller only has to return its exit status, 1 in both
    // places.
    return std::nullopt;
  }
  return std::get<eisheet::WindowModule>(loaded);
}
#endif

[[maybe_unused]] bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set. QT_QPA_PLATFORM is enough by itself
    // because it can name a platform that needs no display, such as offscreen.
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything after --batch is a batch step, passed on untouched: steps start with dashes too.
  int batchAt = argc;
  // The first exact "--batch" ends the search, and a second one is passed on as a step.
  // "--batch-lines" does not match. If none is found batchAt stays argc, which the code below
  // reads as no batch.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--batch") {
      batchAt = i;
      break;
    }

  QStringList arguments;
  // The program's name at index 0 goes along because parse() expects it there and skips it.
  for (int i = 0; i < batchAt; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Reads "-pdf" like "--pdf"; by default the parser would take it as the three short options p, d
  // and f.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show the usage"));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("show the version"));
  const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("write the PDF of FILE"), QStringLiteral("OUT.pdf"));
  const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("the sheet's language"), QStringLiteral("zh|en"));
  const QCommandLineOption fields(QStringLiteral("fields"), QStringLiteral("list every control"));
  const QCommandLineOption batchLines(QStringLiteral("batch-lines"), QStringLiteral("a batch per line of stdin"));
  QCommandLineOption quitAfterShow(QStringLiteral("quit-after-show"), QStringLiteral("end after the first paint"));
  quitAfterShow.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({help, version, pdf, lang, fields, batchLines, quitAfterShow});
  // --pdf's build-up: --margin=MM and the insulations, named as the batch's layers steps name them.
  std::vector<QCommandLineOption> layerOptions;
  for (const eisheet::LayerOption& option : eisheet::layerOptions()) {
    // The parser wants names without dashes, so "--margin" becomes "margin". The length is given
    // explicitly because a string_view need not end in a null character. The vector keeps the
    // order of layerOptions(), and the --pdf branch relies on equal indices.
    layerOptions.emplace_back(QString::fromLatin1(option.name.substr(2).data(), static_cast<qsizetype>(option.name.size() - 2)),
                              QStringLiteral("the build-up of --pdf"), QStringLiteral("MM"));
    parser.addOption(layerOptions.back());
  }
  // parse() only reports failure, where process() would print and end the program itself, so an
  // error here gets the same form and status 2 as the other usage errors. It also needs no
  // application object.
  if (!parser.parse(arguments)) return usageError(shown(parser.errorText().toStdString()));
  // Points at the first build-up option given, or at the end if there is none; both refusals below
  // use it. The vector must not grow after this, or the iterator would no longer be valid.
  const auto givenLayerOption = std::find_if(layerOptions.begin(), layerOptions.end(),
                                             [&parser](const QCommandLineOption& o) { return parser.isSet(o); });

  // Tested before --help, so that "--help --fields" gives the list and not the usage.
  if (parser.isSet(fields)) {  // alone or with --help
    const std::unique_ptr<QTranslator> english = eisheet::sheetTranslator(eisheet::Language::English);
    eisheet::StandardOutput out;
    out.stream() << eisheet::fieldList([&english](const char* context, const char* source) {
      // Without a translator the text comes back empty, and the list then falls back to the
      // Chinese source.
      return english ? english->translate(context, source).toStdString() : std::string();
    });
    // The second number is the status for output that could not be written: 1 here, 2 in the batch
    // mode.
    return out.finish(0, 1, std::cerr);
  }
  if (parser.isSet(help)) {
    eisheet::StandardOutput out;
    out.stream() << eisheet::usageText();
    return out.finish(0, 1, std::cerr);
  }
  if (parser.isSet(version)) {
    eisheet::StandardOutput out;
    out.stream() << "eisheet " EISHEET_VERSION "\n";
    return out.finish(0, 1, std::cerr);
  }
  // Looked at only after --fields, --help and --version, so these answer even beside a wrong
  // --lang.
  const std::optional<eisheet::Language> language = eisheet::languageFromCode(parser.value(lang));
  // Only isSet can tell an unknown code, which is an error, from no --lang at all, which leaves
  // the choice to the defaults below. The code handed to the window's module is then empty.
  if (parser.isSet(lang) && !language)
    return usageError("--lang takes zh or en, not \"" + shown(parser.value(lang).toStdString()) + '"');
  const std::string languageCode = language ? eisheet::languageCode(*language).toStdString() : std::string();

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usageError("one design file at most, not also \"" + shown(files.at(1).toStdString()) + '"');
  // Back to the local 8-bit encoding, the reverse of the conversion at the top, since the name
  // goes on as a plain C++ string. Empty means that no file was given.
  const std::string file = files.isEmpty() ? std::string() : files.front().toLocal8Bit().toStdString();

  const bool lines = parser.isSet(batchLines);
  if (batchAt < argc || lines) {
    // Tested before the refusal below, whose message names just one of the two modes.
    if (lines && batchAt < argc) return usageError("--batch-lines reads its steps from stdin, not after --batch");
    // Refuses what would otherwise be dropped without a word, since the batch uses none of it.
    // --lang is not in the list and works with both modes.
    if (!file.empty() || parser.isSet(pdf) || parser.isSet(quitAfterShow) || givenLayerOption != layerOptions.end())
      return usageError(std::string(lines ? "--batch-lines" : "--batch") +
                        " takes its steps alone; a design file goes in as --load=FILE");
    // Chinese unless --lang says otherwise: the same batch prints the same lines anywhere.
    const eisheet::Language sheetLanguage = language.value_or(eisheet::Language::Chinese);
    const std::unique_ptr<QTranslator> translator = eisheet::sheetTranslator(sheetLanguage);
    // Holds the translator by reference, as `translate` below holds this object. All three have to
    // live until the batch has returned, which they do as locals of this block.
    eisheet::Utf8Translations translations([&translator](const char* context, const char* source) {
      return translator ? translator->translate(context, source) : QString();
    });
    // The designer's lamination table, where the window keeps it.
    QCoreApplication::setOrganizationName(QStringLiteral("eisheet"));
    // Both names must be set before the folder is asked for, because its path is built from them:
    // on Linux by default ~/.local/share/eisheet/eisheet. These calls work without an application
    // object.
    QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder the name stays empty; adding the file name to nothing would give
    // "/laminations.json" at the root of the disk.
    const std::string ownLaminations =
        dataFolder.isEmpty() ? std::string() : (dataFolder + QStringLiteral("/laminations.json")).toLocal8Bit().toStdString();
    // A function and not a ready text, so the date is taken when it is asked for; a --batch-lines
    // process may run past midnight.
    const std::function<std::string()> longDate = [sheetLanguage] {
      return eisheet::longDate(sheetLanguage, QDate::currentDate());
    };
    const eisheet::TranslateText translate = [&translations](const char* context, const char* source) {
      return translations.get(context, source);
    };
    // A failed write of the output ends the run with status 2, as a failed --save does.
    eisheet::StandardOutput out;
    if (lines) {
      // Takes no stream for errors, as the usage error of a line is part of that line's answer on
      // stdout. stderr is left for output that cannot be written.
      const int status = eisheet::runBatchLines(std::cin, out.stream(), longDate, translate, ownLaminations);
      return out.finish(status, 2, std::cerr);
    }
    // Views into argv, which outlives them. In "eisheet --lang=en --batch txtH=15 calculate"
    // batchAt is 2, so the parser saw indices 0 and 1 and the steps are 3 and 4. With nothing
    // after --batch the list is empty.
    std::vector<std::string_view> steps(argv + batchAt + 1, argv + argc);
    const int status = eisheet::runBatch(steps, out.stream(), std::cerr, longDate, translate, ownLaminations);
    return out.finish(status, 2, std::cerr);
  }

  // The batch has returned by now, so a build-up option without --pdf would have no effect and is
  // refused, in a build without the window too.
  if (givenLayerOption != layerOptions.end() && !parser.isSet(pdf))
    return usageError("--" + givenLayerOption->names().front().toStdString() +
                      " goes with --pdf (in the batch mode: a step after --batch)");

#ifdef EISHEET_HAS_WINDOW
  // Qt's notice of a runtime folder it makes itself says nothing the user needs to know.
  eisheet::leaveOutRuntimeDirNotice();
  // Comes before the display test, so a PDF can be written on a machine without one.
  if (parser.isSet(pdf)) {
    if (file.empty()) return usageError("--pdf=OUT.pdf needs the design FILE to write");
    const std::string pdfFile = parser.value(pdf).toLocal8Bit().toStdString();
    // "--pdf=" counts as set but has an empty value, so isSet alone does not catch it.
    if (pdfFile.empty()) return usageError("--pdf needs the name of the PDF to write");
    // The target is judged before the module is loaded and before anything is written, so a
    // refusal leaves the disk as it was.
    if (const auto problem = eisheet::pdfTargetProblem(pdfFile, file)) return usageError(*problem);
    EisheetLayerSettings settings{-1, -1, -1};  // below 0: the remembered value
    // In the order of layerOptions(), since the loop pairs them by index. With
    // --layer-insulation=0.05 alone, i = 1 is the only one set and the settings become -1, 0.05,
    // -1. A new option needs its place in both lists.
    double* const values[] = {&settings.margin, &settings.layerInsulation, &settings.windingInsulation};
    for (std::size_t i = 0; i < layerOptions.size(); ++i) {
      if (!parser.isSet(layerOptions[i])) continue;
      std::string problem;
      // The rule admits only numbers from 0 up, so a given value can never be mistaken for the
      // negative mark of a value not given.
      const auto value = eisheet::layerOptionValue(eisheet::layerOptions()[i], parser.value(layerOptions[i]).toStdString(), problem);
      if (!value) return usageError(problem);
      *values[i] = *value;
    }
    // Loaded only once the arguments have passed their checks: a usage error gives status 2 even
    // where the module is missing, which gives 1.
    const auto module = windowModule();
    if (!module) return 1;
    // The module gets C strings and a plain struct. The pointers belong to locals of main, which
    // stay alive until the call returns.
    return module->exportPdf(argc, argv, file.c_str(), pdfFile.c_str(), reportPdfProblem, languageCode.c_str(), settings);
  }
  if (!hasDisplay()) {
    std::cerr << "eisheet: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                 "eisheet --batch calculates without one\n";
    return 1;
  }
  const auto module = windowModule();
  if (!module) return 1;
  // Without a design file the module gets an empty text, not a null pointer, and so it does for
  // the language without --lang.
  return module->runWindow(argc, argv, parser.isSet(quitAfterShow), file.c_str(), module->printModule.c_str(),
                           languageCode.c_str());
#else
  // Reached by --pdf as well as by a plain start; the batch, --fields, --help and --version have
  // returned before this and work in such a build.
  std::cerr << "eisheet: this build has no window; use --batch (see eisheet --help)\n";
  return 2;
#endif
}
