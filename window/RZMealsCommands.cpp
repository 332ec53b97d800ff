/*
 * Routes the window's commands to the field or child that should take them, mostly with the same
 * tests for enabling a command and for running it. Edit commands go through small target adapters,
 * so that a focused field, a document list, an editor and the calendar answer one interface. Line
 * commands use a table of member pointers shared by the two editors, and host services become a
 * step that pairs an enabling with a closure. The command map at the end ties the ids to the
 * handlers. Targets are not cached: focus and display mode are read again for each command and
 * each update.
 */
#include "window/RZMealsCommands.h"

#include <functional>
#include <iterator>

#include "calendar/RZCalendarView.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWaitCursor.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXComboEditor.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "plan/RZListTable.h"
#include "plan/RZWeekViewDlg.h"
#include "resources/MealsCommandsResources.h"
#include "resources/PlanTableResources.h"
#include "resources/RZMealsStrings.h"
#include "resources/TableBaseResources.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZRunService.h"
#include "window/RZDocumentList.h"
#include "window/RZMealList.h"
#include "window/RZMealsDlg.h"
#include "window/RZMealsPlanEditor.h"
#include "window/RZMenuList.h"

// --- Where the edit commands go ---

// What copy, cut, clear and paste do on one target. Cut is a copy and then a clear on the
// same target, so that what is copied is what goes.
class RZMealsEditTarget {
 public:
  // EditTargetFor hands targets out as pointers to this base, so they are deleted through it and
  // the destructor has to be virtual.
  virtual ~RZMealsEditTarget() = default;
  virtual bool CanCopy() = 0;
  virtual void Copy() = 0;
  // What a cut needs beyond the copy: that the copied part may go.
  virtual bool CanCut() = 0;
  virtual bool CanClear() = 0;
  virtual void Clear() = 0;
  virtual bool CanPaste() = 0;
  virtual void Paste() = 0;
};

namespace {

using EditTarget = RZMealsEditTarget;

// A text field with the focus: a rich-edit field, a cell editor or a combo box's field.
class TextTarget : public EditTarget {
 public:
  explicit TextTarget(RZRichEdit& field) : field_(field) {}

  // A combo box's field copies only a selection; the other fields copy what they have.
  bool CanCopy() override { return Combo() == nullptr || Combo()->HasSelection(); }
  void Copy() override { field_.Copy(); }
  bool CanCut() override { return CanCopy(); }
  // Offered whatever the field holds or has selected.
  bool CanClear() override { return true; }
  void Clear() override { field_.Clear(); }
  bool CanPaste() override { return field_.CanPaste(); }
  void Paste() override {
    // Lines on the clipboard go into the table being edited, text into the cell.
    AFXEditTableControl* table = Cell() != nullptr ? dynamic_cast<AFXEditTableControl*>(field_.GetParent()) : nullptr;
    // A field that is no cell editor, or a table that cannot take the clipboard, leaves the paste
    // to the field itself.
    if (table != nullptr && table->CanPaste()) {
      table->Paste();
    } else {
      field_.Paste();
    }
  }

  // Only a rich-edit field and a cell editor select all their text.
  static bool CanSelectAll(RZRichEdit& field) { return dynamic_cast<AFXComboEditor*>(&field) == nullptr; }

 private:
  AFXCellEditor* Cell() const { return dynamic_cast<AFXCellEditor*>(&field_); }
  AFXComboEditor* Combo() const { return dynamic_cast<AFXComboEditor*>(&field_); }

  // Held by reference only: a target is made and used up within one EditStep call and must not
  // outlive its field.
  RZRichEdit& field_;
};

// A document list with the focus copies its selected document. It is the target of cut
// too, so that a cut there does nothing: the list has nothing to clear, and the shown
// child must not lose what the list copied in its place.
class ListTarget : public EditTarget {
 public:
  explicit ListTarget(RZDocumentList& list) : list_(list) {}

  bool CanCopy() override { return list_.CanCopy() != 0; }
  void Copy() override { list_.CopySelected(); }
  bool CanCut() override { return false; }
  bool CanClear() override { return false; }
  void Clear() override {}
  bool CanPaste() override { return false; }
  void Paste() override {}

