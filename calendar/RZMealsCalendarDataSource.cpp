#include "calendar/RZMealsCalendarDataSource.h"

#include <cstring>

#include "calendar/RZMealsCalendar.h"
#include "clipboard/RZClipboardFormats.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

bool RZMealsCalendarDataSource::SetCalendar(RZMealsCalendar* calendar) {
  calendar_ = calendar;
  return calendar_ != nullptr;
}

bool RZMealsCalendarDataSource::OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) {
  if (calendar_ == nullptr || format != RZClipboardFormats::DayRecords()) return false;
  const AFXGlobalHandle records = calendar_->WriteSelectedDays();
  if (!records) return false;
  if (!*handle) {
    *handle = records;
    return true;
  }
  const std::size_t size = AFXGlobalMemory::Size(records);
  bool copied = AFXGlobalMemory::ReAlloc(*handle, size);
  if (copied) {
    std::uint8_t* to = AFXGlobalMemory::Lock(*handle);
    const std::uint8_t* from = AFXGlobalMemory::Lock(records);
    copied = to != nullptr && from != nullptr;
    if (copied) std::memcpy(to, from, size);
    AFXGlobalMemory::Unlock(records);
    AFXGlobalMemory::Unlock(*handle);
  }
  AFXGlobalMemory::Free(records);
  return copied;
}
