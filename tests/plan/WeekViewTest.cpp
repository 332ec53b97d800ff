// The meal-plan editor window through the robot: opening plans with the save question, the
// title, two windows on one plan, calendar mode, the selections the services get.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/RZDayPicker.h"
#include "dialogs/RZSaveQuestion.h"
#include "host/model/RZVerbs.h"
#include "host/ui/paint/AFXDisplayList.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/model/RZRecipe.h"
#include "host/rtc/RTCPropertyList.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZResources.h"
#include "plan/RZWeekViewDlg.h"
#include "resources/WeekViewResources.h"
#include "selection/RZMenuSelection.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/plan/PlanTableSupport.h"
#include "tests/services/RecordingServices.h"

namespace {

// Adds a host window with two editor windows side by side to the base fixture, whose own table and
// window stay in place. Two editors are needed to see how a change made in one reaches the other.
class WeekViewTest : public PlanTableTest {
 protected:
  void SetUp() override {
    PlanTableTest::SetUp();
    host_ = std::make_unique<HostWindow>(CRect(0, 0, 1300, 700));
    first_ = AddView(CRect(0, 0, 600, 600), 501);
    second_ = AddView(CRect(620, 0, 1220, 600), 502);
    ASSERT_NE(first_, nullptr);
    ASSERT_NE(second_, nullptr);
  }

  void TearDown() override {
    // The host owns both views, so the plain pointers are dropped first and the views go with it.
    // Only then are the plans released, other_ here and plan_ in the base class.
    first_ = second_ = nullptr;
    host_.reset();
    other_ = nullptr;
    PlanTableTest::TearDown();
  }

  // The host takes ownership of the view, and the caller gets a plain pointer that is good only
  // while the host lives. SetUp checks it for null.
  RZWeekViewDlg* AddView(const CRect& rect, unsigned id) {
    return host_->CreateChild(std::make_unique<RZWeekViewDlg>(host_.get()),
                              AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, rect, id});
  }

  static RZRichEdit* Title(RZWeekViewDlg* view) {
    return dynamic_cast<RZRichEdit*>(view->GetDlgItem(kWeekViewTitle));
  }

  // Builds the exact text the robot must meet: the resource string with its first "%s" replaced by
  // the title. The string must contain "%s", since otherwise find returns npos and replace throws.
  static std::string Question(unsigned stringId, const std::string& title) {
    std::string text = RZResources::Instance().LoadString(stringId);
    text.replace(text.find("%s"), 2, title);
    return text;
  }

  // Two stored plans: plan_ ("Semaine", three days) and other_ ("Vacances").
  void MakePlans() {
    plan_ = MakePlan({{{4, {"Soupe"}}}, {{6, {"Gratin"}}}, {{1, {"Pain"}}}}, "Semaine");
    // Both plans are saved as well as committed, so that opening one asks nothing and answering
    // "No" has a stored state to go back to. A failed ASSERT leaves only this helper, not the test
    // that called it.
    ASSERT_EQ(plan_->Save(), 1);
    other_ = MakePlan({{{4, {"Salade"}}}}, "Vacances");
    ASSERT_EQ(other_->Save(), 1);
  }

  std::unique_ptr<HostWindow> host_;
  RZWeekViewDlg* first_ = nullptr;
  RZWeekViewDlg* second_ = nullptr;
  AFXPtrLock<RZPlanner> other_;
};

TEST_F(WeekViewTest, AnEmptyTitleShowsAndTakesTheStoredName) {
  plan_ = MakePlan({{{4, {"Soupe"}}}}, "Semaine 12");
  plan_->SetTitle("");
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  EXPECT_EQ(Title(first_)->GetWindowText(), "Semaine 12");
  // Opening does more than show the stored name: it writes it into the plan's empty title.
  EXPECT_EQ(plan_->GetTitle(), "Semaine 12");
  EXPECT_EQ(first_->GetDayCount(), 1u);

  AFXRobot robot;
  Title(first_)->SetFocus();
  Title(first_)->SetWindowText("");
  // Applies the emptied field to the plan. The stored name must then come back in both places, the
  // plan and the field.
  first_->ApplyTitle();
  EXPECT_EQ(plan_->GetTitle(), "Semaine 12") << "an emptied title takes the stored name back";
  EXPECT_EQ(Title(first_)->GetWindowText(), "Semaine 12");
}

