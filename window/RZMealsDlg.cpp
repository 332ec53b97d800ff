/*
 * Runs the meal-planning window: tabbed lists of menus and meal plans beside one area where a menu
 * editor, a plan editor and a month view take turns. displayMode_ tells which has the area, and
 * the kCalendarWeeks bit of flags_ whether the plan editor holds calendar weeks or a plan. Before
 * another document is shown, the editor in use is asked to let go of its own and may refuse.
 * OnInitDialog builds the controls, lays them out, restores the saved state, then opens the
 * calendar; OnDestroy purges old calendar days and saves the state again.
 */
#include "window/RZMealsDlg.h"

#include <memory>
#include <vector>

#include "calendar/RZStepButton.h"
#include "dialogs/RZCourseNames.h"
#include "dialogs/RZDialogFonts.h"
#include "host/model/RZCalendarOwner.h"
#include "host/model/RZClock.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWaitCursor.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZText.h"
#include "host/view/RZView.h"
#include "menu/RZMenuView.h"
#include "plan/RZShownDays.h"
#include "resources/CalendarResources.h"
#include "resources/MealsListResources.h"
#include "resources/MealsWindowResources.h"
#include "resources/RZMealsStrings.h"
#include "window/RZMealList.h"
#include "window/RZMealsCommands.h"
#include "window/RZMealsMiniCalendar.h"
#include "window/RZMealsMonthView.h"
#include "window/RZMealsParts.h"
#include "window/RZMealsPlanEditor.h"
#include "window/RZMealsState.h"
#include "window/RZMenuList.h"
#include "window/RZNewDocument.h"
#include "window/RZNewDocumentName.h"

namespace {

// Dates here are counts of seconds, so steps in days are multiplied by this: 7 * 86400 = 604800,
// which is kWeek.
constexpr long kDay = 86400;
constexpr long kWeek = 604800;
constexpr long kWeekDays = 7;
constexpr long kFourWeekDays = 28;
constexpr const char* kMonthFormat = "%B %Y";
// Used for both ends of the week's title, which then reads like "June 02 - June 08".
constexpr const char* kWeekEndFormat = "%B %d";
// The most characters of a tooltip, its terminator included.
constexpr std::size_t kToolTipChars = 80;

// The picture buttons and the first of their four pictures (up, down, focused, disabled).
struct PictureButton {
  unsigned id;
  unsigned firstPicture;
};
// Two buttons may share a run of pictures: the four-week arrows and the mini calendar's arrows
// both start from the week pictures.
constexpr PictureButton kPictureButtons[] = {
    {kMealsPrevious, kPictureDayBack},      {kMealsNext, kPictureDayOn},
    {kMealsPreviousFour, kPictureWeekBack}, {kMealsMiniPrevious, kPictureWeekBack},
    {kMealsNextFour, kPictureWeekOn},       {kMealsMiniNext, kPictureWeekOn},
    {kMealsWeek, kPictureWeek},             {kMealsMonth, kPictureMonth},
};

// The mini calendar's colours by position (the framework's keep the others).
constexpr std::pair<int, COLORREF> kMiniCalendarColors[] = {
    {kCalColorBackground, 0x02E9E9EF},    {kCalColorHeader, 0x02E3ECF1},        {kCalColorOddMonth, 0x02D7C1B7},
    {kCalColorEvenMonth, 0x02EEE5E1},     {kCalColorToday, 0x02E3ECF1},         {kCalColorHeaderText, 0x026B9DB8},
    {kCalColorOddMonthText, 0x02000000},  {kCalColorEvenMonthText, 0x02000000}, {kCalColorTodayText, 0x020000FF},
};
// The caption of Save as for a meal plan (it ends with a blank), and of Save days as meal plan.
constexpr const char* kSavePlanAsTitle = "Enregistrer organisation des repas sous ";
constexpr const char* kSaveDaysTitle = "Save Days As MealPlan";
constexpr const char* kNewMenuPrefix = "Nouveau Menu";
constexpr const char* kNewPlanPrefix = "Nouveau Planning";

}  // namespace

// A view of another type than RZView leaves view_ null, and the code then works without a subject,
// menu bar or accelerators of its own. The command layer keeps a reference to this window, which
// owns it.
RZMealsDlg::RZMealsDlg(CWnd* parent, AFXView* view)
    : RZViewDialog(kMealsDialog, parent),
      view_(dynamic_cast<RZView*>(view)),
      commands_(std::make_unique<RZMealsCommands>(*this)) {}

// A window deleted without being destroyed first never ran its OnDestroy.
RZMealsDlg::~RZMealsDlg() {
  if (attachedToPreferences_) RZPreferences::Instance().Detach(this);
}

int RZMealsDlg::OnCreate(const AFXCreateParams& params) {
  // The window's history, which its editors' controls find through their parents.
  CreateCommandLists();
  return RZViewDialog::OnCreate(params);
}

bool RZMealsDlg::OnInitDialog() {
  // Before the tooltips are made, which hold on to the buttons.
  CreatePictureButtons();
  const bool result = RZViewDialog::OnInitDialog();
  // Without the tabs or the menu editor the setup stops here: the optional parts stay null, the
  // calendar stays closed and the preferences are never attached to, so later code tests for each
  // of these.
  if (!CreateTabs() || !CreateMenuEditor()) {
    return result;
  }
  // The parts must exist before SetLayout, which attaches their edges, and before SetAppearance,
  // which colours the mini calendar.
  CreateParts();
  SetLayout();
  if (view_ != nullptr) {
    view_->SetMenuId(kMealsMenuBar);
    view_->SetAcceleratorId(kMealsAccelerators);
  }
  SetAppearance();
  if (miniCalendar_ != nullptr) SetMonthText(miniCalendar_->GetDate());
  UpdateData(false);
  // The state comes first because ShowViewSubject falls back on the restored tab, rows, mode and
  // flags when the view has no document to show.
  const bool restored = RestoreState();
  ShowViewSubject(restored);
  RZPreferences::Instance().Attach(this);
  // Remembered so that the window is detached once: OnDestroy clears it, and the destructor
  // detaches only if it is still set.
  attachedToPreferences_ = true;
  // The view keeps the calendar for all its windows; a window of another view opens it.
  auto* owner = dynamic_cast<RZCalendarOwner*>(view_);
  // Opened after ShowViewSubject, which is why that method posts its request for calendar days
  // instead of calling ShowCalendarDays: the message is handled when calendar_ is already filled.
  calendar_ = owner != nullptr ? AFXPtrLock<RZCalendar>(owner->GetCalendar()) : RZOpenCalendar();
  calendar_.SetClient(this);
  // Their texts follow what is shown.
  for (unsigned id : {kMealsNext, kMealsPrevious}) {
    if (CWnd* button = GetDlgItem(id)) GetToolTip().AddTool(button);
  }
  // Showing the subject put the focus in its list: the dialog leaves it there.
  return result && !IsChild(CWnd::GetFocus());
}

void RZMealsDlg::CreatePictureButtons() {
  for (const PictureButton& button : kPictureButtons) RZReplaceWithStepButton(*this, button.id, button.firstPicture);
}

