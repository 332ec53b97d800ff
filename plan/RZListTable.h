#pragma once
// The editable table of the meal-plan editor: the days that its window shows (of a meal
// plan, or of the calendar), each followed by its meals and each meal by its items and a
// new-item row, one table row each. Six fixed columns: the pop-up arrow, the row-number
// buttons (which select whole rows with the rows under them), the meal's time, the item's
// kind icon, the text (the day's title, the course, the item's text) and the servings.
//
// A meal's time and an item's text and kind are edited in place. The new-item row stands
// for the place one past the last item of its meal: the item is made only when text is
// written there, so showing a plan never changes it.
//
// Every change the table makes to the days is recorded as one undo step built on day
// snapshots (RZMealplanDayEditUndo, RZMealplanDayInsertDeleteUndo; typing through the
// editor's own undo, which keeps the image of the typed row's day) and ends in one change
// notice and one refill. The window reaches the table's days through RZListTableOwner.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/RZDay.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/CToolTipCtrl.h"
#include "table/RZListTableBase.h"
#include "table/RZRowToolTips.h"

class RZCalendar;
class RZDayEditRecorder;
class RZDayPicker;
struct RZDayRecord;
class RZListTableOwner;
class RZMenu;
class RZMenuItem;
class RZPlanner;

class RZListTable : public RZListTableBase {
 public:
  // The columns.
  static constexpr unsigned kPopupCol = 1;
  static constexpr unsigned kNumberCol = 2;
  static constexpr unsigned kTimeCol = 3;
  static constexpr unsigned kKindCol = 4;
  static constexpr unsigned kTextCol = 5;
  static constexpr unsigned kServingsCol = 6;
  static constexpr unsigned kColCount = 6;
  static constexpr int kPopupWidth = 10;
  static constexpr int kNumberWidth = 40;
  static constexpr int kTimeWidth = 60;
  static constexpr int kKindWidth = 25;
  static constexpr int kServingsWidth = 40;
  // The text column takes the rest of the client width.
  static constexpr int kFixedWidth = kPopupWidth + kNumberWidth + kTimeWidth + kKindWidth + kServingsWidth;
  static constexpr int kTextLimit = 25000;
  static constexpr int kMinRowHeight = 16;

  // The colours of the rows (palette-relative), by level and document.
  static constexpr COLORREF kPlanDayBack = 0x024F85A3;
  static constexpr COLORREF kPlanDaySelBack = 0x02365C70;
  static constexpr COLORREF kPlanMealBack = 0x0293B7CB;
  static constexpr COLORREF kPlanMealSelBack = 0x0245758F;
  static constexpr COLORREF kPlanItemSelBack = 0x02AEC9D8;
  static constexpr COLORREF kCalendarDayBack = 0x02D7C1B7;
  static constexpr COLORREF kCalendarDaySelBack = 0x02AD806B;
  static constexpr COLORREF kCalendarMealBack = 0x02EEE5E1;
  static constexpr COLORREF kCalendarMealSelBack = 0x02C6A799;
  static constexpr COLORREF kCalendarItemSelBack = 0x02D7C1B7;
  static constexpr COLORREF kItemBack = 0x02E3ECF1;
  static constexpr COLORREF kHeadingText = 0x00000000;
  static constexpr COLORREF kTodayText = 0x000000FF;

  // The tips are at most this long (the tools themselves: RZRowToolTips).
  static constexpr std::size_t kMaxTipChars = 80;

  // The host's strings the table uses.
  static constexpr unsigned kStrUndoDeleteCaretLine = 50004;
  static constexpr unsigned kStrUndoInsertLine = 50005;
  static constexpr unsigned kStrMealTip = 9977;
  static constexpr unsigned kStrDayTip = 9978;

  // The style of the table's window: a child with a vertical scroll bar and no horizontal.
  static constexpr unsigned kTableStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;

  // What the undo commands do with a block of day images (ApplyDayImages).
  enum class DayStep {
    kReplace,   // each day at its position takes its image (a plan's or the calendar's)
    kRemove,    // the plan's days at those positions go
    kReinsert,  // the images go back into the plan as new days at their positions
  };

  RZListTable();
  ~RZListTable() override;

