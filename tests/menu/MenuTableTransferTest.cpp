// What the menu table receives: recipes pasted or dropped at a row, menu items and meals as
// records, and which drops it takes at all.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "clipboard/RZRecordReader.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "resources/MenuTableResources.h"
#include "tests/menu/MenuTableSupport.h"

namespace {

using Texts = std::vector<std::string>;

// --- Recipes ---

struct PasteCase {
  // One paste: the row it is aimed at, the rows selected beforehand, the references on offer and
  // the menu's lines afterwards. Whether the target row is selected decides between inserting
  // before it and replacing the selection.
  const char* name;
  unsigned row;
  std::vector<unsigned> selected;
  std::vector<RZPersistentReference> references;
  Texts textsAfter;
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c) { return out << c.name; }

class PasteRecipesTest : public MenuTableTest, public ::testing::WithParamInterface<PasteCase> {
 protected:
  void SetUp() override {
    MenuTableTest::SetUp();
    // The recipes have to exist before the paste, since the references name them and are looked up
    // then. A name without a recipe, such as "Inconnue", is a case of its own.
    tarte_ = MakeRecipe("Tarte");
    gratin_ = MakeRecipe("Gratin");
    AddTextLines({"Pain", "Sel", "Vin"});
  }
  AFXPtrLock<RZRecipe> tarte_;
  AFXPtrLock<RZRecipe> gratin_;
};

// References hold a kind and a name, not an object, so they can be built before any test has
// opened a store or made a recipe.
const RZPersistentReference kTarte(kRecipe, "Tarte");
const RZPersistentReference kGratin(kRecipe, "Gratin");

TEST_P(PasteRecipesTest, RecipesLandTogetherAtTheRow) {
  const PasteCase& c = GetParam();
  table_->UnselectAllCells();
  for (unsigned row : c.selected) table_->SelectRow(row, true);
  // The data object is attached to a bare pointer, so the source is kept in a local that lives
  // until the paste is done.
  auto source = RecipeSource(c.references);
  AFXDataObject data;
  data.Attach(source.get());
  EXPECT_EQ(table_->PasteRecipes(c.row, &data), 1);
  EXPECT_EQ(MenuTexts(), c.textsAfter);
  for (int i = 0; i < menu_->GetItemCount(); ++i) {
    const AFXPtrLock<RZMenuItem> item = menu_->GetItem(i);
    const bool recipe = item->GetText() == "Tarte" || item->GetText() == "Gratin";
    // Lines that are not recipes keep what they had; the checks below are for those that came from
    // a reference.
    if (!recipe) continue;
    EXPECT_EQ(item->GetType(), 'R');
    EXPECT_TRUE(item->GetEmbeddedRecipe().Equal(RZPersistentReference(kRecipe, item->GetText())));
  }
  EXPECT_EQ(host_->GetUndoLabel(), "Insérer recettes");
  // Reads the last line through the table, not the menu: it can match only if the table was
  // refilled after the menu changed.
  EXPECT_EQ(table_->GetCellData(AFXCell(static_cast<unsigned>(c.textsAfter.size()), kText)), c.textsAfter.back())
      << "the rows were filled again";
}

// With nothing selected, a paste at row 2 goes in before "Sel"; with row 2 selected it takes the
// place of "Sel", and with rows 2 and 3 selected it replaces both, whatever the number of recipes.
// At row 4, the first empty one, row 4 becomes an empty line and the recipes start at row 5. A
// reference to something other than a recipe adds no line, while an unknown recipe still adds one,
// with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, PasteRecipesTest,
    ::testing::Values(
        PasteCase{"one_before_an_unselected_line", 2, {}, {kTarte}, {"Pain", "Tarte", "Sel", "Vin"}},
        PasteCase{"two_before_an_unselected_line", 2, {}, {kTarte, kGratin}, {"Pain", "Tarte", "Gratin", "Sel", "Vin"}},
        PasteCase{"two_over_the_one_selected_line", 2, {2}, {kTarte, kGratin}, {"Pain", "Tarte", "Gratin", "Vin"}},
        PasteCase{"two_over_two_selected_lines", 2, {2, 3}, {kTarte, kGratin}, {"Pain", "Tarte", "Gratin"}},
        PasteCase{"one_on_the_first_empty_row", 4, {}, {kTarte}, {"Pain", "Sel", "Vin", "", "Tarte"}},
        PasteCase{"two_on_the_first_empty_row", 4, {}, {kTarte, kGratin}, {"Pain", "Sel", "Vin", "", "Tarte", "Gratin"}},
        PasteCase{"other_references_are_skipped", 1, {}, {RZPersistentReference(kMenuTag, "Menu de la semaine"), kTarte},
                  {"Tarte", "Pain", "Sel", "Vin"}},
        PasteCase{"an_unknown_recipe_leaves_an_empty_recipe_line", 2, {}, {RZPersistentReference(kRecipe, "Inconnue"), kTarte},
                  {"Pain", "Tarte", "", "Sel", "Vin"}}),
    [](const auto& info) { return std::string(info.param.name); });

