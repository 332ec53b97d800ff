// Command tables, update handlers, the OnCmdMsg chain and accelerators.
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr unsigned kSave = 57603;
constexpr unsigned kSaveAs = 57604;
constexpr unsigned kNew = 57600;
// Both ends belong to the range, so 56057 to 56064 gives eight ids.
constexpr unsigned kFirstCourse = 56057;
constexpr unsigned kLastCourse = 56064;
constexpr unsigned kMiniCalendar = 9207;

// Logs each command it runs as text, so a test can check which handlers ran, in which order and
// with which id. The two public settings steer what its update handlers answer.
class EditorWnd : public CWnd {
 public:
  std::vector<std::string> log;
  bool saveEnabled = true;
  unsigned checkedCourse = 0;

  void OnSave() { log.push_back("save"); }
  void OnCourse(unsigned id) { log.push_back("course " + std::to_string(id)); }
  void OnDayChosen() { log.push_back("day chosen"); }
  void OnUpdateSave(AFXCmdUI* ui) { ui->Enable(saveEnabled); }
  void OnUpdateCourse(AFXCmdUI* ui) {
    ui->SetCheck(ui->GetID() == checkedCourse ? 1 : 0);
    // The label counts from 1 at the start of the range: id 56059 gives 56059 - 56057 + 1, so
    // "Plat 3".
    ui->SetText("Plat " + std::to_string(ui->GetID() - kFirstCourse + 1));
  }

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    // Built once, on the first call, and shared by all instances, which works because it holds
    // member function pointers and no object. The base map handed to the constructor is where the
    // lookup goes on when this table has no entry for an id.
    static const AFXCommandTable<EditorWnd> table =
        AFXCommandTable<EditorWnd>(CWnd::GetCommandMap())
            .On(kSave, &EditorWnd::OnSave)
            .OnUpdate(kSave, &EditorWnd::OnUpdateSave)
            .OnRange(kFirstCourse, kLastCourse, &EditorWnd::OnCourse)
            .OnUpdateRange(kFirstCourse, kLastCourse, &EditorWnd::OnUpdateCourse)
            .OnNotify(kMiniCalendar, -999, &EditorWnd::OnDayChosen);
    return &table;
  }
};

// A derived class's table comes before its base's.
class SpecialEditorWnd : public EditorWnd {
 public:
  void OnSpecialSave() { log.push_back("special save"); }

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    // Lists only the command that changes. The course range and the update handler for saving are
    // still found through the EditorWnd map passed as base.
    static const AFXCommandTable<SpecialEditorWnd> table =
        AFXCommandTable<SpecialEditorWnd>(EditorWnd::GetCommandMap()).On(kSave, &SpecialEditorWnd::OnSpecialSave);
    return &table;
  }
};

// Passes commands to the editor it shows before its own table, as a main window does.
class FrameWnd : public CWnd {
 public:
  EditorWnd* editor = nullptr;
  std::vector<std::string> log;

  void OnNew() { log.push_back("new"); }

  // Commands and update queries both come through here, told apart by cmdUI, so an item's state is
  // asked of the same window that would run its command. A hidden editor is passed over, and an id
  // it does not handle falls back to the frame's own table.
  bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) override {
    if (editor != nullptr && editor->IsWindowVisible() && editor->OnCmdMsg(id, code, cmdUI)) {
      return true;
    }
    return CWnd::OnCmdMsg(id, code, cmdUI);
  }

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<FrameWnd> table = AFXCommandTable<FrameWnd>(CWnd::GetCommandMap()).On(kNew, &FrameWnd::OnNew);
    return &table;
  }
};

class CommandTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame_.CreateEx({"", "Meals", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
    // The frame takes the editor over through the unique_ptr; the editor member is a plain pointer
    // for reaching it and must not be deleted.
    frame_.editor = frame_.CreateChild(std::make_unique<EditorWnd>(), {"", "", WS_VISIBLE, CRect(10, 10, 200, 200), 100});
  }
  void TearDown() override {
    frame_.DestroyWindow();
    UiTest::TearDown();
  }

  FrameWnd frame_;
};

TEST_F(CommandTest, RangeHandlerGetsTheCommandIdAndOnlyIdsInItsRange) {
  // The u suffix is needed: a braced list in a range-for must hold elements of one type, and the
  // two constants are unsigned.
  for (unsigned id : {kFirstCourse, 56060u, kLastCourse}) {
    EXPECT_EQ(frame_.SendMessage(AFXMessage::Command(id)), 1) << id;
  }
  // 56065 is one past the range. The result tells the cases apart: 1 for a handled command, 0 for
  // one that found no handler.
  EXPECT_EQ(frame_.SendMessage(AFXMessage::Command(kLastCourse + 1)), 0);
  EXPECT_EQ(frame_.editor->log, (std::vector<std::string>{"course 56057", "course 56060", "course 56064"}));
}

