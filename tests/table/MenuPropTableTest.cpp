// The property table: a line's kind change, with the warnings that come first, what the
// line keeps or loses, where the editor goes; the kind commands and their checks; and the
// row and selection helpers that the tables build on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/AFXFastFillList.h"
#include "resources/TableResources.h"
#include "table/RZMenuPropTable.h"
#include "tests/table/TableTestSupport.h"

namespace {


// A property table over one menu: row r shows the item at r - 1. Columns: 1 row number,
// 2 kind, 3 text (the only editable one).
class ItemTable : public RZMenuPropTable {
 public:
  // The inherited code learns these positions through GetKindCol and GetTextCol; the tests use
  // them to build the cells they expect.
  static constexpr unsigned kKindCol = 2;
  static constexpr unsigned kTextCol = 3;

  // No value and an empty string mean different things here. An invalid cell, or the kind cell
  // while withoutKindData is set, has no data at all; a row below the last item is merely blank.
  // The count is compared before GetItem, so with one item row 2 never asks for index 1.
  std::optional<std::string> GetCellData(const AFXCell& cell) const override {
    if (!IsValidCell(cell) || (withoutKindData && cell.col == kKindCol)) return std::nullopt;
    if (static_cast<int>(cell.row) > menu->GetItemCount()) return std::string();
    const AFXPtrLock<RZMenuItem> item = menu->GetItem(static_cast<int>(cell.row) - 1);
    // Kind 0 needs its own case, because std::string(1, 0) is a string of length one holding a NUL
    // and not an empty string.
    if (cell.col == kKindCol) return item->GetType() == 0 ? std::string() : std::string(1, item->GetType());
    if (cell.col == kTextCol) return item->GetText();
    return std::string();
  }
  // Unlike GetCellData this does not test the row against the item count, so the cell must belong
  // to a row that shows an item. A missing or empty text stores kind 0, the reverse of how
  // GetCellData reads it.
  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override {
    // Counts writes to the kind cell only. Tests that call SetType on the item go round this
    // method, so the count shows what the table itself wrote.
    kindWrites += cell.col == kKindCol ? 1 : 0;
    const AFXPtrLock<RZMenuItem> item = menu->GetItem(static_cast<int>(cell.row) - 1);
    if (cell.col == kKindCol) item->SetType(text && !text->empty() ? (*text)[0] : 0);
    if (cell.col == kTextCol) item->SetText(text.value_or(std::string()));
  }
  // An unset cell counts as editable too; for a set cell only the column matters, not whether the
  // row has an item.
  bool IsEditableCell(const AFXCell& cell) const override { return !cell.IsSet() || cell.col == kTextCol; }

  void DeleteSelectedLines() override {}
  void ClearSelectedLines() override {}
  // Null comes back for a row without an item, and for every row while withoutObjects is set. That
  // lets a test show a kind in the cell with no object behind it. The returned lock is made before
  // the temporary one from GetItem is released.
  AFXPtrLock<RZRTCObject> GetRowObject(const AFXCell& cell) override {
    if (withoutObjects || static_cast<int>(cell.row) > menu->GetItemCount()) return nullptr;
    return menu->GetItem(static_cast<int>(cell.row) - 1).Get();
  }
  AFXPtrLock<RZRTCObject> GetRowDocument(const AFXCell& /*cell*/) override { return menu.Get(); }
  RTCTag GetRowObjectTag(const AFXCell& /*cell*/) override { return kMenuItem; }

  AFXPtrLock<RZMenu> menu;
  // Plain pointer to a child list that SetUp hands to the table; when null, GetIngredientList
  // offers no list.
  AFXFastFillList* ingredients = nullptr;
  // Scripted answer of EmbedRecipe: 0 plays a person who cancels, any other value a recipe that
  // was embedded.
  int embedResult = 0;
  int embedCalls = 0;
  int kindWrites = 0;
  bool withoutObjects = false;
  bool withoutKindData = false;

 protected:
  unsigned GetKindCol() const override { return kKindCol; }
  unsigned GetTextCol() const override { return kTextCol; }
  AFXFastFillList* GetIngredientList() override { return ingredients; }

