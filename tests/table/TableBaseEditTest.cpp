// Editing through the table base: typed text committed into the menu, the line's kind
// settled from the preferences' default item type (an ingredient's quantity asked at once),
// the fast-fill list on ingredient lines, moving between rows, and the notices and refills
// around every edit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/model/RZIngredientList.h"
#include "host/model/RZIngredientResolver.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CDialog.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZIngredientFFListBox.h"
#include "host/ui/grid/RZEditTableControl.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "resources/ServingsDialogIds.h"
#include "tests/table/BaseTableSupport.h"

namespace {

constexpr unsigned kTextColumn = ItemsTable::kTextCol;
constexpr unsigned kKindColumn = ItemsTable::kKindCol;

using TableBaseEditTest = BaseTableTest;

struct NewLineCase {
  const char* name;
  char defaultKind;
  // The kind the line must have after the commit, which is also the letter its kind cell shows.
  char kindAfter;
  bool asksQuantity;
};

std::ostream& operator<<(std::ostream& out, const NewLineCase& c) { return out << c.name; }

class NewLineKindTest : public BaseTableTest, public ::testing::WithParamInterface<NewLineCase> {};

TEST_P(NewLineKindTest, CommittingANewLineGivesItTheDefaultKind) {
  const NewLineCase& c = GetParam();
  // The preference is stored as an integer holding the kind's letter. It is set before the typing
  // because the commit reads it.
  RZPreferences::Instance().SetInteger(kPrefDefaultItemType, c.defaultKind);
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  ASSERT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
  robot.Type("Sel");
  // The commit itself opens the dialog, so the answers must be scripted before Return is pressed.
  // The dialog already shows "Sel", which means the text was stored before the quantity was asked.
  if (c.asksQuantity) {
    robot.ExpectDialog(kIngrQuantityDialog)
        .Do([](CDialog& d) { EXPECT_EQ(d.GetDlgItemText(kIngrText), "Sel"); })
        .SetText(kIngrAmount, "2")
        .SetText(kIngrUnit, "g")
        .Press(IDOK);
  }
  robot.Key(VK_RETURN);
  robot.Verify();

  ASSERT_EQ(menu_->GetItemCount(), 1);
  const AFXPtrLock<RZMenuItem> item = menu_->GetItem(0);
  EXPECT_EQ(item->GetText(), "Sel");
  EXPECT_EQ(item->GetType(), c.kindAfter);
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kKindColumn)), std::string(1, c.kindAfter));
  if (c.asksQuantity) {
    EXPECT_FLOAT_EQ(item->GetAmount(), 2.0f);
    EXPECT_EQ(item->GetUnit(), "g");
  }
  // For an ingredient this also shows that the move to row 2 still takes place after the dialog
  // has closed.
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, kTextColumn)) << "Return went on to the next line";
}

INSTANTIATE_TEST_SUITE_P(DefaultKinds, NewLineKindTest,
                         ::testing::Values(NewLineCase{"text", 'T', 'T', false},
                                           NewLineCase{"subtitle", 'S', 'S', false},
                                           NewLineCase{"recipe", 'R', 'R', false},
                                           NewLineCase{"ingredient", 'I', 'I', true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseEditTest, ANewIngredientIsNotAskedItsQuantityWhenTheFocusLeftTheTable) {
  RZPreferences::Instance().SetInteger(kPrefDefaultItemType, 'I');
  AFXRobot robot;
  robot.Click(table_, At(3, kTextColumn));
  robot.Type("Poivre");
  host_->SetFocus();  // the editor commits as it loses the focus; no dialog is scripted
  ASSERT_EQ(menu_->GetItemCount(), 3);
  EXPECT_EQ(menu_->GetItem(2)->GetText(), "Poivre");
  EXPECT_EQ(menu_->GetItem(2)->GetType(), 'I');
  EXPECT_EQ(menu_->GetItem(0)->GetType(), 0) << "the lines made on the way stay without kind";
}

TEST_F(TableBaseEditTest, ClearingALinesTextClearsItsKind) {
  AddLine('I', "Farine");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  // A click places the insertion point without selecting the text, so the whole line is selected
  // here before it is deleted.
  table_->GetCellEditor()->SetSel(0, -1);
  robot.Key(VK_DELETE);
  robot.Key(VK_RETURN);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "");
  EXPECT_EQ(menu_->GetItem(0)->GetType(), 0);
  // A kind of 0 must show as an empty cell, not as a string holding a zero character.
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kKindColumn)), "");
}

