// The grid's edit commands (copy, cut, paste, clear) and drops in its drag format.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/text/RZDateParts.h"
#include "tests/host/ui/clipboard/ClipboardTestSupport.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {


// A table that records the marks of where a drop would go.
class DropRecordingTable : public DataTable<AFXTableControl> {
 public:
  // Notes the call in place of drawing, so a test can check that each mark shown (1) is taken away
  // again (0) at the same point.
  void DrawInsertionPoint(CPoint point, int show) override { marks.push_back({point, show}); }

  struct Mark {
    CPoint point;
    int show;
    // Lets whole lists of marks be compared in one expectation.
    bool operator==(const Mark&) const = default;
  };
  std::vector<Mark> marks;
};

// 6 rows of 20 pixels, 3 columns of 50 pixels.
class GridTransferTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<DropRecordingTable>(CRect(0, 0, 150, 200));
    // Fill writes straight into the data map and not through SetCellData, so writes_ is still
    // empty when a test begins and holds only what the commands and drops wrote. The base TearDown
    // destroys the table before this list goes.
    table_->writes = &writes_;
    table_->Fill(6, 3);
    table_->SetDefaultRowHeight(20);
    for (unsigned c = 1; c <= 3; ++c) table_->SetColWidth(c, 50);
  }
  // Passing a state object asks about the command without running it. A command that leaves the
  // state unset counts as disabled.
  bool Enabled(unsigned command) {
    AFXCmdUI state(command);
    table_->OnCmdMsg(command, 0, &state);
    return state.GetEnabled().value_or(false);
  }

  DropRecordingTable* table_ = nullptr;
  std::vector<CellWrite> writes_;
  // As a member it replaces the current clipboard slot before SetUp runs and puts the former one
  // back after TearDown, so no test touches the process's slot.
  TestClipboardSlot slot_;
};

TEST_F(GridTransferTest, CopyWritesTheSelectionAsLinesOfTabbedCells) {
  EXPECT_FALSE(Enabled(kCmdEditCopy));
  for (const AFXCell& c : {AFXCell(2, 2), AFXCell(2, 3), AFXCell(4, 3)}) table_->SelectCell(c);
  EXPECT_TRUE(Enabled(kCmdEditCopy));
  table_->OnCmdMsg(kCmdEditCopy, 0, nullptr);
  // Row 3 has no selected cell and gets no line. Row 4 starts with a tab because column 2 is
  // selected elsewhere but not there; the empty field keeps "r4 c3" in its column. Column 1, left
  // of the selection, adds nothing.
  EXPECT_EQ(slot_.text_, "r2 c2\tr2 c3\n\tr4 c3");
  EXPECT_TRUE(writes_.empty());
}

TEST_F(GridTransferTest, PasteFillsTheCellsFromTheCaretInsideTheTable) {
  // Covers both line endings, a line shorter than the one before and an empty line. From the caret
  // at (4, 2), "c" writes only (5, 2) and leaves (5, 3) alone, while the empty line still writes
  // "" to (6, 2).
  slot_.text_ = "a\tb\r\nc\n\n\td\te\tf\n";
  EXPECT_FALSE(Enabled(kCmdEditPaste));  // no caret cell
  table_->SetCaretCell(AFXCell(4, 2));
  EXPECT_TRUE(Enabled(kCmdEditPaste));
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  const std::vector<CellWrite> expected{{{4, 2}, "a"}, {{4, 3}, "b"}, {{5, 2}, "c"}, {{6, 2}, ""}};
  EXPECT_EQ(writes_, expected);  // line 4 lies past the last row; "f" past the last column
  // The caret cell is still set here, so it is the empty slot that disables the command.
  slot_.text_.reset();
  EXPECT_FALSE(Enabled(kCmdEditPaste));
}

TEST_F(GridTransferTest, CutCopiesThenClearsTheSelectedCells) {
  table_->SelectCell(AFXCell(1, 1));
  table_->SelectCell(AFXCell(3, 1));
  ASSERT_TRUE(Enabled(kCmdEditCut));
  table_->OnCmdMsg(kCmdEditCut, 0, nullptr);
  EXPECT_EQ(slot_.text_, "r1 c1\nr3 c1");
  // A cleared cell is written as no value, which differs from the empty text that pasting an empty
  // line writes. A table that stores the two differently depends on this.
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{1, 1}, std::nullopt}, {{3, 1}, std::nullopt}}));
}

