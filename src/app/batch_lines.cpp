#include "app/batch_lines.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json_file/json_file.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

enum class LineRead { Line, TooLong, End };

// One line without its newline, read through the stream's buffer so that nothing past the
// newline is waited for; the rest of a line over the limit is read and dropped.
LineRead readLine(std::istream& in, std::string& line) {
  using traits = std::istream::traits_type;
  std::streambuf& buffer = *in.rdbuf();
  line.clear();
  bool tooLong = false;
  int c = buffer.sbumpc();
  // End means that not one byte came. An empty line, or a last line without its newline, is still
  // returned as a Line.
  if (traits::eq_int_type(c, traits::eof())) return LineRead::End;
  for (; !traits::eq_int_type(c, traits::eof()) && c != '\n'; c = buffer.sbumpc()) {
    // A line of exactly kBatchLineLimit bytes still fits; one byte more sets tooLong, and reading
    // goes on to the newline so that the rest is not taken for another batch.
    if (line.size() < kBatchLineLimit) line.push_back(traits::to_char_type(c));
    else tooLong = true;
  }
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

// The \r makes an empty line with a CRLF ending count as blank.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The steps of a line, or the usage message when it holds none.
std::variant<std::vector<std::string>, std::string> stepsOf(const std::string& line) {
  const std::string prefix = "eisheet: --batch-lines: ";
  const std::string shape = "each line is a JSON array of strings, the steps of one --batch";
  // nlohmann's reader would take a NUL for the end of the line.
  if (auto nul = nulByteFault(line)) return prefix + "the line is not JSON (" + englishText(*nul) + "); " + shape;
  const json parsed = json::parse(line, nullptr, false);
  if (parsed.is_discarded()) return prefix + "the line is not JSON; " + shape;
  if (!parsed.is_array())
    return prefix + "the line is a JSON " + parsed.type_name() + ", not an array of strings (the steps of one --batch)";
  std::vector<std::string> steps;
  steps.reserve(parsed.size());
  for (const json& step : parsed) {
    if (!step.is_string())
      return prefix + "step " + std::to_string(steps.size() + 1) + " of the line is a JSON " + step.type_name() +
             ", not a string";
    steps.push_back(step.get<std::string>());
  }
  return steps;
}

json usageAnswer(std::string message) {
  if (!message.empty() && message.back() == '\n') message.pop_back();
  json answer = json::object();
  answer["status"] = 2;
  answer["usage"] = std::move(message);
  return answer;
}

json answerFor(const std::vector<std::string>& steps, const std::function<std::string()>& longDate,
               const TranslateText& translate, const std::filesystem::path& ownLaminationsFile) {
  // The views point into `steps`, which has to stay unchanged until batchResult returns.
  const std::vector<std::string_view> args(steps.begin(), steps.end());
  json result;
  std::ostringstream usage;
  const int status = batchResult(args, result, usage, longDate, translate, ownLaminationsFile);
  if (status == 2) return usageAnswer(usage.str());
  json answer = json::object();
  answer.get_ref<json::object_t&>().reserve(result.size() + 1);  // growing would copy the members
  // ordered_json keeps the order of insertion, so the status has to be set before the loop to be
  // printed first.
  answer["status"] = status;
  for (auto it = result.begin(); it != result.end(); ++it) answer[it.key()] = std::move(it.value());
  return answer;
}

}  // namespace

int runBatchLines(std::istream& in, std::ostream& out, const std::function<std::string()>& longDate,
                  const TranslateText& translate, const std::filesystem::path& ownLaminationsFile) {
  std::string line;
  for (LineRead read; (read = readLine(in, line)) != LineRead::End;) {
    json answer;
    if (read == LineRead::TooLong) {
      answer = usageAnswer("eisheet: --batch-lines: the line is over 1 MiB (" + std::to_string(kBatchLineLimit) +
                           " bytes)");
    } else if (isBlank(line)) {
      continue;
    } else {
      auto steps = stepsOf(line);
      if (auto* message = std::get_if<std::string>(&steps)) answer = usageAnswer(std::move(*message));
      else answer = answerFor(std::get<std::vector<std::string>>(steps), longDate, translate, ownLaminationsFile);
    }
    out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    if (!out) return 2;  // the reader has gone or the disk is full: nothing more can be answered
  }
  return 0;
}

}  // namespace eisheet
