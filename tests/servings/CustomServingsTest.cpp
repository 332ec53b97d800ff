// The custom servings of one recipe line: what CustomServings shows, and what each of its
// three answers (OK, the redefine button, Cancel) does to the line.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/AFXDisplayList.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/resources/RZHostResources.h"
#include "resources/ServingsDialogIds.h"
#include "servings/CustomServings.h"
#include "tests/servings/ServingsFixture.h"

namespace {

// A menu of 8 servings with a line of "Quiche lorraine", a recipe written for 4.
class CustomServingsTest : public ServingsTest {
 protected:
  void SetUp() override {
    ServingsTest::SetUp();
    menu_ = MakeMenu("Dîner", 8);
    recipe_ = MakeRecipe("Quiche", "Quiche lorraine", 4);
    // A failed assertion here ends SetUp and keeps the test body from running, so neither pointer
    // is dereferenced while null.
    ASSERT_TRUE(menu_ && recipe_);
    line_ = AddRecipeLine(*menu_, recipe_->GetPersistentReference());
  }

  // These locks keep the menu, the recipe and the line alive for the whole test. The line refers
  // to its recipe through a persistent reference, and the dialog takes name and original servings
  // from that recipe.
  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZRecipe> recipe_;
  AFXPtrLock<RZMenuItem> line_;
};

// A new line has no numbers of its own, so both fields fall back to the 8 servings of the menu.
// The 4 shown as original servings comes from the recipe.
TEST_F(CustomServingsTest, ALineWithoutNumbersOfItsOwnOpensWithBothFieldsAtTheMenuServings) {
  AFXRobot robot;
  robot.ExpectDialog(kCustomServingsDialog)
      .Do([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Personnaliser les portions");
        EXPECT_EQ(d.GetDlgItemText(kCustomPlanned), "Nombre de couverts prévus : 8");
        EXPECT_EQ(d.GetDlgItemText(kCustomIntro),
                  "Vous pouvez personnaliser les recettes dans les menus en modifiant les proportions.");
        EXPECT_EQ(d.GetDlgItemText(kCustomScaleHeading), "Changement des quantités");
        EXPECT_EQ(d.GetDlgItemText(kCustomItem), "Elément :   Quiche lorraine");
        EXPECT_EQ(d.GetDlgItemText(kCustomScaleLabel), "Changer les quantités pour :");
        EXPECT_EQ(d.GetDlgItemText(kCustomOriginalLabel), "Nombre de couverts à l'origine :");
        EXPECT_EQ(d.GetDlgItemText(kCustomOriginalServings), "4");
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsHeading), "Portions :");
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsIntro),
                  "Vous pouvez modifier les proportions d'une recette en indiquant le nombre de portions que vous "
                  "souhaitez pour la recette.");
        EXPECT_EQ(d.GetDlgItemText(kCustomRecipeFor), "Recette pour");
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsUnit), "portions.");
        // A search that may match at position 0 alone, so this compares the beginning of the note
        // and leaves the rest of its text open.
        EXPECT_EQ(d.GetDlgItemText(kCustomNote).rfind("Remarque : Le changement des quantités", 0), 0u);
        EXPECT_EQ(d.GetDlgItemText(kCustomRedefine), "Redéfinir - Changer les quantités du menu");
        EXPECT_EQ(d.GetDlgItemText(kCustomScaleField), "8");
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsField), "8");
        for (unsigned id : {kCustomPlanned, kCustomScaleHeading, kCustomOriginalServings, kCustomPortionsHeading}) {
          EXPECT_EQ(FaceOf(d, id), "Heading") << id;
        }
        // The casts give the list a single element type; IDOK and IDCANCEL would otherwise not
        // match the type of the other ids.
        for (unsigned id : {static_cast<unsigned>(IDOK), static_cast<unsigned>(IDCANCEL), kCustomRedefine}) {
          EXPECT_EQ(FaceOf(d, id), "Dialog") << id;
        }
        for (unsigned id : {kCustomScaleField, kCustomPortionsField}) {
          auto* field = dynamic_cast<RZRichEdit*>(d.GetDlgItem(id));
          ASSERT_NE(field, nullptr);
          // Four characters at most, so 9999 is the largest number that fits.
          EXPECT_EQ(field->GetLimitText(), 4);
        }
      })
      .Press(IDCANCEL);
  EXPECT_EQ(CustomServings::Edit(nullptr, *line_), 0);
}

