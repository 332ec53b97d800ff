// The printed pages of planned days and of menus, checked on what they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/RZCairoRenderer.h"
#include "app/services/RZPrintedPages.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

// Lays out a calendar range, a single menu and a numbered meal plan as printed pages, then checks
// the page count, the paper size and the texts each drawing holds. The tests build their meals
// through the fixture's helpers and pass them on either as a calendar with two days or as a meal
// collection. The resulting pages are searched directly, and the last test also feeds them to the
// PDF and HTML renderers. Days are counted in seconds, so adding 86400 moves one day on.
class PrintedPagesTest : public ServicesFixture {};

TEST_F(PrintedPagesTest, AWeekIsOneLandscapePageOfItsMealsByCourse) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long monday = Day(2026, 3, 2);
  AFXPtrLock<RZMenu> lunch = AddMeal(*calendar, monday, 4, 3, "Soupe");
  lunch->SetCourse(4, " Déjeuner");
  AddIngredientLine(*lunch, "poireaux", 3);
  AFXPtrLock<RZMenu> dinner = AddMeal(*calendar, monday + 3 * 86400, 6, 2, "Omelette");
  dinner->SetCourse(6, " Dîner");
  dinner->SetTime(19 * 3600 + 30 * 60);

  // Both ends of the range are laid out: monday + 6 * 86400 is Sunday the 8th, which makes seven
  // days and a single page.
  const std::vector<RZPrintedPage> pages = RZPrintedPages::LayCalendar(*calendar, monday, monday + 6 * 86400);
  ASSERT_EQ(pages.size(), 1u);
  const AFXDisplayList& page = pages[0].drawing;
  EXPECT_EQ(pages[0].size.cx, RZPrintedPages::Landscape().cx);
  // The courses were set with a leading space but are looked up without it. The bytes \xC2\xB7 are
  // the UTF-8 middle dot between servings and time, and 19 * 3600 + 30 * 60 seconds reads 19:30.
  for (const char* text : {"Du lundi 2 mars 2026 au dimanche 8 mars 2026", "lun. 2 mars", "dim. 8 mars", "Déjeuner",
                           "Dîner", "Soupe", "3 pers.", "3 poireaux", "Omelette", "2 pers. \xC2\xB7 19:30"}) {
    EXPECT_NE(page.FindText(text), nullptr) << text << "\n" << page.DescribeTexts();
  }
  // The dinner stands in Thursday's column, below Monday's lunch.
  EXPECT_GT(page.FindText("Omelette")->rect.left, page.FindText("Soupe")->rect.left);
  EXPECT_GT(page.FindText("Omelette")->rect.top, page.FindText("Soupe")->rect.top);
}

TEST_F(PrintedPagesTest, EightDaysTakeTwoPagesAndEmptyDaysStillShow) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long first = Day(2026, 3, 2);
  // The last day is included, so adding seven days gives eight: 2 to 8 March fill the first page
  // and Monday the 9th opens the second, although no meal was planned.
  const std::vector<RZPrintedPage> pages = RZPrintedPages::LayCalendar(*calendar, first, first + 7 * 86400);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[1].drawing.FindText("lun. 9 mars"), nullptr);
}

TEST_F(PrintedPagesTest, AMenuAloneIsAPortraitPageWithItsLinesAndNotes) {
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Buffet", "Mes menus", 1);
  auto* menu = dynamic_cast<RZMenu*>(made.Get());
  ASSERT_NE(menu, nullptr);
  menu->SetTitle("Buffet d'été");
  menu->SetServings(12);
  AddIngredientLine(*menu, "melon", 3);
  AFXPtrLock<RZMenuItem> subtitle = menu->AddItem(-1);
  subtitle->SetType('S');
  subtitle->SetText("Desserts");
  menu->SetNotes("Sortir le melon une heure avant.");
  RZMealCollection meals;
  meals.AddObject(menu);
  const std::vector<RZPrintedPage> pages = RZPrintedPages::Lay(meals);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].size.cy, RZPrintedPages::Portrait().cy);
  for (const char* text : {"Buffet d'été", "\xE2\x80\xA2 3 melon", "Desserts", "Sortir le melon une heure avant."}) {
    EXPECT_NE(pages[0].drawing.FindText(text), nullptr) << text << "\n" << pages[0].drawing.DescribeTexts();
  }
}

TEST_F(PrintedPagesTest, AMealPlanPrintsItsNumberedDays) {
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Vacances", "Mes plannings", 1);
  auto* plan = dynamic_cast<RZPlanner*>(made.Get());
  ASSERT_NE(plan, nullptr);
  for (int d = 0; d < 3; ++d) {
    AFXPtrLock<RZMenu> meal = plan->GetDay(static_cast<unsigned>(d))->AddMenu(-1);
    meal->SetCourse(6, " Dîner");
    meal->SetTitle("Soir " + std::to_string(d + 1));
    AddIngredientLine(*meal, "pâtes", 500, "g");
  }
  RZMealCollection meals;
  meals.AddObject(plan);
  const std::vector<RZPrintedPage> pages = RZPrintedPages::Lay(meals);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"Jours 1 à 3 sur 3", "Jour 1", "Jour 3", "Soir 2", "500 g pâtes", "Dîner"}) {
    EXPECT_NE(pages[0].drawing.FindText(text), nullptr) << text << "\n" << pages[0].drawing.DescribeTexts();
  }
}

TEST_F(PrintedPagesTest, PdfHasAPagePerPageAndHtmlKeepsTheTexts) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long first = Day(2026, 3, 2);
  AddIngredientLine(*AddMeal(*calendar, first, 4, 2, "Pot & feu"), "bœuf", 1, "kg");
  // Fourteen days, both ends counted, at seven days a page give the two pages expected below.
  const std::vector<RZPrintedPage> pages = RZPrintedPages::LayCalendar(*calendar, first, first + 13 * 86400);
  std::string pdf;
  ASSERT_TRUE(RZCairoRenderer::RenderPdf(pages, pdf).ok());
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  std::size_t pageObjects = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    // "/Type /Page" is also the start of "/Type /Pages", the node of the page tree, so the twelve
    // characters are compared to leave that node out of the count.
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pageObjects;
  }
  EXPECT_EQ(pageObjects, 2u);
  const std::string html = RZCairoRenderer::RenderHtml(pages, "Repas");
  EXPECT_NE(html.find("Pot &amp; feu"), std::string::npos);
  // The SVG pages stand inside the HTML, where an XML declaration has no place.
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  EXPECT_NE(html.find("<svg class=\"page\""), std::string::npos);
}

}  // namespace
