// Replays the committed fuzz corpus through the fuzzer's operations and property checks, so that
// every seed and every input once found by fuzzing keeps holding in the regular test suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/calculation.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "csv_import_checks.h"
#include "seeds.h"
#include "op_text.h"
#include "sheet_ops.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;

// Replays stored inputs through fuzz::runOps and fuzz::checkCsvImport and judges them by the
// outcome each call returns. Some tests run with default options and expect the properties to
// hold; others switch on the strict options and look for a particular failure text; the last one
// swaps the calculate function for a deliberately broken one and expects to be told. The two
// corpus directories come from macros. A file that cannot be opened reads as an empty vector, not
// as an error, so the tests that look a file up by name check first that it is there or has bytes.
std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> corpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(EISHEET_FUZZ_CORPUS))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // directory_iterator yields its entries in an unspecified order; sorting makes the runs and
  // their failure messages come in the same order on different machines.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzCorpus, EveryInputKeepsEveryProperty) {
  const auto files = corpusFiles();
  // Without this an empty directory would pass, as the loop would have nothing to check.
  ASSERT_FALSE(files.empty()) << "no corpus in " << EISHEET_FUZZ_CORPUS;
  for (const fs::path& file : files) {
    const auto bytes = readFile(file);
    const fuzz::Outcome outcome = fuzz::runOps(bytes);
    // EXPECT rather than ASSERT, so that one broken input does not hide the ones after it. The
    // operations are described only when the check fails.
    EXPECT_TRUE(outcome.ok) << file.filename().string() << ": a property broke at " << outcome.failure
                            << "operations:\n" << fuzz::describe(bytes);
  }
}

TEST(FuzzCorpus, SeedsAreCommittedAsGenerated) {
  for (const fuzz::Seed& seed : fuzz::seeds()) {
    const fs::path file = fs::path(EISHEET_FUZZ_CORPUS) / seed.name;
    // A missing file would read as no bytes and be reported as differing from the generator, so
    // its presence is checked first.
    ASSERT_TRUE(fs::exists(file)) << seed.name << " missing: run make_corpus fuzz/corpus";
    EXPECT_EQ(readFile(file), seed.bytes) << seed.name << " differs from the generator: run make_corpus fuzz/corpus";
    // Runs the generated bytes, not the file's, so the results are checked even when the committed
    // copy differs.
    const fuzz::Outcome outcome = fuzz::runOps(seed.bytes);
    EXPECT_EQ(outcome.results, seed.results) << seed.name << "\n" << fuzz::describe(seed.bytes);
  }
}

TEST(FuzzCorpus, StrictRepeatedRunsOnTheSeeds) {
  // Only the seeds made for it break the strict checks; the rules make them so.
  fuzz::Options strict;
  // Both switches are on here; the test of the found inputs below sets strict alone.
  strict.steadyOutcome = true;
  strict.strict = true;
  for (const fuzz::Seed& seed : fuzz::seeds()) {
    const fuzz::Outcome outcome = fuzz::runOps(seed.bytes, strict);
    // Each named seed must fail with its own text. An outcome without that text fails the check
    // too, so a seed that stops breaking the strict checks is noticed.
    if (seed.name == "repeat_stop_raises_density") {
      EXPECT_NE(outcome.failure.find("run 3 changed the sheet after run 2"), std::string::npos) << outcome.failure;
      EXPECT_NE(outcome.failure.find("txtJ2: \"2.6\" / \"2.65\""), std::string::npos) << outcome.failure;
    } else if (seed.name == "repeat_flux_cut_to_zero") {
      EXPECT_NE(outcome.failure.find("run 3 ends unlike run 2"), std::string::npos) << outcome.failure;
    } else if (seed.name == "largest_number_text") {
      EXPECT_NE(outcome.failure.find("txtW1 was written with \"1.79769313486232E+308\", which does not read"),
                std::string::npos) << outcome.failure;
    } else {
      EXPECT_TRUE(outcome.ok) << seed.name << ": " << outcome.failure;
    }
  }
}

TEST(FuzzCorpus, TheFoundInputsPassOnlyByTheirLetThrough) {
  // Inputs the fuzzer found where the rules themselves move the sheet on a repeated run.
  struct Found {
    const char* file;
    const char* moved;  // part of the strict failure text
  };
  const Found found[] = {
      {"repeat_stop_raises_density_strands", "txtNbb: \"4.8696403349434E+152\" / \"4.86577676755611E+152\""},
      {"repeat_stop_raises_density_reaches_further", "txtd30: \"0\" / \"2.5\""},
      {"repeat_strands_read_back_from_text", "txtG3: \"9.49172933573861E+305\" / \"9.49172933573868E+305\""},
  };
  fuzz::Options strict;
  strict.strict = true;
  for (const Found& f : found) {
    const auto bytes = readFile(fs::path(EISHEET_FUZZ_CORPUS) / f.file);
    ASSERT_FALSE(bytes.empty()) << f.file;
    // The same bytes run twice: with default options they must pass, with strict on they must
    // fail. Only the pair shows that the input passes because the default checks let the movement
    // through.
    EXPECT_TRUE(fuzz::runOps(bytes).ok) << f.file;
    const fuzz::Outcome outcome = fuzz::runOps(bytes, strict);
    EXPECT_NE(outcome.failure.find("run 3 changed the sheet after run 2"), std::string::npos) << f.file << ": " << outcome.failure;
    // The field and its two texts are checked besides the general message, so the same kind of
    // failure at another field does not count.
    EXPECT_NE(outcome.failure.find(f.moved), std::string::npos) << f.file << ": " << outcome.failure;
  }
}

