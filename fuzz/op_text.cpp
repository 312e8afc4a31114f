/*
 * Lists fuzz bytes by running them through OpDecoder, so each line shows the operation after the
 * modulo steps, and an operation cut off at the end gets no line.
 */
#include "op_text.h"

#include "op_decoder.h"
#include "op_lists.h"
#include "report_text.h"

namespace eisheet::fuzz {
namespace {

std::string describeOp(const Op& op) {
  switch (op.code) {
    case OpCode::SetWord:
    case OpCode::SetRaw:
    case OpCode::SetNumber:
      return "set " + std::string(fieldName(op.field)) + " = " + quote(op.text);
    case OpCode::Select:
      return "select " + std::string(optionInfo(op.option).name);
    case OpCode::Answer:
      return "queue answer " + answerText(op.answer);
    case OpCode::Calculate:
      // The decoder keeps steady within 0 to 3, which fits the four texts.
      return "calculate (printer " + printerText(op.printerTakes) + ", steady answer " +
             quote(steadyAnswers()[op.steady]) + ")";
    case OpCode::Clear:
    case OpCode::Count:
      return "clear";
  }
  return "?";
}

}  // namespace

std::string describe(std::span<const std::uint8_t> data) {
  std::string s;
  OpDecoder decoder(data);
  // One Op serves the whole loop, since next resets it before filling it.
  Op op;
  int index = 0;
  while (decoder.next(op)) s += std::to_string(++index) + ". " + describeOp(op) + "\n";
  return s;
}

}  // namespace eisheet::fuzz