 private:
  RZDocumentList& list_;
};

// The menu editor and the meal-plan editor: their lines. The menu editor pastes itself, the
// meal-plan editor leaves it to its table.
bool CanPasteIn(RZMenuView& editor) { return editor.CanPaste(); }
void PasteIn(RZMenuView& editor) { editor.Paste(); }
// A plan editor without a table cannot paste. The null test is repeated in PasteIn, so that either
// function can be called alone.
bool CanPasteIn(RZWeekViewDlg& editor) { return editor.GetTable() != nullptr && editor.GetTable()->CanPaste(); }
void PasteIn(RZWeekViewDlg& editor) {
  if (editor.GetTable() != nullptr) editor.GetTable()->Paste();
}

// One adapter serves both editors because they share the names for copying and clearing lines.
// Only paste differs, and the overloads above settle that by the editor's type.
template <class Editor>
class EditorTarget : public EditTarget {
 public:
  explicit EditorTarget(Editor& editor) : editor_(editor) {}

  bool CanCopy() override { return editor_.CanCopy(); }
  void Copy() override { editor_.Copy(); }
  // A cut is judged by CanDeleteLines, a plain clear by CanClearLines, yet both then run
  // ClearLines.
  bool CanCut() override { return editor_.CanDeleteLines(); }
  bool CanClear() override { return editor_.CanClearLines(); }
  void Clear() override { editor_.ClearLines(); }
  bool CanPaste() override { return CanPasteIn(editor_); }
  void Paste() override { PasteIn(editor_); }

 private:
  Editor& editor_;
};

// The month calendar: its selected days.
class MonthTarget : public EditTarget {
 public:
  explicit MonthTarget(RZCalendarView& calendar) : calendar_(calendar) {}

  bool CanCopy() override { return calendar_.CanCopy(); }
  void Copy() override { calendar_.Copy(); }
  // Only days with meals count as something to remove. EditStep asks CanCopy separately before a
  // cut.
  bool CanCut() override { return CanClear(); }
  bool CanClear() override { return calendar_.AnySelectedDayHasMeals(); }
  void Clear() override { calendar_.Clear(); }
  bool CanPaste() override { return calendar_.CanPaste(); }
  void Paste() override { calendar_.Paste(); }

