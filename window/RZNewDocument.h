#pragma once
// Making the menus and meal plans that the Meals window and its lists create: stored,
// titled with their name and committed; a meal plan with the default content.
#include <cstdint>
#include <string>
#include <vector>

#include "host/model/RZRTCObject.h"
#include "host/rtc/RTCTag.h"
#include "observe/AFXPtrLock.h"

class RZDay;
class RZPlanner;

// Breakfast, lunch and dinner (courses 1, 4 and 6) appended to `day`, each meal given its
// course and titled with the course's name from `courseNames` (RZLoadCourseNames).
void RZAddDefaultMeals(RZDay& day, const std::vector<std::string>& courseNames);

// The default content of a new meal plan: seven days (entries 0 to 6), each with breakfast,
// lunch and dinner (courses 1, 4 and 6) appended, each meal given its course and titled
// with the course's name (string 9012, cut as it stands).
void RZAddDefaultMeals(RZPlanner& plan);

// Titles a menu or a meal plan; other documents have no title to set.
void RZSetDocumentTitle(RZRTCObject* document, const std::string& title);

// A new document of `kind` (kMenuTag or kMealplanTag) named `name` in `file` and
// `collection` (the kind's default collection when negative); a meal plan gets the default
// content; it is titled with the name and committed. Null when the host refused it.
AFXPtrLock<RZRTCObject> RZCreateTitledDocument(RTCTag kind, const std::string& name, const std::string& file = "",
                                                std::int64_t collection = -1);

class RZCalendar;

// The calendar document, named by host string 50147: opened, or created (its name also its
// file) when there is none. Null when the store gives none.
AFXPtrLock<RZCalendar> RZOpenCalendar();