class GridDropTest : public ClipboardFixture<GridTransferTest> {
 protected:
  void SetUp() override {
    ClipboardFixture<GridTransferTest>::SetUp();
    // The table accepts drops by format number, so the format has to be registered before it can
    // be set.
    format_ = AFXSystemClipboard::Instance().RegisterFormat("grid-test-cells");
    table_->SetDragFormat(format_);
  }
  void TearDown() override {
    // The data object is attached to the source by a plain pointer, so it lets go before the
    // source is destroyed.
    data_.Release();
    source_.reset();  // before the fixture counts the blocks left
    ClipboardFixture<GridTransferTest>::TearDown();
  }
  // A drag's data: `text` (zero-ended) offered under `format`.
  void Offer(unsigned format, const std::string& text) {
    // The zero at the end is part of the block because text is read from it up to the first zero.
    // A failing ASSERT here leaves only this helper; the test itself runs on with nothing
    // attached.
    ASSERT_TRUE(source_->CacheGlobalData(format, BlockOf(text + '\0')));
    data_.Attach(source_.get());
  }

  unsigned format_ = 0;
  // Held by pointer so that TearDown can destroy it at a chosen moment, ahead of the member's
  // normal end.
  std::unique_ptr<AFXDataSource> source_ = std::make_unique<AFXDataSource>();
  AFXDataObject data_;
};

TEST_F(GridDropTest, ATargetTakesTextInItsDragFormatAtTheCellUnderThePoint) {
  table_->InitDragDrop(AFXTableControl::kDropTarget);
  Offer(format_, "x\ty\nz");
  EXPECT_TRUE(table_->DragOver(&data_, CPoint(60, 25)));
  EXPECT_EQ(table_->GetDragPoint(), CPoint(60, 25));
  // Drop returns 1 when the data was taken and 0 when it was refused.
  EXPECT_EQ(table_->Drop(&data_, 1, CPoint(60, 25)), 1);
  // The point (60, 25) lies in column 2 (50 to 100) and row 2 (20 to 40). The text spreads right
  // and down from there as a paste does from the caret, so "z" lands in (3, 2).
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{2, 2}, "x"}, {{2, 3}, "y"}, {{3, 2}, "z"}}));
  // DragOver shows the mark and Drop removes it; a drop that left it out would leave the mark on
  // the screen.
  EXPECT_EQ(table_->marks, (std::vector<DropRecordingTable::Mark>{{{60, 25}, 1}, {{60, 25}, 0}}));
}

TEST_F(GridDropTest, DropsAreRefusedOutsideTheirConditions) {
  struct Case {
    const char* what;
    unsigned mode;
    bool ownFormat;
    CPoint point;
  };
  // Each case breaks a single condition and keeps the others, so a refusal can have only one
  // cause. The rows end at 6 * 20 = 120 and the columns at 3 * 50 = 150, which puts y = 150 and x
  // = 160 outside the cells.
  const Case cases[] = {
      {"not a drop target", AFXTableControl::kDragSource, true, {10, 10}},
      {"another format", AFXTableControl::kDropTarget, false, {10, 10}},
      {"below the rows", AFXTableControl::kDropTarget, true, {10, 150}},
      {"right of the columns", AFXTableControl::kDropTarget, true, {160, 10}},
  };
  const unsigned other = AFXSystemClipboard::Instance().RegisterFormat("grid-test-other");
  for (const Case& c : cases) {
    AFXDataSource source;
    ASSERT_TRUE(source.CacheGlobalData(c.ownFormat ? format_ : other, BlockOf(std::string("v") + '\0')));
    // Declared after the source it attaches to, so it is destroyed first.
    AFXDataObject data;
    data.Attach(&source);
    table_->InitDragDrop(c.mode);
    EXPECT_FALSE(table_->DragOver(&data, c.point)) << c.what;
    // Drop is called even though DragOver has refused, to show that it checks the conditions by
    // itself.
    EXPECT_EQ(table_->Drop(&data, 1, c.point), 0) << c.what;
  }
  // The last case left the table a drop target and the point is on a cell, so only the null data
  // object can be the reason for the refusal.
  EXPECT_FALSE(table_->DragOver(nullptr, CPoint(10, 10)));
  EXPECT_TRUE(writes_.empty());
}

