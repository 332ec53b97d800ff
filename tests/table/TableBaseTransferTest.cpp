// Lines leaving and entering a table: copy and cut as menu-item records, paste of recipes
// and of record streams in their order, text pasted into the open editor, drags that move or
// copy lines, drops, the drag's data source, and the reference lists of the selected rows.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZRecordWriter.h"
#include "host/rtc/RTCCoding.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "table/RZListTableBaseDataSource.h"
#include "tests/table/BaseTableSupport.h"

namespace {

// Exercises how lines travel between a table, the clipboard and a drag, on a menu of four lines
// built afresh for each test. The helpers pack texts into global-memory blocks or decode blocks
// back into records; the tests then compare menu texts, record tags and the tags the table noted
// in insertedTags. Blocks change hands on the way, and the fixture compares the number alive at
// the end with the number at the start, so a block that nobody frees fails the test. Table rows
// count from 1 and menu items from 0, so row 2 shows item 1.
constexpr unsigned kTextColumn = ItemsTable::kTextCol;

// The records of a block (the block is freed).
std::vector<RZRecord> RecordsOf(AFXGlobalHandle block) {
  // The block is freed before the first record is read, so this relies on the reader needing the
  // block only during its construction. The caller must not use the handle afterwards.
  RZRecordReader reader(block);
  AFXGlobalMemory::Free(block);
  std::vector<RZRecord> records;
  // Reading stops at the first Next that returns false, which a record without data also brings
  // about: the header written for an empty row yields no entry here.
  for (RZRecord record; reader.Next(record);) records.push_back(record);
  return records;
}

// The records on the clipboard under the format.
std::vector<RZRecord> ClipboardRecords(unsigned format) {
  AFXDataObject data;
  // The data object hands out a block that belongs to the caller, and RecordsOf frees it.
  data.AttachClipboard();
  return RecordsOf(data.GetGlobalData(format));
}

// A stream of one record of that tag holding a line's text.
AFXGlobalHandle StreamOf(RTCTag tag, const std::string& text) {
  // The list is shaped like a text line whatever the tag. That is enough for day and menu tags
  // too, since the tests that use them look at the tag that arrives or at the enabling, not at the
  // content.
  RTCPropertyList list;
  list.SetText(kTextTag, 0, text);
  list.SetInteger(kItemTypeTag, 0, 'T');
  RZRecordWriter writer;
  EXPECT_TRUE(writer.Add(tag, 1, list).ok());
  return writer.ToGlobal();
}

// The clipboard's whole content: the blocks under their formats, put in one open.
void PutOnClipboard(const std::vector<std::pair<unsigned, AFXGlobalHandle>>& blocks) {
  // Returns void because ASSERT_TRUE can only be used in a void function. If the clipboard can't
  // be opened, the assertion leaves this helper, not the test that called it.
  AFXGlobalClipboard& clipboard = AFXGlobalClipboard::Get();
  ASSERT_TRUE(clipboard.Open());
  for (const auto& [format, block] : blocks) EXPECT_TRUE(clipboard.SetData(format, block));
  clipboard.Close();
}

// A recipe list naming the recipes.
AFXGlobalHandle RecipeListOf(const std::vector<std::string>& names) {
  RZClipboardRefList list(RZClipboardFormats::kRecipeListName);
  for (const std::string& name : names) list.AddItem(RZPersistentReference(kRecipe, name));
  return list.SetToHGLOBAL();
}

// Four lines: Pain (text), Farine (ingredient, 250 g), Tarte (recipe), Vin (text).
class TableBaseTransferTest : public BaseTableTest {
 protected:
  void SetUp() override {
    BaseTableTest::SetUp();
    AddLine('T', "Pain");
    AFXPtrLock<RZMenuItem> farine = AddLine('I', "Farine");
    farine->SetAmount(250);
    farine->SetUnit("g");
    AddLine('R', "Tarte");
    AddLine('T', "Vin");
    // Counted last, so that blocks allocated while the lines were built are part of the starting
    // figure and not taken for the test's own.
    blocks_ = AFXGlobalMemory::GetLiveBlockCount();
  }
  // The blocks are counted once the table has gone with its undo history, which keeps the
  // menu's images while the table lives.
  void TearDown() override {
    // The clipboard is emptied first, because blocks it still holds would count as left behind.
    ResetClipboard();
    table_ = nullptr;
    host_.reset();
    // An EXPECT and not an ASSERT, so that the base class is torn down even when the count is
    // wrong.
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), blocks_) << "blocks left behind";
    BaseTableTest::TearDown();
  }

  // Number of live global-memory blocks at the end of SetUp, which TearDown must find again.
  std::size_t blocks_ = 0;
};

