/*
 * Runs the editor window around the meal-plan table: the title field, the column captions with
 * their pictures, the quantity button, and the saving of the plan. OpenDocument settles unsaved
 * changes, fills the list of shown days and only then gives the document to the table, which
 * builds its rows from that list. The title travels between field and plan through `titleText_`,
 * which UpdateData moves in either direction. Leaving a plan goes through CarryOut, which saves,
 * reverts or stays according to the answer. In calendar mode the title and button are hidden and
 * the days come from outside.
 */
#include "plan/RZWeekViewDlg.h"

#include <memory>
#include <tuple>

#include "dialogs/RZDialogFonts.h"
#include "dialogs/RZSaveQuestion.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuViewOwner.h"
#include "observe/AFXChanged.h"
#include "plan/RZListTable.h"
#include "resources/TableResources.h"
#include "resources/WeekViewResources.h"

RZWeekViewDlg::RZWeekViewDlg(CWnd* parent) : Base(kWeekViewDialog, parent) { document_.SetClient(this); }

RZWeekViewDlg::~RZWeekViewDlg() = default;

RZListTable* RZWeekViewDlg::GetTable() const { return table_; }

RZPlanner* RZWeekViewDlg::GetPlan() const { return dynamic_cast<RZPlanner*>(document_.Get()); }

// Keeps a bare pointer that this dialog does not delete, and returns the earlier one to the
// caller.
RZMenuViewOwner* RZWeekViewDlg::SetMealsWindow(RZMenuViewOwner* window) {
  RZMenuViewOwner* previous = mealsWindow_;
  mealsWindow_ = window;
  return previous;
}

// --- Setting up ---

int RZWeekViewDlg::OnCreate(const AFXCreateParams& params) {
  tips_.Create(this);
  return Base::OnCreate(params);
}

bool RZWeekViewDlg::OnInitDialog() {
  Base::OnInitDialog();
  // A picture that does not load leaves its place empty; its tip still shows there.
  (void)linesPicture_.LoadFromResource(kWeekViewLinesPicture);
  (void)servingsPicture_.LoadFromResource(kWeekViewServingsPicture);
  // One undo history for the whole editor: the table records into it.
  CreateCommandLists();
  // The small rectangle is only a start: SetLayout attaches the table to the window's edges below.
  table_ = RZListTable::Create<RZBorder<RZListTable>>(CRect(0, 0, 10, 10), this, 0);
  if (table_ != nullptr) table_->SetDayPicker(dayPicker_);
  PrepareControls();
  SetLayout();
  UpdateData(false);
  return true;
}

void RZWeekViewDlg::PrepareControls() {
  RZPreferences& prefs = RZPreferences::Instance();
  SetBackgroundColor(AFXPreferredColor(kPrefBackgroundColor));
  RZSetControlFonts(*this,
                    {kWeekViewTitleLabel, kWeekViewTitle, kWeekViewTimeLabel, kWeekViewKindLabel, kWeekViewItemLabel,
                     kWeekViewServingsLabel},
                    kPrefDisplayFont);
  RZSetControlFonts(*this, {kWeekViewQuantityButton}, kPrefButtonFont);
  for (unsigned id : {kWeekViewTitleLabel, kWeekViewTimeLabel, kWeekViewKindLabel, kWeekViewItemLabel,
                      kWeekViewServingsLabel}) {
    if (auto* label = dynamic_cast<AFXStatic*>(GetDlgItem(id))) {
      label->SetTextColor(prefs.GetColor(kPrefLabelTextColor));
    }
  }
  if (auto* title = dynamic_cast<RZRichEdit*>(GetDlgItem(kWeekViewTitle))) {
    title->SetBackgroundColor(prefs.GetColor(kPrefBackgroundColor));
    // Typed titles are held to kTitleChars characters by the control itself.
    title->LimitText(kTitleChars);
  }
}