// UpdateData(false) writes the two strings to their labels and UpdateData(true) reads them back.
// Setting monthText_ or titleText_ alone changes nothing on screen, so a method that sets one must
// see to it that UpdateData(false) follows.
void RZMealsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kMealsMonthLabel, monthText_);
  DDX_Text(dx, kMealsTitleLabel, titleText_);
}

// Makes both list pages and puts them in the tab control. It returns false when the control or a
// page is missing, which ends the setup of the window, so later code uses menuList_ and mealList_
// without testing them.
bool RZMealsDlg::CreateTabs() {
  tabs_ = dynamic_cast<CTabCtrl*>(GetDlgItem(kMealsTabs));
  if (tabs_ == nullptr) {
    return false;
  }
  menuList_ = TabTemplate::CreatePage(*tabs_, std::make_unique<RZMenuList>());
  mealList_ = TabTemplate::CreatePage(*tabs_, std::make_unique<RZMealList>());
  if (menuList_ == nullptr || mealList_ == nullptr) {
    return false;
  }
  // The owner is set before the pages are inserted, since the first insertion already shows its
  // page and fills it.
  menuList_->SetOwner(this);
  mealList_->SetOwner(this);
  // The first tab inserted is the current one, and its page shows (and fills itself).
  tabs_->InsertItem(kMenusTab, "Menus", menuList_);
  tabs_->InsertItem(kPlanningTab, "Planning", mealList_);
  return true;
}

// The editor takes the rectangle of the template's area frame. A false result means that menuView_
// is null or the frame is missing, and OnInitDialog goes no further.
bool RZMealsDlg::CreateMenuEditor() {
  CWnd* area = GetDlgItem(kMealsAreaFrame);
  if (area == nullptr) {
    return false;
  }
  const CRect rect = area->GetRectInParent();
  auto editor = std::make_unique<RZMenuView>(this);
  editor->SetMealsWindow(this);
  // Hidden until it is given a menu to show.
  menuView_ = CreateChild(std::move(editor), AFXCreateParams{"", "", WS_CHILD, rect, 0});
  if (menuView_ != nullptr) ShareHistory(*menuView_);
  return menuView_ != nullptr;
}

// An editor made its own history as it initialised; its table has not used it yet. In the
// window it records into the window's, which the Edit menu's undo and redo run.
void RZMealsDlg::ShareHistory(CWnd& editor) {
  // An editor that is not an RZUndoRedoImp keeps whatever history it has.
  if (auto* history = dynamic_cast<RZUndoRedoImp*>(&editor)) history->SetCommandLists(GetUndoList(), GetRedoList());
}

// Makes the three parts the window can do without: the plan editor, the month view and the mini
// calendar. When the factory or a frame is missing they all stay null, and each one may also fail
// alone, hence the null tests wherever they are used.
void RZMealsDlg::CreateParts() {
  RZMealsParts* parts = RZMealsParts::Get();
  CWnd* area = GetDlgItem(kMealsAreaFrame);
  CWnd* miniFrame = GetDlgItem(kMealsMiniFrame);
  if (parts == nullptr || area == nullptr || miniFrame == nullptr) {
    return;
  }
  planEditor_ = parts->MakePlanEditor(*this, area->GetRectInParent());
  if (planEditor_ != nullptr) ShareHistory(*planEditor_->GetEditorWnd());
  monthView_ = parts->MakeMonthView(*this, area->GetRectInParent());
  // It is given the frame's id, so its notifications reach the handler that the command map ties
  // to kMealsMiniFrame.
  miniCalendar_ = parts->MakeMiniCalendar(*this, miniFrame->GetRectInParent(), kMealsMiniFrame);
  // The mini calendar takes the place of its frame, its control id and its tooltip.
  if (CWnd* mini = miniCalendar_ != nullptr ? miniCalendar_->GetCalendarWnd() : nullptr) {
    // The frame leaves the tooltips while its window still exists; the text is loaded again for
    // the window that replaces it.
    GetToolTip().DelTool(miniFrame);
    // Once the frame is gone, GetDlgItem(kMealsMiniFrame) finds the calendar, which is how
    // SetLayout comes to pin it with the rest of the left column.
    miniFrame->DestroyWindow();
    GetToolTip().AddTool(mini, RZResources::Instance().LoadString(kMealsMiniFrame + kToolTipStringOffset));
  }
}

// Measures the controls where they stand now and turns the distances into attachments, so it must
// run before anything resizes the window. The area frame is used without a test because
// CreateMenuEditor has already failed if it is missing.
void RZMealsDlg::SetLayout() {
  CWnd* area = GetDlgItem(kMealsAreaFrame);
  CWnd* title = GetDlgItem(kMealsTitleLabel);
  CWnd* nextFour = GetDlgItem(kMealsNextFour);
  CWnd* tabs = GetDlgItem(kMealsTabs);
  CWnd* showButton = GetDlgItem(kMealsShowButton);
  const CRect client = GetClientRect();
  // Keeps an edge of a control where the template put it, from the same edge of the window.
  auto pin = [&](CWnd* control, AFXEdge edge) {
    const CRect r = control->GetRectInParent();
    // Right and bottom distances come out negative: a control ending at 590 in a window 600 wide
    // gets -10, and once the window is 800 wide it ends at 790.
    const int distance = edge == AFXEdge::kLeft    ? r.left - client.left
                         : edge == AFXEdge::kTop   ? r.top - client.top
                         : edge == AFXEdge::kRight ? r.right - client.right
                                                   : r.bottom - client.bottom;
    AttachEdge(control, edge, nullptr, edge, distance);
  };
  using E = AFXEdge;
  // The large area, and the editor over it, take what the window gains; the title stretches
  // with it and the forward buttons keep to its right end.
  for (E edge : {E::kLeft, E::kTop, E::kRight, E::kBottom}) {
    pin(area, edge);
    // A distance of 0 on all four edges makes each of the three views cover the area exactly. They
    // can share it because the window shows one and hides the others.
    for (CWnd* part : {static_cast<CWnd*>(menuView_), planEditor_ ? planEditor_->GetEditorWnd() : nullptr, GetMonthWnd()}) {
      if (part != nullptr) AttachEdge(part, edge, area, edge, 0);
    }
  }
  for (unsigned id : {kMealsNext, kMealsNextFour}) {
    if (CWnd* button = GetDlgItem(id)) {
      AttachEdge(button, E::kRight, area, E::kRight, button->GetRectInParent().right - area->GetRectInParent().right);
    }
  }
  if (title != nullptr && nextFour != nullptr) {
    pin(title, E::kLeft);
    // The title ends at a fixed distance before the four-week button, which itself follows the
    // right edge of the area, so a wider window gives its gain to the title.
    AttachEdge(title, E::kRight, nextFour, E::kLeft, title->GetRectInParent().right - nextFour->GetRectInParent().left);
  }
  // The left column: the lists take the height, the controls under them keep to the bottom.
  for (unsigned id : {kMealsShowButton, kMealsAddButton, kMealsMiniPrevious, kMealsMonthLabel, kMealsMiniNext,
                      kMealsMiniFrame, kMealsShowCalendar}) {
    if (CWnd* control = GetDlgItem(id)) {
      pin(control, E::kBottom);
    }
  }
  if (tabs != nullptr && showButton != nullptr) {
    pin(tabs, E::kTop);
    // The lists are tied to the top of the window and to the button under them, which keeps to the
    // bottom, so a taller window lengthens the lists.
    AttachEdge(tabs, E::kBottom, showButton, E::kTop, tabs->GetRectInParent().bottom - showButton->GetRectInParent().top);
  }
  // The attachments take effect here, after the whole set is in place.
  RecalcLayout();
}

