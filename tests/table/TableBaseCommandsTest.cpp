// The table base's commands: the row menu (from the pop-up column and the right button) and
// what it shows, the enabling of every shared command, embedding and opening recipes, the
// servings and quantity dialogs, the line analysis handed to the host, and the wheel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZDay.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CDialog.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "resources/ServingsDialogIds.h"
#include "table/RZMenuTableParent.h"
#include "tests/services/RecordingServices.h"
#include "tests/table/BaseTableSupport.h"

namespace {

constexpr unsigned kPopupColumn = ItemsTable::kPopupCol;
constexpr unsigned kTextColumn = ItemsTable::kTextCol;

using TableBaseCommandsTest = BaseTableTest;

// Searches in menu order and returns the first entry with this id, or null when the menu has none.
// The pointer refers into popup.items, so it is good only as long as that popup record is.
const AFXRobot::MenuItemSeen* ItemOf(const AFXRobot::PopupSeen& popup, unsigned id) {
  for (const AFXRobot::MenuItemSeen& item : popup.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// --- The row menu ---

TEST_F(TableBaseCommandsTest, APressInThePopUpColumnOpensTheRowMenuForThatRow) {
  // The text line comes first so that the ingredient sits on row 2: a command that acted on the
  // first row, or on the row being edited, would show up in the checks at the end.
  AddLine('T', "Pain");
  AFXPtrLock<RZMenuItem> farine = AddLine('I', "Farine");
  farine->SetAmount(1);
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));  // an open editor is closed by the press
  // The menu choice and the dialog's answers are scripted before the press, because both come up
  // while that one Click is still being handled. The amount 3 differs from the 1 set above, so the
  // last checks can tell that the command ran on row 2.
  robot.ChoosePopupItem(RZListTableBase::kCmdIngredientQuantity);
  robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, "3").Press(IDOK);
  robot.Click(table_, At(2, kPopupColumn));
  robot.Verify();

  ASSERT_EQ(robot.GetPopups().size(), 1u);
  const AFXRobot::PopupSeen& popup = robot.GetPopups().back();
  EXPECT_EQ(popup.flags & TPM_RIGHTBUTTON, TPM_RIGHTBUTTON);
  CRect cell;
  // GetLocalCellRect gives client coordinates while the popup records a screen point, so the
  // cell's top right corner has to be converted before the two are compared.
  table_->GetLocalCellRect(AFXCell(2, kPopupColumn), cell);
  CPoint corner(cell.right, cell.top);
  table_->ClientToScreen(&corner);
  EXPECT_EQ(popup.point, corner);
  ASSERT_NE(ItemOf(popup, RZMenuPropTable::kIngredientCommand), nullptr);
  EXPECT_TRUE(ItemOf(popup, RZMenuPropTable::kIngredientCommand)->checked);
  EXPECT_FALSE(ItemOf(popup, RZMenuPropTable::kTextCommand)->checked);
  // The enabling follows the pressed row: an ingredient can be asked its quantity but has no
  // servings to set. Deleting goes by the selection instead, which a plain press does not make.
  EXPECT_TRUE(ItemOf(popup, RZListTableBase::kCmdIngredientQuantity)->enabled);
  EXPECT_FALSE(ItemOf(popup, RZListTableBase::kCmdDeleteLine)->enabled) << "nothing is selected";
  EXPECT_FALSE(ItemOf(popup, RZListTableBase::kCmdSetServings)->enabled);

  EXPECT_FALSE(table_->GetEditorCell().IsSet());
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(2, kPopupColumn));
  EXPECT_FLOAT_EQ(farine->GetAmount(), 3.0f);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "Pain");
}