void RZWeekViewDlg::SetLayout() {
  CWnd* titleLabel = GetDlgItem(kWeekViewTitleLabel);
  CWnd* title = GetDlgItem(kWeekViewTitle);
  CWnd* button = GetDlgItem(kWeekViewQuantityButton);
  CWnd* itemLabel = GetDlgItem(kWeekViewItemLabel);
  CWnd* servingsLabel = GetDlgItem(kWeekViewServingsLabel);
  // Nothing is attached unless every control exists, the table included, since the edges below
  // refer to one another.
  for (CWnd* control : {titleLabel, title, button, itemLabel, servingsLabel, static_cast<CWnd*>(table_)}) {
    if (control == nullptr) {
      return;
    }
  }
  // Sizes are read from the controls as they stand, so fixed ones keep their size when the layout
  // is set again.
  auto width = [](CWnd* control) { return control->GetRectInParent().Width(); };
  auto height = [](CWnd* control) { return control->GetRectInParent().Height(); };
  using E = AFXEdge;
  // In calendar mode the header is hidden and the column captions move up to the top.
  const bool header = calendarMode_ == 0;

  AttachEdge(titleLabel, E::kLeft, nullptr, E::kLeft, 5);
  SetFixedWidth(titleLabel, width(titleLabel));
  AttachEdge(titleLabel, E::kTop, nullptr, E::kTop, 8);
  SetFixedHeight(titleLabel, height(titleLabel));

  AttachEdge(button, E::kRight, nullptr, E::kRight, -5);
  SetFixedWidth(button, width(button));
  AttachEdge(button, E::kTop, nullptr, E::kTop, 5);
  SetFixedHeight(button, height(button));

  // The title takes whatever width is left between its label and the button.
  AttachEdge(title, E::kLeft, titleLabel, E::kRight, 5);
  AttachEdge(title, E::kRight, button, E::kLeft, -8);
  AttachEdge(title, E::kTop, nullptr, E::kTop, 5);
  SetFixedHeight(title, height(title));

  // The captions stand over the text and servings columns of the table.
  const int captionTop = header ? 10 + height(title) : 5;
  // The left offset is the table's margin of 5 plus the four fixed columns before the text. With a
  // title 20 high, the captions start at 30, five below its bottom edge at 25; without the header
  // they start at 5.
  AttachEdge(itemLabel, E::kLeft, nullptr, E::kLeft,
             5 + RZListTable::kPopupWidth + RZListTable::kNumberWidth + RZListTable::kTimeWidth + RZListTable::kKindWidth);
  SetFixedWidth(itemLabel, width(itemLabel));
  AttachEdge(itemLabel, E::kTop, nullptr, E::kTop, captionTop);
  SetFixedHeight(itemLabel, height(itemLabel));

  // Held to the right edge like the table, because the servings column is the last and the text
  // column before it takes up any change in width.
  AttachEdge(servingsLabel, E::kRight, nullptr, E::kRight, -5);
  SetFixedWidth(servingsLabel, width(servingsLabel));
  AttachEdge(servingsLabel, E::kTop, nullptr, E::kTop, captionTop);
  SetFixedHeight(servingsLabel, height(servingsLabel));

  AttachEdge(table_, E::kLeft, nullptr, E::kLeft, 5);
  AttachEdge(table_, E::kRight, nullptr, E::kRight, -5);
  // Hanging from the caption rather than the window, the table moves up with it in calendar mode.
  AttachEdge(table_, E::kTop, itemLabel, E::kBottom, 3);
  AttachEdge(table_, E::kBottom, nullptr, E::kBottom, -5);
  RecalcLayout();
}

void RZWeekViewDlg::SetCalendarMode(bool calendar) {
  // Stored before SetLayout, which reads it to place the captions.
  calendarMode_ = calendar ? 1 : 0;
  for (unsigned id : {kWeekViewTitleLabel, kWeekViewTitle, kWeekViewQuantityButton}) {
    if (CWnd* control = GetDlgItem(id)) {
      control->ShowWindow(calendar ? SW_HIDE : SW_SHOW);
    }
  }
  SetLayout();
}

// The picture's place is 3 to the left of the caption and centred on its height. A caption at left
// 200, top 30 and 14 high gives a 16 by 16 picture the columns 181 to 197 and the rows 29 to 45.
// Without the label the rectangle is empty, and OnPaint passes it over.
CRect RZWeekViewDlg::PicturePlace(unsigned labelId, const AfxCanvas& picture) {
  CWnd* label = GetDlgItem(labelId);
  if (label == nullptr) {
    return CRect();
  }
  const CRect caption = label->GetRectInParent();
  const int width = picture.IsValid() ? picture.GetWidth() : kPictureSize;
  const int height = picture.IsValid() ? picture.GetHeight() : kPictureSize;
  const int top = caption.top + (caption.Height() - height) / 2;
  return CRect(caption.left - width - 3, top, caption.left - 3, top + height);
}

