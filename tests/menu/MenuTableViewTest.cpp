// The menu table on screen: what its cells draw, how the row numbers select rows, the keys
// that move the editor and leave the table, and the tooltips of its cells.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/menu/MenuTableSupport.h"

namespace {

using MenuTableViewTest = MenuTableTest;

// A cell the table cannot place records a failure but does not stop the test, since EXPECT_TRUE is
// not fatal. The caller goes on with whatever the rectangle then holds, so the first failure
// reported is the one to read.
CRect CellRect(const RZMenuTable& table, unsigned row, unsigned col) {
  CRect rect;
  EXPECT_TRUE(table.GetLocalCellRect(AFXCell(row, col), rect));
  return rect;
}

// The match is exact on all four sides: a fill that is larger than the rectangle, or that covers
// it in several pieces, does not count.
bool HasFill(const std::vector<const AFXDisplayOp*>& fills, const CRect& rect) {
  for (const AFXDisplayOp* op : fills) {
    if (op->rect == rect) return true;
  }
  return false;
}

// --- Drawing ---

TEST_F(MenuTableViewTest, ThePopUpColumnShowsTheArrowOnTheWindowBackground) {
  AddTextLines({"Pain"});
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*table_);
  const CRect cell = CellRect(*table_, 1, kPopup);
  EXPECT_TRUE(HasFill(list.FindFills(kWindowBack), cell));
  bool arrow = false;
  for (const AFXDisplayOp& op : list.Ops()) {
    if (op.kind != AFXOpKind::kPicture || op.rect.left != cell.left) continue;
    // The arrow may have any height, as its expected top is worked out from its own size. In a
    // cell with top 20 and height 21, a picture 10 high must start at 20 + (21 - 10) / 2 = 25, the
    // half pixel being dropped. A picture without width is not taken for an arrow.
    arrow |= op.rect.top == cell.top + (cell.Height() - op.rect.Height()) / 2 && op.rect.Width() > 0;
  }
  EXPECT_TRUE(arrow) << "the arrow at the cell's left edge, centred";
}

// Whether dotted fills in the grid colour on the row background cover `line` (a fill may
// come in pieces where the clip region was cut, around a kind icon).
bool DottedLineCovers(const AFXDisplayList& list, const CRect& line) {
  // Each pixel is tested on its own, so pieces of fill that only together make up the line are
  // enough. Right and bottom are exclusive, and an empty rectangle counts as covered because no
  // pixel is tested.
  for (int y = line.top; y < line.bottom; ++y) {
    for (int x = line.left; x < line.right; ++x) {
      bool covered = false;
      for (const AFXDisplayOp& op : list.Ops()) {
        covered |= op.kind == AFXOpKind::kFill && op.pattern && op.color == MenuTableTest::kGrid &&
                   op.back == MenuTableTest::kRowBack && op.rect.PtInRect(CPoint(x, y));
      }
      if (!covered) return false;
    }
  }
  return true;
}

TEST_F(MenuTableViewTest, KindAndTextCellsGetDottedGridLinesAlongTheirBottomAndRight) {
  AddLines({{'I', "Sel"}});
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*table_);
  for (unsigned col : {kKind, kText}) {
    const CRect cell = CellRect(*table_, 1, col);
    // The lines are the last pixel row and column inside the cell. For a cell from (0, 20) to (50,
    // 40) they are (0, 39, 50, 40) and (49, 20, 50, 40).
    EXPECT_TRUE(DottedLineCovers(list, CRect(cell.left, cell.bottom - 1, cell.right, cell.bottom))) << col;
    EXPECT_TRUE(DottedLineCovers(list, CRect(cell.right - 1, cell.top, cell.right, cell.bottom))) << col;
  }
  const CRect number = CellRect(*table_, 1, kNumber);
  EXPECT_FALSE(DottedLineCovers(list, CRect(number.right - 1, number.top, number.right, number.bottom)))
      << "the row-number buttons have none";
}

