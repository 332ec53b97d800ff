#pragma once
// What a person types into a meal's time cell, read as a time of day. The text is first
// made ready for the time-of-day reader: digits alone are read as hours and minutes
// ("1230" is 12:30, "0915" 9:15, "000" midnight), the words for noon and midnight stand
// for 12:0 and 0:0, and anything else is read as typed ("7", "19h30", "7:30 pm").
#include <optional>
#include <string>
#include <string_view>

// The text the reader gets: texts of up to two characters and texts that are neither
// digits alone nor one of the two words (compared without regard to case) stay as they
// are.
std::string RZNormalizeMealTime(std::string_view typed, std::string_view noonWord, std::string_view midnightWord);

// Seconds since midnight; nothing when the text is not a time of day.
std::optional<long> RZReadMealTime(std::string_view typed, std::string_view noonWord, std::string_view midnightWord);