TEST_F(CommandTest, RangeUpdateHandlerChecksAndRelabelsEachId) {
  frame_.editor->checkedCourse = 56059;
  AFXCmdUI checked(56059);
  AFXCmdUI unchecked(56058);
  // The query starts at the frame and reaches the editor through FrameWnd::OnCmdMsg. Passing true
  // asks for the item to be disabled when nobody handles its id, which
  // UpdateQueriesFollowTheSameChain checks.
  ASSERT_TRUE(checked.DoUpdate(frame_, true));
  ASSERT_TRUE(unchecked.DoUpdate(frame_, true));
  EXPECT_EQ(checked.GetChecked(), 1);
  EXPECT_EQ(unchecked.GetChecked(), 0);
  EXPECT_EQ(checked.GetText(), "Plat 3");
  EXPECT_FALSE(checked.GetEnabled().has_value()) << "the handler did not touch the enabling";
}

TEST_F(CommandTest, CommandsReachTheShownChildThroughTheChain) {
  frame_.SendMessage(AFXMessage::Command(kSave));
  frame_.SendMessage(AFXMessage::Command(kNew));
  EXPECT_EQ(frame_.editor->log, std::vector<std::string>{"save"});
  EXPECT_EQ(frame_.log, std::vector<std::string>{"new"});

  // Hiding the editor takes it out of the chain, and the frame's own table has no entry for
  // saving.
  frame_.editor->ShowWindow(SW_HIDE);
  EXPECT_EQ(frame_.SendMessage(AFXMessage::Command(kSave)), 0) << "a command with no target does nothing";
  EXPECT_EQ(frame_.editor->log.size(), 1u);
}

TEST_F(CommandTest, UpdateQueriesFollowTheSameChain) {
  frame_.editor->saveEnabled = false;
  AFXCmdUI save(kSave);
  EXPECT_TRUE(save.DoUpdate(frame_, true));
  EXPECT_EQ(save.GetEnabled(), false);

  frame_.editor->ShowWindow(SW_HIDE);
  AFXCmdUI hiddenSave(kSave);
  EXPECT_FALSE(hiddenSave.DoUpdate(frame_, true));
  EXPECT_EQ(hiddenSave.GetEnabled(), false) << "nobody handles it: disabled";
}

TEST_F(CommandTest, HandledCommandWithoutUpdateHandlerIsEnabledInMenusButNotForControls) {
  AFXCmdUI menuItem(kNew);
  EXPECT_TRUE(menuItem.DoUpdate(frame_, true));
  EXPECT_EQ(menuItem.GetEnabled(), true);

  // With a control attached, the query reports that the command has a handler but leaves the
  // enabled state unset. A control thus keeps the state it was given, where a menu item would be
  // enabled.
  CWnd* control = frame_.editor;
  AFXCmdUI forControl(kNew, control);
  EXPECT_TRUE(frame_.OnCmdMsg(kNew, 0, &forControl));
  EXPECT_FALSE(forControl.GetEnabled().has_value());
}

TEST_F(CommandTest, DisabledMenuCommandIsNotRunButAButtonClickIs) {
  frame_.editor->saveEnabled = false;
  frame_.SendMessage(AFXMessage::Command(kSave));
  EXPECT_TRUE(frame_.editor->log.empty());

  // The same command sent as a click, with its control, runs although the update handler would
  // still disable it. Only the form without a control is checked against the update handler first.
  frame_.SendMessage(AFXMessage::Command(kSave, BN_CLICKED, frame_.editor));
  EXPECT_EQ(frame_.editor->log, std::vector<std::string>{"save"});
}

TEST_F(CommandTest, NotificationHandlerRunsOnlyForItsCodeTakenAsA16BitWord) {
  frame_.editor->SendMessage(AFXMessage::Command(kMiniCalendar, 0));
  // 0xfc18 is -1000 as a signed 16-bit word, one away from the registered code, so the handler
  // must not run.
  frame_.editor->SendMessage(AFXMessage::Command(kMiniCalendar, 0xfc18));
  EXPECT_TRUE(frame_.editor->log.empty());
  frame_.editor->SendMessage(AFXMessage::Command(kMiniCalendar, -999));
  // 65536 - 999 = 64537 = 0xfc19, so both spellings of the code have to match the entry made with
  // -999.
  frame_.editor->SendMessage(AFXMessage::Command(kMiniCalendar, 0xfc19));  // the same word
  EXPECT_EQ(frame_.editor->log, (std::vector<std::string>{"day chosen", "day chosen"}));
}

TEST_F(CommandTest, DerivedTableComesBeforeItsBase) {
  auto* special = frame_.CreateChild(std::make_unique<SpecialEditorWnd>(), {"", "", WS_VISIBLE, CRect(), 101});
  special->SendMessage(AFXMessage::Command(kSave));
  special->SendMessage(AFXMessage::Command(kFirstCourse));
  EXPECT_EQ(special->log, (std::vector<std::string>{"special save", "course 56057"}));
}

// --- Accelerators ---

class KeyRecorder : public CWnd {
 public:
  std::vector<unsigned> keys;
  std::vector<unsigned> chars;

