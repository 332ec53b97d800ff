#include "host/model/RZCalendar.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"

namespace {

constexpr long kSecondsPerDay = 86400;

}  // namespace

RZCalendar::RZCalendar() : RZRTCObject(kCalendarTag) {}

RZCalendar::~RZCalendar() {
  if (IsModified()) {
    Commit(0);
  }
}

std::int32_t RZCalendar::DayNumber(long date) {
  const long rest = date % kSecondsPerDay;
  return static_cast<std::int32_t>((date - rest) / kSecondsPerDay - (rest < 0 ? 1 : 0));
}

bool RZCalendar::IsKeyedEntry(RTCTag entryTag) const { return entryTag == kDayplan; }

AFXPtrLock<RZDay> RZCalendar::GetDay(long date) {
  const std::int32_t number = DayNumber(date);
  AFXPtrLock<RZDay> day = GetChild<RZDay>(kDayplan, number);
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
  if (OwnList().Remove(kDayplan, number)) {
    DocumentChanged(RTCKey{kDayplan, number});
  }
}

std::vector<long> RZCalendar::GetDayDates() const {
  std::vector<long> dates;
  for (const auto& [key, value] : GetPropertyList()->GetEntries()) {
    if (key.tag == kDayplan) {
      dates.push_back(static_cast<long>(key.index) * kSecondsPerDay);
    }
  }
  return dates;
}

RTCStatus RZCalendar::WriteToStore(RZStore& store, const RZStoredDocument& record) {
  const std::set<RTCKey>& changed = GetChangedKeys();
  // The calendar's own properties go in the document row, written when they changed or
  // when the document is first stored.
  if (changed.count(RTCKey{}) != 0 || !store.DocExists(record.kind, record.name)) {
    RTCPropertyList header;
    for (const auto& [key, value] : OwnList().GetEntries()) {
      if (key.tag != kDayplan) {
        header.Set(key.tag, key.index, value);
      }
    }
    RZStoredDocument withHeader = record;
    withHeader.data = RTCEncodeList(header);
    RTCStatus status = store.SaveDoc(withHeader);
    if (!status.ok()) {
      return status;
    }
  }
  std::map<std::int32_t, std::optional<RZBytes>> days;
  for (const RTCKey& key : changed) {
    if (key.tag != kDayplan) {
      continue;
    }
    const RTCPropertyData* day = OwnList().Find(kDayplan, key.index);
    const RTCPropertyList* dayList = day ? day->GetList() : nullptr;
    days[key.index] = dayList ? std::optional<RZBytes>(RTCEncodeList(*dayList)) : std::nullopt;
  }
  return days.empty() ? RTCStatus::OK() : store.SaveDays(record.name, days);
}

RTCStatus RZCalendar::ReadFromStore(RZStore& store, const RZStoredDocument& record) {
  RTCPropertyList list;
  RTCStatus status = RTCDecodeList(record.data, list);
  if (!status.ok()) {
    return status;
  }
  for (const auto& [number, bytes] : store.LoadDays(record.name)) {
    RTCPropertyList day;
    status = RTCDecodeList(bytes, day);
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
