// The servings of whole meals: the SetServings dialog and how its answer applies to meals
// and days.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZPlanner.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZHostResources.h"
#include "resources/ServingsDialogIds.h"
#include "servings/RZServingsChoice.h"
#include "servings/SetServings.h"
#include "tests/servings/ServingsFixture.h"

namespace {

// Adds nothing to ServingsTest; it gives these tests their suite name and is the base of the two
// fixtures below.
class SetServingsTest : public ServingsTest {};

// The robot's script is set up before DoModal, which returns only after the dialog closes; the
// checks therefore run inside Do, while the controls exist, and the final Press ends the dialog.
TEST_F(SetServingsTest, OpensWithOneAndTheBoxCheckedTheWholeFieldSelectedAndFocused) {
  AFXRobot robot;
  SetServings dialog(nullptr);
  robot.ExpectDialog(kSetServingsDialog)
      .Do([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Définir les portions");
        EXPECT_EQ(d.GetDlgItemText(kSetServingsLabel), "Changer les quantités");
        EXPECT_EQ(d.GetDlgItemText(kSetServingsReplace), "Substituer les portions de la recette précédente");
        auto* field = dynamic_cast<RZRichEdit*>(d.GetDlgItem(kSetServingsField));
        // An ASSERT in the lambda leaves the lambda only, so a failure here still lets the script
        // go on to Cancel and DoModal return.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetText(), "1");
        EXPECT_EQ(field->GetLimitText(), 4);
        // With the whole text selected, typing replaces the 1 instead of adding to it; the answer
        // cases below depend on this.
        EXPECT_EQ(field->GetSelText(), "1");
        EXPECT_EQ(CWnd::GetFocus(), field);
        auto* box = dynamic_cast<CButton*>(d.GetDlgItem(kSetServingsReplace));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetCheck(), 1);
        // ServingsTest gives each preference font a face of its own, so the face tells which role
        // a control was given: the display font for the dialog's content, the dialog font for its
        // two buttons.
        for (unsigned id : {kSetServingsLabel, kSetServingsField, kSetServingsReplace}) {
          EXPECT_EQ(FaceOf(d, id), "Display") << id;
        }
        EXPECT_EQ(FaceOf(d, IDOK), "Dialog");
        EXPECT_EQ(FaceOf(d, IDCANCEL), "Dialog");
      })
      .Press(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// One row of the answer table: what the person does in the dialog, then the servings and the reset
// flag that Ask must return.
struct AnswerCase {
  const char* name;
  const char* typed;     // typed over the selected "1"
  bool clearBox;         // the person clicks the box once
  int servings;
  bool reset;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class SetServingsAnswerTest : public SetServingsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SetServingsAnswerTest, TheTypedServingsAndTheBoxAreTheAnswer) {
  const AnswerCase& c = GetParam();
  AFXRobot robot;
  AFXDialogScript script = robot.ExpectDialog(kSetServingsDialog);
  script.Type(kSetServingsField, c.typed);
  // The box opens checked, so a single click clears it and the choice no longer resets the recipe
  // scaling.
  if (c.clearBox) script.Click(kSetServingsReplace);
  script.Press(IDOK);
  const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(nullptr);
  // Stops the test here, because reading an empty optional in the lines below would be undefined.
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->GetServings(), c.servings);
  EXPECT_EQ(choice->ResetsRecipeScaling(), c.reset);
}

// FourDigitsAtMost types six digits into a field limited to 4 characters, so 1234 remains and is
// read as the number. Blanks shows that a leading space does not prevent the 3 from being read.
INSTANTIATE_TEST_SUITE_P(Table, SetServingsAnswerTest,
                         ::testing::Values(AnswerCase{"KeepsTheBox", "6", false, 6, true},
                                           AnswerCase{"ClearsTheBox", "12", true, 12, false},
                                           AnswerCase{"FourDigitsAtMost", "123456", false, 1234, true},
                                           AnswerCase{"Blanks", " 3", false, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetServingsTest, ANumberThatIsNotWholeIsRefusedWithTheStandardMessageAndTheDialogStaysOpen) {
  AFXRobot robot;
  // One script covers both attempts: the first OK is refused, Do checks that the dialog is still
  // visible with the focus back in the field, and the second OK closes it with 5.
  robot.ExpectDialog(kSetServingsDialog)
      .SetText(kSetServingsField, "2,5")
      .Press(IDOK)
      .Do([](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kSetServingsField));
      })
      .SetText(kSetServingsField, "5")
      .Press(IDOK);
  // Queues the answer to the message raised by the first OK. It has to be in place before Ask,
  // which does not return until the dialog is closed.
  robot.ExpectMessageBox(kStrParseInt, IDOK);
  const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(nullptr);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->GetServings(), 5);
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  EXPECT_EQ(robot.GetLastMessageBox()->text, "Veuillez entrer un nombre entier.");
}