TEST_F(MenuTableViewTest, RowsShowTheirNumberAndTheirTextWithTheRecipesPortions) {
  // The recipe is made before the lines, so that one named "Tarte" exists when the 'R' line of
  // that name is added.
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  AddLines({{'T', "Pain"}, {'R', "Tarte"}});
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*table_);
  EXPECT_NE(list.FindText("1"), nullptr) << list.DescribeTexts();
  EXPECT_NE(list.FindText("2"), nullptr);
  EXPECT_NE(list.FindText("Pain"), nullptr);
  EXPECT_NE(list.FindText("Tarte (4)"), nullptr) << "a menu on its own shows its servings";
}

TEST_F(MenuTableViewTest, TheSpaceBelowTheLastRowTakesTheRowsBackground) {
  // The window is made 60 pixels taller than the rows, which leaves a strip below the last one to
  // be painted.
  table_->MoveWindow(CRect(0, 0, 375, table_->GetTableHeight() + 60));
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*table_);
  bool below = false;
  // Only a fill that starts at or under the end of the rows counts; the background of a row itself
  // starts higher up and proves nothing about the strip.
  for (const AFXDisplayOp* op : list.FindFills(kRowBack)) below |= op->rect.top >= table_->GetTableHeight();
  EXPECT_TRUE(below);
}

// --- Selecting rows by their numbers ---

TEST_F(MenuTableViewTest, ShiftClickingDownwardsSelectsThePopUpCellsThatKeepTheSelection) {
  AddTextLines({"a", "b", "c", "d", "e", "f", "g"});
  AFXRobot robot;
  robot.Click(table_, At(3, kNumber));
  robot.Click(table_, At(6, kNumber), MK_SHIFT);
  EXPECT_EQ(table_->GetAnchorRow(), 3u);
  // The seven lines fill rows 1 to 7. Reading on to row 8 checks that the selection ends at row 6
  // on one side as it begins at row 3 on the other.
  for (unsigned row = 1; row <= 8; ++row) {
    const bool in = row >= 3 && row <= 6;
    for (unsigned col = 1; col <= 4; ++col) EXPECT_EQ(table_->CellIsSelected(AFXCell(row, col)), in) << row << "," << col;
  }
  // The answer to the pop-up menu is set up before the click, because the click is what opens the
  // menu.
  robot.ChoosePopupItem(0);
  robot.Click(table_, At(4, kPopup));
  robot.Verify();
  EXPECT_EQ(robot.GetPopups().size(), 1u);
  for (unsigned row = 3; row <= 6; ++row) EXPECT_TRUE(table_->CellIsSelected(AFXCell(row, kText))) << row;
}

TEST_F(MenuTableViewTest, ShiftClickingUpwardsLeavesThePopUpCellsSoTheArrowUnselects) {
  AddTextLines({"a", "b", "c", "d", "e", "f", "g"});
  AFXRobot robot;
  robot.Click(table_, At(6, kNumber));
  robot.Click(table_, At(3, kNumber), MK_SHIFT);
  // The anchor is row 6 here, and the range reaches the same rows 3 to 6 as in the downward case,
  // but without their pop-up cells. The arrow clicked in row 4 is therefore an unselected cell,
  // and that click clears the whole selection.
  for (unsigned row = 3; row <= 6; ++row) {
    EXPECT_FALSE(table_->CellIsSelected(AFXCell(row, kPopup))) << row;
    for (unsigned col = kNumber; col <= 4; ++col) EXPECT_TRUE(table_->CellIsSelected(AFXCell(row, col))) << row;
  }
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(2, kNumber)));
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(7, kNumber)));
  robot.ChoosePopupItem(0);
  robot.Click(table_, At(4, kPopup));
  robot.Verify();
  EXPECT_FALSE(table_->AnyCellSelected());
}

TEST_F(MenuTableViewTest, CtrlClickingANumberAddsItsRowWithoutTakingItAway) {
  AddTextLines({"a", "b", "c"});
  AFXRobot robot;
  robot.Click(table_, At(1, kNumber));
  robot.Click(table_, At(3, kNumber), MK_CONTROL);
  // The same number is clicked with Ctrl a second time: if Ctrl toggled, row 3 would now be
  // unselected and the check below would fail.
  robot.Click(table_, At(3, kNumber), MK_CONTROL);
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(1, kText)));
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(2, kText)));
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(3, kText)));
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(3, kPopup)));
  EXPECT_EQ(table_->GetAnchorRow(), 3u);
  // Shift extends from the anchor, which the last Ctrl click left at row 3. The range is thus rows
  // 2 and 3, and row 1, selected by the first click, drops out.
  robot.Click(table_, At(2, kNumber), MK_SHIFT);
  for (unsigned row = 1; row <= 3; ++row) EXPECT_EQ(table_->CellIsSelected(AFXCell(row, kText)), row >= 2) << row;
}

