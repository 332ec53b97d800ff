#pragma once
// The calendar: dated days, keyed by their day number (date / 86400). Each day is stored
// on its own, so committing writes only the days that changed. The calendar never asks to
// be saved: every change is committed when the program is next idle.
#include "host/model/RZDay.h"
#include "host/model/RZRTCObject.h"

class RZCalendar : public RZRTCObject {
 public:
  RZCalendar();
  // Commits what is left to commit, so that closing never loses an edit.
  ~RZCalendar() override;

  // The day of that date (any time of the day), created when absent.
  AFXPtrLock<RZDay> GetDay(long date);
  int DayExists(long date) const;
  // Removes the day; the other days do not move.
  void DelDay(long date);
  // The dates of the days it holds, in order.
  std::vector<long> GetDayDates() const;

  static std::int32_t DayNumber(long date);

 protected:
  bool IsKeyedEntry(RTCTag entryTag) const override;
  RTCStatus WriteToStore(RZStore& store, const RZStoredDocument& record) override;
  RTCStatus ReadFromStore(RZStore& store, const RZStoredDocument& record) override;
  void DocumentChanged(const RTCKey& rootKey) override;
  AFXPtrLock<RZRTCObject> GetChildObject(RTCTag tag, std::int32_t position) override;

 private:
  RTCPropertyList OwnPropertiesWithoutDays();
};
