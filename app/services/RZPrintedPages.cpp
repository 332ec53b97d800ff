/*
 * Lays meals out as pages by drawing into a CDC and taking its display list. Lay gathers dated or
 * plan days and sends them through LayWeeks to LayDays, while a menu that belongs to neither gets
 * its own page from LayMenu. LayCalendar builds the same Day records straight from the calendar, a
 * week at a time. Text goes through Flow, which moves the top of its rectangle down after each
 * piece, so the order of calls is the order on the page.
 */
#include "app/services/RZPrintedPages.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/services/RZShoppingList.h"
#include "host/ui/paint/AFXPngDecoder.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZDateFormat.h"

namespace {

constexpr int kMargin = 36;
constexpr int kHeaderHeight = 28;
constexpr int kDayHeaderHeight = 22;
constexpr int kCourseColumn = 70;
constexpr COLORREF kInk = RGB(0x22, 0x2b, 0x33);
constexpr COLORREF kSoft = RGB(0x5d, 0x6b, 0x78);
constexpr COLORREF kRule = RGB(0xb8, 0xc2, 0xcc);
constexpr COLORREF kHeaderFill = RGB(0xe8, 0xee, 0xf3);
constexpr unsigned kLineFlags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// The meal's course as the meal names it (course names carry a leading blank).
std::string CourseName(RZMenu& menu) {
  std::string name = menu.GetCourseName();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name.empty() ? std::string("Repas") : name;
}

// A negative time means none is set and gives an empty text; 0 still counts as a time.
std::string TimeText(long seconds) {
  return seconds < 0 ? std::string() : RZFormatDate(seconds, "%H:%M");
}

// "4 pers. · 19:30"
std::string Details(RZMenu& menu) {
  std::string text;
  if (menu.GetServings() > 0) text = std::to_string(menu.GetServings()) + " pers.";
  const std::string time = TimeText(menu.GetTime());
  if (!time.empty()) text += (text.empty() ? "" : " \xC2\xB7 ") + time;
  return text;
}

// Puts the amount, and the unit if there is one, before the text of an ingredient line with an
// amount above 0. Other lines keep their bare text.
std::string LineText(RZMenuItem& line) {
  const std::string text = line.GetText();
  if (line.GetType() == kIngredientLine && line.GetAmount() > 0) {
    return RZFormatAmount(line.GetAmount()) + " " + (line.GetUnit().empty() ? "" : line.GetUnit() + " ") + text;
  }
  return text;
}

// Draws `text` in `rect` and moves its top below what was drawn; false when nothing more fits.
bool Flow(CDC& dc, const std::string& text, CRect& rect, const CFont& font, COLORREF color, unsigned flags = kLineFlags) {
  // An empty text draws nothing but still reports whether room is left, so a blank line does not
  // end a caller's loop.
  if (rect.top >= rect.bottom || text.empty()) return rect.top < rect.bottom;
  dc.SelectObject(font);
  dc.SetTextColor(color);
  // Measured on a copy, because DT_CALCRECT changes the rectangle it is given.
  CRect measured = rect;
  dc.DrawText(text, measured, flags | DT_CALCRECT);
  CRect shown(rect.left, rect.top, rect.right, std::min(rect.bottom, rect.top + measured.Height()));
  dc.DrawText(text, shown, flags);
  // Advances by the full measured height even when the drawing was cut at the bottom. The top then
  // reaches or passes the bottom, which makes the result false and later calls draw nothing.
  rect.top += measured.Height();
  return rect.top < rect.bottom;
}

}  // namespace

// One column of a week page. Either date or planDay is set and the other stays -1; the locks hold
// the meals until the page is drawn.
struct RZPrintedPages::Day {
  long date = -1;
  int planDay = -1;
  std::vector<AFXPtrLock<RZMenu>> meals;
};

std::vector<RZPrintedPage> RZPrintedPages::Lay(const RZMealCollection& meals) {
  std::vector<RZPrintedPage> pages;
  std::vector<Day> days;
  int lastPlanDay = 0;
  const auto flushDays = [&] {
    LayWeeks(days, lastPlanDay, pages);
    days.clear();
  };
  for (const RZCollectedMeal& meal : meals.GetMeals()) {
    // A menu outside any day gets its own page. The days gathered so far are laid out first, so
    // the pages follow the order of the collection.
    if (meal.date < 0 && meal.planDay < 0) {
      flushDays();
      pages.push_back(LayMenu(*meal.menu));
      continue;
    }
    // Meals next to each other with the same date and plan position share a column; a change in
    // either one starts a new day.
    if (days.empty() || days.back().date != meal.date || days.back().planDay != meal.planDay) {
      days.push_back(Day{meal.date, meal.planDay, {}});
    }
    // The day was added before this test, so a day whose meals are all empty still gets its
    // column.
    if (meal.menu->HoldsContent()) days.back().meals.push_back(meal.menu);
    // Only a day whose parent is a plan updates this; the number appears in the "Jours ... sur
    // ..." title.
    if (auto* day = dynamic_cast<RZDay*>(meal.menu->GetParent())) {
      if (auto* plan = dynamic_cast<RZPlanner*>(day->GetParent())) lastPlanDay = plan->GetLastDay();
    }
  }
  // Lays out the days that no menu came after; with none gathered it adds no page.
  flushDays();
  return pages;
}

