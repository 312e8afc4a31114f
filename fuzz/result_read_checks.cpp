// No run reads a result field: the run again with every result field marked must end the same,
// write the same and draw and print the same. The marks it overwrote tell what it wrote.
#include "check_families.h"
#include "field_groups.h"
#include "report_text.h"

namespace eisheet::fuzz {
namespace {

constexpr std::string_view kSentinel = "\x01?";  // no run writes it

}  // namespace

WrittenFields checkResultsNotRead(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                                  int printerTakes, const RunResult& run, Problems& problems) {
  WrittenFields written{};
  DesignSheet marked = before;
  for (const FieldInfo& info : allFields())
    if (isResult(info.field)) marked.setText(info.field, kSentinel);
  const RunResult m = runOnce(options.calculate, marked, queue, printerTakes);
  if (!m.escaped.empty() || !sameError(m.error, run.error)) {
    problems.fail("result fields are read: with every result field marked the run ends " +
                  (m.escaped.empty() ? errorText(m.error) : m.escaped));
    return written;
  }
  for (const FieldInfo& info : allFields()) {
    const Field f = info.field;
    if (!isResult(f)) {
      if (m.after.text(f) != run.after.text(f)) problems.fail("result fields are read: " + std::string(info.name) + " differs");
      continue;
    }
    written[static_cast<std::size_t>(f)] = m.after.text(f) != kSentinel;
    const std::string_view expected =
        written[static_cast<std::size_t>(f)] ? std::string_view(m.after.text(f)) : std::string_view(before.text(f));
    if (run.after.text(f) != expected) problems.fail("result fields are read: " + std::string(info.name) + " differs");
  }
  if (m.platform.drawn != run.platform.drawn || m.platform.printed != run.platform.printed)
    problems.fail("result fields are read: the drawn or printed lines differ");
  return written;
}

}  // namespace eisheet::fuzz