TEST_F(TableBaseCommandsTest, APressOnASelectedPopUpCellKeepsTheSelectionAndOnAnotherClearsIt) {
  for (const char* text : {"Pain", "Vin", "Fromage"}) AddLine('T', text);
  SelectRows({1, 2});
  AFXRobot robot;
  // The answer is 0 rather than a command id, so what the checks see comes from opening the menu
  // and not from a command it ran. The second press needs an answer of its own.
  robot.ChoosePopupItem(0);
  robot.Click(table_, At(2, kPopupColumn));
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(1, kTextColumn)));
  EXPECT_TRUE(Update(RZListTableBase::kCmdDeleteLine).GetEnabled().value_or(false));

  robot.ChoosePopupItem(0);
  robot.Click(table_, At(3, kPopupColumn));
  EXPECT_FALSE(table_->AnyCellSelected());
  // The popups are kept in the order they opened, with the state their items had then. Row 2 was
  // inside the selection of rows 1 and 2, so its menu offers deletion; row 3 was outside, and the
  // selection was gone before its menu was filled.
  ASSERT_EQ(robot.GetPopups().size(), 2u);
  EXPECT_TRUE(ItemOf(robot.GetPopups()[0], RZListTableBase::kCmdDeleteLine)->enabled);
  EXPECT_FALSE(ItemOf(robot.GetPopups()[1], RZListTableBase::kCmdDeleteLine)->enabled);
}

TEST_F(TableBaseCommandsTest, TheRightButtonOpensTheRowMenuAtTheClickWithTheCaretRowsKindChecked) {
  AddLine('R', "Tarte");
  AddLine('S', "Desserts");
  AFXRobot robot;
  // Editing starts on the subtitle row so that the right click on row 1 has something to undo: the
  // editor must close, the caret must move, and the checked kind must become the recipe's. All of
  // this has to happen before the menu is filled, or it would describe row 2.
  robot.Click(table_, At(2, kTextColumn));
  ASSERT_TRUE(table_->IsEditorVisible());
  robot.ChoosePopupItem(0);
  robot.RightClick(table_, At(1, kTextColumn));
  robot.Verify();
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  const AFXRobot::PopupSeen& popup = robot.GetPopups().back();
  CPoint click = At(1, kTextColumn);
  table_->ClientToScreen(&click);
  EXPECT_EQ(popup.point, click);
  EXPECT_TRUE(ItemOf(popup, RZMenuPropTable::kRecipeCommand)->checked);
  EXPECT_FALSE(ItemOf(popup, RZMenuPropTable::kSubtitleCommand)->checked) << "the earlier check was cleared";
  EXPECT_TRUE(ItemOf(popup, RZListTableBase::kCmdSetServings)->enabled);
  EXPECT_FALSE(table_->IsEditorVisible());
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(1, kTextColumn));
}

// --- Enabling ---

struct AnalysisCase {
  // Used as the suffix of the generated test name, so it must be unique in its suite and hold just
  // letters, digits and underscores.
  const char* name;
  std::vector<char> kinds;  // the lines of the menu, all selected
  bool enabled;
  const char* text;
};

// Google Test finds this operator through the parameter's namespace and prints the case by its
// name. Without it a failure would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const AnalysisCase& c) { return out << c.name; }

class LineAnalysisEnablingTest : public BaseTableTest, public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(LineAnalysisEnablingTest, TheLineAnalysisNamesWhatItAnalyses) {
  const AnalysisCase& c = GetParam();
  unsigned row = 0;
  for (char kind : c.kinds) {
    AddLine(kind, "Ligne");
    ++row;
  }
  // Starts from an empty selection, so that the rows picked in the loop are the whole of it. With
  // no lines the loop does nothing and the command is asked with nothing selected.
  table_->UnselectAllCells();
  for (unsigned r = 1; r <= row; ++r) table_->SelectRow(r, true);
  const AFXCmdUI state = Update(RZListTableBase::kCmdLineAnalysis);
  // GetEnabled is an optional, and an empty optional is not equal to false. A disabled case
  // therefore passes only when the update handler really answered, not when it left the command
  // alone.
  EXPECT_EQ(state.GetEnabled(), c.enabled);
  EXPECT_EQ(state.GetText(), std::string(c.text));
}

