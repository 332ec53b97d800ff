// Feeds arbitrary text to what reads and shows the times and dates a person types: the
// time-of-day reader must give a second of the day or nothing; the first eight bytes, read
// as a date, must split into calendar fields in range and format (with the rest of the text
// as the format) without overflowing.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzRequire.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"
#include "host/ui/text/RZTimeOfDay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<long> seconds = RZParseTimeOfDay(text)) {
    Require(*seconds >= 0 && *seconds < 86400);
  }
  if (size >= sizeof(long)) {
    long date = 0;
    std::memcpy(&date, data, sizeof date);
    const RZDateParts parts = RZSplitDate(date);
    Require(parts.month >= 1 && parts.month <= 12 && parts.day >= 1 && parts.day <= 31);
    Require(parts.hour >= 0 && parts.hour < 24 && parts.minute >= 0 && parts.minute < 60);
    Require(parts.second >= 0 && parts.second < 60 && parts.weekday >= 0 && parts.weekday < 7);
    Require(parts.yearDay >= 0 && parts.yearDay < 366);
    const std::string format(text.substr(sizeof(long)));  // stops at the first NUL, as a C format does
    RZFormatDate(date, format.c_str());
  }
  return 0;
}
