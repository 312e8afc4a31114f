#pragma once
// What the engine has to say about a fault, as data: which message, the parts that vary, and the
// row and field it concerns. The engine renders the English from it (the batch mode prints it,
// scripts match it); the window says the same in the sheet's language by the message's id. A
// message that puts another in context ("row 2 (size 30): …", "\"a.eisheet\": …") holds it as
// its cause. A new reader adds its own ids here, with their English in message.cpp.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eisheet {

// Each one's English is in message.cpp: %1, %2 … its arguments in order, %c its cause.
enum class MessageId {
  Verbatim,  // words that stand as they are (a printer's, the system's)

  // A stopped run
  TextNotANumber,
  FieldNotANumber,     // %1 the control name
  FieldBeyondRange,
  UnknownLamination,
  AnswerBeyondRange,
  SectionCancelled,
  DivisionByZero,
  ResultBeyondRange,
  InvalidArgument,
  NegativeSquareRoot,

  // A file on disk (%1 the file's name as given)
  InFile,
  CannotBeRead,       // %1 the system's words
  CannotBeSaved,      // %1 the system's words
  CannotBeSavedBecause,  // %c: ItIsReadOnly, ItIsNotARegularFile, FolderCannotBeMade
  ItIsReadOnly,
  ItIsNotARegularFile,
  FolderCannotBeMade,     // %1 the system's words
  FolderNotKind,      // %1 the kind: "a design file"
  IsFolder,
  NotRegularFile,

  // The frame of every JSON file (%1 of the kind: "a design file")
  LargerThanKiB,
  NotUtf8,
  NotJson,            // %c: the parser's words (Verbatim), NumberBeyondRange, NulByte
  NumberBeyondRange,
  NulByte,
  NotKind,            // %c: KeyTwice
  KeyTwice,
  NestedTooDeep,
  NotJsonObject,
  WrongFormat,
  WrongVersion,
  NewerVersion,
  UnknownEntry,

  // A design file
  FieldsNotObject,
  UnknownField,
  FieldValueNotString,
  OptionsNotObject,
  UnknownFrame,
  FrameOptionNotString,
  UnknownOption,
  OptionNotInFrame,
  DrawnNotList,
  DrawnLineNotString,
  InDesignLamination,
  LaminationOfOtherSize,

  // The lamination table: its rows and its JSON file (%1 a member's quoted name)
  MustBeAboveZero,
  BuiltInSize,
  MustBeLess,
  MustNotExceed,
  InRow,
  InRowOfSize,
  SizeAlsoRow,
  IsMissing,
  IsNotANumber,
  IsNotAnObject,
  IsNotAString,
  IsNotAList,
  NotAnObject,
  UnknownEntryIn,
  UnknownBobbinShape,
  TableFileTooLarge,

  // The lamination table as CSV
  QuoteNotClosed,
  TextAfterQuote,
  NoHeaderLine,
  SemicolonColumns,
  UnknownColumn,
  ColumnTwice,
  ColumnMissing,
  InLine,
  InLineOfSize,
  InLineColumn,
  FieldCount,
  SizeAlsoLine,
  CellBeyondRange,
  CellEmpty,
  DecimalComma,
};

struct Message {
  MessageId id = MessageId::Verbatim;
  std::vector<std::string> args = {};  // as the English shows them (names quoted and escaped)
  std::size_t row = 0;                 // the table row it concerns, from 1; 0 when none
  std::string field = {};              // the field it concerns (a control name, a row's member), or empty
  int systemError = 0;                 // the errno behind the system's words among the arguments, or 0
  std::shared_ptr<const Message> cause = {};
};

// A message of its own.
Message message(MessageId id, std::vector<std::string> args = {});
// `cause` in the context `id` names; the row and field are the cause's unless `id` sets its own.
Message within(MessageId id, std::vector<std::string> args, Message cause);

// The English, as the batch mode prints it.
std::string englishText(const Message& message);

}  // namespace eisheet