// One selected ingredient or recipe gets its own wording and enables the command. The other
// selections fall back to the general wording, disabled: two recipes do so although they are of
// one kind, because the analysis takes a single line.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineAnalysisEnablingTest,
    ::testing::Values(
        AnalysisCase{"ingredient", {'I'}, true, "Analyser la fonction Nutrition de l'ingrédient..."},
        AnalysisCase{"recipe", {'R'}, true, "Analyse nutritionnelle de la recette..."},
        AnalysisCase{"text", {'T'}, false, "Analyser la fonction Nutrition de l'élément de la ligne..."},
        AnalysisCase{"no_line", {}, false, "Analyser la fonction Nutrition de l'élément de la ligne..."},
        AnalysisCase{"two_recipes", {'R', 'R'}, false, "Analyser la fonction Nutrition de l'élément de la ligne..."}),
    [](const auto& info) { return std::string(info.param.name); });

struct NutritionCase {
  const char* name;
  char kind;
  // Zero means that the test sets no link and the line keeps the one it was made with.
  // kNutritionRemoved goes through the same field, so it is a special link value and not a
  // separate flag.
  int link;
  bool create;
  bool remove;
  bool reset;
};

std::ostream& operator<<(std::ostream& out, const NutritionCase& c) { return out << c.name; }

class NutritionEnablingTest : public BaseTableTest, public ::testing::WithParamInterface<NutritionCase> {};

TEST_P(NutritionEnablingTest, TheNutritionCommandsFollowTheCaretIngredientsLink) {
  const NutritionCase& c = GetParam();
  AFXPtrLock<RZMenuItem> item = AddLine(c.kind, "Farine");
  if (c.link != 0) item->SetIngredientLink(c.link);
  // With nothing selected and no editor open, the caret is what leads the commands to row 1.
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  EXPECT_EQ(Enabled(RZListTableBase::kCmdCreateNutritionLink), c.create);
  EXPECT_EQ(Enabled(RZListTableBase::kCmdRemoveNutritionFunction), c.remove);
  EXPECT_EQ(Enabled(RZListTableBase::kCmdResetNutritionFunction), c.reset);
}

// Creating a link is open to an ingredient in any of the three states. Removing is refused once
// the function is removed, and resetting is refused while there is nothing to reset. The text line
// carries link 3 and still gets three refusals, so the kind is tested before the link.
INSTANTIATE_TEST_SUITE_P(Links, NutritionEnablingTest,
                         ::testing::Values(NutritionCase{"unlinked_ingredient", 'I', 0, true, true, false},
                                           NutritionCase{"linked_ingredient", 'I', 3, true, true, true},
                                           NutritionCase{"removed_function", 'I', kNutritionRemoved, true, false, true},
                                           NutritionCase{"text_line", 'T', 3, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseCommandsTest, TheNutritionCommandsReachTheDerivedTable) {
  AddLine('I', "Farine")->SetIngredientLink(2);
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  for (unsigned id : {RZListTableBase::kCmdCreateNutritionLink, RZListTableBase::kCmdRemoveNutritionFunction,
                      RZListTableBase::kCmdResetNutritionFunction}) {
    table_->OnCmdMsg(id, 0, nullptr);
  }
  // The test table notes each handler as it runs. Comparing the whole list shows that every id
  // reached its own handler once, in the order sent.
  EXPECT_EQ(table_->commands,
            (std::vector<std::string>{"CreateNutritionLink", "RemoveNutritionFunction", "ResetNutritionFunction"}));
}

TEST_F(TableBaseCommandsTest, TheItemCommandsFindTheirRowFromTheSelectionElseTheEditorElseTheCaret) {
  AddLine('I', "Farine");
  AddLine('R', "Tarte");
  AddLine('T', "Note");
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  // Rows of lines count from 1, which leaves 0 free to mean that there is no target row.
  EXPECT_EQ(table_->GetTargetItemRow(), 1u);
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdIngredientQuantity));
  EXPECT_FALSE(Enabled(RZListTableBase::kCmdSetServings));

  // The editor is on the recipe and the caret on the text line, so the two candidates differ and
  // the enabling shows which one was taken.
  table_->MoveEditor(AFXCell(2, kTextColumn));
  table_->SetCaretCell(AFXCell(3, kTextColumn));
  EXPECT_EQ(table_->GetTargetItemRow(), 2u) << "the edited row before the caret";
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdSetServings));
  EXPECT_FALSE(Enabled(RZListTableBase::kCmdIngredientQuantity));

  SelectRows({3});
  EXPECT_EQ(table_->GetTargetItemRow(), 3u) << "a selection decides alone";
  EXPECT_FALSE(Enabled(RZListTableBase::kCmdSetServings));
  // Two selected rows give no target at all. The search does not fall back to the editor or the
  // caret, so a command for one line cannot land on a row outside the user's selection.
  SelectRows({1, 2});
  EXPECT_EQ(table_->GetTargetItemRow(), 0u);
  SelectRows({5});
  EXPECT_EQ(table_->GetTargetItemRow(), 0u) << "an empty row is no item row";
}