 protected:
  void OnKeyDown(unsigned key, unsigned, unsigned) override { keys.push_back(key); }
  void OnChar(unsigned ch, unsigned, unsigned) override { chars.push_back(ch); }
};

class CommandLog : public CWnd {
 public:
  std::vector<unsigned> commands;

 protected:
  // Logs the id before passing it on, so a command counts as sent even though this window has no
  // handler for it.
  bool OnCommand(unsigned id, int code, CWnd* control) override {
    commands.push_back(id);
    return CWnd::OnCommand(id, code, control);
  }
};

struct AccelCase {
  const char* name;
  unsigned vk;
  unsigned modifiers;
  unsigned command;  // 0: the key reaches the focused window
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const AccelCase& c, std::ostream* out) { *out << c.name; }

class AcceleratorTest : public UiTest, public ::testing::WithParamInterface<AccelCase> {};

TEST_P(AcceleratorTest, KeysAreTranslatedBeforeTheFocusedWindowSeesThem) {
  const AccelCase& c = GetParam();
  CommandLog frame;
  frame.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 300, 200), 0});
  // The modifiers of an entry must match the pressed ones exactly: Ctrl+Shift+S does not trigger
  // the Ctrl+S entry, and a plain Left does not trigger the Ctrl+Left one.
  frame.SetAccelerators(std::make_shared<AFXAccelTable>(std::vector<AFXAccelEntry>{
      {FVIRTKEY | FCONTROL, 'S', kSave},
      {FVIRTKEY, VK_F12, kSaveAs},
      {FVIRTKEY | FALT, 'N', 56006},
      {FVIRTKEY | FCONTROL, VK_LEFT, 3047},
  }));
  // The focus is on a child while the table belongs to the frame, so a match shows that the
  // accelerators of the window above are looked up before the key is delivered.
  auto* field = frame.CreateChild(std::make_unique<KeyRecorder>(), {"", "", WS_VISIBLE, CRect(0, 0, 50, 20), 1});
  field->SetFocus();
  {
    // Scoped so that the robot is destroyed before the results are checked.
    AFXRobot robot;
    robot.Key(c.vk, c.modifiers);
  }
  if (c.command != 0) {
    EXPECT_EQ(frame.commands, std::vector<unsigned>{c.command});
    // A translated key is used up: the field gets no key-down for it.
    EXPECT_TRUE(field->keys.empty());
  } else {
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(field->keys, std::vector<unsigned>{c.vk});
  }
  frame.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Table, AcceleratorTest,
                         ::testing::Values(AccelCase{"CtrlS", 'S', MK_CONTROL, kSave},
                                           AccelCase{"PlainS", 'S', 0, 0},
                                           AccelCase{"CtrlShiftS", 'S', MK_CONTROL | MK_SHIFT, 0},
                                           AccelCase{"F12", VK_F12, 0, kSaveAs},
                                           AccelCase{"AltN", 'N', MK_ALT, 56006},
                                           AccelCase{"CtrlLeft", VK_LEFT, MK_CONTROL, 3047},
                                           AccelCase{"PlainLeft", VK_LEFT, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, AcceleratorOfADisabledCommandDoesNothing) {
  FrameWnd frame;
  frame.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 300, 200), 0});
  frame.editor = frame.CreateChild(std::make_unique<EditorWnd>(), {"", "", WS_VISIBLE, CRect(0, 0, 50, 20), 1});
  frame.SetAccelerators(std::make_shared<AFXAccelTable>(std::vector<AFXAccelEntry>{{FVIRTKEY | FCONTROL, 'S', kSave}}));
  frame.editor->SetFocus();
  frame.editor->saveEnabled = false;
  AFXRobot robot;
  robot.Key('S', MK_CONTROL);
  // The key went through the same update check as a menu command: the editor disabled saving, so
  // nothing ran. The second press, after enabling it again, shows that the table itself works.
  EXPECT_TRUE(frame.editor->log.empty());
  frame.editor->saveEnabled = true;
  robot.Key('S', MK_CONTROL);
  EXPECT_EQ(frame.editor->log, std::vector<std::string>{"save"});
  frame.DestroyWindow();
}

TEST_F(UiTest, KeysThatMakeCharactersAreFollowedByTheirCharacter) {
  KeyRecorder field;
  field.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 50, 20), 1});
  field.SetFocus();
  AFXRobot robot;
  robot.Key(VK_RETURN);
  robot.Key(VK_RETURN, MK_CONTROL);
  robot.Type("é!");
  EXPECT_EQ(field.keys, (std::vector<unsigned>{VK_RETURN, VK_RETURN}));
  // Ctrl+Return gives a second key-down but no second '\r'. Typed text arrives as characters
  // without key-downs, and "é" comes as the single code point 0xE9, not as its two UTF-8 bytes.
  EXPECT_EQ(field.chars, (std::vector<unsigned>{'\r', 0xE9, '!'}));
  field.DestroyWindow();
}

}  // namespace
