// The menu table's shape and rows: its window and columns, the rows of the menu's items,
// typing into cells, the row objects, and what the menu's notices do to the table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/ui/AFXRobot.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "table/RZMenuTableParent.h"
#include "tests/menu/MenuTableSupport.h"
#include "tests/support/CaseName.h"

namespace {

using MenuTableRowsTest = MenuTableTest;

// --- The window and its columns ---

// A window offering the table interface, as the menu editor does.
class EditorWindow : public RZUndoRedo<CWnd>, public RZMenuTableParent {
 public:
  // The window is made in the constructor and destroyed in the destructor, so a test can keep the
  // editor as a plain local and use it as a parent at once.
  EditorWindow() { CreateEx(AFXCreateParams{"", "editor", WS_VISIBLE, CRect(0, 0, 400, 300), 0}); }
  ~EditorWindow() override { DestroyWindow(); }
};

TEST_F(MenuTableRowsTest, CreationTakesTheVerticalScrollBarAndTheParentsInterface) {
  EditorWindow editor;
  // WS_HSCROLL is passed on purpose: the table has to drop it from the style it is given, and add
  // its own kAddedStyle bits.
  RZMenuTable* made = RZMenuTable::Create(WS_VISIBLE | WS_HSCROLL | WS_TABSTOP, CRect(0, 0, 300, 200), &editor, 7);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetStyle() & WS_HSCROLL, 0u);
  EXPECT_EQ(made->GetStyle() & RZMenuTable::kAddedStyle, RZMenuTable::kAddedStyle);
  EXPECT_NE(made->GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP), 0u);
  // EditorWindow has two bases, and the interface is the second one. The cast gives the address of
  // that part of the object, which is what GetTableParent has to return.
  EXPECT_EQ(made->GetTableParent(), static_cast<RZMenuTableParent*>(&editor));
  EXPECT_EQ(made->GetDlgCtrlID(), 7u);

  EXPECT_EQ(table_->GetStyle(), RZMenuTable::kCreateTableStyle | RZMenuTable::kAddedStyle);
  EXPECT_EQ(table_->GetTableParent(), nullptr) << "the test's window offers no table interface";
}

TEST_F(MenuTableRowsTest, FourFixedColumnsWhoseWidthsFollowEveryResize) {
  ASSERT_EQ(table_->GetColCount(), 4u);
  // The three narrow columns take 10 + 40 + 25 = 75 pixels and the text column gets the rest: 300
  // of 375, 425 of 500. At 60 the rest would be -15, so the width stops at 0.
  for (int width : {375, 500, 60}) {
    table_->MoveWindow(CRect(0, 0, width, 400));
    EXPECT_EQ(table_->GetColWidth(kPopup), 10);
    EXPECT_EQ(table_->GetColWidth(kNumber), 40);
    EXPECT_EQ(table_->GetColWidth(kKind), 25);
    EXPECT_EQ(table_->GetColWidth(kText), std::max(width - 75, 0)) << width;
  }
  for (unsigned col = 1; col <= 4; ++col) EXPECT_TRUE(table_->IsColumnFixed(col)) << col;
  EXPECT_EQ(table_->GetColTextLimit(kText), 25000);
}

TEST_F(MenuTableRowsTest, DragsMenuItemRecordsBothWaysAndNeverSelectsByDragging) {
  EXPECT_EQ(table_->GetDragFormat(), RZClipboardFormats::MenuItemRecords());
  EXPECT_EQ(table_->GetDragDropMode(), AFXTableControl::kDragSource | AFXTableControl::kDropTarget);
  // Asking for selection by dragging has no effect here: the getter still says false after the
  // setter was given true.
  table_->SetUseDragSelect(true);
  EXPECT_FALSE(table_->GetUseDragSelect());
}

TEST_F(MenuTableRowsTest, TheRightButtonOpensTheMenuTablesRowMenu) {
  AddTextLines({"Pain"});
  AFXRobot robot;
  // The robot is told its answer before the click that opens the popup; the popups it saw are read
  // afterwards from its record.
  robot.ChoosePopupItem(0);
  robot.RightClick(table_, At(1, kText));
  robot.Verify();
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  bool hasKind = false;
  for (const AFXRobot::MenuItemSeen& item : robot.GetPopups()[0].items) hasKind |= item.id == 9403;
  EXPECT_TRUE(hasKind);
}

// --- Rows ---