TEST_F(SetServingsTest, CancelGivesNoAnswer) {
  AFXRobot robot;
  // A valid number is typed first, so the empty result comes from Cancel and not from an unusable
  // field.
  robot.ExpectDialog(kSetServingsDialog).Type(kSetServingsField, "9").Press(IDCANCEL);
  EXPECT_FALSE(RZServingsChoice::Ask(nullptr).has_value());
}

// A day of a plan with two meals, each with one recipe line scaled its own way and one
// ingredient line.
class ServingsOfADayTest : public SetServingsTest {
 protected:
  // The meals start at 2 and 6 servings and their recipe lines at scale 10 and divisor 5. None of
  // these equals the 4 applied later or the unset value -1, so both a change and a number left
  // alone can be seen. In each meal item 0 is the recipe line and item 1 the ingredient.
  void SetUp() override {
    SetServingsTest::SetUp();
    plan_ = AFXPtrLock<RZPlanner>(
        dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1).Get()));
    ASSERT_TRUE(plan_);
    day_ = plan_->GetDay(0);
    for (int servings : {2, 6}) {
      AFXPtrLock<RZMenu> meal = day_->AddMenu(-1);
      meal->SetServings(servings);
      AddRecipeLine(*meal, RZPersistentReference(kRecipe, "Quiche"), 10, 5);
      AFXPtrLock<RZMenuItem> ingredient = meal->AddItem(-1);
      ingredient->SetType('I');
      ingredient->SetText("Pain");
    }
  }

  AFXPtrLock<RZPlanner> plan_;
  // Held for the whole test so that all steps work on the same day object; a plan can hand out a
  // new object for a day that nobody holds.
  AFXPtrLock<RZDay> day_;
};

TEST_F(ServingsOfADayTest, WithTheBoxCheckedEveryMealGetsTheServingsAndItsRecipeLinesFollowThem) {
  AFXRobot robot;
  robot.ExpectDialog(kSetServingsDialog).Type(kSetServingsField, "4").Press(IDOK);
  const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(nullptr);
  ASSERT_TRUE(choice.has_value());
  // Ask only collects the answer; the meals change here, when the choice is applied to the day.
  choice->ApplyTo(*day_);
  ASSERT_EQ(day_->GetMenuCount(), 2);
  for (int m = 0; m < 2; ++m) {
    AFXPtrLock<RZMenu> meal = day_->GetMenu(m);
    EXPECT_EQ(meal->GetServings(), 4);
    // Goes over the ingredient too, whose numbers were never set. The recipe line shows the reset,
    // from 10 and 5 back to -1, and the ingredient shows that nothing gets set in passing.
    for (int i = 0; i < meal->GetItemCount(); ++i) {
      EXPECT_EQ(meal->GetItem(i)->GetScaleToServe(), -1);
      EXPECT_EQ(meal->GetItem(i)->GetPortionDivisor(), -1);
    }
    EXPECT_EQ(meal->GetItem(1)->GetText(), "Pain") << "only the scaling goes";
  }
}

// The servings change with the box cleared as well; the box decides only whether the lines' own
// scale and divisor are dropped.
TEST_F(ServingsOfADayTest, WithTheBoxClearedTheRecipeLinesKeepTheirOwnNumbers) {
  AFXRobot robot;
  robot.ExpectDialog(kSetServingsDialog).Type(kSetServingsField, "4").Click(kSetServingsReplace).Press(IDOK);
  const std::optional<RZServingsChoice> choice = RZServingsChoice::Ask(nullptr);
  ASSERT_TRUE(choice.has_value());
  choice->ApplyTo(*day_);
  for (int m = 0; m < 2; ++m) {
    AFXPtrLock<RZMenu> meal = day_->GetMenu(m);
    EXPECT_EQ(meal->GetServings(), 4);
    EXPECT_EQ(meal->GetItem(0)->GetScaleToServe(), 10);
    EXPECT_EQ(meal->GetItem(0)->GetPortionDivisor(), 5);
  }
}

TEST_F(ServingsOfADayTest, AStandAloneMenuTakesTheChoiceLikeAMeal) {
  AFXPtrLock<RZMenu> menu = MakeMenu("Brunch", 3);
  AddRecipeLine(*menu, RZPersistentReference(kRecipe, "Quiche"), 7, 7);
  // Builds the choice directly, servings first and then the reset flag, so this overload is tested
  // without a dialog.
  RZServingsChoice(9, true).ApplyTo(*menu);
  EXPECT_EQ(menu->GetServings(), 9);
  EXPECT_EQ(menu->GetItem(0)->GetScaleToServe(), -1);
  EXPECT_EQ(menu->GetItem(0)->GetPortionDivisor(), -1);
  EXPECT_EQ(day_->GetMenu(0)->GetServings(), 2) << "other menus are not touched";
}

}  // namespace
