// The host's recipe list: the stored recipes, what the chosen one is, its copy for the
// tables to paste and its drag onto them; and the imported recipes that the list and the
// embed-recipe dialog offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/RZRecipeListDlg.h"
#include "app/services/RZServiceCommands.h"
#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZMenu.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "resources/RZMealsResources.h"
#include "tests/app/services/ServicesFixture.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {

// Drives the recipe list dialog through a scripted robot and checks what it shows, copies and
// drags. Each test queues the steps for an expected dialog first and then calls DoModal, during
// which the steps run; queued later, they would come too late. The results are read afterwards
// from the clipboard, the robot's record of drags or the menu. The recipes come from the fixture's
// store, filled by hand or by the import command, and a derived fixture adds a menu table to drop
// them on.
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
        // The first row is already chosen when the dialog opens, so its details show before
        // anything is picked. Tarte was made first, yet Cake heads the list.
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails), "Cake\nPour 8 personnes");
      })
      .Do([](CDialog& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
        // The person picks the second entry.
        list->SetCurSel(1);
        // Setting the selection from code sends no notification in a Windows list box, so the test
        // sends the one a person's click would cause; without it the details would still describe
        // Cake.
        list->NotifyParent(LBN_SELCHANGE);
        // The cooking time of 1800 seconds reads 30 min, \xE2\x80\xA2 is the UTF-8 bullet, and an
        // ingredient with an empty unit shows just its amount and name. Cake, with neither time
        // nor ingredients, had two lines only.
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails),
                  "Tarte\nPour 6 personnes\nCuisson : 30 min\n\n\xE2\x80\xA2 4 pommes\n\xE2\x80\xA2 30 g beurre");
      })
      .Press(RZRecipeListDlg::kCopy)
      .Press(IDOK);
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);

  // The clipboard is read after the dialog has closed, so the copy has to outlive it. What it
  // carries is a reference, the kind and name of the recipe, and not the displayed text.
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
        EXPECT_FALSE(dialog.GetDlgItem(RZRecipeListDlg::kPrices)->IsWindowEnabled());
      })
      .Press(IDOK);
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// The rows of a list box of a dialog, top to bottom.
std::vector<std::string> Rows(CDialog& dialog, unsigned listId) {
  // Stays empty when the control is missing or is not a list box, so the comparison in the test
  // fails instead of a null pointer being used.
  std::vector<std::string> rows;
  if (auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(listId))) {
    for (int i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetText(i));
  }
  return rows;
}

TEST_F(RecipeListDlgTest, ImportedRecipesAreOfferedByTheListAndTheEmbedRecipeDialog) {
  ASSERT_EQ(RZServiceCommands::Run({"import", std::string(MEALS_SAMPLES) + "/crepes.html",
                                    std::string(MEALS_SAMPLES) + "/ratatouille.json"}),
            0);
  // Both dialogs must give the same rows in this order. The scripted steps capture the list by
  // reference, so it has to live until the last DoModal returns.
  const std::vector<std::string> imported{"Crêpes de la Chandeleur", "Ratatouille du jardin"};
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([&](CDialog& dialog) { EXPECT_EQ(Rows(dialog, RZRecipeListDlg::kRecipeList), imported); })
      .Press(IDOK);
  RZRecipeListDlg list;
  EXPECT_EQ(list.DoModal(), IDOK);
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([&](CDialog& dialog) {
        EXPECT_EQ(Rows(dialog, RZEmbedRecipeDlg::kRecipeList), imported);
        // Row 1, counted from 0, is the ratatouille, which is the reference expected once the
        // dialog is closed with OK.
        dynamic_cast<CListBox*>(dialog.GetDlgItem(RZEmbedRecipeDlg::kRecipeList))->SetCurSel(1);
      })
      .Press(IDOK);
  RZEmbedRecipeDlg embed;
  ASSERT_EQ(embed.DoModal(), IDOK);
  EXPECT_TRUE(embed.GetPersistentReference().Equal(RZPersistentReference(kRecipe, "Ratatouille du jardin")));
}

