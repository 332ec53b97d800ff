/*
 * Keeps dated days in one property list, as nested lists under kDayplan keyed by day number, and
 * spreads them over separate rows in the store. WriteToStore encodes the calendar's own properties
 * apart from the changed days and hands both to the store in one call; ReadFromStore puts them
 * back into one list. Edits pass through DocumentChanged, which asks the object factory for a
 * commit at idle time.
 */
#include "host/model/RZCalendar.h"

#include <limits>

#include "host/model/RZDocumentShape.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/store/RZStore.h"

static_assert(kCalendarTag == RZStore::kCalendarKind, "the store keeps the days of calendar documents");

namespace {

constexpr long kSecondsPerDay = 86400;

}  // namespace

RZCalendar::RZCalendar() : RZRTCObject(kCalendarTag) {}

RZCalendar::~RZCalendar() {
  // This has to happen here and not in the base destructor: once this destructor has finished,
  // virtual calls no longer reach this class's WriteToStore.
  if (IsModified()) {
    Commit(0);
  }
}

std::int32_t RZCalendar::DayNumber(long date) {
  // The remainder takes the sign of the date, so a date before 1970 needs one day less. -1 leaves
  // rest -1, the division gives 0 and the result is -1; 90000 leaves 3600 and gives 1.
  const long rest = date % kSecondsPerDay;
  return static_cast<std::int32_t>((date - rest) / kSecondsPerDay - (rest < 0 ? 1 : 0));
}

bool RZCalendar::IsKeyedEntry(RTCTag entryTag) const { return entryTag == kDayplan; }

AFXPtrLock<RZDay> RZCalendar::GetDay(long date) {
  const std::int32_t number = DayNumber(date);
  AFXPtrLock<RZDay> day = GetChild<RZDay>(kDayplan, number);
  // Only a day not yet in the list gets a date, the midnight of its number: 90000 stores 86400.
  if (!DayExists(date)) {
    day->SetDate(static_cast<long>(number) * kSecondsPerDay);
  }
  return day;
}

int RZCalendar::DayExists(long date) const {
  const RTCPropertyList* list = GetPropertyList();
  return list && list->Has(kDayplan, DayNumber(date)) ? 1 : 0;
}

void RZCalendar::DelDay(long date) {
  const std::int32_t number = DayNumber(date);
  // Removing a day that is not there reports no change, so it asks for no commit.
  if (OwnList().Remove(kDayplan, number)) {
    DocumentChanged(RTCKey{kDayplan, number});
  }
}

std::vector<long> RZCalendar::GetDayDates() const {
  std::vector<long> dates;
  for (const auto& [key, value] : GetPropertyList()->GetEntries()) {
    if (key.tag == kDayplan) {
      // Computed from the key, not read from the day's own date property.
      dates.push_back(static_cast<long>(key.index) * kSecondsPerDay);
    }
  }
  return dates;
}

RTCPropertyList RZCalendar::OwnPropertiesWithoutDays() {
  // The days sit together in key order: skip them as one range, whatever their number.
  const RTCPropertyList::Entries& entries = OwnList().GetEntries();
  // Day numbers are negative before 1970, so the range starts at the lowest index, not at 0.
  const auto daysBegin = entries.lower_bound(RTCKey{kDayplan, std::numeric_limits<std::int32_t>::min()});
  const auto daysEnd = entries.upper_bound(RTCKey{kDayplan, std::numeric_limits<std::int32_t>::max()});
  RTCPropertyList own;
  for (auto it = entries.begin(); it != daysBegin; ++it) {
    own.Set(it->first.tag, it->first.index, it->second);
  }
  for (auto it = daysEnd; it != entries.end(); ++it) {
    own.Set(it->first.tag, it->first.index, it->second);
  }
  return own;
}

RTCStatus RZCalendar::WriteToStore(RZStore& store, const RZStoredDocument& record) {
  // The calendar's own properties go in the document row; each changed day in its own row.
  // Nothing is stored that the store's reader would refuse on the next start.
  RZStoredDocument header = record;
  if (RTCStatus status = RZEncodeStoredList(kCalendarTag, OwnPropertiesWithoutDays(), header.data); !status.ok()) {
    return status;
  }
  std::map<std::int32_t, std::optional<RZBytes>> days;
  for (const RTCKey& key : GetChangedKeys()) {
    if (key.tag == kDayplan) {
      const RTCPropertyData* day = OwnList().Find(kDayplan, key.index);
      const RTCPropertyList* dayList = day ? day->GetList() : nullptr;
      // The map entry is made before the test below, so a removed day still reaches the store, as
      // a number without bytes.
      std::optional<RZBytes>& bytes = days[key.index];
      if (dayList == nullptr) continue;
      bytes.emplace();
      if (RTCStatus status = RZEncodeStoredList(kDayplan, *dayList, *bytes); !status.ok()) {
        // Leaving before SaveCalendar means that one day that cannot be encoded keeps the whole
        // commit from being written.
        return status;
      }
    }
  }
  return store.SaveCalendar(header, days);
}

RTCStatus RZCalendar::ReadFromStore(RZStore& store, const RZStoredDocument& record) {
  // Filled apart and moved into place at the end, so a row that cannot be read leaves the
  // calendar's present list as it was.
  RTCPropertyList list;
  RTCStatus status = RZReadStoredList(kCalendarTag, record.data, list);
  if (!status.ok()) {
    return status;
  }
  for (const auto& [number, bytes] : store.LoadDays(record.name)) {
    RTCPropertyList day;
    status = RZReadStoredList(kDayplan, bytes, day);
    if (!status.ok()) {
      return RTCStatus::Error("Le jour " + std::to_string(number) + " du calendrier est illisible : " +
                              status.message());
    }
    list.Set(kDayplan, number, RTCPropertyData::List(std::move(day)));
  }
  OwnList() = std::move(list);
  return RTCStatus::OK();
}

void RZCalendar::DocumentChanged(const RTCKey& rootKey) {
  RZRTCObject::DocumentChanged(rootKey);
  RZObjectFactory::Instance().CommitAtIdle(this);
}

AFXPtrLock<RZRTCObject> RZCalendar::GetChildObject(RTCTag tag, std::int32_t position) {
  // Here the position is a day number, so negative values are valid.
  if (tag != kDayplan) {
    return nullptr;
  }
  return GetChild<RZDay>(kDayplan, position).Get();
}
