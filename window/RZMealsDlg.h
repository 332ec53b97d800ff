#pragma once
// The Meals window (dialog template 9101), the window of the Meals view: the menu and
// meal-plan lists with the mini calendar on the left, and a large area on the right that
// shows one thing at a time, given by the display mode (1: the menu editor, 2: the meal-plan
// editor, 3: the month calendar). It holds the undo history that its editors' controls
// share, carries the state flags the editors set and clear, runs the document commands
// (new, save, save as, save days as meal plan, delete, open the selection), and leaves its
// state for the next Meals window when it goes.
//
// The meal-plan editor and the calendars come from the installed RZMealsParts; without
// them the window shows menus only.
#include <memory>
#include <optional>
#include <string>

#include "host/model/RZCalendar.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/templates/RZViewDialog.h"
#include "host/view/AFXViewWindow.h"
#include "menu/RZMenuViewOwner.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"
#include "window/RZCalendarWeek.h"

class AFXCmdUI;
class AFXView;
class CTabCtrl;
class RZDaySource;
class RZDocumentList;
class RZMealList;
class RZMealsCommands;
class RZMealsMiniCalendar;
class RZMealsMonthView;
class RZMealsPlanEditor;
class RZMealsState;
class RZMenu;
class RZMenuList;
class RZMenuView;
class RZPlanner;
class RZRTCObject;
class RZView;

class RZMealsDlg : public RZViewDialog, public AFXObserver, public AFXViewWindow, public RZMenuViewOwner {
 public:
  // What the large area shows.
  enum DisplayMode { kNothing = 0, kMenuShown = 1, kPlanShown = 2, kMonthShown = 3 };
  // Set while the meal-plan editor shows calendar weeks rather than a meal plan.
  static constexpr unsigned kCalendarWeeks = 0x80;
  // The tabs.
  enum Tab { kMenusTab = 0, kPlanningTab = 1 };

  // `view` is the view that shows this window: the host's view record, whose menu and
  // accelerator ids and subject the window sets (a view of another kind leaves it without one).
  RZMealsDlg(CWnd* parent, AFXView* view);
  ~RZMealsDlg() override;

  // --- AFXViewWindow ---
  CWnd* GetViewWnd() override { return this; }
  // The host hides or closes the window only when QueryClose agrees.
  bool QueryHideView() override { return QueryClose() != 0; }

  // Whether the window may close: the answer of the editor shown (it asks to save a changed
  // document); 1 otherwise.
  int QueryClose();

  // --- The window's operations for its lists, editors and view ---

  // Shows the menu selected in the menu list in the menu editor.
  virtual void ShowSelectedMenu();
  // Tells the followers of the document registry that the set of menus changed; `title`, the
  // saved menu's, is not used.
  virtual void NotifyMenusChanged(const char* title);
  // Clears the calendar-weeks flag and shows the meal plan selected in the meal-plan list.
  virtual void ShowSelectedPlan();
  // The same for meal plans.
  virtual void NotifyPlansChanged(const char* title);
  // "1>": the next document of the list of what is shown (from the last, the first), or the
  // next week of the calendar weeks or of the month.
  void ShowNext();
  // "<1": the same backwards.
  void ShowPrevious();
  // Shows the month calendar, titled with its month.
  void ShowMonth();
  // Shows the calendar days from `from` to `to` in the meal-plan editor (the week of `from`
  // when they are the same day), each day without meals given the three default ones, with
  // the row of `from` selected. Nothing changes when the days lie outside 1970 to 2037, or
  // the editor shown keeps its document.
  void ShowCalendarDays(long from, long to);
  // The row `oldName` of the list of that kind is now `newName`, at the end and selected.
  void RenameMenuEntry(const std::string& oldName, const std::string& newName);
  void RenamePlanEntry(const std::string& oldName, const std::string& newName);
  bool IsMenuShown() const { return displayMode_ == kMenuShown; }
  bool IsPlanShown() const { return displayMode_ == kPlanShown && (flags_ & kCalendarWeeks) == 0; }
  // Whether the large area shows `document` in its editor.
  bool IsShowing(RZRTCObject* document) const;
  // Shows the page of tab `index` and hides the other.
  void ShowTabPage(int index);

  int GetDisplayMode() const { return displayMode_; }
  RZView* GetView() const { return view_; }
  // Null until the dialog is initialised.
  RZMenuView* GetMenuView() const { return menuView_; }
  RZMenuList* GetMenuList() const { return menuList_; }
  RZMealList* GetMealList() const { return mealList_; }
  CTabCtrl* GetTabs() const { return tabs_; }
  // Whether the meal-plan editor shows calendar weeks (bit 0x80).
  bool ShowsCalendarWeeks() const { return (flags_ & kCalendarWeeks) != 0; }
  // The calendar days the meal-plan editor shows, or showed last.
  long GetWeekStart() const { return week_.start; }
  long GetWeekEnd() const { return week_.end; }
  RZMealsPlanEditor* GetPlanEditor() const { return planEditor_; }
  // The large month calendar's window; null without one.
  CWnd* GetMonthWnd() const;
  RZMealsMonthView* GetMonthView() const { return monthView_; }
  RZMealsMiniCalendar* GetMiniCalendar() const { return miniCalendar_; }

