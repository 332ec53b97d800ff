/*
 * Runs an undo history through small commands that leave traces: bytes restored into a property
 * list, log lines, and a count of live objects. A command is handed over with AddUndo, PerformUndo
 * runs it and leaves it to be redone, and PerformRedo runs it the other way. A window gets its
 * pair of lists from CreateCommandLists or finds them through its parents, so several windows can
 * work on one history. The later tests cover how those lists are released, commands that cannot
 * run for the moment, and groups that count as one step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/model/RZCommand.h"
#include "host/model/RZCommandList.h"
#include "host/model/RZUndoRedo.h"
#include "host/model/RZUndoRedoImp.h"
#include "host/rtc/RTCListCodec.h"
#include "host/rtc/RTCPropertyList.h"
#include "tests/support/RequireDeath.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr RTCTag kTitle = RTCMakeTag("titl");
constexpr RTCTag kServings = RTCMakeTag("serv");
constexpr RTCTag kItem = RTCMakeTag("item");

// A change to a property list, recorded as the bytes of the whole list before and after it.
class ListEdit : public RZCommand {
 public:
  // The list is borrowed and has to be alive whenever Undo or Redo runs. Destroying the command
  // does not touch it. Both byte copies belong to the command, so later edits of the list cannot
  // alter what a step restores.
  ListEdit(std::string label, RTCPropertyList* list, Bytes before, Bytes after)
      : RZCommand(std::move(label)), list_(list), before_(std::move(before)), after_(std::move(after)) {}
  void Undo() override { ASSERT_TRUE(RTCDecodeList(before_, *list_).ok()); }
  void Redo() override { ASSERT_TRUE(RTCDecodeList(after_, *list_).ok()); }

 private:
  RTCPropertyList* list_;
  Bytes before_;
  Bytes after_;
};

// Makes the change and records it in `history`; returns what AddUndo said.
bool Edit(RZUndoRedoImp& history, RTCPropertyList& list, const std::string& label,
          const std::function<void(RTCPropertyList&)>& change) {
  // The old state has to be encoded before the change runs. The new state is encoded further down,
  // while the command is being built, so the change must be complete when it returns.
  Bytes before = RTCEncodeList(list);
  change(list);
  return history.AddUndo(std::make_unique<ListEdit>(label, &list, std::move(before), RTCEncodeList(list)));
}

// A command that counts how many of its kind are alive and what was run.
class Probe : public RZCommand {
 public:
  // A null log means that the runs are not recorded, which suits tests that look just at labels or
  // lifetimes.
  Probe(std::string label, int* alive, std::vector<std::string>* log = nullptr)
      : RZCommand(std::move(label)), alive_(alive), log_(log) {
    ++*alive_;
  }
  // The counter has to outlive the history, because commands still in the lists count themselves
  // down when the window goes. The tests therefore declare it before the window, as locals are
  // destroyed in reverse order.
  ~Probe() override { --*alive_; }
  void Undo() override {
    if (log_ != nullptr) log_->push_back("undo " + GetLabel());
  }
  void Redo() override {
    if (log_ != nullptr) log_->push_back("redo " + GetLabel());
  }

 private:
  int* alive_;
  std::vector<std::string>* log_;
};

// The least a window class gives the undo layer: a parent and a destroy handler.
class TestWindow {
 public:
  explicit TestWindow(TestWindow* parent = nullptr) : parent_(parent) {}
  virtual ~TestWindow() = default;
  TestWindow* GetParent() const { return parent_; }
  // Stands for the window being destroyed on screen. The C++ object lives on, so tests can still
  // call it afterwards and its children's parent pointers stay valid.
  void DestroyWindow() { OnDestroy(); }

 protected:
  virtual void OnDestroy() {}

 private:
  // Borrowed, and null for a window at the top. A parent must outlive the children that look
  // through it.
  TestWindow* parent_;
};

using UndoWindow = RZUndoRedo<TestWindow>;

// A window with its own history, as an editor window makes on creation.
std::unique_ptr<UndoWindow> WindowWithHistory(TestWindow* parent = nullptr) {
  auto window = std::make_unique<UndoWindow>(parent);
  window->CreateCommandLists();
  return window;
}

TEST(UndoTest, UndoThenRedoGivesBackTheSameBytesAtEveryStep) {
  struct Step {
    const char* label;
    std::function<void(RTCPropertyList&)> change;
  };
  const std::vector<Step> steps = {
      {"Modifier titre", [](RTCPropertyList& l) { l.SetText(kTitle, 0, "Dîner de fête"); }},
      {"Portions", [](RTCPropertyList& l) { l.SetInteger(kServings, 0, 6); }},
      {"Insérer ligne", [](RTCPropertyList& l) { l.InsertEmpty(kItem, 0).SetText("pain"); }},
      {"Insérer ligne", [](RTCPropertyList& l) { l.InsertEmpty(kItem, 0).SetText("soupe"); }},
      {"Supprimer lignes", [](RTCPropertyList& l) { l.RemoveRange(kItem, 1, 1); }},
      {"Effacer", [](RTCPropertyList& l) { l.Clear(); }},
  };
  UndoWindow window;
  window.CreateCommandLists();
  RTCPropertyList list;
  // The title exists before the first step, so undoing that step has to bring back the old text
  // and not just remove the entry.
  list.SetText(kTitle, 0, "Menu");
  // states[0] is the list before any step and states[i] the list after step i, so six steps give
  // seven states.
  std::vector<Bytes> states = {RTCEncodeList(list)};
  for (const Step& step : steps) {
    ASSERT_TRUE(Edit(window, list, step.label, step.change));
    states.push_back(RTCEncodeList(list));
  }
  // Undoing step i must give states[i - 1]: the first pass undoes step 6 and expects states[5],
  // the last undoes step 1 and expects states[0].
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(window.PerformUndo());
    EXPECT_EQ(RTCEncodeList(list), states[i - 1]) << "undo of step " << i;
  }
  // With the history used up, one more undo is refused. The redo loop below starts from states[0],
  // so a refused undo must also leave the list and the redo commands as they are.
  EXPECT_FALSE(window.PerformUndo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(window.PerformRedo());
    EXPECT_EQ(RTCEncodeList(list), states[i]) << "redo of step " << i;
  }
  EXPECT_FALSE(window.PerformRedo());
}

TEST(UndoTest, ANewCommandClearsTheRedoList) {
  int alive = 0;
  std::vector<std::string> log;
  UndoWindow window;
  window.CreateCommandLists();
  window.AddUndo(std::make_unique<Probe>("a", &alive, &log));
  window.AddUndo(std::make_unique<Probe>("b", &alive, &log));
  // Leaves a to be undone and b to be redone, so that the next command has a redo list to clear.
  ASSERT_TRUE(window.PerformUndo());
  ASSERT_TRUE(window.CanRedo());
  window.AddUndo(std::make_unique<Probe>("c", &alive, &log));
  EXPECT_FALSE(window.CanRedo());
  EXPECT_FALSE(window.PerformRedo());
  EXPECT_EQ(alive, 2);  // b went with the redo list
  // Ends when PerformUndo returns false, which it does once nothing is left to undo.
  while (window.PerformUndo()) {
  }
  // The first entry comes from the undo before c was recorded. No redo entry appears, so the
  // refused PerformRedo ran nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"undo b", "undo c", "undo a"}));
}

TEST(UndoTest, LabelsNameTheCommandThatWouldRunEachWay) {
  int alive = 0;
  UndoWindow window;
  window.CreateCommandLists();
  EXPECT_EQ(window.GetUndoLabel(), "");
  EXPECT_EQ(window.GetRedoLabel(), "");
  window.AddUndo(std::make_unique<Probe>("Insérer repas", &alive));
  window.AddUndo(std::make_unique<Probe>("Modifier propriété", &alive));
  EXPECT_EQ(window.GetUndoLabel(), "Modifier propriété");
  // Moves the newer command across: the undo label falls back to the older one, while the redo
  // label names the command just undone.
  window.PerformUndo();
  EXPECT_EQ(window.GetUndoLabel(), "Insérer repas");
  EXPECT_EQ(window.GetRedoLabel(), "Modifier propriété");
  window.PerformUndo();
  EXPECT_FALSE(window.CanUndo());
  EXPECT_EQ(window.GetUndoLabel(), "");
  EXPECT_EQ(window.GetRedoLabel(), "Insérer repas");
}

TEST(UndoTest, FlushingDestroysTheCommandsOfBothLists) {
  int alive = 0;
  UndoWindow window;
  window.CreateCommandLists();
  for (const char* label : {"a", "b", "c"}) window.AddUndo(std::make_unique<Probe>(label, &alive));
  // Puts one command in the redo list and leaves two in the undo list, so the flush has something
  // to destroy in both.
  window.PerformUndo();
  window.FlushCommandLists();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(window.CanUndo());
  EXPECT_FALSE(window.CanRedo());
  // The history goes on recording after a flush.
  EXPECT_TRUE(window.AddUndo(std::make_unique<Probe>("d", &alive)));
  EXPECT_EQ(window.GetUndoLabel(), "d");
}

TEST(UndoTest, TheHistoryKeepsTheMostRecentCommandsUpToItsLimit) {
  int alive = 0;
  std::vector<std::string> log;
  UndoWindow window;
  window.CreateCommandLists();
  // The bound is inclusive, so kLimit + 1 commands are recorded, numbered 0 to kLimit. That is one
  // more than the history keeps.
  for (std::size_t i = 0; i <= RZCommandList::kLimit; ++i) {
    window.AddUndo(std::make_unique<Probe>(std::to_string(i), &alive, &log));
  }
  EXPECT_EQ(alive, static_cast<int>(RZCommandList::kLimit));
  while (window.PerformUndo()) {
  }
  // Undo runs from newest to oldest, so the last log entry names the oldest command still held.
  EXPECT_EQ(log.back(), "undo 1");  // command 0 was dropped
}

TEST(UndoTest, RecordingNoCommandStopsAtTheCall) {
  UndoWindow window;
  window.CreateCommandLists();
  EXPECT_REQUIRE_STOPS(window.AddUndo(nullptr));
  RZCommandList list;
  EXPECT_REQUIRE_STOPS(list.Push(nullptr));
  EXPECT_TRUE(list.IsEmpty());
}

TEST(UndoTest, ControlsOfOneWindowShareItsPairOfLists) {
  int alive = 0;
  std::vector<std::string> log;
  auto editor = WindowWithHistory();
  // The two controls make no lists of their own. They reach the editor's through their parent
  // pointer.
  UndoWindow table(editor.get());
  UndoWindow notes(editor.get());
  table.AddUndo(std::make_unique<Probe>("table", &alive, &log));
  notes.AddUndo(std::make_unique<Probe>("notes", &alive, &log));
  EXPECT_EQ(table.GetUndoList(), editor->GetUndoList());
  EXPECT_EQ(notes.GetRedoList(), editor->GetRedoList());
  // Asked through table, yet the answer is the command recorded through notes, since the order of
  // recording is common to the whole window.
  EXPECT_EQ(table.GetUndoLabel(), "notes");
  ASSERT_TRUE(editor->PerformUndo());
  EXPECT_EQ(notes.GetRedoLabel(), "notes");
  ASSERT_TRUE(table.PerformUndo());
  EXPECT_EQ(log, (std::vector<std::string>{"undo notes", "undo table"}));
  EXPECT_FALSE(notes.CanUndo());
}

TEST(UndoTest, NestedWindowsFormOneHistoryWithTheOutermostThatHasOne) {
  int alive = 0;
  auto meals = WindowWithHistory();
  UndoWindow editor(meals.get());  // takes the Meals window's lists
  // Two levels below the lists: the search has to get past editor, which never created any, to
  // reach those of meals.
  UndoWindow table(&editor);
  EXPECT_TRUE(table.AddUndo(std::make_unique<Probe>("Insérer repas", &alive)));
  EXPECT_EQ(meals->GetUndoLabel(), "Insérer repas");
  EXPECT_EQ(editor.GetUndoList(), meals->GetUndoList());
}

TEST(UndoTest, WithoutListsNothingIsRecorded) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TestWindow>()> parent;
  };
  const std::vector<Case> cases = {
      {"NoParent", [] { return nullptr; }},
      {"ParentWithoutUndoLayer", [] { return std::make_unique<TestWindow>(); }},
      {"ParentWithUndoLayerButNoHistory", [] { return std::make_unique<UndoWindow>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int alive = 0;
    // Declared before the control, so that the parent is still there when the control is
    // destroyed.
    std::unique_ptr<TestWindow> parent = c.parent();
    UndoWindow control(parent.get());
    EXPECT_FALSE(control.AddUndo(std::make_unique<Probe>("x", &alive)));
    // A refused command is not handed back. AddUndo took ownership of it, so it is already
    // destroyed when the call returns false.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(control.CanUndo());
    EXPECT_FALSE(control.PerformUndo());
    EXPECT_EQ(control.GetUndoList(), nullptr);
    control.FlushCommandLists();  // harmless without lists
  }
}

TEST(UndoTest, AControlLooksForItsWindowsListsAgainUntilItHasThem) {
  int alive = 0;
  UndoWindow editor;
  UndoWindow table(&editor);
  // This first search finds nothing. The failure must not be remembered, or the AddUndo below
  // would miss the lists the editor creates in between.
  EXPECT_FALSE(table.CanUndo());
  editor.CreateCommandLists();
  EXPECT_TRUE(table.AddUndo(std::make_unique<Probe>("x", &alive)));
  EXPECT_TRUE(editor.CanUndo());
}

TEST(UndoTest, ListsAreFreedWithTheLastWindowThatHoldsThem) {
  int alive = 0;
  auto editor = WindowWithHistory();
  UndoWindow table(editor.get());
  // Recording makes table take hold of the lists, which is what keeps them alive once the editor
  // has let go.
  table.AddUndo(std::make_unique<Probe>("x", &alive));
  // A window destroys itself before its children (which still hold the lists).
  editor->DestroyWindow();
  // The editor has given up its hold and can no longer undo, but the command lives on through
  // table until that is destroyed too.
  EXPECT_EQ(alive, 1);
  EXPECT_FALSE(editor->CanUndo());
  table.DestroyWindow();
  EXPECT_EQ(alive, 0);
}

TEST(UndoTest, ADestroyedControlRecordsNothingInItsLiveWindow) {
  int alive = 0;
  auto editor = WindowWithHistory();
  UndoWindow table(editor.get());
  table.DestroyWindow();
  // The parent pointer still leads to a window with lists, so a destroyed control must refuse by
  // itself and not search again.
  EXPECT_FALSE(table.AddUndo(std::make_unique<Probe>("late", &alive)));
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(editor->CanUndo());
}

// A command that, when undone, starts a new history (as opening another document does).
class FlushingCommand : public RZCommand {
 public:
  FlushingCommand(RZUndoRedoImp* history, int* alive) : RZCommand("flush"), history_(history), alive_(alive) {
    ++*alive_;
  }
  ~FlushingCommand() override { --*alive_; }
  // Lets go of the lists while the history is still in the middle of running this command. The
  // history has to keep the command alive until Undo returns.
  void Undo() override { history_->FreeCommandLists(); }
  void Redo() override {}

 private:
  RZUndoRedoImp* history_;
  int* alive_;
};

TEST(UndoTest, ACommandMayLetGoOfTheHistoryThatRunsIt) {
  int alive = 0;
  auto editor = WindowWithHistory();
  editor->AddUndo(std::make_unique<FlushingCommand>(editor.get(), &alive));
  EXPECT_TRUE(editor->PerformUndo());
  EXPECT_EQ(alive, 0);  // freed with the lists once it had run
  // The command that ran has no redo list to go to, because the history was freed underneath it.
  EXPECT_FALSE(editor->CanRedo());
}

// A command that can run only while `runnable` says so.
class Gated : public RZCommand {
 public:
  // The flag is borrowed and read anew at each question, so a test can open and close the gate
  // while the command sits in a list.
  Gated(const bool* runnable, int* runs) : RZCommand("Gated"), runnable_(runnable), runs_(runs) {}
  // Counts without looking at the flag, so a history that failed to ask CanPerform first would
  // show up in the number of runs.
  void Undo() override { ++*runs_; }
  void Redo() override { ++*runs_; }
  bool CanPerform() const override { return *runnable_; }

 private:
  const bool* runnable_;
  int* runs_;
};

TEST(UndoHistoryTest, ACommandThatCannotRunIsNeitherOfferedNorSpent) {
  // Used directly, without a window, since nothing here depends on finding lists through a parent.
  RZUndoRedoImp history;
  history.CreateCommandLists();
  bool runnable = false;
  int runs = 0;
  history.AddUndo(std::make_unique<Gated>(&runnable, &runs));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.GetUndoLabel(), "");
  EXPECT_FALSE(history.PerformUndo());
  EXPECT_EQ(runs, 0);
  runnable = true;
  ASSERT_TRUE(history.CanUndo()) << "it stayed in its list";
  ASSERT_TRUE(history.PerformUndo());
  runnable = false;
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.PerformRedo());
  runnable = true;
  EXPECT_TRUE(history.PerformRedo());
  // One undo and one redo ran. The two refused calls added nothing.
  EXPECT_EQ(runs, 2);
}

TEST(UndoGroupTest, TheCommandsOfAGroupAreOneStepUndoneLastFirstUnderTheFirstsLabel) {
  int alive = 0;
  std::vector<std::string> log;
  UndoWindow window;
  window.CreateCommandLists();
  window.AddUndo(std::make_unique<Probe>("avant", &alive, &log));
  window.BeginUndoGroup();
  window.AddUndo(std::make_unique<Probe>("insérer", &alive, &log));
  window.AddUndo(std::make_unique<Probe>("supprimer", &alive, &log));
  window.EndUndoGroup();
  // Two steps: "avant" by itself, and the two grouped commands together.
  EXPECT_EQ(window.GetUndoList()->GetCount(), 2u);
  EXPECT_EQ(window.GetUndoLabel(), "insérer");
  ASSERT_TRUE(window.PerformUndo());
  EXPECT_EQ(log, (std::vector<std::string>{"undo supprimer", "undo insérer"}));
  EXPECT_EQ(window.GetUndoLabel(), "avant");
  log.clear();
  ASSERT_TRUE(window.PerformRedo());
  // Redo goes through the group in the order of recording, the reverse of undo, so that each
  // command finds the state it was first applied to.
  EXPECT_EQ(log, (std::vector<std::string>{"redo insérer", "redo supprimer"}));
  EXPECT_FALSE(window.CanRedo());
  // Grouping, undo and redo pass the same three commands along, with none lost or duplicated.
  EXPECT_EQ(alive, 3);
}

TEST(UndoGroupTest, AGroupOfOneCommandOrNoneLeavesTheHistoryAsItIs) {
  int alive = 0;
  UndoWindow window;
  window.CreateCommandLists();
  window.BeginUndoGroup();
  window.EndUndoGroup();
  EXPECT_FALSE(window.CanUndo());
  window.BeginUndoGroup();
  window.AddUndo(std::make_unique<Probe>("seul", &alive));
  window.EndUndoGroup();
  ASSERT_EQ(window.GetUndoList()->GetCount(), 1u);
  // Looks at the stored type, because a group around one command would show the same label and
  // count and so go unnoticed.
  EXPECT_NE(dynamic_cast<Probe*>(window.GetUndoList()->GetLast()), nullptr) << "no group around a single command";
}

TEST(UndoGroupTest, AGroupRunsOnlyWhenEveryCommandCan) {
  struct Gate : RZCommand {
    explicit Gate(const bool* open) : RZCommand("porte"), open_(open) {}
    void Undo() override {}
    void Redo() override {}
    bool CanPerform() const override { return *open_; }
    const bool* open_;
  };
  int alive = 0;
  bool open = false;
  UndoWindow window;
  window.CreateCommandLists();
  window.BeginUndoGroup();
  window.AddUndo(std::make_unique<Probe>("insérer", &alive));
  // One closed gate blocks the whole group. All commands must be asked before the first one runs,
  // or a refusal could leave the group half undone.
  window.AddUndo(std::make_unique<Gate>(&open));
  window.EndUndoGroup();
  EXPECT_FALSE(window.CanUndo());
  EXPECT_FALSE(window.PerformUndo());
  open = true;
  EXPECT_TRUE(window.PerformUndo());
}

TEST(UndoGroupTest, AHistoryFlushedDuringAGroupGroupsOnlyWhatItStillHolds) {
  int alive = 0;
  UndoWindow window;
  window.CreateCommandLists();
  window.AddUndo(std::make_unique<Probe>("avant", &alive));
  window.BeginUndoGroup();
  window.AddUndo(std::make_unique<Probe>("a", &alive));
  // Destroys both "avant" and "a" while the group is open, so the list is now shorter than when
  // the group began.
  window.FlushCommandLists();
  window.AddUndo(std::make_unique<Probe>("b", &alive));
  window.EndUndoGroup();
  ASSERT_EQ(window.GetUndoList()->GetCount(), 1u);
  // Only "b" was left when the group closed, and a single command stays as it is, under its own
  // label.
  EXPECT_EQ(window.GetUndoLabel(), "b");
  EXPECT_EQ(alive, 1);
}

}  // namespace