TEST_F(TableBaseCommandsTest, TheLineCommandsEnableAsTheirTargetsAllow) {
  AddLine('R', "Tarte");
  // Inserting needs neither caret nor selection, deleting needs a selection, and embedding needs a
  // caret. The checks run in this order because each later step adds the state that the earlier
  // ones must be without.
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdInsertLine));
  EXPECT_FALSE(Enabled(RZListTableBase::kCmdDeleteLine));
  EXPECT_FALSE(Enabled(RZListTableBase::kCmdEmbedRecipe)) << "no caret";
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdEmbedRecipe));
  EXPECT_TRUE(table_->CanOpenEmbeddedRecipe(nullptr));
  // Row 6 lies past the menu's single line. Embedding is possible there because it can make the
  // line, while opening needs a recipe line that exists.
  table_->SetCaretCell(AFXCell(6, kTextColumn));
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdEmbedRecipe)) << "an empty row takes a recipe";
  EXPECT_FALSE(table_->CanOpenEmbeddedRecipe(nullptr));
  SelectRows({1});
  EXPECT_TRUE(Enabled(RZListTableBase::kCmdDeleteLine));
  // The selection on row 1 names the line to delete, so the menu ends empty even though the caret
  // had been put on row 6.
  table_->OnCmdMsg(RZListTableBase::kCmdDeleteLine, 0, nullptr);
  EXPECT_EQ(table_->deletions, 1);
  EXPECT_EQ(menu_->GetItemCount(), 0);
}

TEST_F(TableBaseCommandsTest, DeletingTheCaretLineRemovesItsRow) {
  for (const char* text : {"Pain", "Vin", "Fromage"}) AddLine('T', text);
  table_->DeleteCaretLine();  // no caret: nothing
  EXPECT_EQ(menu_->GetItemCount(), 3);
  // No row is selected here: this deletion goes by the caret, unlike the delete command. Row 2 is
  // item 1 of the menu, so "Vin" goes and the lines around it close up.
  table_->SetCaretCell(AFXCell(2, kTextColumn));
  table_->DeleteCaretLine();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Fromage"}));
}

// --- Recipes ---

struct EmbedCase {
  const char* name;
  char lineKind;  // 0: no line, the caret on the first empty row
  // The state given to the dialog's option: set, the recipe gets a new row before the line;
  // cleared, it takes the line's place.
  bool insertOption;
  std::vector<std::string> textsAfter;
  const char* rowType;
};

std::ostream& operator<<(std::ostream& out, const EmbedCase& c) { return out << c.name; }

class EmbedRecipeTest : public BaseTableTest, public ::testing::WithParamInterface<EmbedCase> {};