void RZWeekViewDlg::OnPaint(CDC& dc) {
  Base::OnPaint(dc);
  const RZPreferences& prefs = RZPreferences::Instance();
  // The tools are rebuilt at each paint, because their places follow the layout; without the
  // removal they would pile up. The preferences are read here too, so a change shows from the next
  // paint on.
  tips_.RemoveAllTools();
  // The preference says "off", so 0 turns the tips on.
  tips_.Activate(prefs.GetInteger(kPrefTooltipsOff) == 0);
  tips_.SetDelayTime(static_cast<int>(prefs.GetInteger(kPrefTooltipDelay)));
  RZResources& resources = RZResources::Instance();
  const std::tuple<unsigned, const AfxCanvas*, unsigned, unsigned> pictures[] = {
      {kWeekViewItemLabel, &linesPicture_, kWeekViewLinesTool, kStrWeekViewLinesTip},
      {kWeekViewServingsLabel, &servingsPicture_, kWeekViewServingsTool, kStrWeekViewServingsTip}};
  for (const auto& [labelId, picture, toolId, tipId] : pictures) {
    const CRect place = PicturePlace(labelId, *picture);
    if (place.IsRectEmpty()) continue;
    picture->Draw(dc, place.TopLeft());
    tips_.AddTool(this, toolId, place, resources.LoadString(tipId));
  }
}

bool RZWeekViewDlg::PreTranslateMessage(const AFXMessage& message) {
  // Relayed before the base class, which may use the message up.
  tips_.RelayEvent(message, this);
  return Base::PreTranslateMessage(message);
}

// UpdateData(true) brings the field into `titleText_`, UpdateData(false) writes it back to the
// field.
void RZWeekViewDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kWeekViewTitle, titleText_); }

const AFXCommandMap* RZWeekViewDlg::GetCommandMap() const {
  // Built on the first call and shared by all dialogs of this class; it extends the base class's
  // map.
  static const AFXCommandTable<RZWeekViewDlg> table =
      AFXCommandTable<RZWeekViewDlg>(Base::GetCommandMap())
          .OnNotify(kWeekViewTitle, EN_CHANGE, &RZWeekViewDlg::OnTitleChanged)
          .OnNotify(kWeekViewTitle, EN_KILLFOCUS, &RZWeekViewDlg::OnTitleKillFocus)
          .On(kWeekViewQuantityButton, &RZWeekViewDlg::OnQuantityButton)
          .OnUpdate(kWeekViewQuantityButton, &RZWeekViewDlg::OnUpdateQuantityButton);
  return &table;
}

AFXBrush* RZWeekViewDlg::OnCtlColor(CDC* dc, CWnd* control, unsigned kind) {
  return kind == CTLCOLOR_EDIT ? RZAnswerEditColors(dc, editBrush_) : Base::OnCtlColor(dc, control, kind);
}

// --- Documents ---

int RZWeekViewDlg::OpenDocument(RZRTCObject* document) {
  if (GetPlan() != nullptr) {
    CloseEditor();
  }
  // Opening the same document again asks nothing. A Cancel or a failed save returns 0 with the old
  // document still in place.
  if (document != document_.Get() && IsModified() && !CarryOut(AskToSave())) {
    return 0;
  }
  if (document == nullptr) {
    if (table_ != nullptr) table_->SetVScrollPos(0);
    days_.Clear();
  }
  // Has to be worked out before `document_` is assigned, or it would always be true.
  const bool same = document == document_.Get();
  document_ = document;
  // A document that is not a plan leaves the list alone; its days are set through InsertDay and
  // ReplaceDay.
  if (auto* plan = dynamic_cast<RZPlanner*>(document)) {
    LoadPlan(*plan);
  }
  if (table_ != nullptr) {
    table_->SetDocument(document);
    // The same document again: its days were loaded anew, so its rows are too.
    if (same) table_->FillRows();
  }
  return 1;
}

