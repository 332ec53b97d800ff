// The host's save-as dialog: what it shows, and the name, file and collection it gives back.
#include <gtest/gtest.h>

#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "tests/host/ui/dialogs/HostFixture.h"

namespace {

// Runs the save-as dialog over a store that holds two menus and one meal plan. The dialog is built
// from a kind, an initial name and a title; the robot's steps are queued before DoModal, and the
// getters are read once it has returned. The kind decides both which existing names are listed and
// which default collection comes back.
class SaveAsDlgTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The menus are created out of alphabetical order, so a list that reads Anniversaire, Brunch
    // cannot owe its order to creation.
    for (const char* name : {"Brunch", "Anniversaire"}) RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1);
    RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Été", "", 1);
  }
};

TEST_F(SaveAsDlgTest, ShowsTheTitleTheInitialNameAndTheNamesOfTheKind) {
  AFXRobot robot;
  robot.ExpectDialog(RZSaveAsDlg::IDD).Do([](CDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "Enregistrer menu sous");
    EXPECT_EQ(dialog.GetDlgItemText(RZSaveAsDlg::kNameField), "Nouveau menu");
    auto& list = dynamic_cast<CListBox&>(*dialog.GetDlgItem(RZSaveAsDlg::kExistingList));
    // A failed ASSERT leaves only this step, not the whole test; it keeps the GetText calls below
    // off rows that do not exist.
    ASSERT_EQ(list.GetCount(), 2) << "the meal plan is not listed";
    EXPECT_EQ(list.GetText(0), "Anniversaire");
    EXPECT_EQ(list.GetText(1), "Brunch");
  }).Press(IDCANCEL);
  RZSaveAsDlg dialog(kMenuTag, "Nouveau menu", "Enregistrer menu sous");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetObjName(), "Nouveau menu") << "a cancelled dialog gives nothing new";
}

TEST_F(SaveAsDlgTest, GivesBackTheTrimmedNameTheFileAndTheDefaultCollection) {
  AFXRobot robot;
  robot.ExpectDialog(RZSaveAsDlg::IDD)
      .SetText(RZSaveAsDlg::kNameField, "  Menu de Pâques ")
      .SetText(RZSaveAsDlg::kFileField, "fetes.db ")
      .Press(IDOK);
  RZSaveAsDlg dialog(kMenuTag, "", "");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // Only the outer blanks go; those between the words stay.
  EXPECT_EQ(dialog.GetObjName(), "Menu de Pâques");
  EXPECT_EQ(dialog.GetFileName(), "fetes.db");
  // No step picks a collection, so the default one for the kind is expected.
  EXPECT_EQ(dialog.GetCollectionId(), RZWorldMap::Instance().GetFileDefaultCollectionId(kMenuTag));
  EXPECT_EQ(dialog.GetKind(), kMenuTag);
}

TEST_F(SaveAsDlgTest, ChoosingAnExistingNameFillsTheNameIn) {
  AFXRobot robot;
  robot.ExpectDialog(RZSaveAsDlg::IDD)
      .Do([&robot](CDialog& dialog) {
        // The row's rectangle is known only once the dialog is open, so the click is aimed from
        // inside a step. Row 1, counting from 0, is "Brunch".
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZSaveAsDlg::kExistingList));
        robot.PostClick(list, list->GetItemRect(1).CenterPoint(), 0, AFXMsg::kLButtonDown, AFXMsg::kLButtonUp, false);
      })
      .Do([](CDialog& dialog) { EXPECT_EQ(dialog.GetDlgItemText(RZSaveAsDlg::kNameField), "Brunch"); })
      .Press(IDOK);
  RZSaveAsDlg dialog(kMenuTag, "", "");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetObjName(), "Brunch");
}

TEST_F(SaveAsDlgTest, AnEmptyNameIsRefusedWithAMessageAndTheDialogStaysOpen) {
  AFXRobot robot;
  robot.ExpectDialog(RZSaveAsDlg::IDD)
      .SetText(RZSaveAsDlg::kNameField, "   ")
      .Press(IDOK)
      .Do([](CDialog& dialog) { EXPECT_TRUE(dialog.IsWindowVisible()) << "still open"; })
      .SetText(RZSaveAsDlg::kNameField, "Goûter")
      .Press(IDOK);
  // This must be registered before DoModal, since the first OK raises the message box. A name of
  // blanks counts as empty; the second OK, with "Goûter" in the field, closes the dialog.
  robot.ExpectMessageBox(RZSaveAsDlg::kStrNameRequired, IDOK);
  RZSaveAsDlg dialog(kMenuTag, "", "");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetObjName(), "Goûter");
  // Stops the test before the pointer is used if no message box came up.
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  EXPECT_EQ(robot.GetLastMessageBox()->text, "Veuillez entrer un nom.");
}

}  // namespace