TEST_P(EmbedRecipeTest, TheChosenRecipeReplacesTheLineOrGoesBeforeIt) {
  const EmbedCase& c = GetParam();
  // Kept open, as the host keeps the recipes its lists show.
  const AFXPtrLock<RZRecipe> gratin = MakeRecipe("Gratin dauphinois");
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  if (c.lineKind != 0) AddLine(c.lineKind, "Dessert");
  // Attached after the line is added, so that the setup is not counted.
  NoticeCounter counter(menu_);
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  AFXRobot robot;
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([&c](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(RZEmbedRecipeDlg::kRowTypeText), c.rowType);
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
        // A failed ASSERT leaves this lambda and not the test, so the dialog is still closed by
        // the scripted press and the test goes on to its own checks.
        ASSERT_NE(list, nullptr);
        // The recipe is picked by its text, not by a position, so the test does not depend on how
        // the list is ordered. The second recipe makes sure that there is a real choice.
        list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
        auto* option = dynamic_cast<CButton*>(d.GetDlgItem(RZEmbedRecipeDlg::kInsertNewRow));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->IsWindowEnabled()) << "the line may be replaced";
        option->SetCheck(c.insertOption ? 1 : 0);
      })
      .Press(IDOK);
  table_->OnCmdMsg(RZListTableBase::kCmdEmbedRecipe, 0, nullptr);
  robot.Verify();
  EXPECT_EQ(MenuTexts(), c.textsAfter);
  // Item 0 is the recipe in all the cases, since it replaces the first line, goes before it or
  // fills the first empty row. Inserting a row and filling it must still reach the document's
  // listeners as one notice.
  const AFXPtrLock<RZMenuItem> recipe = menu_->GetItem(0);
  EXPECT_EQ(recipe->GetType(), 'R');
  EXPECT_TRUE(recipe->GetEmbeddedRecipe().Equal(RZPersistentReference(kRecipe, "Tarte Tatin")));
  EXPECT_EQ(counter.notices, 1);
}

// With the option set, "Dessert" on row 1 moves to row 2 and the recipe takes row 1, giving two
// texts. With it cleared there is one text, because "Dessert" is overwritten. An empty row has no
// kind to name, so the dialog shows an empty type.
INSTANTIATE_TEST_SUITE_P(
    Lines, EmbedRecipeTest,
    ::testing::Values(EmbedCase{"replacing_a_text_line", 'T', false, {"Tarte Tatin"}, "Texte"},
                      EmbedCase{"before_a_text_line", 'T', true, {"Tarte Tatin", "Dessert"}, "Texte"},
                      EmbedCase{"replacing_an_ingredient_line", 'I', false, {"Tarte Tatin"}, "Ingrédient"},
                      EmbedCase{"on_an_empty_row", 0, false, {"Tarte Tatin"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseCommandsTest, CancellingTheEmbedRecipeDialogChangesNothing) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddLine('T', "Dessert");
  NoticeCounter counter(menu_);
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  AFXRobot robot;
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD).Press(IDCANCEL);
  // The return value tells the caller whether anything was changed, 0 being a cancelled dialog.
  // The line and the notice count must both agree with it.
  EXPECT_EQ(table_->EmbedRecipe(), 0);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Dessert"}));
  EXPECT_EQ(counter.notices, 0);
}

TEST_F(TableBaseCommandsTest, DoubleClickingARecipeLineHasTheHostOpenItsRecipe) {
  AFXPtrLock<RZRecipe> recipe = MakeRecipe("Tarte Tatin");
  AFXPtrLock<RZMenuItem> line = AddLine('R', "Tarte Tatin");
  line->SetEmbeddedRecipe(recipe->GetPersistentReference());
  // The reference names a recipe that was never made, so the line has the recipe kind but leads to
  // no document.
  AddLine('R', "Recette perdue")->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Introuvable"));
  RecordingServices services;
  services.Offer(kRecipe, vOpen);
  AFXRobot robot;
  robot.DoubleClick(table_, At(1, kTextColumn));
  ASSERT_EQ(services.runs.size(), 1u);
  EXPECT_EQ(services.runs[0].subject, recipe.Get());
  EXPECT_EQ(services.runs[0].call, "Perform");

  robot.DoubleClick(table_, At(2, kTextColumn));
  EXPECT_EQ(services.runs.size(), 1u) << "a recipe that does not resolve is not opened";
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, kTextColumn)) << "the click went on to the grid";

  table_->SetCaretCell(AFXCell(1, kTextColumn));
  // Row 2 is still being edited, and its recipe does not resolve. A second run can therefore come
  // only from row 1, which shows that opening goes by the caret and not by the edited row.
  table_->OpenEmbeddedRecipe();
  EXPECT_EQ(services.runs.size(), 2u);
}