void RZWeekViewDlg::LoadPlan(RZPlanner& plan) {
  if (plan.GetTitle().empty()) {
    // A plan without a title takes its name, in the plan itself and not just in the field.
    plan.SetTitle(plan.GetName());
  }
  titleText_ = plan.GetTitle();
  days_.Clear();
  for (int i = 0; i < plan.GetLastDay(); ++i) {
    days_.Insert(-1, plan.GetDay(static_cast<unsigned>(i)).Get());
  }
  UpdateData(false);
}

void RZWeekViewDlg::RefreshTitle() {
  if (RZPlanner* plan = GetPlan()) {
    titleText_ = plan->GetTitle();
    UpdateData(false);
  }
}

void RZWeekViewDlg::ClearDays() { days_.Clear(); }
void RZWeekViewDlg::ReplaceDay(unsigned i, RZDay* day) {
  // Checked here because RZShownDays::Replace requires an existing entry.
  if (i < days_.GetCount()) days_.Replace(i, day);
}
void RZWeekViewDlg::InsertDay(int i, RZDay* day) { days_.Insert(i, day); }
AFXPtrLock<RZDay> RZWeekViewDlg::GetDay(unsigned i) const { return days_.Get(i); }
void RZWeekViewDlg::RemoveDays(unsigned first, unsigned last) { days_.Remove(first, last); }
unsigned RZWeekViewDlg::GetDayCount() const { return days_.GetCount(); }

// --- Title ---

void RZWeekViewDlg::OnTitleChanged() {
  RZPlanner* plan = GetPlan();
  if (plan == nullptr) {
    return;
  }
  UpdateData(true);
  // Writing the field from code can raise this notification as well; the text then equals the
  // plan's title, and no notice goes out.
  if (titleText_ != plan->GetTitle()) {
    plan->SetTitle(titleText_);
    RZPlanInfoChanged notice;
    // Names this editor's own lock as the source of the change.
    notice.origin = &document_;
    plan->Notify(notice);
  }
}

void RZWeekViewDlg::OnTitleKillFocus() {
  UpdateData(true);
  Invalidate();
}

// Brings the plan's title up to date with the field; Save calls it before the plan is stored.
void RZWeekViewDlg::ApplyTitle() {
  RZPlanner* plan = GetPlan();
  if (plan == nullptr) {
    return;
  }
  UpdateData(true);
  if (titleText_.empty()) {
    // An emptied title gives the plan its stored name back, and the field shows it.
    titleText_ = plan->GetName();
    SetDlgItemText(kWeekViewTitle, titleText_);
  }
  plan->SetTitle(titleText_);
}

// --- Notices ---

void RZWeekViewDlg::Update(AFXChanged& notice) {
  // The document is going away, so the entries for its days are dropped along with it.
  if (dynamic_cast<RZRTCObjectUnregister*>(&notice) != nullptr) {
    days_.Clear();
    document_ = nullptr;
  } else if (dynamic_cast<RZPlanInfoChanged*>(&notice) != nullptr) {
    RefreshTitle();
  }
}

int RZWeekViewDlg::IsEditing(AFXSubject* subject) {
  // Without the null test, a null subject would match an editor that has no document. The cast
  // compares both as AFXSubject, whose address may differ from that of the whole object.
  return document_.Get() != nullptr && subject == static_cast<AFXSubject*>(document_.Get()) ? 1 : 0;
}

void RZWeekViewDlg::SetStateFlags(unsigned bits) {
  if (mealsWindow_ != nullptr) {
    // Bits are added to those already set; none is taken off here.
    mealsWindow_->SetStateFlags(mealsWindow_->GetStateFlags() | bits);
  }
}

CWnd* RZWeekViewDlg::GetQuantityButton() { return GetDlgItem(kWeekViewQuantityButton); }

// --- The quantity button: the quantity of an ingredient line, else the servings ---

void RZWeekViewDlg::OnUpdateQuantityButton(AFXCmdUI* cmdUI) {
  RZResources& resources = RZResources::Instance();
  // Quantity comes first and servings are asked about only when it is not possible. With neither,
  // the button reads as servings and is disabled. OnQuantityButton tests in the same order, so it
  // does what the caption says.
  const bool quantity = table_ != nullptr && table_->CanEditIngredientQuantity();
  const bool servings = !quantity && table_ != nullptr && table_->CanSetServings();
  cmdUI->SetText(resources.LoadString(quantity ? kStrSetQuantity : kStrSetServings));
  cmdUI->Enable(quantity || servings);
}