TEST_F(MenuTableViewTest, ANumberClosesTheEditorAndATextCellUnselectsAndEdits) {
  AddTextLines({"a", "b"});
  AFXRobot robot;
  robot.Click(table_, At(1, kText));
  // Without an open editor at this point, finding it closed after the next click would show
  // nothing.
  ASSERT_TRUE(table_->IsEditorVisible());
  robot.Click(table_, At(2, kNumber));
  EXPECT_FALSE(table_->IsEditorVisible());
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(2, kText)));
  robot.Click(table_, At(1, kText));
  EXPECT_FALSE(table_->AnyCellSelected());
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kText));
}

// --- Keys ---

class MenuTableKeysTest : public MenuTableTest {
 protected:
  // A second tab stop is added beside the table, so that the focus has somewhere to go when a key
  // leaves it. The base set-up comes first because host_ is used here. A fatal failure in SetUp
  // keeps the test body from running, so the tests can rely on after_.
  void SetUp() override {
    MenuTableTest::SetUp();
    after_ = host_->CreateChild(std::make_unique<CWnd>(),
                                AFXCreateParams{"", "", WS_VISIBLE | WS_TABSTOP, CRect(400, 0, 480, 20), 300});
    ASSERT_NE(after_, nullptr);
    AddTextLines({"a", "b", "c"});
  }
  // The window was handed to host_ in a unique_ptr, so this pointer does not own it and must not
  // be deleted.
  CWnd* after_ = nullptr;
};

// The editor goes from row 2 to 3 with Tab, back through 2 to 1 with two Shift+Tabs, and down to 2
// again with Return.
TEST_F(MenuTableKeysTest, TabAndShiftTabMoveTheEditorBetweenRows) {
  AFXRobot robot;
  robot.Click(table_, At(2, kText));
  robot.Key(VK_TAB);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, kText));
  robot.Key(VK_TAB, MK_SHIFT);
  robot.Key(VK_TAB, MK_SHIFT);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kText));
  robot.Key(VK_RETURN);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, kText));
}

TEST_F(MenuTableKeysTest, ShiftTabInTheFirstRowLeavesTheTable) {
  AFXRobot robot;
  robot.Click(table_, At(1, kText));
  robot.Type("Pain");
  robot.Key(VK_TAB, MK_SHIFT);
  EXPECT_EQ(CWnd::GetFocus(), after_);
  // The typed text follows the "a" already in the cell, and leaving the table by key has to write
  // it to the menu's item.
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "aPain") << "what was typed is kept";
}

TEST_F(MenuTableKeysTest, TabInTheLastRowLeavesTheTable) {
  ASSERT_EQ(table_->GoToRow(table_->GetRowCount(), true), 1);
  // The editor is given the focus explicitly, so that Tab starts from it.
  table_->GetCellEditor()->SetFocus();
  AFXRobot robot;
  robot.Key(VK_TAB);
  EXPECT_EQ(CWnd::GetFocus(), after_);
}

// --- Tooltips ---

struct TipCase {
  // This becomes the last part of the test's name, so it must be unique and made of letters,
  // digits and underscores only.
  const char* name;
  char kind;
  // Handed to SetIngredientLink; among the cases below it changes the expected tip only for kind
  // 'I', where 0, 2 and kNutritionRemoved give three different strings.
  int link;
  unsigned stringId;  // 0: no tip
};

// GoogleTest finds this operator through the type's namespace and prints the case's name in its
// messages instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TipCase& c) { return out << c.name; }