TEST_F(TableBaseEditTest, EachEditSendsOneNoticeThatTheTableItselfDoesNotHear) {
  AddLine('T', "Pain");
  NoticeCounter counter(menu_);
  // Taken after the setup, which also fills the rows; the check below counts from here.
  const int fills = table_->fills;
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  robot.Type(" complet");
  robot.Key(VK_RETURN);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "Pain complet");
  EXPECT_EQ(counter.notices, 1) << "a line that has its kind changes once";
  EXPECT_EQ(table_->fills, fills + 1) << "the table refilled after its edit, not again on its own notice";

  // Leaving an unchanged cell must not write anything, or moving through the rows would mark the
  // menu as changed and make empty lines.
  robot.Key(VK_RETURN);  // nothing typed on line 2
  EXPECT_EQ(counter.notices, 1);

  robot.Click(table_, At(4, kTextColumn));
  robot.Type("Beurre");
  robot.Key(VK_RETURN);
  // The text of the new line, then its kind.
  EXPECT_EQ(counter.notices, 3);
}

TEST_F(TableBaseEditTest, AnyNoticeFromTheDocumentOrARowsObjectRefillsTheRows) {
  AddLine('T', "Pain");
  // Setting the text changes the item and nothing else. The table keeps its old copy of the text
  // until a notice arrives, which is what lets this test tell the two apart.
  menu_->GetItem(0)->SetText("Brioche");
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kTextColumn)), "Pain") << "nothing told the table yet";
  AFXChanged notice;
  menu_->Notify(notice);
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kTextColumn)), "Brioche");

  menu_->GetItem(0)->SetText("Fougasse");
  AFXChanged itemNotice;
  // The notice comes from the item and not from the menu. Each row holds its object and listens to
  // it, so either source leads to a refill.
  menu_->GetItem(0)->Notify(itemNotice);  // heard through the row's lock
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kTextColumn)), "Fougasse");
}

TEST_F(TableBaseEditTest, SettingAnotherDocumentScrollsBackAndRefillsWhileTheSameOneChangesNothing) {
  // Enough lines to scroll; in a table that fits its window the position would stay at 0 and prove
  // nothing.
  for (int i = 0; i < 30; ++i) AddLine('T', "Ligne " + std::to_string(i + 1));
  table_->SetVScrollPos(200);
  ASSERT_GT(table_->GetVScrollPos(), 0);
  const int fills = table_->fills;
  // Setting the same document again is recognised and skipped, so the user's place in the list is
  // kept.
  table_->SetDocument(menu_);
  EXPECT_EQ(table_->fills, fills);
  EXPECT_GT(table_->GetVScrollPos(), 0);

  AFXPtrLock<RZMenu> other = MakeMenu("Autre menu", 2);
  other->AddItem(-1)->SetText("Soupe");
  table_->SetDocument(other);
  EXPECT_EQ(table_->GetVScrollPos(), 0);
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kTextColumn)), "Soupe");
  EXPECT_EQ(table_->GetDocument(), other.Get());
  // The row's own lock is attached to the new item, which is how the table hears notices sent by
  // that item.
  EXPECT_TRUE(other->GetItem(0)->IsAttached(&table_->rows.GetRow(1).object));

  // A null document is allowed and empties the rows, so no row keeps hold of an item of the old
  // menu.
  table_->SetDocument(nullptr);
  EXPECT_EQ(table_->GetDocument(), nullptr);
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kTextColumn)), "");
}

TEST_F(TableBaseEditTest, TheEditorMoveIsRecordedSoThatUndoTakesTheTypingBack) {
  AddLine('T', "Pain");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  robot.Type("s");
  robot.Key(VK_RETURN);
  ASSERT_EQ(menu_->GetItem(0)->GetText(), "Pains");
  // Return commits the text and moves the editor, and one undo must take back both: the text
  // returns to "Pain" and the editor to row 1. The record is kept by the host window, not by the
  // table.
  ASSERT_TRUE(host_->CanUndo());
  host_->PerformUndo();
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "Pain");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
}

TEST_F(TableBaseEditTest, ReturnAndTheArrowsGoToTheTextOfTheNextAndPreviousRow) {
  AddLine('T', "Pain");
  AddLine('T', "Vin");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  robot.Key(VK_RETURN);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, kTextColumn));
  // Arriving by key selects the whole text, so typing replaces it. After a click, typing adds to
  // it instead.
  EXPECT_EQ(table_->GetCellEditor()->GetSelText(), "Vin") << "the whole text is selected";
  robot.Key(VK_UP);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
  robot.Key(VK_UP);  // no row above the first
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
}

struct FastFillCase {
  const char* name;
  // With 0 no line is added, so the click lands on a row whose kind is still to be settled.
  char lineKind;     // 0: an empty line
  char defaultKind;
  int fastFill;      // the preference
  bool offered;
};