TEST_F(TableBaseCommandsTest, DoubleClickingAnIngredientLineAsksItsQuantityAndTellsTheDocument) {
  AFXPtrLock<RZMenuItem> line = AddLine('I', "Farine");
  NoticeCounter counter(menu_);
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, "500").SetText(kIngrUnit, "g").Press(IDOK);
  // The dialog is answered during the double click, and the click then goes on to the grid, so the
  // cell ends up being edited once the quantity has been stored.
  robot.DoubleClick(table_, At(1, kTextColumn));
  robot.Verify();
  EXPECT_FLOAT_EQ(line->GetAmount(), 500.0f);
  EXPECT_EQ(line->GetUnit(), "g");
  EXPECT_EQ(counter.notices, 1) << "a changed quantity is a line change the other tables hear";
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
}

// --- Servings and quantities ---

TEST_F(TableBaseCommandsTest, TheServingsOfARecipeLineAreItsOwnAndTheDocumentIsTold) {
  AFXPtrLock<RZMenuItem> line = AddLine('R', "Tarte");
  NoticeCounter counter(menu_);
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  ASSERT_TRUE(Enabled(RZListTableBase::kCmdSetServings));
  AFXRobot robot;
  robot.ExpectDialog(kCustomServingsDialog)
      .Do([](CDialog& d) {
        // The line has no scaling of its own yet, so both fields start from the menu's 4 servings.
        // The values entered differ from 4 and from each other, which would reveal swapped fields.
        EXPECT_EQ(d.GetDlgItemText(kCustomScaleField), "4") << "the menu's servings";
        EXPECT_EQ(d.GetDlgItemText(kCustomPortionsField), "4");
      })
      .SetText(kCustomScaleField, "8")
      .SetText(kCustomPortionsField, "6")
      .Press(IDOK);
  table_->OnCmdMsg(RZListTableBase::kCmdSetServings, 0, nullptr);
  EXPECT_EQ(line->GetScaleToServe(), 8);
  EXPECT_EQ(line->GetPortionDivisor(), 6);
  EXPECT_EQ(counter.notices, 1);

  robot.ExpectDialog(kCustomServingsDialog).Press(IDCANCEL);
  EXPECT_EQ(table_->EditServings(), 0);
  EXPECT_EQ(counter.notices, 1);
}

// A day of a plan with two meals, shown as the meal-plan table shows it: the day row, then
// each meal row followed by its item rows.
class WholeMealServingsTest : public BaseTableTest {
 protected:
  void SetUp() override {
    BaseTableTest::SetUp();
    // The plan is held in a member because the day, its meals and the table's rows all belong to
    // it and are used throughout the test.
    plan_ = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1);
    auto* planner = dynamic_cast<RZPlanner*>(plan_.Get());
    ASSERT_NE(planner, nullptr);
    day_ = planner->GetDay(0);
    for (int m = 0; m < 2; ++m) {
      AFXPtrLock<RZMenu> meal = day_->AddMenu(-1);
      // The starting numbers are picked to be recognisable: 2 servings for the meal, and 8 and 3
      // for the recipe line. A test can then tell a value that was kept from one that was
      // replaced.
      meal->SetServings(2);
      AFXPtrLock<RZMenuItem> line = meal->AddItem(-1);
      line->SetType('R');
      line->SetScaleToServe(8);
      line->SetPortionDivisor(3);
    }
    // The document is set first because setting it refills the rows, which would wipe out the ones
    // ShowDay puts in.
    table_->SetDocument(planner);
    ShowDay();
  }
  // The menu table knows no days: the rows are put in by hand (again after each refill).
  void ShowDay() {
    table_->SetTableSize(5, 4);
    table_->GetRow(1) = Row(day_.Get(), kDayRowLevel);
    // The rows become 1 for the day, 2 and 3 for the first meal and its line, and 4 and 5 for the
    // second meal and its line. The tests select by these numbers.
    unsigned row = 2;
    for (int m = 0; m < 2; ++m) {
      table_->GetRow(row++) = Row(day_->GetMenu(m).Get(), kMealRowLevel);
      table_->GetRow(row++) = Row(day_->GetMenu(m)->GetItem(0).Get(), kMealItemRowLevel);
    }
  }
  void TearDown() override {
    // The table lets go of the plan before the locks on it are dropped, the reverse of the order
    // in SetUp.
    table_->SetDocument(nullptr);
    day_ = nullptr;
    plan_ = nullptr;
    BaseTableTest::TearDown();
  }
  static RowData Row(RZRTCObject* object, std::int32_t level) {
    // The text stays empty because the servings commands work from the row's level and object, not
    // from what it shows.
    RowData row("", level);
    row.object = object;
    return row;
  }

  AFXPtrLock<RZRTCObject> plan_;
  AFXPtrLock<RZDay> day_;
};