 private:
  RZCalendarView& calendar_;
};

// --- The line commands of the two editors ---

template <class Editor>
struct LineCommand {
  unsigned id;
  void (Editor::*run)();
  // Query and updater in one: with null, the result tells whether `run` may go ahead; with a
  // cmdUI, the method sets the command's state and LineStep ignores the result.
  bool (Editor::*can)(AFXCmdUI*);
};

// A variable template: each editor gets its own member pointers, while the ids are written once. A
// new row therefore needs both methods, with these signatures, in both editors.
template <class Editor>
constexpr LineCommand<Editor> kLineCommands[] = {
    {RZListTableBase::kCmdInsertLine, &Editor::InsertLine, &Editor::CanInsertLine},
    {RZListTableBase::kCmdDeleteLine, &Editor::DeleteLines, &Editor::CanDeleteLines},
    {RZListTableBase::kCmdEmbedRecipe, &Editor::EmbedRecipe, &Editor::CanEmbedRecipe},
    {RZListTableBase::kCmdIngredientQuantity, &Editor::ChangeIngredientQuantity, &Editor::CanChangeIngredientQuantity},
    {RZListTableBase::kCmdSetServings, &Editor::SetServings, &Editor::CanSetServings},
    {RZListTableBase::kCmdCreateNutritionLink, &Editor::CreateNutritionLink, &Editor::CanCreateNutritionLink},
    {RZListTableBase::kCmdRemoveNutritionFunction, &Editor::RemoveNutritionFunction,
     &Editor::CanRemoveNutritionFunction},
    {RZListTableBase::kCmdResetNutritionFunction, &Editor::ResetNutritionFunction, &Editor::CanResetNutritionFunction},
};

// The result points into a table with static storage, so it stays valid; null means that `id` is
// no line command.
template <class Editor>
const LineCommand<Editor>* FindLineCommand(unsigned id) {
  for (const LineCommand<Editor>& command : kLineCommands<Editor>) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

// Runs the line command `id` on `editor` when `cmdUI` is null and the editor agrees, else
// sets the command's enabling. False when the editor has no such command.
template <class Editor>
bool LineStep(Editor* editor, unsigned id, AFXCmdUI* cmdUI) {
  // A null editor counts as one without the command, so callers can pass MenuEditor() or
  // PlanEditor() straight in.
  const LineCommand<Editor>* command = editor != nullptr ? FindLineCommand<Editor>(id) : nullptr;
  if (command == nullptr) return false;
  if (cmdUI != nullptr) {
    (editor->*command->can)(cmdUI);
  } else if ((editor->*command->can)(nullptr)) {
    (editor->*command->run)();
  }
  // True even when the editor refused: the command has found its editor, and the caller must not
  // offer it to the other one.
  return true;
}

std::string Text(unsigned id) { return RZResources::Instance().LoadString(id); }

}  // namespace

// --- The window ---

RZMealsCommands::RZMealsCommands(RZMealsDlg& window) : window_(window) {}

RZMealsCommands::~RZMealsCommands() = default;

RZMenuView* RZMealsCommands::MenuEditor() const {
  // The mode decides, not the pointer, so a menu view that the window might hold while it shows
  // something else gets no commands.
  return window_.GetDisplayMode() == RZMealsDlg::kMenuShown ? window_.GetMenuView() : nullptr;
}

RZWeekViewDlg* RZMealsCommands::PlanEditor() const {
  RZMealsPlanEditor* editor = window_.GetPlanEditor();
  if (window_.GetDisplayMode() != RZMealsDlg::kPlanShown || editor == nullptr) return nullptr;
  // The commands need the concrete dialog behind the window's plan editor; an editor window of
  // another class gives null and so disables them.
  return dynamic_cast<RZWeekViewDlg*>(editor->GetEditorWnd());
}

RZCalendarView* RZMealsCommands::MonthCalendar() const {
  if (window_.GetDisplayMode() != RZMealsDlg::kMonthShown) return nullptr;
  // A month window that is not an RZCalendarView likewise counts as no calendar.
  return dynamic_cast<RZCalendarView*>(window_.GetMonthWnd());
}

// The display mode has one value at a time, so at most one of the two editors is found and their
// order does not matter. Null also when the shown editor has no table.
RZListTableBase* RZMealsCommands::EditorTable() const {
  if (RZMenuView* editor = MenuEditor()) return editor->GetTable();
  if (RZWeekViewDlg* editor = PlanEditor()) return editor->GetTable();
  return nullptr;
}

RZRichEdit* RZMealsCommands::FocusedField() const {
  // Only a focus inside this window counts: another Meals window's field is not ours.
  CWnd* focus = CWnd::GetFocus();
  // IsChild accepts descendants at any depth, so a cell editor inside a table inside an editor is
  // found too.
  return focus != nullptr && window_.IsChild(focus) ? dynamic_cast<RZRichEdit*>(focus) : nullptr;
}

std::unique_ptr<EditTarget> RZMealsCommands::EditTargetFor(unsigned id) const {
  // A focused field wins even when it cannot carry out the command. Cut in a combo box's field
  // without a selection thus does nothing, where a search that went on to the shown child would
  // remove its lines.
  if (RZRichEdit* field = FocusedField()) return std::make_unique<TextTarget>(*field);
  // Clear and paste pass the lists by: with a list focused, they act on the shown child.
  if (CWnd* focus = CWnd::GetFocus(); focus != nullptr && (id == kCmdEditCopy || id == kCmdEditCut)) {
    for (RZDocumentList* list :
         {static_cast<RZDocumentList*>(window_.GetMenuList()), static_cast<RZDocumentList*>(window_.GetMealList())}) {
      // The focus must be on the list box itself; another control on the same page does not make
      // the list the target.
      if (list != nullptr && list->GetListBox() == focus) return std::make_unique<ListTarget>(*list);
    }
  }
  if (RZMenuView* editor = MenuEditor()) return std::make_unique<EditorTarget<RZMenuView>>(*editor);
  if (RZWeekViewDlg* editor = PlanEditor()) return std::make_unique<EditorTarget<RZWeekViewDlg>>(*editor);
  if (RZCalendarView* calendar = MonthCalendar()) return std::make_unique<MonthTarget>(*calendar);
  return nullptr;
}

int RZMealsCommands::AdjustToolbarPopup(CMenu* popup, int popupId) {
  if (popup == nullptr || popupId != static_cast<int>(kToolbarAddToPopup)) return 0;
  // The entry is found by its command id, not its position, so the order of the pop-up's entries
  // does not matter.
  popup->RemoveMenu(kCmdNotInMealsAddTo, MF_BYCOMMAND);
  return 1;
}

// --- Edit commands ---

void RZMealsCommands::OnSelectAll() {
  AFXWaitCursor wait;
  // There is no fallback to the shown child: outside a text field this command stays disabled.
  RZRichEdit* field = FocusedField();
  if (field != nullptr && TextTarget::CanSelectAll(*field)) field->SelectAll();
}

void RZMealsCommands::OnUpdateSelectAll(AFXCmdUI* cmdUI) {
  RZRichEdit* field = FocusedField();
  cmdUI->Enable(field != nullptr && TextTarget::CanSelectAll(*field));
}

// Clear, cut, copy and paste: the target's enabling, and the step when it agrees. 771, a
// text field's own clear, is the Edit menu's.
bool RZMealsCommands::EditStep(unsigned id, bool run) const {
  // Folded before the lookup, so that both clear commands reach the same target and the same case
  // below.
  const unsigned command = id == kCmdClearText ? kCmdEditClear : id;
  std::unique_ptr<EditTarget> target = EditTargetFor(command);
  if (!target) return false;
  switch (command) {
    case kCmdEditClear:
      if (!target->CanClear()) return false;
      if (run) target->Clear();
      return true;
    case kCmdEditCut:
      // Both tests come before either step, so nothing reaches the clipboard when the part may not
      // go. A focused list stops here, since its CanCut is false whatever it could copy.
      if (!target->CanCopy() || !target->CanCut()) return false;
      if (run) {
        target->Copy();
        target->Clear();
      }
      return true;
    case kCmdEditCopy:
      if (!target->CanCopy()) return false;
      if (run) target->Copy();
      return true;
    case kCmdEditPaste:
      if (!target->CanPaste()) return false;
      if (run) target->Paste();
      return true;
    default:
      return false;
  }
}

void RZMealsCommands::OnEdit(unsigned id) {
  AFXWaitCursor wait;
  // The result is not needed: a refused command has changed nothing.
  EditStep(id, true);
}

// With `run` false only the tests are made, so updating a menu carries out no copy, clear or
// paste.
void RZMealsCommands::OnUpdateEdit(AFXCmdUI* cmdUI) { cmdUI->Enable(EditStep(cmdUI->GetID(), false)); }

void RZMealsCommands::OnUndoRedo(unsigned id) {
  AFXWaitCursor wait;
  // The map sends the whole range from undo to redo here, and an id that is not undo counts as
  // redo.
  if (id == kCmdEditUndo) {
    window_.PerformUndo();
  } else {
    window_.PerformRedo();
  }
}

// The label names the step that would be taken back or made again.
void RZMealsCommands::OnUpdateUndoRedo(AFXCmdUI* cmdUI) {
  const bool undo = cmdUI->GetID() == kCmdEditUndo;
  const bool can = undo ? window_.CanUndo() : window_.CanRedo();
  cmdUI->Enable(can);
  // The step's label is asked for only when there is a step. Otherwise a fixed text without a
  // placeholder replaces the last one, so no outdated step name stays on the menu.
  if (can) {
    const std::string step = undo ? window_.GetUndoLabel() : window_.GetRedoLabel();
    cmdUI->SetText(RZReplaceFirst(Text(undo ? kStrUndoStep : kStrRedoStep), "%s", step));
  } else {
    cmdUI->SetText(Text(undo ? kStrCannotUndo : kStrCannotRedo));
  }
}

// --- Line commands ---

void RZMealsCommands::OnLineCommand(unsigned id) {
  AFXWaitCursor wait;
  // The plan editor gets its turn only when no menu editor is shown or the id is no line command.
  if (!LineStep(MenuEditor(), id, nullptr)) LineStep(PlanEditor(), id, nullptr);
}

void RZMealsCommands::OnUpdateLineCommand(AFXCmdUI* cmdUI) {
  // With an editor shown, its own method has set the state. When both calls return false, as with
  // the month shown, nobody has, so the command is switched off here.
  if (!LineStep(MenuEditor(), cmdUI->GetID(), cmdUI) && !LineStep(PlanEditor(), cmdUI->GetID(), cmdUI)) {
    cmdUI->Enable(false);
  }
}

// The servings of the month go to the calendar's own command: its dialog and its days.
void RZMealsCommands::OnSetServings() {
  if (RZCalendarView* calendar = MonthCalendar()) {
    AFXWaitCursor wait;
    // The calendar is asked as a menu would ask it, by sending a state object through OnCmdMsg. A
    // handler that leaves the enabling unset counts as a refusal because of value_or(false). The
    // second call passes null in place of the state, which runs the command.
    AFXCmdUI state(RZListTableBase::kCmdSetServings);
    if (calendar->OnCmdMsg(RZListTableBase::kCmdSetServings, 0, &state) && state.GetEnabled().value_or(false)) {
      calendar->OnCmdMsg(RZListTableBase::kCmdSetServings, 0, nullptr);
    }
    return;
  }
  OnLineCommand(RZListTableBase::kCmdSetServings);
}

void RZMealsCommands::OnUpdateSetServings(AFXCmdUI* cmdUI) {
  if (RZCalendarView* calendar = MonthCalendar()) {
    // False means that the calendar did not handle the update, so the state still has to be set.
    if (!calendar->OnCmdMsg(RZListTableBase::kCmdSetServings, 0, cmdUI)) cmdUI->Enable(false);
    return;
  }
  OnUpdateLineCommand(cmdUI);
}

void RZMealsCommands::OnInsertDay() {
  AFXWaitCursor wait;
  RZWeekViewDlg* editor = PlanEditor();
  if (editor != nullptr && editor->CanInsertNewDay()) editor->InsertNewDay();
}

void RZMealsCommands::OnUpdateInsertDay(AFXCmdUI* cmdUI) {
  RZWeekViewDlg* editor = PlanEditor();
  cmdUI->Enable(editor != nullptr && editor->CanInsertNewDay());
}

// Commands 56057 to 56064 stand for courses 1 to 8.
void RZMealsCommands::OnInsertMeal(unsigned id) {
  AFXWaitCursor wait;
  RZWeekViewDlg* editor = PlanEditor();
  // Id 56057 gives 0 + 1 = course 1, and id 56064 gives 7 + 1 = course 8. Only this range is
  // registered, so the unsigned subtraction cannot wrap.
  const int course = static_cast<int>(id - kCmdInsertFirstCourse) + 1;
  if (editor != nullptr && editor->CanInsertMeal(course)) editor->InsertMeal(course);
}

void RZMealsCommands::OnUpdateInsertMeal(AFXCmdUI* cmdUI) {
  RZWeekViewDlg* editor = PlanEditor();
  // Must stay the same formula as in OnInsertMeal, or the enabling would speak of another course
  // than the one inserted.
  const int course = static_cast<int>(cmdUI->GetID() - kCmdInsertFirstCourse) + 1;
  cmdUI->Enable(editor != nullptr && editor->CanInsertMeal(course));
}

// --- Analyses ---

AFXPtrLock<RZSelection> RZMealsCommands::SelectedLines(RZWeekViewDlg& editor) {
  AFXCell cell;
  // The search only has to tell whether a row is selected; the cell it finds is not used. Testing
  // first means that no selection object is made for the empty case.
  if (editor.GetTable() == nullptr || editor.GetDocument() == nullptr || !editor.GetTable()->GetNextSelectedRow(cell)) {
    return {};
  }
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(editor.GetDocument()));
  // The selection lives while this lock holds it, and while a service holds it.
  AFXPtrLock<RZSelection> selection = made;
  // Filled only after the lock holds the object, so that a shorter-lived lock taken meanwhile
  // would not be the last one and destroy it.
  editor.FillSelection(*made);
  return selection;
}

