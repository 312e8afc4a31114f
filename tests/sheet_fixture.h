#pragma once
// Sheets for the tests: the defaults with some texts and options changed.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/commands/calculate.h"
#include "core/sheet/design_sheet.h"
#include "test_platform.h"

namespace eisheet::testing {

using Texts = std::initializer_list<std::pair<const char*, const char*>>;

inline Field field(const char* name) {
  auto f = fieldByName(name);
  if (!f) ADD_FAILURE() << "no field " << name;
  return f.value_or(Field::txtRO);
}

inline DesignSheet sheetWith(Texts texts, std::initializer_list<Option> options = {}) {
  DesignSheet sheet;
  for (auto [name, text] : texts) sheet.setText(field(name), text);
  for (Option option : options) sheet.select(option);
  return sheet;
}

// Expects each named field to hold the given text.
inline void expectFields(const DesignSheet& sheet, Texts expected, const std::string& context = {}) {
  for (auto [name, text] : expected) EXPECT_EQ(sheet.text(field(name)), text) << name << ' ' << context;
}

}  // namespace eisheet::testing
