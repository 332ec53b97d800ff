#pragma once
// The Meals window (dialog template 9101), the window of the Meals view: the menu and
// meal-plan lists with the mini calendar on the left, and a large area on the right that
// shows one thing at a time, given by the display mode (1: the menu editor). It holds the
// undo history that its editors' controls share, carries the state flags the editors set
// and clear, and hears of the menus they save and rename.
#include <string>

#include "host/ui/paint/AFXBrush.h"
#include "host/ui/templates/RZViewDialog.h"
#include "host/view/AFXViewWindow.h"
#include "menu/RZMenuViewOwner.h"
#include "observe/AFXObserver.h"

class AFXView;
class RZMenu;
class RZMenuView;
class RZPlanner;
class RZView;
class RZWeekViewDlg;

class RZMealsDlg : public RZViewDialog, public AFXObserver, public AFXViewWindow, public RZMenuViewOwner {
 public:
  // What the large area shows.
  enum DisplayMode { kNothing = 0, kMenuShown = 1, kPlanShown = 2, kMonthShown = 3 };
  // Set while the meal-plan editor shows calendar weeks rather than a meal plan.
  static constexpr unsigned kCalendarWeeks = 0x80;

  // `view` is the view that shows this window: the host's view record, whose menu and
  // accelerator ids and subject the window sets (a view of another kind leaves it without one).
  RZMealsDlg(CWnd* parent, AFXView* view);
  ~RZMealsDlg() override;

  // --- AFXViewWindow ---
  CWnd* GetViewWnd() override { return this; }
  // The host hides or closes the window only when QueryClose agrees.
  bool QueryHideView() override { return QueryClose() != 0; }

  // Whether the window may close: with a menu or a plan shown, its editor's answer (it asks
  // to save a changed document); 1 otherwise.
  int QueryClose();

  // Tells the followers of the document registry that the set of menus changed; `title`, the
  // saved menu's, is not used.
  virtual void NotifyMenusChanged(const char* title);
  // The stored menu `oldName` is now `newName`. There is no menu list to update yet, so the
  // followers of the registry are told.
  void RenameMenuEntry(const std::string& oldName, const std::string& newName);

  int GetDisplayMode() const { return displayMode_; }
  RZView* GetView() const { return view_; }
  // Null until the dialog is initialised.
  RZMenuView* GetMenuView() const { return menuView_; }
  RZWeekViewDlg* GetPlanView() const { return planView_; }

  // --- RZMenuViewOwner: the editor's state flags are the window's `flags` word ---
  unsigned GetStateFlags() const override { return flags_; }
  void SetStateFlags(unsigned flags) override { flags_ = flags; }
  void MenuSaved(const std::string& title) override;
  void MenuRenamed(const std::string& newTitle, const std::string& oldName) override;
  void PlanSaved(const std::string& title) override;

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  bool OnInitDialog() override;
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override;

 private:
  // The menu editor and the meal-plan editor over the large area, hidden until they are
  // given something to show.
  bool CreateEditors();
  void SetLayout();
  void SetAppearance();
  // Shows the view's subject when it is a menu or a meal plan.
  void ShowViewSubject();
  void ShowMenu(RZMenu* menu);
  void ShowPlan(RZPlanner* plan);

  RZView* view_;
  RZMenuView* menuView_ = nullptr;
  RZWeekViewDlg* planView_ = nullptr;
  int displayMode_ = kNothing;
  unsigned flags_ = 0;
  AFXBrush editBrush_;
};