struct RowCountCase {
  int items;
  unsigned rows;
};

// GoogleTest's PrintToString picks this up, so the text serves both in failure messages and,
// through CaseName, as the name of the test case.
void PrintTo(const RowCountCase& c, std::ostream* out) { *out << c.items << " items"; }

class RowCountTest : public MenuTableTest, public ::testing::WithParamInterface<RowCountCase> {};

// The expected count is the larger of sixty and the number of items plus one. So 59 items still
// fit in 60 rows with one empty row left, while 60 items need 61 rows and 75 need 76.
TEST_P(RowCountTest, TheItemsComeFirstThenEmptyRowsUpToSixtyAndAlwaysOne) {
  for (int i = 0; i < GetParam().items; ++i) {
    AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
    // Kinds alternate from index 0, so odd rows show "I" and even rows "R". A row that showed its
    // neighbour's item would fail on the kind as well as on the text.
    item->SetType(i % 2 == 0 ? 'I' : 'R');
    item->SetText("ligne " + std::to_string(i + 1));
  }
  table_->FillRows();
  ASSERT_EQ(table_->GetRowCount(), GetParam().rows);
  for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
    const bool item = static_cast<int>(row) <= GetParam().items;
    const RowData& record = table_->GetRow(row);
    EXPECT_EQ(record.level, item ? kMenuItemRowLevel : kEmptyRowLevel) << row;
    EXPECT_EQ(record.object.Get() != nullptr, item) << row;
    EXPECT_EQ(table_->GetCellData(AFXCell(row, kText)), item ? "ligne " + std::to_string(row) : "");
    EXPECT_EQ(table_->GetCellData(AFXCell(row, kKind)), item ? (row % 2 == 1 ? "I" : "R") : "");
    EXPECT_EQ(table_->GetCellData(AFXCell(row, kNumber)), "");
  }
  // An empty row gives an empty text, but a row outside the table gives no value at all; callers
  // can tell the two apart.
  EXPECT_EQ(table_->GetCellData(AFXCell(GetParam().rows + 1, kText)), std::nullopt) << "past the table: no data";
}

INSTANTIATE_TEST_SUITE_P(Menus, RowCountTest,
                         ::testing::Values(RowCountCase{0, 60}, RowCountCase{3, 60}, RowCountCase{59, 60},
                                           RowCountCase{60, 61}, RowCountCase{75, 76}),
    [](const ::testing::TestParamInfo<RowCountCase>& info) { return CaseName(::testing::PrintToString(info.param)); });

TEST_F(MenuTableRowsTest, RowsAreAtLeastSixteenPixelsAndGrowWithTheirText) {
  // Each half is one unbroken run of 400 letters with a single space between them, far wider than
  // the 300 pixels of the text column.
  AddTextLines({"Pain", std::string(400, 'x') + " " + std::string(400, 'y')});
  for (unsigned row = 1; row <= table_->GetRowCount(); ++row) EXPECT_GE(table_->GetRowHeight(row), 16) << row;
  EXPECT_GT(table_->GetRowHeight(2), table_->GetRowHeight(1)) << "a long text wraps onto more lines";
}

TEST_F(MenuTableRowsTest, RowObjectsAreTheMenusItems) {
  AddTextLines({"Pain", "Vin"});
  EXPECT_EQ(table_->GetRowObject(AFXCell(2, kText)).Get(), menu_->GetItem(1).Get());
  EXPECT_EQ(table_->GetRowObject(AFXCell(0, 0)).Get(), nullptr);
  EXPECT_EQ(table_->GetRowDocument(AFXCell(1, kText)).Get(), menu_.Get());
  EXPECT_EQ(table_->GetRowObjectTag(AFXCell(1, kText)), kMenuItem);
  // Without a document the rows have no object to give, even for a row that showed an item a
  // moment ago.
  table_->SetDocument(nullptr);
  EXPECT_EQ(table_->GetRowObject(AFXCell(2, kText)).Get(), nullptr);
}

TEST_F(MenuTableRowsTest, OnlyTheTextColumnIsEditable) {
  // An unset cell counts as editable. Row 7 is past the menu's items, so the answer depends on the
  // column and not on whether the row has a line.
  EXPECT_TRUE(table_->IsEditableCell(AFXCell()));
  EXPECT_TRUE(table_->IsEditableCell(AFXCell(7, kText)));
  for (unsigned col : {kPopup, kNumber, kKind}) EXPECT_FALSE(table_->IsEditableCell(AFXCell(7, col))) << col;
}