void RZMealsDlg::SetAppearance() {
  SetBackgroundColor(AFXPreferredColor(kPrefBackgroundColor));
  RZSetControlFonts(*this, {kMealsShowButton, kMealsAddButton, kMealsShowCalendar}, kPrefButtonFont);
  RZSetControlFonts(*this, {kMealsTabs}, kPrefTabFont);
  if (auto* tabs = dynamic_cast<CTabCtrl*>(GetDlgItem(kMealsTabs))) {
    tabs->SetTextColor(AFXPreferredColor(kPrefTabTextColor));
  }
  RZSetControlFonts(*this, {kMealsMonthLabel, kMealsTitleLabel}, kPrefLabelFont);
  for (unsigned id : {kMealsMonthLabel, kMealsTitleLabel}) {
    if (auto* label = dynamic_cast<AFXStatic*>(GetDlgItem(id))) {
      label->SetTextColor(AFXPreferredColor(kPrefLabelTextColor));
      label->SetDisabledTextColor(AFXPreferredColor(kPrefDisabledTextColor));
      label->SetBackgroundColor(AFXPreferredColor(kPrefBackgroundColor));
    }
  }
  if (miniCalendar_ != nullptr) {
    for (const auto& [position, color] : kMiniCalendarColors) miniCalendar_->GetColors()[position] = color;
  }
  SetBorderColors(0x02DAE6ED, 0x02FFFFFF, 0x026498B4, 0x02111D23);
}

// Puts back the dates, tab, rows, mode and flags of the last session. With no saved state it
// returns false and touches nothing. It opens no document: displayMode_ and flags_ are only
// recorded here, and ShowViewSubject acts on them.
bool RZMealsDlg::RestoreState() {
  RZMealsState state;
  if (!RZObjectFactory::Instance().GetState(RZMealsState::kKey, state, RZMealsState::kMainWindow)) {
    return false;
  }
  if (miniCalendar_ != nullptr) {
    miniCalendar_->SetDisplayDate(state.firstDate);
    miniCalendar_->SetDate(state.currentDate);
    // The cell number means something only when a day was selected at the time of saving.
    if (state.daySelected != 0) miniCalendar_->SelectCell(state.selectedCell);
    SetMonthText(miniCalendar_->GetDate());
    UpdateData(false);
  }
  displayMode_ = state.displayMode;
  // A number that matches neither tab is ignored, and the tab inserted first stays current.
  if (state.tabIndex == kMenusTab || state.tabIndex == kPlanningTab) {
    tabs_->SetCurSel(state.tabIndex);
    // Called directly so that the page brought forward is filled as it would be after a click.
    OnTabChange();
  }
  // Both lists are filled, so that the hidden one keeps its row too.
  menuList_->Refresh(0, nullptr);
  mealList_->Refresh(0, nullptr);
  menuList_->SelectRow(state.menuIndex);
  mealList_->SelectRow(state.planIndex);
  flags_ = state.flags;
  return true;
}

// Chooses what the window opens with. The view's subject wins over the saved state: a menu, a plan
// or the calendar is shown whatever was open last time. Only when the subject is none of these
// does the restored mode count, and the selected menu is the last resort.
void RZMealsDlg::ShowViewSubject(bool restored) {
  AFXSubject* subject = view_ != nullptr ? view_->GetSubject() : nullptr;
  // The calendar weeks are built once the window is up, from the mini calendar's day.
  const long day = miniCalendar_ != nullptr ? miniCalendar_->GetDate() : RZClock::Instance().Today();
  // Both ends of the request are the same day; ShowCalendarDays widens it to the week around that
  // day.
  auto postWeek = [&] { PostMessage(kMsgShowCalendarDays, static_cast<std::uintptr_t>(day), day); };
  // The list shows which document is open, and the next one follows it.
  if (auto* menu = dynamic_cast<RZMenu*>(subject)) {
    menuList_->SelectName(menu->GetName());
    // The row is selected even if the plan editor keeps its document; the menu is shown only once
    // that editor has let go.
    if (ClosePlanEditor()) ShowMenu(menu);
  } else if (auto* plan = dynamic_cast<RZPlanner*>(subject)) {
    mealList_->SelectName(plan->GetName());
    // The restored flag would otherwise say that calendar weeks are shown while the editor holds a
    // plan.
    flags_ &= ~kCalendarWeeks;
    if (CloseMenuEditor()) ShowPlan(plan);
  } else if (dynamic_cast<RZCalendar*>(subject) != nullptr) {
    // A second opening of the calendar shows the month.
    if (ShowsCalendarWeeks()) {
      ShowMonth();
    } else if (planEditor_ != nullptr) {
      postWeek();
    }
  } else if (restored && displayMode_ == kPlanShown && planEditor_ != nullptr) {
    if (!ShowsCalendarWeeks()) {
      ShowSelectedPlan();
    } else {
      postWeek();
    }
  } else if (restored && displayMode_ == kMonthShown && monthView_ != nullptr) {
    ShowMonth();
  } else if (restored && displayMode_ == kMenuShown && tabs_->GetCurSel() == kPlanningTab && ShowsCalendarWeeks() &&
             planEditor_ != nullptr) {
    ShowSelectedPlan();
  } else {
    // No state, or one whose part this window does not have: the selected menu.
    ShowSelectedMenu();
  }
}

// Puts a menu in the menu editor and makes it the view's subject. The caller must already have
// closed the plan editor, as this method hides only the month.
void RZMealsDlg::ShowMenu(RZMenu* menu) {
  HideMonth();
  displayMode_ = kMenuShown;
  // Zero means that the editor keeps the menu it has, so the flag, the subject and the title must
  // stay as they were.
  if (menuView_->CanSwitch(menu) == 0) {
    return;
  }
  flags_ &= ~kCalendarWeeks;
  menuView_->SetMenu(menu);
  if (view_ != nullptr) view_->SetSubject(menu);
  titleText_.clear();
  UpdateData(false);
  menuView_->ShowWindow(SW_SHOW);
}

void RZMealsDlg::ShowPlan(RZPlanner* plan) {
  HideMonth();
  if (planEditor_ == nullptr) {
    return;
  }
  // Zero is a refusal: the editor keeps its document, so neither the view's subject nor the
  // display mode may move on.
  if (planEditor_->SetPlan(plan) == 0) {
    return;
  }
  if (plan != nullptr && view_ != nullptr) view_->SetSubject(plan);
  titleText_.clear();
  UpdateData(false);
  displayMode_ = kPlanShown;
  planEditor_->GetEditorWnd()->ShowWindow(SW_SHOW);
}

// Empties and hides the menu editor, asking it first if it holds a menu. A false result means the
// editor refused and is still showing its menu, and a caller must then give up what it was about
// to show.
bool RZMealsDlg::CloseMenuEditor() {
  if (menuView_->GetMenu() != nullptr) {
    if (menuView_->CanSwitch(nullptr) == 0) return false;
    menuView_->SetMenu(nullptr);
  }
  menuView_->ShowWindow(SW_HIDE);
  return true;
}

