// The add-to command: the dialog as the editors open it, and the destination's service on a
// selection of what is added.
#include <gtest/gtest.h>

#include <memory>

#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CButton.h"
#include "selection/RZRTCObjectSectionList.h"
#include "services/RZAddToProtocol.h"
#include "tests/host/ui/dialogs/HostFixture.h"
#include "tests/services/RecordingServices.h"

namespace {

// Sets up a frame with an editor inside it, a menu of two items, and recording services that
// answer two verbs for a selection of menu items. A test scripts the dialog with a robot, runs
// RZAddToProtocol on the editor, then reads in services_.runs what was called and with what.
class AddToProtocolTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    frame_.CreateEx({"", "Meals", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
    // The editor is a child of the frame, so a test can tell which of the two windows the service
    // is given.
    editor_ = frame_.CreateChild(std::make_unique<CWnd>(), {"", "", WS_VISIBLE, CRect(0, 0, 200, 200), 10});
    menu_ = dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, "Pique-nique", "", 1).Get());
    menu_->AddItem(-1)->SetText("Sandwichs");
    menu_->AddItem(-1)->SetText("Fruits");
    // Services are offered by kind of subject and verb. Only the kind used for selected items is
    // offered here; a test that runs on the menu itself must offer its kind too.
    services_.Offer(kMenuItemSel, vAddSList);
    services_.Offer(kMenuItemSel, vAddFave);
    params_.disabledChoices = kAddToMealsDisabledChoices;
  }
  void TearDown() override {
    frame_.DestroyWindow();
    // Lets go of the menu before the host it came from is torn down.
    menu_ = nullptr;
    HostFixture::TearDown();
  }

  // Fills a selection with the menu's items, as the menu editor does.
  RZAddToProtocol::Filler Items() {
    // The filler captures the fixture and does its work only when the protocol calls it, so the
    // menu is read at that moment and not when Items is called.
    return [this](RZSimpleSelection& selection) {
      // Counts the calls, so a test can tell a filler that was never asked from one that had
      // nothing to add.
      ++fills_;
      selection.SetObjectType(kMenuItemSel);
      auto* section = new RZRTCObjectSectionList(menu_.Get());
      for (int i = 0; i < menu_->GetItemCount(); ++i) {
        section->Add(AFXPtrLock<RZRTCObject>(menu_->GetItem(i).Get()), static_cast<std::uint32_t>(i), 0);
      }
      selection.AddSection(section);
    };
  }

  CWnd frame_;
  CWnd* editor_ = nullptr;
  AFXPtrLock<RZMenu> menu_;
  RZAddToParameters params_;
  RecordingServices services_;
  int fills_ = 0;
};

TEST_F(AddToProtocolTest, TheShoppingListGetsTheItemsWithTheDialogsTarget) {
  // Set to the other choice, so the shopping list found checked in the dialog cannot come from the
  // last choice.
  params_.lastChoice = kAddToFavourites;
  AFXRobot robot;
  // The answers must be scripted before AskAndRun, which opens the dialog and returns only when it
  // is closed.
  robot.ExpectDialog(RZAddToDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dynamic_cast<CButton&>(*dialog.GetDlgItem(RZAddToDlg::kShoppingListButton)).GetCheck(), 1)
            << "the dialog opens on the shopping list";
        EXPECT_FALSE(dialog.GetDlgItem(RZAddToDlg::kMenuButton)->IsWindowEnabled()) << "the fourth field says so";
      })
      .SetText(RZAddToDlg::kListNameField, "Samedi")
      .Press(IDOK);
  AFXPtrLock<RZMenuItem> first = menu_->GetItem(0);
  AFXPtrLock<RZMenuItem> second = menu_->GetItem(1);
  // The parameters are passed by pointer because the choice made is written back to them, as the
  // check of lastChoice shows.
  RZAddToProtocol addTo(menu_, &params_, editor_);
  EXPECT_TRUE(addTo.AskAndRun(Items()));

  ASSERT_EQ(services_.runs.size(), 1u);
  const ServiceRun& run = services_.runs[0];
  EXPECT_EQ(run.verb, vAddSList);
  EXPECT_EQ(run.call, "InvokeWithTarget");
  // The service gets the frame, although the protocol was given the editor.
  EXPECT_EQ(run.window, &frame_);
  EXPECT_EQ(run.subjectKind, kMenuItemSel);
  // One section with both items in the menu's order. The pointers are compared, so copies of the
  // items would fail.
  EXPECT_EQ(run.sections, (std::vector<std::vector<RZRTCObject*>>{{first.Get(), second.Get()}}));
  EXPECT_TRUE(run.target.Equal(RZPersistentReference(kMenuTag, "Samedi"))) << "the target carries the menu's kind";
  EXPECT_EQ(params_.lastChoice, kAddToShoppingList);
  EXPECT_EQ(services_.live, 0);
  // A selection still alive would hold on to the item and raise this count.
  EXPECT_EQ(first->GetObserverCount(), 1u) << "the selection went after the service";
}