TEST_F(WeekViewTest, TypingTheTitleChangesThePlanAndTheOtherWindowReloadsIt) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  ASSERT_EQ(second_->OpenDocument(plan_.Get()), 1);
  AFXRobot robot;
  // Selecting from 0 to -1 marks the whole title, so the typed text replaces "Semaine" instead of
  // being added to it.
  Title(first_)->SetSel(0, -1);
  robot.Type(Title(first_), "Été");
  EXPECT_EQ(plan_->GetTitle(), "Été");
  // Nothing is done to the second window: it learns of the new title from the plan that both
  // windows show.
  EXPECT_EQ(Title(second_)->GetWindowText(), "Été");
  EXPECT_EQ(Title(first_)->GetWindowText(), "Été");
}

TEST_F(WeekViewTest, SwitchingAfterAnEditAsksAndCancelKeepsTheOldPlan) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  plan_->SetTitle("Semaine modifiée");
  AFXRobot robot;
  // The expected answer is set before OpenDocument, which waits on the question. The question
  // names the title as edited, not as stored.
  robot.ExpectMessageBoxText(Question(RZSaveQuestion::kStrSaveChanges, "Semaine modifiée"), IDCANCEL);
  // 0 means that the switch did not happen; the old plan and its three days must still be in the
  // window.
  EXPECT_EQ(first_->OpenDocument(other_.Get()), 0);
  robot.Verify();
  EXPECT_EQ(first_->GetDocument(), plan_.Get());
  EXPECT_EQ(first_->GetDayCount(), 3u);
}

// "No" drops the changes both when switching and when closing: what shows is what is stored.
TEST_F(WeekViewTest, NoRevertsThePlanWhenSwitchingAndWhenClosing) {
  MakePlans();
  // The first pass leaves the other plan on screen, so the second starts by switching back to
  // plan_. That switch asks nothing because neither plan has changes left by then.
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "query close" : "switch");
    ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
    plan_->GetDay(0)->GetMenu(0)->GetItem(0)->SetText("Changé");
    ASSERT_TRUE(plan_->IsModified());
    AFXRobot robot;
    robot.ExpectMessageBoxText(Question(RZSaveQuestion::kStrSaveChanges, "Semaine"), IDNO);
    // Both ways of leaving give 1 after "No". The item must read "Soupe" again, which shows that
    // the plan itself was reverted and not merely closed.
    EXPECT_EQ(closing ? first_->QueryClose() : first_->OpenDocument(other_.Get()), 1);
    robot.Verify();
    EXPECT_FALSE(plan_->IsModified());
    EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(0)->GetText(), "Soupe");
  }
}

TEST_F(WeekViewTest, APlanMerelyShownAsksNothing) {
  MakePlans();
  AFXRobot robot;
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  ASSERT_EQ(first_->OpenDocument(other_.Get()), 1);
  EXPECT_EQ(first_->QueryClose(), 1);
  // The robot was given no answers. Showing a plan must therefore not mark it as modified, not
  // even by filling in its title.
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
}