 public:
  // Embedding as the table base does it: the caret row's item becomes a recipe line.
  int EmbedRecipe() override {
    // Counted before the result is looked at, so a cancelled embedding shows up as one call.
    ++embedCalls;
    if (embedResult != 0) {
      const AFXPtrLock<RZMenuItem> item = menu->GetItem(static_cast<int>(GetCaretCell().row) - 1);
      item->SetText("Tarte aux pommes");
      // The name differs from the "Pâte brisée" that MakeLine gives a recipe line, so a test can
      // tell a replaced recipe from a kept one. The item's type is left alone: the 'R' expected
      // afterwards has to come from the table's own write to the kind cell.
      item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Tarte aux pommes"));
    }
    return embedResult;
  }
};

class MenuPropTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The ingredient list is expected on the editor only while this preference is on;
    // WithoutFastFillAnIngredientLineGetsNoList sets it back to 0.
    RZPreferences::Instance().SetInteger(kPrefFastFill, 1);
    table_ = host_->Add<ItemTable>(CRect(0, 0, 300, 200));
    // The table has ten rows whatever the menu holds, so rows can be selected and walked although
    // no item stands behind them.
    table_->SetTableSize(10, 3);
    table_->menu = new RZMenu();
    table_->ingredients = table_->CreateChild(std::make_unique<AFXFastFillList>(),
                                              AFXCreateParams{"", "", 0, CRect(0, 0, 128, 128), 300});
  }

  // Row 1 shows "Farine" of that kind, 250 g (or the amount given), and, for a recipe
  // line, its recipe; the caret is on its kind cell.
  AFXPtrLock<RZMenuItem> MakeLine(char kind, float amount = 250) {
    // The caret goes to row 1 wherever the new item lands, so the menu must be empty before the
    // call. Tests that make a line in a loop put a new RZMenu into the table first.
    AFXPtrLock<RZMenuItem> item = table_->menu->AddItem(-1);
    item->SetText("Farine");
    item->SetType(kind);
    item->SetUnit("g");
    item->SetAmount(amount);
    // The other kinds get no recipe, which is what lets the kind change test expect an empty
    // reference for lines that never had one.
    if (kind == 'R') item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Pâte brisée"));
    table_->SetCaretCell(AFXCell(1, ItemTable::kKindCol));
    return item;
  }

  AFXFastFillList* EditorList() const { return table_->GetCellEditor()->GetFastFillList(); }

  // Asks for a command's state instead of running it: OnCmdMsg gets an AFXCmdUI to fill in, where
  // the tests that run a command pass null. The command must be handled in both uses.
  AFXCmdUI Update(unsigned command) {
    AFXCmdUI state(command);
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(table_->OnCmdMsg(command, 0, &state));
    return state;
  }

  ItemTable* table_ = nullptr;
};

// One kind change: the line before, the choice, what the person answers, and the line after.
struct KindChange {
  const char* name;
  char current;
  char chosen;
  float amount;
  unsigned warning;   // 0: none is shown
  int answer;         // the button pressed on the warning
  // Some cancelled rows set this to 1 with no embedding expected, so an embedding that ran after
  // the refusal would visibly change the line.
  int embedResult;    // what embedding a recipe answers, when it runs
  int embedCalls;
  // 1 when the kind cell was written, 0 when the line was left or the choice was cancelled. It is
  // not a measure of whether the kind differs: replacing a recipe by another answers 1 with 'R'
  // before and after.
  int result;
  char kindAfter;
  bool editorOnText;  // the editor opened on the line's text
  bool ingredientList;
  float amountAfter;
  const char* unitAfter;
  bool keepsRecipe;   // a recipe line still has its own recipe
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindChange. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const KindChange& change, std::ostream* os) { *os << change.name; }

constexpr unsigned kNone = 0;
constexpr unsigned k9031 = kStrIngredientKindWarning;
constexpr unsigned k9032 = kStrRecipeKindWarning;
constexpr unsigned k9033 = kStrRecipeAmountKindWarning;