TEST_F(AddToProtocolTest, TheFavouritesAreRunWithPerform) {
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD).Click(RZAddToDlg::kFavouritesButton).Press(IDOK);
  RZAddToProtocol addTo(menu_, &params_, editor_);
  EXPECT_TRUE(addTo.AskAndRun(Items()));
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].verb, vAddFave);
  // The favourites take no target, so they go through another call than the shopping list's
  // InvokeWithTarget.
  EXPECT_EQ(services_.runs[0].call, "Perform");
}

TEST_F(AddToProtocolTest, NothingRunsWhenTheDialogIsCancelledTheChoiceIsNotServedOrTheSelectionIsEmpty) {
  struct Case {
    const char* name;
    std::function<void(AFXDialogScript&)> answer;
    // A set of bits, one per choice: 1 << kAddToShoppingList serves the shopping list alone.
    int choices;
    bool emptyMenu;
    int fills;
  };
  // The empty menu must stay the last case, because the items it removes from the shared menu are
  // not put back. Its expected count of 1 shows that the filler is asked and the run is dropped
  // afterwards, while the other two cases stop before filling.
  const std::vector<Case> cases = {
      {"cancelled", [](AFXDialogScript& s) { s.Press(IDCANCEL); }, RZAddToProtocol::kShoppingListAndFavourites,
       false, 0},
      {"favourites not served", [](AFXDialogScript& s) { s.Click(RZAddToDlg::kFavouritesButton).Press(IDOK); },
       1 << kAddToShoppingList, false, 0},
      {"empty selection", [](AFXDialogScript& s) { s.Press(IDOK); }, RZAddToProtocol::kShoppingListAndFavourites,
       true, 1},
  };
  for (const Case& c : cases) {
    fills_ = 0;
    // The second argument is the last index and is included: with two items, 0 to 1 empties the
    // menu.
    if (c.emptyMenu) menu_->RemoveRange(0, menu_->GetItemCount() - 1);
    AFXRobot robot;
    AFXDialogScript script = robot.ExpectDialog(RZAddToDlg::IDD);
    c.answer(script);
    RZAddToProtocol addTo(menu_, &params_, editor_);
    EXPECT_FALSE(addTo.AskAndRun(Items(), c.choices)) << c.name;
    EXPECT_EQ(fills_, c.fills) << c.name;
  }
  EXPECT_TRUE(services_.runs.empty());
}

TEST_F(AddToProtocolTest, AChoiceWithoutServiceIsSilent) {
  // Drops the offers made in SetUp. The menu already created is still held by menu_.
  RZObjectFactory::Instance().Reset();  // the host offers nothing
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD).Press(IDOK);
  RZAddToProtocol addTo(menu_, &params_, editor_);
  EXPECT_FALSE(addTo.AskAndRun(Items()));
  // The selection is filled even though no service is there to take it.
  EXPECT_EQ(fills_, 1);
}

TEST_F(AddToProtocolTest, AskAndRunApartServeAnotherSubject) {
  // Run is given the menu itself below, so the service must be offered for the menu's kind and not
  // only for a selection of items.
  services_.Offer(kMenuTag, vAddSList);
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD).Press(IDOK);
  RZAddToProtocol addTo(menu_, &params_, editor_);
  ASSERT_TRUE(addTo.Ask());
  // The dialog's answers remain readable after it has closed, so a caller can look at the choice
  // before deciding what to run on.
  EXPECT_EQ(addTo.GetDialog().choice, kAddToShoppingList);
  EXPECT_TRUE(addTo.Run(menu_));
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].subject, static_cast<AFXSubject*>(menu_.Get()));
  // No list name was typed, so the target has the menu's kind and an empty name.
  EXPECT_TRUE(services_.runs[0].target.Equal(RZPersistentReference(kMenuTag, "")));
}

}  // namespace
