#pragma once
// The colour table of the calendar control: 13 positions that windows set by number. A
// kind of cell has its background at its position and its text six positions further on
// (odd months 2 and 8, even months 3 and 9, selected days 4 and 10, today 6 and 12, the
// header 1 and 7); 0 is the control's background, behind the cells and in the cells that
// hold no day, 5 the lines between the cells and 11 the frame of the cell under a drop.
#include <array>

#include "host/ui/paint/AFXColor.h"

enum AFXCalendarColor : int {
  kCalColorBackground = 0,
  kCalColorHeader = 1,
  kCalColorOddMonth = 2,   // February, April, ...: months counted from 0 for January
  kCalColorEvenMonth = 3,  // January, March, ...
  kCalColorSelected = 4,
  kCalColorGrid = 5,
  kCalColorToday = 6,
  kCalColorHeaderText = 7,
  kCalColorOddMonthText = 8,
  kCalColorEvenMonthText = 9,
  kCalColorSelectedText = 10,
  kCalColorDropFrame = 11,
  kCalColorTodayText = 12,
};

// How far a kind's text colour lies after its background.
constexpr int kCalColorTextOffset = 6;
constexpr int kCalColorCount = 13;

using AFXCalendarColors = std::array<COLORREF, kCalColorCount>;

// The framework's own colours, which windows replace position by position.
constexpr AFXCalendarColors kCalendarDefaultColors = {
    RGB(0xFF, 0xFF, 0xFF),  // background
    RGB(0xE4, 0xE4, 0xE4),  // header
    RGB(0xFF, 0xFF, 0xFF),  // odd months
    RGB(0xF2, 0xF2, 0xF2),  // even months
    RGB(0x31, 0x6A, 0xC5),  // selected
    RGB(0xC0, 0xC0, 0xC0),  // grid lines
    RGB(0xFF, 0xF4, 0xC8),  // today
    RGB(0x00, 0x00, 0x00),  // header text
    RGB(0x00, 0x00, 0x00),  // odd months' text
    RGB(0x00, 0x00, 0x00),  // even months' text
    RGB(0xFF, 0xFF, 0xFF),  // selected text
    RGB(0x00, 0x00, 0x80),  // drop frame
    RGB(0xFF, 0x00, 0x00),  // today's text
};