// The plan editor's counterpart of CloseMenuEditor: SetPlan(nullptr) both asks and empties. A
// window without a plan editor counts as closed, so that menus and the month still work.
bool RZMealsDlg::ClosePlanEditor() {
  if (planEditor_ == nullptr) return true;
  if (planEditor_->SetPlan(nullptr) == 0) return false;
  planEditor_->GetEditorWnd()->ShowWindow(SW_HIDE);
  return true;
}

void RZMealsDlg::HideMonth() {
  if (monthView_ != nullptr) monthView_->GetMonthWnd()->ShowWindow(SW_HIDE);
}

CWnd* RZMealsDlg::GetMonthWnd() const { return monthView_ != nullptr ? monthView_->GetMonthWnd() : nullptr; }

// Opens the menu selected in the list, after the plan editor has let go. Asking the list for its
// document can make a first one when there is none, so this also serves an empty list.
void RZMealsDlg::ShowSelectedMenu() {
  HideMonth();
  if (!ClosePlanEditor()) return;
  displayMode_ = kMenuShown;
  // The lock holds the document until ShowMenu has handed it to the editor.
  AFXPtrLock<RZObject> selected;
  menuList_->GetSelectedDoc(selected);
  if (auto* menu = dynamic_cast<RZMenu*>(selected.Get())) {
    ShowMenu(menu);
    menuList_->GetListBox()->SetFocus();
    menuList_->GetListBox()->Invalidate();
  }
}

void RZMealsDlg::ShowSelectedPlan() {
  // ShowPlanOrWeeks goes by this flag alone, so clearing it is what turns the request into one for
  // a plan.
  flags_ &= ~kCalendarWeeks;
  ShowPlanOrWeeks();
}

// Brings the plan editor forward with whichever content the flag asks for: the plan selected in
// the list, or the calendar weeks. For the weeks it expects ShowCalendarDays to have filled the
// days and the two title texts beforehand.
void RZMealsDlg::ShowPlanOrWeeks() {
  if (planEditor_ == nullptr || !CloseMenuEditor()) return;
  HideMonth();
  if (!ShowsCalendarWeeks()) {
    // Leaving the calendar weeks asks nothing: the calendar is never saved by hand.
    AFXPtrLock<RZObject> selected;
    mealList_->GetSelectedDoc(selected);
    auto* plan = dynamic_cast<RZPlanner*>(selected.Get());
    // The subject follows only if a plan was found and the editor accepted it; otherwise the view
    // keeps the one it has.
    if (plan != nullptr && planEditor_->SetPlan(plan) != 0 && view_ != nullptr) view_->SetSubject(plan);
    titleText_.clear();
    UpdateData(false);
    mealList_->GetListBox()->SetFocus();
    mealList_->GetListBox()->Invalidate();
  } else {
    SetWeekTitle();
    UpdateData(false);
    if (!planEditor_->IsCalendarMode()) planEditor_->SetCalendarMode(true);
  }
  displayMode_ = kPlanShown;
  planEditor_->GetEditorWnd()->ShowWindow(SW_SHOW);
}

// Both editors must let go before the month takes the area, and a missing month view leaves
// everything as it is.
void RZMealsDlg::ShowMonth() {
  if (monthView_ == nullptr || !CloseMenuEditor() || !ClosePlanEditor()) return;
  monthView_->GetMonthWnd()->ShowWindow(SW_SHOW);
  displayMode_ = kMonthShown;
  // A month grid can begin with the last days of the month before, so the name is taken a week
  // further on: a display date of 27 January gives 3 February, and the title says February.
  titleText_ = RZFormatDate(monthView_->GetDisplayDate() + kWeek, kMonthFormat);
  UpdateData(false);
}

// --- Calendar days in the meal-plan editor ---

void RZMealsDlg::ShowCalendarDays(long from, long to) {
  // The week is worked out from the preferred first weekday, so one date can belong to different
  // weeks under different settings. An empty result means the range is refused, and the area keeps
  // what it shows.
  const std::optional<RZCalendarWeek> week =
      RZCalendarWeek::Of(from, to, RZPreferences::Instance().GetFirstWeekday());
  // A week past the calendars' range would make days they cannot hold.
  if (week && planEditor_ != nullptr && calendar_) {
    // Nothing changes before the editor shown has let go of its document.
    if (!LeaveForCalendar()) {
      // Kept for OnPrivateMessage, which drops the second request for the same week.
      declined_ = week;
    } else {
      declined_.reset();
      week_ = *week;
      weekStartText_ = RZFormatDate(week_.start, kWeekEndFormat);
      weekEndText_ = RZFormatDate(week_.end, kWeekEndFormat);
      // The order matters from here on: the editor gets the calendar, the flag is set for
      // ShowPlanOrWeeks to read, the days are filled before they are drawn, and the day is
      // selected once the editor shows them.
      planEditor_->SetCalendar(calendar_.Get());
      if (view_ != nullptr) view_->SetSubject(calendar_.Get());
      flags_ |= kCalendarWeeks;
      FillCalendarDays();
      planEditor_->RefreshDays();
      ShowPlanOrWeeks();
      planEditor_->SelectDay(static_cast<unsigned>(week_.DayIndex(from)));
    }
  }
  if (miniCalendar_ != nullptr) {
    SetMonthText(miniCalendar_->GetDate());
    UpdateData(false);
  }
}

// Asks whichever editor holds a document to give it up. A calendar already in the plan editor is
// not asked about, so moving from week to week raises no question.
bool RZMealsDlg::LeaveForCalendar() {
  if (!CloseMenuEditor()) return false;
  RZRTCObject* shown = planEditor_->GetDocument();
  return shown == nullptr || shown == calendar_.Get() || planEditor_->SetPlan(nullptr) != 0;
}

void RZMealsDlg::FillCalendarDays() {
  RZShownDays& days = planEditor_->GetShownDays();
  const AFXPtrLock<RZDay> first = days.Get(0);
  // The days already begin with this week, so they are kept instead of being loaded again.
  if (first && first->GetDate() == week_.start) return;
  days.Clear();
  const std::vector<std::string> courseNames = RZLoadCourseNames();
  // Both ends are included: an end six days after the start gives seven days.
  for (long date = week_.start; date <= week_.end; date += kDay) {
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    // Only a day without meals gets the default ones: the meals of a day stay as they are,
    // in course order, whoever looks at them.
    if (day->GetMenuCount() == 0) RZAddDefaultMeals(*day, courseNames);
    days.Insert(-1, day.Get());
  }
}

void RZMealsDlg::SetMonthText(long date) { monthText_ = RZFormatDate(date, kMonthFormat); }

void RZMealsDlg::SetWeekTitle() { titleText_ = weekStartText_ + " - " + weekEndText_; }

// Receives a request for calendar days posted by this window or by the mini calendar; wParam and
// lParam carry the first and last date. Other messages go to the base class.
long RZMealsDlg::OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message != kMsgShowCalendarDays) return RZViewDialog::OnPrivateMessage(message, wParam, lParam);
  const auto from = static_cast<long>(wParam);
  const auto to = static_cast<long>(lParam);
  // The mini calendar's click asks twice (its notification, then this message): a week the
  // person just declined is not asked for again.
  const std::optional<RZCalendarWeek> declined = std::exchange(declined_, std::nullopt);
  const std::optional<RZCalendarWeek> week = RZCalendarWeek::Of(from, to, RZPreferences::Instance().GetFirstWeekday());
  if (declined && week && declined->start == week->start && declined->end == week->end) return 0;
  ShowCalendarDays(from, to);
  return 0;
}

