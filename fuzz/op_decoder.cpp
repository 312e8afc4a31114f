/*
 * Turns raw bytes into operations, one per call of next, by moving a single read position forward
 * through the span. Selector bytes are reduced modulo the size of the list they index, so a byte
 * value is not refused; only missing bytes make next return false. The caller has to stop at that
 * point, because the Op may then be half filled.
 */
#include "op_decoder.h"

#include <cstdio>
#include <cstring>

#include "op_lists.h"

namespace eisheet::fuzz {
namespace {

std::string formatNumber(double v, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", precision, v);
  return buf;
}

}  // namespace

bool OpDecoder::byte(std::uint8_t& b) {
  if (pos_ >= data_.size()) return false;
  b = data_[pos_++];
  return true;
}

bool OpDecoder::take(std::size_t n, std::span<const std::uint8_t>& out) {
  // Compares with what is left instead of adding n to pos_; pos_ never passes the size, so the
  // subtraction cannot wrap.
  if (data_.size() - pos_ < n) return false;
  out = data_.subspan(pos_, n);
  pos_ += n;
  return true;
}

bool OpDecoder::next(Op& op) {
  std::uint8_t b;
  if (!byte(b)) return false;
  op = Op{};
  // With seven opcodes byte 8 gives 1, SetRaw; Count itself cannot come out.
  op.code = static_cast<OpCode>(b % static_cast<std::uint8_t>(OpCode::Count));
  const auto fields = allFields();
  auto field = [&](std::uint8_t x) { return fields[x % fields.size()].field; };
  switch (op.code) {
    case OpCode::SetWord: {
      std::uint8_t f, word;
      if (!byte(f) || !byte(word)) return false;
      op.field = field(f);
      op.text = wordList()[word % wordList().size()];
      return true;
    }
    case OpCode::SetRaw: {
      std::uint8_t f, n;
      std::span<const std::uint8_t> bytes;
      // Reads in the order field, length, bytes; a length byte of 64 gives an empty text.
      if (!byte(f) || !byte(n) || !take(n % (kMaxRawLength + 1), bytes)) return false;
      op.field = field(f);
      op.text.assign(bytes.begin(), bytes.end());
      return true;
    }
    case OpCode::SetNumber: {
      std::uint8_t f, precision;
      std::span<const std::uint8_t> bytes;
      if (!byte(f) || !byte(precision) || !take(8, bytes)) return false;
      double v;
      // Takes the eight bytes in the machine's own order, as OpWriter writes them.
      std::memcpy(&v, bytes.data(), 8);
      op.field = field(f);
      // Gives 1 to 17 significant digits; 17 are enough to read the same double back.
      op.text = formatNumber(v, 1 + precision % 17);
      return true;
    }
    case OpCode::Select: {
      std::uint8_t o;
      if (!byte(o)) return false;
      op.option = allOptions()[o % allOptions().size()].option;
      return true;
    }
    case OpCode::Answer: {
      std::uint8_t a;
      if (!byte(a)) return false;
      const auto& answer = answerList()[a % answerList().size()];
      if (answer) op.answer = std::string(*answer);
      return true;
    }
    case OpCode::Calculate: {
      std::uint8_t flags;
      if (!byte(flags)) return false;
      // Flags 0x47 give 3 printer lines and steady answer 1.
      op.printerTakes = (flags & 1) ? (flags >> 1) & 31 : -1;
      op.steady = flags >> 6;
      return true;
    }
    case OpCode::Clear:
    case OpCode::Count:
      return true;
  }
  return false;
}

}  // namespace eisheet::fuzz