// The warning depends on the line as it was: an ingredient line gives k9031, a recipe line k9033
// with an amount of 2 and k9032 with 0, the rest none. Choosing the kind a line already has does
// nothing, except that a recipe line embeds anew. A recipe line turned into an ingredient restarts
// at amount 1 without a unit, and turned into a subtitle or text at 0; the other lines keep 250 g.
// Choosing an ingredient for a line without a kind only opens the editor: the kind stays 0 and the
// result is 0.
const KindChange kKindChanges[] = {
    // name                              cur  new  amount warn   answer    embed calls res kind edit  list  amount unit  recipe
    {"NoKindToIngredientOnlyEdits",      0,   'I', 250, kNone, 0,        0, 0, 0, 0,   true,  true,  250, "g", false},
    {"NoKindToRecipeEmbeds",             0,   'R', 250, kNone, 0,        1, 1, 1, 'R', false, false, 250, "g", false},
    {"NoKindToRecipeCancelled",          0,   'R', 250, kNone, 0,        0, 1, 0, 0,   false, false, 250, "g", false},
    {"NoKindToSubtitleEdits",            0,   'S', 250, kNone, 0,        0, 0, 1, 'S', true,  false, 250, "g", false},
    {"NoKindToTextEdits",                0,   'T', 250, kNone, 0,        0, 0, 1, 'T', true,  false, 250, "g", false},
    {"IngredientToIngredientNothing",    'I', 'I', 250, kNone, 0,        0, 0, 0, 'I', false, false, 250, "g", false},
    {"IngredientToRecipeWarnsThenEmbeds",'I', 'R', 250, k9031, IDOK,     1, 1, 1, 'R', false, false, 250, "g", false},
    {"IngredientToRecipeEmbedCancelled", 'I', 'R', 250, k9031, IDOK,     0, 1, 0, 'I', false, false, 250, "g", false},
    {"IngredientToRecipeWarningCancel",  'I', 'R', 250, k9031, IDCANCEL, 1, 0, 0, 'I', false, false, 250, "g", false},
    {"IngredientToSubtitleKeepsQuantity",'I', 'S', 250, k9031, IDOK,     0, 0, 1, 'S', false, false, 250, "g", false},
    {"IngredientToTextKeepsQuantity",    'I', 'T', 250, k9031, IDOK,     0, 0, 1, 'T', false, false, 250, "g", false},
    {"IngredientToTextCancelled",        'I', 'T', 250, k9031, IDCANCEL, 0, 0, 0, 'I', false, false, 250, "g", false},
    {"RecipeWithAmountToIngredient",     'R', 'I', 2,   k9033, IDOK,     0, 0, 1, 'I', true,  true,  1,   "",  false},
    {"RecipeWithoutAmountToIngredient",  'R', 'I', 0,   k9032, IDOK,     0, 0, 1, 'I', true,  true,  1,   "",  false},
    {"RecipeToIngredientCancelled",      'R', 'I', 2,   k9033, IDCANCEL, 0, 0, 0, 'R', false, false, 2,   "g", true},
    {"RecipeToRecipeReplacesIt",         'R', 'R', 2,   k9033, IDOK,     1, 1, 1, 'R', false, false, 1,   "",  false},
    {"RecipeToRecipeEmbedCancelled",     'R', 'R', 0,   k9032, IDOK,     0, 1, 0, 'R', false, false, 0,   "g", true},
    {"RecipeToRecipeWarningCancel",      'R', 'R', 2,   k9033, IDCANCEL, 1, 0, 0, 'R', false, false, 2,   "g", true},
    {"RecipeWithAmountToSubtitle",       'R', 'S', 2,   k9033, IDOK,     0, 0, 1, 'S', false, false, 0,   "",  false},
    {"RecipeWithoutAmountToText",        'R', 'T', 0,   k9032, IDOK,     0, 0, 1, 'T', false, false, 0,   "",  false},
    {"RecipeWithAmountToText",           'R', 'T', 2,   k9033, IDOK,     0, 0, 1, 'T', false, false, 0,   "",  false},
    {"RecipeToSubtitleCancelled",        'R', 'S', 0,   k9032, IDCANCEL, 0, 0, 0, 'R', false, false, 0,   "g", true},
    {"SubtitleToIngredientEdits",        'S', 'I', 250, kNone, 0,        0, 0, 1, 'I', true,  true,  250, "g", false},
    {"SubtitleToRecipeEmbeds",           'S', 'R', 250, kNone, 0,        1, 1, 1, 'R', false, false, 250, "g", false},
    {"SubtitleToSubtitleNothing",        'S', 'S', 250, kNone, 0,        0, 0, 0, 'S', false, false, 250, "g", false},
    {"SubtitleToText",                   'S', 'T', 250, kNone, 0,        0, 0, 1, 'T', false, false, 250, "g", false},
    {"TextToIngredientEdits",            'T', 'I', 250, kNone, 0,        0, 0, 1, 'I', true,  true,  250, "g", false},
    {"TextToRecipeEmbedCancelled",       'T', 'R', 250, kNone, 0,        0, 1, 0, 'T', false, false, 250, "g", false},
    {"TextToSubtitle",                   'T', 'S', 250, kNone, 0,        0, 0, 1, 'S', false, false, 250, "g", false},
    {"TextToTextNothing",                'T', 'T', 250, kNone, 0,        0, 0, 0, 'T', false, false, 250, "g", false},
};

