#pragma once
// The person's calendar as the host keeps it: one calendar document, named by the host's
// string 50147 ("Calendrier"), and the dates it can hold.
#include "host/model/RZCalendar.h"

class RZHostCalendar {
 public:
  static constexpr long kFirstDate = 0;
  static constexpr long kLastDate = 2145830400;  // 31 December 2037

  // The calendar document, made when the store has none; null without a store.
  static AFXPtrLock<RZCalendar> Open();
};