// --- Copy and cut ---

TEST_F(TableBaseTransferTest, CopyPutsOneMenuItemRecordPerSelectedRow) {
  SelectRows({2, 4});
  // The selection alone is not enough: copying is enabled only with the caret on a line as well.
  table_->SetCaretCell(AFXCell(2, kTextColumn));
  ASSERT_TRUE(Enabled(kCmdEditCopy));
  table_->OnCmdMsg(kCmdEditCopy, 0, nullptr);
  // Copied rows go out as records only, with no plain text beside them.
  EXPECT_EQ(AFXGlobalClipboard::Get().CountFormats(), 1);
  const std::vector<RZRecord> records = ClipboardRecords(RZClipboardFormats::MenuItemRecords());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].tag, kMenuItem);
  // The source index is the table row, from 1, so the record of row 2 must match menu item 1.
  EXPECT_EQ(records[0].sourceIndex, 2);
  // Comparing the whole property list makes sure that the amount of 250 and the unit travel along,
  // not just the text.
  EXPECT_EQ(records[0].list, *menu_->GetItem(1)->GetPropertyList());
  EXPECT_EQ(records[1].sourceIndex, 4);
  EXPECT_EQ(records[1].list.GetText(kTextTag), "Vin");
}

// The table has more rows than the menu has lines, so row 8 can be selected with nothing behind
// it. Such a row becomes a bare header with a data size of 0, and the reader takes that for the
// end of the stream.
TEST_F(TableBaseTransferTest, ASelectedRowWithoutLineIsWrittenAsTheEndOfTheRecords) {
  SelectRows({1, 8});
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  table_->CopyRows();
  AFXDataObject data;
  data.AttachClipboard();
  const AFXGlobalHandle block = data.GetGlobalData(RZClipboardFormats::MenuItemRecords());
  const std::size_t size = AFXGlobalMemory::Size(block);
  // Two headers are the least the block can hold, one for Pain and one for row 8. Without this
  // check the subtraction below could point before the block.
  ASSERT_GE(size, 2 * RZRecordReader::kHeaderSize);
  const std::uint8_t* bytes = AFXGlobalMemory::Lock(block);
  // The last header: tag, source row 8, two reserved words and a data size of 0.
  const std::uint8_t* end = bytes + size - RZRecordReader::kHeaderSize;
  // Reads the header's i-th 32-bit word: word(4), the data size, starts 16 bytes into the header.
  auto word = [end](int i) { return RTCDecodeFixed<std::uint32_t>(end + 4 * i); };
  EXPECT_EQ(word(0), kMenuItem);
  EXPECT_EQ(word(1), 8u);
  EXPECT_EQ(word(4), 0u);
  // Unlocked before RecordsOf frees the block; the pointers into it must not be used from here on.
  AFXGlobalMemory::Unlock(block);
  const std::vector<RZRecord> records = RecordsOf(block);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].list.GetText(kTextTag), "Pain");
}

// One state of selection and caret with the answer expected of both copy and cut. Rows count from
// 1.
struct CopyEnablingCase {
  const char* name;
  std::vector<unsigned> selected;
  unsigned caretRow;  // 0: none
  bool enabled;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const CopyEnablingCase& c) { return out << c.name; }

class CopyEnablingTest : public TableBaseTransferTest, public ::testing::WithParamInterface<CopyEnablingCase> {};

TEST_P(CopyEnablingTest, CopyAndCutNeedASelectionAndACaretOnALine) {
  const CopyEnablingCase& c = GetParam();
  table_->UnselectAllCells();
  for (unsigned row : c.selected) table_->SelectRow(row, true);
  // Row 0 leaves the caret alone, which counts on a freshly built table having none.
  if (c.caretRow != 0) table_->SetCaretCell(AFXCell(c.caretRow, kTextColumn));
  EXPECT_EQ(Enabled(kCmdEditCopy), c.enabled);
  EXPECT_EQ(Enabled(kCmdEditCut), c.enabled);
}