AFXPtrLock<RZSelection> RZMealsCommands::CalendarDays(RZCalendarView& calendar) {
  RZCalendar* document = calendar.GetCalendar();
  // Callers have to test the lock before they count its objects, since a calendar without a
  // document gives an empty one.
  if (document == nullptr) return {};
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(document));
  AFXPtrLock<RZSelection> selection = made;
  calendar.FillSelection(*made);
  return selection;
}

// Updating and running both come through here, so that label, enabling and subject rest on one
// decision.
RZMealsCommands::Analysis RZMealsCommands::GetAnalysis(bool cost) const {
  Analysis analysis;
  // This general label stands unless a branch below names a more exact subject, for example when
  // no child is shown.
  analysis.label = cost ? kStrCostAnalysis : kStrNutritionAnalysis;
  if (RZMenuView* editor = MenuEditor()) {
    RZMenu* menu = editor->GetMenu();
    analysis.hasTarget = true;
    analysis.enabled = true;
    analysis.label = cost ? kStrCostOfMenu : kStrNutritionOfMenu;
    // An absent or empty menu leaves the command enabled but without a subject; OnAnalysis then
    // shows its message and starts no service.
    if (menu != nullptr && menu->GetItemCount() > 0) analysis.document = menu;
  } else if (RZWeekViewDlg* editor = PlanEditor()) {
    analysis.hasTarget = true;
    AFXPtrLock<RZSelection> selection = SelectedLines(*editor);
    // An absent or empty selection becomes kind 0, which the fallback below reads as nothing
    // selected.
    const RTCTag kind = selection && selection->GetObjectCount() > 0 ? selection->GetObjectType() : 0;
    // These kinds are analyzed as selected. With kDayplanSel and `cost` true, for example, the
    // label is kStrCostOfDays and the selection, not the plan, becomes the subject.
    if (kind == kDayplanSel || kind == kMenuSel || kind == kMealplanSel) {
      analysis.enabled = true;
      analysis.label = kind == kDayplanSel ? (cost ? kStrCostOfDays : kStrNutritionOfDays)
                       : kind == kMenuSel  ? (cost ? kStrCostOfMenu : kStrNutritionOfMenu)
                                           : (cost ? kStrCostOfPlan : kStrNutritionOfPlan);
      analysis.selection = selection;
    } else {
      // Nothing selected, or lines that are not a whole menu, day or plan: the plan shown.
      // Calendar weeks have no whole to fall back on; only the cost stays enabled with
      // nothing selected, and then says there is nothing to analyze.
      RZPlanner* plan = editor->GetPlan();
      analysis.document = plan;
      // With no plan and kind 0 the cost gives true and the nutrition false; with no plan and
      // another kind both give false.
      analysis.enabled = plan != nullptr || (cost && kind == 0);
      if (analysis.enabled) analysis.label = cost ? kStrCostOfPlan : kStrNutritionOfPlan;
    }
  } else if (RZCalendarView* calendar = MonthCalendar()) {
    analysis.hasTarget = true;
    AFXPtrLock<RZSelection> days = CalendarDays(*calendar);
    analysis.enabled = days && days->GetObjectCount() > 0;
    // An empty selection is not passed on, so the subject stays null and no service is started on
    // nothing.
    if (analysis.enabled) analysis.selection = days;
    // The nutrition reads "by day" even while it is disabled; the cost only while enabled.
    if (analysis.enabled || !cost) analysis.label = cost ? kStrCostOfDays : kStrNutritionOfDays;
  }
  return analysis;
}