// A menu table of the plug-in in a window of its own, beside the list, as a person has both
// on the screen.
class RecipeListDragTest : public RecipeListDlgTest {
 protected:
  // The plug-in's resources are registered before its table is created, and the table exists
  // before the menu is given to it. The two text lines give a dropped recipe something to land
  // between.
  void SetUp() override {
    RecipeListDlgTest::SetUp();
    RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule());
    menu_ = AFXPtrLock<RZMenu>(
        dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, "Menu du dimanche", "", 1).Get()));
    ASSERT_TRUE(menu_);
    for (const char* text : {"Pain", "Vin"}) {
      AFXPtrLock<RZMenuItem> line = menu_->AddItem(-1);
      line->SetType('T');
      line->SetText(text);
    }
    window_ = std::make_unique<HostWindow>(CRect(400, 0, 900, 420));
    table_ = RZMenuTable::CreateTable(CRect(0, 0, 375, 400), window_.get(), 200);
    ASSERT_NE(table_, nullptr);
    table_->SetDocument(menu_);
    MakeRecipe("Cake", 8, {});
    MakeRecipe("Tarte", 6, {{"pommes", 4, ""}});
  }
  // Undoes SetUp from the inside out: the plain table pointer is cleared before its parent window
  // is destroyed, then the menu is released, and the resources go once no window of the test uses
  // them. The base fixture comes last, since the rest was built on it.
  void TearDown() override {
    table_ = nullptr;
    window_.reset();
    menu_ = nullptr;
    RZResources::Instance().RemoveModule(&RZMealsResources::GetModule());
    RecipeListDlgTest::TearDown();
  }

  // The middle of a cell of the table's text column.
  CPoint TextCell(unsigned row) const {
    // A cell that cannot be found is reported with EXPECT, since the function has to return a
    // point.
    CRect rect;
    EXPECT_TRUE(table_->GetLocalCellRect(AFXCell(row, RZMenuTable::kTextCol), rect));
    return rect.CenterPoint();
  }

  // The list's second row, "Tarte", in the list's client coordinates.
  static CPoint TartRow(CDialog& dialog, CListBox*& list) {
    // The list is handed back through the reference parameter, and stays null with a default point
    // returned when the dialog has no such list box.
    list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZRecipeListDlg::kRecipeList));
    EXPECT_NE(list, nullptr);
    return list != nullptr ? list->GetItemRect(1).CenterPoint() : CPoint();
  }

  std::vector<std::string> MenuTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }

  AFXPtrLock<RZMenu> menu_;
  std::unique_ptr<HostWindow> window_;
  // Not owned here: the table was created as a child of window_ and must not be used after that is
  // reset.
  RZMenuTable* table_ = nullptr;
};

TEST_F(RecipeListDragTest, ARecipeDraggedOntoAMenuTableLandsAsARecipeLine) {
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([&](CDialog& dialog) {
        CListBox* list = nullptr;
        // The person presses on the second row and drags it out of the list.
        const CPoint row = TartRow(dialog, list);
        // Cake is chosen at first, so the details checked next show that pressing on the row also
        // chose it.
        robot.DragFrom(list, row);
        EXPECT_EQ(dialog.GetDlgItemText(RZRecipeListDlg::kDetails).substr(0, 5), "Tarte");
      })
      .Press(IDOK);
  // The drag's route is queued before DoModal too, because the drag takes place while the dialog
  // is open. Dropped on grid row 2, the recipe becomes item 1 of the menu and pushes Vin down to
  // item 2.
  robot.ExpectDrag().MoveTo(table_, TextCell(2)).Drop();
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  robot.Verify();

  ASSERT_EQ(robot.GetDrags().size(), 1u);
  EXPECT_EQ(robot.GetDrags()[0].formats, std::vector<unsigned>{RZClipboardFormats::RecipeList()});
  // Copying is the only effect offered, so a target cannot ask for the recipe to be moved out of
  // the list.
  EXPECT_EQ(robot.GetDrags()[0].allowedEffects, DROPEFFECT_COPY);
  ASSERT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Tarte", "Vin"}));
  // The new line is of the recipe type and points to the stored recipe, which a text line that
  // merely read "Tarte" would not do.
  EXPECT_EQ(menu_->GetItem(1)->GetType(), 'R');
  EXPECT_TRUE(menu_->GetItem(1)->GetEmbeddedRecipe().Equal(RZPersistentReference(kRecipe, "Tarte")));
}

TEST_F(RecipeListDragTest, AClickOnARowOnlyChoosesIt) {
  AFXRobot robot;
  robot.ExpectDialog(RZRecipeListDlg::IDD)
      .Do([&](CDialog& dialog) {
        CListBox* list = nullptr;
        const CPoint row = TartRow(dialog, list);
        // Pressing and releasing on the same row must not count as a drag: the selection moves,
        // but no drag is recorded and the menu keeps its two lines.
        robot.Click(list, row);
        EXPECT_EQ(list->GetCurSel(), 1);
      })
      .Press(IDOK);
  RZRecipeListDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(robot.GetDrags().empty());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Vin"}));
}

}  // namespace