std::vector<RZPrintedPage> RZPrintedPages::LayCalendar(RZCalendar& calendar, long from, long to) {
  std::vector<Day> days;
  // Only a week's objects are held at a time: the pages keep their drawings, not the days.
  std::vector<RZPrintedPage> pages;
  // Dates are in seconds, so a day is a step of 86400, and `to` itself is included.
  for (long date = from; date <= to; date += 86400) {
    Day day{date, -1, {}};
    if (calendar.DayExists(date)) {
      AFXPtrLock<RZDay> stored = calendar.GetDay(date);
      const int meals = stored->GetMenuCount();
      for (int m = 0; m < meals; ++m) {
        AFXPtrLock<RZMenu> menu = stored->GetMenu(m);
        if (menu->HoldsContent()) day.meals.push_back(menu);
      }
    }
    // Added even when the calendar stores nothing for the date, so an unplanned day keeps its
    // column.
    days.push_back(std::move(day));
    // Flushes on a full week or on the last date: a span of 10 days gives a page of 7 and a page
    // of 3.
    if (days.size() == static_cast<std::size_t>(kDaysPerPage) || date + 86400 > to) {
      LayWeeks(days, 0, pages);
      days.clear();
    }
  }
  return pages;
}

void RZPrintedPages::LayWeeks(const std::vector<Day>& days, int lastPlanDay, std::vector<RZPrintedPage>& pages) {
  // The last page takes what is left, so LayDays is never asked for an empty span.
  for (std::size_t first = 0; first < days.size(); first += kDaysPerPage) {
    pages.push_back(LayDays(days, first, std::min<std::size_t>(kDaysPerPage, days.size() - first), lastPlanDay));
  }
}

