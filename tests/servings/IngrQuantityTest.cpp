// The quantity of an ingredient line: what IngrQuantity shows, what OK stores and what the
// floating-point field accepts.
#include <ostream>
#include <string>

#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZHostResources.h"
#include "resources/ServingsDialogIds.h"
#include "servings/IngrQuantity.h"
#include "tests/servings/ServingsFixture.h"

namespace {

// Opens the quantity dialog on an ingredient line and checks both directions: how amount, unit and
// basis appear in the controls, and what OK writes back. A robot script is written first, then
// Edit runs the dialog and returns 1 after OK or 0 after Cancel. The tables separate texts that
// are accepted as a real number, texts that are refused with a message while the dialog stays
// open, and amounts that must survive being shown and read again. The state of a radio button is
// read as 0 or 1, with -1 when the control is missing or is no button.
int CheckOf(const CDialog& dialog, unsigned id) {
  const auto* button = dynamic_cast<const CButton*>(dialog.GetDlgItem(id));
  return button != nullptr ? button->GetCheck() : -1;
}

// An ingredient line "Farine": 1.5 kg for the whole menu.
class IngrQuantityTest : public ServingsTest {
 protected:
  // The values are chosen so that a change is visible: amount, unit and basis here differ from
  // what the tests enter later.
  void SetUp() override {
    ServingsTest::SetUp();
    menu_ = MakeMenu("Goûter", 4);
    ASSERT_TRUE(menu_);
    // Position -1 is passed where no particular place in the menu matters; the line is the menu's
    // only one.
    line_ = menu_->AddItem(-1);
    line_->SetType('I');
    line_->SetText("Farine");
    line_->SetAmount(1.5f);
    line_->SetUnit("kg");
    line_->SetBasis(1);
  }

  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZMenuItem> line_;
};

TEST_F(IngrQuantityTest, OpensWithTheLineTextAmountUnitAndBasisAndTheWholeAmountSelected) {
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog)
      .Do([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Quantité de l'ingrédient");
        // This is the text handed to Edit, not the line's own "Farine", so the caller decides what
        // the dialog shows as the name.
        EXPECT_EQ(d.GetDlgItemText(kIngrText), "Farine de blé");
        EXPECT_EQ(d.GetDlgItemText(kIngrPerServing), "Par portion");
        EXPECT_EQ(d.GetDlgItemText(kIngrPerMenu), "Par menu");
        EXPECT_EQ(d.GetDlgItemText(kIngrAmountLabel), "Quantité");
        EXPECT_EQ(d.GetDlgItemText(kIngrUnitLabel), "Unité");
        EXPECT_EQ(d.GetDlgItemText(kIngrNote),
                  "La quantité par menu n'est pas modifiée si vous utilisez la commande  Définir les portions.");
        EXPECT_EQ(CheckOf(d, kIngrPerMenu), 1) << "basis 1 is per menu";
        EXPECT_EQ(CheckOf(d, kIngrPerServing), 0);
        auto* amount = dynamic_cast<RZRichEdit*>(d.GetDlgItem(kIngrAmount));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetText(), "1.5");
        // The whole amount is selected and has the focus, so the first key typed replaces the old
        // number.
        EXPECT_EQ(amount->GetSelText(), "1.5");
        EXPECT_EQ(CWnd::GetFocus(), amount);
        EXPECT_EQ(d.GetDlgItemText(kIngrUnit), "kg");
        EXPECT_EQ(FaceOf(d, kIngrText), "Heading");
        EXPECT_EQ(FaceOf(d, IDOK), "Dialog");
        EXPECT_EQ(FaceOf(d, IDCANCEL), "Dialog");
      })
      .Press(IDCANCEL);
  EXPECT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine de blé"), 0);
}

TEST_F(IngrQuantityTest, AnyBasisButOneOpensWithParPortion) {
  // 1 is the one value that means per menu. 0 is what the dialog itself stores for per serving; 2
  // and -1 stand for values outside that pair and open the same way.
  for (int basis : {0, 2, -1}) {
    line_->SetBasis(basis);
    AFXRobot robot;
    robot.ExpectDialog(kIngrQuantityDialog)
        .Do([](CDialog& d) {
          EXPECT_EQ(CheckOf(d, kIngrPerServing), 1);
          EXPECT_EQ(CheckOf(d, kIngrPerMenu), 0);
        })
        .Press(IDCANCEL);
    IngrQuantity::Edit(nullptr, *line_, "Farine");
  }
}

TEST_F(IngrQuantityTest, ChoosingParPortionAndOKStoresBasisZeroWithTheAmountAndUnit) {
  AFXRobot robot;
  // The line opens with basis 1, so the click has to clear the per-menu button as well as set its
  // own. Amount and unit are changed in the same run to show that one OK stores all three.
  robot.ExpectDialog(kIngrQuantityDialog)
      .Click(kIngrPerServing)
      .Do([](CDialog& d) { EXPECT_EQ(CheckOf(d, kIngrPerMenu), 0) << "the radio buttons go together"; })
      .Type(kIngrAmount, "250")
      .SetText(kIngrUnit, "g")
      .Press(IDOK);
  EXPECT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 1);
  EXPECT_EQ(line_->GetBasis(), 0);
  EXPECT_FLOAT_EQ(line_->GetAmount(), 250.0f);
  EXPECT_EQ(line_->GetUnit(), "g");
  EXPECT_EQ(line_->GetText(), "Farine") << "the text is not the dialog's to change";
}