// WithParamInterface adds the parameter to a fixture that already derives from the GoogleTest
// base; TestWithParam would bring in that base a second time.
class KindChangeTest : public MenuPropTableTest, public ::testing::WithParamInterface<KindChange> {};

TEST_P(KindChangeTest, ChangesTheLineAsItsKindsRequire) {
  const KindChange& c = GetParam();
  const AFXPtrLock<RZMenuItem> item = MakeLine(c.current, c.amount);
  table_->embedResult = c.embedResult;
  {
    // The expected answer has to be registered before ChangeRowProperty, which shows the warning
    // and waits for its button inside the call. The block ends the robot before the line is
    // examined.
    AFXRobot robot;
    if (c.warning != kNone) robot.ExpectMessageBox(c.warning, c.answer);
    EXPECT_EQ(table_->ChangeRowProperty(c.chosen), c.result);
    if (c.warning != kNone) {
      // Fatal, because the next lines index the first box and must not run on an empty list.
      ASSERT_EQ(robot.GetMessageBoxes().size(), 1u);
      EXPECT_EQ(robot.GetMessageBoxes()[0].buttons, (std::vector<int>{IDOK, IDCANCEL}));
      EXPECT_EQ(robot.GetMessageBoxes()[0].icon, MB_ICONWARNING);
    }
  }
  EXPECT_EQ(table_->embedCalls, c.embedCalls);
  EXPECT_EQ(item->GetType(), c.kindAfter);
  // Ties the result to the writes: 1 goes with exactly one write of the kind cell, 0 with none. A
  // cancelled embedding must therefore not write 'R' first and put the old kind back.
  EXPECT_EQ(table_->kindWrites, c.result == 1 ? 1 : 0);
  // An unset cell means that no editor is open.
  EXPECT_EQ(table_->GetEditorCell(), c.editorOnText ? AFXCell(1, ItemTable::kTextCol) : AFXCell());
  if (c.editorOnText) {
    EXPECT_EQ(table_->GetCellEditor()->GetText(), "Farine");
    // The list is compared by identity, and a null is expected for subtitle and text lines, so a
    // list left on the editor fails the case.
    EXPECT_EQ(EditorList(), c.ingredientList ? table_->ingredients : nullptr);
  }
  EXPECT_FLOAT_EQ(item->GetAmount(), c.amountAfter);
  EXPECT_EQ(item->GetUnit(), c.unitAfter);
  // Both parts are needed. IngredientToRecipeWarningCancel has embedResult 1 but no call, so its
  // line must still end up without a recipe.
  const bool embedded = c.embedCalls == 1 && c.embedResult == 1;
  const RZPersistentReference recipe = item->GetEmbeddedRecipe();
  if (c.keepsRecipe) {
    EXPECT_EQ(recipe.GetName(), "Pâte brisée");
  } else if (embedded) {
    EXPECT_EQ(recipe.GetName(), "Tarte aux pommes");
  } else {
    EXPECT_TRUE(recipe.IsEmpty());
  }
}

