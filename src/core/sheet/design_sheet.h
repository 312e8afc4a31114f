#pragma once
// The data sheet: every text box and combo box of the window by its control name, each holding
// text, and the four option groups. Nothing is converted to a number here.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tables/bobbin.h"

namespace eisheet {

enum class FieldKind : std::uint8_t { TextBox, ComboBox };

// Every text box and combo box of the window, in the order they are listed on the sheet.
enum class Field : std::uint8_t {
  // core and measurements
  cboEI, txtH, txtB, cboF1, txtW1, txtd00, txtPc, txtI7, txtT,
  // primary row
  cboU1, txtJ1, txtNpp, txtd10,
  // secondary rows
  cboU02, cboU03, cboU04, cboU05,
  txtI2, txtI3, txtI4, txtI5,
  txtNaa, txtNbb, txtNcc, txtNdd,
  txtd20, txtd30, txtd40, txtd50,
  txtJ2,
  // results
  txtRO, txtP2, txtG11,
  TextN1, TextN2, TexTN3, TextN4, TextN5,
  txtR1, txtR2, txtR3, txtR4, txtR5,
  txtG1, txtG2, txtG3, txtG4, txtG5,
  txtPm, txtI1, TextK1, TextK2, txtU21,
  txtU22, txtU33, txtU44, txtU55,
  txtU02, txtU03, txtU04, txtU05,
  // fields nothing reads: notes of the header and the row labels
  Text3, Text4, Text22, Text5, Text8, Text9, Text10, Text11,
  Count
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Count);

struct FieldInfo {
  Field field;
  std::string_view name;
  FieldKind kind;
  std::string_view defaultText;
  std::span<const std::string_view> choices;  // the drop-down list of a combo box
};

std::span<const FieldInfo> allFields();
const FieldInfo& fieldInfo(Field field);
std::string_view fieldName(Field field);
std::optional<Field> fieldByName(std::string_view name);

// The four option groups and their buttons.
enum class Frame : std::uint8_t { Frame1, Frame2, FrameS11, FrameQ2, Count };
inline constexpr std::size_t kFrameCount = static_cast<std::size_t>(Frame::Count);

enum class Option : std::uint8_t {
  opt14, opt15, opt16,  // Frame1: primary wire copper, copper-clad aluminium, aluminium
  opt17, opt18, opt19,  // Frame2: secondary wire, the same three
  opt7, opt8, opt9,     // FrameS11: bobbin sleeve, single section, double section
  opt12, opt13,         // FrameQ2: print the data lines yes, no
  Count
};

struct OptionInfo {
  Option option;
  std::string_view name;
  Frame frame;
  std::string_view caption;  // Chinese source text, marked for translation in context "Sheet"
};

struct FrameInfo {
  Frame frame;
  std::string_view name;
  std::string_view caption;  // Chinese source text, marked for translation in context "Sheet"
  Option defaultOption;
};

std::span<const OptionInfo> allOptions();
std::span<const FrameInfo> allFrames();
const OptionInfo& optionInfo(Option option);
const FrameInfo& frameInfo(Frame frame);
std::optional<Option> optionByName(std::string_view name);

// The conductor a wire-kind frame selects.
enum class ConductorMaterial { Copper, CopperCladAluminium, Aluminium };

class DesignSheet {
 public:
  DesignSheet();  // the defaults of a newly opened window

  const std::string& text(Field field) const { return texts_[index(field)]; }
  void setText(Field field, std::string_view text);

  Option selected(Frame frame) const { return selected_[static_cast<std::size_t>(frame)]; }
  bool isSelected(Option option) const { return selected(optionInfo(option).frame) == option; }
  void select(Option option) { selected_[static_cast<std::size_t>(optionInfo(option).frame)] = option; }

  // What the options mean, for the formulas.
  BobbinShape bobbinShape() const;               // FrameS11: opt7 sleeve, opt8 single, opt9 double section
  ConductorMaterial primaryMaterial() const;     // Frame1: opt14 copper, opt15 copper-clad aluminium, opt16 aluminium
  ConductorMaterial secondaryMaterial() const;   // Frame2: opt17, opt18, opt19 the same
  bool printsDataLines() const { return isSelected(Option::opt12); }  // FrameQ2: opt12 yes, opt13 no

  friend bool operator==(const DesignSheet&, const DesignSheet&) = default;

 private:
  static std::size_t index(Field field) { return static_cast<std::size_t>(field); }
  std::array<std::string, kFieldCount> texts_;
  std::array<Option, kFrameCount> selected_;
};

}  // namespace eisheet