TEST_F(GridDropTest, SelectedCellsDragAsACopyOfTheirTextIntoAnotherTable) {
  auto* target = host_->Add<DropRecordingTable>(CRect(200, 0, 350, 200), 101);
  std::vector<CellWrite> targetWrites;
  target->writes = &targetWrites;
  target->SetTableSize(6, 3);
  target->SetDefaultRowHeight(20);
  for (unsigned c = 1; c <= 3; ++c) target->SetColWidth(c, 50);
  target->SetDragFormat(format_);
  target->InitDragDrop(AFXTableControl::kDropTarget);
  table_->InitDragDrop(AFXTableControl::kDragSource);
  table_->SelectCell(AFXCell(1, 1));
  table_->SelectCell(AFXCell(1, 2));

  AFXRobot robot;
  // The way of the drag is laid down first, and DragFrom then plays it to the end, so the results
  // can be checked straight after it.
  robot.ExpectDrag().MoveTo(target, CPoint(75, 50)).Drop();
  robot.DragFrom(table_, CPoint(25, 10));
  ASSERT_EQ(robot.GetDrags().size(), 1u);
  EXPECT_EQ(robot.GetDrags()[0].formats, std::vector<unsigned>{format_});
  EXPECT_EQ(robot.GetDrags()[0].allowedEffects, DROPEFFECT_COPY);
  EXPECT_EQ(robot.GetDrags()[0].label, table_->GetSelectionText());
  // The rectangle reaches 5 pixels to each side of the press at (25, 10). The table sits at the
  // host window's origin, so its client coordinates need no shift here.
  EXPECT_EQ(robot.GetDrags()[0].startRect, CRect(20, 5, 30, 15));
  // The point (75, 50) is in column 2 and row 3, and the two cells from row 1 keep their places
  // next to each other from there.
  EXPECT_EQ(targetWrites, (std::vector<CellWrite>{{{3, 2}, "r1 c1"}, {{3, 3}, "r1 c2"}}));
  EXPECT_EQ(target->marks, (std::vector<DropRecordingTable::Mark>{{{75, 50}, 1}, {{75, 50}, 0}}));
  // A copy: the dragged cells keep their text and their selection.
  EXPECT_TRUE(writes_.empty());
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(1, 2)));
  EXPECT_FALSE(table_->IsDragging());
}

TEST_F(GridDropTest, APressOnASelectedCellThatDoesNotMoveIsAClick) {
  table_->InitDragDrop(AFXTableControl::kDragSource);
  table_->SelectCell(AFXCell(1, 1));
  table_->SelectCell(AFXCell(2, 1));
  AFXRobot robot;
  // The point is in row 2, column 1, one of the two selected cells. Without a move no drag starts:
  // the caret goes there and the other cell stays selected.
  robot.Click(table_, CPoint(25, 30));
  EXPECT_TRUE(robot.GetDrags().empty());
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(2, 1));
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(1, 1)));
}

TEST_F(GridDropTest, DraggingOutIsOnlyForDragSourcesThatAllowIt) {
  table_->InitDragDrop(AFXTableControl::kDropTarget);
  EXPECT_FALSE(table_->IsDragEnabled());
  table_->InitDragDrop(AFXTableControl::kDragSource | AFXTableControl::kDropTarget);
  EXPECT_TRUE(table_->IsDragEnabled());
  // Switches dragging off while the table's mode still includes the drag source.
  table_->EnableDrag(false);
  EXPECT_FALSE(table_->IsDragEnabled());
  EXPECT_FALSE(table_->IsDragging());
}


// A source that lets its cells be moved: a move empties the cells that were dragged.
class MovableTable : public DropRecordingTable {
 public:
  // A press that is not on a selected cell returns false before any data is made. Otherwise the
  // whole drag runs inside this call, and the result tells whether some target took the data.
  bool StartDrag(CPoint point) override {
    AFXCell cell;
    if (!GetCellHitBy(point, cell) || !CellIsSelected(cell)) return false;
    // Only the cell under the press is offered, even when more cells are selected.
    const std::string text = GetCellData(cell).value_or("");
    // A local object is enough because DoDragDrop returns only when the drag is over.
    AFXDataSource source;
    source.CacheGlobalData(GetDragFormat(), BlockOf(text + '\0'));
    CRect start(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
    ClientToScreen(&start);
    SetDragging(true);
    lastEffect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &start);
    SetDragging(false);
    // The cell is emptied only after the drag has ended as a move. A copy or a drag that nobody
    // took leaves the text in place.
    if (lastEffect == DROPEFFECT_MOVE) SetCellData(cell, std::nullopt);
    return lastEffect != DROPEFFECT_NONE;
  }
  DROPEFFECT lastEffect = DROPEFFECT_NONE;
};