// --- The mini calendar ---

void RZMealsDlg::OnMiniDayChosen() {
  if (miniCalendar_ == nullptr) return;
  UpdateData(true);
  const long date = miniCalendar_->GetDate();
  SetMonthText(date);
  ShowCalendarDays(date, date);
  if (monthView_ != nullptr) monthView_->SetDisplayDate(miniCalendar_->GetDisplayDate());
  if (ShowsCalendarWeeks()) SetWeekTitle();
  UpdateData(false);
}

// Returns from the month to weeks, at the week of the mini calendar's current day.
void RZMealsDlg::OnWeek() {
  if (miniCalendar_ == nullptr) return;
  const long date = miniCalendar_->GetDate();
  SetMonthText(date);
  ShowCalendarDays(date, date);
}

void RZMealsDlg::OnMiniPrevious() {
  if (miniCalendar_ == nullptr) return;
  // One week before the first date displayed lies in an earlier month: from 27 January, with
  // February on show, it is 20 January.
  miniCalendar_->SetDisplayDate(miniCalendar_->GetDisplayDate() - kWeek);
  miniCalendar_->RepaintNow();
  // The display date is read back from the control and not computed, so the label follows what the
  // control settled on. The extra week gets past any leading days of the month before.
  SetMonthText(miniCalendar_->GetDisplayDate() + kWeek);
  UpdateData(false);
}

void RZMealsDlg::OnMiniNext() {
  if (miniCalendar_ == nullptr) return;
  // Six weeks on is past the whole month on show: from 27 January, in a year without 29 February,
  // it is 10 March.
  miniCalendar_->SetDisplayDate(miniCalendar_->GetDisplayDate() + 6 * kWeek);
  miniCalendar_->RepaintNow();
  SetMonthText(miniCalendar_->GetDisplayDate() + kWeek);
  UpdateData(false);
}

// --- Navigation ---

void RZMealsDlg::ShowNext() { Navigate(ListStep::kNext, kWeekDays); }

void RZMealsDlg::ShowPrevious() { Navigate(ListStep::kPrevious, -kWeekDays); }

void RZMealsDlg::OnPreviousFour() { Navigate(ListStep::kFirst, -kFourWeekDays); }

void RZMealsDlg::OnNextFour() { Navigate(ListStep::kLast, kFourWeekDays); }

// Each arrow carries two meanings, a step in a list and a number of days, and what is shown
// decides which one counts. The four-week back arrow moves calendar weeks by -28 days but goes to
// the first menu when a menu is shown. For a plan the first and last steps do nothing.
void RZMealsDlg::Navigate(ListStep listStep, long days) {
  if (displayMode_ == kMonthShown) {
    StepMonth(days);
  } else if (displayMode_ == kPlanShown && ShowsCalendarWeeks()) {
    StepWeek(days);
  } else if (IsMenuShown()) {
    StepList(*menuList_, listStep);
  } else if (IsPlanShown() && (listStep == ListStep::kPrevious || listStep == ListStep::kNext)) {
    StepList(*mealList_, listStep);
  }
}

void RZMealsDlg::StepList(RZDocumentList& list, ListStep step) {
  // The list may have lost the document that went: it is filled again first.
  list.Refresh(1, nullptr);
  const int count = static_cast<int>(list.GetNames().size());
  const int current = list.GetCurrent();
  // With none left (the last one was just deleted), showing the selected one makes the
  // first document of the kind.
  if (count > 0) {
    // Next and previous wrap around: with three rows, next from row 2 gives (2 + 1) % 3 = 0, and
    // previous from row 0 gives (0 + 3 - 1) % 3 = 2. Adding count keeps the remainder from going
    // negative at row 0.
    const int row = step == ListStep::kFirst  ? 0
                    : step == ListStep::kLast ? count - 1
                    : step == ListStep::kNext ? (current + 1) % count
                                              : (current + count - 1) % count;
    // Already at that end, so the document is not opened again. Next and previous have no such
    // test: with one row they show it again.
    if ((step == ListStep::kFirst || step == ListStep::kLast) && row == current) return;
    list.SelectRow(row);
  }
  if (&list == menuList_) {
    ShowSelectedMenu();
  } else {
    ShowSelectedPlan();
  }
}

void RZMealsDlg::StepWeek(long days) {
  // ShowCalendarDays refuses a week outside the calendars' range, and titles the new one.
  const long start = week_.start + days * kDay;
  ShowCalendarDays(start, start);
}

void RZMealsDlg::StepMonth(long days) {
  if (monthView_ == nullptr) return;
  // Moves the month view alone; the mini calendar and the week kept in week_ stay where they are.
  monthView_->SetDisplayDate(monthView_->GetDisplayDate() + days * kDay);
  monthView_->RepaintNow();
  titleText_ = RZFormatDate(monthView_->GetDisplayDate() + kWeek, kMonthFormat);
  UpdateData(false);
}

// Shown and enabled by display mode: the arrows, "Semaine" and "Mois".
void RZMealsDlg::UpdateNavigation() {
  const bool weeks = displayMode_ == kPlanShown && ShowsCalendarWeeks();
  const bool month = displayMode_ == kMonthShown;
  auto set = [&](unsigned id, bool shown, bool enabled) {
    if (CWnd* button = GetDlgItem(id)) {
      if (button->IsWindowVisible() != shown) button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
      if (button->IsWindowEnabled() != enabled) button->EnableWindow(enabled);
    }
  };
  for (unsigned id : {kMealsPrevious, kMealsNext, kMealsPreviousFour, kMealsNextFour}) set(id, weeks || month, weeks || month);
  set(kMealsWeek, weeks || month, month);
  set(kMealsMonth, weeks || month, weeks);
}

void RZMealsDlg::OnIdleUpdateCmdUI(bool disableIfNoHandler) {
  RZViewDialog::OnIdleUpdateCmdUI(disableIfNoHandler);
  UpdateNavigation();
}

bool RZMealsDlg::OnNeedToolTipText(AFXToolTipRequest& request) {
  if (request.id != kMealsNext && request.id != kMealsPrevious) return RZViewDialog::OnNeedToolTipText(request);
  // One line for the calendar, one for the menus, one for the meal plans.
  const std::string text = RZResources::Instance().LoadString(request.id + kToolTipStringOffset);
  std::size_t part = 0;
  if (displayMode_ == kMenuShown) {
    part = 1;
  } else if (displayMode_ == kPlanShown && planEditor_ != nullptr && !planEditor_->IsCalendarMode()) {
    part = 2;
  }
  const std::vector<std::string> parts = RZSplit(text, '\n');
  // A text with fewer lines than expected gives no tooltip instead of a wrong one.
  if (part >= parts.size()) return false;
  // Cut to 79 characters, which leaves room for the terminator.
  request.text = RZTruncateChars(parts[part], kToolTipChars - 1);
  return true;
}