TEST_F(CustomServingsTest, TheFieldsArePaintedOnThePreferencesBackground) {
  CustomServings dialog(nullptr);
  // Created without a modal loop, so no robot script is needed, but the test has to destroy the
  // window itself at the end.
  ASSERT_TRUE(dialog.CreateEx({}));
  for (unsigned id : {kCustomScaleField, kCustomPortionsField}) {
    CWnd* field = dialog.GetDlgItem(id);
    ASSERT_NE(field, nullptr);
    const AFXDisplayList drawn = AFXWindowPainter::Snapshot(*field);
    const std::vector<const AFXDisplayOp*> fills = drawn.FindFills(kBackground);
    ASSERT_FALSE(fills.empty()) << id;
    // The first fill in the background colour must cover the whole client area; a smaller one
    // would leave a border of another colour around the text.
    EXPECT_EQ(fills.front()->rect, field->GetClientRect()) << id;
  }
  dialog.DestroyWindow();
}

TEST_F(CustomServingsTest, ALineWithNumbersOfItsOwnOpensWithThem) {
  // Both values differ from each other and from the menu's 8, so a swapped field or a fallback to
  // the menu would show.
  line_->SetScaleToServe(6);
  line_->SetPortionDivisor(3);
  AFXRobot robot;
  robot.ExpectDialog(kCustomServingsDialog)
      .Do([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kCustomScaleField), "6");
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsField), "3");
        EXPECT_EQ(d.GetDlgItemText(kCustomPlanned), "Nombre de couverts prévus : 8");
      })
      .Press(IDCANCEL);
  CustomServings::Edit(nullptr, *line_);
}

// One way to end the dialog, with the return value of Edit and the two numbers the line must hold
// afterwards.
struct EndCase {
  const char* name;
  // Receives the script of the expected dialog and adds the row's own steps to it, including the
  // one that closes the dialog.
  std::function<void(AFXDialogScript&)> script;
  int changed;
  int scaleToServe;
  int portionDivisor;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class CustomServingsEndTest : public CustomServingsTest, public ::testing::WithParamInterface<EndCase> {};

// The line starts with numbers of its own, 6 and 3.
TEST_P(CustomServingsEndTest, EachAnswerLeavesTheLineAsItSays) {
  const EndCase& c = GetParam();
  line_->SetScaleToServe(6);
  line_->SetPortionDivisor(3);
  AFXRobot robot;
  AFXDialogScript script = robot.ExpectDialog(kCustomServingsDialog);
  // The steps are added before Edit is called, because the dialog plays them while Edit is still
  // running.
  c.script(script);
  EXPECT_EQ(CustomServings::Edit(nullptr, *line_), c.changed);
  EXPECT_EQ(line_->GetScaleToServe(), c.scaleToServe);
  EXPECT_EQ(line_->GetPortionDivisor(), c.portionDivisor);
}

// OK stores 12 and 10 and returns 1. Redefine also returns 1, but drops the typed 12 and sets both
// numbers to -1, the value of a line that follows its menu. Cancel and Escape return 0 and keep 6
// and 3.
INSTANTIATE_TEST_SUITE_P(
    Table, CustomServingsEndTest,
    ::testing::Values(
        EndCase{"OKStoresBothNumbers",
                [](AFXDialogScript& s) {
                  s.SetText(kCustomScaleField, "12").SetText(kCustomPortionsField, "10").Press(IDOK);
                },
                1, 12, 10},
        EndCase{"RedefineMakesTheLineFollowTheMenuAgain",
                [](AFXDialogScript& s) { s.SetText(kCustomScaleField, "12").Press(kCustomRedefine); }, 1, -1, -1},
        EndCase{"CancelChangesNothing",
                [](AFXDialogScript& s) { s.SetText(kCustomScaleField, "12").Press(IDCANCEL); }, 0, 6, 3},
        EndCase{"EscapeChangesNothing", [](AFXDialogScript& s) { s.Key(VK_ESCAPE); }, 0, 6, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the dialog directly, without Edit, to see the raw result. The code has to differ from those
// of IDOK and IDCANCEL, or the caller could not tell the three answers apart.
TEST_F(CustomServingsTest, TheRedefineButtonEndsTheDialogWithCodeNine) {
  AFXRobot robot;
  robot.ExpectDialog(kCustomServingsDialog).Press(kCustomRedefine);
  CustomServings dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), CustomServings::kRedefine);
  EXPECT_EQ(CustomServings::kRedefine, 9);
}

TEST_F(CustomServingsTest, ANumberThatIsNotWholeIsRefusedAndTheDialogStaysOpenOnTheField) {
  AFXRobot robot;
  // The first OK fails on the text and brings up the message; the steps after it run in the same
  // dialog, where the second OK succeeds with 2.
  robot.ExpectDialog(kCustomServingsDialog)
      .SetText(kCustomPortionsField, "beaucoup")
      .Press(IDOK)
      .Do([](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kCustomPortionsField));
      })
      .SetText(kCustomPortionsField, "2")
      .Press(IDOK);
  // The message box is announced before Edit runs, since it appears in the middle of the dialog's
  // script.
  robot.ExpectMessageBox(kStrParseInt, IDOK);
  EXPECT_EQ(CustomServings::Edit(nullptr, *line_), 1);
  // The scale field was not touched, so OK stores the 8 it opened with. The line now has that
  // number as its own and no longer takes it from the menu.
  EXPECT_EQ(line_->GetScaleToServe(), 8);
  EXPECT_EQ(line_->GetPortionDivisor(), 2);
}

