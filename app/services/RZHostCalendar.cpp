/*
 * Opens the one calendar document by its name, creating it in the default collection for calendars
 * when opening gives nothing.
 */
#include "app/services/RZHostCalendar.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

constexpr unsigned kCalendarNameString = 50147;

}  // namespace

AFXPtrLock<RZCalendar> RZHostCalendar::Open() {
  const std::string* found = RZHostResources::GetModule().FindString(kCalendarNameString);
  // The name is also the key the document is found by, so a different name would open a different
  // calendar.
  const std::string name = found != nullptr ? *found : std::string("Calendrier");
  RZObjectFactory& documents = RZObjectFactory::Instance();
  AFXPtrLock<RZRTCObject> document = documents.OpenDoc(kCalendarTag, name);
  if (!document) {
    document = documents.CreateDoc(kCalendarTag, name, name, RZWorldMap::Instance().GetFileDefaultCollectionId(kCalendarTag));
  }
  // Yields null when there is no document or it is not a calendar.
  return AFXPtrLock<RZCalendar>(dynamic_cast<RZCalendar*>(document.Get()));
}
