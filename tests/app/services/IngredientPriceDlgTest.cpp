// The price dialog: reached from the recipe list on the chosen recipe's ingredients, it
// stores what an ingredient costs, shows the price it already has, and refuses what is not
// a price without losing the one stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/RZIngredientPrice.h"
#include "app/services/RZIngredientPriceDlg.h"
#include "app/services/RZRecipeListDlg.h"
#include "host/model/RZIngredientResolver.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CListBox.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

// The price dialog is driven by a robot, once through the recipe list and once directly, and the
// outcome is read from the ingredient list through Stored, not from the dialog. One test follows a
// price from typed text to stored euros, amount and unit; the other checks that refused text
// leaves the earlier price alone. Robot answers are queued before DoModal, which returns only when
// the window closes.
class IngredientPriceDlgTest : public ServicesFixture {
 protected:
  // The stored price of the ingredient; nothing stored gives a price of -1.
  static RZIngredientPrice Stored(const std::string& name) {
    RZIngredientPrice price;
    AFXPtrLock<RZIngredientItem> item;
    // The price is asked for only once the ingredient has been found, as item is not set before
    // that.
    if (!RZIngredientResolver::ResolveToRealIngredient(name, 0, item) ||
        !item->GetPrice(price.euros, price.amount, price.unit)) {
      price.euros = -1;
    }
    return price;
  }
};

TEST_F(IngredientPriceDlgTest, TheRecipeListPricesTheChosenRecipesIngredients) {
  // The apples appear twice on purpose: the dialog must offer two names, not three.
  MakeRecipe("Tarte", 6, {{"pommes", 4, ""}, {"beurre", 30, "g"}, {"pommes", 1, ""}});
  AFXRobot robot;
  // The prices button opens the second dialog on top of the list; OK on the list comes after that
  // one has closed.
  robot.ExpectDialog(RZRecipeListDlg::IDD).Press(RZRecipeListDlg::kPrices).Press(IDOK);
  robot.ExpectDialog(RZIngredientPriceDlg::IDD)
      .Do([](CDialog& dialog) {
        auto* offered = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZIngredientPriceDlg::kOffered));
        ASSERT_NE(offered, nullptr);
        ASSERT_EQ(offered->GetCount(), 2) << "each ingredient once";
        EXPECT_EQ(offered->GetText(0), "pommes");
        EXPECT_EQ(dialog.GetDlgItemText(RZIngredientPriceDlg::kName), "pommes");
        EXPECT_EQ(dialog.GetDlgItemText(RZIngredientPriceDlg::kPrice), "");
        // Setting the selection from code does not tell the dialog, so the notification a click
        // would cause is sent by hand; only then does the name change to "beurre".
        offered->SetCurSel(1);
        offered->NotifyParent(LBN_SELCHANGE);
        EXPECT_EQ(dialog.GetDlgItemText(RZIngredientPriceDlg::kName), "beurre");
      })
      .SetText(RZIngredientPriceDlg::kPrice, "1,50")
      .SetText(RZIngredientPriceDlg::kQuantity, "250 g")
      .Press(IDOK);
  RZRecipeListDlg list;
  EXPECT_EQ(list.DoModal(), IDOK);
  robot.Verify();
  const RZIngredientPrice butter = Stored("beurre");
  // "1,50" with a decimal comma is read as 1.5, and "250 g" is split into 250 and "g".
  EXPECT_DOUBLE_EQ(butter.euros, 1.5);
  EXPECT_DOUBLE_EQ(butter.amount, 250);
  EXPECT_EQ(butter.unit, "g");
  EXPECT_EQ(Stored("pommes").euros, -1) << "only the ingredient priced";
}

TEST_F(IngredientPriceDlgTest, AWrongPriceIsRefusedWithItsReasonAndTheOldOneKept) {
  // The amount is left at its default, which the dialog shows as the 1 in "1 kg".
  RZIngredientPrice apples;
  apples.euros = 2.4;
  apples.unit = "kg";
  ASSERT_TRUE(apples.Store("pommes").ok());
  AFXRobot robot;
  robot.ExpectDialog(RZIngredientPriceDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(RZIngredientPriceDlg::kPrice), "2,4");
        EXPECT_EQ(dialog.GetDlgItemText(RZIngredientPriceDlg::kQuantity), "1 kg");
      })
      .SetText(RZIngredientPriceDlg::kPrice, "deux")
      .Press(IDOK)
      .Press(IDCANCEL);
  // The refusal leaves the dialog open, which is why the robot still has a Cancel to press and
  // DoModal returns IDCANCEL.
  robot.ExpectMessageBoxText(
      "Le prix n'a pas été enregistré : prix incorrect : deux (attendu un montant en euros, comme 2,40).", IDOK);
  RZIngredientPriceDlg dialog({"pommes"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  robot.Verify();
  EXPECT_DOUBLE_EQ(Stored("pommes").euros, 2.4);
  EXPECT_EQ(Stored("pommes").unit, "kg");
}

}  // namespace
