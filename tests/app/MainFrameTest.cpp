// The host's side of the view protocol: the program opens a document in a view that a
// factory makes, inside its main window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/RZMainFrame.h"
#include "app/RZMealsHost.h"
#include "app/services/RZRecipeListDlg.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CListBox.h"
#include "host/view/RZSimpleViewTemplate.h"

namespace {

constexpr unsigned kTestCommand = 56001;

// A view window that answers one command.
class TestViewWnd : public CWnd, public AFXViewWindow {
 public:
  TestViewWnd(CWnd* /*parent*/, AFXView* view) : view(view) {}
  CWnd* GetViewWnd() override { return this; }
  void OnTest() { ++commands; }

  AFXView* view;
  int commands = 0;

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<TestViewWnd> table =
        AFXCommandTable<TestViewWnd>(CWnd::GetCommandMap()).On(kTestCommand, &TestViewWnd::OnTest);
    return &table;
  }
};

class TestView : public RZSimpleViewTemplate<TestViewWnd> {
 public:
  std::unique_ptr<RZView> Clone(CWnd*) override { return std::make_unique<TestView>(); }
};

class TestFactory final : public RZClassFactory {
 public:
  AFXObserver* CreateObject(RTCTag kind, std::string verb) override {
    return kind == kMenuTag && verb == vOpen ? new TestView() : nullptr;
  }
};

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("meals-frame-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    RZHostOptions options;
    options.storePath = (folder_ / "meals.db").string();
    options.pluginPath = MEALS_PLUGIN;
    const RTCStatus status = host_.Start(options);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  RZMealsHost host_;
};

TEST_F(MainFrameTest, ADocumentOpensInAViewInsideTheMainWindow) {
  {
    AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
    ASSERT_TRUE(menu);
  }
  TestFactory factory;
  ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", factory).ok());
  RZMainFrame* frame = host_.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  auto* view = dynamic_cast<TestView*>(frame->GetView());
  ASSERT_NE(view, nullptr);
  auto* menu = dynamic_cast<RZMenu*>(view->GetSubject());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetName(), "Lundi");
  TestViewWnd* window = view->GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParent(), frame);
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->GetClientRect(), frame->GetClientRect());

  EXPECT_TRUE(frame->OnCmdMsg(kTestCommand, 0, nullptr)) << "the frame passes commands to its view";
  EXPECT_EQ(window->commands, 1);

  frame->MoveWindow(CRect(0, 0, 800, 500));
  EXPECT_EQ(window->GetClientRect(), CRect(0, 0, 800, 500));
}

TEST_F(MainFrameTest, CtrlAltROpensTheRecipeListWhateverTheView) {
  {
    AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
    AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().CreateDoc(kRecipe, "Tarte", "", 1);
    ASSERT_TRUE(recipe && recipe->Commit(0) == 1);
  }
  TestFactory factory;
  ASSERT_TRUE(host_.OpenView(kMenuTag, "Lundi", factory).ok());
  auto* view = dynamic_cast<TestView*>(host_.GetMainFrame()->GetView());
  ASSERT_NE(view, nullptr);
  view->GetWindow()->SetFocus();
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetOwner(), nullptr) << "an owned list would disable the windows it drags to";
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_EQ(list->GetText(0), "Tarte");
      })
      .Press(IDOK);
  robot.Key('R', MK_CONTROL);
  robot.Key('R', MK_CONTROL | MK_ALT);
  robot.Verify();
}

TEST_F(MainFrameTest, WhatCannotBeOpenedIsSaidClearly) {
  TestFactory factory;
  EXPECT_FALSE(host_.OpenView(kMenuTag, "Absent", factory).ok());
  AFXPtrLock<RZRTCObject> plan = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Plan", "", 1);
  const RTCStatus status = host_.OpenView(kMealplanTag, "Plan", factory);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(RTCTagText(kMealplanTag)), std::string::npos) << status.message();
}

}  // namespace