void RZMealsDlg::ShowTabPage(int index) {
  if (tabs_->GetCurSel() != index) tabs_->SetCurSel(index);
}

// Fills the page brought forward the first time it is needed; a list that already has names is
// left alone.
void RZMealsDlg::OnTabChange() {
  RZDocumentList* list = CurrentList();
  if (list != nullptr && list->GetNames().empty()) {
    list->Refresh(0, nullptr);
    if (list->NeedsFirstDoc() != 0) {
      AFXPtrLock<RZObject> first;
      // Called for its effect: asking an empty list for its selected document makes the first one.
      // The result itself is not used.
      list->GetSelectedDoc(first);
    }
  }
  ShowTabPage(tabs_->GetCurSel());
}

// Null until the tabs exist. Any tab but the planning one counts as the menus.
RZDocumentList* RZMealsDlg::CurrentList() const {
  if (tabs_ == nullptr) return nullptr;
  return tabs_->GetCurSel() == kPlanningTab ? static_cast<RZDocumentList*>(mealList_) : menuList_;
}

bool RZMealsDlg::IsShowing(RZRTCObject* document) const {
  // The null test matters: in the month view EditedDocument is null too, and two nulls would
  // compare as equal.
  return document != nullptr && EditedDocument() == document;
}

// The document that Save as copies and that the show and add buttons compare with. The month view
// edits no document, so it gives null.
RZRTCObject* RZMealsDlg::EditedDocument() const {
  if (displayMode_ == kMenuShown) return menuView_->GetMenu();
  if (IsPlanShown() && planEditor_ != nullptr) return planEditor_->GetPlan();
  return nullptr;
}

// The source that Save days as meal plan reads its selection from: the month view or the plan
// editor, and null while a menu is shown or the part is missing.
RZDaySource* RZMealsDlg::ShownDays() const {
  if (displayMode_ == kMonthShown) return monthView_;
  return displayMode_ == kPlanShown ? planEditor_ : nullptr;
}

// Passes the question to the editor that is shown and returns its answer. With the month shown, or
// nothing, there is nothing to ask and the answer is 1.
int RZMealsDlg::QueryClose() {
  if (displayMode_ == kPlanShown && planEditor_ != nullptr) {
    return planEditor_->QueryClose();
  }
  if (displayMode_ != kMenuShown || menuView_ == nullptr) {
    return 1;
  }
  const int answer = menuView_->Validate();
  // The editor set the flag for its own query-close step; a later save tells the lists again.
  menuView_->ClearStateFlags(kValidating);
  return answer;
}

// --- Leaving ---

void RZMealsDlg::OnDestroy() {
  // A window that was never shown, or whose setup failed before the tabs, leaves the calendar and
  // the saved state as they were. This runs before the base class takes the window down, while the
  // lists and calendars can still be read.
  if (IsWindowVisible() && tabs_ != nullptr) {
    PurgeOldDays();
    SaveState();
  }
  if (attachedToPreferences_) {
    RZPreferences::Instance().Detach(this);
    attachedToPreferences_ = false;
  }
  RZViewDialog::OnDestroy();
}

void RZMealsDlg::PurgeOldDays() {
  const long keep = RZPreferences::Instance().GetCalendarDaysToKeep();
  // Keeping no day, or fewer, would take today's and the days to come: it keeps them all.
  if (keep <= 0 || !calendar_) return;
  // Counted in whole days: if today is day 20000 and 30 days are kept, the cut-off is 19970, so
  // day 19969 goes and day 19970 stays.
  const long cutOff = RZClock::Instance().Today() / kDay - keep;
  std::vector<long> old;
  for (long date : calendar_->GetDayDates()) {
    // Stopping at the first day to keep relies on the dates coming in ascending order.
    if (RZCalendar::DayNumber(date) >= cutOff) break;
    old.push_back(date);
  }
  if (old.empty()) return;
  // The dates were gathered first so that no day is deleted while the calendar's dates are being
  // walked. One commit then covers them all.
  for (long date : old) calendar_->DelDay(date);
  calendar_->Commit(0);
}

void RZMealsDlg::SaveState() {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  RZMealsState state;
  // Loads the earlier state first, so that fields not set below keep their values, such as the
  // selected cell when no day is selected. The result is ignored: without an earlier state the
  // defaults are written.
  factory.GetState(RZMealsState::kKey, state, RZMealsState::kMainWindow);
  if (miniCalendar_ != nullptr) {
    // Stored a week on, so that the date lies within the month shown and not in the leading days
    // of the one before: 27 January is saved as 3 February.
    state.firstDate = miniCalendar_->GetDisplayDate() + kWeek;
    state.currentDate = miniCalendar_->GetDate();
    state.daySelected = miniCalendar_->IsSelected(state.currentDate) ? 1 : 0;
    if (state.daySelected != 0) state.selectedCell = miniCalendar_->Find(state.currentDate);
  }
  state.displayMode = displayMode_;
  state.menuIndex = menuList_->GetListBox()->GetCurSel();
  state.planIndex = mealList_->GetListBox()->GetCurSel();
  state.tabIndex = tabs_->GetCurSel();
  state.flags = flags_;
  factory.SetState(RZMealsState::kKey, state, RZMealsState::kMainWindow);
}

// Hears from two sources: the calendar, whose changes repaint the mini calendar, and the
// preferences, of which the first weekday alone matters here.
void RZMealsDlg::Update(AFXChanged& notice) {
  if (notice.subject != nullptr && notice.subject == static_cast<AFXSubject*>(calendar_.Get())) {
    if (miniCalendar_ != nullptr) miniCalendar_->RepaintNow();
    return;
  }
  auto* changed = dynamic_cast<RZPrefsChanged*>(&notice);
  if (changed == nullptr) return;
  for (int i = 0; i < changed->GetChangedPrefIDCount(); ++i) {
    if (changed->GetChangedPrefID(i) == kPrefFirstWeekday) ApplyFirstWeekday();
  }
}

// Moves both calendars to the new first weekday while keeping the dates they show. Changing the
// weekday shifts the grid, so the dates and the selection are read before it and put back after.
void RZMealsDlg::ApplyFirstWeekday() {
  const int first = RZPreferences::Instance().GetFirstWeekday();
  if (miniCalendar_ != nullptr) {
    const long displayDate = miniCalendar_->GetDisplayDate();
    const long date = miniCalendar_->GetDate();
    const bool selected = miniCalendar_->IsSelected(date);
    miniCalendar_->SetWeekDayStart(first);
    miniCalendar_->SetDisplayDate(displayDate);
    miniCalendar_->SetDate(date);
    miniCalendar_->RepaintNow();
    // The cell is looked up again, since the same date now sits in another column.
    if (selected) miniCalendar_->SelectCell(miniCalendar_->Find(date));
    // Only calendar weeks are rebuilt: a meal plan shown stays as it is.
    if (displayMode_ == kPlanShown && ShowsCalendarWeeks()) {
      // The request goes through the message queue and reaches ShowCalendarDays, which works out
      // the week with the new first weekday.
      PostMessage(kMsgShowCalendarDays, static_cast<std::uintptr_t>(date), date);
    }
  }
  if (monthView_ != nullptr) {
    const long displayDate = monthView_->GetDisplayDate();
    monthView_->SetWeekDayStart(first);
    monthView_->SetDisplayDate(displayDate);
    monthView_->RepaintNow();
  }
}