// The name of each row becomes part of the test's name, so names must be unique and hold only
// letters, digits and underscores; GoogleTest refuses others when it registers the tests.
INSTANTIATE_TEST_SUITE_P(AllKinds, KindChangeTest, ::testing::ValuesIn(kKindChanges),
                         [](const ::testing::TestParamInfo<KindChange>& info) { return std::string(info.param.name); });

TEST_F(MenuPropTableTest, TheWarningsReadAsTheUserKnowsThem) {
  const struct {
    unsigned id;
    const char* text;
  } cases[] = {
      {9031, "La modification de la propriété de cette ligne va supprimer définitivement toute information "
             "relative aux quantités et unités."},
      {9032, "Cette ligne contient une recette imbriquée.  La modification de la propriété de cette ligne va "
             "supprimer définitivement toute référence à la recette imbriquée."},
      {9033, "Cette ligne contient une recette imbriquée. La modification de la propriété de cette ligne va "
             "supprimer définitivement toute référence à la recette imbriquée et toute information relative "
             "aux quantités et unités."},
  };
  // The comparison is exact, spacing included: 9032 has two spaces after its first sentence, 9033
  // has one.
  for (const auto& c : cases) {
    EXPECT_EQ(RZResources::Instance().LoadString(c.id), c.text) << c.id;
  }
}

TEST_F(MenuPropTableTest, TheEditorsLabelsReadAsTheUserKnowsThem) {
  const struct {
    unsigned id;
    const char* text;
  } cases[] = {
      {9013, "Remarques sur le menu"},
      {9071, "Définir la quantité"},
      {9072, "Définir les portions"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RZResources::Instance().LoadString(c.id), c.text) << c.id;
  }
}

TEST_F(MenuPropTableTest, WithoutFastFillAnIngredientLineGetsNoList) {
  // The table still has its ingredient list, so a null list on the editor shows that the
  // preference decided it and not a missing list.
  RZPreferences::Instance().SetInteger(kPrefFastFill, 0);
  MakeLine('T');
  EXPECT_EQ(table_->ChangeRowProperty('I'), 1);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, ItemTable::kTextCol));
  EXPECT_EQ(EditorList(), nullptr);
}

TEST_F(MenuPropTableTest, ALineTurnedIntoTextLosesTheListItHad) {
  MakeLine('T');
  // Opens the editor by hand and gives it a list, the state an ingredient line would leave behind.
  table_->MoveEditor(AFXCell(1, ItemTable::kTextCol));
  table_->GetCellEditor()->SetFastFillList(table_->ingredients);
  table_->SetCaretCell(AFXCell(1, ItemTable::kKindCol));
  // Text chosen for a text line would do nothing and leave the editor alone. With kind 0 the
  // change goes through and opens the editor on the text cell, where the old list must be gone.
  table_->menu->GetItem(0)->SetType(0);
  EXPECT_EQ(table_->ChangeRowProperty('T'), 1);
  EXPECT_EQ(EditorList(), nullptr);
}

TEST_F(MenuPropTableTest, IngredientAndRecipeLinesWithoutAnItemStayAsTheyAre) {
  for (char kind : {'I', 'R'}) {
    table_->menu = new RZMenu();
    const AFXPtrLock<RZMenuItem> item = MakeLine(kind);
    // The kind cell still reads 'I' or 'R' while GetRowObject answers null. Without an item there
    // is no amount to choose the warning by, and the change is refused before anything is shown.
    table_->withoutObjects = true;
    AFXRobot robot;  // no warning may show
    for (char chosen : {'I', 'R', 'S', 'T'}) {
      EXPECT_EQ(table_->ChangeRowProperty(chosen), 0) << kind << " to " << chosen;
    }
    EXPECT_EQ(item->GetType(), kind);
    // embedResult is 0 here, so a cancelled embedding would answer 0 as well; only the call count
    // shows that none was tried.
    EXPECT_EQ(table_->embedCalls, 0);
  }
}