TEST_F(WeekViewTest, ANeverStoredPlanOffersOnlyToLeaveItUnsaved) {
  // MakePlan is not used here because it commits the plan, and this case needs one that was never
  // stored. The nonzero status checked below confirms it.
  plan_ = dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Brouillon", "", 1).Get());
  ASSERT_TRUE(plan_);
  plan_->InsertDay(-1);
  ASSERT_NE(plan_->GetStatus(), 0);
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  plan_->SetTitle("Brouillon 2");
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZSaveQuestion::kStrCannotSave, "Brouillon 2"), IDCANCEL);
  EXPECT_EQ(first_->Close(true), 0);
  robot.Verify();
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  // There is no Yes or No here: OK leaves the plan unsaved and Cancel, given above, keeps the
  // window open, which is why Close returned 0.
  EXPECT_EQ(robot.GetLastMessageBox()->buttons, (std::vector<int>{IDOK, IDCANCEL}));
}

TEST_F(WeekViewTest, CalendarModeHidesTheHeaderAndServesTheShownDays) {
  RecordingServices services;
  services.Offer(kDayplanSel, vAddSList);
  AFXPtrLock<RZCalendar> calendar = dynamic_cast<RZCalendar*>(
      RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1).Get());
  ASSERT_TRUE(calendar);
  // Rounds down to the start of the day, as integer division drops the rest: with 86400 seconds in
  // a day, 100000 becomes 86400. The loop then adds whole days to it.
  const long today = RZClock::Instance().Today() / kCalendarSecondsPerDay * kCalendarSecondsPerDay;
  for (int d = 0; d < 2; ++d) {
    AFXPtrLock<RZDay> day = calendar->GetDay(today + d * kCalendarSecondsPerDay);
    AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
    meal->SetCourse(4, "");
    meal->AddItem(-1)->SetText("Plat");
    // In calendar mode the window shows the days it was handed, so they are inserted before the
    // calendar is opened.
    first_->InsertDay(-1, day.Get());
  }
  first_->SetCalendarMode(true);
  ASSERT_EQ(first_->OpenDocument(calendar.Get()), 1);
  for (unsigned id : {kWeekViewTitleLabel, kWeekViewTitle, kWeekViewQuantityButton}) {
    EXPECT_FALSE(first_->GetDlgItem(id)->IsWindowVisible()) << id;
  }
  EXPECT_FALSE(first_->CanAddToFavourites());
  EXPECT_TRUE(first_->CanAddTo()) << "nothing selected: all shown days";
  first_->AddToShoppingList();
  ASSERT_EQ(services.runs.size(), 1u);
  EXPECT_EQ(services.runs[0].subjectKind, kDayplanSel);
  // With nothing selected, both shown days go to the service together, in one section.
  ASSERT_EQ(services.runs[0].sections.size(), 1u);
  EXPECT_EQ(services.runs[0].sections[0].size(), 2u);

  // Only item lines: neither a menu nor a day, and the calendar has no plan to give.
  RZListTable* table = first_->GetTable();
  table->UnselectAllCells();
  table->SelectRow(3, true);  // day, meal, item
  ASSERT_EQ(table->GetRowObjectTag(AFXCell(3, RZListTable::kTextCol)), kMenuItem);
  EXPECT_FALSE(first_->CanAddTo());
  first_->AddToShoppingList();
  // The count is still one: the call with only an item selected started no service.
  EXPECT_EQ(services.runs.size(), 1u);
}

