#pragma once
// The child window of the Meals window that edits one meal plan (dialog template 9105), or
// shows a stretch of calendar days in the same list form (calendar mode: the title, its
// label and the quantity button are hidden). It holds the meal-plan table and the list of
// days that table shows, opens and closes documents for the Meals window with the save
// question, relays the Meals window's editing commands to the table and builds the
// selections that the host's services get.
//
// The title changes the plan as the person types and is announced with RZPlanInfoChanged,
// sent with the window's lock as origin: other windows on the plan reload their title, the
// typing one does not.
#include <string>

#include "host/model/RZUndoRedo.h"
#include "host/ui/CDialog.h"
#include "host/ui/dialogs/RZAddToParameters.h"
#include "host/ui/controls/CToolTipCtrl.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/templates/AFXBackground.h"
#include "host/ui/templates/AFXLayoutWindow.h"
#include "host/ui/templates/RZBorder.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"
#include "plan/RZListTableOwner.h"
#include "plan/RZShownDays.h"

class AFXCmdUI;
class RZListTable;
class RZDayPicker;
class RZMenu;
class RZMenuViewOwner;
class RZPlanner;
class RZRTCObject;
class RZSimpleSelection;

class RZWeekViewDlg : public RZUndoRedo<AFXLayoutWindow<AFXBackground<CDialog>>>, public RZListTableOwner,
                      public AFXObserver {
 public:
  using Base = RZUndoRedo<AFXLayoutWindow<AFXBackground<CDialog>>>;

  static constexpr int kTitleChars = 95;
  // The courses that have a meal-insertion command: 1 (breakfast) to 8.
  static constexpr int kCourseCount = 8;
  // The size of the pictures beside the column captions.
  static constexpr int kPictureSize = 16;

  explicit RZWeekViewDlg(CWnd* parent = nullptr);
  ~RZWeekViewDlg() override;

  // --- Documents ---

  // Shows `document` (a meal plan, the calendar, or null for none) after asking to save a
  // changed plan that is left. 0 when the person cancelled or the save failed: the shown
  // document stays.
  virtual int OpenDocument(RZRTCObject* document);
  // Loads the title field from the plan; nothing without a plan.
  virtual void RefreshTitle();
  // The list of shown days.
  virtual void ClearDays();
  virtual void ReplaceDay(unsigned i, RZDay* day);
  virtual void InsertDay(int i, RZDay* day);
  virtual AFXPtrLock<RZDay> GetDay(unsigned i) const;
  virtual void RemoveDays(unsigned first, unsigned last);
  virtual unsigned GetDayCount() const;

  // --- Insertion commands, run by the table ---

  // The table has the keyboard focus and shows a meal plan.
  virtual bool CanInsertNewDay(AFXCmdUI* cmdUI = nullptr);
  virtual void InsertNewDay();
  // The table has the focus and the current day has no meal of `course` (1 to 8).
  virtual bool CanInsertMeal(int course, AFXCmdUI* cmdUI = nullptr);
  virtual void InsertMeal(int course);

  // --- Adding from the Meals window ---

  // The menu, or the meal plan, the Meals window shows, added to the day of the first
  // selected row, else to the day the person picks (the day picker). Whether something was
  // added.
  virtual bool AddMenu(RZMenu* menu);
  virtual bool AddPlan(RZPlanner* plan);
  // Where the table asks for a day when no row is selected (may be null: nothing is added).
  void SetDayPicker(RZDayPicker* picker);

  // --- The host's services ---

  virtual bool CanAddTo(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanAddToFavourites(AFXCmdUI* cmdUI = nullptr);
  virtual void AddTo(RZAddToParameters& params);
  virtual void AddToShoppingList();
  virtual void AddToFavourites();
  virtual bool CanPageDesign();
  virtual void PageDesign();
  virtual bool CanPublish();
  virtual void Publish();

  // --- Editing commands relayed to the table ---

  virtual void SelectAll(bool select);
  virtual void InsertLine();
  virtual void DeleteLines();
  virtual void EmbedRecipe();
  virtual void Copy();
  virtual void Cut();
  virtual void ClearLines();
  virtual bool CanInsertLine(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanDeleteLines(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanClearLines(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanCopy(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanEmbedRecipe(AFXCmdUI* cmdUI = nullptr);
  // The display name of course n; empty outside 0 to 8.
  virtual std::string GetCourseName(int course) const;

  // --- The Meals window ---

  // Stores the Meals window and returns the previous one.
  virtual RZMenuViewOwner* SetMealsWindow(RZMenuViewOwner* window);
  virtual RZMenuViewOwner* GetMealsWindow() const { return mealsWindow_; }

  // --- Closing ---

  // The Meals window's question before it hides the window; 0: stay.
  virtual int QueryClose();
  // Asks to save a changed plan (forced: saves it, but a never-stored plan still asks),
  // then hides the window; 0: stay.
  virtual int Close(bool forced);
  // Applies the title and saves a changed plan through the host. 0 when the host refused
  // (its reason shown; the changes stay), else 1.
  virtual int Save();

  // --- Lines ---

  virtual void ChangeIngredientQuantity();
  virtual bool CanChangeIngredientQuantity(AFXCmdUI* cmdUI = nullptr);
  virtual void CreateNutritionLink();
  virtual void RemoveNutritionFunction();
  virtual void ResetNutritionFunction();
  virtual bool CanCreateNutritionLink(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanRemoveNutritionFunction(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanResetNutritionFunction(AFXCmdUI* cmdUI = nullptr);
  virtual void SetServings();
  virtual bool CanSetServings(AFXCmdUI* cmdUI = nullptr);
  // One titled section per shown day that is not empty; with an inner simple selection,
  // the recipes of those days' menus go into it (kAppendixRecipes).
  virtual void FillDaysSelection(RZSelection& selection);
  // Writes the title field into the plan; an empty field gives the plan its stored name.
  virtual void ApplyTitle();

  // --- The window's own ---

  // Calendar mode (true) hides the title, its label and the quantity button.
  void SetCalendarMode(bool calendar);
  bool IsCalendarMode() const { return calendarMode_ != 0; }
  // Whether the plan has changes that no other window is editing.
  bool IsModified();
  RZListTable* GetTable() const;
  RZRTCObject* GetDocument() const { return document_.Get(); }
  RZPlanner* GetPlan() const;
  // The tips of the two pictures beside the column captions (tools 9525 and 9526).
  const CToolTipCtrl& GetToolTip() const { return tips_; }

  // --- RZListTableOwner ---
  RZShownDays& GetShownDays() override { return days_; }
  void SetStateFlags(unsigned bits) override;
  // The objects of the selected rows, all of the first one's kind; the shown days (the
  // calendar) or the plan when no row is selected.
  void FillSelection(RZSelection& selection) override;
  CWnd* GetQuantityButton() override;

  // --- AFXObserver ---
  void Update(AFXChanged& notice) override;
  int IsEditing(AFXSubject* subject) override;

 protected:
  // Makes the tooltip control.
  int OnCreate(const AFXCreateParams& params) override;
  bool OnInitDialog() override;
  // Draws the two pictures beside the column captions and registers their tools again.
  void OnPaint(CDC& dc) override;
  // Mouse messages also go to the tooltip control.
  bool PreTranslateMessage(const AFXMessage& message) override;
  void DoDataExchange(CDataExchange* dx) override;
  const AFXCommandMap* GetCommandMap() const override;
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override;

 private:
  void PrepareControls();
  void SetLayout();
  // Where the picture beside caption `labelId` goes: left of the caption, centred on it.
  CRect PicturePlace(unsigned labelId, const AfxCanvas& picture);
  // Loads a newly shown plan: its title (its stored name when empty) and its days.
  void LoadPlan(RZPlanner& plan);
  // Ends editing in the table and selects nothing.
  void CloseEditor();
  // Carries out an answer to the save question: yes saves, no drops the changes (the plan
  // is read back as stored). False when the person cancelled or the host refused.
  bool CarryOut(int answer);
  int AskToSave();

  void OnTitleChanged();
  void OnTitleKillFocus();
  void OnQuantityButton();
  void OnUpdateQuantityButton(AFXCmdUI* cmdUI);

  // Services (RZWeekViewDlgServices.cpp).
  // A new simple selection owned by the document, filled with the lines.
  AFXPtrLock<RZSelection> MakeLinesSelection();
  // Whether a lines selection goes to the shopping list as it is (it holds objects of a
  // menu, plan or day kind).
  static bool IsListable(RZSelection& selection);
  void RunPageService(bool publish);
  AFXPtrLock<RZSelection> MakeDaysSelection(bool withAppendix);

  std::string titleText_;
  RZBorder<RZListTable>* table_ = nullptr;
  AFXPtrLock<RZRTCObject> document_;
  RZMenuViewOwner* mealsWindow_ = nullptr;
  RZShownDays days_;
  std::int32_t calendarMode_ = 0;
  RZDayPicker* dayPicker_ = nullptr;
  AFXBrush editBrush_;
  CToolTipCtrl tips_;
  AfxCanvas linesPicture_;
  AfxCanvas servingsPicture_;
};
