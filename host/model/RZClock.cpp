/*
 * Gives the current time and the local day, from the system clock or a replacement source; the
 * zone offset is read once, when the single instance is made.
 */
#include "host/model/RZClock.h"

#include <ctime>

namespace {

long MachineTimeZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is positive east of Greenwich, hence the sign: UTC+1 gives -3600.
  return -local.tm_gmtoff;
}

// Rounds down, also for times before 1970.
long FloorToDay(long seconds) {
  const long day = 86400;
  const long rest = seconds % day;
  // For -1 the rest is -1, giving -86400.
  return rest < 0 ? seconds - rest - day : seconds - rest;
}

}  // namespace

RZClock& RZClock::Instance() {
  static RZClock clock;
  return clock;
}

RZClock::RZClock() : timeZoneOffset_(MachineTimeZoneOffset()) {}

long RZClock::Now() const { return source_ ? source_() : static_cast<long>(std::time(nullptr)); }

void RZClock::SetSource(std::function<long()> source) { source_ = std::move(source); }

long RZClock::Today() const { return FloorToDay(Now() - timeZoneOffset_); }