TEST_F(WholeMealServingsTest, ADaySelectedSetsTheServingsOfEachOfItsMeals) {
  NoticeCounter counter(plan_);
  // The selection covers the day, the first meal and that meal's line, but not the second meal on
  // row 4. That meal changes too, because the day stands for all its meals, and the first one is
  // not handled twice: the plan sends a single notice.
  SelectRows({1, 2, 3});
  ASSERT_TRUE(Enabled(RZListTableBase::kCmdSetServings));
  AFXRobot robot;
  robot.ExpectDialog(kSetServingsDialog).SetText(kSetServingsField, "6").Press(IDOK);
  EXPECT_EQ(table_->EditServings(), 1);
  for (int m = 0; m < 2; ++m) {
    EXPECT_EQ(day_->GetMenu(m)->GetServings(), 6);
    // The value -1 stands for a line without scaling of its own. Replacing the 8 and the 3 by it
    // makes the recipe follow its meal's new servings.
    EXPECT_EQ(day_->GetMenu(m)->GetItem(0)->GetScaleToServe(), -1) << "the box was checked";
    EXPECT_EQ(day_->GetMenu(m)->GetItem(0)->GetPortionDivisor(), -1);
  }
  EXPECT_EQ(counter.notices, 1);
}

TEST_F(WholeMealServingsTest, AMealSelectedAloneKeepsItsRecipesScalingWhenTheBoxIsCleared) {
  // Row 4 is the second meal, index 1 in the day. The first meal must keep its 2 servings, and the
  // line its 8, since the box that would reset it is cleared.
  SelectRows({4});
  AFXRobot robot;
  robot.ExpectDialog(kSetServingsDialog)
      .SetText(kSetServingsField, "5")
      .Do([](CDialog& d) { dynamic_cast<CButton*>(d.GetDlgItem(kSetServingsReplace))->SetCheck(0); })
      .Press(IDOK);
  EXPECT_EQ(table_->EditServings(), 1);
  EXPECT_EQ(day_->GetMenu(0)->GetServings(), 2);
  EXPECT_EQ(day_->GetMenu(1)->GetServings(), 5);
  EXPECT_EQ(day_->GetMenu(1)->GetItem(0)->GetScaleToServe(), 8);

  // The accepted change refilled the table, which took away the rows put in by hand. Without them
  // row 4 would have no meal behind it.
  ShowDay();
  SelectRows({4});
  robot.ExpectDialog(kSetServingsDialog).Press(IDCANCEL);
  EXPECT_EQ(table_->EditServings(), 0);
  EXPECT_EQ(day_->GetMenu(1)->GetServings(), 5);
}

TEST_F(TableBaseCommandsTest, TheQuantityCommandTellsTheDocumentOnceAndACancelNotAtAll) {
  AFXPtrLock<RZMenuItem> line = AddLine('I', "Lait");
  NoticeCounter counter(menu_);
  SelectRows({1});
  AFXRobot robot;
  robot.ExpectDialog(kIngrQuantityDialog).SetText(kIngrAmount, "0.5").SetText(kIngrUnit, "l").Press(IDOK);
  // Sent as a command first, to go through the message route, then called directly below to read
  // the return value, which is 0 for a cancel.
  table_->OnCmdMsg(RZListTableBase::kCmdIngredientQuantity, 0, nullptr);
  EXPECT_FLOAT_EQ(line->GetAmount(), 0.5f);
  EXPECT_EQ(counter.notices, 1);
  robot.ExpectDialog(kIngrQuantityDialog).Press(IDCANCEL);
  EXPECT_EQ(table_->EditIngredientQuantity(), 0);
  EXPECT_EQ(counter.notices, 1);
}

