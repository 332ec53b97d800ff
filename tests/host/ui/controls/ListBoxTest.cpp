/*
 * Checks a list box: row order, prefix search, selection, notices, keyboard handling, scrolling
 * and painting. The fixture adds four rows, two of them starting with "menu" in different case,
 * and leaves nothing selected. Tests call the box directly, drive it with AFXRobot or send it
 * messages, then look at its state, the parent's notices or a painted snapshot. Keys are first
 * offered to the parent, whose vkeyAnswer decides whether the list still acts on them.
 */
#include "host/ui/controls/RZListBox.h"

#include <gtest/gtest.h>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/controls/RecordingParent.h"
#include "tests/host/ui/controls/ShowsText.h"

namespace {

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Menu du lundi", "Brunch", "menu léger", "Dîner de fête"}) list_->AddString(name);
  }
  // Keeps the notices with one code, in order of arrival, so a test can ignore others caused by
  // the same input.
  std::vector<RecordingParent::Notice> NoticesOf(int code) const {
    std::vector<RecordingParent::Notice> found;
    for (const auto& n : parent_.notices) {
      if (n.code == code) found.push_back(n);
    }
    return found;
  }

  RecordingParent parent_;
  RZListBox* list_ = parent_.Add<RZListBox>(9240, WS_BORDER | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, CRect(0, 0, 200, 150));
};

TEST_F(ListBoxTest, RowsStayInTheOrderTheyWereAdded) {
  EXPECT_EQ(list_->GetCount(), 4);
  EXPECT_EQ(list_->GetText(1), "Brunch");
  EXPECT_EQ(list_->InsertString(1, "Goûter"), 1);
  EXPECT_EQ(list_->GetText(2), "Brunch");
  // A row number beyond the end is refused; the row is not appended instead.
  EXPECT_EQ(list_->InsertString(9, "trop loin"), LB_ERR);
  EXPECT_EQ(list_->GetText(7), "");
  EXPECT_EQ(list_->GetTextLen(7), LB_ERR);
}

TEST_F(ListBoxTest, FindStringLooksAfterTheStartRowAndWrapsIgnoringCase) {
  struct Case {
    int start;
    const char* prefix;
    int found;
  };
  // The search begins on the row after start and wraps round. From 0, "menu" skips row 1 and finds
  // row 2; from 2, it passes row 3 and wraps to row 0. Starts outside the list, such as 10 or -7,
  // search from the top.
  const Case cases[] = {{-1, "menu", 0}, {0, "menu", 2}, {2, "MENU", 0}, {-1, "Dîner", 3},
                        {-1, "dessert", LB_ERR}, {3, "", 0}, {10, "Brunch", 1}, {-7, "menu", 0}};
  for (const Case& c : cases) EXPECT_EQ(list_->FindString(c.start, c.prefix), c.found) << c.start << " " << c.prefix;
  // The exact search wants the whole text, so a mere prefix fails, though case is still ignored.
  EXPECT_EQ(list_->FindStringExact(-1, "menu"), LB_ERR);
  EXPECT_EQ(list_->FindStringExact(-1, "brunch"), 1);
}

TEST_F(ListBoxTest, SelectionFollowsInsertionsAndDeletions) {
  EXPECT_EQ(list_->GetCurSel(), LB_ERR);
  EXPECT_EQ(list_->SetCurSel(2), 2);
  list_->InsertString(0, "Nouveau");
  // The selection stays with its text: "menu léger" moves from row 2 to 3 when a row is put above
  // it, and back to 2 when that row goes.
  EXPECT_EQ(list_->GetCurSel(), 3);
  EXPECT_EQ(list_->DeleteString(0), 4);
  EXPECT_EQ(list_->GetCurSel(), 2);
  // Removes the selected row itself, and the selection does not pass to a neighbour.
  list_->DeleteString(2);
  EXPECT_EQ(list_->GetCurSel(), LB_ERR);
  EXPECT_EQ(list_->SetCurSel(8), LB_ERR);
  EXPECT_EQ(list_->DeleteString(8), LB_ERR);
  list_->ResetContent();
  EXPECT_EQ(list_->GetCount(), 0);
  EXPECT_TRUE(parent_.notices.empty());  // changes made by code do not notify
}

