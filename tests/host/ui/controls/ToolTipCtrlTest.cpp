/*
 * Drives a tooltip control by hand: mouse messages are relayed to it and the time is passed in as
 * an argument, so no test waits on a real clock. The fixture creates the control on a recording
 * parent that holds one button. A test registers tools, moves the mouse over them, then asks for
 * the text or whether the tip is due. A tool is a whole window or an id with a rectangle inside a
 * window, and one without its own text gets it from the parent on request.
 */
#include "host/ui/controls/CToolTipCtrl.h"

#include <gtest/gtest.h>

#include "host/ui/AFXKeys.h"
#include "host/ui/controls/CButton.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

using namespace std::chrono_literals;

class ToolTipCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override { tip_.Create(&parent_); }
  void MoveTo(CWnd* window, CPoint point, CToolTipCtrl::Clock::time_point at = CToolTipCtrl::Clock::time_point()) {
    tip_.RelayEvent(AFXMessage::Mouse(AFXMsg::kMouseMove, 0, point), window, at);
  }

  RecordingParent parent_;
  // Must stay declared after parent_, because its initializer calls parent_.Add and members are
  // initialized in declaration order.
  CButton* button_ = parent_.Add<CButton>(9216, 0, CRect(10, 10, 90, 35), "Ouvrir");
  CToolTipCtrl tip_;
};

TEST_F(ToolTipCtrlTest, ToolUnderTheMouseGivesItsFixedText) {
  tip_.AddTool(button_, std::string("Ouvre la sélection"));
  tip_.AddTool(&parent_, 9300, CRect(100, 100, 150, 120), std::string("Menu de la ligne"));
  EXPECT_EQ(tip_.GetToolCount(), 2);
  MoveTo(button_, CPoint(5, 5));
  EXPECT_EQ(tip_.GetTipText(), "Ouvre la sélection");
  MoveTo(&parent_, CPoint(120, 110));
  EXPECT_EQ(tip_.GetTipText(), "Menu de la ligne");
  CWnd* window = nullptr;
  unsigned id = 0;
  ASSERT_TRUE(tip_.GetHoveredTool(&window, &id));
  EXPECT_EQ(window, &parent_);
  EXPECT_EQ(id, 9300u);
  MoveTo(&parent_, CPoint(300, 250));
  EXPECT_EQ(tip_.GetTipText(), std::nullopt);
}

TEST_F(ToolTipCtrlTest, ToolWithoutTextAsksTheOwnerWhenShown) {
  tip_.AddTool(button_);
  parent_.toolTipAnswer = "Menus";
  MoveTo(button_, CPoint(5, 5));
  EXPECT_TRUE(parent_.toolTipRequests.empty());
  EXPECT_EQ(tip_.GetTipText(), "Menus");
  // The owner is asked with the control's id, and only when the text is read: the list was still
  // empty after the mouse move.
  EXPECT_EQ(parent_.toolTipRequests, (std::vector<unsigned>{9216}));
  parent_.toolTipAnswer.clear();
  EXPECT_EQ(tip_.GetTipText(), std::nullopt);
}

TEST_F(ToolTipCtrlTest, InactiveControlShowsNothing) {
  tip_.AddTool(button_, std::string("Ouvrir"));
  tip_.Activate(false);
  MoveTo(button_, CPoint(5, 5));
  EXPECT_EQ(tip_.GetTipText(), std::nullopt);
  EXPECT_FALSE(tip_.IsTipDue(CToolTipCtrl::Clock::time_point() + 10s));
  tip_.Activate(true);
  EXPECT_EQ(tip_.GetTipText(), "Ouvrir");
}

TEST_F(ToolTipCtrlTest, TipIsDueAfterTheAutomaticDelayAndHiddenByAClick) {
  tip_.AddTool(button_, std::string("Ouvrir"));
  tip_.SetDelayTime(700);
  const CToolTipCtrl::Clock::time_point start{};
  MoveTo(button_, CPoint(5, 5), start);
  MoveTo(button_, CPoint(6, 5), start + 300ms);  // still the same tool: the wait goes on
  // Counted from the first move at 0 ms. If the second move restarted the wait, the tip would be
  // due at 1000 ms and the check at 700 ms would fail.
  EXPECT_FALSE(tip_.IsTipDue(start + 699ms));
  EXPECT_TRUE(tip_.IsTipDue(start + 700ms));
  tip_.RelayEvent(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, CPoint(6, 5)), button_, start + 800ms);
  EXPECT_FALSE(tip_.IsTipDue(start + 900ms));
  EXPECT_EQ(tip_.GetTipText(), std::nullopt);
}

TEST_F(ToolTipCtrlTest, ToolsCanBeRetextedAndRemoved) {
  tip_.AddTool(&parent_, 9349, CRect(0, 0, 5, 5), std::string("ancien"));
  tip_.UpdateTipText("nouveau", &parent_, 9349);
  EXPECT_EQ(tip_.GetToolText(&parent_, 9349), "nouveau");
  // The same window and id name the same tool, so adding it again replaces it and the count stays
  // 1.
  tip_.AddTool(&parent_, 9349, CRect(0, 0, 5, 5), std::string("remplacé"));
  EXPECT_EQ(tip_.GetToolCount(), 1);
  tip_.DelTool(&parent_, 9349);
  EXPECT_FALSE(tip_.HasTool(&parent_, 9349));
  tip_.AddTool(button_);
  tip_.RemoveAllTools();
  EXPECT_EQ(tip_.GetToolCount(), 0);
}

}  // namespace
