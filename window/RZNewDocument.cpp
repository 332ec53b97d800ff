/*
 * Creates documents in a fixed order: the factory makes one, a meal plan is filled, the title is
 * set, and the commit comes last. The plan overload loads the course names once and hands them to
 * the day overload. The calendar takes its own path, trying to open before it creates.
 */
#include "window/RZNewDocument.h"

#include <vector>

#include "dialogs/RZCourseNames.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/resources/RZResources.h"

namespace {

// Host string: the calendar's name.
constexpr unsigned kStrCalendarName = 50147;
constexpr int kDefaultDays = 7;
constexpr int kDefaultCourses[] = {1, 4, 6};  // breakfast, lunch, dinner

}  // namespace

// Meals are appended without looking at those present, so a second call on the same day adds three
// more.
void RZAddDefaultMeals(RZDay& day, const std::vector<std::string>& courseNames) {
  for (int course : kDefaultCourses) {
    const auto index = static_cast<std::size_t>(course);
    // A short list still yields a meal: with 5 names, course 6 gets an empty name and title.
    const std::string name = index < courseNames.size() ? courseNames[index] : std::string();
    AFXPtrLock<RZMenu> meal = day.AddMenu(-1);
    meal->SetCourse(course, name);
    meal->SetTitle(name);
  }
}

void RZAddDefaultMeals(RZPlanner& plan) {
  const std::vector<std::string> names = RZLoadCourseNames();
  for (int d = 0; d < kDefaultDays; ++d) RZAddDefaultMeals(*plan.GetDay(static_cast<unsigned>(d)), names);
}

void RZSetDocumentTitle(RZRTCObject* document, const std::string& title) {
  // A null document fails both casts, so nothing happens.
  if (auto* menu = dynamic_cast<RZMenu*>(document)) {
    menu->SetTitle(title);
  } else if (auto* plan = dynamic_cast<RZPlanner*>(document)) {
    plan->SetTitle(title);
  }
}

AFXPtrLock<RZRTCObject> RZCreateTitledDocument(RTCTag kind, const std::string& name, const std::string& file,
                                                std::int64_t collection) {
  // Zero counts as a real collection; just negative values select the default.
  if (collection < 0) {
    collection = RZWorldMap::Instance().GetFileDefaultCollectionId(kind);
  }
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kind, name, file, collection);
  if (!document) {
    return document;
  }
  if (auto* plan = dynamic_cast<RZPlanner*>(document.Get())) {
    RZAddDefaultMeals(*plan);
  }
  RZSetDocumentTitle(document, name);
  // Committing after the meals and title are set lets this one commit cover both.
  document->Commit(0);
  return document;
}

AFXPtrLock<RZCalendar> RZOpenCalendar() {
  const std::string name = RZResources::Instance().LoadString(kStrCalendarName);
  RZObjectFactory& factory = RZObjectFactory::Instance();
  AFXPtrLock<RZRTCObject> document = factory.OpenDoc(kCalendarTag, name);
  if (!document) {
    document = factory.CreateDoc(kCalendarTag, name, name, RZWorldMap::Instance().GetFileDefaultCollectionId(kCalendarTag));
  }
  // The result is null too when the document found is not an RZCalendar.
  return dynamic_cast<RZCalendar*>(document.Get());
}