// A calendar that takes the grid's text onto the day under the drop.
class DayDropCalendar : public AFXCalendarCtrl {
 public:
  // Follows the same rule as the grid's own drops, 0 for refused and 1 for taken, but stores the
  // text under a date and writes no cell.
  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override {
    AFXCell cell;
    if (!GetCellHitBy(point, cell)) return 0;
    const AFXGlobalHandle block = data->GetGlobalData(GetDragFormat());
    if (!block) return 0;
    // Copies the text up to its zero while the block is locked; the pointer must not be used after
    // Unlock.
    std::string text(reinterpret_cast<const char*>(AFXGlobalMemory::Lock(block)));
    AFXGlobalMemory::Unlock(block);
    // The handle from GetGlobalData is this method's to free. Without this call the block would
    // still be there when the fixture counts the blocks left.
    AFXGlobalMemory::Free(block);
    drops.push_back({GetDate(cell), text, effect});
    return 1;
  }
  struct Dropped {
    long date;
    std::string text;
    DROPEFFECT effect;
    bool operator==(const Dropped&) const = default;
  };
  std::vector<Dropped> drops;
};

TEST_F(GridDropTest, ACellDraggedToAnotherGridIsCopiedWithControlAndMovedWithout) {
  struct Case {
    const char* name;
    unsigned keys;
    DROPEFFECT effect;
    std::vector<CellWrite> sourceWrites;
  };
  const Case cases[] = {
      {"copy", MK_CONTROL, DROPEFFECT_COPY, {}},
      {"move", 0, DROPEFFECT_MOVE, {{{2, 1}, std::nullopt}}},
  };
  unsigned id = 200;
  for (const Case& c : cases) {
    // Lies below table_ in the host window and gets a new id each round. Only column 1 needs a
    // width, as the press at (25, 30) falls on (2, 1).
    auto* source = host_->Add<MovableTable>(CRect(0, 220, 150, 420), id++);
    std::vector<CellWrite> sourceWrites;
    source->Fill(6, 3);
    source->writes = &sourceWrites;
    source->SetDefaultRowHeight(20);
    source->SetColWidth(1, 50);
    source->SetDragFormat(format_);
    source->InitDragDrop(AFXTableControl::kDragSource);
    source->SelectCell(AFXCell(2, 1));
    std::vector<CellWrite> targetWrites;
    // Sends this round's drops to a fresh list, so that the second case is not judged with the
    // writes of the first.
    table_->writes = &targetWrites;
    table_->InitDragDrop(AFXTableControl::kDropTarget);

    AFXRobot robot;
    robot.ExpectDrag().MoveTo(table_, CPoint(75, 90), c.keys).Drop();
    robot.DragFrom(source, CPoint(25, 30));
    EXPECT_EQ(source->lastEffect, c.effect) << c.name;
    // The point (75, 90) is in column 2 and row 5 (80 to 100). The target receives the same text
    // in both cases; only the source's writes tell a move from a copy.
    EXPECT_EQ(targetWrites, (std::vector<CellWrite>{{{5, 2}, "r2 c1"}})) << c.name;
    EXPECT_EQ(sourceWrites, c.sourceWrites) << c.name;
    source->DestroyWindow();
  }
}

TEST_F(GridDropTest, ACellDraggedOntoTheCalendarLandsOnTheDayUnderThePoint) {
  auto* calendar = host_->Add<DayDropCalendar>(CRect(200, 0, 550, 210), 300);
  // With 1 as the first day the weeks begin on Monday, and 1 June 2026 is a Monday.
  calendar->SetWeekDayStart(1);
  calendar->SetDisplayDate(RZMakeDate(2026, 6, 1));
  calendar->SetDragFormat(format_);
  calendar->InitDragDrop(AFXTableControl::kDropTarget);
  auto* source = host_->Add<MovableTable>(CRect(0, 220, 150, 420), 201);
  source->Fill(6, 3);
  source->SetDefaultRowHeight(20);
  source->SetColWidth(1, 50);
  source->SetDragFormat(format_);
  source->InitDragDrop(AFXTableControl::kDragSource);
  source->SelectCell(AFXCell(1, 1));

  // Row 3 holds the second week because the week of 1 June is in row 2. That week starts on the
  // 8th, and its third day is the 10th.
  AFXCell wednesday(3, 3);  // the second week's third day
  CRect day;
  calendar->GetLocalCellRect(wednesday, day);
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(calendar, day.CenterPoint(), MK_CONTROL).Drop();
  robot.DragFrom(source, CPoint(25, 10));
  EXPECT_EQ(calendar->drops,
            (std::vector<DayDropCalendar::Dropped>{{calendar->GetDate(wednesday), "r1 c1", DROPEFFECT_COPY}}));
  // The check above takes its date from the same GetDate call as the drop does, so this one ties
  // the cell to a fixed date.
  EXPECT_EQ(calendar->GetDate(wednesday), RZMakeDate(2026, 6, 10));
  EXPECT_EQ(source->lastEffect, DROPEFFECT_COPY);
}

}  // namespace
