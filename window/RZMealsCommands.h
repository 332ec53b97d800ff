#pragma once
// The command layer of the Meals window: the Edit, line, analysis and host-service commands
// of its menu bar, routed to whoever should take them, with their enabling and their
// changing texts.
//
// The edit commands go first to the text field of the window that has the keyboard focus
// (a rich-edit field, a table's cell editor or a combo box's field), and Copy also to a
// focused document list; otherwise, as every other routed command, to the child the display
// mode shows: the menu editor, the meal-plan editor or the month calendar. A command with no
// target in the current mode is disabled and does nothing when it comes anyway (a key), and
// each handler asks its target's enabling again before it runs.
#include <memory>
#include <string>

#include "host/ui/AFXCmdTarget.h"
#include "host/ui/dialogs/RZAddToParameters.h"
#include "observe/AFXPtrLock.h"

class CMenu;
class RZCalendarView;
class RZListTableBase;
class RZMealsDlg;
class RZMealsEditTarget;
class RZMenuView;
class RZObject;
class RZRichEdit;
class RZSelection;
class RZWeekViewDlg;

class RZMealsCommands : public AFXCmdTarget {
 public:
  // The host's labels of undo and redo: with the label of the step ("%s"), and with none.
  static constexpr unsigned kStrUndoStep = 50012;
  static constexpr unsigned kStrCannotUndo = 50020;
  static constexpr unsigned kStrRedoStep = 50021;
  static constexpr unsigned kStrCannotRedo = 50023;
  // The one message of the analysis commands.
  static constexpr const char* kNothingToAnalyze = "Nothing to analyze!";

  explicit RZMealsCommands(RZMealsDlg& window);
  ~RZMealsCommands() override;

  // The host's toolbar pop-up `popupId` before it shows: the add-to pop-up loses the one
  // command of it that makes no sense from the Meals window. 1 when the pop-up changed.
  int AdjustToolbarPopup(CMenu* popup, int popupId);

  // The record the host's add-to dialog reads and fills, kept across the window's commands.
  const RZAddToParameters& GetAddToParameters() const { return addTo_; }

  // The children the display mode shows; null when another one is shown, or none.
  RZMenuView* MenuEditor() const;
  RZWeekViewDlg* PlanEditor() const;
  RZCalendarView* MonthCalendar() const;

 protected:
  const AFXCommandMap* GetCommandMap() const override;

 private:
  // What an analysis command would analyse now, and how its command reads.
  struct Analysis {
    bool hasTarget = false;  // a child is shown
    bool enabled = false;
    unsigned label = 0;
    // The subject: the selection when there is one, else the document; both null when
    // there is nothing to analyze.
    AFXPtrLock<RZSelection> selection;
    RZObject* document = nullptr;
  };
  // A routed command's enabling and what running it does.
  struct Step;

  // The text field inside this window that has the keyboard focus; null when none has.
  RZRichEdit* FocusedField() const;
  // The target of the edit command `id`: the focused field, or list (copy and cut only),
  // else the shown child; null when there is none.
  std::unique_ptr<RZMealsEditTarget> EditTargetFor(unsigned id) const;
  // The table of the editor shown (menu or meal-plan editor); null in other modes.
  RZListTableBase* EditorTable() const;
  Analysis GetAnalysis(bool cost) const;
  // The objects of the meal-plan editor's selected rows; empty when no row is selected.
  static AFXPtrLock<RZSelection> SelectedLines(RZWeekViewDlg& editor);
  // The month calendar's days for a service: the selected ones, or all shown, with meals.
  static AFXPtrLock<RZSelection> CalendarDays(RZCalendarView& calendar);
  Step ServiceStep(unsigned id);

  void OnSelectAll();
  void OnUpdateSelectAll(AFXCmdUI* cmdUI);
  // Whether the edit command `id` (clear, cut, copy, paste) is enabled; with `run`, also
  // carried out when it is.
  bool EditStep(unsigned id, bool run) const;
  void OnEdit(unsigned id);
  void OnUpdateEdit(AFXCmdUI* cmdUI);
  void OnUndoRedo(unsigned id);
  void OnUpdateUndoRedo(AFXCmdUI* cmdUI);

  void OnLineCommand(unsigned id);
  void OnUpdateLineCommand(AFXCmdUI* cmdUI);
  void OnSetServings();
  void OnUpdateSetServings(AFXCmdUI* cmdUI);
  void OnInsertDay();
  void OnUpdateInsertDay(AFXCmdUI* cmdUI);
  void OnInsertMeal(unsigned id);
  void OnUpdateInsertMeal(AFXCmdUI* cmdUI);

  void OnAnalysis(unsigned id);
  void OnUpdateAnalysis(AFXCmdUI* cmdUI);
  void OnLineAnalysis();
  void OnUpdateLineAnalysis(AFXCmdUI* cmdUI);
  void OnOpenEmbeddedRecipe();
  void OnUpdateOpenEmbeddedRecipe(AFXCmdUI* cmdUI);
  void OnService(unsigned id);
  void OnUpdateService(AFXCmdUI* cmdUI);
  void OnExport();
  void OnUpdateExport(AFXCmdUI* cmdUI);

  RZMealsDlg& window_;
  RZAddToParameters addTo_;
};