  // Creates a table of type Table (an RZListTable, or a wrapper of one) as a child of
  // `parent`, whose RZListTableOwner interface becomes the table's owner. Null when the
  // creation was refused. Requires: parent is not null.
  template <class Table = RZListTable>
  static Table* Create(const CRect& rect, CWnd* parent, unsigned id) {
    auto table = std::make_unique<Table>();
    table->SetTableParent(parent);
    return parent->CreateChild(std::move(table), AFXCreateParams{"", "", kTableStyle, rect, id});
  }

  // The window's interface for its days; null when the parent offers none.
  RZListTableOwner* GetOwner() const { return owner_; }
  void SetTableParent(CWnd* window) override;
  // The document shown, when it is a meal plan (a calendar).
  RZPlanner* GetPlanDocument() const;
  RZCalendar* GetCalendarDocument() const;

  // The display name of course n (0 to 8): string 9012 cut at its commas, so that the
  // names after the first keep their leading blank; none outside 0 to 8.
  std::optional<std::string> GetCourseName(int course) const;
  // The day of the caret row: the row's day, the meal's day, or the day of the item's
  // meal; null with no caret row.
  AFXPtrLock<RZDay> GetCurrentDay();

  // --- Insertion (RZListTableInsert.cpp) ---

  // A meal of course n (1 to 8) can go into the current day when it has none of that
  // course; the answer also goes to `cmdUI`.
  bool CanInsertMeal(int course, AFXCmdUI* cmdUI = nullptr);
  // An empty meal of course n, titled with its course name, after the day's meals of that
  // course and the earlier ones.
  void InsertMeal(int course);
  // A day can be inserted while the table shows a meal plan.
  bool CanInsertDay(AFXCmdUI* cmdUI = nullptr);
  // A day with an empty breakfast, lunch and dinner, before the current day (after the
  // last without one).
  void InsertDay();
  // Scrolls so that the k-th day row (from 1) is at the top, as far as the range allows.
  void ScrollToDay(unsigned k);
  // The stored menus of the data's "RZMenu-List" brought onto row `row`: placed into a
  // day's meals in course order (day row), in place of the meal (meal row: the first menu
  // only), or their items inserted (before an item, after the last one on a new-item row).
  // Answers 1 when something changed.
  int InsertMenus(unsigned row, AFXDataObject* data);

  // The stored meal plans of the data's "RZMPlan-List" laid from the day of row `row` on
  // (LayPlans). Answers 1 when a day was copied.
  int InsertDayPlans(unsigned row, AFXDataObject* data);
  // The days worth copying of each plan, one plan after the other from `start` on: in a
  // meal plan inserted before `start`; in the calendar replacing the days from its date on,
  // after question 9052 for each plan that would replace days with meals (a No passes over
  // that plan only). One undo step; answers how many days were copied.
  int LayPlans(const std::vector<RZPlanner*>& plans, RZDay& start);
  // The same for groups of day data (a plan's days, a stream of day records).
  int LayDays(const std::vector<std::vector<RTCPropertyList>>& groups, RZDay& start);

  // The window's additions of the menu or the meal plan it shows, to the day of the first
  // selected row, else to the day the person picks (nothing without a picker or on
  // Cancel). Whether something was added.
  bool AddMenuToDay(RZMenu& menu);
  bool AddPlanAtDay(RZPlanner& plan);
  // The picker asked for a day when no row is selected; the window sets it (may be null).
  void SetDayPicker(RZDayPicker* picker) { dayPicker_ = picker; }

  // --- Undo ---

  // Applies the blocks in the order given (a null block is passed over), with the editor
  // closed without committing; then nothing stays selected and the document is told once.
  void ApplyDayImages(std::initializer_list<std::pair<DayStep, AFXGlobalHandle>> steps);

  const CToolTipCtrl& GetToolTip() const { return tips_.GetControl(); }
  const std::vector<unsigned>& GetToolIds() const { return tips_.GetToolIds(); }
  // The row from which Shift-clicks in the row-number column extend the selection.
  const AFXCell& GetAnchor() const { return anchor_; }

  // --- The grid's operations ---

