#pragma once
// Puts a menu into a day of the calendar as one of its meals, keeping the meals in course
// order: the course (asked when the menu's is unknown), the position of that course among
// the day's meals, and, when the day already has a meal of that course with something in
// it, the question whether to replace it. Shared by the drops, pastes and additions of the
// calendar and of the meal-plan table.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "host/rtc/RTCPropertyList.h"

class CWnd;
class RZDay;
class RZMenu;

class RZMealPlacer {
 public:
  // `parent` owns the course dialog and the questions.
  explicit RZMealPlacer(CWnd* parent);

  // Gives a day without meals the three empty meals of a new day: breakfast, lunch and
  // dinner, each titled with its course name.
  void AddPlaceholders(RZDay& day) const;

  // The course a menu of `course` goes in as: its own, or, when it is unknown (0) or not a
  // course at all, the one the person picks in the course dialog; nothing when cancelled.
  std::optional<int> ChooseCourse(int course) const;

  // The position of a meal of `course` in the day: the first meal whose course is not
  // less, or the meal count when there is none.
  static int PositionFor(RZDay& day, int course);

  // Makes the day ready to take a meal of `course` and answers its position: an empty meal
  // is inserted before a meal of another course; a meal of the same course is replaced
  // silently when it holds nothing, after question 9078 otherwise. Nothing when the person
  // declines.
  std::optional<int> MakeRoom(RZDay& day, int course) const;

  // Writes `menu` into the day's meal at `position` as a meal of `course`: its course and
  // course name, the course name as title, no picture or video link.
  void Fill(RZDay& day, int position, const RTCPropertyList& menu, int course) const;
  // The same into a meal itself.
  void FillMeal(RZMenu& meal, const RTCPropertyList& menu, int course) const;

  // Whether a menu of `sourceCourse` may replace the meal `meal`, which keeps its own
  // course: an empty meal of the same course is replaced without a question; an empty meal
  // of another course after question 9077; a meal with items after 9078 (same course) or
  // 9079 (another course).
  bool ConfirmReplace(RZMenu& meal, int sourceCourse) const;

  // A copy of a stored menu's list without its trailing items that have no text; the
  // stored menu itself stays as it is.
  static RTCPropertyList WithoutTrailingEmptyItems(const RTCPropertyList& menu);

  // The article that goes before a course name in question 9078: "une" for the feminine
  // courses (a snack, "Collation"; an evening drink, "Boisson du soir"), "un" for the others.
  static unsigned ArticleFor(int course);

 private:
  std::string NameOf(int course) const;
  // Asks the question of string `id`, its blanks filled with `values` in order.
  bool Ask(unsigned id, std::initializer_list<std::string> values) const;

  CWnd* parent_;
  std::vector<std::string> courseNames_;
};
