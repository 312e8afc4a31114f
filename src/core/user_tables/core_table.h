#pragma once
// The designer's lamination table: its rows checked one by one and as a whole. A row is taken
// only when its lamination and its three bobbins can be built: every dimension a number above
// 0, the tongue and both windows inside the width, each bobbin inside the window.

#include <optional>
#include <string>
#include <vector>

#include "core/sheet/message.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct CoreTableError {
  std::string message;  // one line, in English, naming the row and the field: the English of `what`
  Message what;         // its row and field where it has them
};

CoreTableError coreTableError(Message what);

// What is wrong with `row` on its own, naming the field; nothing when it can be taken.
std::optional<Message> checkCoreRow(const UserCore& row);

// `fault` of the row `rowNumber` (from 1): "row 2 (size 30): …", the size left out when it is no
// number above 0.
Message inRow(std::size_t rowNumber, const UserCore& row, Message fault);

// The first row that cannot be taken, or a size that is there twice.
std::optional<CoreTableError> checkCoreTable(UserCores rows);

// The rows by size, as the sheet's size list and the core adviser take them.
std::vector<UserCore> sortedBySize(UserCores rows);

}  // namespace eisheet