TEST_F(WeekViewTest, ShoppingListOfAPlanGetsTheMealsOrTheWholePlan) {
  RecordingServices services;
  // Three kinds of subject are offered because each of the three calls below passes another one: a
  // plan selection, the plan itself and a selection of meals.
  services.Offer(kMenuSel, vAddSList);
  services.Offer(kMealplanSel, vAddSList);
  services.Offer(kMealplanTag, vAddSList);
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  RZListTable* table = first_->GetTable();
  // Rows: day 1, meal, Soupe, new item, day 2, meal, Gratin, new item, ...
  table->UnselectAllCells();
  first_->AddToShoppingList();
  table->SelectRow(3, true);
  first_->AddToShoppingList();
  table->UnselectAllCells();
  // Rows 2 and 6 are the meals of days 1 and 2. Although they come from different days, they must
  // arrive in one section, in row order.
  table->SelectRow(2, true);
  table->SelectRow(6, true);
  first_->AddToShoppingList();
  ASSERT_EQ(services.runs.size(), 3u);
  EXPECT_EQ(services.runs[0].subjectKind, kMealplanSel) << "nothing selected";
  EXPECT_EQ(services.runs[0].sections, (std::vector<std::vector<RZRTCObject*>>{{plan_.Get()}}));
  EXPECT_EQ(services.runs[1].subject, static_cast<AFXSubject*>(plan_.Get())) << "only an item";
  EXPECT_EQ(services.runs[2].subjectKind, kMenuSel);
  const std::vector<std::vector<RZRTCObject*>> meals = {
      {plan_->GetDay(0)->GetMenu(0).Get(), plan_->GetDay(1)->GetMenu(0).Get()}};
  EXPECT_EQ(services.runs[2].sections, meals);
}

// A selection that starts with a day and goes on to a meal of another day holds only days.
TEST_F(WeekViewTest, ALinesSelectionHoldsOnlyTheFirstObjectsKind) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  RZListTable* table = first_->GetTable();
  table->UnselectAllCells();
  table->SelectRow(1, true);
  // Each day has four rows here, so row 6 is the meal of day 2. The day on row 1 comes first and
  // sets the kind, and the meal is left out.
  table->SelectRow(6, true);
  RTCRCPtr<RZSimpleSelection> held = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(plan_.Get()));
  first_->FillSelection(*held);
  EXPECT_EQ(held->GetObjectType(), kDayplanSel);
  ASSERT_EQ(held->GetSectionCount(), 1);
  RTCRCPtr<RTCSortSectionList> section = held->GetSectionAt(0);
  ASSERT_EQ(section->GetCount(), 1);
  EXPECT_EQ(section->GetObjectTypeAt(0), kDayplan);
}

TEST_F(WeekViewTest, PageDesignHandsOverTheDaysThatAreNotEmptyWithTheirTitles) {
  RecordingServices services;
  services.Offer(kMealplanTag, vPageDesign);
  // The two empty days lie in the middle, so that a gap has to be skipped between the days handed
  // over.
  plan_ = MakePlan({{{4, {"Soupe"}}}, {}, {}, {{6, {"Gratin"}}}}, "Semaine");
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  ASSERT_TRUE(first_->CanPageDesign());
  first_->PageDesign();
  ASSERT_EQ(services.runs.size(), 1u);
  // Each day has a section of its own here, unlike the shopping list, which puts its objects into
  // one.
  const std::vector<std::vector<RZRTCObject*>> days = {{plan_->GetDay(0).Get()}, {plan_->GetDay(3).Get()}};
  EXPECT_EQ(services.runs[0].sections, days);
  // The same fill, as the service's selection was made.
  AFXPtrLock<RZMenuSelection> selection = new RZMenuSelection(AFXPtrLock<RZRTCObject>(plan_.Get()));
  // The appendix is attached before the fill, which then has to give it the recipes' kind, as
  // checked at the end.
  selection->SetAppendixSelection(new RZSimpleSelection(AFXPtrLock<RZRTCObject>(plan_.Get())));
  first_->FillDaysSelection(*selection);
  ASSERT_EQ(selection->GetSectionCount(), 2);
  std::vector<std::string> titles;
  for (int s = 0; s < 2; ++s) {
    std::string title;
    selection->GetSectionAt(s)->GetTitle(title);
    titles.push_back(title);
  }
  // The titles keep the days' places in the plan: the second section is day 4 of 4 and not 2 of 2,
  // although only two days are passed on.
  EXPECT_EQ(titles, (std::vector<std::string>{"Jour 1 sur 4", "Jour 4 sur 4"}));
  ASSERT_NE(selection->GetAppendixSelection(), nullptr);
  EXPECT_EQ(selection->GetAppendixSelection()->GetObjectType(), kAppendixRecipes);
}

