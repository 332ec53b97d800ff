#pragma once
// The weekday names of a calendar's header, in four forms from the longest to the shortest
// ("mercredi", "mer.", "Me", "M"), with a width table: for each form, the width of its
// widest name. The header shows the longest form whose widest name fits a column, so the
// table has to be measured in the font the header is drawn with (Measure); windows that
// lay out their own header measure the names themselves and store the widths back.
#include <array>
#include <string>

class CFont;

class AFXWeekDayNames {
 public:
  enum Form : int { kFull = 0, kAbbreviated = 1, kTwoLetters = 2, kInitial = 3 };
  static constexpr int kFormCount = 4;
  static constexpr int kDayCount = 7;

  // The names, with the widths measured in the framework's default font.
  AFXWeekDayNames();

  // Requires: 0 <= form < kFormCount and 0 <= weekDay < kDayCount (0 = Sunday).
  const std::string& GetName(int form, int weekDay) const;

  // Requires: 0 <= form < kFormCount.
  int GetWidth(int form) const;
  void SetWidth(int form, int width);

  // Stores the widest name of each form in `font` and returns the height of the tallest name.
  int Measure(const CFont& font);

  // The longest form whose widest name is no wider than `available` pixels; the initial
  // when none is.
  int ChooseForm(int available) const;

 private:
  std::array<std::array<std::string, kDayCount>, kFormCount> names_;
  std::array<int, kFormCount> widths_{};
};