std::ostream& operator<<(std::ostream& out, const FastFillCase& c) { return out << c.name; }

class FastFillOfferTest : public BaseTableTest, public ::testing::WithParamInterface<FastFillCase> {};

TEST_P(FastFillOfferTest, TheIngredientListIsOfferedOnIngredientLines) {
  const FastFillCase& c = GetParam();
  RZPreferences::Instance().SetInteger(kPrefDefaultItemType, c.defaultKind);
  // Both preferences are set before the click, because the list is given to the editor as it opens
  // on the cell.
  RZPreferences::Instance().SetInteger(kPrefFastFill, c.fastFill);
  if (c.lineKind != 0) AddLine(c.lineKind, "Ligne");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  ASSERT_EQ(table_->GetEditorCell(), AFXCell(1, kTextColumn));
  AFXFastFillList* list = table_->GetCellEditor()->GetFastFillList();
  if (c.offered) {
    ASSERT_NE(list, nullptr);
    EXPECT_NE(dynamic_cast<RZIngredientFFListBox*>(list), nullptr);
    // The list belongs to the table and is lent to the editor, so it stays available from one
    // edited cell to the next.
    EXPECT_EQ(list->GetParent(), table_);
  } else {
    EXPECT_EQ(list, nullptr);
  }
}

// A line's own kind comes before the default: a text line gets no list even when new lines are
// ingredients, and an ingredient gets it when they are texts. The default decides for an empty
// line alone. A fast-fill preference of 0 switches the list off even for an ingredient.
INSTANTIATE_TEST_SUITE_P(
    Lines, FastFillOfferTest,
    ::testing::Values(FastFillCase{"ingredient", 'I', 'T', 1, true}, FastFillCase{"text", 'T', 'I', 1, false},
                      FastFillCase{"recipe", 'R', 'I', 1, false},
                      FastFillCase{"new_line_of_ingredients", 0, 'I', 1, true},
                      FastFillCase{"new_line_of_texts", 0, 'T', 1, false},
                      FastFillCase{"ingredient_without_fast_fill", 'I', 'I', 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseEditTest, TheIngredientListHoldsTheHostsIngredientsInTheirOrder) {
  AFXPtrLock<RZRTCObject> document =
      RZObjectFactory::Instance().CreateDoc(kIngrList, RZIngredientResolver::kIngredientListName, "", 1);
  auto* ingredients = dynamic_cast<RZIngredientList*>(document.Get());
  ASSERT_NE(ingredients, nullptr);
  ingredients->AddItem("Sel");
  ingredients->AddItem("Sucre");
  // A second table is made because the list is filled when a table is set up, and the fixture's
  // table was there before these ingredients.
  auto* table = host_->Add<ItemsTable>(CRect(0, 0, 200, 200), 101);
  auto* list = dynamic_cast<RZIngredientFFListBox*>(table->GetDlgItem(RZListTableBase::kIngredientListId));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetText(0), "Sel");
  EXPECT_EQ(list->GetText(1), "Sucre");
  EXPECT_EQ(list->GetWindowRect().Size(),
            CSize(RZListTableBase::kIngredientListSize, RZListTableBase::kIngredientListSize));
  EXPECT_EQ(list->GetFont().GetFace(), "Display");
  // The list exists from the start but stays hidden until an editor offers it.
  EXPECT_FALSE(list->IsWindowVisible());
}

TEST_F(TableBaseEditTest, InitialisationLoadsTheEighteenPicturesAndSetsTheScrollStep) {
  // The count is checked before the loop, so an extra or missing picture is caught even if the ids
  // in the range are all valid.
  ASSERT_EQ(table_->icons.size(), 18u);
  for (int id = RZListTableBase::kFirstIcon; id <= RZListTableBase::kLastIcon; ++id) {
    EXPECT_TRUE(table_->icons[id].IsValid()) << id;
  }
  EXPECT_TRUE(table_->popupArrow.IsValid());
  const AFXTextMetrics metrics = AFXFontMetrics::Current().GetMetrics(table_->GetFont());
  const CRect& m = table_->GetCellMargins();
  // One step is the height of a one-line row: the font's line height with its leading, plus the
  // margins above and below. For example, a height of 13 with no leading and margins of 1 gives
  // 15. A wheel turn then moves by one such line.
  EXPECT_EQ(table_->GetVScrollStep(), metrics.tmHeight + metrics.tmExternalLeading + m.top + m.bottom);
  EXPECT_EQ(table_->GetCellEditor()->GetFont().GetFace(), "Display");
}

}  // namespace
