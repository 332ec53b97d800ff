// What the table base draws in the shared columns: the kind icons, the row-number buttons
// raised and pressed, and the text of a line with the portions of a stand-alone menu's
// recipes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/model/RZDay.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/paint/AFXDisplayList.h"
#include "tests/table/BaseTableSupport.h"

namespace {

constexpr unsigned kNumberColumn = ItemsTable::kNumberCol;
constexpr unsigned kKindColumn = ItemsTable::kKindCol;
constexpr unsigned kTextColumn = ItemsTable::kTextCol;

class TableBaseDrawTest : public BaseTableTest {
 protected:
  // What drawing one cell of the table puts in a display list.
  AFXDisplayList Draw(unsigned row, unsigned col) {
    CRect rect;
    // The cell must have a rectangle in the window; drawing into an empty one would make the later
    // checks fail for the wrong reason.
    EXPECT_TRUE(table_->GetLocalCellRect(AFXCell(row, col), rect));
    // The device context records what is drawn instead of painting it, and TakeDisplayList hands
    // over the record, so nothing here needs a visible window.
    CDC dc;
    table_->DrawCell(dc, AFXCell(row, col), rect, false);
    return dc.TakeDisplayList();
  }
  CRect CellRect(unsigned row, unsigned col) {
    CRect rect;
    table_->GetLocalCellRect(AFXCell(row, col), rect);
    return rect;
  }
  // The pointers refer into the list's own operations. The list has to be kept in a variable for
  // as long as they are used, as the callers do.
  static std::vector<const AFXDisplayOp*> Pictures(const AFXDisplayList& list) {
    std::vector<const AFXDisplayOp*> pictures;
    for (const AFXDisplayOp& op : list.Ops()) {
      if (op.kind == AFXOpKind::kPicture) pictures.push_back(&op);
    }
    return pictures;
  }
};

struct KindIconCase {
  const char* name;
  char kind;
  int link;
  int icon;  // 0: none
};

std::ostream& operator<<(std::ostream& out, const KindIconCase& c) { return out << c.name; }

class KindIconTest : public TableBaseDrawTest, public ::testing::WithParamInterface<KindIconCase> {};

TEST_P(KindIconTest, TheKindCellShowsTheIconOfTheLinesKindCentredOnItsBackground) {
  const KindIconCase& c = GetParam();
  AddLine(c.kind, "Ligne")->SetIngredientLink(c.link);
  const AFXDisplayList list = Draw(1, kKindColumn);
  const CRect rect = CellRect(1, kKindColumn);
  // Stops the test before Ops()[0] is read from an empty list.
  ASSERT_FALSE(list.Empty());
  // The background is drawn first and covers the whole cell; drawn later, it would cover the icon.
  EXPECT_EQ(list.Ops()[0].kind, AFXOpKind::kFill);
  EXPECT_EQ(list.Ops()[0].rect, rect);
  EXPECT_EQ(list.Ops()[0].color, kRowBack);
  const std::vector<const AFXDisplayOp*> pictures = Pictures(list);
  // A line without kind gets the background and nothing on top of it, so there is no picture to
  // compare.
  if (c.icon == 0) {
    EXPECT_TRUE(pictures.empty());
    return;
  }
  ASSERT_EQ(pictures.size(), 1u);
  const AfxCanvas& icon = table_->icons[c.icon];
  // The image itself is compared, not its size, because several icons could share the same
  // dimensions.
  EXPECT_EQ(pictures[0]->image, icon.GetImage());
  EXPECT_EQ(pictures[0]->rect.CenterPoint(), rect.CenterPoint());
}

// An ingredient has three icons depending on its link: 10601 with none, 10616 with link 12, and
// 10617 when its nutrition function was removed. The other kinds have one icon each.
INSTANTIATE_TEST_SUITE_P(Kinds, KindIconTest,
                         ::testing::Values(KindIconCase{"ingredient", 'I', 0, 10601},
                                           KindIconCase{"linked_ingredient", 'I', 12, 10616},
                                           KindIconCase{"ingredient_without_nutrition", 'I', kNutritionRemoved, 10617},
                                           KindIconCase{"recipe", 'R', 0, 10604},
                                           KindIconCase{"subtitle", 'S', 0, 10607},
                                           KindIconCase{"text", 'T', 0, 10600},
                                           KindIconCase{"no_kind", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseDrawTest, ASelectedKindCellHasTheRowsSelectedBackgroundAndTheIconKeepsItsPlace) {
  AddLine('T', "Ligne");
  table_->SelectRow(1, true);
  // Drawn here without the Draw helper, because the same device context must still be open for the
  // fill that follows.
  CDC dc;
  const CRect rect = CellRect(1, kKindColumn);
  table_->DrawCell(dc, AFXCell(1, kKindColumn), rect, false);
  // Painting after the icon leaves the icon's pixels alone.
  dc.FillSolidRect(rect, RGB(1, 2, 3));
  const AFXDisplayList list = dc.TakeDisplayList();
  EXPECT_EQ(list.Ops()[0].color, kRowSelected);
  const std::vector<const AFXDisplayOp*> pictures = Pictures(list);
  ASSERT_EQ(pictures.size(), 1u);
  // The colour is one that the cell does not use, so the fills found are those of the later
  // painting. It comes out as pieces around the icon, none of which may touch the picture.
  for (const AFXDisplayOp* fill : list.FindFills(RGB(1, 2, 3))) {
    EXPECT_FALSE(fill->rect.Intersects(pictures[0]->rect));
  }
  // Guards the loop above, which would also pass if the fill had been dropped altogether.
  EXPECT_FALSE(list.FindFills(RGB(1, 2, 3)).empty());
}

TEST_F(TableBaseDrawTest, TheRowNumberIsARaisedButtonThatShowsPressedWhenSelected) {
  const RZPreferences& prefs = RZPreferences::Instance();
  // The expected edges come from the preferences, resolved to plain colours as they appear in the
  // display list, so the test follows the configured frame colours.
  const COLORREF light = AFXResolveColor(prefs.GetColor(kPrefFrameLightColor));
  const COLORREF dark = AFXResolveColor(prefs.GetColor(kPrefFrameDarkShadowColor));
  // No line was added: the number is drawn from the row's position, so an empty row 3 shows it
  // too.
  const CRect rect = CellRect(3, kNumberColumn);
  const CRect topEdge(rect.left, rect.top, rect.right - 1, rect.top + 1);

  AFXDisplayList raised = Draw(3, kNumberColumn);
  EXPECT_EQ(raised.Ops()[0].color, kButton);
  ASSERT_NE(raised.FindText("3"), nullptr);
  EXPECT_EQ(raised.FindText("3")->color, RGB(0, 0, 0));
  EXPECT_EQ(raised.FindText("3")->font.GetFace(), "Display");
  // Looks for a fill one pixel high that starts at the cell's top left corner. The right end is
  // left out, so the exact meeting of the edges at the corner does not matter.
  auto topIs = [&topEdge](const AFXDisplayList& list, COLORREF color) {
    for (const AFXDisplayOp* fill : list.FindFills(color)) {
      if (fill->rect.top == topEdge.top && fill->rect.left == topEdge.left && fill->rect.Height() == 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(topIs(raised, light));

  table_->SelectRow(3, true);
  AFXDisplayList pressed = Draw(3, kNumberColumn);
  EXPECT_EQ(pressed.Ops()[0].color, kPressed);
  EXPECT_TRUE(topIs(pressed, dark));
  // A pressed button swaps its edges, so the light colour must be gone from the top. It may still
  // be used elsewhere in the cell, which is why the position is checked and not just the colour.
  EXPECT_FALSE(topIs(pressed, light));
  ASSERT_NE(pressed.FindText("3"), nullptr);
}

TEST_F(TableBaseDrawTest, TheTextIsDrawnInTheRowsFontAndColourInsideTheMargins) {
  // The ampersand must come out as typed. Windows text drawing takes it as a mark to underline the
  // next letter unless told otherwise, and the line would then lose it.
  AddLine('T', "Pain & beurre");
  const AFXDisplayList list = Draw(1, kTextColumn);
  EXPECT_EQ(list.Ops()[0].color, kRowBack);
  const AFXDisplayOp* text = list.FindText("Pain & beurre");
  ASSERT_NE(text, nullptr) << list.DescribeTexts();
  EXPECT_EQ(text->color, kTextColor);
  EXPECT_EQ(text->font.GetFace(), "Display");
  const CRect rect = CellRect(1, kTextColumn);
  EXPECT_EQ(text->rect.left, rect.left + table_->GetCellMargins().left);
  EXPECT_EQ(text->rect.top, rect.top + table_->GetCellMargins().top);
}

TEST_F(TableBaseDrawTest, TheEditedCellShowsOnlyItsBackgroundUnderTheEditor) {
  AddLine('T', "Pain");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  ASSERT_TRUE(table_->IsEditorVisible());
  const AFXDisplayList list = Draw(1, kTextColumn);
  EXPECT_EQ(list.FindText("Pain"), nullptr);
  // The single operation left is the background. Text drawn under the editor could show around it
  // or flicker while the user types.
  EXPECT_EQ(list.Size(), 1u);
}

struct PortionsCase {
  const char* name;
  // Here -1 means that the test leaves the divisor unset, so the line falls back on its menu's
  // servings.
  int divisor;
  bool inADay;
  const char* shown;
};

std::ostream& operator<<(std::ostream& out, const PortionsCase& c) { return out << c.name; }

class PortionsTest : public TableBaseDrawTest, public ::testing::WithParamInterface<PortionsCase> {};

TEST_P(PortionsTest, ARecipeLineOfAStandAloneMenuShowsItsPortions) {
  const PortionsCase& c = GetParam();
  // Declared outside the branch so that the plan outlives it; the meal and the table still depend
  // on it further down.
  AFXPtrLock<RZRTCObject> plan;
  AFXPtrLock<RZMenu> menu = menu_;
  if (c.inADay) {
    plan = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1);
    auto* planner = dynamic_cast<RZPlanner*>(plan.Get());
    ASSERT_NE(planner, nullptr);
    menu = planner->GetDay(0)->AddMenu(-1);
    // The same 4 servings as the stand-alone menu, so the place of the menu is what makes the
    // difference.
    menu->SetServings(4);
    table_->SetDocument(menu);
  }
  AFXPtrLock<RZMenuItem> line = menu->AddItem(-1);
  line->SetType('R');
  line->SetText("Tarte Tatin");
  if (c.divisor != -1) line->SetPortionDivisor(c.divisor);
  // Changing an item sends no notice by itself, so the table has to be told to read the new line.
  table_->FillRows();
  const AFXDisplayList list = Draw(1, kTextColumn);
  EXPECT_NE(list.FindText(c.shown), nullptr) << list.DescribeTexts();
  // The table outlives this function, while the plan and the menu are held by locals, so it gives
  // up its document first.
  table_->SetDocument(nullptr);
}

// Divisor 6 gives "(6)", and an unset one gives the menu's 4 as "(4)". In a meal of a day the name
// stands alone, even with a divisor of 6.
INSTANTIATE_TEST_SUITE_P(Menus, PortionsTest,
                         ::testing::Values(PortionsCase{"own_divisor", 6, false, "Tarte Tatin (6)"},
                                           PortionsCase{"menu_servings", -1, false, "Tarte Tatin (4)"},
                                           PortionsCase{"meal_of_a_day", 6, true, "Tarte Tatin"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
