/*
 * Creates a view dialog from a template registered for the test and drives it with a robot for
 * mouse and keys. The fixture supplies the template and tooltip strings through a resource module,
 * and the tests then watch tooltips, delayed undo, the shared history and help requests.
 * Preferences, resources and the help object are shared by the whole process, so the fixture
 * resets or unregisters what it uses.
 */
#include "host/ui/templates/RZViewDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "host/model/RZPreferences.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/templates/RZHostHelp.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

constexpr unsigned kTemplate = 9990;

class ViewDialogTest : public ::testing::Test {
 protected:
  // The module must be registered before the dialog is created, as the dialog is built from its
  // template and takes its tooltips from its strings.
  void SetUp() override {
    RZPreferences::Instance().ResetToDefaults();
    RZHostHelp::Instance().Reset();
    AFXDialogTemplate dialog;
    dialog.id = kTemplate;
    dialog.rect = CRect(0, 0, 200, 100);
    dialog.style = WS_CHILD | WS_VISIBLE;
    // The static's id 0xFFFF is -1 as a signed 16-bit number, so it is not positive and gets no
    // tooltip.
    dialog.items = {
        {9216, "Button", "Ouvrir", CRect(5, 5, 60, 19), WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {9217, "RichEdit", "", CRect(70, 5, 190, 19), WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {0xFFFF, "Static", "sans bulle", CRect(5, 30, 60, 40), WS_CHILD | WS_VISIBLE},
    };
    module_.AddDialog(dialog);
    // 9216 + 500 and 9217 + 500, the ids under which the two controls' tips are looked up.
    module_.AddString(9716, "Ouvre la sélection");
    module_.AddString(9717, "Titre du menu");
    RZResources::Instance().AddModuleFirst(&module_);
    dialog_ = host_.CreateChild(std::make_unique<RZViewDialog>(kTemplate), AFXCreateParams{});
    // The tests use dialog_ without checking it, so a failed creation has to stop them here.
    ASSERT_NE(dialog_, nullptr);
  }
  // The resources hold a pointer to module_, which dies with the fixture, so it is taken out
  // first.
  void TearDown() override {
    RZResources::Instance().RemoveModule(&module_);
    RZPreferences::Instance().ResetToDefaults();
  }
  CWnd* Item(unsigned id) const { return dialog_->GetDlgItem(id); }

  // Declared before host_, so it is destroyed after the host and its dialog.
  RZResourceModule module_{"view dialog test"};
  RecordingParent host_;
  // Owned by host_, which took the unique_ptr.
  RZViewDialog* dialog_ = nullptr;
};

TEST_F(ViewDialogTest, EveryChildWithAPositiveIdGetsTheTooltipStringFiveHundredAbove) {
  const CToolTipCtrl& tip = dialog_->GetToolTip();
  EXPECT_EQ(tip.GetToolText(Item(9216), 9216), "Ouvre la sélection");
  EXPECT_EQ(tip.GetToolText(Item(9217), 9217), "Titre du menu");
  // Two tools for three children: the static was left out.
  EXPECT_EQ(tip.GetToolCount(), 2);
}

TEST_F(ViewDialogTest, MouseMessagesReachTheTooltipWhichFollowsThePreferences) {
  AFXRobot robot;
  robot.MoveMouse(Item(9216), CPoint(3, 3));
  EXPECT_EQ(dialog_->GetToolTip().GetTipText(), "Ouvre la sélection");
  // Nobody tells the dialog of the change; the next mouse message has to pick it up.
  RZPreferences::Instance().SetInteger(kPrefTooltipsOff, 1);
  RZPreferences::Instance().SetInteger(kPrefTooltipDelay, 900);
  robot.MoveMouse(Item(9217), CPoint(3, 3));
  EXPECT_FALSE(dialog_->GetToolTip().IsActive());
  EXPECT_EQ(dialog_->GetToolTip().GetTipText(), std::nullopt);
  EXPECT_EQ(dialog_->GetToolTip().GetDelayTime(), 900);
  RZPreferences::Instance().SetInteger(kPrefTooltipsOff, 0);
  // A move over the same control is enough for the tip to return once tips are on again.
  robot.MoveMouse(Item(9217), CPoint(4, 3));
  EXPECT_EQ(dialog_->GetToolTip().GetTipText(), "Titre du menu");
}

TEST_F(ViewDialogTest, ATipBecomesDueOnceTheMouseRestedOnAToolForTheDelayAndNeverWhenSwitchedOff) {
  using namespace std::chrono_literals;
  struct Case {
    int off;
    int delay;
  };
  const CToolTipCtrl& tip = dialog_->GetToolTip();
  // The dialog's tooltip must be in the list of live ones without having been shown.
  const std::vector<CToolTipCtrl*>& live = CToolTipCtrl::GetLive();
  EXPECT_NE(std::find(live.begin(), live.end(), &tip), live.end());
  AFXRobot robot;
  // Two delays show that the due time follows the preference, and the last case that switching off
  // beats any delay.
  for (const Case& c : {Case{0, 800}, Case{0, 150}, Case{1, 800}}) {
    SCOPED_TRACE(std::to_string(c.off) + " / " + std::to_string(c.delay));
    RZPreferences::Instance().SetInteger(kPrefTooltipsOff, c.off);
    RZPreferences::Instance().SetInteger(kPrefTooltipDelay, c.delay);
    robot.MoveMouse(dialog_, CPoint(150, 80));  // over no tool: the wait starts afresh
    EXPECT_EQ(tip.GetDueTime(), std::nullopt);
    // The wait starts between the two clock readings, so the due time must lie between them plus
    // the delay. This checks the timing without sleeping.
    const CToolTipCtrl::Clock::time_point before = CToolTipCtrl::Clock::now();
    robot.MoveMouse(Item(9216), CPoint(3, 4));
    const CToolTipCtrl::Clock::time_point after = CToolTipCtrl::Clock::now();
    const std::optional<CToolTipCtrl::Clock::time_point> due = tip.GetDueTime();
    if (c.off != 0) {
      EXPECT_EQ(due, std::nullopt);
      // Ten seconds are far past the 800 ms delay, so only the switch can hold the tip back.
      EXPECT_FALSE(tip.IsTipDue(after + 10s));
      continue;
    }
    ASSERT_TRUE(due.has_value());
    EXPECT_GE(*due, before + std::chrono::milliseconds(c.delay));
    EXPECT_LE(*due, after + std::chrono::milliseconds(c.delay));
    // The due time itself counts as due; a millisecond earlier does not.
    EXPECT_FALSE(tip.IsTipDue(*due - 1ms));
    EXPECT_TRUE(tip.IsTipDue(*due));
    CPoint mouse(3, 4);
    // The tooltip keeps the mouse position in screen coordinates, while the robot was given one
    // inside the control.
    Item(9216)->ClientToScreen(&mouse);
    EXPECT_EQ(tip.GetMousePoint(), mouse);
  }
  // The loop ended with tips switched off.
  RZPreferences::Instance().SetInteger(kPrefTooltipsOff, 0);
  robot.MoveMouse(Item(9216), CPoint(5, 4));
  EXPECT_TRUE(tip.GetDueTime().has_value());
  robot.Click(Item(9216));  // a press hides the tip until the mouse goes to another tool
  EXPECT_EQ(tip.GetDueTime(), std::nullopt);
}

TEST_F(ViewDialogTest, TooltipDelayIsFiveHundredUntilTheDialogInitialises) {
  RZPreferences::Instance().SetInteger(kPrefTooltipDelay, 1200);
  // Constructed but not created, so it has not read the preference of 1200 and still shows its
  // built-in 500.
  RZViewDialog uncreated(kTemplate);
  EXPECT_EQ(uncreated.GetToolTip().GetDelayTime(), 500);
  CWnd* created = host_.CreateChild(std::make_unique<RZViewDialog>(kTemplate), AFXCreateParams{});
  EXPECT_EQ(static_cast<RZViewDialog*>(created)->GetToolTip().GetDelayTime(), 1200);
}

TEST_F(ViewDialogTest, ARichEditChangeStartsItsDelayedUndo) {
  // The template names the class only as text, so the cast also shows that it produced a real
  // RZRichEdit.
  auto* field = dynamic_cast<RZRichEdit*>(Item(9217));
  ASSERT_NE(field, nullptr);
  AFXRobot robot;
  robot.Type(field, "Pot-au-feu");
  EXPECT_TRUE(field->HasDelayedUndo());
  field->Undo();  // the whole burst of typing is one step
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(ViewDialogTest, ItsHistoryIsTheOneItsUndoableChildrenShare) {
  // The lists must exist before the child is created, so that it can find its parent's.
  dialog_->CreateCommandLists();
  auto* child = dialog_->CreateChild(std::make_unique<RZUndoRedo<CWnd>>(), AFXCreateParams{"", "", WS_VISIBLE, CRect(), 7});
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(static_cast<RZUndoRedo<CWnd>*>(child)->GetUndoList(), dialog_->GetUndoList());
  // Without this check two null lists would also pass as shared.
  EXPECT_NE(dialog_->GetUndoList(), nullptr);
}

TEST_F(ViewDialogTest, F1AsksForTheHelpOnItsFinderPage) {
  AFXRobot robot;
  // The press comes from inside a child, so the request has to reach the dialog from there.
  robot.Click(Item(9217));
  robot.Key(VK_F1);
  EXPECT_EQ(RZHostHelp::Instance().GetRequestCount(), 1);
  EXPECT_EQ(RZHostHelp::Instance().GetLastPage(), "finder");
  EXPECT_EQ(dialog_->AdjustToolbarPopup(nullptr, 16311), 0);
}

}  // namespace
