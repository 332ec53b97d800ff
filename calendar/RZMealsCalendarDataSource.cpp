/*
 * Answers a drop target's request for day records by having the calendar write its selected days
 * into a global block at the moment of the request. The finished block is then either handed over
 * whole or copied into the block the requester brought.
 */
#include "calendar/RZMealsCalendarDataSource.h"

#include <cstring>

#include "calendar/RZMealsCalendar.h"
#include "clipboard/RZClipboardFormats.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

bool RZMealsCalendarDataSource::SetCalendar(RZMealsCalendar* calendar) {
  calendar_ = calendar;
  return calendar_ != nullptr;
}

bool RZMealsCalendarDataSource::OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) {
  if (calendar_ == nullptr || format != RZClipboardFormats::DayRecords()) return false;
  AFXGlobalBlock records(calendar_->WriteSelectedDays());
  if (!records) return false;
  if (!*handle) {
    *handle = records.Release();
    return true;
  }
  const std::size_t size = AFXGlobalMemory::Size(records.Get());
  // Resizing comes before either lock because it may move the block, which would leave an address
  // taken earlier stale.
  if (!AFXGlobalMemory::ReAlloc(*handle, size)) return false;
  const AFXGlobalLock to(*handle);
  const AFXGlobalLock from(records.Get());
  if (!to || !from) return false;
  std::memcpy(to.GetBytes(), from.GetBytes(), size);
  return true;
}