struct GoToCase {
  const char* name;
  int rowFromLast;  // the row asked for, from the row count; ignored for row 0
  bool zero;
  int result;
};

std::ostream& operator<<(std::ostream& out, const GoToCase& c) { return out << c.name; }

class GoToRowTest : public MenuTableTest, public ::testing::WithParamInterface<GoToCase> {};

TEST_P(GoToRowTest, AcceptsTheRowsUpToOnePastTheLast) {
  const GoToCase& c = GetParam();
  // The menu is empty, so the table has 60 rows: -59 gives row 1, 1 gives row 61 and 2 gives row
  // 62. The sum is done in int because the offset can be negative, and turned to unsigned
  // afterwards.
  const unsigned row = c.zero ? 0u : static_cast<unsigned>(static_cast<int>(table_->GetRowCount()) + c.rowFromLast);
  EXPECT_EQ(table_->GoToRow(row, true), c.result);
  // For the row one past the last, just the result is checked, not where the editor stands.
  if (c.result == 1 && row <= table_->GetRowCount()) {
    EXPECT_EQ(table_->GetEditorCell(), AFXCell(row, kText));
  }
  if (c.result == 0) {
    EXPECT_FALSE(table_->GetEditorCell().IsSet());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GoToRowTest,
                         ::testing::Values(GoToCase{"row_zero", 0, true, 0}, GoToCase{"first", -59, false, 1},
                                           GoToCase{"last", 0, false, 1}, GoToCase{"one_past", 1, false, 1},
                                           GoToCase{"two_past", 2, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Typing ---

TEST_F(MenuTableRowsTest, TypingIntoAnEmptyRowMakesTheItemsAboveItEmpty) {
  AddTextLines({"Pain", "Vin"});
  AFXRobot robot;
  // The menu has two lines, so row 5 is index 4: committing there has to create indexes 2 and 3 as
  // well. Those two get an empty text and kind 0, while the typed line gets the preference's
  // default kind, 'T'.
  robot.Click(table_, At(5, kText));
  robot.Type("Sel");
  robot.Key(VK_RETURN);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Vin", "", "", "Sel"}));
  EXPECT_EQ(menu_->GetItem(2)->GetType(), 0);
  EXPECT_EQ(menu_->GetItem(3)->GetType(), 0);
  EXPECT_EQ(menu_->GetItem(4)->GetType(), 'T') << "the committed line takes the default kind";
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(6, kText)) << "Return moves the editor down";
}

TEST_F(MenuTableRowsTest, ReturnOnTheLastOfSixtyLinesOpensANewLineBelowIt) {
  std::vector<std::string> texts;
  for (int i = 1; i <= 60; ++i) texts.push_back("ligne " + std::to_string(i));
  AddTextLines(texts);
  ASSERT_EQ(table_->GoToRow(60, true), 1);
  // The robot's keys need the editor to have the focus, so it is set here before Return is
  // pressed.
  table_->GetCellEditor()->SetFocus();
  AFXRobot robot;
  robot.Key(VK_RETURN);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(61, kText)) << "the row after the last line is there to type into";
  robot.Type("Fromage");
  robot.Key(VK_RETURN);
  ASSERT_EQ(menu_->GetItemCount(), 61);
  EXPECT_EQ(menu_->GetItem(59)->GetText(), "ligne 60") << "the last line keeps its text";
  EXPECT_EQ(menu_->GetItem(60)->GetText(), "Fromage");
  // 61 lines and the empty row after them make 62, which is also where Return has put the editor.
  EXPECT_EQ(table_->GetRowCount(), 62u);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(62, kText));
}

TEST_F(MenuTableRowsTest, StoringWhatACellHoldsAlreadyTellsNobody) {
  AddLines({{'I', "Sel"}});
  // Created after the lines were added, so it starts from zero and counts what the cell writes
  // below cause.
  NoticeCounter counter(menu_);
  table_->SetCellData(AFXCell(1, kText), std::string("Sel"));
  table_->SetCellData(AFXCell(1, kKind), std::string("I"));
  table_->SetCellData(AFXCell(9, kKind), std::nullopt);
  EXPECT_EQ(counter.notices, 0);
  EXPECT_EQ(menu_->GetItemCount(), 1) << "no text for an empty row creates nothing";

  table_->SetCellData(AFXCell(1, kKind), std::string("R"));
  EXPECT_EQ(menu_->GetItem(0)->GetType(), 'R');
  // No value clears a cell: the kind becomes 0 and, further down, the text becomes empty. With the
  // change to "R" these are the three real changes, hence three notices.
  table_->SetCellData(AFXCell(1, kKind), std::nullopt);
  EXPECT_EQ(menu_->GetItem(0)->GetType(), 0);
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kKind)), "");
  table_->SetCellData(AFXCell(1, kText), std::nullopt);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "");
  EXPECT_EQ(counter.notices, 3);
}

