/*
 * Builds a three-day sample meal plan from a nested table and stores it. The loops follow the
 * table's shape: a day for each outer entry, a menu for each meal, an item for each line. Nothing
 * is committed until the whole plan is filled, so a single Commit covers days, menus and items
 * together.
 */
#include "app/SamplePlan.h"

#include <vector>

#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"

namespace {

constexpr long kHour = 3600;

struct Line {
  char kind;
  const char* text;
  int portions;  // a recipe line's own portions; 0: the meal's servings
};
struct Meal {
  int course;
  // The table writes it as hours and minutes: 19 * kHour + 45 * 60 is 71100, a quarter to eight in
  // the evening.
  long time;  // seconds since midnight
  int servings;
  std::vector<Line> lines;
};
using Day = std::vector<Meal>;

const std::vector<Day> kDays = {
    {{1, 7 * kHour + 30 * 60, 2, {{'T', "Café, pain et confiture", 0}}},
     {4, 12 * kHour + 30 * 60, 4, {{'R', "Salade niçoise", 0}, {'T', "Baguette", 0}}},
     {6, 19 * kHour + 45 * 60, 4, {{'R', "Soupe au pistou", 6}, {'T', "Fromages", 0}}}},
    {{4, 13 * kHour, 6, {{'R', "Quiche lorraine", 0}, {'R', "Tarte aux pommes", 8}}},
     {6, 20 * kHour, 2, {{'R', "Gratin dauphinois", 0}}}},
    {{2, 10 * kHour + 30 * 60, 4, {{'R', "Œufs brouillés", 0}, {'T', "Jus d'orange", 0}}},
     {6, 19 * kHour + 30 * 60, 4, {{'R', "Blanquette de veau", 0}, {'T', "Riz", 0}}}},
};

}  // namespace

RTCStatus CreateSamplePlan() {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  AFXPtrLock<RZPlanner> plan(dynamic_cast<RZPlanner*>(
      factory.CreateDoc(kMealplanTag, kSamplePlanTitle, "", RZWorldMap::Instance().GetFileDefaultCollectionId(kMealplanTag))
          .Get()));
  // Null when the factory made no document or one that is not an RZPlanner; the cast folds both
  // cases into one.
  if (!plan) {
    return RTCStatus::Error("la planification d'exemple n'a pas pu être créée");
  }
  plan->SetTitle(kSamplePlanTitle);
  for (const Day& sample : kDays) {
    AFXPtrLock<RZDay> day = plan->InsertDay(-1);
    for (const Meal& meal : sample) {
      AFXPtrLock<RZMenu> menu = day->AddMenu(-1);
      menu->SetCourse(meal.course, "");
      menu->SetTime(meal.time);
      menu->SetServings(meal.servings);
      for (const Line& line : meal.lines) {
        AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
        item->SetType(line.kind);
        item->SetText(line.text);
        // Left unset for 0. "Soupe au pistou" gets 6 in a meal of 4 servings, while "Salade
        // niçoise" keeps to its meal's 4.
        if (line.portions != 0) item->SetPortionDivisor(line.portions);
      }
    }
  }
  if (plan->Commit(0) == 0) {
    return RTCStatus::Error("« " + plan->GetName() + " » n'a pas pu être enregistré : " + plan->GetLastError());
  }
  return RTCStatus::OK();
}