TEST_F(ListBoxTest, ClicksAndDoubleClicksNotifyTheParent) {
  AFXRobot robot;
  const CRect row = list_->GetItemRect(1);
  robot.Click(list_, row.CenterPoint());
  EXPECT_EQ(list_->GetCurSel(), 1);
  EXPECT_EQ(NoticesOf(LBN_SELCHANGE).size(), 1u);
  robot.DoubleClick(list_, list_->GetItemRect(3).CenterPoint());
  EXPECT_EQ(list_->GetCurSel(), 3);
  EXPECT_EQ(NoticesOf(LBN_DBLCLK), (std::vector<RecordingParent::Notice>{{9240, LBN_DBLCLK}}));
  const std::size_t before = parent_.notices.size();
  robot.Click(list_, CPoint(5, 140));  // below the last row
  // A click on the empty area sends no notice at all.
  EXPECT_EQ(parent_.notices.size(), before);
}

TEST_F(ListBoxTest, KeysGoToTheParentFirstAsKeyToItem) {
  struct Case {
    std::optional<long> answer;
    unsigned key;
    int selected;
  };
  // The parent's answer decides: none or -1 lets the key do its usual work, -2 means the parent
  // dealt with it and row 1 stays selected, and 0 or more names the row to select. So 3 selects
  // row 3 although the key was Down.
  const Case cases[] = {{std::nullopt, VK_DOWN, 2}, {-1, VK_UP, 0}, {-2, VK_DOWN, 1}, {3, VK_DOWN, 3}, {-1, VK_END, 3}};
  for (const Case& c : cases) {
    list_->SetCurSel(1);
    parent_.vkeyAnswer = c.answer;
    list_->SendMessage(AFXMessage::KeyDown(c.key));
    EXPECT_EQ(list_->GetCurSel(), c.selected) << c.key;
  }
}

TEST_F(ListBoxTest, ScrollsByRowsWithinWhatIsLeftBelowTheLastPage) {
  AFXRobot robot;
  EXPECT_EQ(list_->GetVScrollRange(), 0) << "four rows fit";
  for (int i = 1; i <= 20; ++i) list_->AddString("Menu " + std::to_string(i));
  const int page = list_->GetVScrollPage();
  ASSERT_GT(page, 0);
  // The range is the highest top row that still fills the page: with 24 rows and a page of 10 it
  // would be 14.
  EXPECT_EQ(list_->GetVScrollRange(), list_->GetCount() - page);
  list_->SetVScrollPos(5);
  EXPECT_EQ(list_->GetTopIndex(), 5);
  // The four first rows come before the numbered ones, so row 4 is "Menu 1" and the top row 5 is
  // "Menu 2".
  EXPECT_TRUE(ShowsText(*list_, "Menu 2"));
  EXPECT_FALSE(ShowsText(*list_, "Brunch")) << "above the top row";
  list_->SetVScrollPos(1000);
  // Positions outside the range are brought back to its nearest end, not refused.
  EXPECT_EQ(list_->GetVScrollPos(), list_->GetVScrollRange());
  EXPECT_TRUE(ShowsText(*list_, "Menu 20"));
  list_->SetVScrollPos(-3);
  EXPECT_EQ(list_->GetVScrollPos(), 0);
  // The wheel stops at the last page too, with rows still showing.
  robot.Wheel(list_, -100);
  EXPECT_EQ(list_->GetVScrollPos(), list_->GetVScrollRange());
  robot.Wheel(list_, 1);
  // One wheel notch moves three rows, and a positive count scrolls up.
  EXPECT_EQ(list_->GetVScrollPos(), list_->GetVScrollRange() - 3);
}

TEST_F(ListBoxTest, PaintsEveryRowAndHighlightsTheSelection) {
  list_->SetCurSel(1);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*list_);
  for (const char* name : {"Menu du lundi", "Brunch", "menu léger", "Dîner de fête"}) {
    EXPECT_NE(painted.FindText(name), nullptr) << name;
  }
  const auto highlight = painted.FindFills(AFXControlLook::SelectionBackground());
  // Exactly one highlight: no other row may carry the selection colour.
  ASSERT_EQ(highlight.size(), 1u);
  EXPECT_EQ(highlight[0]->rect, list_->GetItemRect(1));
  EXPECT_TRUE(highlight[0]->rect.Intersects(painted.FindText("Brunch")->rect));
}

}  // namespace
