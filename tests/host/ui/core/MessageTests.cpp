// Windows and messages: sending and posting, the window tree and its destruction, focus and
// tab order, coordinates, painting, key state, the wait cursor.
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXPainter.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXWaitCursor.h"
#include "host/ui/paint/CDC.h"
#include "tests/host/ui/core/UiTestSupport.h"
#include "tests/support/RequireDeath.h"

namespace {

// Writes what it receives into a log shared by a tree of windows.
class LogWnd : public CWnd {
 public:
  // Only a raw pointer to the log is kept, so the log must outlive the window. The tests declare
  // the log first because locals are destroyed in reverse order.
  explicit LogWnd(std::vector<std::string>* log, std::string name = "w") : log_(log), name_(std::move(name)) {}

  // What SendMessage hands back to the sender; a test sets it to tell a returned answer from the
  // default 0.
  long answer = 0;

 protected:
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    // Numbers are logged in decimal, so 0xB005 with both parameters 0 reads "w 45061:0:0".
    log_->push_back(name_ + " " + std::to_string(message) + ":" + std::to_string(wParam) + ":" + std::to_string(lParam));
    return answer;
  }
  void OnDestroy() override {
    // The window's children still exist while it handles its own destruction.
    log_->push_back(name_ + " destroy, children " + std::to_string(GetChildCount()));
  }
  void OnSetFocus(CWnd*) override { log_->push_back(name_ + " got focus"); }
  void OnKillFocus(CWnd*) override { log_->push_back(name_ + " lost focus"); }
  void OnLButtonDown(unsigned flags, CPoint point) override {
    // Shift is read from the message's flags and Ctrl from the key state, so one entry shows that
    // both carry the keys held. A negative GetKeyState means the key is down.
    log_->push_back(name_ + " down " + std::to_string(point.x) + "," + std::to_string(point.y) +
                    (flags & MK_SHIFT ? " shift" : "") + (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
  }
  void OnSize(unsigned, int cx, int cy) override {
    log_->push_back(name_ + " size " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  void OnPaint(CDC&) override { log_->push_back(name_ + " paint"); }
  bool OnMouseWheel(unsigned, int delta, CPoint) override {
    log_->push_back(name_ + " wheel " + std::to_string(delta));
    return true;
  }
  void OnContextMenu(CWnd* window, CPoint point) override {
    log_->push_back(name_ + " context menu for " + std::to_string(window->GetDlgCtrlID()) + " at " +
                    std::to_string(point.x) + "," + std::to_string(point.y));
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// A style passed here replaces the default instead of adding to it, so WS_VISIBLE has to be named
// again.
AFXCreateParams Params(CRect rect, unsigned id = 0, unsigned style = WS_VISIBLE) { return {"", "", style, rect, id}; }

TEST_F(UiTest, SendRunsAtOncePostWaitsForTheLoopInOrder) {
  std::vector<std::string> log;
  LogWnd window(&log);
  window.CreateEx(Params(CRect(0, 0, 100, 100)));
  window.answer = 7;
  // Creation logs an OnSize, which must go before the log is compared as a whole.
  log.clear();

  window.PostMessage(0xB007, 1, 2);
  window.PostMessage(0xB013, 3, 4);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(window.SendMessage(0xB005, 0, 0), 7);
  // The message sent last is the only entry: sending calls the handler directly and overtakes the
  // two that are still queued.
  EXPECT_EQ(log, std::vector<std::string>{"w 45061:0:0"});

  AFXEventQueue::Instance().RunUntilIdle();
  // The loop then delivers the posts in the order they were queued: 0xB007 is 45063 and 0xB013 is
  // 45075.
  EXPECT_EQ(log, (std::vector<std::string>{"w 45061:0:0", "w 45063:1:2", "w 45075:3:4"}));
  window.DestroyWindow();
}

TEST_F(UiTest, MessagesForAWindowThatWentAreDropped) {
  std::vector<std::string> log;
  LogWnd window(&log);
  window.CreateEx(Params(CRect(0, 0, 10, 10)));
  log.clear();
  window.PostMessage(0xB007, 1, 1);
  // The posted message is still queued when its window goes. Were it delivered, the log would also
  // hold "w 45063:1:1".
  window.DestroyWindow();
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(log, std::vector<std::string>{"w destroy, children 0"});
  EXPECT_FALSE(window.PostMessage(0xB007, 1, 1));
  EXPECT_EQ(CWnd::SendTo(nullptr, AFXMessage::Private(0xB005, 0, 0)), 0);
}

TEST_F(UiTest, DestroyingAWindowDestroysItsChildrenAfterItsOwnDestroyHandling) {
  std::vector<std::string> log;
  LogWnd parent(&log, "parent");
  parent.CreateEx(Params(CRect(0, 0, 100, 100)));
  // The parent takes ownership through the unique_ptr. The returned pointer only observes the
  // child and must not be used once the tree is destroyed.
  CWnd* child = parent.CreateChild(std::make_unique<LogWnd>(&log, "child"), Params(CRect(0, 0, 10, 10), 1));
  child->CreateChild(std::make_unique<LogWnd>(&log, "grandchild"), Params(CRect(0, 0, 5, 5), 2));
  // The handle is read while the child exists; after the destruction it is the only thing left to
  // look the window up by.
  const AFXHandle childHandle = child->GetSafeHwnd();
  log.clear();

  parent.DestroyWindow();
  // The counts prove the order: parent and child each still have 1 child when they log, so
  // destruction runs from the top down, with the grandchild last.
  EXPECT_EQ(log, (std::vector<std::string>{"parent destroy, children 1", "child destroy, children 1",
                                           "grandchild destroy, children 0"}));
  EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
  EXPECT_EQ(parent.GetChildCount(), 0u);
}

TEST_F(UiTest, DestroyingAChildTakesItOutOfItsParent) {
  std::vector<std::string> log;
  LogWnd parent(&log, "parent");
  parent.CreateEx(Params(CRect(0, 0, 100, 100)));
  CWnd* first = parent.CreateChild(std::make_unique<LogWnd>(&log, "a"), Params(CRect(0, 0, 10, 10), 1));
  parent.CreateChild(std::make_unique<LogWnd>(&log, "b"), Params(CRect(0, 0, 10, 10), 2));
  first->DestroyWindow();
  ASSERT_EQ(parent.GetChildCount(), 1u);
  // "b" has moved from index 1 to index 0. A child's index changes when a sibling before it goes,
  // its id does not.
  EXPECT_EQ(parent.GetChild(0)->GetDlgCtrlID(), 2u);
  // Index 1 is now past the end, and GetChild stops on that, while GetDlgItem answers an id that
  // is gone with null.
  EXPECT_REQUIRE_STOPS(parent.GetChild(1));
  EXPECT_EQ(parent.GetDlgItem(1), nullptr);
  parent.DestroyWindow();
}

// Destroys itself from inside its own handler, as a page closing itself does.
class SelfDestroyingWnd : public CWnd {
 protected:
  long OnPrivateMessage(unsigned, std::uintptr_t, std::intptr_t) override {
    DestroyWindow();
    return GetDlgCtrlID();  // the object must still be readable until the handler returns
  }
};

TEST_F(UiTest, AChildDestroyedInItsOwnHandlerLivesUntilTheHandlerReturns) {
  CWnd parent;
  parent.CreateEx(Params(CRect(0, 0, 100, 100)));
  CWnd* child = parent.CreateChild(std::make_unique<SelfDestroyingWnd>(), Params(CRect(), 5));
  // The id 5 can only come back if the object outlives its own DestroyWindow call. Deleting it at
  // once would leave the handler reading freed memory.
  EXPECT_EQ(child->SendMessage(0xB015, 0, 0), 5);
  EXPECT_EQ(parent.GetChildCount(), 0u);
  parent.DestroyWindow();
}

class RefusingWnd : public CWnd {
 protected:
  // A result of -1 refuses the creation, which CreateChild passes on to its caller as null.
  int OnCreate(const AFXCreateParams&) override { return -1; }
};

TEST_F(UiTest, AChildThatRefusesItsCreationIsNotKept) {
  CWnd parent;
  parent.CreateEx(Params(CRect(0, 0, 100, 100)));
  EXPECT_EQ(parent.CreateChild(std::make_unique<RefusingWnd>(), Params(CRect())), nullptr);
  EXPECT_EQ(parent.GetChildCount(), 0u);
  parent.DestroyWindow();
}

TEST_F(UiTest, ClientAndScreenCoordinatesFollowTheParents) {
  CWnd top;
  top.CreateEx(Params(CRect(100, 50, 500, 450)));
  CWnd* middle = top.CreateChild(std::make_unique<CWnd>(), Params(CRect(10, 20, 210, 220)));
  CWnd* inner = middle->CreateChild(std::make_unique<CWnd>(), Params(CRect(5, 5, 55, 25), 3));

  // Each level adds its parent's origin: 100+10+5 = 115 and 50+20+5 = 75. The size of 50x20 gives
  // the far corner 165,95.
  EXPECT_EQ(inner->GetWindowRect(), CRect(115, 75, 165, 95));
  EXPECT_EQ(inner->GetClientRect(), CRect(0, 0, 50, 20));
  CPoint p(1, 2);
  inner->ClientToScreen(&p);
  EXPECT_EQ(p, CPoint(116, 77));
  // Back from the screen through another window: 116-100 = 16 and 77-50 = 27, the same spot seen
  // from the top window.
  top.ScreenToClient(&p);
  EXPECT_EQ(p, CPoint(16, 27));
  // The search goes down to the deepest window: in the top window's coordinates inner covers 15,25
  // to 65,45, which holds 16,27.
  EXPECT_EQ(top.ChildWindowFromPoint(CPoint(16, 27)), inner);
  // 300,300 lies outside middle, which ends at 210,220, so the top window itself is the answer,
  // not null.
  EXPECT_EQ(top.ChildWindowFromPoint(CPoint(300, 300)), &top);
  inner->ShowWindow(SW_HIDE);
  EXPECT_EQ(top.ChildWindowFromPoint(CPoint(16, 27)), middle) << "hidden windows are not hit";
  top.DestroyWindow();
}

TEST_F(UiTest, MovingAWindowToANewSizeSendsOnSize) {
  std::vector<std::string> log;
  LogWnd window(&log);
  window.CreateEx(Params(CRect(0, 0, 100, 50)));
  window.MoveWindow(CRect(10, 10, 110, 60));  // moved, same size
  window.MoveWindow(CRect(10, 10, 210, 90));
  // The log is not cleared here, so the first entry comes from the creation. The move that kept
  // 100x50 adds none.
  EXPECT_EQ(log, (std::vector<std::string>{"w size 100x50", "w size 200x80"}));
  window.DestroyWindow();
}

// --- Focus and tab order ---

class FocusTest : public UiTest {
 protected:
  // Builds six controls of which only 1, 3 and 6 can be reached by Tab; the tests below rely on
  // these numbers.
  void SetUp() override {
    UiTest::SetUp();
    dialog_.CreateEx(Params(CRect(0, 0, 300, 200)));
    for (unsigned id = 1; id <= 6; ++id) {
      unsigned style = WS_VISIBLE | WS_TABSTOP;
      if (id == 2) style = WS_VISIBLE;                 // a label: no tab stop
      if (id == 4) style |= WS_DISABLED;               // disabled
      if (id == 5) style = WS_TABSTOP;                 // hidden
      dialog_.CreateChild(std::make_unique<LogWnd>(&log_, "c" + std::to_string(id)), Params(CRect(0, 0, 10, 10), id, style));
    }
    log_.clear();
  }
  void TearDown() override {
    // The dialog must go before the base class runs its TearDown, which expects no top-level
    // window to be left. Its children go with it.
    dialog_.DestroyWindow();
    UiTest::TearDown();
  }
  CWnd* Item(unsigned id) { return dialog_.GetDlgItem(id); }

  // Declared before dialog_ so that it is destroyed after it; the child windows write here through
  // a raw pointer.
  std::vector<std::string> log_;
  CWnd dialog_;
};

TEST_F(FocusTest, TabOrderSkipsControlsWithoutTabStopDisabledOrHiddenAndWraps) {
  // With no starting control the search begins at an end of the order: the first stop going
  // forward, the last one going backward.
  EXPECT_EQ(dialog_.GetNextDlgTabItem(nullptr), Item(1));
  EXPECT_EQ(dialog_.GetNextDlgTabItem(Item(1)), Item(3));
  EXPECT_EQ(dialog_.GetNextDlgTabItem(Item(3)), Item(6));
  EXPECT_EQ(dialog_.GetNextDlgTabItem(Item(6)), Item(1));
  // The second argument reverses the direction, and the order wraps that way too, from 1 to 6.
  EXPECT_EQ(dialog_.GetNextDlgTabItem(Item(1), true), Item(6));
  EXPECT_EQ(dialog_.GetNextDlgTabItem(nullptr, true), Item(6));
  EXPECT_EQ(dialog_.GetNextDlgTabItem(Item(2)), Item(1)) << "from a control that is no stop: the first";
}

TEST_F(FocusTest, FocusMovesWithKillThenSetAndIsRefusedToDisabledWindows) {
  // SetFocus returns the window that had the focus before, which is null for the first call.
  EXPECT_EQ(Item(1)->SetFocus(), nullptr);
  EXPECT_EQ(Item(3)->SetFocus(), Item(1));
  EXPECT_EQ(CWnd::GetFocus(), Item(3));
  // The old window hears of its loss before the new one hears of its gain.
  EXPECT_EQ(log_, (std::vector<std::string>{"c1 got focus", "c1 lost focus", "c3 got focus"}));

  // Null here means refusal, not that nothing had the focus: control 3 keeps it.
  EXPECT_EQ(Item(4)->SetFocus(), nullptr);
  EXPECT_EQ(CWnd::GetFocus(), Item(3));
}

TEST_F(FocusTest, DisablingOrDestroyingTheFocusedWindowLeavesNoFocus) {
  Item(3)->SetFocus();
  // Disabling takes the focus away with the usual kill message and passes it to no other control.
  Item(3)->EnableWindow(false);
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
  EXPECT_EQ(log_.back(), "c3 lost focus");

  Item(6)->SetFocus();
  Item(6)->DestroyWindow();
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

// --- Input through the robot ---

TEST_F(UiTest, ClicksReachTheDeepestWindowWithItsPointAndTheKeysHeld) {
  std::vector<std::string> log;
  LogWnd top(&log, "top");
  top.CreateEx(Params(CRect(100, 100, 400, 400)));
  top.CreateChild(std::make_unique<LogWnd>(&log, "child"), Params(CRect(50, 50, 150, 150), 9));
  log.clear();
  AFXRobot robot;
  // The point is in the top window's client area. The child starts at 50,50 there, so it receives
  // 60-50 = 10 and 70-50 = 20.
  robot.Click(&top, CPoint(60, 70), MK_SHIFT | MK_CONTROL);
  robot.Click(&top, CPoint(10, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"child down 10,20 shift ctrl", "top down 10,10"}));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "the keys are released after the action";
  top.DestroyWindow();
}

TEST_F(UiTest, DisabledWindowsTakeNoClicks) {
  std::vector<std::string> log;
  LogWnd top(&log, "top");
  top.CreateEx(Params(CRect(0, 0, 100, 100), 0, WS_VISIBLE | WS_DISABLED));
  log.clear();
  AFXRobot robot;
  robot.Click(&top);
  EXPECT_TRUE(log.empty());
  top.DestroyWindow();
}

TEST_F(UiTest, WheelAndRightClickGoUpToTheParentByDefault) {
  std::vector<std::string> log;
  LogWnd top(&log, "top");
  top.CreateEx(Params(CRect(100, 100, 400, 400)));
  // A plain CWnd that handles neither message, so both have to travel on to the logging parent.
  top.CreateChild(std::make_unique<CWnd>(), Params(CRect(50, 50, 150, 150), 9));
  log.clear();
  AFXRobot robot;
  // Two notches towards the user: -2 times the standard 120 per notch gives the logged -240.
  robot.Wheel(&top, -2, CPoint(60, 60));
  // The parent receives the child as the window clicked, hence id 9, and the point in screen
  // coordinates: 100+60 and 100+70.
  robot.RightClick(&top, CPoint(60, 70));
  EXPECT_EQ(log, (std::vector<std::string>{"top wheel -240", "top context menu for 9 at 160,170"}));
  top.DestroyWindow();
}

// --- Painting ---

class CountingPainter : public AFXPainter {
 public:
  std::vector<AFXHandle> painted;
  void Paint(CWnd& window) override {
    painted.push_back(window.GetSafeHwnd());
    CDC dc(window.GetClientRect());
    // DispatchPaint leads to the window's OnPaint, which writes the "paint" entries checked below.
    window.DispatchPaint(dc);
  }
};

TEST_F(UiTest, InvalidVisibleWindowsArePaintedOnceWhenTheLoopIsIdle) {
  CountingPainter painter;
  // The painter is a global setting. The old one is kept and put back at the end, since this local
  // object dies with the test.
  AFXPainter* previous = AFXPainter::Get();
  AFXPainter::Set(&painter);
  std::vector<std::string> log;
  LogWnd top(&log, "top");
  top.CreateEx(Params(CRect(0, 0, 100, 100)));
  top.CreateChild(std::make_unique<LogWnd>(&log, "shown"), Params(CRect(0, 0, 10, 10), 1));
  // Style 0 leaves out WS_VISIBLE, so this window stays unpainted although it is new.
  top.CreateChild(std::make_unique<LogWnd>(&log, "hidden"), Params(CRect(0, 0, 10, 10), 2, 0));
  log.clear();

  AFXEventQueue::Instance().RunUntilIdle();
  // The parent is painted before its child, so the child's picture ends up on top.
  EXPECT_EQ(log, (std::vector<std::string>{"top paint", "shown paint"}));
  EXPECT_FALSE(top.IsInvalid());
  log.clear();
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_TRUE(log.empty()) << "valid windows are not painted again";

  top.GetDlgItem(1)->InvalidateRect(CRect(2, 2, 4, 4));
  EXPECT_EQ(top.GetDlgItem(1)->GetUpdateRect(), CRect(2, 2, 4, 4));
  // Paints at once without the event loop, and only this window: the top window has no entry.
  top.GetDlgItem(1)->UpdateWindow();
  EXPECT_EQ(log, std::vector<std::string>{"shown paint"});
  top.DestroyWindow();
  AFXPainter::Set(previous);
}

TEST_F(UiTest, WaitCursorCountsWhileItIsUp) {
  // The shown count is never reset between tests, so only its growth can be checked.
  const long shownBefore = AFXWaitCursor::GetShownCount();
  EXPECT_EQ(AFXWaitCursor::GetDepth(), 0);
  {
    AFXWaitCursor outer;
    AFXWaitCursor inner;
    EXPECT_EQ(AFXWaitCursor::GetDepth(), 2);
  }
  EXPECT_EQ(AFXWaitCursor::GetDepth(), 0);
  // Nested cursors count one by one: two were shown, though they were up together.
  EXPECT_EQ(AFXWaitCursor::GetShownCount(), shownBefore + 2);
}

}  // namespace
