/*
 * Puts meals into a day by course number: it settles the course, finds or makes the slot, and
 * writes the meal there. PositionFor relies on a day's meals standing in ascending course order,
 * and MakeRoom keeps that order. The position MakeRoom returns is the one for Fill; an empty
 * optional from either ChooseCourse or MakeRoom means the person declined.
 */
#include "calendar/RZMealPlacer.h"

#include "dialogs/RZCourseNames.h"
#include "host/model/RZDay.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "resources/CalendarResources.h"
#include "servings/ChooseCourseDialog.h"

namespace {

constexpr int kLastCourse = 8;

}  // namespace

RZMealPlacer::RZMealPlacer(CWnd* parent) : parent_(parent), courseNames_(RZLoadCourseNames()) {}

std::string RZMealPlacer::NameOf(int course) const {
  return course >= 0 && course < static_cast<int>(courseNames_.size()) ? courseNames_[static_cast<std::size_t>(course)]
                                                                       : std::string();
}

void RZMealPlacer::AddPlaceholders(RZDay& day) const {
  int position = 0;
  // Rising courses at positions 0, 1 and 2 give the order PositionFor expects.
  for (int course : {1, 4, 6}) {
    AFXPtrLock<RZMenu> meal = day.AddMenu(position++);
    meal->SetCourse(course, NameOf(course));
    meal->SetTitle(NameOf(course));
  }
}

std::optional<int> RZMealPlacer::ChooseCourse(int course) const {
  if (course >= 1 && course <= kLastCourse) return course;
  const int chosen = ChooseCourseDialog::Ask(parent_);
  if (chosen == 0) return std::nullopt;
  return chosen;
}

// With courses 1, 4 and 6 in the day, course 4 gives 1, course 5 gives 2 and course 8 gives 3, one
// past the last.
int RZMealPlacer::PositionFor(RZDay& day, int course) {
  const int count = day.GetMenuCount();
  for (int i = 0; i < count; ++i) {
    if (day.GetMenu(i)->GetCourse() >= course) return i;
  }
  return count;
}

unsigned RZMealPlacer::ArticleFor(int course) {
  return course == 3 || course == 8 ? kStrArticleFeminine : kStrArticleMasculine;
}

std::optional<int> RZMealPlacer::MakeRoom(RZDay& day, int course) const {
  const int position = PositionFor(day, course);
  if (position == day.GetMenuCount()) return position;  // the empty meal one past the last
  AFXPtrLock<RZMenu> meal = day.GetMenu(position);
  if (meal->GetCourse() != course) {
    // The slot holds a later course, which moves back by one: course 5 goes in at 2 and course 6
    // shifts to 3.
    day.EditPropertyList().InsertEmpty(kMenuTag, position);
    day.Changed();
    return position;
  }
  if (meal->GetItemCount() == 0) return position;
  RZResources& resources = RZResources::Instance();
  std::string text = resources.LoadString(kStrReplaceMeal);
  // Each call fills the first %s still left, so the order is article, name, name.
  text = RZReplaceFirst(text, "%s", resources.LoadString(ArticleFor(course)));
  text = RZReplaceFirst(text, "%s", NameOf(course));
  text = RZReplaceFirst(text, "%s", NameOf(course));
  AFXMessageBoxWnd question(text, std::string(), MB_YESNO | MB_ICONQUESTION, kStrReplaceMeal, parent_);
  if (question.DoModal() != IDYES) return std::nullopt;
  return position;
}

void RZMealPlacer::Fill(RZDay& day, int position, const RTCPropertyList& menu, int course) const {
  AFXPtrLock<RZMenu> meal = day.GetMenu(position);
  // The copy comes first so that the course and title set below replace those it brings.
  CopyPropertyList(meal->EditPropertyList(), menu);
  meal->Changed();
  meal->SetCourse(course, NameOf(course));
  meal->SetTitle(NameOf(course));
  meal->RemoveImage();
  meal->RemoveVideoLink();
}
