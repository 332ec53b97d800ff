/*
 * Turns a menu's property list into a meal of a day while keeping the day's meals in ascending
 * course number. ChooseCourse settles the course, MakeRoom then finds or inserts a position for
 * it, and Fill writes the list there. ConfirmReplace and FillMeal serve a caller that already has
 * its target meal. An empty optional or false means that the person declined, and the day is
 * unchanged at that point.
 */
#include "placing/RZMealPlacer.h"

#include "dialogs/RZCourseNames.h"
#include "host/model/RZDay.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "resources/CalendarResources.h"
#include "resources/PlanTableResources.h"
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
  // Ascending, as PositionFor expects: courses 1, 4 and 6 land at positions 0, 1 and 2.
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

int RZMealPlacer::PositionFor(RZDay& day, int course) {
  const int count = day.GetMenuCount();
  // Relies on the meals being in course order. With courses 1, 4 and 6 in the day, course 3 gives
  // position 1, course 4 also gives 1, and course 8 gives 3.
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
  // PositionFor stopped at a higher course here, so that meal must be kept and the new one goes in
  // before it.
  if (meal->GetCourse() != course) {
    day.EditPropertyList().InsertEmpty(kMenuTag, position);
    day.Changed();
    return position;
  }
  if (meal->GetItemCount() == 0) return position;
  const std::string article = RZResources::Instance().LoadString(ArticleFor(course));
  if (!Ask(kStrReplaceMeal, {article, NameOf(course), NameOf(course)})) return std::nullopt;
  return position;
}

bool RZMealPlacer::ConfirmReplace(RZMenu& meal, int sourceCourse) const {
  const int course = meal.GetCourse();
  if (meal.GetItemCount() == 0) {
    return sourceCourse == course || Ask(kStrChangeMealCourse, {NameOf(sourceCourse), NameOf(course)});
  }
  const std::string article = RZResources::Instance().LoadString(ArticleFor(course));
  if (sourceCourse == course) return Ask(kStrReplaceMeal, {article, NameOf(course), NameOf(course)});
  return Ask(kStrReplaceMealOfCourse, {article, NameOf(course), NameOf(sourceCourse)});
}

bool RZMealPlacer::Ask(unsigned id, std::initializer_list<std::string> values) const {
  std::string text = RZResources::Instance().LoadString(id);
  // Each value takes the first blank still left, so the values must come in the order of the
  // text's blanks.
  for (const std::string& value : values) text = RZReplaceFirst(text, "%s", value);
  AFXMessageBoxWnd question(text, std::string(), MB_YESNO | MB_ICONQUESTION, id, parent_);
  return question.DoModal() == IDYES;
}

RTCPropertyList RZMealPlacer::WithoutTrailingEmptyItems(const RTCPropertyList& menu) {
  RTCPropertyList copy = menu;
  std::int32_t end = copy.GetEndIndex(kMenuItem);
  // Stops at the last item with text: for "a", "", "b", "" the end goes from 4 to 3, so only the
  // last item is removed and the blank in the middle stays.
  while (end > 0) {
    const RTCPropertyData* item = copy.Find(kMenuItem, end - 1);
    const RTCPropertyList* fields = item != nullptr ? item->GetList() : nullptr;
    if (fields != nullptr && !fields->GetText(kTextTag).empty()) break;
    --end;
  }
  copy.RemoveRange(kMenuItem, end, copy.GetEndIndex(kMenuItem) - 1);
  return copy;
}

void RZMealPlacer::Fill(RZDay& day, int position, const RTCPropertyList& menu, int course) const {
  FillMeal(*day.GetMenu(position), menu, course);
}

void RZMealPlacer::FillMeal(RZMenu& meal, const RTCPropertyList& menu, int course) const {
  // The copy comes first, so that the course, title and media the menu brings along are replaced
  // by the calls below.
  CopyPropertyList(meal.EditPropertyList(), menu);
  meal.Changed();
  meal.SetCourse(course, NameOf(course));
  meal.SetTitle(NameOf(course));
  meal.RemoveImage();
  meal.RemoveVideoLink();
}