void RZWeekViewDlg::OnQuantityButton() {
  if (table_ == nullptr) {
    return;
  }
  if (table_->CanEditIngredientQuantity()) {
    table_->EditIngredientQuantity();
  } else if (table_->CanSetServings()) {
    table_->EditServings();
  }
}

// --- Leaving a plan ---

bool RZWeekViewDlg::IsModified() {
  RZPlanner* plan = GetPlan();
  // A plan that is also being edited elsewhere does not count as modified here, so leaving this
  // window asks nothing about it.
  return plan != nullptr && plan->IsEditedElsewhere(&document_) == 0 && plan->IsModified();
}

int RZWeekViewDlg::AskToSave() {
  RZPlanner* plan = GetPlan();
  // Without a plan the answer is Yes, which CarryOut turns into a Save that has nothing to do and
  // succeeds.
  return plan != nullptr ? RZSaveQuestion::Ask(*plan, plan->GetTitle()) : IDYES;
}

void RZWeekViewDlg::CloseEditor() {
  if (table_ != nullptr) {
    // Cells count from 1, so (0, 0) is no cell and takes the editor off the table.
    table_->MoveEditor(AFXCell(0, 0));
    table_->UnselectAllCells();
  }
}

// Acts on the answer to a save question and returns whether the plan may be left. Cancel stays,
// Yes depends on Save, and any other answer reverts the plan, which therefore must exist; the
// callers get such an answer only with a plan open.
bool RZWeekViewDlg::CarryOut(int answer) {
  if (answer == IDCANCEL) {
    return false;
  }
  if (answer == IDYES) {
    return Save() != 0;
  }
  // What stays on screen is what is stored: the plan is read back, and its title with it.
  RZPlanner* plan = GetPlan();
  if (!RZSaveQuestion::Succeeded(plan, plan->Revert())) {
    return false;
  }
  RefreshTitle();
  // Reverting may change the number of days, so the list follows the plan before the table fills
  // its rows from it.
  days_.FollowPlan(*plan);
  if (table_ != nullptr) table_->FillRows();
  return true;
}

int RZWeekViewDlg::QueryClose() {
  // A hidden editor never holds up closing.
  if (!IsWindowVisible()) {
    return 1;
  }
  UpdateData(true);
  // Set before the question, because Save looks at this flag and then does not report the plan as
  // saved to the meals window.
  SetStateFlags(RZMenuViewOwner::kValidating);
  if (!IsModified()) {
    return 1;
  }
  return CarryOut(AskToSave()) ? 1 : 0;
}

// Hides the window and returns 1, or returns 0 and leaves it showing when the person cancels or
// the plan cannot be saved or reverted. A forced close also deals with a hidden editor.
int RZWeekViewDlg::Close(bool forced) {
  if (!IsWindowVisible() && !forced) {
    return 1;
  }
  CloseEditor();
  RZPlanner* plan = GetPlan();
  // A forced close asks the plan itself, so changes count even when it is also being edited
  // elsewhere.
  if (plan != nullptr && (forced ? plan->IsModified() : IsModified())) {
    int answer = IDYES;
    // When forced, a plan with status 0 is saved without a question; any other status leaves the
    // choice to AskCannotSave.
    if (!forced) {
      answer = AskToSave();
    } else if (plan->GetStatus() != 0) {
      answer = RZSaveQuestion::AskCannotSave(plan->GetTitle());
    }
    if (!CarryOut(answer)) {
      return 0;
    }
  }
  ShowWindow(SW_HIDE);
  return 1;
}

int RZWeekViewDlg::Save() {
  UpdateData(true);
  RZPlanner* plan = GetPlan();
  // Nothing to save counts as success, so callers can go on.
  if (plan == nullptr || !plan->IsModified()) {
    return 1;
  }
  // Before the plan is stored, so that an emptied title is already replaced by the name, and
  // `titleText_` below is the title that was saved.
  ApplyTitle();
  if (!RZSaveQuestion::Succeeded(plan, plan->Save())) {
    return 0;
  }
  // Reported only for a save outside QueryClose's check, which raises the flag.
  if (mealsWindow_ != nullptr && (mealsWindow_->GetStateFlags() & RZMenuViewOwner::kValidating) == 0) {
    mealsWindow_->PlanSaved(titleText_);
  }
  return 1;
}