RZPrintedPage RZPrintedPages::LayDays(const std::vector<Day>& days, std::size_t first, std::size_t count,
                                      int lastPlanDay) {
  const CSize size = Landscape();
  CDC dc(CRect(0, 0, size.cx, size.cy));
  dc.SetBkMode(TRANSPARENT);
  // The courses the page's days hold, in course order.
  std::map<int, int> rowOf;
  std::map<int, std::string> courseNames;
  for (std::size_t d = first; d < first + count; ++d) {
    for (const AFXPtrLock<RZMenu>& menu : days[d].meals) {
      // This pass only collects the courses as keys; the map keeps them sorted, and the loop below
      // numbers them. Courses 2 and 5, for example, get rows 0 and 1, so unused courses take no
      // space.
      rowOf[menu->GetCourse()] = 0;
      courseNames.emplace(menu->GetCourse(), CourseName(*menu));
    }
  }
  int row = 0;
  for (auto& [course, index] : rowOf) index = row++;

  const Day& start = days[first];
  const Day& end = days[first + count - 1];
  std::string title;
  // Dated days are titled by their dates. Plan days count from 0, hence the + 1 for the reader.
  if (start.date >= 0) {
    title = "Du " + RZFormatDate(start.date, "%A %#d %B %Y") + " au " + RZFormatDate(end.date, "%A %#d %B %Y");
  } else {
    title = "Jours " + std::to_string(start.planDay + 1) + " à " + std::to_string(end.planDay + 1) + " sur " +
            std::to_string(lastPlanDay);
  }
  CRect header(kMargin, kMargin, size.cx - kMargin, kMargin + kHeaderHeight);
  Flow(dc, title, header, CFont("Sans", 18, 700), kInk);

  const int top = kMargin + kHeaderHeight + 6;
  const int gridWidth = size.cx - 2 * kMargin - kCourseColumn;
  // A column is a seventh of the grid even on a shorter page: (842 - 72 - 70) / 7 = 100 points.
  const int columnWidth = gridWidth / kDaysPerPage;
  // At least one row, so a week without meals still draws an empty grid and the division below is
  // not by zero.
  const int rows = std::max(1, row);
  // What remains below the day headers is shared out evenly: 595 - 36 - 70 - 22 = 467 points, or
  // 155 a row for three courses.
  const int rowHeight = (size.cy - kMargin - top - kDayHeaderHeight) / rows;
  const CPen rule(PS_SOLID, 1, kRule);
  // The pen stays selected until the grid is stroked at the end, as Flow changes only the font and
  // the text colour.
  dc.SelectObject(rule);

  for (std::size_t d = 0; d < count; ++d) {
    const Day& day = days[first + d];
    const int left = kMargin + kCourseColumn + static_cast<int>(d) * columnWidth;
    dc.FillSolidRect(CRect(left, top, left + columnWidth, top + kDayHeaderHeight), kHeaderFill);
    const std::string label =
        day.date >= 0 ? RZFormatDate(day.date, "%a %#d %b") : "Jour " + std::to_string(day.planDay + 1);
    CRect labelRect(left + 4, top + 4, left + columnWidth - 4, top + kDayHeaderHeight);
    Flow(dc, label, labelRect, CFont("Sans", 12, 700), kInk);
    for (const AFXPtrLock<RZMenu>& menu : day.meals) {
      const int cellTop = top + kDayHeaderHeight + rowOf[menu->GetCourse()] * rowHeight;
      CRect cell(left + 4, cellTop + 4, left + columnWidth - 4, cellTop + rowHeight - 2);
      std::string mealTitle = menu->GetTitle();
      if (mealTitle.empty()) mealTitle = CourseName(*menu);
      Flow(dc, mealTitle, cell, CFont("Sans", 11, 700), kInk, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
      Flow(dc, Details(*menu), cell, CFont("Sans", 10, 400, true), kSoft);
      const int lines = menu->GetItemCount();
      for (int i = 0; i < lines; ++i) {
        AFXPtrLock<RZMenuItem> line = menu->GetItem(i);
        // Stops at the first line that fills the cell, so the text stays within its row.
        if (!Flow(dc, LineText(*line), cell, CFont("Sans", 10), kInk, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX)) break;
      }
    }
  }
  // The grid's rules and the courses' names.
  const int gridTop = top + kDayHeaderHeight;
  // The rules end at the last day present: with 3 days, 36 + 70 + 300 = 406.
  const int gridRight = kMargin + kCourseColumn + static_cast<int>(count) * columnWidth;
  for (const auto& [course, index] : rowOf) {
    CRect name(kMargin, gridTop + index * rowHeight + 4, kMargin + kCourseColumn - 4, gridTop + (index + 1) * rowHeight);
    Flow(dc, courseNames[course], name, CFont("Sans", 11, 700), kSoft, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  }
  // One rule more than there are rows, to close the grid at the bottom; the columns below do the
  // same on the right.
  for (int r = 0; r <= rows; ++r) {
    dc.MoveTo(kMargin, gridTop + r * rowHeight);
    dc.LineTo(gridRight, gridTop + r * rowHeight);
  }
  for (std::size_t c = 0; c <= count; ++c) {
    const int x = kMargin + kCourseColumn + static_cast<int>(c) * columnWidth;
    dc.MoveTo(x, top);
    dc.LineTo(x, gridTop + rows * rowHeight);
  }
  return RZPrintedPage{size, dc.TakeDisplayList()};
}

// Lays one menu on a portrait page from the top down: title, details, picture, lines, notes. Each
// part starts where `text.top` was left by the one before.
RZPrintedPage RZPrintedPages::LayMenu(RZMenu& menu) {
  const CSize size = Portrait();
  CDC dc(CRect(0, 0, size.cx, size.cy));
  dc.SetBkMode(TRANSPARENT);
  CRect text(kMargin, kMargin, size.cx - kMargin, size.cy - kMargin);
  std::string title = menu.GetTitle();
  if (title.empty()) title = CourseName(menu);
  Flow(dc, title, text, CFont("Sans", 22, 700), kInk, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  std::string details = CourseName(menu);
  if (!Details(menu).empty()) details += " \xC2\xB7 " + Details(menu);
  Flow(dc, details, text, CFont("Sans", 12, 400, true), kSoft);
  text.top += 12;
  RZBytes picture;
  AFXImage image;
  // The picture is optional: without one, or when it does not decode as PNG, the lines move up in
  // its place. The width test also guards the division below.
  if (menu.GetImage(picture) != 0 && AFXDecodePng(picture.data(), picture.size(), image).ok() && image.width > 0) {
    // At most a third of the page high, its proportions kept.
    const int width = std::min(text.Width(), image.width);
    // Fits the width first, then caps the height at 842 / 3 = 280. An image of 1000 by 800 in the
    // 523 points available would be 418 high, so it becomes 280 high and 1000 * 280 / 800 = 350
    // wide.
    const int height = std::min(size.cy / 3, image.height * width / image.width);
    const int shownWidth = image.width * height / image.height;
    // The image is moved into the display list here, so its dimensions have to be read before this
    // line.
    dc.DrawImage(std::make_shared<AFXImage>(std::move(image)), CRect(text.left, text.top, text.left + shownWidth, text.top + height));
    text.top += height + 12;
  }
  const int lines = menu.GetItemCount();
  for (int i = 0; i < lines; ++i) {
    AFXPtrLock<RZMenuItem> line = menu.GetItem(i);
    const bool subtitle = line->GetType() == kSubtitleLine;
    if (subtitle) text.top += 6;
    if (!Flow(dc, (subtitle ? "" : "\xE2\x80\xA2 ") + LineText(*line), text,
              CFont("Sans", subtitle ? 13 : 12, subtitle ? 700 : 400), kInk,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX)) {
      break;
    }
  }
  if (!menu.GetNotes().empty()) {
    text.top += 12;
    Flow(dc, menu.GetNotes(), text, CFont("Sans", 11, 400, true), kSoft, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  }
  return RZPrintedPage{size, dc.TakeDisplayList()};
}