// A save the host refuses keeps the person on the plan, with the host's reason.
TEST_F(WeekViewTest, ARefusedSaveKeepsThePlanOnScreenAndSaysWhy) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  // A line nesting as deep as a list may on its own stands too deep in the plan's store.
  AFXPtrLock<RZMenuItem> line = plan_->GetDay(0)->GetMenu(0)->GetItem(0);
  RTCPropertyList* level = &line->EditPropertyList();
  // Starts at 1 because the line's own list is the first level. With a limit of 4, three lists
  // would be added and the line would be exactly 4 deep, within the limit until the lists of the
  // plan around it are counted.
  for (int i = 1; i < kRTCMaxListDepth; ++i) level = &level->Ensure(kNotesTag, 0).MakeList();
  line->Changed();
  ASSERT_EQ(plan_->Commit(0), 0);
  // The refused commit supplies the reason, which is kept to be compared with the message the
  // person gets later.
  const std::string reason = plan_->GetLastError();
  ASSERT_NE(reason.find("levels deep"), std::string::npos) << reason;
  ASSERT_TRUE(plan_->IsModified());
  AFXRobot robot;
  robot.ExpectMessageBoxText(Question(RZSaveQuestion::kStrSaveChanges, "Semaine"), IDYES);
  // The order counts: first the question, answered with "Yes", then the reason for the failed
  // save. The window must then stay on the plan, and the same pair is expected again when closing.
  robot.ExpectMessageBoxText(reason, IDOK);
  EXPECT_EQ(first_->OpenDocument(other_.Get()), 0);
  robot.Verify();
  EXPECT_EQ(first_->GetDocument(), plan_.Get());
  EXPECT_TRUE(plan_->IsModified()) << "the changes stay";
  robot.ExpectMessageBoxText(Question(RZSaveQuestion::kStrSaveChanges, "Semaine"), IDYES);
  robot.ExpectMessageBoxText(reason, IDOK);
  EXPECT_EQ(first_->QueryClose(), 0);
  robot.Verify();
}

// The caret row counts only when no rows are selected; otherwise the selection decides and the
// caret row is left at 0.
struct QuantityButtonCase {
  const char* name;
  std::vector<unsigned> selectedRows;  // none: the caret goes to the text cell of `caretRow`
  unsigned caretRow;
  const char* label;
};

// GoogleTest finds this function by the type of its argument and shows the name instead of the
// struct's bytes.
void PrintTo(const QuantityButtonCase& c, std::ostream* out) { *out << c.name; }

class WeekViewQuantityButtonTest : public WeekViewTest, public testing::WithParamInterface<QuantityButtonCase> {};

// Rows: day 1, meal (dinner), an ingredient, a recipe line, the new-item row.
TEST_P(WeekViewQuantityButtonTest, FollowsTheCaretLineOrTheSelection) {
  plan_ = MakePlan({{{6, {"Sel", "Quiche"}}}}, "Semaine");
  AFXPtrLock<RZMenu> meal = plan_->GetDay(0)->GetMenu(0);
  meal->GetItem(0)->SetType('I');
  meal->GetItem(1)->SetType('R');
  const AFXPtrLock<RZRecipe> recipe = MakeRecipe("Quiche");
  // The second item becomes a recipe line that points to a real recipe, while the first stays a
  // plain ingredient. This is the difference the button's label depends on.
  meal->GetItem(1)->SetEmbeddedRecipe(recipe->GetPersistentReference());
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  RZListTable* table = first_->GetTable();
  if (GetParam().selectedRows.empty()) {
    table->MoveEditor(AFXCell(GetParam().caretRow, RZListTable::kTextCol));
  } else {
    for (unsigned row : GetParam().selectedRows) table->SelectRow(row, true);
  }
  // The button's text and state are brought up to date in idle time, so they are read only after
  // one idle round.
  AFXEventQueue::Instance().Idle();
  CWnd* button = first_->GetDlgItem(kWeekViewQuantityButton);
  EXPECT_EQ(button->GetWindowText(), GetParam().label);
  EXPECT_TRUE(button->IsWindowEnabled());
  // Rows start at 1, so cell (0, 0) takes the editor off the lines before the windows are torn
  // down.
  table->MoveEditor(AFXCell(0, 0));
}