TEST_F(CustomServingsTest, ARecipeThatCannotBeReachedShowsAnEmptyNameAndNoServings) {
  // Two ways to have no recipe: a reference to a name that does not exist, and no reference at
  // all. Both must open the dialog in the same state.
  AFXPtrLock<RZMenuItem> lost = AddRecipeLine(*menu_, RZPersistentReference(kRecipe, "Disparue"));
  AFXPtrLock<RZMenuItem> bare = AddRecipeLine(*menu_, kNoReference);
  for (RZMenuItem* item : {lost.Get(), bare.Get()}) {
    // A new robot for each line, so that each pass has one expected dialog of its own.
    AFXRobot robot;
    robot.ExpectDialog(kCustomServingsDialog)
        .Do([](CDialog& d) {
          EXPECT_EQ(d.GetDlgItemText(kCustomItem), "Elément :   ");
          EXPECT_EQ(d.GetDlgItemText(kCustomOriginalServings), "0");
          // The servings still come from the menu, which can be reached without the recipe.
          EXPECT_EQ(d.GetDlgItemText(kCustomScaleField), "8");
        })
        .Press(IDCANCEL);
    EXPECT_EQ(CustomServings::Edit(nullptr, *item), 0);
  }
}

TEST_F(CustomServingsTest, ARecipeNameIsShownAsItIsEvenWithPercentSigns) {
  // The title holds a format specifier. If it were used as a format string, "%s" would be replaced
  // or would read an argument that is not there, so it has to reach the text as plain data.
  recipe_->SetTitle("Tarte 100 %s sucre");
  AFXRobot robot;
  robot.ExpectDialog(kCustomServingsDialog)
      .Do([](CDialog& d) { EXPECT_EQ(d.GetDlgItemText(kCustomItem), "Elément :   Tarte 100 %s sucre"); })
      .Press(IDCANCEL);
  CustomServings::Edit(nullptr, *line_);
}

TEST_F(CustomServingsTest, ALineInNoMenuOpensNothingAndChangesNothing) {
  // The line belongs to a recipe, so there is no menu to supply the planned servings. Edit returns
  // 0 just as for Cancel, and the scale stays at -1.
  AFXPtrLock<RZMenuItem> ingredientLine = recipe_->AddIngredientLine(-1);
  ingredientLine->SetType('R');
  AFXRobot robot;  // a dialog opening here would be a failure: nothing is scripted
  EXPECT_EQ(CustomServings::Edit(nullptr, *ingredientLine), 0);
  EXPECT_EQ(ingredientLine->GetScaleToServe(), -1);
}

}  // namespace
