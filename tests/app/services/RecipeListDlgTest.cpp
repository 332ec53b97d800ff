// The host's recipe list: the stored recipes, what the chosen one is, and its copy for the
// tables to paste.
#include <gtest/gtest.h>

#include <string>

#include "app/services/RZRecipeListDlg.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/controls/CListBox.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

class RecipeListDlgTest : public ServicesFixture {};

TEST_F(RecipeListDlgTest, ShowsTheChosenRecipeAndCopiesItForTheTables) {
  AFXPtrLock<RZRecipe> tart = MakeRecipe("Tarte", 6, {{"pommes", 4, ""}, {"beurre", 30, "g"}});
  tart->SetCookTime(1800);
  MakeRecipe("Cake", 8, {});
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([](CDialog& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 2);
        EXPECT_EQ(list->GetText(0), "Cake");
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails), "Cake\nPour 8 personnes");
      })
      .Do([](CDialog& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
        // The person picks the second entry.
        list->SetCurSel(1);
        list->NotifyParent(LBN_SELCHANGE);
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails),
                  "Tarte\nPour 6 personnes\nCuisson : 30 min\n\n\xE2\x80\xA2 4 pommes\n\xE2\x80\xA2 30 g beurre");
      })
      .Press(RZRecipeListDlg::kCopy)
      .Press(IDOK);
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);

  AFXDataObject clipboard;
  clipboard.AttachClipboard();
  RZClipboardRefList pasted(clipboard, RZRecipeListDlg::kRecipeFormatName);
  ASSERT_EQ(pasted.GetItemCount(), 1);
  EXPECT_TRUE(pasted.GetItem(0).Equal(RZPersistentReference(kRecipe, "Tarte")));
}

TEST_F(RecipeListDlgTest, WithoutRecipesItSaysHowToGetSome) {
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails),
                  "Aucune recette : importez-en avec « meals import ».");
        EXPECT_FALSE(dialog.GetDlgItem(RZRecipeListDlg::kCopy)->IsWindowEnabled());
      })
      .Press(IDOK);
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