using MenuTableTransferTest = MenuTableTest;

TEST_F(MenuTableTransferTest, AnUnknownRecipeOverASelectedLineKeepsItsText) {
  AddTextLines({"Pain", "Sel"});
  // Selecting the line makes the paste reuse it. The kind changes to 'R', but with no recipe found
  // the text "Sel" stays and the embedded reference is the empty one.
  SelectRows({2});
  auto source = RecipeSource({RZPersistentReference(kRecipe, "Inconnue")});
  AFXDataObject data;
  data.Attach(source.get());
  table_->PasteRecipes(2, &data);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Sel"}));
  EXPECT_EQ(menu_->GetItem(1)->GetType(), 'R');
  EXPECT_TRUE(menu_->GetItem(1)->GetEmbeddedRecipe().Equal(kNoReference));
}

TEST_F(MenuTableTransferTest, PasteTakesRecipesFromTheClipboardAtTheCaretRow) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  AddTextLines({"Pain", "Vin"});
  ASSERT_TRUE(AFXDataSource::SetClipboard(RecipeSource({kTarte})));
  // The paste command carries no row, so the caret gives it. The caret's line is not selected
  // here, so the recipe goes in before "Vin" and replaces nothing.
  table_->SetCaretCell(AFXCell(2, kText));
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Tarte", "Vin"}));
}

TEST_F(MenuTableTransferTest, NoRecipeListPastesNothing) {
  AddTextLines({"Pain"});
  AFXDataSource empty;
  AFXDataObject data;
  data.Attach(&empty);
  // A return of 0 tells the caller that nothing was pasted, and no undo step may be left behind
  // for it.
  EXPECT_EQ(table_->PasteRecipes(1, &data), 0);
  EXPECT_FALSE(host_->CanUndo());
}

// --- Records ---

struct RecordsCase {
  const char* name;
  unsigned row;
  std::vector<unsigned> selected;
  // Builds the stream.
  void (*write)(RZRecordWriter& writer);
  // True puts each record at the row its own number names; false puts the lines one after the
  // other from the given row.
  bool inPlace;
  Texts textsAfter;
};

std::ostream& operator<<(std::ostream& out, const RecordsCase& c) { return out << c.name; }

// Builds the property list through a real item of a scratch menu, so it has the form the menu
// itself writes. It is returned by value, and the copy outlives both the item and the scratch
// menu.
RTCPropertyList Line(const std::string& text) {
  AFXPtrLock<RZMenu> scratch(new RZMenu());
  AFXPtrLock<RZMenuItem> item = scratch->AddItem(-1);
  item->SetType('T');
  item->SetText(text);
  return *item->GetPropertyList();
}

// Does the same for a whole menu. The lines are given no kind, just a text.
RTCPropertyList Meal(const Texts& texts) {
  AFXPtrLock<RZMenu> meal(new RZMenu());
  meal->SetTitle("Déjeuner");
  for (const std::string& text : texts) meal->AddItem(-1)->SetText(text);
  return *meal->GetPropertyList();
}

