#pragma once
// Reads a scenario: UTF-8 text, one step a line. Blank lines and lines whose first
// character (blanks aside) is "#" are skipped. Words are separated by blanks; a text in
// double quotes is one word (\" and \\ inside it stand for " and \). Each line is one of:
//
//   click TARGET [with MODIFIERS]            double-click TARGET [with MODIFIERS]
//   type "TEXT" [into TARGET]                key [MODIFIERS+]KEY        (Ctrl+Z, Shift+Down)
//   menu ITEM > ITEM [> ITEM ...]            command ID
//   answer "BUTTON" | answer ID              (for the modal that the next action opens)
//   drag TARGET to TARGET [with MODIFIERS]
//   expect TARGET CHECK                      expect menu ITEM > ITEM ... CHECK
//   expect command ID CHECK                  expect message "TEXT"   (of the last action)
//   dump FILE                                dump TARGET to FILE
//
//   TARGET    := CONTROL [cell ROW COLUMN | day N | row N | row "TEXT"]
//                (day N: of a calendar, the day N of the month it shows)
//   CONTROL   := ID | "TEXT" | table [N]      (table N: the Nth table shown, from 1)
//   CHECK     := text "TEXT" | shows "TEXT" | lacks "TEXT" | enabled | disabled | checked
//                | unchecked | visible | hidden | rows N
//                (text: what the control holds; shows, lacks: a text drawn there, or not)
//   MODIFIERS := Ctrl, Shift, Alt joined by "+"
//
// The text is outside input: everything is checked (sizes, numbers, UTF-8, control
// characters) and the first bad line refuses the whole scenario, naming the line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/RZScriptStep.h"

class RZScriptReader {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr unsigned kMaxId = 0xFFFF;
  static constexpr unsigned kMaxCount = 1000000;

  // The steps of `text`, in order; nothing when a line is wrong, and then `why` says which
  // line (its number and text) and what is wrong with it, in French for the person.
  static std::optional<std::vector<RZScriptStep>> Read(std::string_view text, std::string* why);

  // How messages quote a line: « ligne 3 « click 9216 » ».
  static std::string NameLine(int number, std::string_view source);
};