// An ingredient line asks for a quantity, while a recipe line and a meal row ask for servings. The
// last case selects row 2, the dinner, to cover the path through the selection.
INSTANTIATE_TEST_SUITE_P(Lines, WeekViewQuantityButtonTest,
                         testing::Values(QuantityButtonCase{"ingredient", {}, 3, "Définir la quantité"},
                                         QuantityButtonCase{"recipe", {}, 4, "Définir les portions"},
                                         QuantityButtonCase{"meal_rows", {2}, 0, "Définir les portions"}),
                         [](const testing::TestParamInfo<QuantityButtonCase>& info) { return info.param.name; });

// The insertion commands are the table's, and offered only while it has the focus.
TEST_F(WeekViewTest, InsertionIsOfferedOnlyWhileTheTableHasTheFocus) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  RZListTable* table = first_->GetTable();
  // The caret stays in day 1 throughout, and only the focus moves. That day is also what decides
  // which meals may still be inserted.
  table->SetCaretCell(AFXCell(3, RZListTable::kTextCol));  // Soupe, in the lunch of day 1
  Title(first_)->SetFocus();
  EXPECT_FALSE(first_->CanInsertNewDay());
  EXPECT_FALSE(first_->CanInsertMeal(1));
  table->SetFocus();
  EXPECT_TRUE(first_->CanInsertNewDay());
  EXPECT_TRUE(first_->CanInsertMeal(1)) << "day 1 has no breakfast";
  EXPECT_FALSE(first_->CanInsertMeal(4)) << "day 1 has its lunch";
  // 0 and 9 lie outside the courses that can be inserted, so they are refused although day 1 has
  // no such meal.
  EXPECT_FALSE(first_->CanInsertMeal(0));
  EXPECT_FALSE(first_->CanInsertMeal(9));
}

// Each picture beside a column caption is drawn, and its tool lies over it with its tip.
TEST_F(WeekViewTest, ThePicturesBesideTheCaptionsCarryTheirTips) {
  // Painting comes first because it also registers the tools; the tip window is examined only
  // afterwards.
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*first_);
  std::vector<CRect> pictures;
  for (const AFXDisplayOp& op : painted.Ops()) {
    if (op.kind == AFXOpKind::kPicture) pictures.push_back(op.rect);
  }
  ASSERT_EQ(pictures.size(), 2u) << "one picture per caption";
  const CToolTipCtrl& tips = first_->GetToolTip();
  EXPECT_EQ(tips.GetToolCount(), 2);
  const std::pair<unsigned, unsigned> tools[] = {{kWeekViewLinesTool, kStrWeekViewLinesTip},
                                                 {kWeekViewServingsTool, kStrWeekViewServingsTip}};
  for (const auto& [tool, tip] : tools) {
    EXPECT_EQ(tips.GetToolText(first_, tool), RZResources::Instance().LoadString(tip)) << tool;
  }
  // A second painting registers the tools again rather than adding more.
  (void)AFXWindowPainter::Snapshot(*first_);
  EXPECT_EQ(tips.GetToolCount(), 2);
  // The mouse resting on the first picture is over the lines tool.
  AFXRobot robot;
  // The point comes from the picture as it was painted, so this checks that the tool's area really
  // lies over the drawing.
  robot.MoveMouse(first_, pictures[0].CenterPoint());
  CWnd* window = nullptr;
  unsigned id = 0;
  ASSERT_TRUE(tips.GetHoveredTool(&window, &id));
  EXPECT_EQ(id, kWeekViewLinesTool);
  for (CWnd* label : {first_->GetDlgItem(kWeekViewItemLabel), first_->GetDlgItem(kWeekViewServingsLabel)}) {
    const CRect caption = label->GetRectInParent();
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const CRect& p) {
      // The picture must end where the caption begins or before, and their heights must overlap. A
      // picture from 10 to 26 and a caption from 12 to 24 pass, since 10 is less than 24 and 26
      // more than 12.
      return p.right <= caption.left && p.top < caption.bottom && p.bottom > caption.top;
    })) << "a picture stands left of " << label->GetWindowText();
  }
}