// --- The document commands ---

// The menu bar's other commands go to the command layer first; the table below holds the
// document commands and the controls' notifications.
bool RZMealsDlg::OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) {
  // Code 0 is a command being carried out. Other codes, such as those of control notifications,
  // skip the command layer, and a command it handles never reaches the table.
  return (code == 0 && commands_->OnCmdMsg(id, code, cmdUI)) || RZViewDialog::OnCmdMsg(id, code, cmdUI);
}

int RZMealsDlg::AdjustToolbarPopup(CMenu* popup, int popupId) { return commands_->AdjustToolbarPopup(popup, popupId); }

const AFXCommandMap* RZMealsDlg::GetCommandMap() const {
  // Built on the first call and shared by all windows of this class, so it holds member pointers
  // and nothing of a single window. Ids not listed here fall through to the base class's map.
  static const AFXCommandTable<RZMealsDlg> table =
      AFXCommandTable<RZMealsDlg>(RZViewDialog::GetCommandMap())
          .OnRange(kCmdFileNew, kCmdFileNew, &RZMealsDlg::OnNew)
          .OnRange(kCmdNewDocument, kCmdNewDocument, &RZMealsDlg::OnNew)
          .OnRange(kCmdNewMenu, kCmdNewPlan, &RZMealsDlg::OnNew)
          .On(kCmdFileSave, &RZMealsDlg::OnSave)
          .On(kCmdFileSaveAs, &RZMealsDlg::OnSaveAs)
          .OnUpdate(kCmdFileSaveAs, &RZMealsDlg::OnUpdateSaveAs)
          .On(kCmdSaveDaysAsPlan, &RZMealsDlg::OnSaveDaysAsPlan)
          .OnUpdate(kCmdSaveDaysAsPlan, &RZMealsDlg::OnUpdateSaveDaysAsPlan)
          .On(kCmdDelete, &RZMealsDlg::OnDelete)
          .On(kCmdOpenSelection, &RZMealsDlg::OnOpenSelection)
          .On(kMealsShowButton, &RZMealsDlg::OnOpenSelection)
          .OnUpdate(kCmdOpenSelection, &RZMealsDlg::OnUpdateOpenSelection)
          .OnUpdate(kMealsShowButton, &RZMealsDlg::OnUpdateShowButton)
          .On(kMealsAddButton, &RZMealsDlg::OnAddButton)
          .OnUpdate(kMealsAddButton, &RZMealsDlg::OnUpdateAddButton)
          .OnNotify(kMealsTabs, TCN_SELCHANGE, &RZMealsDlg::OnTabChange)
          .OnNotify(kMealsMiniFrame, AFXCalendarCtrl::kNotifyDayChosen, &RZMealsDlg::OnMiniDayChosen)
          .On(kMealsWeek, &RZMealsDlg::OnWeek)
          .On(kMealsMonth, &RZMealsDlg::ShowMonth)
          .On(kMealsShowCalendar, &RZMealsDlg::ShowMonth)
          .On(kMealsMiniPrevious, &RZMealsDlg::OnMiniPrevious)
          .On(kMealsMiniNext, &RZMealsDlg::OnMiniNext)
          .On(kMealsPrevious, &RZMealsDlg::OnPrevious)
          .On(kMealsNext, &RZMealsDlg::OnNext)
          .On(kMealsPreviousFour, &RZMealsDlg::OnPreviousFour)
          .On(kMealsNextFour, &RZMealsDlg::OnNextFour);
  return &table;
}

// Makes an empty document and opens it. The menu and plan commands name the kind themselves; the
// two general ones take it from what is shown, so in the month view the tab decides.
void RZMealsDlg::OnNew(unsigned id) {
  bool plan = id == kCmdNewPlan;
  if (id == kCmdFileNew || id == kCmdNewDocument) {
    plan = displayMode_ == kPlanShown || (displayMode_ == kMonthShown && tabs_->GetCurSel() == kPlanningTab);
  }
  // The editor is emptied before anything is created, so a refusal leaves no stray document
  // behind.
  if (plan ? !ClosePlanEditor() : !CloseMenuEditor()) return;
  const RTCTag kind = plan ? kMealplanTag : kMenuTag;
  const std::string name =
      RZNewDocumentName(plan ? kNewPlanPrefix : kNewMenuPrefix, RZWorldMap::Instance().GetDocNames(kind));
  if (!RZCreateTitledDocument(kind, name)) return;
  // The page is switched to only now: shown with no document of its kind, it would make a
  // first one of its own and take the new name.
  const int tab = plan ? kPlanningTab : kMenusTab;
  if (tabs_->GetCurSel() != tab) ShowTabPage(tab);
  RZDocumentList* list = plan ? static_cast<RZDocumentList*>(mealList_) : menuList_;
  // Passing the name lets the list select the new document, which the show call below then opens.
  list->Refresh(0, name.c_str());
  if (plan) {
    ShowSelectedPlan();
  } else {
    ShowSelectedMenu();
  }
  // The history is shared by the editors, so it is emptied to keep undo from reaching back to the
  // previous document.
  FlushCommandLists();
}

// Saves through the editor that is shown; in the month view it does nothing. The wait cursor lasts
// until the method returns.
void RZMealsDlg::OnSave() {
  AFXWaitCursor wait;
  if (displayMode_ == kMenuShown) {
    menuView_->Save();
  } else if (displayMode_ == kPlanShown && planEditor_ != nullptr) {
    planEditor_->SavePlan();
  }
}

// Copies the document held by the editor into a new one under the chosen name. The editor stays on
// the original, and only the list learns of the copy.
void RZMealsDlg::OnSaveAs() {
  RZRTCObject* source = EditedDocument();
  if (source == nullptr) return;
  const bool menu = displayMode_ == kMenuShown;
  const RTCTag kind = menu ? kMenuTag : kMealplanTag;
  const std::string title = menu ? RZResources::Instance().LoadString(kStrSaveMenuAs) : kSavePlanAsTitle;
  RZSaveAsDlg dialog(kind, "", title, this);
  if (dialog.DoModal() != IDOK) return;
  AFXPtrLock<RZRTCObject> copy =
      RZObjectFactory::Instance().CreateDoc(kind, dialog.GetObjName(), dialog.GetFileName(), dialog.GetCollectionId());
  if (!copy) return;
  if (const RTCPropertyList* properties = source->GetPropertyList()) {
    CopyPropertyList(copy->EditPropertyList(), *properties);
    copy->Changed();
  }
  // Set after the properties are copied, so nothing taken over from the source can replace the new
  // name.
  RZSetDocumentTitle(copy, dialog.GetObjName());
  copy->Commit(0);
  (menu ? static_cast<RZDocumentList*>(menuList_) : mealList_)->Refresh(1, nullptr);
}

void RZMealsDlg::OnUpdateSaveAs(AFXCmdUI* cmdUI) {
  // Only a document held by its editor can be copied: none shown would copy nothing.
  cmdUI->Enable(EditedDocument() != nullptr);
}