// The CSV import's seeds keep the import's properties: a spreadsheet's and the program's own
// exports are taken, and the faults a designer makes are refused.
TEST(FuzzCorpus, TheCsvCorpusKeepsTheImportsProperties) {
  std::size_t taken = 0, refused = 0;
  for (const auto& entry : fs::directory_iterator(EISHEET_CSV_CORPUS)) {
    const auto bytes = readFile(entry.path());
    const fuzz::CsvImportOutcome outcome =
        fuzz::checkCsvImport(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_FALSE(outcome.broken) << entry.path().filename().string() << ": " << *outcome.broken;
    // The conditional picks one of the two counters and the increment goes to that one, so each
    // file counts once.
    ++(outcome.taken ? taken : refused);
  }
  // The loop alone would be content with a corpus that is refused throughout; the two minimums
  // keep both paths in use.
  EXPECT_GE(taken, 4u);
  EXPECT_GE(refused, 4u);
}

// Engines broken on purpose: each must be caught by the checks.
std::optional<CalcError> writesAnInput(DesignSheet& s, Platform& p) {
  auto e = calculate(s, p);
  // Written after calculate, so the calculation cannot overwrite it.
  s.setText(Field::txtPc, "1");
  return e;
}
std::optional<CalcError> readsAResult(DesignSheet& s, Platform& p) {
  // Read before calculate, while the text is still the one left from earlier. An empty txtPm gives
  // "0" and a filled one "1", so two runs in a row end differently; hence the seed default_twice
  // in the table below.
  const std::string old = s.text(Field::txtPm);
  auto e = calculate(s, p);
  s.setText(Field::txtG11, old.empty() ? "0" : "1");
  return e;
}
std::optional<CalcError> notDeterministic(DesignSheet& s, Platform& p) {
  // The count lives as long as the process, across sheets: calls 1 and 2 leave the sheet alone,
  // call 3 writes txtR1, and so on.
  static int runs = 0;
  auto e = calculate(s, p);
  if (++runs % 3 == 0) s.setText(Field::txtR1, "1");
  return e;
}
std::optional<CalcError> neverSettles(DesignSheet& s, Platform& p) {
  auto e = calculate(s, p);
  double turns = 0;
  // Skipped after a stop or when txtW1 does not read as a number. Otherwise both fields get the
  // same count, one above what calculate left.
  if (!e && readNumber(s.text(Field::txtW1), turns) == ReadStatus::Ok) {
    s.setText(Field::txtW1, numberText(turns + 1));
    s.setText(Field::TextN1, numberText(turns + 1));
  }
  return e;
}
std::optional<CalcError> asksForEver(DesignSheet& s, Platform& p) {
  // A bounded number, so that the function itself still returns. The first question passes false,
  // the other 99 true.
  for (int i = 0; i < 100; ++i) p.askSection(kSectionPrompt, i > 0);
  return calculate(s, p);
}
std::optional<CalcError> throwsOut(DesignSheet&, Platform&) { throw std::runtime_error("boom"); }
std::optional<CalcError> loadVoltageWithoutFit(DesignSheet& s, Platform& p) {
  auto e = calculate(s, p);
  p.clearDrawing();
  return e;
}
std::optional<CalcError> wrongField(DesignSheet& s, Platform& p) {
  // The result of the calculation is dropped, so the mismatch is reported even when the run
  // succeeded.
  calculate(s, p);
  return CalcError{ErrorKind::TypeMismatch, "x", "txtH"};
}
std::optional<CalcError> laterFieldOnStop(DesignSheet& s, Platform& p) {
  auto e = calculate(s, p);
  // Does something only when the calculation stops, so the table pairs it with a seed whose run
  // fails.
  if (e) s.setText(Field::txtU21, "1");
  return e;
}
std::optional<CalcError> notANumberText(DesignSheet& s, Platform& p) {
  auto e = calculate(s, p);
  if (!e) s.setText(Field::txtR2, "4.3020");
  return e;
}

TEST(FuzzCorpus, TheChecksCatchABrokenEngine) {
  struct Broken {
    const char* name;
    fuzz::CalculateFunction calculate;
    const char* seed;
    const char* expected;  // part of the failure text
  };
  const Broken broken[] = {
      {"writes an input", writesAnInput, "default", "the input txtPc was written"},
      {"reads a result", readsAResult, "default_twice", "result fields are read"},
      {"not deterministic", notDeterministic, "default", "calculated again ends differently"},
      {"never settles", neverSettles, "default", "changed the sheet after run"},
      {"asks for ever", asksForEver, "opt9_answer_0", "section question"},
      {"throws", throwsOut, "default", "let an exception out"},
      {"voltages without the fit message", loadVoltageWithoutFit, "default", "drew no fit message"},
      {"wrong field", wrongField, "default", "type mismatch at txtH"},
      {"writes after the stop", laterFieldOnStop, "fail_temperature_warm", "txtU21 written"},
      {"not a number text", notANumberText, "default", "not the number text"},
  };
  for (const Broken& b : broken) {
    fuzz::Options options;
    options.calculate = b.calculate;
    // Kept in a local so that the iterator found next and seeds.end() belong to one container,
    // which lives until the seed has run.
    const auto seeds = fuzz::seeds();
    const auto seed = std::find_if(seeds.begin(), seeds.end(), [&](const fuzz::Seed& s) { return s.name == b.seed; });
    ASSERT_NE(seed, seeds.end()) << b.seed;
    const fuzz::Outcome outcome = fuzz::runOps(seed->bytes, options);
    EXPECT_FALSE(outcome.ok) << b.name;
    // Failing is not enough: the text must name the fault built in, or another check might have
    // tripped first.
    EXPECT_NE(outcome.failure.find(b.expected), std::string::npos) << b.name << ":\n" << outcome.failure;
  }
}

}  // namespace
}  // namespace eisheet
