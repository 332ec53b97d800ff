/*
 * Follows the tab control through its three roles: showing the page that belongs to the selected
 * tab, telling the parent about a change made by the mouse, and painting the tab texts. A
 * selection made by code and one made by a click end in the same state, but only the click sends
 * notices.
 */
#include "host/ui/controls/RZTabCtrl.h"

#include <gtest/gtest.h>

#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

TEST(TabCtrlTest, TheSelectedTabShowsItsPageOverThePageArea) {
  RecordingParent parent;
  auto* tabs = parent.Add<RZTabCtrl>(9215, 0, CRect(10, 10, 210, 160));
  // The pages are children of the parent, beside the tab control, and start with an empty
  // rectangle that the control has to fill in.
  CWnd* menus = parent.Add<CWnd>(0, 0, CRect());
  CWnd* planning = parent.Add<CWnd>(0, 0, CRect());
  EXPECT_EQ(tabs->InsertItem(0, "Menus", menus), 0);
  EXPECT_EQ(tabs->InsertItem(1, "Planning", planning), 1);
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_TRUE(menus->IsWindowVisible());
  EXPECT_FALSE(planning->IsWindowVisible());
  CRect page = tabs->GetPageRect();
  // GetPageRect is relative to the tab control, which stands at (10, 10) in the parent.
  page.OffsetRect(10, 10);
  CRect placed = menus->GetWindowRect();
  parent.ScreenToClient(&placed);
  EXPECT_EQ(placed, page);
  EXPECT_EQ(tabs->SetCurSel(1), 0);
  EXPECT_FALSE(menus->IsWindowVisible());
  EXPECT_TRUE(planning->IsWindowVisible());
  // SetCurSel returns the previous index, or -1 for an index out of range, which leaves the
  // selection alone.
  EXPECT_EQ(tabs->SetCurSel(5), -1);
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_TRUE(parent.notices.empty());
}

TEST(TabCtrlTest, ClickingATabNotifiesBeforeAndAfterTheChange) {
  RecordingParent parent;
  auto* tabs = parent.Add<RZTabCtrl>(9215, 0, CRect(10, 10, 210, 160));
  tabs->InsertItem(0, "Menus");
  tabs->InsertItem(1, "Planning");
  AFXRobot robot;
  robot.Click(tabs, tabs->GetItemRect(1).CenterPoint());
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_EQ(parent.notices, (std::vector<RecordingParent::Notice>{{9215, TCN_SELCHANGING}, {9215, TCN_SELCHANGE}}));
  // The tab is selected already, so the count stays at 2.
  robot.Click(tabs, tabs->GetItemRect(1).CenterPoint());
  EXPECT_EQ(parent.notices.size(), 2u);
  EXPECT_EQ(tabs->HitTest(CPoint(190, 100)), -1);
}

TEST(TabCtrlTest, PaintsEachTabTextInItsTabInTheTabColour) {
  RecordingParent parent;
  auto* tabs = parent.Add<RZTabCtrl>(9215, 0, CRect(10, 10, 210, 160));
  tabs->InsertItem(0, "Menus");
  tabs->InsertItem(1, "Planning");
  tabs->SetTextColor(0x02123456);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*tabs);
  CRect second = tabs->GetItemRect(1);
  EXPECT_TRUE(painted.HasText("Planning", 0x123456, second));
  EXPECT_TRUE(painted.FindText("Menus")->rect.right <= second.left);
  EXPECT_EQ(tabs->GetItemText(1), "Planning");
  EXPECT_TRUE(tabs->DeleteItem(1));
  EXPECT_EQ(tabs->GetItemCount(), 1);
}

}  // namespace
