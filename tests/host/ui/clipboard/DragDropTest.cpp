/*
 * Drives drags between windows with a scripted robot, then compares what the target windows were
 * told with the effect returned to the source. A press on the source pad runs DoDragDrop inside
 * its button handler, so the result is in the pad's results by the time the robot's DragFrom
 * returns. The drop pads write their calls into one log per test, which makes the order of over,
 * leave and drop part of what is checked. Steps and answers are scripted on the robot before the
 * press that uses them. The parameterised tests at the end call the drop code directly, without a
 * press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXDragLoop.h"
#include "host/ui/clipboard/AFXDropTarget.h"
#include "tests/host/ui/clipboard/ClipboardTestSupport.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

const unsigned kDragFormat = AFXSystemClipboard::Instance().RegisterFormat("Test-Drag");

// What a drag carries: text in the test format, rendered when a target asks for it.
class TextSource : public AFXDataSource {
 public:
  TextSource() { DelayRenderData(kDragFormat); }

 protected:
  bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) override {
    if (format != kDragFormat) {
      // Returning false leaves the handle untouched: nothing was rendered for that format.
      return false;
    }
    *handle = BlockOf("tarte aux pommes");
    return true;
  }
};

// A plain window: the frames at the top and the areas inside them that take no drop.
class Pane : public CWnd {};

// A window that drags its source's data from the point pressed, as the lists and tables do.
class DragPad : public CWnd {
 public:
  // Read at the moment of the press, so a test narrows it beforehand. DROPEFFECT_NONE makes a
  // press that starts no drag.
  DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  // One entry per press, in order: a test that drags twice finds both outcomes here.
  std::vector<DROPEFFECT> results;
  // Counts the releases that reach the window itself: 0 when a drop used up the release, 1 when
  // the press led to no drag.
  int buttonUps = 0;

 protected:
  void OnLButtonDown(unsigned, CPoint point) override {
    // Reaches 5 units to each side of the press: (20, 20) gives (15, 15, 25, 25). On the screen
    // the numbers stay the same here, because the pad and its parent both begin at (0, 0).
    CRect start(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
    ClientToScreen(&start);
    // A local is enough, since DoDragDrop returns only when the drag has ended.
    TextSource source;
    results.push_back(source.DoDragDrop(allowed, &start));
  }
  void OnLButtonUp(unsigned, CPoint) override { ++buttonUps; }
};

// A window that takes drops, writing what it is told into a log shared by the targets of a
// test: "A over (3, 4)", "A leave", "A drop 2 at (3, 4): tarte aux pommes".
class DropPad : public CWnd, public AFXDropTarget {
 public:
  // The log is borrowed and has to outlive the pad.
  explicit DropPad(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  // The answer of DragOver. When false, a release over the pad ends in DragLeave and Drop is not
  // called.
  bool accepts = true;
  // The answer of Drop. When false, the drop has arrived but the drag still reports
  // DROPEFFECT_NONE.
  bool takes = true;
  bool takesAsCopy = false;
  // Runs in Drop, before it answers (a question to the person).
  std::function<void()> onDrop;

  bool DragOver(AFXDataObject* data, CPoint point) override {
    // Logged before the answer is worked out, so that a refused position shows in the log too.
    log_->push_back(name_ + " over " + Describe(point));
    return accepts && data->IsDataAvailable(kDragFormat);
  }
  void DragLeave() override { log_->push_back(name_ + " leave"); }
  int Drop(AFXDataObject* data, DROPEFFECT effect, CPoint point) override {
    const AFXGlobalHandle block = data->GetGlobalData(kDragFormat);
    log_->push_back(name_ + " drop " + std::to_string(effect) + " at " + Describe(point) + ": " + BytesOf(block));
    // The block is the caller's to free; its bytes are already copied into the log line.
    AFXGlobalMemory::Free(block);
    // The hook runs after the data has been read and before takes is looked at, so it can still
    // decide the result of this very drop.
    if (onDrop) {
      onDrop();
    }
    if (takesAsCopy) {
      TakeAsCopy();
    }
    return takes ? 1 : 0;
  }

 private:
  static std::string Describe(CPoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

  std::string name_;
  std::vector<std::string>* log_;
};

// Two top-level windows side by side on the screen: the source at the left, and at the
// right a frame whose child pads A and B take drops, with a bare area between them.
class DragDropTest : public ClipboardFixture<UiTest> {
 protected:
  void SetUp() override {
    ClipboardFixture<UiTest>::SetUp();
    source_ = std::make_unique<Pane>();
    source_->CreateEx(AFXCreateParams{"", "source", WS_VISIBLE, CRect(0, 0, 200, 100), 0});
    // The parent takes the child over, so pad_ is a plain pointer that holds only while source_
    // lives. a_ and b_ depend on frame_ in the same way.
    pad_ = source_->CreateChild(std::make_unique<DragPad>(), AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 200, 100), 7});
    frame_ = std::make_unique<Pane>();
    // The frame begins at x = 300, clear of the source, which ends at 200. In frame coordinates A
    // covers x from 0 to 100 and B from 200 to 300, so (150, 50) is on neither and (250, 50) is
    // (50, 50) in B.
    frame_->CreateEx(AFXCreateParams{"", "frame", WS_VISIBLE, CRect(300, 0, 600, 100), 0});
    a_ = frame_->CreateChild(std::make_unique<DropPad>("A", &log_), AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 1});
    b_ = frame_->CreateChild(std::make_unique<DropPad>("B", &log_), AFXCreateParams{"", "", WS_VISIBLE, CRect(200, 0, 300, 100), 2});
    // Each pad is both the target and the window it is registered for, hence the pointer on both
    // sides.
    ASSERT_TRUE(a_->Register(a_));
    ASSERT_TRUE(b_->Register(b_));
  }
  void TearDown() override {
    // The windows go while the base fixture is still set up, and take the pads and their
    // registrations with them.
    frame_.reset();
    source_.reset();
    ClipboardFixture<UiTest>::TearDown();
  }

  // Looks for a part of a message, so a test names only the words that matter to it.
  bool Failed(const std::string& text) const {
    return std::any_of(failures_.begin(), failures_.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
  }

  std::vector<std::string> log_;
  std::unique_ptr<Pane> source_;
  DragPad* pad_ = nullptr;
  std::unique_ptr<Pane> frame_;
  DropPad* a_ = nullptr;
  DropPad* b_ = nullptr;
};

TEST_F(DragDropTest, TheDropCarriesTheEffectTheModifiersChooseWithinTheAllowedOnes) {
  struct Case {
    const char* name;
    DROPEFFECT allowed;
    unsigned keys;
    DROPEFFECT effect;
  };
  const Case cases[] = {
      {"no key moves", DROPEFFECT_COPY | DROPEFFECT_MOVE, 0, DROPEFFECT_MOVE},
      {"Ctrl copies", DROPEFFECT_COPY | DROPEFFECT_MOVE, MK_CONTROL, DROPEFFECT_COPY},
      {"Shift moves", DROPEFFECT_COPY | DROPEFFECT_MOVE, MK_SHIFT, DROPEFFECT_MOVE},
      {"a copy-only drag copies without Ctrl", DROPEFFECT_COPY, 0, DROPEFFECT_COPY},
      {"a move-only drag moves with Ctrl", DROPEFFECT_MOVE, MK_CONTROL, DROPEFFECT_MOVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    // The pads live through all the cases, so what the previous case recorded has to be cleared.
    pad_->results.clear();
    pad_->allowed = c.allowed;
    {
      AFXRobot robot;
      robot.ExpectDrag().MoveTo(a_, CPoint(30, 40), c.keys).Drop();
      robot.DragFrom(pad_, CPoint(20, 20));
      ASSERT_EQ(robot.GetDrags().size(), 1u);
      EXPECT_EQ(robot.GetDrags()[0].formats, std::vector<unsigned>{kDragFormat});
      EXPECT_EQ(robot.GetDrags()[0].allowedEffects, c.allowed);
      EXPECT_EQ(robot.GetDrags()[0].startRect, CRect(15, 15, 25, 25));
    }
    EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{c.effect});
    // One step gives one over line: the drop happens at the last position and adds no over of its
    // own.
    EXPECT_EQ(log_, (std::vector<std::string>{"A over (30, 40)",
                                              "A drop " + std::to_string(c.effect) + " at (30, 40): tarte aux pommes"}));
    EXPECT_EQ(pad_->buttonUps, 0) << "the drop takes the release";
  }
}

// The target is told DROPEFFECT_MOVE, and TakeAsCopy changes only what DoDragDrop returns. A
// source that removes what was moved away sees DROPEFFECT_COPY and so has nothing to remove.
TEST_F(DragDropTest, AMoveThatTheTargetTakesAsACopyIsReportedAsACopy) {
  a_->takesAsCopy = true;
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(log_.back(), "A drop " + std::to_string(DROPEFFECT_MOVE) + " at (30, 40): tarte aux pommes");
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_COPY}) << "the source keeps what it dragged";
  // Same pad and same robot, so a second result of copy could come only from something the first
  // drag left behind.
  a_->takesAsCopy = false;
  log_.clear();
  pad_->results.clear();
  robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_MOVE}) << "the next drag is not affected";
}

// Both cases return DROPEFFECT_NONE and only the log tells them apart: a refusal in DragOver turns
// the release into a leave, while a Drop that answers 0 was called and gets no leave after it.
TEST_F(DragDropTest, ADropThatTheTargetRefusesOrDoesNotTakeGivesNoEffect) {
  struct Case {
    const char* name;
    bool accepts;
    bool takes;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"refused while over it", false, true, {"A over (30, 40)", "A leave"}},
      {"dropped but not taken", true, false, {"A over (30, 40)", "A drop 2 at (30, 40): tarte aux pommes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    pad_->results.clear();
    a_->accepts = c.accepts;
    a_->takes = c.takes;
    AFXRobot robot;
    robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
    robot.DragFrom(pad_, CPoint(20, 20));
    EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
    EXPECT_EQ(log_, c.log);
  }
}

// The pad accepts and Ctrl is held, so a drop here would have copied. Cancelling sends the pad a
// leave in its place.
TEST_F(DragDropTest, ACancelledDragDropsNothingAndLeavesTheTarget) {
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(b_, CPoint(10, 10), MK_CONTROL).Cancel();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
  EXPECT_EQ(log_, (std::vector<std::string>{"B over (10, 10)", "B leave"}));
}

// A leave is sent when the target changes, not at each move: the two moves inside A give none, the
// step onto the bare area gives one. Going from the frame's (250, 50) to B itself stays with the
// same target, so there is no leave between them. The keys of the last step decide the effect,
// here Ctrl and so a copy.
TEST_F(DragDropTest, TheTargetSeesEachMoveAndTheLeavingAsTheDataGoesFromOneWindowToAnother) {
  AFXRobot robot;
  robot.ExpectDrag()
      .MoveTo(a_, CPoint(10, 10))
      .MoveTo(a_, CPoint(60, 70))
      .MoveTo(frame_.get(), CPoint(150, 50))  // between the pads: no target
      .MoveTo(frame_.get(), CPoint(250, 50))  // over B, found under the frame's point
      .MoveTo(b_, CPoint(20, 30), MK_CONTROL)
      .Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_COPY});
  EXPECT_EQ(log_, (std::vector<std::string>{"A over (10, 10)", "A over (60, 70)", "A leave", "B over (50, 50)",
                                            "B over (20, 30)", "B drop 1 at (20, 30): tarte aux pommes"}));
}

// The search climbs from the window under the point, and the point is converted for the window
// whose target is found: (5, 6) in a child that begins at (50, 50) becomes (55, 56) in A.
TEST_F(DragDropTest, AWindowWithoutATargetDropsOnItsNearestAncestorThatHasOne) {
  // A child of A has no target of its own; points reach A in A's coordinates.
  CWnd* inside = a_->CreateChild(std::make_unique<Pane>(), AFXCreateParams{"", "", WS_VISIBLE, CRect(50, 50, 90, 90), 3});
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(inside, CPoint(5, 6)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(log_, (std::vector<std::string>{"A over (55, 56)", "A drop 2 at (55, 56): tarte aux pommes"}));
}

TEST_F(DragDropTest, DisabledWindowsAndRevokedTargetsTakeNoDrop) {
  // Disabling the frame alone silences A, which is itself still enabled and registered. It is
  // enabled again before the second drag, so that B's silence comes from Revoke and nothing else.
  frame_->EnableWindow(false);
  b_->Revoke();
  EXPECT_EQ(AFXDropTarget::FromWindow(b_), nullptr);
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(a_, CPoint(10, 10)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  frame_->EnableWindow(true);
  robot.ExpectDrag().MoveTo(b_, CPoint(10, 10)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, (std::vector<DROPEFFECT>{DROPEFFECT_NONE, DROPEFFECT_NONE}));
  // The message is evaluated only when the check fails, that is when the log has a first line to
  // show.
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(DragDropTest, AWindowHasOneTargetAndATargetThatGoesIsRevoked) {
  std::vector<std::string> otherLog;
  {
    DropPad other("C", &otherLog);
    EXPECT_FALSE(other.Register(a_)) << "A is its own target";
    EXPECT_TRUE(a_->Register(a_)) << "registering again for the same window";
    // The refusal for A left this target free to take another window. Its destructor then has to
    // end the registration, or the frame would go on pointing at a dead object.
    EXPECT_TRUE(other.Register(frame_.get()));
    EXPECT_EQ(AFXDropTarget::FromWindow(frame_.get()), &other);
  }
  EXPECT_EQ(AFXDropTarget::FromWindow(frame_.get()), nullptr);
  EXPECT_EQ(AFXDropTarget::FromWindow(a_), a_);
  EXPECT_FALSE(a_->Register(nullptr));
}

// (22, 23) is inside (15, 15, 25, 25), so the first drag never begins. In the second, (40, 20) is
// outside and begins it; after that the rectangle no longer counts, and (21, 20) is an ordinary
// over and a valid place to drop.
TEST_F(DragDropTest, TheDragBeginsOnlyOnceTheMouseLeavesTheStartRectangle) {
  // The source pad takes drops too, as a table does: inside the start rectangle it is told
  // nothing, and a drop there is a click.
  DropPad self("S", &log_);
  // This target stands apart from the window it serves: the DropPad has no window of its own here.
  // It goes at the end of the test, before TearDown destroys pad_.
  ASSERT_TRUE(self.Register(pad_));
  {
    AFXRobot robot;
    robot.ExpectDrag().MoveTo(pad_, CPoint(22, 23)).Drop();
    robot.DragFrom(pad_, CPoint(20, 20));
  }
  EXPECT_TRUE(log_.empty()) << log_.front();
  {
    AFXRobot robot;
    robot.ExpectDrag().MoveTo(pad_, CPoint(40, 20)).MoveTo(pad_, CPoint(21, 20)).Drop();
    robot.DragFrom(pad_, CPoint(20, 20));
  }
  EXPECT_EQ(pad_->results, (std::vector<DROPEFFECT>{DROPEFFECT_NONE, DROPEFFECT_MOVE}));
  EXPECT_EQ(log_, (std::vector<std::string>{"S over (40, 20)", "S over (21, 20)",
                                            "S drop 2 at (21, 20): tarte aux pommes"}));
}

TEST_F(DragDropTest, ADragStartedWithNoButtonHeldEndsAtOnceWithoutAModal) {
  AFXRobot robot;
  TextSource source;
  // A modifier key is held but no mouse button, so there is no release to wait for.
  AFXKeyState::Set(MK_CONTROL);
  EXPECT_EQ(source.DoDragDrop(), DROPEFFECT_NONE);
  EXPECT_TRUE(robot.GetDrags().empty());
}

TEST_F(DragDropTest, AClickThatStartsADragEndsItAsItBegins) {
  // The release is queued behind the press: it ends the drag, and the window still gets it.
  AFXRobot robot;
  robot.Click(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
  EXPECT_EQ(pad_->buttonUps, 1);
  // No modal drag ran, so the robot recorded none and asked for no scripted answer.
  EXPECT_TRUE(robot.GetDrags().empty());
}

TEST_F(DragDropTest, APressThatStartsNoDragIsReleasedWhereItWentDown) {
  // With no effect allowed DoDragDrop answers at once, and the robot still has to let go of the
  // button, which it does over the pad.
  pad_->allowed = DROPEFFECT_NONE;
  AFXRobot robot;
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
  EXPECT_EQ(pad_->buttonUps, 1);
}

TEST_F(DragDropTest, AnUnscriptedDragFailsNamingItsDataAndDropsNothing) {
  // Comes before the robot acts, so that its complaint lands in failures_ and does not fail this
  // test.
  CaptureFailures();
  {
    AFXRobot robot;
    robot.DragFrom(pad_, CPoint(20, 20));
  }
  EXPECT_TRUE(Failed("unscripted drag of \"Test-Drag\" opened")) << ::testing::PrintToString(failures_);
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
  EXPECT_TRUE(log_.empty());
}

TEST_F(DragDropTest, MisusedDragAnswersFailNamingTheDrag) {
  struct Case {
    const char* name;
    std::function<void(AFXRobot&)> act;
    std::string failure;
  };
  const Case cases[] = {
      {"an answer no drag used",
       [this](AFXRobot& robot) {
         robot.ExpectDrag().MoveTo(a_, CPoint(10, 12)).Drop();
         // The click's release ends the drag before an answer is needed, so the scripted one is
         // left over.
         robot.Click(pad_, CPoint(20, 20));
       },
       "scripted answer for drag (move to window 1 at (10, 12), drop) was not used"},
      {"no drop or cancel",
       [this](AFXRobot& robot) {
         robot.ExpectDrag().MoveTo(a_);
         robot.DragFrom(pad_, CPoint(20, 20));
       },
       "drag of \"Test-Drag\" is still open after its scripted steps"},
      {"steps after the drop",
       [this](AFXRobot& robot) {
         // The drop closes the drag with the move still to come. As the pointer never left the
         // start rectangle, the result is DROPEFFECT_NONE.
         robot.ExpectDrag().Drop().MoveTo(a_);
         robot.DragFrom(pad_, CPoint(20, 20));
       },
       "drag of \"Test-Drag\" closed with 1 scripted steps unused"},
      {"a move over a hidden window",
       [this](AFXRobot& robot) {
         b_->ShowWindow(SW_HIDE);
         robot.ExpectDrag().MoveTo(b_).Drop();
         robot.DragFrom(pad_, CPoint(20, 20));
         // Shown again because the same pads serve every case in the table.
         b_->ShowWindow(SW_SHOW);
       },
       "drag of \"Test-Drag\": moving over hidden window 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures_.clear();
    log_.clear();
    pad_->results.clear();
    CaptureFailures();
    {
      // The robot is gone before the failures are read, so whatever it reports at its end is among
      // them.
      AFXRobot robot;
      c.act(robot);
    }
    EXPECT_TRUE(Failed(c.failure)) << ::testing::PrintToString(failures_);
    for (DROPEFFECT effect : pad_->results) {
      EXPECT_EQ(effect, DROPEFFECT_NONE);
    }
  }
}

TEST_F(DragDropTest, AQuestionThatTheDropAsksIsAnsweredByTheNextScriptedAnswer) {
  // The hook turns the person's answer into takes, which Drop reads right afterwards: IDNO makes
  // the drop report no effect, IDYES a move.
  a_->onDrop = [this] { a_->takes = a_->MessageBox("Remplacer le repas ?", "", MB_YESNO | MB_ICONQUESTION) == IDYES; };
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
  // Queued behind the drag in the order of use: the box opens while that drag's drop is still
  // running.
  robot.ExpectMessageBoxText("Remplacer le repas ?", IDNO);
  robot.DragFrom(pad_, CPoint(20, 20));
  robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
  robot.ExpectMessageBoxText("Remplacer le repas ?", IDYES);
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(pad_->results, (std::vector<DROPEFFECT>{DROPEFFECT_NONE, DROPEFFECT_MOVE}));
  EXPECT_EQ(robot.GetMessageBoxes().size(), 2u);
}

TEST_F(DragDropTest, ADragStartedDuringADropIsRefused) {
  TextSource inner;
  std::vector<DROPEFFECT> innerResults;
  // Runs while the outer drag is inside its Drop. The inner call returns no effect and the outer
  // drag still ends as a move. The hook refers to locals of this test, so nothing may be dropped
  // on A once the body has ended.
  a_->onDrop = [&] { innerResults.push_back(inner.DoDragDrop()); };
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(a_, CPoint(30, 40)).Drop();
  robot.DragFrom(pad_, CPoint(20, 20));
  EXPECT_EQ(innerResults, std::vector<DROPEFFECT>{DROPEFFECT_NONE});
  EXPECT_EQ(pad_->results, std::vector<DROPEFFECT>{DROPEFFECT_MOVE});
  EXPECT_EQ(robot.GetDrags().size(), 1u);
}

// One row: the point and the answers set beforehand, then the effect and the log expected from
// them.
struct OutsideDropCase {
  const char* name;
  CPoint point;  // in the frame
  bool accepts;
  bool takes;
  bool frameEnabled;
  DROPEFFECT effect;
  std::vector<std::string> log;
};

// GoogleTest finds this function by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const OutsideDropCase& c, std::ostream* out) { *out << c.name; }

// Each row gets its own fixture, so the flags set on the pads need no resetting.
class OutsideDropTest : public DragDropTest, public testing::WithParamInterface<OutsideDropCase> {};

// Data from outside the program goes to the target under the point, as a copy, as a drag's would.
TEST_P(OutsideDropTest, GoesToTheTargetUnderThePoint) {
  const OutsideDropCase& c = GetParam();
  a_->accepts = c.accepts;
  a_->takes = c.takes;
  frame_->EnableWindow(c.frameEnabled);
  TextSource source;
  // No robot or start rectangle takes part: the one call gives an over, then a drop or a leave,
  // and returns the effect.
  EXPECT_EQ(AFXDragLoop::DropFromOutside(source, frame_.get(), c.point), c.effect);
  EXPECT_EQ(log_, c.log);
}

// A std::string, so that + joins it to the literals in the rows; defined ahead of them because
// they use its value when they are built.
const std::string kCopy = std::to_string(DROPEFFECT_COPY);

// Points are in frame coordinates, so (250, 5) reaches B as (50, 5), and (400, 50) is past the
// frame's width of 300. The names become part of the test names, so they must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Drops, OutsideDropTest,
    testing::Values(
        OutsideDropCase{"taken", CPoint(10, 20), true, true, true, DROPEFFECT_COPY,
                        {"A over (10, 20)", "A drop " + kCopy + " at (10, 20): tarte aux pommes"}},
        OutsideDropCase{"in_the_second_pad", CPoint(250, 5), true, true, true, DROPEFFECT_COPY,
                        {"B over (50, 5)", "B drop " + kCopy + " at (50, 5): tarte aux pommes"}},
        OutsideDropCase{"refused", CPoint(10, 20), false, true, true, DROPEFFECT_NONE, {"A over (10, 20)", "A leave"}},
        OutsideDropCase{"not_taken", CPoint(10, 20), true, false, true, DROPEFFECT_NONE,
                        {"A over (10, 20)", "A drop " + kCopy + " at (10, 20): tarte aux pommes"}},
        OutsideDropCase{"on_an_area_without_target", CPoint(150, 50), true, true, true, DROPEFFECT_NONE, {}},
        OutsideDropCase{"outside_the_window", CPoint(400, 50), true, true, true, DROPEFFECT_NONE, {}},
        OutsideDropCase{"in_a_disabled_window", CPoint(10, 20), true, true, false, DROPEFFECT_NONE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
