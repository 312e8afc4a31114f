/*
 * Holds the fixed texts that operations name by position and hands them out as spans over constant
 * arrays, which stay valid for the whole program. OpDecoder goes from index to text and OpWriter
 * from text to index, so both must see the same order. Inserting, removing or moving an entry
 * changes what already saved inputs mean.
 */
#include "op_lists.h"

namespace eisheet::fuzz {
namespace {

using sv = std::string_view;

// Keep this to 256 entries, the reach of one index byte. The last malformed number is split into
// two literals because its digit 1 would otherwise be read as part of the hex escape.
constexpr sv kWords[] = {
    // around zero, one and the limits of a double
    "0", "-0", "0.0", "+0", "1", "-1", "0.5", "-0.5", "2", "1e-5", "0.0001", "0.00009999", "1e-300", "-1e-300",
    "1e-320", "4.9e-324", "2.2e-308", "1e-400", "1e300", "-1e300", "1e308", "1.7976931348623157e308", "1.8e308",
    "1e309", "-1e309", "1e15", "999999999999999", "1e16", "123456789012345678", "1e22", "1e23", "9007199254740993",
    // limits the rules name: strand split, densities, fill factor, smallest wires
    "2.6", "2.55", "0.094", "0.105", "0.95", "0.94", "0.045", "0.044", "0.05", "0.07", "2.19", "2.2", "0.001",
    "0.0005", "0.01",
    // blanks and malformed numbers
    "", " ", "   ", "\t", " 28", "28 ", " 28 ", "\t9", "9\t", "+5", ".5", "5.", "1e", "1e+", "e5", ".", "-", "+",
    "--1", "+-1", "1..2", "1.2.3", "0x10", "inf", "-inf", "nan", "Infinity", "1,5", "1 5", "abc", "x", "warm",
    "50Hz", "EI28", "\xef\xbc\x91", "1d5", "1_000", "28.0", "028", "1E5", "1e+05", "5e-1", "1e0", "\xc2\xa0" "1",
    // sheet values
    "28", "35", "41", "48", "54", "57", "60", "66", "76.2", "85.8", "96", "105", "114", "133.2", "30", "11.5", "20",
    "1.9", "1.5", "50", "220", "110", "100", "230", "240", "9", "9.0", "12", "6.0", "24", "11.0", "8.9", "0.1",
    "0.2", "0.3", "1.2", "40", "17", "25", "75", "0.056", "0.29", "0.71", "5906", "5906.4", "250", "2.12", "2.5",
    "-2", "-2.5", "5.81", "1.56", "3", "4", "1.0",
};

// The empty text and nullopt are different answers: one is returned as text, the other cancels.
// Entry 0 is also what OpWriter writes for an answer it does not find.
constexpr std::optional<sv> kAnswers[] = {
    "0", "1", "1.0", "2", "x", "", std::nullopt, " 1 ", "-1", "1e400", "01", "+1", "1e0",
    "0.9999999999999999", "1.0000000000000001", "abc", "1,0", "\t1", " ", "0.5",
};

// Four entries match the two flag bits that choose one; the index is used without a bounds check.
constexpr sv kSteady[] = {"0", "1", "1.0", "2"};

}  // namespace

std::span<const std::string_view> wordList() { return kWords; }
std::span<const std::optional<std::string_view>> answerList() { return kAnswers; }
std::span<const std::string_view> steadyAnswers() { return kSteady; }

}  // namespace eisheet::fuzz
