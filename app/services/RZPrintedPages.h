#pragma once
// The printable pages of what a person plans, drawn as display lists: a span of days as
// weeks, each a grid of its days (columns) by the courses they hold (rows), every cell with
// the meal's title, servings, time and lines; a menu on a page of its own with its lines,
// notes and picture. The pages are in points (a point a pixel), for PDF and HTML alike.
#include <vector>

#include "app/services/RZMealCollection.h"
#include "host/ui/CSize.h"
#include "host/ui/paint/AFXDisplayList.h"

struct RZPrintedPage {
  CSize size;
  AFXDisplayList drawing;
};

class RZPrintedPages {
 public:
  // A4, in points.
  static CSize Landscape() { return CSize(842, 595); }
  static CSize Portrait() { return CSize(595, 842); }
  static constexpr int kDaysPerPage = 7;

  // The pages of the collected meals: one page per stored menu handed over alone, and the
  // days (calendar days or plan days) a week to a page, in order.
  static std::vector<RZPrintedPage> Lay(const RZMealCollection& meals);
  // The calendar's days from `from` to `to` (dates, both included), planned or not, a week
  // to a page.
  static std::vector<RZPrintedPage> LayCalendar(RZCalendar& calendar, long from, long to);

 private:
  struct Day;
  static void LayWeeks(const std::vector<Day>& days, int lastPlanDay, std::vector<RZPrintedPage>& pages);
  static RZPrintedPage LayDays(const std::vector<Day>& days, std::size_t first, std::size_t count, int lastPlanDay);
  static RZPrintedPage LayMenu(RZMenu& menu);
};