// --- Removing rows ---

TEST_F(MenuTableRowsTest, RemovingRowsRemovesTheirItemsAndKeepsSixtyRows) {
  AddTextLines({"Pain", "Sel", "Vin", "Fromage"});
  NoticeCounter counter(menu_);
  // Row 0 is no row: the call removes nothing and sends no notice.
  table_->RemoveRows(0, 2);
  EXPECT_EQ(counter.notices, 0);
  // The second number is a count: two rows from row 2 on are "Sel" and "Vin". Both go under a
  // single notice.
  table_->RemoveRows(2, 2);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Fromage"}));
  EXPECT_EQ(counter.notices, 1);
  EXPECT_EQ(table_->GetRowCount(), RZMenuTable::kMinRows);
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "Fromage");
}

TEST_F(MenuTableRowsTest, DeletingTheCaretLineIsNotAnUndoStep) {
  AddTextLines({"Pain", "Vin"});
  table_->SetCaretCell(AFXCell(1, kText));
  // The line goes from the menu at once, but the window's undo history gets no entry for it.
  table_->DeleteCaretLine();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Vin"}));
  EXPECT_FALSE(host_->CanUndo());
}

// --- Notices ---

TEST_F(MenuTableRowsTest, HeaderAndMediaNoticesLeaveTheRowsAsTheyAre) {
  AddTextLines({"Pain"});
  // The menu now has a line that the table has not been told of. Row 2 stays empty through the
  // header and media notices, which proves that neither refills the rows; the plain notice does.
  menu_->AddItem(-1)->SetText("Vin");
  RZMenuInfoChanged info;
  menu_->Notify(info);
  RZMenuMediaChanged media;
  menu_->Notify(media);
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "");
  AFXChanged plain;
  menu_->Notify(plain);
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "Vin");
}

TEST_F(MenuTableRowsTest, AnUnregisteredMenuIsRevertedAndLetGo) {
  AddTextLines({"Pain"});
  ASSERT_EQ(menu_->Save(), 1);
  AFXPtrLock<RZMenuItem> unsaved = menu_->AddItem(-1);
  unsaved->SetText("Vin");
  // Lets go of the test's own hold on the item before the notice makes the table discard that
  // line.
  unsaved = nullptr;
  // Gives row 2 the unsaved item's object, so the last check covers a saved line, a discarded one
  // and an empty row.
  table_->FillRows();
  RZRTCObjectUnregister notice;
  menu_->Notify(notice);
  EXPECT_EQ(table_->GetDocument(), nullptr);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain"})) << "the unsaved line was discarded";
  EXPECT_FALSE(menu_->IsModified());
  for (unsigned row = 1; row <= 3; ++row) EXPECT_EQ(table_->GetRow(row).object.Get(), nullptr) << row;
}

TEST_F(MenuTableRowsTest, DestroyingTheTableLetsGoOfEveryItem) {
  int destroyed = 0;
  class ProbeMenu : public RZMenu {
   public:
    // The count lives outside the menu because it has to be read after the menu is gone.
    explicit ProbeMenu(int* destroyed) : destroyed_(destroyed) {}
    ~ProbeMenu() override { ++*destroyed_; }

   private:
    int* destroyed_;
  };
  {
    AFXPtrLock<RZMenu> probe(new ProbeMenu(&destroyed));
    probe->AddItem(-1)->SetText("Pain");
    probe->AddItem(-1)->SetText("Vin");
    // When this block ends the test's own lock goes, and what the table holds is all that keeps
    // the menu alive.
    table_->SetDocument(probe);
  }
  EXPECT_EQ(destroyed, 0) << "the table holds the menu";
  table_->DestroyWindow();
  table_ = nullptr;
  // The items hold their menu, so one item left in a row would keep the count at 0.
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