TEST_F(MenuPropTableTest, NothingHappensWithoutKindDataOrACaretOrAKnownKind) {
  const AFXPtrLock<RZMenuItem> item = MakeLine('T');
  AFXRobot robot;
  // An unknown kind chosen, or found on the line.
  EXPECT_EQ(table_->ChangeRowProperty('X'), 0);
  // A line may have kind 0, but 0 cannot be chosen.
  EXPECT_EQ(table_->ChangeRowProperty(0), 0);
  item->SetType('Z');
  EXPECT_EQ(table_->ChangeRowProperty('S'), 0);
  EXPECT_EQ(item->GetType(), 'Z');
  // Back to a known kind, so that text to subtitle would succeed and each refusal below has just
  // one cause.
  item->SetType('T');
  // No data for the kind cell.
  table_->withoutKindData = true;
  // The missing value must not be taken for an empty string: that would mean a line without a
  // kind, for which choosing 'S' answers 1.
  EXPECT_EQ(table_->ChangeRowProperty('S'), 0);
  table_->withoutKindData = false;
  // No caret.
  table_->SetCaretCell(AFXCell());
  EXPECT_EQ(table_->ChangeRowProperty('S'), 0);
  EXPECT_EQ(item->GetType(), 'T');
  EXPECT_EQ(table_->kindWrites, 0);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell());
}

TEST_F(MenuPropTableTest, TheKindCommandsChangeTheCaretLine) {
  const struct {
    unsigned command;
    char kindAfter;
    int embedCalls;
  } cases[] = {{9401, 'I', 0}, {9402, 'T', 0}, {9403, 'R', 1}, {9404, 'S', 0}};
  // Each pass starts from a text line. Command 9402 therefore changes nothing, yet OnCmdMsg must
  // still report it as handled.
  for (const auto& c : cases) {
    table_->menu = new RZMenu();
    // The table lives through the whole loop, so the count must go back to 0 or the pass after
    // 9403 would still see its call.
    table_->embedCalls = 0;
    table_->embedResult = 1;
    const AFXPtrLock<RZMenuItem> item = MakeLine('T');
    EXPECT_TRUE(table_->OnCmdMsg(c.command, 0, nullptr)) << c.command;
    EXPECT_EQ(item->GetType(), c.kindAfter) << c.command;
    EXPECT_EQ(table_->embedCalls, c.embedCalls) << c.command;
  }
}

TEST_F(MenuPropTableTest, TheKindCommandsAreCheckedForTheCaretLinesKindAndAlwaysEnabled) {
  const unsigned commands[] = {9401, 9402, 9403, 9404};
  const struct {
    char kind;
    // No command has the number 0, so for a line without a kind the comparison below expects 0
    // from all four.
    unsigned checked;  // 0: none
  } cases[] = {{'I', 9401}, {'T', 9402}, {'R', 9403}, {'S', 9404}, {0, 0}};
  for (const auto& c : cases) {
    table_->menu = new RZMenu();
    MakeLine(c.kind);
    for (unsigned command : commands) {
      const AFXCmdUI state = Update(command);
      EXPECT_EQ(state.GetEnabled(), std::optional<bool>(true)) << command;
      // The optional must hold a value: a command that leaves its check mark unset fails even
      // where 0 is expected.
      EXPECT_EQ(state.GetChecked(), std::optional<int>(command == c.checked ? 1 : 0))
          << "kind " << int(c.kind) << ", command " << command;
    }
  }
  // Without a caret nothing is checked, and every command stays enabled.
  table_->SetCaretCell(AFXCell());
  for (unsigned command : commands) {
    const AFXCmdUI state = Update(command);
    EXPECT_EQ(state.GetEnabled(), std::optional<bool>(true));
    EXPECT_EQ(state.GetChecked(), std::optional<int>(0));
  }
}

TEST_F(MenuPropTableTest, SelectAllSelectsNoCell) {
  // Covers both ways in, the direct call and the command. The command is handled, so it goes no
  // further, but it selects nothing.
  table_->SelectAllCells();
  EXPECT_TRUE(table_->OnCmdMsg(kCmdEditSelectAll, 0, nullptr));
  EXPECT_FALSE(table_->AnyCellSelected());
}