void RZMealsCommands::OnAnalysis(unsigned id) {
  AFXWaitCursor wait;
  // The toolbar's nutrition command is registered for this handler too; an id other than the cost
  // one means nutrition.
  const bool cost = id == kCmdCostAnalysis;
  const Analysis analysis = GetAnalysis(cost);
  // With no child shown the command ends silently. A shown child without a subject gets the
  // message below, which is how the cost command answers when it is enabled with nothing selected.
  if (!analysis.hasTarget) return;
  // A selection goes before the document. The cast gives both branches one pointer type, and
  // `analysis` keeps the selection alive until the service has been performed.
  RZObject* subject = analysis.selection ? static_cast<RZObject*>(analysis.selection.Get()) : analysis.document;
  if (subject == nullptr) {
    AfxMessageBox(kNothingToAnalyze);
    return;
  }
  // The command ends quietly when no service is returned.
  if (RZServiceHandle service = RunService(&window_, subject, cost ? vCostAnalysis : vNutritionAnalysis)) {
    service->Perform(0);
  }
}

void RZMealsCommands::OnUpdateAnalysis(AFXCmdUI* cmdUI) {
  const Analysis analysis = GetAnalysis(cmdUI->GetID() == kCmdCostAnalysis);
  cmdUI->Enable(analysis.enabled);
  cmdUI->SetText(Text(analysis.label));
}