void RZMealsDlg::OnSaveDaysAsPlan() {
  RZSaveAsDlg dialog(kMealplanTag, "", kSaveDaysTitle, this);
  if (dialog.DoModal() == IDOK) {
    AFXPtrLock<RZRTCObject> created = RZCreateTitledDocument(kMealplanTag, dialog.GetObjName(), dialog.GetFileName(),
                                                             dialog.GetCollectionId());
    auto* plan = dynamic_cast<RZPlanner*>(created.Get());
    RZDaySource* days = ShownDays();
    if (plan != nullptr && days != nullptr) {
      for (const auto& section : days->GetSelectedDays()) {
        // The position in the section picks the plan's day, not the calendar date: 4, 5 and 6
        // March become days 0, 1 and 2. A day without properties is skipped but keeps its
        // position, so the days after it do not move up.
        for (std::size_t i = 0; i < section.size(); ++i) {
          const RTCPropertyList* properties = section[i]->GetPropertyList();
          if (properties == nullptr) continue;
          AFXPtrLock<RZDay> day = plan->GetDay(static_cast<unsigned>(i));
          CopyPropertyList(day->EditPropertyList(), *properties);
          day->Changed();
        }
      }
      // One commit after the loop saves the days together.
      plan->Commit(0);
    }
  }
  mealList_->Refresh(1, nullptr);
}

// Counts the meals of the selected days, as a plan made from days without any would be empty. One
// meal in one day is enough to enable the command.
void RZMealsDlg::OnUpdateSaveDaysAsPlan(AFXCmdUI* cmdUI) {
  RZDaySource* days = ShownDays();
  int meals = 0;
  if (days != nullptr) {
    for (const auto& section : days->GetSelectedDays()) {
      for (const AFXPtrLock<RZDay>& day : section) meals += day->GetMenuCount();
    }
  }
  cmdUI->Enable(meals > 0);
}

void RZMealsDlg::OnDelete() {
  AFXWaitCursor wait;
  // The list on screen decides which kind is deleted, not the document in the editor.
  if (menuList_->IsWindowVisible()) {
    menuList_->DeleteSelected(-1);
  } else if (mealList_->IsWindowVisible()) {
    mealList_->DeleteSelected(-1);
  }
}

// Goes by the tab in front and not by the display mode, so a plan can be opened while a menu is
// shown. The menu command and the button under the lists both end here.
void RZMealsDlg::OnOpenSelection() {
  if (tabs_->GetCurSel() == kPlanningTab) {
    ShowSelectedPlan();
  } else {
    ShowSelectedMenu();
  }
}

void RZMealsDlg::OnUpdateShowButton(AFXCmdUI* cmdUI) {
  const bool planning = tabs_->GetCurSel() == kPlanningTab;
  RZDocumentList* list = CurrentList();
  cmdUI->SetText(RZResources::Instance().LoadString(planning ? kStrShowPlan : kStrShowMenu));
  // Showing the document shown already would only ask to save it. A row whose document
  // went is shown by making it again.
  const RZRTCObject* shown = planning ? (IsPlanShown() ? EditedDocument() : nullptr)
                                      : (IsMenuShown() ? EditedDocument() : nullptr);
  std::string name;
  const bool selected = !list->GetNames().empty() && list->GetSelectedName(name);
  // FindSelectedDoc gives nothing for a row whose document went; that differs from the one shown,
  // so the button stays enabled.
  cmdUI->Enable(selected && (shown == nullptr || list->FindSelectedDoc().Get() != shown));
}

// Adds the selected menu or plan to the plan or weeks being edited, or to the calendar through the
// month view. The row's name is turned into a reference and then into the document, and the lock
// holds it until it has been added.
void RZMealsDlg::OnAddButton() {
  if (displayMode_ != kPlanShown && displayMode_ != kMonthShown) return;
  RZDocumentList* list = CurrentList();
  std::string name;
  RZPersistentReference reference;
  if (!list->GetSelectedName(name) || RZWorldMap::Instance().GetDocReference(list->GetKind(), name, reference) == 0) {
    return;
  }
  const AFXPtrLock<RZObject> document = reference.Dereference();
  // At most one of the two applies. If the document cannot be had, both are null and nothing is
  // added.
  auto* menu = dynamic_cast<RZMenu*>(document.Get());
  auto* plan = dynamic_cast<RZPlanner*>(document.Get());
  if (displayMode_ == kPlanShown && planEditor_ != nullptr) {
    if (menu != nullptr) planEditor_->AddMenu(menu);
    if (plan != nullptr) planEditor_->AddPlan(plan);
  } else if (displayMode_ == kMonthShown && monthView_ != nullptr) {
    if (menu != nullptr) monthView_->AddMenuToCalendar(menu);
    if (plan != nullptr) monthView_->AddPlanToCalendar(plan);
  }
}

void RZMealsDlg::OnUpdateAddButton(AFXCmdUI* cmdUI) {
  const bool planning = tabs_->GetCurSel() == kPlanningTab;
  RZDocumentList* list = CurrentList();
  cmdUI->SetText(RZResources::Instance().LoadString(planning ? kStrAddPlan : kStrAddMenu));
  std::string name;
  bool enable = displayMode_ != kMenuShown && displayMode_ != kNothing && list->GetSelectedName(name);
  // A plan is not added to itself.
  if (enable && planning && IsPlanShown()) {
    const AFXPtrLock<RZRTCObject> selected = list->FindSelectedDoc();
    // A row whose document cannot be found is not the plan being edited, so the button stays
    // enabled for it.
    enable = !selected || selected.Get() != EditedDocument();
  }
  cmdUI->Enable(enable);
}

void RZMealsDlg::OnUpdateOpenSelection(AFXCmdUI* cmdUI) {
  cmdUI->Enable(true);
  cmdUI->SetText(RZResources::Instance().LoadString(tabs_->GetCurSel() == kPlanningTab ? kStrOpenPlan : kStrOpenMenu));
}

// --- News of the editors ---

void RZMealsDlg::NotifyMenusChanged(const char* /*title*/) { RZWorldMap::Instance().BroadcastChanged(kMenuTag); }

void RZMealsDlg::NotifyPlansChanged(const char* /*title*/) { RZWorldMap::Instance().BroadcastChanged(kMealplanTag); }

// Changes the text of one row in place, so the list need not be filled again for a new name.
void RZMealsDlg::RenameMenuEntry(const std::string& oldName, const std::string& newName) {
  menuList_->RenameRow(oldName, newName);
}

void RZMealsDlg::RenamePlanEntry(const std::string& oldName, const std::string& newName) {
  mealList_->RenameRow(oldName, newName);
}

void RZMealsDlg::MenuSaved(const std::string& title) { NotifyMenusChanged(title.c_str()); }

void RZMealsDlg::PlanSaved(const std::string& title) { NotifyPlansChanged(title.c_str()); }

// Takes the new name first, while RenameMenuEntry takes the old one first, so the arguments change
// places here.
void RZMealsDlg::MenuRenamed(const std::string& newTitle, const std::string& oldName) {
  RenameMenuEntry(oldName, newTitle);
}

AFXBrush* RZMealsDlg::OnCtlColor(CDC* dc, CWnd* control, unsigned kind) {
  // The brush is a member because the control goes on painting with it after this call has
  // returned.
  return kind == CTLCOLOR_EDIT ? RZAnswerEditColors(dc, editBrush_) : RZViewDialog::OnCtlColor(dc, control, kind);
}