// The first case meets both conditions and each of the others breaks one of them. The names use
// underscores because they become part of the test names, where gtest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Selections, CopyEnablingTest,
                         ::testing::Values(CopyEnablingCase{"line_selected", {2}, 2, true},
                                           CopyEnablingCase{"nothing_selected", {}, 2, false},
                                           CopyEnablingCase{"caret_on_an_empty_row", {2}, 7, false},
                                           CopyEnablingCase{"no_caret", {2}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseTransferTest, CutCopiesTheLinesThenClearsThem) {
  SelectRows({1});
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  // Created right before the command, so that the notices from building the menu are not counted.
  NoticeCounter counter(menu_);
  table_->OnCmdMsg(kCmdEditCut, 0, nullptr);
  const std::vector<RZRecord> records = ClipboardRecords(RZClipboardFormats::MenuItemRecords());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].list.GetText(kTextTag), "Pain");
  // Cutting empties the line but keeps its place: the menu still has four items, the first without
  // text.
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"", "Farine", "Tarte", "Vin"}));
  // The whole cut is announced to the menu's observers once.
  EXPECT_EQ(counter.notices, 1);
}

// --- Paste ---

TEST_F(TableBaseTransferTest, CopiedLinesPasteIntoAnotherMenuBeforeTheCaretLine) {
  SelectRows({2, 3});
  table_->SetCaretCell(AFXCell(2, kTextColumn));
  table_->CopyRows();

  // A second menu in a second table on the same host, so the lines can only arrive by way of the
  // clipboard.
  AFXPtrLock<RZMenu> other = MakeMenu("Menu du dimanche", 6);
  other->AddItem(-1)->SetText("Apéritif");
  other->AddItem(-1)->SetText("Café");
  auto* target = host_->Add<ItemsTable>(CRect(0, 0, 300, 300), 101);
  target->SetDocument(other);
  // Row 2 is Café, item 1. The two pasted lines take indexes 1 and 2, and Café moves on to 3.
  target->SetCaretCell(AFXCell(2, kTextColumn));
  // With a state object the command is only asked whether it is enabled; with a null pointer, as
  // below, it is carried out.
  AFXCmdUI state(kCmdEditPaste);
  target->OnCmdMsg(kCmdEditPaste, 0, &state);
  ASSERT_EQ(state.GetEnabled(), true);
  target->OnCmdMsg(kCmdEditPaste, 0, nullptr);

  ASSERT_EQ(other->GetItemCount(), 4);
  EXPECT_EQ(other->GetItem(0)->GetText(), "Apéritif");
  EXPECT_EQ(other->GetItem(1)->GetText(), "Farine");
  EXPECT_EQ(other->GetItem(1)->GetType(), 'I');
  EXPECT_FLOAT_EQ(other->GetItem(1)->GetAmount(), 250.0f);
  EXPECT_EQ(other->GetItem(2)->GetText(), "Tarte");
  EXPECT_EQ(other->GetItem(3)->GetText(), "Café");
  EXPECT_EQ(target->GetCellData(AFXCell(2, kTextColumn)), "Farine") << "the target refilled";
  // The two records were inserted as one stream, hence a single tag and not one for each line.
  EXPECT_EQ(target->insertedTags, std::vector<RTCTag>{kMenuItem});
}

struct PasteEnablingCase {
  const char* name;
  int content;  // 0 nothing, 1 text, 2 recipes, 3 menu-item records, 4 menu records
  unsigned caretRow;
  bool enabled;
};

std::ostream& operator<<(std::ostream& out, const PasteEnablingCase& c) { return out << c.name; }

class PasteEnablingTest : public TableBaseTransferTest, public ::testing::WithParamInterface<PasteEnablingCase> {};