void RZMealsCommands::OnLineAnalysis() {
  AFXWaitCursor wait;
  if (RZListTableBase* table = EditorTable()) table->AnalyzeLine();
}

void RZMealsCommands::OnUpdateLineAnalysis(AFXCmdUI* cmdUI) {
  if (RZListTableBase* table = EditorTable()) {
    table->CanAnalyzeLine(cmdUI);
    return;
  }
  // Without a table the general label is put back, as a text set while an editor was shown could
  // otherwise remain.
  cmdUI->Enable(false);
  cmdUI->SetText(Text(kStrAnalyzeLine));
}

void RZMealsCommands::OnOpenEmbeddedRecipe() {
  AFXWaitCursor wait;
  RZListTableBase* table = EditorTable();
  // Null asks for the answer alone, with no menu state to set.
  if (table != nullptr && table->CanOpenEmbeddedRecipe(nullptr)) table->OpenEmbeddedRecipe();
}

void RZMealsCommands::OnUpdateOpenEmbeddedRecipe(AFXCmdUI* cmdUI) {
  // Switched off first, which covers the case without a table; a table then gets the state to set.
  cmdUI->Enable(false);
  if (RZListTableBase* table = EditorTable()) table->CanOpenEmbeddedRecipe(cmdUI);
}

// --- Host services ---