  std::optional<std::string> GetCellData(const AFXCell& cell) const override;
  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override;
  // The time of a meal row, the text of item and new-item rows.
  bool IsEditableCell(const AFXCell& cell) const override;
  int CalcRowHeight(unsigned row) const override;
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override;
  // Removes the data behind `count` rows of the level of `firstRow` (items, meals or a
  // plan's days, never its last day), then their rows, and tells the document.
  void RemoveRows(unsigned count, unsigned firstRow) override;
  // The time cell gets the meal's time as the table shows it.
  void LoadEditor(bool selectAll) override;
  // Commits what was typed and the kind it settles as one edit.
  void UpdateEditorCell() override;
  // Drops and pastes bring what BringData takes; recipes are dropped only onto item and
  // new-item rows, and rows dragged from this table never onto themselves.
  bool CanDropData(AFXDataObject* data) override;
  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override;
  bool CanPaste(AFXCmdUI* cmdUI = nullptr) override;
  void PasteRows() override;

  // --- The row layer's operations ---

  // A cell is selected and the first selected row is not a new-item row (nor, in the
  // calendar, a day row).
  bool CanActOnSelection(AFXCmdUI* cmdUI) override;
  // Selects or unselects the row with every row under it.
  void SelectRow(unsigned row, bool select) override;
  // The walks pass over rows that lie under the row they come from.
  bool GetNextSelectedRow(AFXCell& cell) override;
  bool GetNextRow(AFXCell& cell) override;

  // --- The table base's operations ---