TEST_F(IngrQuantityTest, ChoosingParMenuStoresBasisOne) {
  // The fixture's line already has basis 1, so it is set to 0 first; otherwise the test would pass
  // even if nothing were stored.
  line_->SetBasis(0);
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog).Click(kIngrPerMenu).Press(IDOK);
  EXPECT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 1);
  EXPECT_EQ(line_->GetBasis(), 1);
}

TEST_F(IngrQuantityTest, CancelChangesNothing) {
  AFXRobot robot;
  // All three values are changed before Cancel, so a control that wrote to the line at once would
  // be found out.
  robot.ExpectDialog(kIngrQuantityDialog)
      .Click(kIngrPerServing)
      .SetText(kIngrAmount, "7")
      .SetText(kIngrUnit, "l")
      .Press(IDCANCEL);
  EXPECT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 0);
  EXPECT_FLOAT_EQ(line_->GetAmount(), 1.5f);
  EXPECT_EQ(line_->GetUnit(), "kg");
  EXPECT_EQ(line_->GetBasis(), 1);
}

// A text that OK accepts and the amount that the line must hold afterwards.
struct AmountCase {
  const char* name;
  const char* typed;
  float stored;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class IngrAmountTest : public IngrQuantityTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(IngrAmountTest, TheAmountIsReadAsARealNumber) {
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, GetParam().typed).Press(IDOK);
  // Stops here if the dialog did not end with OK, because the amount would then still be the
  // fixture's 1.5.
  ASSERT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 1);
  EXPECT_FLOAT_EQ(line_->GetAmount(), GetParam().stored);
}

// Comma and point both work as decimal sign, so "2,5" gives 2.5. Blanks around the number are
// ignored, and a negative amount is accepted: the field checks the form of the number, not its
// sign.
INSTANTIATE_TEST_SUITE_P(Table, IngrAmountTest,
                         ::testing::Values(AmountCase{"Comma", "2,5", 2.5f}, AmountCase{"Point", "0.25", 0.25f},
                                           AmountCase{"Blanks", " 3 ", 3.0f}, AmountCase{"Negative", "-1", -1.0f},
                                           AmountCase{"Exponent", "1e3", 1000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  const char* typed;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class IngrRefusedAmountTest : public IngrQuantityTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(IngrRefusedAmountTest, IsRefusedWithTheStandardMessageAndTheDialogStaysOpenOnTheAmount) {
  AFXRobot robot;
  // The first OK is refused and puts the focus back on the amount; the second, with "2", closes
  // the dialog.
  robot.ExpectDialog(kIngrQuantityDialog)
      .SetText(kIngrAmount, GetParam().typed)
      .Press(IDOK)
      .Do([](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kIngrAmount));
      })
      .SetText(kIngrAmount, "2")
      .Press(IDOK);
  robot.ExpectMessageBox(kStrParseReal, IDOK);
  EXPECT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 1);
  // The refused text left no trace: the line holds the 2 from the second attempt.
  EXPECT_FLOAT_EQ(line_->GetAmount(), 2.0f);
  // Checked before the next line reads through the pointer, which would be null had no box
  // appeared.
  ASSERT_NE(robot.GetLastMessageBox(), nullptr);
  EXPECT_EQ(robot.GetLastMessageBox()->text, "Veuillez entrer un nombre.");
}

// "2 kg" starts with a number but has text after it, so the whole entry must be a number. "1e39"
// is well formed but above the largest float, about 3.4e38, and is refused rather than stored as
// infinity.
INSTANTIATE_TEST_SUITE_P(Table, IngrRefusedAmountTest,
                         ::testing::Values(RefusedCase{"Letters", "deux"}, RefusedCase{"Empty", ""},
                                           RefusedCase{"NumberThenUnit", "2 kg"},
                                           RefusedCase{"BeyondTheRangeOfAFloat", "1e39"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShownCase {
  const char* name;
  float amount;
  // The exact text expected in the field, with a point as decimal sign.
  const char* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class IngrShownAmountTest : public IngrQuantityTest, public ::testing::WithParamInterface<ShownCase> {};

// OK is pressed without touching the field, so the shown text is read back as it stands. Too few
// digits would alter the amount each time the dialog is opened and accepted.
TEST_P(IngrShownAmountTest, TheAmountShowsWithTheFewestDigitsThatKeepItsValue) {
  const ShownCase& c = GetParam();
  line_->SetAmount(c.amount);
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog)
      .Do([&c](CDialog& d) { EXPECT_EQ(d.GetDlgItemText(kIngrAmount), c.shown); })
      .Press(IDOK);
  ASSERT_EQ(IngrQuantity::Edit(nullptr, *line_, "Farine"), 1);
  // Compared with plain equality, because EXPECT_FLOAT_EQ would let a difference of a few units in
  // the last place pass.
  EXPECT_EQ(line_->GetAmount(), c.amount) << "opening and OK keep the amount exactly";
}

// A third needs eight digits: "0.333333" would be read back as another float. A tenth needs just
// one, although the float nearest to it is not exactly 0.1. The whole number shows without
// exponent or decimal point.
INSTANTIATE_TEST_SUITE_P(Table, IngrShownAmountTest,
                         ::testing::Values(ShownCase{"Zero", 0.0f, "0"}, ShownCase{"Tenth", 0.1f, "0.1"},
                                           ShownCase{"Third", 1.0f / 3.0f, "0.33333334"},
                                           ShownCase{"Whole", 1234567.0f, "1234567"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
