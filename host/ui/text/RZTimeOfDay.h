#pragma once
// Reading a time of day that a person typed: "7", "19", "7:30", "7h30", "07:30:15",
// "7pm", "7 PM", "12:15 AM", "7:30 p.m." (blanks around are ignored; 'h', ':' and '.'
// separate hours from minutes). With AM or PM the hour is 1 to 12 (12 AM is midnight,
// 12 PM noon); without, 0 to 23. Minutes and seconds are 0 to 59, one or two digits.
#include <optional>
#include <string_view>

// Seconds since midnight, or nothing when the text is not a time of day.
std::optional<long> RZParseTimeOfDay(std::string_view text);