  void InitTable() override;
  void FillRows() override;
  // An unregistered document is let go of; the plan's header notice is the window's;
  // anything else refills the rows.
  void Update(AFXChanged& notice) override;
  AFXPtrLock<RZRTCObject> GetRowObject(const AFXCell& cell) override;
  AFXPtrLock<RZRTCObject> GetRowDocument(const AFXCell& cell) override;
  RTCTag GetRowObjectTag(const AFXCell& cell) override;
  // Rows 1 to the row count are accepted.
  int GoToRow(unsigned row, bool selectAll) override;
  int ChangeRowProperty(char kind) override;
  int EmbedRecipe() override;
  void InsertLineAtCell() override;
  void DeleteCaretLine() override;
  void DeleteSelectedLines() override;
  void ClearSelectedLines() override;
  void CreateNutritionLink() override;
  void RemoveNutritionFunction() override;
  void ResetNutritionFunction() override;
  int PasteRecipes(unsigned row, AFXDataObject* data) override;
  int InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned col, bool takeSnapshot,
                          bool inPlace) override;
  int InsertMenuItems(unsigned row, AFXDataObject* data) override;
  // A dialog's change of lines (servings, quantities) is one step over the shown days.
  bool RecordLineChange(unsigned labelId, const std::function<bool()>& change) override;

 protected:
  const AFXCommandMap* GetCommandMap() const override;
  int OnCreate(const AFXCreateParams& params) override;
  void OnDestroy() override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  bool OnNeedToolTipText(AFXToolTipRequest& request) override;
  bool PreTranslateMessage(const AFXMessage& message) override;
  // The state of a row that the editor's undo keeps is the image of the row's day: typing
  // may make an item and settle its kind, and undo puts the whole day back.
  RowState SaveRowState(unsigned row) override;
  void RestoreRowState(unsigned row, const std::vector<std::uint8_t>& state) override;
  // Drag selection selects whole rows.
  void DragSelectCells(const AFXCell& anchor, const AFXCell& current) override;

 private:
  // --- Insertion commands (RZListTableInsert.cpp) ---
  void OnInsertMeal(unsigned id);
  void OnUpdateInsertMeal(AFXCmdUI* cmdUI);
  void OnInsertDay();
  void OnUpdateInsertDay(AFXCmdUI* cmdUI);

  // --- Insertion's shared steps (RZListTableInsert.cpp) ---
  // The menus brought onto row `row` as stored menus are (InsertMenus); how many went in.
  int BringMenus(unsigned row, const std::vector<RTCPropertyList>& menus);
  // Writes `count` items into the meal of row `row` as one step labelled `labelId`:
  // appended on a meal or new-item row, inserted before an item row's item, or written
  // over a selected item row's item and the item rows under it. How many were written.
  int WriteItems(unsigned row, std::size_t count, unsigned labelId,
                 const std::function<void(RZMenuItem& item, std::size_t k)>& write);
  // The first of the formats the data offers, brought onto row `row`: stored menus,
  // recipes, stored plans, menu items, then menu, day or menu-item records. 1 when
  // something changed. The one order of paste and drop.
  int BringData(unsigned row, AFXDataObject& data);
  // Items of these properties written as WriteItems does, labelled 9043.
  int InsertItemLists(unsigned row, const std::vector<RTCPropertyList>& items);

  // --- Plans and chosen days (RZListTablePlans.cpp) ---
  // The day of the first selected row, else the one the picker gives.
  AFXPtrLock<RZDay> ChooseDay();
  // Asks question 9052; whether the person agreed.
  bool AskReplaceAll();

  // --- Rows (RZListTable.cpp) ---
  bool IsCalendar() const;
  // What every row of one fill shares: today, the kind of document, the heading font and
  // the look of a new row.
  struct RowFill {
    long today;
    bool calendar;
    CFont heading;
    RowData plain;
  };
  // Writes the whole record of row `row`: the object, the level and the look, with no text,
  // kind or time yet.
  RowData& FillRow(unsigned row, RZRTCObject* object, std::int32_t level, const RowData& look);
  // Writes the rows of one day, from row `row` on; the row after them.
  unsigned FillDayRows(unsigned row, RZDay& day, unsigned index, unsigned count, const RowFill& fill);
  // The day that the row belongs to; null for none.
  AFXPtrLock<RZDay> GetDayOfRow(unsigned row);
  // Whether row `row` lies under row `above`: its object is reached from the other's by
  // the parent links (a new-item row lies under its meal).
  bool IsRowUnder(unsigned row, unsigned above);
  // The row after `row` and the rows under it.
  unsigned GetRowSpanEnd(unsigned row);
  // Removes the data behind the rows and answers how many objects went.
  unsigned RemoveRowData(unsigned count, unsigned firstRow);
  // Each image replaces the day at its position (of the plan, or the calendar's).
  void ReplaceDays(const std::vector<RZDayRecord>& records);
  // The meal's time as typed text gives it; false when nothing changed.
  bool SetMealTime(RowData& row, const std::optional<std::string>& text);

  // --- Recording (RZListTableLines.cpp) ---
  // Runs `change` as one undo step labelled `labelId`: each day it touches (through the
  // recorder) is snapshotted around its change, and the step is recorded when some day
  // changed. The document is told once, at the end of the outermost step.
  void RunDayEdit(unsigned labelId, const std::function<void(RZDayEditRecorder&)>& change);
  // Runs `change` on the caret row's day as one step; `change` answers whether it changed
  // something.
  bool RunCaretDayEdit(unsigned labelId, const std::function<bool()>& change);
  // Tells the document now, or once at the end of the step that is running.
  void TellDocument();
  // Ends a step begun by raising stepDepth_; the outermost tells the document once when
  // something changed.
  void EndStep();

  // --- On screen (RZListTableView.cpp) ---
  void LayoutColumns(int clientWidth);
  void DrawGridLines(CDC& dc, const AFXCell& cell, const CRect& rect);
  // The walk of rows (of the selected ones only, with `selectedOnly`) from the cell's row,
  // passing over the rows under it.
  bool NextRowNotUnder(AFXCell& cell, bool selectedOnly);
  // A press on a row number: the selection as plain, Shift and Ctrl clicks make it.
  void SelectFromNumber(unsigned row, unsigned flags);
  // The rows from `anchor` to `row` raised to the rows that share one parent.
  std::pair<unsigned, unsigned> CommonLevelRows(unsigned anchor, unsigned row);
  std::string KindTipText(unsigned row);

  RZListTableOwner* owner_ = nullptr;
  RZDayPicker* dayPicker_ = nullptr;
  std::vector<std::string> courseNames_;
  std::string noonWord_;
  std::string midnightWord_;
  RZRowToolTips tips_{kMaxTipChars};
  AFXCell anchor_;
  // Row heights by kind and text, for the text column's width and the font they were
  // measured with.
  mutable std::unordered_map<std::string, int> heights_;
  mutable CFont heightsFont_;
  mutable int heightsWidth_ = -1;
  // The undo steps running, and whether the document is to be told at the end.
  int stepDepth_ = 0;
  bool noticePending_ = false;
};