struct RZMealsCommands::Step {
  // A default step, returned as {} below, is disabled and its function is empty. Calling an empty
  // std::function throws, so `enabled` has to be tested before `run` is called.
  bool enabled = false;
  std::function<void()> run;
};

// Builds the step without running it. The closures hold plain pointers to the shown child, so a
// step must be used at once and not stored.
RZMealsCommands::Step RZMealsCommands::ServiceStep(unsigned id) {
  // Adding to a menu of the meal planner is not offered from inside it.
  addTo_.disabledChoices = kAddToMealsDisabledChoices;
  // The meal-plan editor and the calendar design pages only for publishing without the
  // modal service.
  const bool pageDesign = RZPreferences::Instance().GetInteger(kPrefPublishing) != 0;
  if (RZMenuView* editor = MenuEditor()) {
    switch (id) {
      // The menu editor offers adding without a test, unlike the other two children. `this` is
      // captured for addTo_, the one record that all three pass to their dialog.
      case kCmdAddTo:
        return {true, [this, editor] { editor->AddTo(addTo_); }};
      case kCmdShoppingList:
        return {true, [editor] { editor->AddToShoppingList(); }};
      case kCmdFavourites:
        return {true, [editor] { editor->AddToFavourites(); }};
      case kCmdPrintSettings:
        return {editor->CanPageDesign(), [editor] { editor->PageDesign(); }};
      case kCmdPrintPublish:
        return {editor->CanPublish(), [editor] { editor->Publish(); }};
      default:
        return {};
    }
  }
  if (RZWeekViewDlg* editor = PlanEditor()) {
    switch (id) {
      case kCmdAddTo:
        return {editor->CanAddTo(), [this, editor] { editor->AddTo(addTo_); }};
      // Shares its test with the add-to command, so the two are enabled together.
      case kCmdShoppingList:
        return {editor->CanAddTo(), [editor] { editor->AddToShoppingList(); }};
      case kCmdFavourites:
        return {editor->CanAddToFavourites(), [editor] { editor->AddToFavourites(); }};
      case kCmdPrintSettings:
        return {pageDesign && editor->CanPageDesign(), [editor] { editor->PageDesign(); }};
      case kCmdPrintPublish:
        return {editor->CanPublish(), [editor] { editor->Publish(); }};
      default:
        return {};
    }
  }
  if (RZCalendarView* calendar = MonthCalendar()) {
    // Favourites has no case here, so with the month shown it takes the default and is disabled.
    switch (id) {
      case kCmdAddTo:
        return {calendar->CanAddTo() != 0, [this, calendar] { calendar->AddTo(&addTo_); }};
      case kCmdShoppingList:
        return {calendar->CanAddTo() != 0, [calendar] { calendar->AddToShoppingList(); }};
      case kCmdPrintSettings:
        return {pageDesign && calendar->CanPageDesign() != 0, [calendar] { calendar->PageDesign(); }};
      case kCmdPrintPublish:
        return {calendar->CanPublish() != 0, [calendar] { calendar->Publish(); }};
      default:
        return {};
    }
  }
  return {};
}