TEST_F(WeekViewTest, TheWindowIsPaintedInThePreferencesBackgroundColour) {
  RZPreferences::Instance().SetColor(kPrefBackgroundColor, 0x00305070);
  // A new view is made after the preference is set, because the two views of the fixture were
  // created before it.
  RZWeekViewDlg* view = AddView(CRect(0, 620, 600, 1220), 503);
  ASSERT_NE(view, nullptr);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*view);
  const CRect client = view->GetClientRect();
  const std::vector<const AFXDisplayOp*> fills = painted.FindFills(0x00305070);
  // A single fill has to cover the whole client area; several smaller ones that cover it together
  // would not pass.
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const AFXDisplayOp* fill) {
    return fill->rect.left <= client.left && fill->rect.top <= client.top && fill->rect.right >= client.right &&
           fill->rect.bottom >= client.bottom;
  })) << "the whole client area in the background colour";
}

// A picker that answers the plan day it is given.
class FixedPlanDay : public RZDayPicker {
 public:
  explicit FixedPlanDay(int index) : index_(index) {}
  // Answers nothing for a calendar, so the picker is of use only with a plan.
  std::optional<long> PickCalendarDay(CWnd* /*parent*/) override { return std::nullopt; }
  std::optional<int> PickPlanDay(CWnd* /*parent*/, int /*dayCount*/) override { return index_; }

 private:
  int index_;
};

// The Meals window's menu and plan go through the table to the picked day, and the insertion
// commands run while the table has the focus.
TEST_F(WeekViewTest, AddingAndInsertingGoThroughTheTable) {
  MakePlans();
  ASSERT_EQ(first_->OpenDocument(plan_.Get()), 1);
  // The index counts from 0, so 1 is the day with Gratin's dinner. The lunch has another course
  // and is therefore added beside it, giving two meals.
  FixedPlanDay secondDay(1);
  first_->SetDayPicker(&secondDay);
  AFXPtrLock<RZMenu> lunch = MakeMenu("Midi", 4);
  lunch->SetCourse(4, "x");
  lunch->AddItem(-1)->SetText("Potage");
  EXPECT_TRUE(first_->AddMenu(lunch.Get()));
  AFXPtrLock<RZDay> day = plan_->GetDay(1);
  ASSERT_EQ(day->GetMenuCount(), 2) << "the added lunch and Gratin's dinner";
  EXPECT_FALSE(first_->AddMenu(nullptr));
  // The other plan has one day, and the plan grows from three days to four.
  EXPECT_TRUE(first_->AddPlan(other_.Get()));
  EXPECT_EQ(plan_->GetLastDay(), 4) << "the other plan's day laid from the picked day";
  EXPECT_EQ(first_->GetDayCount(), 4u) << "the window shows the new day";

  // Insertion needs the focus on the table, and the caret is then put on the row of day 1. The
  // same call after the focus moves to the title must leave the count at five.
  first_->GetTable()->SetFocus();
  first_->GetTable()->SetCaretCell(AFXCell(1, RZListTable::kTextCol));
  first_->InsertNewDay();
  EXPECT_EQ(plan_->GetLastDay(), 5);
  Title(first_)->SetFocus();
  first_->InsertNewDay();
  EXPECT_EQ(plan_->GetLastDay(), 5) << "not while the title has the focus";
}

}  // namespace
