/*
 * Builds fault messages as data and renders them as English. message() makes a single one,
 * within() wraps one as the cause of another, and englishText() picks the form for the id and
 * fills in arguments and cause, calling itself down the cause chain. Nothing is escaped here:
 * arguments go in byte for byte, so text taken from a file has to be made printable before it
 * enters args. Their number and order must match the form; a placeholder without its argument is
 * shown as written.
 */
#include "core/sheet/message.h"

namespace eisheet {
namespace {

// The English of each message, %1 … its arguments, %c its cause.
const char* englishForm(MessageId id) {
  // There is no default case, so a compiler that warns about unhandled enumerators points at a new
  // id that has no English yet.
  switch (id) {
    case MessageId::Verbatim: return "%1";
    // The quotes belong to the form here, so the argument comes bare. Forms such as KeyTwice have
    // none, and their argument brings its own.
    case MessageId::TextNotANumber: return "a text holds \"%1\", which is not a number";
    case MessageId::FieldNotANumber: return "%1 holds \"%2\", which is not a number";
    case MessageId::FieldBeyondRange: return "%1 holds \"%2\", a number beyond the range of the calculation";
    case MessageId::UnknownLamination: return "the lamination size EI %1 is not one of the table's sizes";
    case MessageId::AnswerBeyondRange: return "the answer %1 is beyond the range of the calculation";
    case MessageId::SectionCancelled: return "the section question was cancelled";
    case MessageId::DivisionByZero: return "a division by zero";
    case MessageId::ResultBeyondRange: return "a result beyond the range of the calculation";
    case MessageId::InvalidArgument: return "an invalid argument";
    case MessageId::NegativeSquareRoot: return "the square root of a negative number";
    case MessageId::InFile: return "\"%1\": %c";
    case MessageId::CannotBeRead: return "cannot be read: %1";
    case MessageId::CannotBeSaved: return "cannot be saved: %1";
    // Same opening as CannotBeSaved, but the reason is a nested message: with ItIsReadOnly as
    // cause it reads "cannot be saved: it is read-only".
    case MessageId::CannotBeSavedBecause: return "cannot be saved: %c";
    case MessageId::ItIsReadOnly: return "it is read-only";
    case MessageId::ItIsNotARegularFile: return "it is not a regular file";
    case MessageId::FolderCannotBeMade: return "its folder cannot be made: %1";
    case MessageId::FolderNotKind: return "is a folder, not %1";
    case MessageId::IsFolder: return "is a folder";
    case MessageId::NotRegularFile: return "is not a regular file";
    case MessageId::LargerThanKiB: return "larger than %1 KiB";
    case MessageId::NotUtf8: return "not UTF-8 (byte %1)";
    case MessageId::NotJson: return "not JSON: %c";
    case MessageId::NumberBeyondRange: return "a number beyond range";
    case MessageId::NulByte: return "a NUL byte at offset %1";
    case MessageId::NotKind: return "not %1: %c";
    case MessageId::KeyTwice: return "%1 is there twice";
    case MessageId::NestedTooDeep: return "not %1: nested deeper than %2";
    case MessageId::NotJsonObject: return "not %1: not a JSON object";
    case MessageId::WrongFormat: return "not %1: \"format\" is not \"%2\"";
    case MessageId::WrongVersion: return "not %1: \"version\" is not a whole number from 1";
    case MessageId::NewerVersion: return "made by a newer eisheet (%1 %2, this one reads %3)";
    case MessageId::UnknownEntry: return "unknown entry %1";
    case MessageId::FieldsNotObject: return "\"fields\" is not an object";
    case MessageId::UnknownField: return "unknown field %1";
    case MessageId::FieldValueNotString: return "the value of field %1 is not a string";
    case MessageId::OptionsNotObject: return "\"options\" is not an object";
    case MessageId::UnknownFrame: return "unknown frame %1";
    case MessageId::FrameOptionNotString: return "the option of frame %1 is not a string";
    case MessageId::UnknownOption: return "unknown option %1 in frame %2";
    case MessageId::OptionNotInFrame: return "option %1 is not in frame %2";
    case MessageId::DrawnNotList: return "\"drawn\" is not a list";
    case MessageId::DrawnLineNotString: return "drawn line %1 is not a string";
    case MessageId::InDesignLamination: return "\"lamination\": %c";
    case MessageId::LaminationOfOtherSize: return "\"lamination\" is of size %1, the sheet's cboEI is %2";
    case MessageId::MustBeAboveZero: return "%1 must be a number above 0";
    case MessageId::BuiltInSize: return "\"size\" %1 is one of the built-in sizes";
    // Arguments alternate name and value: {"a", "5", "b", "4"} gives "a (5) must be less than b
    // (4)".
    case MessageId::MustBeLess: return "%1 (%2) must be less than %3 (%4)";
    case MessageId::MustNotExceed: return "%1 (%2) must not exceed %3 (%4)";
    case MessageId::InRow: return "row %1: %c";
    case MessageId::InRowOfSize: return "row %1 (size %2): %c";
    case MessageId::SizeAlsoRow: return "\"size\" %1 is also row %2";
    case MessageId::IsMissing: return "%1 is missing";
    case MessageId::IsNotANumber: return "%1 is not a number";
    case MessageId::IsNotAnObject: return "%1 is not an object";
    case MessageId::IsNotAString: return "%1 is not a string";
    case MessageId::IsNotAList: return "%1 is not a list";
    case MessageId::NotAnObject: return "not an object";
    case MessageId::UnknownEntryIn: return "unknown entry %1 in %2";
    case MessageId::UnknownBobbinShape: return "unknown bobbin shape %1";
    // The cause stands in mid-sentence, so it has to read as a phrase. LargerThanKiB does: "its
    // file would be 70 KiB (900 rows), larger than 64 KiB, the most …".
    case MessageId::TableFileTooLarge: return "its file would be %1 KiB (%2 rows), %c, the most a lamination table is read up to";
    case MessageId::QuoteNotClosed: return "line %1: a quote is not closed";
    case MessageId::TextAfterQuote: return "line %1: text after a closing quote";
    case MessageId::NoHeaderLine: return "no header line";
    case MessageId::SemicolonColumns: return "line 1: the columns are separated by semicolons; export the table with commas";
    case MessageId::UnknownColumn: return "line 1: unknown column %1";
    case MessageId::ColumnTwice: return "line 1: column %1 is there twice";
    case MessageId::ColumnMissing: return "line 1: column %1 is missing";
    case MessageId::InLine: return "line %1: %c";
    case MessageId::InLineOfSize: return "line %1 (size %2): %c";
    case MessageId::InLineColumn: return "line %1, column %2: %c";
    case MessageId::FieldCount: return "%1 fields, the header has %2";
    case MessageId::SizeAlsoLine: return "\"size\" %1 is also on line %2";
    case MessageId::CellBeyondRange: return "%1 is beyond range";
    case MessageId::CellEmpty: return "is empty";
    case MessageId::DecimalComma: return "%1 has a decimal comma; write %2";
  }
  // Reached only by an id outside the enumerators; the first argument is then shown alone, as for
  // Verbatim.
  return "%1";
}

}  // namespace

// Row, field, systemError and cause keep their defaults; a caller that knows them sets them on the
// result.
Message message(MessageId id, std::vector<std::string> args) { return Message{id, std::move(args)}; }

// Contexts nest from the inside out: IsMissing with {"x"} inside InRowOfSize with {"2", "30"},
// itself inside InFile with {"t"}, renders as "t" in quotes, then ": row 2 (size 30): x is
// missing".
Message within(MessageId id, std::vector<std::string> args, Message cause) {
  // Row and field are copied up so that the outermost message can be asked directly, without
  // walking the chain. This must come before the next line, which moves the cause away.
  // systemError is not copied: it stays with the message whose arguments hold the system's words.
  Message context{id, std::move(args), cause.row, cause.field};
  // Shared and const: copies of a message point to the same cause, which cannot be changed through
  // them.
  context.cause = std::make_shared<const Message>(std::move(cause));
  return context;
}

std::string englishText(const Message& message) {
  // One pass, so that an argument holding "%2" stays as it is.
  std::string text;
  const std::string_view form = englishForm(message.id);
  for (std::size_t i = 0; i < form.size(); ++i) {
    // A '%' at the very end gets '\0' as its neighbour, matches neither placeholder and is kept as
    // text.
    const char next = i + 1 < form.size() ? form[i + 1] : '\0';
    // Placeholders have one digit, so a form can name nine arguments at most and "%12" would be
    // argument 1 followed by a "2". The digit is checked against args before indexing: "%2" with
    // one argument fails the test and falls through to the last branch.
    if (form[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < message.args.size()) {
      text += message.args[static_cast<std::size_t>(next - '1')];
      ++i;
    } else if (form[i] == '%' && next == 'c' && message.cause) {
      // The recursion ends at the message that has no cause. For that one a "%c" would stay in the
      // text.
      text += englishText(*message.cause);
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}

}  // namespace eisheet