TEST_F(MenuPropTableTest, SelectionCommandsAreEnabledByAnySelectedCell) {
  // The pass without a selection must come first, because the cell selected in the second pass
  // stays selected in the same table.
  for (bool selected : {false, true}) {
    if (selected) table_->SelectCell(AFXCell(4, 1));
    // Each query gets a state of its own, so an answer cannot be carried over from the call
    // before.
    AFXCmdUI act(56055), clear(56055), copy(kCmdEditCopy);
    EXPECT_EQ(table_->CanActOnSelection(&act), selected);
    EXPECT_EQ(act.GetEnabled(), std::optional<bool>(selected));
    EXPECT_EQ(table_->CanClearSelection(&clear), selected);
    EXPECT_EQ(clear.GetEnabled(), std::optional<bool>(selected));
    EXPECT_EQ(table_->CanCopy(&copy), selected);
    EXPECT_EQ(copy.GetEnabled(), std::optional<bool>(selected));
    // Pasting does not depend on the selection: it is enabled in both passes.
    AFXCmdUI paste(kCmdEditPaste);
    EXPECT_TRUE(table_->CanPaste(&paste));
    EXPECT_EQ(paste.GetEnabled(), std::optional<bool>(true));
    // The answer can be had without a command state to fill in.
    EXPECT_EQ(table_->CanActOnSelection(nullptr), selected);
  }
}

TEST_F(MenuPropTableTest, SelectingARowSelectsAllItsColumns) {
  table_->SelectRow(3, true);
  for (unsigned col = 1; col <= 3; ++col) EXPECT_TRUE(table_->CellIsSelected(AFXCell(3, col))) << col;
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(2, 1)));
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(4, 1)));
  // A cell in the neighbouring row shows that unselecting row 3 takes away that row's cells and no
  // others.
  table_->SelectCell(AFXCell(4, 2));
  table_->SelectRow(3, false);
  for (unsigned col = 1; col <= 3; ++col) EXPECT_FALSE(table_->CellIsSelected(AFXCell(3, col))) << col;
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(4, 2)));
}

TEST_F(MenuPropTableTest, TheSelectedRowsAreWalkedOncePerRow) {
  // Rows 2 and 4 have two selected cells each, and row 3 none. The walk must give the first
  // selected cell of a row, so row 4 appears as column 2, and it must skip row 3.
  for (const AFXCell& cell : {AFXCell(2, 1), AFXCell(2, 3), AFXCell(4, 2), AFXCell(4, 3), AFXCell(5, 1)}) {
    table_->SelectCell(cell);
  }
  std::vector<AFXCell> walked;
  // An unset cell starts the walk before the first row; each call then moves it on, and a false
  // answer ends the loop.
  AFXCell cell;
  while (table_->GetNextSelectedRow(cell)) walked.push_back(cell);
  EXPECT_EQ(walked, (std::vector<AFXCell>{{2, 1}, {4, 2}, {5, 1}}));
  EXPECT_EQ(cell, AFXCell(5, 1));  // left as it was at the end
  // From a cell of a row, the walk starts at the next row with a selected cell.
  cell = AFXCell(2, 3);
  ASSERT_TRUE(table_->GetNextSelectedRow(cell));
  EXPECT_EQ(cell, AFXCell(4, 2));
}

TEST_F(MenuPropTableTest, EveryRowIsWalkedFromItsFirstCell) {
  // Cut down to three rows, so that the walk's end can be checked in full. No cell is selected, as
  // GetNextRow does not look at the selection.
  table_->SetTableSize(3, 3);
  std::vector<AFXCell> walked;
  AFXCell cell;
  while (table_->GetNextRow(cell)) walked.push_back(cell);
  EXPECT_EQ(walked, (std::vector<AFXCell>{{1, 1}, {2, 1}, {3, 1}}));
  // Starting in column 2 shows that the column is not carried along: the next stop is column 1 of
  // row 3.
  cell = AFXCell(2, 2);
  ASSERT_TRUE(table_->GetNextRow(cell));
  EXPECT_EQ(cell, AFXCell(3, 1));
}

}  // namespace