// The numbers 1 and 2 are the records' own; in the cases that use this stream inPlace is false and
// the lines go by the target row instead.
void TwoItems(RZRecordWriter& w) {
  w.Add(kMenuItem, 1, Line("Fromage"));
  w.Add(kMenuItem, 2, Line("Salade"));
}

class InsertRecordsTest : public MenuTableTest, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(InsertRecordsTest, TheRecordsLinesGoInOneAfterTheOther) {
  const RecordsCase& c = GetParam();
  AddTextLines({"Pain", "Sel", "Vin"});
  table_->UnselectAllCells();
  for (unsigned row : c.selected) table_->SelectRow(row, true);
  RZRecordWriter writer;
  c.write(writer);
  RZRecordReader records(writer.GetBytes());
  table_->InsertClipboardRefs(records, c.row, kText, true, c.inPlace);
  EXPECT_EQ(MenuTexts(), c.textsAfter);
  EXPECT_EQ(host_->GetUndoLabel(), "Insérer éléments du menu");
  // A single undo has to take back all the lines of the stream, including those that replaced
  // selected ones.
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Sel", "Vin"}));
}

// Aimed at row 6 of a menu with three lines, the records land in rows 4 and 5: no empty line is
// made to reach the row. In place it is different: records 3 and 5 write over "Vin" in row 3 and
// leave row 4 as an empty line between them, and the target row 1 plays no part.
INSTANTIATE_TEST_SUITE_P(
    Streams, InsertRecordsTest,
    ::testing::Values(
        RecordsCase{"items_before_an_unselected_line", 2, {}, TwoItems, false, {"Pain", "Fromage", "Salade", "Sel", "Vin"}},
        RecordsCase{"items_over_selected_lines", 2, {2}, TwoItems, false, {"Pain", "Fromage", "Salade", "Vin"}},
        RecordsCase{"items_on_an_empty_row_below", 6, {}, TwoItems, false, {"Pain", "Sel", "Vin", "Fromage", "Salade"}},
        RecordsCase{"the_lines_of_a_meal", 1, {},
                    [](RZRecordWriter& w) { w.Add(kMenuTag, 0, Meal({"Soupe", "Omelette"})); }, false,
                    {"Soupe", "Omelette", "Pain", "Sel", "Vin"}},
        RecordsCase{"the_lines_of_a_days_meals", 3, {},
                    [](RZRecordWriter& w) {
                      // A day holds its meals as nested lists, here at indexes 0 and 1. Their
                      // lines come out flat and in that order, before "Vin" in row 3.
                      RTCPropertyList day;
                      day.Set(kMenuTag, 0, RTCPropertyData::List(Meal({"Café"})));
                      day.Set(kMenuTag, 1, RTCPropertyData::List(Meal({"Soupe", "Omelette"})));
                      w.Add(kDayplan, 0, day);
                    },
                    false, {"Pain", "Sel", "Café", "Soupe", "Omelette", "Vin"}},
        RecordsCase{"in_place_at_their_own_rows", 1, {},
                    [](RZRecordWriter& w) {
                      w.Add(kMenuItem, 3, Line("Fromage"));
                      w.Add(kMenuItem, 5, Line("Salade"));
                    },
                    true, {"Pain", "Sel", "Fromage", "", "Salade"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTableTransferTest, TheReferencesOfSelectedLinesLeadToThoseLinesUntilTheyAreGone) {
  AddTextLines({"Pain", "Sel", "Vin"});
  AFXRobot robot;
  robot.Click(table_, At(2, kNumber));
  // A click on a number selects the row, and Shift extends the selection from there, so rows 2 and
  // 3 are the ones referred to.
  robot.Click(table_, At(3, kNumber), MK_SHIFT);
  AFXDataSource source;
  table_->PutReferenceLists(&source);
  AFXDataObject data;
  data.Attach(&source);
  const RZClipboardRefList list(data, RZClipboardFormats::kMenuItemListName);
  ASSERT_EQ(list.GetItemCount(), 2);
  // Looks the reference up anew at each call, so it shows where the reference leads at that
  // moment. The lock keeps the object alive while its text is read, and a reference that leads
  // nowhere gives "(rien)".
  const auto textOf = [](const RZPersistentReference& reference) {
    const AFXPtrLock<RZObject> object = reference.Dereference();
    const auto* item = dynamic_cast<RZMenuItem*>(object.Get());
    return item != nullptr ? item->GetText() : std::string("(rien)");
  };
  EXPECT_EQ(textOf(list.GetItem(0)), "Sel");
  EXPECT_EQ(textOf(list.GetItem(1)), "Vin");

  // The choice is set before the right click that opens the popup. The new empty line goes in at
  // row 1, so "Sel" moves from row 2 to row 3.
  robot.ChoosePopupItem(RZListTableBase::kCmdInsertLine);
  robot.RightClick(table_, At(1, kText));
  EXPECT_EQ(textOf(list.GetItem(0)), "Sel") << "the line moved down a row; its reference follows it";

  // Selects "Sel" in its new row first, so that the delete command works on that line and not on
  // the rows selected earlier.
  robot.Click(table_, At(3, kNumber));
  robot.ChoosePopupItem(RZListTableBase::kCmdDeleteLine);
  robot.RightClick(table_, At(3, kText));
  ASSERT_EQ(MenuTexts(), (Texts{"", "Pain", "Vin"}));
  EXPECT_EQ(textOf(list.GetItem(0)), "(rien)") << "a deleted line's reference leads nowhere";
  EXPECT_EQ(textOf(list.GetItem(1)), "Vin");
}

TEST_F(MenuTableTransferTest, ALineTooDeepForTheStoreIsRefusedAndTheMenuStillReopens) {
  AddTextLines({"Pain", "Vin"});
  // Stores the two lines now, so there is a good stored state to compare with when the menu is
  // reopened.
  ASSERT_EQ(menu_->Commit(0), 1);
  // A menu-item record nesting as deep as the reader takes: one level deeper inside the menu.
  RTCPropertyList line;
  line.SetText(kTextTag, 0, "Profond");
  RTCPropertyList* level = &line;
  // The line is itself the first level, so the loop adds one less than the limit: were the limit
  // 4, it would run three times and give four nested lists. As a line inside a menu the same
  // record lies one level deeper, past the limit.
  for (int i = 1; i < kRTCMaxListDepth; ++i) level = &level->Ensure(kNotesTag, 0).MakeList();
  RZRecordWriter writer;
  ASSERT_TRUE(writer.Add(kMenuItem, 1, line).ok()) << "the record itself reads back";
  AFXSystemClipboard& clipboard = AFXSystemClipboard::Instance();
  // The clipboard has to be opened before it can be emptied and filled, and closed again before
  // the paste can open it.
  ASSERT_TRUE(clipboard.Open(nullptr));
  clipboard.Empty();
  ASSERT_TRUE(clipboard.SetData(RZClipboardFormats::MenuItemRecords(), writer.ToGlobal()));
  clipboard.Close();

  AFXRobot robot;
  // Both answers are lined up before the click, because the popup and then the message box appear
  // while RightClick is still running. Verify then fails the test if an expected one never came.
  robot.ChoosePopupItem(kCmdEditPaste);
  robot.ExpectMessageBox(kStrLinesTooDeep, IDOK);
  robot.RightClick(table_, At(2, kText));
  robot.Verify();
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin"})) << "nothing of the paste went in";
  EXPECT_FALSE(host_->CanUndo());
  // The commit must still work after the refusal: a line too deep left in the menu would make the
  // store turn it down.
  ASSERT_EQ(menu_->Commit(0), 1) << menu_->GetLastError();

  // The table and the test both let go of the menu first, so that OpenDoc reads it from the store
  // instead of handing back the live object.
  table_->SetDocument(nullptr);
  menu_ = nullptr;
  OpenStore();
  // The cast gives null for a missing document or one of another type, which the next line
  // catches. The temporary lock lasts until the end of the statement, by which time menu_ has its
  // own hold.
  menu_ = dynamic_cast<RZMenu*>(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Menu de la semaine").Get());
  ASSERT_TRUE(menu_) << "the menu opens after the store was closed and reopened";
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin"}));
}

TEST_F(MenuTableTransferTest, ARecordOfAWholeMealPlanBringsNoLine) {
  AddTextLines({"Pain"});
  RZRecordWriter writer;
  RTCPropertyList plan;
  plan.SetText(kTitleTag, 0, "Semaine");
  writer.Add(kMealplanTag, 0, plan);
  RZRecordReader records(writer.GetBytes());
  // The record is readable but holds no lines, so the call returns 0 and the menu stays as it was.
  EXPECT_EQ(table_->InsertClipboardRefs(records, 1, kText, true, false), 0);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain"}));
}

// --- Drops ---

// The data object and the drop target's side of a drop, as the drag loop drives them.
class MenuTableDropTest : public MenuTableTest {
 protected:
  // Leaves the source attached to data_, so that a following Drop works on the same data. The
  // answer says whether the table would take a drop at that row.
  bool Over(AFXDataSource& source, unsigned row) {
    data_.Attach(&source);
    return table_->DragOver(&data_, At(row, kText));
  }
  // A second menu table in the window, right of the first, showing `menu`.
  RZMenuTable* TableBeside(const AFXPtrLock<RZMenu>& menu) {
    // The window is 500 pixels wide at first and the second table reaches to 775, so the window
    // has to grow before the table is made.
    host_->MoveWindow(CRect(0, 0, 800, 420));
    RZMenuTable* table = RZMenuTable::CreateTable(CRect(400, 0, 775, 400), host_.get(), 201);
    // A failed creation is passed on as null for the caller to assert on.
    if (table != nullptr) table->SetDocument(menu);
    return table;
  }
  // -1 means the table refused the drag before any drop; other values are what Drop itself
  // returned. Going through DragOver first keeps the order of a real drag.
  int DropAt(AFXDataSource& source, unsigned row, DROPEFFECT effect) {
    if (!Over(source, row)) return -1;
    return table_->Drop(&data_, effect, At(row, kText));
  }
  AFXDataObject data_;
};

TEST_F(MenuTableDropTest, TakesRecipesMealsAndMenuItemsOnly) {
  AddTextLines({"Pain"});
  RZRecordWriter items;
  TwoItems(items);
  RZRecordWriter meals;
  meals.Add(kMenuTag, 0, Meal({"Soupe"}));
  RZRecordWriter days;
  // An empty day is enough, as the refusal goes by the format. The table does read day records in
  // InsertClipboardRefs, but it does not accept them as a drop.
  days.Add(kDayplan, 0, RTCPropertyList());
  auto recipes = RecipeSource({kTarte});
  auto itemSource = RecordSource(items, RZClipboardFormats::MenuItemRecords());
  auto mealSource = RecordSource(meals, RZClipboardFormats::MenuRecords());
  auto daySource = RecordSource(days, RZClipboardFormats::DayRecords());
  RZClipboardRefList plans(RZClipboardFormats::kMealPlanListName);
  auto planSource = std::make_unique<AFXDataSource>();
  ASSERT_TRUE(planSource->CacheGlobalData(RZClipboardFormats::MealPlanList(), plans.SetToHGLOBAL()));
  EXPECT_TRUE(Over(*recipes, 3));
  EXPECT_TRUE(Over(*itemSource, 3));
  EXPECT_TRUE(Over(*mealSource, 3));
  EXPECT_FALSE(Over(*daySource, 3));
  EXPECT_FALSE(Over(*planSource, 3));
  // Goes back to a source that was accepted above, so that the refusal can only come from the
  // point, five pixels to the right of the last column.
  data_.Attach(recipes.get());
  const CRect client = table_->GetClientRect();
  EXPECT_FALSE(table_->DragOver(&data_, CPoint(table_->GetTableWidth() + 5, client.bottom / 2))) << "not over a cell";
  // No drop follows these drags, so the drag is ended by hand.
  table_->DragLeave();
}

TEST_F(MenuTableDropTest, DroppedRecipesGoInAtTheRow) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  AddTextLines({"Pain", "Vin"});
  auto recipes = RecipeSource({kTarte});
  EXPECT_EQ(DropAt(*recipes, 2, DROPEFFECT_COPY), 1);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Tarte", "Vin"}));
  // A drop also moves the focus to the table that received it.
  EXPECT_EQ(CWnd::GetFocus(), table_);
}

TEST_F(MenuTableDropTest, DroppedMealsGiveTheirLinesAsACopyOnly) {
  AddTextLines({"Pain", "Vin"});
  RZRecordWriter meals;
  meals.Add(kMenuTag, 0, Meal({"Soupe", "Omelette"}));
  auto source = RecordSource(meals, RZClipboardFormats::MenuRecords());
  EXPECT_EQ(DropAt(*source, 2, DROPEFFECT_COPY), 1);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Soupe", "Omelette", "Vin"}));
  EXPECT_EQ(host_->GetUndoLabel(), "Insérer éléments du menu");
  // Dropped by a move, the meals' lines are still taken, as a copy.
  EXPECT_EQ(DropAt(*source, 1, DROPEFFECT_MOVE), 1);
  EXPECT_EQ(MenuTexts(), (Texts{"Soupe", "Omelette", "Pain", "Soupe", "Omelette", "Vin"}));
}

TEST_F(MenuTableDropTest, LinesDraggedToAnotherMenuTableMoveThere) {
  AddTextLines({"Pain", "Vin"});
  const AFXPtrLock<RZMenu> other = MakeMenu("Autre", 2);
  for (const char* text : {"Soupe", "Omelette", "Salade"}) other->AddItem(-1)->SetText(text);
  RZMenuTable* source = TableBeside(other);
  ASSERT_NE(source, nullptr);
  AFXRobot robot;
  // At works out the point from table_, not from this table. That fits because both tables have
  // the same size and short, equally high rows, and the points are client coordinates.
  robot.Click(source, At(1, kNumber));
  robot.Click(source, At(2, kNumber), MK_SHIFT);
  // The path of the drag is set down first, because the whole drag runs inside DragFrom.
  robot.ExpectDrag().MoveTo(table_, At(2, kText)).Drop();
  robot.DragFrom(source, At(1, kNumber));
  robot.Verify();
  ASSERT_EQ(robot.GetDrags().size(), 1u);
  EXPECT_EQ(robot.GetDrags()[0].allowedEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Soupe", "Omelette", "Vin"}));
  // MenuTexts reads menu_ alone, so the lines of the other menu are gathered here.
  std::vector<std::string> left;
  for (int i = 0; i < other->GetItemCount(); ++i) left.push_back(other->GetItem(i)->GetText());
  EXPECT_EQ(left, (Texts{"Salade"})) << "the moved lines left their menu";
}

TEST_F(MenuTableDropTest, LinesDraggedOntoTheirOwnSelectionAreRefused) {
  AddTextLines({"Pain", "Vin", "Sel"});
  AFXRobot robot;
  robot.Click(table_, At(1, kNumber));
  robot.Click(table_, At(2, kNumber), MK_SHIFT);
  // Row 2 is one of the two rows being dragged, so there is no place to move them to and the menu
  // must not change.
  robot.ExpectDrag().MoveTo(table_, At(2, kText)).Drop();
  robot.DragFrom(table_, At(1, kNumber));
  robot.Verify();
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin", "Sel"}));
}

TEST_F(MenuTableDropTest, LinesDraggedWithinTheTableMoveToTheDropRow) {
  AddTextLines({"Pain", "Vin", "Sel", "Fromage"});
  AFXRobot robot;
  robot.Click(table_, At(1, kNumber));
  // The line goes in before "Fromage" in row 4 and its old row 1 is then taken out, so "Pain" ends
  // up in row 3, not 4.
  robot.ExpectDrag().MoveTo(table_, At(4, kText)).Drop();
  robot.DragFrom(table_, At(1, kNumber));
  robot.Verify();
  EXPECT_EQ(MenuTexts(), (Texts{"Vin", "Sel", "Pain", "Fromage"}));
}

// --- Moving and copying lines within the table ---

struct DragCase {
  const char* name;
  std::vector<unsigned> dragged;  // rows selected by their numbers
  unsigned dropRow;
  unsigned mkFlags;  // MK_CONTROL copies
  Texts textsAfter;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class MenuTableDragTest : public MenuTableDropTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  void SetUp() override {
    MenuTableDropTest::SetUp();
    AddTextLines({"Pain", "Vin", "Sel", "Fromage"});
  }
  // Selects the rows by their numbers and drags them by the first onto the drop row.
  void Drag(RZMenuTable* from, const DragCase& c) {
    AFXRobot robot;
    robot.Click(from, At(c.dragged.front(), kNumber));
    // Shift extends the selection from the first row to the last one given, so the dragged rows
    // have to be neighbours. For a single row this second click is left out.
    if (c.dragged.size() > 1) robot.Click(from, At(c.dragged.back(), kNumber), MK_SHIFT);
    // MK_CONTROL in the flags makes the drag a copy; with 0 it is a move and the lines leave their
    // old rows.
    robot.ExpectDrag().MoveTo(table_, At(c.dropRow, kText), c.mkFlags).Drop();
    robot.DragFrom(from, At(c.dragged.front(), kNumber));
    robot.Verify();
  }
};

TEST_P(MenuTableDragTest, IsOneStepThatUndoesToTheMenuBeforeTheDragAndRedoes) {
  const DragCase& c = GetParam();
  // Takes the whole data of the menu, not just its texts, so that an undo which restored the texts
  // but lost a kind or another property would still fail.
  const std::vector<std::uint8_t> before = MenuBytes();
  Drag(table_, c);
  ASSERT_EQ(MenuTexts(), c.textsAfter);
  const auto count = static_cast<unsigned>(c.textsAfter.size());
  EXPECT_EQ(table_->GetCellData(AFXCell(count + 1, kText)), "") << "the row past the lines stays to type into";
  EXPECT_EQ(host_->GetUndoLabel(), "Insérer éléments du menu");
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before) << "one undo gives the menu back as it was";
  // The lines of SetUp were added to the menu directly, outside the undo history, so after one
  // undo nothing is left to take back.
  EXPECT_FALSE(host_->CanUndo()) << "the drag was one step";
  ASSERT_TRUE(host_->PerformRedo());
  EXPECT_EQ(MenuTexts(), c.textsAfter);
  EXPECT_FALSE(host_->CanRedo());
  // Reads the rows through the table too, because the redo has to refill them as well as change
  // the menu.
  for (unsigned row = 1; row <= count; ++row) EXPECT_EQ(table_->GetCellData(AFXCell(row, kText)), c.textsAfter[row - 1]);
}

// Rows past the last line count as the end: with four lines, a drop at row 5 and one at row 9 give
// the same menu, without empty lines between. A move to row 8 puts rows 1 and 2 behind "Fromage".
// A copy dropped on row 3 goes in before "Sel" and replaces nothing.
INSTANTIATE_TEST_SUITE_P(
    Drags, MenuTableDragTest,
    ::testing::Values(DragCase{"move_the_first_line_down", {1}, 4, 0, {"Vin", "Sel", "Pain", "Fromage"}},
                      DragCase{"move_the_last_line_to_the_top", {4}, 1, 0, {"Fromage", "Pain", "Vin", "Sel"}},
                      DragCase{"move_two_lines_below_the_last", {1, 2}, 8, 0, {"Sel", "Fromage", "Pain", "Vin"}},
                      DragCase{"copy_a_line_onto_another", {1}, 3, MK_CONTROL, {"Pain", "Vin", "Pain", "Sel", "Fromage"}},
                      DragCase{"copy_a_line_just_below_the_last", {2}, 5, MK_CONTROL,
                               {"Pain", "Vin", "Sel", "Fromage", "Vin"}},
                      DragCase{"copy_a_line_far_below_the_last", {2}, 9, MK_CONTROL,
                               {"Pain", "Vin", "Sel", "Fromage", "Vin"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTableDropTest, TextLeftTypedWhileLinesAreDraggedIsAStepOfItsOwnBeforeTheMove) {
  AddTextLines({"Pain", "Vin", "Sel"});
  AFXRobot robot;
  robot.Click(table_, At(1, kNumber));
  robot.Key(VK_TAB);  // the editor opens below, the line staying selected
  ASSERT_EQ(table_->GetEditorCell(), AFXCell(2, kText));
  // Puts the caret behind "Vin", so the typed text is added to the line. It is still uncommitted
  // in the editor when the drag starts.
  robot.Key(VK_END);
  robot.Type(" blanc");
  robot.ExpectDrag().MoveTo(table_, At(4, kText)).Drop();
  robot.DragFrom(table_, At(1, kNumber));
  robot.Verify();
  ASSERT_EQ(MenuTexts(), (Texts{"Vin blanc", "Sel", "Pain"}));
  // The typing has to be committed before the move and as a separate step. Undone in turn, the
  // move goes first and leaves "Vin blanc" standing, and the second undo brings back "Vin".
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin blanc", "Sel"})) << "the move alone";
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin", "Sel"})) << "then the typing";
}

TEST_F(MenuTableDropTest, ACopyBelowTheLastLineIsStoredWithoutAnEmptyLine) {
  AddTextLines({"Pain", "Vin"});
  AFXRobot robot;
  robot.Click(table_, At(1, kNumber));
  // With two lines in the menu, row 7 is four rows below the first empty one; the copy still has
  // to become the third line.
  robot.ExpectDrag().MoveTo(table_, At(7, kText), MK_CONTROL).Drop();
  robot.DragFrom(table_, At(1, kNumber));
  robot.Verify();
  ASSERT_EQ(menu_->Commit(0), 1) << menu_->GetLastError();

  // Reads the menu back from the store, so that an empty line which was written but not shown
  // would be found.
  table_->SetDocument(nullptr);
  menu_ = nullptr;
  OpenStore();
  menu_ = dynamic_cast<RZMenu*>(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Menu de la semaine").Get());
  ASSERT_TRUE(menu_);
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin", "Pain"}));
}

TEST_F(MenuTableDropTest, AMoveToAnotherMenuTableOfTheWindowIsOneStepForBothMenus) {
  AddTextLines({"Pain", "Vin"});
  const AFXPtrLock<RZMenu> other = MakeMenu("Autre", 2);
  for (const char* text : {"Soupe", "Omelette"}) other->AddItem(-1)->SetText(text);
  // Takes the menu as a parameter, since the same check is needed for the other menu before the
  // undo, after it and after the redo.
  const auto textsOf = [](RZMenu& menu) {
    Texts texts;
    for (int i = 0; i < menu.GetItemCount(); ++i) texts.push_back(menu.GetItem(i)->GetText());
    return texts;
  };
  RZMenuTable* source = TableBeside(other);
  ASSERT_NE(source, nullptr);
  AFXRobot robot;
  robot.Click(source, At(1, kNumber));
  robot.ExpectDrag().MoveTo(table_, At(2, kText)).Drop();
  robot.DragFrom(source, At(1, kNumber));
  robot.Verify();
  ASSERT_EQ(MenuTexts(), (Texts{"Pain", "Soupe", "Vin"}));
  ASSERT_EQ(textsOf(*other), (Texts{"Omelette"}));
  // The insertion here and the removal there share one step of the window that holds both tables.
  // Undoing just one half would leave "Soupe" in both menus or in neither.
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Vin"}));
  EXPECT_EQ(textsOf(*other), (Texts{"Soupe", "Omelette"}));
  EXPECT_FALSE(host_->CanUndo());
  ASSERT_TRUE(host_->PerformRedo());
  EXPECT_EQ(MenuTexts(), (Texts{"Pain", "Soupe", "Vin"}));
  EXPECT_EQ(textsOf(*other), (Texts{"Omelette"}));
}

}  // namespace