// --- Line analysis ---

TEST_F(TableBaseCommandsTest, AnIngredientLineIsAnalysedWithTheMenusServingsAndItsOwnData) {
  AFXPtrLock<RZMenuItem> line = AddLine('I', "Farine");
  line->SetAmount(250);
  RecordingServices services;
  services.Offer(kRecipeIngredient, vNutritionAnalysis);
  SelectRows({1});
  table_->OnCmdMsg(RZListTableBase::kCmdLineAnalysis, 0, nullptr);
  ASSERT_EQ(services.runs.size(), 1u);
  EXPECT_EQ(services.runs[0].call, "Invoke");
  // An ingredient line has no document to hand over, so the service is invoked with what it needs:
  // the 4 servings of the menu and the line's property list, which carries the 250 set above.
  EXPECT_EQ(services.runs[0].servings, 4);
  EXPECT_EQ(services.runs[0].lineData, *line->GetPropertyList());
  EXPECT_EQ(services.runs[0].window, host_.get()) << "services are asked for the frame";
  EXPECT_EQ(services.live, 0) << "the service was given back";
}

TEST_F(TableBaseCommandsTest, ARecipeLineIsAnalysedThroughItsRecipeWhenItResolves) {
  AFXPtrLock<RZRecipe> recipe = MakeRecipe("Tarte Tatin");
  AddLine('R', "Tarte Tatin")->SetEmbeddedRecipe(recipe->GetPersistentReference());
  AddLine('R', "Perdue")->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Introuvable"));
  AddLine('R', "Sans recette");
  RecordingServices services;
  services.Offer(kRecipe, vNutritionAnalysis);
  // Each row is selected alone because the analysis takes one line. Rows 2 and 3, whose reference
  // is unknown or was not set, end quietly without asking the service, so three calls leave one
  // run.
  for (unsigned row : {1u, 2u, 3u}) {
    SelectRows({row});
    table_->AnalyzeLine();
  }
  ASSERT_EQ(services.runs.size(), 1u);
  EXPECT_EQ(services.runs[0].call, "Perform");
  EXPECT_EQ(services.runs[0].subject, recipe.Get());
}

// --- The wheel and the window ---

TEST_F(TableBaseCommandsTest, TheWheelScrollsOneLinePerTurnWhateverItsSize) {
  // Forty lines overflow the window and leave room to scroll. Without them the position could not
  // move and the steps could not be told apart.
  for (int i = 0; i < 40; ++i) AddLine('T', "Ligne");
  const int step = table_->GetVScrollStep();
  AFXRobot robot;
  // A turn of three notches moves by one step just like a turn of one; only the direction counts.
  // The position goes from 0 to one step, then to two, and back to one.
  robot.Wheel(table_, -3);
  EXPECT_EQ(table_->GetVScrollPos(), step);
  robot.Wheel(table_, -1);
  EXPECT_EQ(table_->GetVScrollPos(), 2 * step);
  robot.Wheel(table_, 2);
  EXPECT_EQ(table_->GetVScrollPos(), step);
}

// A window that also carries the parent interface, which the table has to find from the window it
// is given.
class ParentWindow : public CWnd, public RZMenuTableParent {};

TEST_F(TableBaseCommandsTest, TheTableKeepsItsWindowsParentInterface) {
  ParentWindow parent;
  table_->SetTableParent(&parent);
  EXPECT_EQ(table_->GetTableParent(), &parent);
  // The host window does not have the interface, so the table's pointer becomes null. The earlier
  // parent must not stay behind.
  table_->SetTableParent(host_.get());
  EXPECT_EQ(table_->GetTableParent(), nullptr);
}

TEST_F(TableBaseCommandsTest, ClosingTheEditorCommitsAndEmptiesIt) {
  AddLine('T', "Pain");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  // Typing after a click adds to the end of the line's text, so the commit gives "Pain de mie" and
  // not the typed part alone.
  robot.Type(" de mie");
  table_->CloseEditor();
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "Pain de mie");
  EXPECT_FALSE(table_->GetEditorCell().IsSet());
  EXPECT_FALSE(table_->IsEditorVisible());
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "");
}

}  // namespace