class KindTipTest : public MenuTableTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(KindTipTest, TheKindCellsTipNamesTheLinesKind) {
  const TipCase& c = GetParam();
  AddLines({{c.kind, "ligne"}});
  // The link is set once the line is already in the table, so the tip has to reflect a change made
  // after the row was filled.
  menu_->GetItem(0)->SetIngredientLink(c.link);
  AFXRobot robot;
  robot.MoveMouse(table_, At(1, kKind));
  const std::optional<std::string> tip = table_->GetToolTip().GetTipText();
  if (c.stringId == 0) {
    // No tip means an absent value, which is not the same as an empty text.
    EXPECT_EQ(tip, std::nullopt);
  } else {
    EXPECT_EQ(tip, RZResources::Instance().LoadString(c.stringId));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTipTest,
                         ::testing::Values(TipCase{"ingredient", 'I', 0, 9971}, TipCase{"linked_ingredient", 'I', 2, 9972},
                                           TipCase{"removed_ingredient", 'I', kNutritionRemoved, 9973},
                                           TipCase{"recipe", 'R', 0, 9974}, TipCase{"subtitle", 'S', 0, 9975},
                                           TipCase{"text", 'T', 0, 9976}, TipCase{"no_kind", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// No line is added here, so these tips do not depend on what row 2 holds. The last move goes from
// a cell with a tip to one without, and the earlier tip must not linger.
TEST_F(MenuTableViewTest, ThePopUpAndNumberCellsHaveFixedTips) {
  AFXRobot robot;
  robot.MoveMouse(table_, At(2, kPopup));
  EXPECT_EQ(table_->GetToolTip().GetTipText(), RZResources::Instance().LoadString(9800));
  robot.MoveMouse(table_, At(2, kNumber));
  EXPECT_EQ(table_->GetToolTip().GetTipText(), RZResources::Instance().LoadString(9849));
  robot.MoveMouse(table_, At(2, kText));
  EXPECT_EQ(table_->GetToolTip().GetTipText(), std::nullopt);
}

TEST_F(MenuTableViewTest, ToolsCoverTheVisibleRowsAndFollowTheSize) {
  const auto visibleRows = [this] {
    unsigned count = 0;
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
      CRect rect;
      table_->GetLocalCellRect(AFXCell(row, kNumber), rect);
      // A row counts as soon as its top is above the client area's bottom, even if it is cut off.
      // With rows 30 high from 0 and a height of 100, those at 0, 30, 60 and 90 count, which makes
      // 4 rows and 12 tools. Nothing excludes rows scrolled off the top, so the count holds only
      // for an unscrolled table.
      if (rect.top < table_->GetClientRect().bottom) ++count;
    }
    return count;
  };
  unsigned rows = visibleRows();
  // With no visible row the size checks would hold trivially and the reads of ids[0] to ids[2]
  // would be out of range.
  ASSERT_GT(rows, 0u);
  EXPECT_EQ(table_->GetToolIds().size(), 3 * rows);
  EXPECT_EQ(table_->GetToolTip().GetToolCount(), static_cast<int>(3 * rows));
  const std::vector<unsigned>& ids = table_->GetToolIds();
  EXPECT_EQ(ids[0], RZRowToolTips::kFirstPopupTool);
  EXPECT_EQ(ids[1], RZRowToolTips::kFirstNumberTool);
  EXPECT_EQ(ids[2], RZRowToolTips::kFirstKindTool);
  table_->MoveWindow(CRect(0, 0, 375, 100));
  rows = visibleRows();
  EXPECT_EQ(table_->GetToolIds().size(), 3 * rows);
}

TEST_F(MenuTableViewTest, ToolsFollowTheRowsThroughEveryEdit) {
  // Tall enough for every row to show, however tall the first becomes below.
  table_->MoveWindow(CRect(0, 0, 375, 900));
  AddLines({{'T', "Court"}, {'T', "Deux"}, {'T', "Trois"}});
  // The point is computed once and kept, so that after the edits it still names the same spot on
  // the screen, whichever row has come to lie there.
  const CPoint third = At(3, kNumber);
  AFXRobot robot;
  robot.MoveMouse(table_, third);
  CWnd* window = nullptr;
  unsigned id = 0;
  ASSERT_TRUE(table_->GetToolTip().GetHoveredTool(&window, &id));
  // Row 1 has the first number tool, so row 3 has the offset 2.
  EXPECT_EQ(id, RZRowToolTips::kFirstNumberTool + 2);
  // An edit that moves no row leaves the tools where they were, as made anew: no tool is
  // under the mouse until it moves.
  table_->SetCellData(AFXCell(2, kText), "Deuxième");
  EXPECT_FALSE(table_->GetToolTip().GetHoveredTool(&window, &id));
  // A line typed long makes the first row taller, and as many tools are made again: the
  // point is now over the number tool of an upper row.
  const unsigned toolCount = static_cast<unsigned>(table_->GetToolIds().size());
  table_->SetCellData(AFXCell(1, kText), "farine beurre sucre oeufs lait farine beurre sucre oeufs lait");
  // An equal count matters: the tools have to be renewed because rows moved, which their number
  // alone would not reveal.
  ASSERT_EQ(table_->GetToolIds().size(), toolCount);
  AFXCell under;
  ASSERT_TRUE(table_->GetCellHitBy(third, under));
  // The table itself says which row is now under the point. If that were still row 3, the final
  // check could pass with tools that had never moved.
  ASSERT_LT(under.row, 3u);
  robot.MoveMouse(table_, third);
  ASSERT_TRUE(table_->GetToolTip().GetHoveredTool(&window, &id));
  EXPECT_EQ(id, RZRowToolTips::kFirstNumberTool + under.row - 1);
}

TEST_F(MenuTableViewTest, TheTipsFollowThePreferences) {
  RZPreferences::Instance().SetInteger(kPrefTooltipsOff, 1);
  RZPreferences::Instance().SetInteger(kPrefTooltipDelay, 900);
  // The preferences are checked after a resize, and the two resizes use different widths, 380 and
  // 375, so that each is a real change of size. The delay must be taken over even while tips are
  // switched off.
  table_->MoveWindow(CRect(0, 0, 380, 400));
  EXPECT_FALSE(table_->GetToolTip().IsActive());
  EXPECT_EQ(table_->GetToolTip().GetDelayTime(), 900);
  RZPreferences::Instance().SetInteger(kPrefTooltipsOff, 0);
  table_->MoveWindow(CRect(0, 0, 375, 400));
  EXPECT_TRUE(table_->GetToolTip().IsActive());
}

TEST_F(MenuTableViewTest, ATipShowsAtMostSeventyNineCharacters) {
  RZResourceModule longTexts("long");
  std::string text;
  // In UTF-8 this letter takes two bytes, so the limit is shown to count characters: 79 of them
  // are 158 bytes, and a cut after 79 bytes would split a letter.
  for (int i = 0; i < 100; ++i) text += "é";
  longTexts.AddString(9974, text);
  // Placed first, the module's string 9974 is found ahead of the usual one with that number.
  RZResources::Instance().AddModuleFirst(&longTexts);
  AddLines({{'R', "Tarte"}});
  AFXRobot robot;
  robot.MoveMouse(table_, At(1, kKind));
  const std::optional<std::string> tip = table_->GetToolTip().GetTipText();
  // The module is a local object and has to be taken out before the first ASSERT, which returns
  // from the test when it fails and would leave the resources pointing at a destroyed module. The
  // tip was copied beforehand.
  RZResources::Instance().RemoveModule(&longTexts);
  ASSERT_TRUE(tip.has_value());
  std::string expected;
  for (int i = 0; i < 79; ++i) expected += "é";
  EXPECT_EQ(*tip, expected);
}

TEST_F(MenuTableViewTest, AKindTipDescribesTheRowUnderItAfterScrolling) {
  // Rows 1 to 40 are of kind 'T' and rows 41 to 80 of kind 'R'. Row 75 must therefore give the
  // recipe tip, while a tip that ignored the scrolling would describe one of the early 'T' rows.
  for (int i = 0; i < 80; ++i) menu_->AddItem(-1)->SetType(i < 40 ? 'T' : 'R');
  // The items were added to the menu directly, so the table is told to build its rows from them
  // before it can scroll to row 75.
  table_->FillRows();
  table_->ScrollCellIntoView(AFXCell(75, kKind));
  AFXRobot robot;
  robot.MoveMouse(table_, At(75, kKind));
  EXPECT_EQ(table_->GetToolTip().GetTipText(), RZResources::Instance().LoadString(9974));
}

}  // namespace
