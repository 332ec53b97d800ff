// The host's add-to dialog: the record it opens with, the choices it offers, and what it
// gives back and remembers.
#include <gtest/gtest.h>

#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/dialogs/RZAddToDlg.h"
#include "tests/host/ui/dialogs/HostFixture.h"

namespace {

// Runs the add-to dialog modally under a scripted robot. Each test queues the robot's steps for
// the dialog's IDD first, then builds the dialog and calls DoModal, which plays those steps;
// queuing them later would leave the modal loop with nothing to drive it. The outcome is read back
// from the dialog's public members and from the RZAddToParameters it was given by pointer. gtest
// builds a new fixture for each test, so the remembered values start fresh every time.
class AddToDlgTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    menu_ = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Pique-nique", "", 1);
  }
  void TearDown() override {
    // Lets go of the record before the base fixture takes the store down, so the lock does not
    // outlast it.
    menu_ = nullptr;
    HostFixture::TearDown();
  }

  // The cast is to a reference, so a control of another class throws std::bad_cast and fails the
  // test instead of giving a null pointer.
  static int CheckOf(CDialog& dialog, unsigned id) { return dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).GetCheck(); }

  AFXPtrLock<RZRTCObject> menu_;
  RZAddToParameters params_;
};

TEST_F(AddToDlgTest, OpensOnTheRecordsChoiceAndOffersOnlyTheChoicesNotDisabled) {
  struct Case {
    int choice;
    int disabled;
  };
  for (const Case& c : {Case{kAddToShoppingList, 0}, Case{kAddToFavourites, kAddToMealsDisabledChoices},
                        Case{kAddToShoppingList, (1 << kAddToFavourites) | (1 << kAddToMenu)}}) {
    params_.disabledChoices = c.disabled;
    AFXRobot robot;
    // Capturing c by reference is fine because DoModal plays this step within the same pass of the
    // loop.
    robot.ExpectDialog(RZAddToDlg::IDD).Do([&c](CDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(RZAddToDlg::kObjectLabel), "« Pique-nique »");
      const unsigned buttons[] = {RZAddToDlg::kShoppingListButton, RZAddToDlg::kFavouritesButton, RZAddToDlg::kMenuButton};
      // The index b doubles as choice value and bit number: with bits 1 and 2 set in the mask,
      // only button 0 stays enabled.
      for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(CheckOf(dialog, buttons[b]), b == c.choice ? 1 : 0) << c.choice << " " << b;
        EXPECT_EQ(dialog.GetDlgItem(buttons[b])->IsWindowEnabled(), (c.disabled & (1 << b)) == 0) << c.disabled << " " << b;
      }
    }).Press(IDCANCEL);
    RZAddToDlg dialog(menu_, &params_);
    dialog.choice = c.choice;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

TEST_F(AddToDlgTest, ConfirmingGivesTheChoiceTheNewListAndTheNamedTargetAndRemembersThem) {
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD)
      .Do([](CDialog& dialog) { EXPECT_EQ(dialog.GetDlgItemText(RZAddToDlg::kListNameField), "Courses"); })
      .Click(RZAddToDlg::kNewListCheck)
      .SetText(RZAddToDlg::kListNameField, "Samedi")
      .Press(IDOK);
  RZAddToDlg dialog(menu_, &params_);
  dialog.target = RZPersistentReference(kMenuTag, "Courses");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // The test never sets choice, so this is the choice the dialog starts with when nothing has been
  // remembered yet.
  EXPECT_EQ(dialog.choice, kAddToShoppingList);
  EXPECT_EQ(dialog.newList, 1);
  EXPECT_TRUE(dialog.target.Equal(RZPersistentReference(kMenuTag, "Samedi")));
  EXPECT_EQ(params_.lastChoice, kAddToShoppingList);
  EXPECT_EQ(params_.lastNewList, 1);
  EXPECT_EQ(params_.lastKind, kMenuTag);
}

TEST_F(AddToDlgTest, ClickingAnotherChoiceChoosesIt) {
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD)
      .Click(RZAddToDlg::kFavouritesButton)
      .Do([](CDialog& dialog) { EXPECT_EQ(CheckOf(dialog, RZAddToDlg::kShoppingListButton), 0); })
      .Press(IDOK);
  // A null record is accepted: the dialog still opens and gives back a choice.
  RZAddToDlg dialog(nullptr, &params_);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.choice, kAddToFavourites);
}

TEST_F(AddToDlgTest, CancellingChangesNeitherTheRecordNorTheParameters) {
  AFXRobot robot;
  robot.ExpectDialog(RZAddToDlg::IDD)
      .Click(RZAddToDlg::kFavouritesButton)
      .SetText(RZAddToDlg::kListNameField, "Autre")
      .Press(IDCANCEL);
  RZAddToDlg dialog(menu_, &params_);
  dialog.target = RZPersistentReference(kMenuTag, "");
  ASSERT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.choice, kAddToShoppingList);
  EXPECT_TRUE(dialog.target.Equal(RZPersistentReference(kMenuTag, "")));
  // The value fresh parameters hold, so a cancelled dialog has remembered nothing.
  EXPECT_EQ(params_.lastChoice, -1);
}

}  // namespace