void RZMealsCommands::OnService(unsigned id) {
  AFXWaitCursor wait;
  // Built anew when the command comes, so the enabling is that of this moment and not of the last
  // menu update.
  const Step step = ServiceStep(id);
  if (step.enabled) step.run();
}

void RZMealsCommands::OnUpdateService(AFXCmdUI* cmdUI) { cmdUI->Enable(ServiceStep(cmdUI->GetID()).enabled); }

// Export works on the cookbooks, whatever is shown; the factory is asked with this window.
void RZMealsCommands::OnExport() {
  AFXWaitCursor wait;
  // The factory is asked by object kind, as there is no selection to hand over.
  RZServiceHandle service(RZObjectFactory::Instance().GetServiceForKind(&window_, kCookbookSel, vExport));
  if (service) service->Perform(0);
}

void RZMealsCommands::OnUpdateExport(AFXCmdUI* cmdUI) {
  // Neither focus nor display mode is looked at, only whether the factory has the service.
  cmdUI->Enable(RZObjectFactory::Instance().IsServiceAvailable(kCookbookSel, vExport) != 0);
}

const AFXCommandMap* RZMealsCommands::GetCommandMap() const {
  using T = RZMealsCommands;
  // Built on the first call and shared by all instances, which works because it holds ids and
  // member pointers but no window's state.
  static const AFXCommandTable<T> table = [] {
    AFXCommandTable<T> t(nullptr);
    t.On(kCmdEditSelectAll, &T::OnSelectAll).OnUpdate(kCmdEditSelectAll, &T::OnUpdateSelectAll);
    // Ranges of a single id are used because these handlers take the id as an argument, which lets
    // one handler serve several commands.
    for (unsigned edit : {kCmdEditClear, kCmdClearText, kCmdEditCut, kCmdEditCopy, kCmdEditPaste}) {
      t.OnRange(edit, edit, &T::OnEdit).OnUpdate(edit, &T::OnUpdateEdit);
    }
    t.OnRange(kCmdEditUndo, kCmdEditRedo, &T::OnUndoRedo)
        .OnUpdateRange(kCmdEditUndo, kCmdEditRedo, &T::OnUpdateUndoRedo);
    t.On(RZListTableBase::kCmdSetServings, &T::OnSetServings)
        .OnUpdate(RZListTableBase::kCmdSetServings, &T::OnUpdateSetServings);
    // Both editors' tables hold the same ids, so going through one of them registers the commands
    // for both.
    for (const LineCommand<RZMenuView>& command : kLineCommands<RZMenuView>) {
      // Already registered above with its own handlers, which try the calendar before the editors.
      if (command.id == RZListTableBase::kCmdSetServings) continue;
      t.OnRange(command.id, command.id, &T::OnLineCommand).OnUpdate(command.id, &T::OnUpdateLineCommand);
    }
    t.On(kCmdInsertDay, &T::OnInsertDay).OnUpdate(kCmdInsertDay, &T::OnUpdateInsertDay);
    t.OnRange(kCmdInsertFirstCourse, kCmdInsertLastCourse, &T::OnInsertMeal)
        .OnUpdateRange(kCmdInsertFirstCourse, kCmdInsertLastCourse, &T::OnUpdateInsertMeal);
    for (unsigned analysis : {kCmdCostAnalysis, kCmdNutritionAnalysis, kCmdToolbarNutrition}) {
      t.OnRange(analysis, analysis, &T::OnAnalysis).OnUpdate(analysis, &T::OnUpdateAnalysis);
    }
    t.On(RZListTableBase::kCmdLineAnalysis, &T::OnLineAnalysis)
        .OnUpdate(RZListTableBase::kCmdLineAnalysis, &T::OnUpdateLineAnalysis);
    t.On(kCmdOpenEmbeddedRecipe, &T::OnOpenEmbeddedRecipe)
        .OnUpdate(kCmdOpenEmbeddedRecipe, &T::OnUpdateOpenEmbeddedRecipe);
    for (unsigned service : {kCmdAddTo, kCmdShoppingList, kCmdFavourites, kCmdPrintSettings, kCmdPrintPublish}) {
      t.OnRange(service, service, &T::OnService).OnUpdate(service, &T::OnUpdateService);
    }
    t.On(kCmdExport, &T::OnExport).OnUpdate(kCmdExport, &T::OnUpdateExport);
    return t;
  }();
  return &table;
}
