#pragma once
// The one source of the time of day. Tests set the time; the time-zone offset is a setting.
#include <functional>

class RZClock {
 public:
  static RZClock& Instance();

  // Seconds since 1 January 1970, universal time.
  long Now() const;
  // Replaces the system clock (for tests); an empty function puts it back.
  void SetSource(std::function<long()> source);

  // Seconds to subtract from universal time to get local time read as universal time
  // (positive west of Greenwich). Defaults to the machine's offset when the clock is made.
  long GetTimeZoneOffset() const { return timeZoneOffset_; }
  void SetTimeZoneOffset(long seconds) { timeZoneOffset_ = seconds; }

  // The date of today's midnight: the time less the offset, rounded down to a whole day.
  long Today() const;

 private:
  RZClock();
  std::function<long()> source_;
  long timeZoneOffset_ = 0;
};