TEST_P(PasteEnablingTest, PasteNeedsRecipesOrMenuItemRecordsAndACaret) {
  const PasteEnablingCase& c = GetParam();
  // Content 0 puts nothing on the clipboard, so that case needs the clipboard to be empty when the
  // test starts.
  switch (c.content) {
    case 1: AFXGlobalClipboard::Get().SetText("Sel"); break;
    case 2: PutOnClipboard({{RZClipboardFormats::RecipeList(), RecipeListOf({"Tarte"})}}); break;
    case 3: PutOnClipboard({{RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")}}); break;
    case 4: PutOnClipboard({{RZClipboardFormats::MenuRecords(), StreamOf(kMenuTag, "Dîner")}}); break;
    default: break;
  }
  if (c.caretRow != 0) table_->SetCaretCell(AFXCell(c.caretRow, kTextColumn));
  EXPECT_EQ(Enabled(kCmdEditPaste), c.enabled);
}

// The caret may stand on an empty row, such as row 9, as long as there is one. Menu records don't
// enable the command, although PasteRows inserts them when it is called directly, as the test of
// the paste order does.
INSTANTIATE_TEST_SUITE_P(Clipboards, PasteEnablingTest,
                         ::testing::Values(PasteEnablingCase{"empty", 0, 1, false},
                                           PasteEnablingCase{"text_alone", 1, 1, false},
                                           PasteEnablingCase{"recipes", 2, 1, true},
                                           PasteEnablingCase{"menu_items", 3, 1, true},
                                           PasteEnablingCase{"menu_items_on_an_empty_row", 3, 9, true},
                                           PasteEnablingCase{"menus", 4, 1, false},
                                           PasteEnablingCase{"menu_items_without_caret", 3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseTransferTest, PastedRecipesGoToTheTablesRecipePaste) {
  const AFXPtrLock<RZRecipe> gratin = MakeRecipe("Gratin");
  // Both formats are offered together to see which one wins. The recipe lands before Farine, the
  // line at caret row 2, and the empty insertedTags shows that the record stream was left alone.
  PutOnClipboard({{RZClipboardFormats::RecipeList(), RecipeListOf({"Gratin"})},
                  {RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")}});
  table_->SetCaretCell(AFXCell(2, kTextColumn));
  table_->PasteRows();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Gratin", "Farine", "Tarte", "Vin"}));
  EXPECT_TRUE(table_->insertedTags.empty()) << "recipes come first";
}

// Each paste takes one stream and ignores the rest: days win over menu items, menus win over days,
// and menu items go in when they are alone. The winner is put on the clipboard last both times, so
// a table that simply took the first format would fail.
TEST_F(TableBaseTransferTest, RecordsPasteInTheOrderMenusDaysMenuItems) {
  PutOnClipboard({{RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")},
                  {RZClipboardFormats::DayRecords(), StreamOf(kDayplan, "Lundi")}});
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  table_->PasteRows();
  PutOnClipboard({{RZClipboardFormats::DayRecords(), StreamOf(kDayplan, "Lundi")},
                  {RZClipboardFormats::MenuRecords(), StreamOf(kMenuTag, "Dîner")}});
  table_->PasteRows();
  // Only menu items this time. That kMenuItem comes out shows that the earlier day and menu
  // streams were replaced and not added to.
  PutOnClipboard({{RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")}});
  table_->PasteRows();
  EXPECT_EQ(table_->insertedTags, (std::vector<RTCTag>{kDayplan, kMenuTag, kMenuItem}));
}

TEST_F(TableBaseTransferTest, NothingIsPastedWhileTheClipboardHoldsAPicture) {
  // The block is never filled: what matters is that the bitmap format is present beside records
  // that could otherwise be pasted.
  const AFXGlobalHandle picture = AFXGlobalMemory::Alloc(GMEM_MOVEABLE, 16);
  PutOnClipboard({{RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")}, {CF_BITMAP, picture}});
  table_->SetCaretCell(AFXCell(1, kTextColumn));
  // Called directly, so the refusal is that of PasteRows itself and not of the command's enabling.
  table_->PasteRows();
  EXPECT_TRUE(table_->insertedTags.empty());
  EXPECT_EQ(menu_->GetItemCount(), 4);
}

TEST_F(TableBaseTransferTest, PastingRowsClosesTheEditorAndUnselects) {
  PutOnClipboard({{RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")}});
  AFXRobot robot;
  // The click opens the editor on Tarte, and the typed letter makes it "Tartee". That text is
  // still only in the editor when Paste is called.
  robot.Click(table_, At(3, kTextColumn));
  robot.Type("e");
  // Selected only so that the paste has a selection to clear.
  table_->SelectRow(4, true);
  table_->Paste();
  // Sel goes in before row 3, at index 2, which pushes the committed "Tartee" to index 3.
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Farine", "Sel", "Tartee", "Vin"}))
      << "the typing was committed before the paste";
  EXPECT_FALSE(table_->IsEditorVisible());
  EXPECT_FALSE(table_->AnyCellSelected());
}

TEST_F(TableBaseTransferTest, TextAloneIsPastedIntoTheOpenEditor) {
  // The text starts with a space because it is joined to the editor's text as it stands: "Pain"
  // becomes "Pain au levain".
  AFXGlobalClipboard::Get().SetText(" au levain");
  AFXRobot robot;
  robot.Click(table_, At(1, kTextColumn));
  table_->Paste();
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "Pain au levain");
  // The pasted text reaches the menu when Enter commits the editor.
  robot.Key(VK_RETURN);
  EXPECT_EQ(menu_->GetItem(0)->GetText(), "Pain au levain");
  EXPECT_TRUE(table_->insertedTags.empty());
}

// --- Drag and drop ---

struct DragCase {
  const char* name;
  std::vector<unsigned> selected;
  unsigned pressRow;
  unsigned dropRow;
  unsigned keys;
  std::vector<std::string> textsAfter;
  bool selectionKept;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class DragLinesTest : public TableBaseTransferTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragLinesTest, DraggedLinesMoveOrAreCopiedAsTheDropSays) {
  const DragCase& c = GetParam();
  table_->UnselectAllCells();
  for (unsigned row : c.selected) table_->SelectRow(row, true);
  AFXRobot robot;
  // The script has to be in place first, since the whole drag, drop included, takes place inside
  // DragFrom.
  robot.ExpectDrag().MoveTo(table_, At(c.dropRow, kTextColumn), c.keys).Drop();
  robot.DragFrom(table_, At(c.pressRow, kTextColumn));
  robot.Verify();
  ASSERT_EQ(robot.GetDrags().size(), 1u);
  const AFXRobot::DragSeen& drag = robot.GetDrags()[0];
  EXPECT_EQ(drag.formats, std::vector<unsigned>{RZClipboardFormats::MenuItemRecords()});
  EXPECT_EQ(drag.allowedEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
  ASSERT_TRUE(drag.startRect.has_value());
  CPoint press = At(c.pressRow, kTextColumn);
  table_->ClientToScreen(&press);
  // The start rectangle is in screen coordinates and reaches 5 pixels to each side of the press: a
  // press at (100, 40) gives (95, 35) to (105, 45).
  EXPECT_EQ(*drag.startRect, CRect(press.x - 5, press.y - 5, press.x + 5, press.y + 5));
  EXPECT_EQ(MenuTexts(), c.textsAfter);
  EXPECT_EQ(table_->AnyCellSelected(), c.selectionKept);
}

// Moving rows 1 and 2 below the last line and moving rows 3 and 4 above the first give the same
// order. With Ctrl the originals stay, so the menu grows to six lines. A drop on a selected row
// changes nothing and is the one case that keeps the selection.
INSTANTIATE_TEST_SUITE_P(
    Drops, DragLinesTest,
    ::testing::Values(
        DragCase{"moved_down", {1, 2}, 1, 5, 0, {"Tarte", "Vin", "Pain", "Farine"}, false},
        DragCase{"moved_up", {3, 4}, 4, 1, 0, {"Tarte", "Vin", "Pain", "Farine"}, false},
        DragCase{"copied_with_ctrl", {1, 2}, 2, 5, MK_CONTROL, {"Pain", "Farine", "Tarte", "Vin", "Pain", "Farine"},
                 false},
        DragCase{"dropped_onto_the_selection", {1, 2}, 1, 2, 0, {"Pain", "Farine", "Tarte", "Vin"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBaseTransferTest, ACancelledDragLeavesTheLinesAndTheSelection) {
  SelectRows({2});
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(table_, At(5, kTextColumn)).Cancel();
  robot.DragFrom(table_, At(2, kTextColumn));
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Farine", "Tarte", "Vin"}));
  // The count shows that the table wasn't asked to delete lines at all, which the unchanged texts
  // alone would not prove.
  EXPECT_EQ(table_->deletions, 0);
}

TEST_F(TableBaseTransferTest, APressOnAnEmptyRowStartsNoDrag) {
  // Row 7 is selected but has no line behind it, so a selection by itself is not enough to start a
  // drag.
  table_->SelectRow(7, true);
  AFXRobot robot;
  robot.DragFrom(table_, At(7, kTextColumn));  // no drag scripted: none may start
  EXPECT_TRUE(robot.GetDrags().empty());
  EXPECT_FALSE(table_->StartDrag(At(7, kTextColumn)));
}

// DropData answers 0 for a refused drop and 1 for an accepted one. The same data is offered twice,
// so only the target cell decides.
TEST_F(TableBaseTransferTest, ADropOntoASelectedCellIsRefusedAndElsewhereInserted) {
  SelectRows({2});
  AFXDataSource source;
  ASSERT_TRUE(source.CacheGlobalData(RZClipboardFormats::MenuItemRecords(), StreamOf(kMenuItem, "Sel")));
  AFXDataObject data;
  data.Attach(&source);
  EXPECT_EQ(table_->DropData(&data, DROPEFFECT_COPY, At(2, kTextColumn)), 0);
  EXPECT_EQ(menu_->GetItemCount(), 4);
  // Row 4 is Vin, item 3, so Sel goes in at index 3 and Vin follows it.
  EXPECT_EQ(table_->DropData(&data, DROPEFFECT_COPY, At(4, kTextColumn)), 1);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Farine", "Tarte", "Sel", "Vin"}));
  EXPECT_EQ(CWnd::GetFocus(), table_);
  data.Release();
}

TEST_F(TableBaseTransferTest, TheDragSourceRendersTheSelectedRowsButNeverMenuOrPlanLists) {
  SelectRows({1, 3});
  RZListTableBaseDataSource source(*table_);
  // The source accepts a promise for all four formats; the menu and plan lists are turned down
  // only when their data is asked for.
  for (unsigned format : {RZClipboardFormats::MenuList(), RZClipboardFormats::MealPlanList(),
                          RZClipboardFormats::MenuItemRecords(), RZClipboardFormats::MenuRecords()}) {
    ASSERT_TRUE(source.DelayRenderData(format));
  }
  EXPECT_FALSE(source.GetGlobalData(RZClipboardFormats::MenuList()));
  EXPECT_FALSE(source.GetGlobalData(RZClipboardFormats::MealPlanList()));
  for (unsigned format : {RZClipboardFormats::MenuItemRecords(), RZClipboardFormats::MenuRecords()}) {
    // Both record formats render the same selected rows. Each rendering makes a new block, which
    // RecordsOf frees.
    const std::vector<RZRecord> records = RecordsOf(source.GetGlobalData(format));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].list.GetText(kTextTag), "Pain");
    EXPECT_EQ(records[1].list.GetText(kTextTag), "Tarte");
  }
  // The source was built while rows 1 and 3 were selected, yet it now renders nothing: it reads
  // the table's selection when it renders, not when it is made.
  table_->UnselectAllCells();
  EXPECT_FALSE(source.GetGlobalData(RZClipboardFormats::MenuItemRecords())) << "nothing selected, nothing rendered";
}

// --- Reference lists ---

TEST_F(TableBaseTransferTest, TheSelectedRowsObjectsAreOfferedAsAMenuItemList) {
  SelectRows({2, 3});
  AFXDataSource source;
  table_->PutReferenceLists(&source);
  EXPECT_EQ(source.GetFormats(), std::vector<unsigned>{RZClipboardFormats::MenuItemList()});
  RZClipboardRefList list(RZClipboardFormats::MenuItemList());
  const AFXGlobalHandle block = source.GetGlobalData(RZClipboardFormats::MenuItemList());
  EXPECT_TRUE(list.SetFromHGLOBAL(block));
  // Reading the list leaves the block with the test, which must free it or TearDown will count it.
  AFXGlobalMemory::Free(block);
  EXPECT_EQ(list.GetItemCount(), 2);

  table_->UnselectAllCells();
  AFXDataSource empty;
  table_->PutReferenceLists(&empty);
  // Without a selection the format is not offered at all, rather than offered with an empty list.
  EXPECT_TRUE(empty.GetFormats().empty());
}

}  // namespace