  // --- Commands (RZMealsCommands routes the menu bar's) ---
  bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) override;
  int AdjustToolbarPopup(CMenu* popup, int popupId) override;
  const RZMealsCommands& GetCommands() const { return *commands_; }

  // --- RZMenuViewOwner: the editor's state flags are the window's `flags` word ---
  unsigned GetStateFlags() const override { return flags_; }
  void SetStateFlags(unsigned flags) override { flags_ = flags; }
  void MenuSaved(const std::string& title) override;
  void PlanSaved(const std::string& title) override;
  void MenuRenamed(const std::string& newTitle, const std::string& oldName) override;

  // The calendar changed: the mini calendar shows it. Otherwise the preferences: a new first
  // day of the week reaches both calendars, and the calendar weeks shown.
  void Update(AFXChanged& notice) override;

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // 0xB007: ShowCalendarDays(wParam, lParam).
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  // The controls' update handlers, then the navigation buttons by display mode.
  void OnIdleUpdateCmdUI(bool disableIfNoHandler) override;
  // The texts of "1>" and "<1", which follow what is shown.
  bool OnNeedToolTipText(AFXToolTipRequest& request) override;
  // A visible window leaves its state and purges old calendar days; hidden or not, it lets
  // go of the preferences and goes.
  void OnDestroy() override;
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  // The arrow buttons and the week/month switch take their pictures.
  void CreatePictureButtons();
  bool CreateTabs();
  bool CreateMenuEditor();
  void ShareHistory(CWnd& editor);
  void CreateParts();
  void SetLayout();
  void SetAppearance();
  // Restores the stored state; false when there is none.
  bool RestoreState();
  void SaveState();
  // Removes the calendar days older than the days to keep, and commits the calendar.
  void PurgeOldDays();
  // Shows the view's subject; with none, what the state says (`restored`) or the selected menu.
  void ShowViewSubject(bool restored);
  void ShowMenu(RZMenu* menu);
  void ShowPlan(RZPlanner* plan);
  // ShowSelectedPlan with the calendar-weeks flag as it is.
  void ShowPlanOrWeeks();
  // The menu editor, or the meal-plan editor with a plan, lets go of its document for the
  // calendar; false when the person kept it.
  bool LeaveForCalendar();
  // Fills the editor's shown days with the calendar's days of the week shown.
  void FillCalendarDays();
  // The mini calendar's month label shows the month of `date`; the title, the week shown.
  void SetMonthText(long date);
  void SetWeekTitle();
  // Steps through the list by `step` rows (wrapping) or to its first or last row.
  enum class ListStep { kPrevious, kNext, kFirst, kLast };
  void StepList(RZDocumentList& list, ListStep step);
  // The calendar weeks `days` days on, when that week lies within the range.
  void StepWeek(long days);
  void StepMonth(long days);
  // Where "<1", "1>", "<4" and "4>" go from here: the list of what is shown, calendar weeks or the month.
  void Navigate(ListStep listStep, long days);
  void UpdateNavigation();
  // The list of the current tab; null before the tabs exist.
  // The editors leave what they show (they ask to save); false when one refused.
  bool CloseMenuEditor();
  bool ClosePlanEditor();
  void HideMonth();
  RZDocumentList* CurrentList() const;
  // The document the editor shown holds; null when none.
  RZRTCObject* EditedDocument() const;
  RZDaySource* ShownDays() const;

  void OnNew(unsigned id);
  void OnSave();
  void OnSaveAs();
  void OnUpdateSaveAs(AFXCmdUI* cmdUI);
  void OnSaveDaysAsPlan();
  void OnUpdateSaveDaysAsPlan(AFXCmdUI* cmdUI);
  void OnDelete();
  void OnOpenSelection();
  void OnUpdateOpenSelection(AFXCmdUI* cmdUI);
  void OnTabChange();
  void OnUpdateShowButton(AFXCmdUI* cmdUI);
  void OnAddButton();
  void OnUpdateAddButton(AFXCmdUI* cmdUI);
  void OnMiniDayChosen();
  void OnWeek();
  void OnMiniPrevious();
  void OnMiniNext();
  void OnPrevious() { ShowPrevious(); }
  void OnNext() { ShowNext(); }
  void OnPreviousFour();
  void OnNextFour();
  // A new first day of the week: both calendars keep their dates, and calendar weeks shown
  // are built again.
  void ApplyFirstWeekday();

  RZView* view_;
  RZMenuView* menuView_ = nullptr;
  CTabCtrl* tabs_ = nullptr;
  RZMenuList* menuList_ = nullptr;
  RZMealList* mealList_ = nullptr;
  RZMealsPlanEditor* planEditor_ = nullptr;
  RZMealsMonthView* monthView_ = nullptr;
  RZMealsMiniCalendar* miniCalendar_ = nullptr;
  AFXPtrLock<RZCalendar> calendar_;
  int displayMode_ = kNothing;
  unsigned flags_ = 0;
  RZCalendarWeek week_;
  std::string weekStartText_;
  std::string weekEndText_;
  // The texts of the mini calendar's month label (9203) and of the title (9214).
  std::string monthText_;
  std::string titleText_;
  // A request to show calendar days that the person declined (the editor kept its
  // document): the mini calendar's click also posts it, and it is not asked twice.
  std::optional<RZCalendarWeek> declined_;
  bool attachedToPreferences_ = false;
  AFXBrush editBrush_;
  std::unique_ptr<RZMealsCommands> commands_;
};
