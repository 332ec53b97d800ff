/*
 * Runs the editor of one menu: header fields, course box, line table and picture, all working on
 * the menu held in menu_. What the user types goes through UpdateData into text members, from
 * there into the menu, and Announce then tells the menu's other observers; their notices come back
 * through Update, which refreshes the fields. Rows selected in the table become the selection
 * handed to the host's services. Leaving a menu goes through CanSwitch, Validate or Close, which
 * share the save question and end in Save or Revert. OnInitDialog has to build the controls before
 * their layout.
 */
#include "menu/RZMenuView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "clipboard/RZClipboardFormats.h"
#include "dialogs/RZCourseNames.h"
#include "dialogs/RZDialogFonts.h"
#include "dialogs/RZSaveQuestion.h"
#include "host/model/RTCRCPtr.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/controls/AFXBitmapButton.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuViewOwner.h"
#include "observe/AFXChanged.h"
#include "resources/MenuViewResources.h"
#include "resources/TableResources.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSelection.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZAddToProtocol.h"
#include "services/RZRunService.h"
#include "servings/RZRecipeScaling.h"

namespace {

// The standard decimal conversion: leading blanks and a sign allowed, stops at the first
// other character, no digits give 0; out-of-range values are clamped.
int ToServings(const std::string& text) {
  // "12 guests" gives 12, an empty field 0 and "-3" gives -3; no lower limit is applied.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // Where long is wider than int, the clamp keeps the cast from wrapping: 3000000000 becomes
  // 2147483647.
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The size of a label's text on one line, in the label's font.
CSize TextSize(CWnd* label) {
  CDC dc;
  // The font has to be selected before measuring; a window that is not an AFXControl is measured
  // in the font the context starts with.
  if (const auto* control = dynamic_cast<const AFXControl*>(label)) {
    dc.SelectObject(control->GetFont());
  }
  return dc.GetTextExtent(label->GetWindowText());
}

// Half of what the border of a bordered field takes from its height (or width).
int HalfBorder(CWnd* field) {
  // Other windows, and null, fail the cast and give 0. The division rounds down, so a border size
  // of 5 gives 2.
  const auto* bordered = dynamic_cast<const RZBorder<RZRichEdit>*>(field);
  return bordered != nullptr ? bordered->GetBorderSize().cy / 2 : 0;
}

}  // namespace

RZMenuView::RZMenuView(CWnd* parent) : Base(kMenuViewDialog, parent), courseNames_(RZLoadCourseNames()) {
  menu_.SetClient(this);
}

RZMenuView::~RZMenuView() = default;

// Hands back the window set before, so that a caller can restore it. Null is accepted: the uses of
// mealsWindow_ here test for it.
RZMenuViewOwner* RZMenuView::SetMealsWindow(RZMenuViewOwner* window) {
  RZMenuViewOwner* previous = mealsWindow_;
  mealsWindow_ = window;
  return previous;
}

// menu_ changes first because the refreshes read the menu through it. Nothing is asked about
// unsaved changes of the menu being left; that is CanSwitch's part, before this call. With null,
// RefreshHeader returns early and the header fields keep their last text.
void RZMenuView::SetMenu(RZMenu* menu) {
  menu_ = menu;
  RefreshHeader();
  RefreshMedia();
  if (table_ != nullptr) {
    table_->SetDocument(menu);
  }
}

RZMenu* RZMenuView::GetMenu() const { return dynamic_cast<RZMenu*>(menu_.Get()); }

RZMenuTable* RZMenuView::GetTable() const { return table_; }

// Copies the menu into the text members, which UpdateData(false) then writes to the controls; the
// course box is set directly, as it takes no part in the data exchange.
void RZMenuView::RefreshHeader() {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  titleText_ = menu->GetTitle();
  servingsText_ = std::to_string(menu->GetServings());
  notesText_ = menu->GetNotes();
  if (courseBox_ != nullptr) {
    courseBox_->SetCurSel(menu->GetCourse());
  }
  UpdateData(false);
}

// Adds the bits to those already set: flags 6 with bits 1 become 7. ClearStateFlags is the reverse
// and leaves the other bits alone.
void RZMenuView::SetStateFlags(unsigned bits) {
  if (mealsWindow_ != nullptr) {
    mealsWindow_->SetStateFlags(mealsWindow_->GetStateFlags() | bits);
  }
}

// Adds one section to the selection: the items of the selected rows, or the menu itself when no
// row with an item is selected. Row r stands for position r - 1, so rows 2 and 3 give the items at
// 1 and 2, and selected empty rows below the last item are passed over. Without a menu or a table
// the selection gets no section.
void RZMenuView::FillSelection(RZSelection& selection) {
  RZMenu* menu = GetMenu();
  if (menu == nullptr || table_ == nullptr) {
    return;
  }
  RTCRCPtr<RZRTCObjectSectionList> list = new RZRTCObjectSectionList(menu);
  const unsigned lastRow = table_->GetLastRow();
  for (unsigned row = 1; row <= lastRow; ++row) {
    const int position = static_cast<int>(row) - 1;
    if (position < menu->GetItemCount() && table_->CellIsSelected(AFXCell(row, RZMenuTable::kNumberCol))) {
      list->Add(AFXPtrLock<RZRTCObject>(menu->GetItem(position).Get()), static_cast<std::uint32_t>(position), 0);
    }
  }
  // The clipboard format has to match what the list holds: a menu record for the whole menu, item
  // records for single lines.
  if (list->GetCount() == 0) {
    list->Add(AFXPtrLock<RZRTCObject>(menu), 0, 0);
    selection.SetClipboardFormat(RZClipboardFormats::MenuRecords());
  } else {
    selection.SetClipboardFormat(RZClipboardFormats::MenuItemRecords());
  }
  selection.AddSection(list);
}

CWnd* RZMenuView::GetQuantityButton() { return GetDlgItem(kMenuViewQuantityButton); }

int RZMenuView::GetServings() {
  RZMenu* menu = GetMenu();
  return menu != nullptr ? menu->GetServings() : 1;
}

// Only the menu's end and its header and media notices matter here. Other notices are left alone,
// because the table refills its own rows. When the menu is unregistered the view lets go of it,
// after which GetMenu gives null and the handlers do nothing.
void RZMenuView::Update(AFXChanged& notice) {
  if (dynamic_cast<RZRTCObjectUnregister*>(&notice) != nullptr) {
    menu_ = nullptr;
  } else if (dynamic_cast<RZMenuInfoChanged*>(&notice) != nullptr) {
    RefreshHeader();
  } else if (dynamic_cast<RZMenuMediaChanged*>(&notice) != nullptr) {
    RefreshMedia();
  }
}

// The menu is converted to its AFXSubject base so that two pointers of the same type are compared.
// The null test comes first, so a null subject does not match a view without a menu.
int RZMenuView::IsEditing(AFXSubject* subject) {
  return menu_.Get() != nullptr && subject == static_cast<AFXSubject*>(menu_.Get()) ? 1 : 0;
}

// The order counts: SetLayout needs the table and the course box to exist, and it measures the
// labels in the fonts that PrepareControls sets.
bool RZMenuView::OnInitDialog() {
  Base::OnInitDialog();
  // One undo history for the whole editor: the table and the fields record into it.
  CreateCommandLists();
  CreateTableAndCourseBox();
  PrepareControls();
  SetLayout();
  // Stands in the notes field until RefreshHeader writes a menu's own notes over it.
  notesText_ = RZResources::Instance().LoadString(kStrMenuNotesPlaceholder);
  UpdateData(false);
  return true;
}

void RZMenuView::CreateTableAndCourseBox() {
  // The 10 by 10 rectangle is only a start; the edges attached in SetLayout give the table its
  // size. Create returns null when the window is refused, hence the tests of table_ elsewhere.
  table_ = RZMenuTable::Create<RZBorder<RZMenuTable>>(kTableStyle, CRect(0, 0, 10, 10), this, 0);
  courseBox_ = CreateChild(std::make_unique<RZComboBox>(),
                           AFXCreateParams{"", "", kCourseStyle, CRect(0, 0, kCourseWidth, kCourseHeight), kMenuViewCourse});
  if (courseBox_ == nullptr) {
    return;
  }
  courseBox_->EnableAccelerators(false);
  // Names are added in list order because an index in the box is used both as an index into
  // courseNames_ and as the menu's course number.
  for (const std::string& name : courseNames_) {
    courseBox_->AddString(name);
  }
  courseBox_->SetCurSel(0);
}

void RZMenuView::PrepareControls() {
  RZPreferences& prefs = RZPreferences::Instance();
  RZSetControlFonts(*this,
                    {kMenuViewTitleLabel, kMenuViewQuantitiesLabel, kMenuViewNotesLabel, kMenuViewCourseLabel,
                     kMenuViewTitle, kMenuViewServings, kMenuViewNotes, kMenuViewCourse},
                    kPrefDisplayFont);
  RZSetControlFonts(*this, {kMenuViewQuantityButton}, kPrefButtonFont);
  for (unsigned id : {kMenuViewTitleLabel, kMenuViewQuantitiesLabel, kMenuViewNotesLabel, kMenuViewCourseLabel}) {
    if (auto* label = dynamic_cast<AFXStatic*>(GetDlgItem(id))) {
      label->SetTextColor(prefs.GetColor(kPrefLabelTextColor));
    }
  }
  // A limit of 0 means that no limit is set on the field, as for the notes.
  const std::pair<unsigned, int> fields[] = {{kMenuViewTitle, kTitleChars}, {kMenuViewServings, kServingsChars}, {kMenuViewNotes, 0}};
  for (const auto& [id, limit] : fields) {
    if (auto* field = dynamic_cast<RZRichEdit*>(GetDlgItem(id))) {
      field->SetBackgroundColor(prefs.GetColor(kPrefBackgroundColor));
      if (limit > 0) {
        field->LimitText(limit);
      }
    }
  }
}

// Ties the controls' edges to each other or, with nullptr, to the view. The title, the servings
// and the picture hang from the top; the notes and the course box stand on the bottom; the table
// gets the height left between them. Since the edges form chains, one missing control means that
// no layout is set at all.
void RZMenuView::SetLayout() {
  CWnd* titleLabel = GetDlgItem(kMenuViewTitleLabel);
  CWnd* title = GetDlgItem(kMenuViewTitle);
  CWnd* quantitiesLabel = GetDlgItem(kMenuViewQuantitiesLabel);
  CWnd* servings = GetDlgItem(kMenuViewServings);
  CWnd* button = GetDlgItem(kMenuViewQuantityButton);
  CWnd* picture = GetDlgItem(kMenuViewPicture);
  CWnd* notesLabel = GetDlgItem(kMenuViewNotesLabel);
  CWnd* courseLabel = GetDlgItem(kMenuViewCourseLabel);
  CWnd* notes = GetDlgItem(kMenuViewNotes);
  CWnd* pictureButton = pictureButton_;
  for (CWnd* control : {titleLabel, title, quantitiesLabel, servings, button, picture, pictureButton, notesLabel,
                        courseLabel, notes, static_cast<CWnd*>(courseBox_), static_cast<CWnd*>(table_)}) {
    if (control == nullptr) {
      return;
    }
  }
  auto width = [](CWnd* control) { return control->GetRectInParent().Width(); };
  auto height = [](CWnd* control) { return control->GetRectInParent().Height(); };
  // The two header labels keep their template width, but never cut their text in the
  // preferences' font.
  auto labelWidth = [&](CWnd* label) { return std::max(width(label), TextSize(label).cx); };
  // Taken from the title field and used for the servings field as well. It makes both fields
  // taller and lifts their labels by the same amount, so a border size of 6 moves the labels up by
  // 3.
  const int halfBorder = HalfBorder(title);
  using E = AFXEdge;

  AttachEdge(titleLabel, E::kLeft, nullptr, E::kLeft, 5);
  SetFixedWidth(titleLabel, labelWidth(titleLabel));
  AttachEdge(titleLabel, E::kBottom, title, E::kBottom, -halfBorder);
  SetFixedHeight(titleLabel, height(titleLabel));

  AttachEdge(title, E::kLeft, titleLabel, E::kRight, 5);
  AttachEdge(title, E::kRight, picture, E::kLeft, -18);
  AttachEdge(title, E::kTop, nullptr, E::kTop, 5);
  SetFixedHeight(title, height(title) + halfBorder);

  AttachEdge(quantitiesLabel, E::kLeft, nullptr, E::kLeft, 5);
  SetFixedWidth(quantitiesLabel, labelWidth(quantitiesLabel));
  AttachEdge(quantitiesLabel, E::kBottom, servings, E::kBottom, -halfBorder);
  SetFixedHeight(quantitiesLabel, height(quantitiesLabel));

  AttachEdge(servings, E::kLeft, quantitiesLabel, E::kRight, 5);
  SetFixedWidth(servings, width(servings));
  AttachEdge(servings, E::kTop, title, E::kBottom, 5);
  SetFixedHeight(servings, height(servings) + halfBorder);

  AttachEdge(button, E::kLeft, servings, E::kRight, 5);
  SetFixedWidth(button, width(button) + 4);
  // The button has no fixed height: it fills the space from 8 below the title to 8 above the
  // table. With a servings field 24 high and gaps of 5 above and below it, that leaves 34 - 16 =
  // 18.
  AttachEdge(button, E::kTop, title, E::kBottom, 8);
  AttachEdge(button, E::kBottom, table_, E::kTop, -8);

  AttachEdge(picture, E::kRight, nullptr, E::kRight, -5);
  // The width follows the height the picture has before the layout runs, so a height of 50 gives
  // 70 + 10 = 80. Its later height comes from the attached top and bottom edges.
  SetFixedWidth(picture, static_cast<int>(height(picture) * 1.4) + 10);
  AttachEdge(picture, E::kTop, nullptr, E::kTop, 5);
  AttachEdge(picture, E::kBottom, servings, E::kBottom, 0);

  AttachEdge(pictureButton, E::kRight, picture, E::kLeft, -3);
  SetFixedWidth(pictureButton, width(pictureButton));
  AttachEdge(pictureButton, E::kBottom, picture, E::kBottom, 0);
  SetFixedHeight(pictureButton, height(pictureButton));

  AttachEdge(table_, E::kLeft, nullptr, E::kLeft, 5);
  AttachEdge(table_, E::kRight, nullptr, E::kRight, -5);
  AttachEdge(table_, E::kTop, picture, E::kBottom, 5);
  AttachEdge(table_, E::kBottom, courseBox_, E::kTop, -5);

  AttachEdge(notesLabel, E::kLeft, nullptr, E::kLeft, 5);
  SetFixedWidth(notesLabel, TextSize(notesLabel).cx);
  AttachEdge(notesLabel, E::kBottom, notes, E::kTop, -2);
  SetFixedHeight(notesLabel, TextSize(notesLabel).cy);

  AttachEdge(courseLabel, E::kRight, courseBox_, E::kLeft, -5);
  SetFixedWidth(courseLabel, TextSize(courseLabel).cx);
  AttachEdge(courseLabel, E::kBottom, notes, E::kTop, -2);
  SetFixedHeight(courseLabel, TextSize(courseLabel).cy);

  // Moved in by half the border of the notes field, so the box ends slightly inside that field's
  // outer edge.
  AttachEdge(courseBox_, E::kRight, notes, E::kRight, -HalfBorder(notes));
  SetFixedWidth(courseBox_, kCourseWidth);
  AttachEdge(courseBox_, E::kBottom, notes, E::kTop, -5);
  SetFixedHeight(courseBox_, kCourseHeight);

  AttachEdge(notes, E::kLeft, nullptr, E::kLeft, 5);
  AttachEdge(notes, E::kRight, nullptr, E::kRight, -5);
  AttachEdge(notes, E::kBottom, nullptr, E::kBottom, -5);
  SetFixedHeight(notes, kNotesHeight);

  RecalcLayout();
}

// Serves both directions: UpdateData(true) reads all three controls into the members,
// UpdateData(false) writes all three back. Servings stay text here and become a number in
// ToServings.
void RZMenuView::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kMenuViewNotes, notesText_);
  DDX_Text(dx, kMenuViewTitle, titleText_);
  DDX_Text(dx, kMenuViewServings, servingsText_);
}

// The table is built on the first call and shared by all views of this class, so it may hold
// member pointers but nothing that belongs to one view. It starts from the base's map, which keeps
// the base's commands working.
const AFXCommandMap* RZMenuView::GetCommandMap() const {
  static const AFXCommandTable<RZMenuView> table =
      AFXCommandTable<RZMenuView>(Base::GetCommandMap())
          .OnNotify(kMenuViewTitle, EN_CHANGE, &RZMenuView::OnTitleChanged)
          .OnNotify(kMenuViewTitle, EN_KILLFOCUS, &RZMenuView::OnTitleKillFocus)
          .OnNotify(kMenuViewServings, EN_CHANGE, &RZMenuView::OnServingsChanged)
          .OnNotify(kMenuViewServings, EN_KILLFOCUS, &RZMenuView::OnServingsKillFocus)
          .OnNotify(kMenuViewNotes, EN_CHANGE, &RZMenuView::OnNotesChanged)
          .OnNotify(kMenuViewCourse, CBN_SELCHANGE, &RZMenuView::OnCourseChanged)
          .On(kMenuViewQuantityButton, &RZMenuView::OnQuantityButton)
          .OnUpdate(kMenuViewQuantityButton, &RZMenuView::OnUpdateQuantityButton)
          .On(kMenuViewPictureButton, &RZMenuView::TrackPictureMenu)
          .On(kCmdInsertMedia, &RZMenuView::OnInsertMedia)
          .OnUpdate(kCmdInsertMedia, &RZMenuView::OnUpdateInsertMedia)
          .On(kCmdCutPicture, &RZMenuView::OnCutPicture)
          .OnUpdate(kCmdCutPicture, &RZMenuView::OnUpdatePictureCommand)
          .On(kCmdCopyPicture, &RZMenuView::OnCopyPicture)
          .OnUpdate(kCmdCopyPicture, &RZMenuView::OnUpdatePictureCommand)
          .On(kCmdPastePicture, &RZMenuView::OnPastePicture)
          .OnUpdate(kCmdPastePicture, &RZMenuView::OnUpdatePastePicture)
          .On(kCmdDeleteMedia, &RZMenuView::OnDeleteMedia)
          .OnUpdate(kCmdDeleteMedia, &RZMenuView::OnUpdateDeleteMedia);
  return &table;
}

// The brush is a member because the control still paints with it after this call has returned.
AFXBrush* RZMenuView::OnCtlColor(CDC* dc, CWnd* control, unsigned kind) {
  return kind == CTLCOLOR_EDIT ? RZAnswerEditColors(dc, editBrush_) : Base::OnCtlColor(dc, control, kind);
}

// Requires a menu; the callers test for one first. The address of this view's lock identifies the
// sender, the same address that IsModified passes to IsEditedElsewhere.
void RZMenuView::Announce(AFXChanged& notice) {
  notice.origin = &menu_;
  menu_->Notify(notice);
}

// Shared by the title and the notes, which differ only in the member and the menu's getter and
// setter passed in.
void RZMenuView::ApplyHeaderText(std::string RZMenuView::*field, std::string (RZMenu::*get)() const,
                                 void (RZMenu::*set)(const std::string&)) {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  UpdateData(true);
  // A change event that leaves the text as the menu already has it, as after RefreshHeader filled
  // the field, must neither set it again nor send a notice.
  if (this->*field != (menu->*get)()) {
    (menu->*set)(this->*field);
    RZMenuInfoChanged notice;
    Announce(notice);
  }
}

void RZMenuView::OnTitleChanged() { ApplyHeaderText(&RZMenuView::titleText_, &RZMenu::GetTitle, &RZMenu::SetTitle); }

// The menu already took the text while it was typed, so losing the focus only reads the field
// again and repaints.
void RZMenuView::OnTitleKillFocus() {
  UpdateData(true);
  titleText_ = GetDlgItemText(kMenuViewTitle);
  Invalidate();
}

// Stores the number at every keystroke: typing 12 sets 1, then 12, and an emptied field sets 0.
// Two notices follow, because the plain one makes tables refill their rows while the info notice
// makes editors refresh their headers.
void RZMenuView::OnServingsChanged() {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  UpdateData(true);
  menu->SetServings(ToServings(servingsText_));
  AFXChanged changed;
  Announce(changed);
  RZMenuInfoChanged info;
  Announce(info);
}

void RZMenuView::OnServingsKillFocus() {
  UpdateData(true);
  Invalidate();
}

void RZMenuView::OnNotesChanged() { ApplyHeaderText(&RZMenuView::notesText_, &RZMenu::GetNotes, &RZMenu::SetNotes); }

void RZMenuView::OnCourseChanged() {
  RZMenu* menu = GetMenu();
  if (menu == nullptr || courseBox_ == nullptr) {
    return;
  }
  UpdateData(true);
  const int course = courseBox_->GetCurSel();
  if (course != menu->GetCourse()) {
    // The lower bound is tested before the cast, since a negative index would turn into a huge
    // unsigned one. An index outside the list is still stored, with an empty name.
    const bool known = course >= 0 && static_cast<std::size_t>(course) < courseNames_.size();
    menu->SetCourse(course, known ? courseNames_[static_cast<std::size_t>(course)] : std::string());
    RZMenuInfoChanged notice;
    Announce(notice);
  }
}

// --- The quantity button: the quantity of an ingredient line, else the servings ---

void RZMenuView::OnUpdateQuantityButton(AFXCmdUI* cmdUI) {
  RZResources& resources = RZResources::Instance();
  // The tests run in the same order as in OnQuantityButton, so the caption names what a click will
  // do. A line that allows both gets the quantity dialog.
  if (table_ != nullptr && table_->CanEditIngredientQuantity()) {
    cmdUI->SetText(resources.LoadString(kStrSetQuantity));
    cmdUI->Enable(true);
  } else if (table_ != nullptr && table_->CanSetServings()) {
    cmdUI->SetText(resources.LoadString(kStrSetServings));
    cmdUI->Enable(true);
  } else {
    cmdUI->SetText(resources.LoadString(kStrSetQuantity));
    cmdUI->Enable(false);
  }
}

void RZMenuView::OnQuantityButton() {
  if (table_ == nullptr) {
    return;
  }
  if (table_->CanEditIngredientQuantity()) {
    table_->EditIngredientQuantity();
  } else if (table_->CanSetServings()) {
    table_->EditServings();
  }
}

// --- The host's services ---

void RZMenuView::RunOnSelection(const char* verb) {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  // The selection lives while this lock holds it, and while the service holds it.
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(menu));
  AFXPtrLock<RZSelection> selection = made;
  made->SetObjectType(kMenuSel);
  FillSelection(*made);
  // The selection is complete before the service is created. An empty handle means there is no
  // service to perform, and nothing happens.
  if (RZServiceHandle service = RunService(this, selection, verb)) {
    service->Perform(0);
  }
}

// Hands over the menu itself, whatever rows are selected, unlike RunOnSelection.
void RZMenuView::RunOnMenu(const char* verb) {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  if (RZServiceHandle service = RunService(this, menu, verb)) {
    service->Perform(0);
  }
}

void RZMenuView::AddTo(RZAddToParameters& params) {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return;
  }
  RZAddToProtocol addTo(menu, &params, this);
  // The selection is filled inside the callback, so it reflects the rows selected when the
  // protocol asks for it.
  addTo.AskAndRun([this](RZSimpleSelection& selection) {
    selection.SetObjectType(kMenuSel);
    FillSelection(selection);
  });
}

void RZMenuView::AddToShoppingList() { RunOnSelection(vAddSList); }
void RZMenuView::AddToFavourites() { RunOnSelection(vAddFave); }
void RZMenuView::PageDesign() { RunOnMenu(vPageDesign); }
void RZMenuView::Publish() { RunOnMenu(vPublish); }

// Null without a menu. Otherwise the result has one section, added even when the menu yields no
// recipes. The lock is taken on the new selection at once, so that it is held while the section is
// built.
AFXPtrLock<RZSelection> RZMenuView::GetAppendixRecipes() {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return nullptr;
  }
  auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(menu));
  AFXPtrLock<RZSelection> selection = made;
  made->SetObjectType(kAppendixRecipes);
  RTCRCPtr<RZPersistentReferenceSectionList> recipes = new RZPersistentReferenceSectionList(menu);
  RZAddScaledRecipes(*menu, *recipes);
  made->AddSection(recipes);
  return selection;
}

// --- Leaving a menu ---

void RZMenuView::ClearStateFlags(unsigned bits) {
  if (mealsWindow_ != nullptr) {
    mealsWindow_->SetStateFlags(mealsWindow_->GetStateFlags() & ~bits);
  }
}

// A true answer implies that there is a menu; Validate and CanSwitch rely on this when they call
// AskToSave, which uses GetMenu() untested.
bool RZMenuView::IsModified() {
  RZMenu* menu = GetMenu();
  return menu != nullptr && menu->IsEditedElsewhere(&menu_) == 0 && menu->IsModified();
}

int RZMenuView::AskToSave() { return RZSaveQuestion::Ask(*GetMenu(), GetMenu()->GetTitle()); }

int RZMenuView::AskCannotSave() { return RZSaveQuestion::AskCannotSave(GetMenu()->GetTitle()); }

// The table accepts cell (0, 0) as the place where its editor closes.
void RZMenuView::CloseEditor() {
  if (table_ != nullptr) {
    table_->MoveEditor(AFXCell(0, 0));
    table_->UnselectAllCells();
  }
}

// Returns 1 when the caller may go on to SetMenu, 0 when the user cancelled or the save or revert
// failed. Choosing the menu already shown returns at once and leaves the open editor alone.
int RZMenuView::CanSwitch(RZMenu* newMenu) {
  RZMenu* menu = GetMenu();
  if (newMenu == menu) {
    return 1;
  }
  if (menu == nullptr) {
    return 1;
  }
  CloseEditor();
  if (!IsModified()) {
    return 1;
  }
  if (!CarryOut(AskToSave())) {
    return 0;
  }
  if (newMenu == nullptr && table_ != nullptr) {
    table_->SetVScrollPos(0);
  }
  return 1;
}

int RZMenuView::Validate() {
  if (!IsWindowVisible()) {
    return 0;
  }
  UpdateData(true);
  // While this flag is set, Save does not report to the meals window through MenuSaved. The flag
  // is still set on return; ClearStateFlags takes it away.
  SetStateFlags(RZMenuViewOwner::kValidating);
  if (!IsModified()) {
    return 1;
  }
  const int answer = AskToSave();
  if (answer == IDCANCEL) {
    return 0;
  }
  // Answering no keeps the changes in the menu and lets the caller go on; nothing is reverted
  // here, unlike in CarryOut.
  return answer == IDYES ? Save() : 1;
}

// A forced close puts no save question: it takes yes as the answer, unless the menu's status is
// not 0, when AskCannotSave decides. It reaches CarryOut even for an unmodified menu, where Save
// simply returns 1.
int RZMenuView::Close(bool forced) {
  if (!IsWindowVisible() && !forced) {
    return 1;
  }
  CloseEditor();
  Invalidate();
  RZMenu* menu = GetMenu();
  if (menu != nullptr && (forced || IsModified())) {
    int answer = IDYES;
    if (!forced) {
      answer = AskToSave();
    } else if (menu->GetStatus() != 0) {
      answer = AskCannotSave();
    }
    // After a cancel or a failed save the window stays visible, so the changes remain on screen.
    if (!CarryOut(answer)) {
      return 0;
    }
  }
  ShowWindow(SW_HIDE);
  return 1;
}

int RZMenuView::Save() {
  // Brings the members up to date first, because ApplyFields writes the notes, the servings and
  // the title from them.
  UpdateData(true);
  RZMenu* menu = GetMenu();
  // An explicit save commits whatever changed, whether or not another window shows the
  // menu: only the questions on leaving leave a menu edited elsewhere to its other window.
  if (menu == nullptr || !menu->IsModified()) {
    return 1;
  }
  if (!ApplyFields() || !Succeeded(menu->Save())) {
    return 0;
  }
  // Comes after ApplyFields, which may have put the stored name back into titleText_, so the meals
  // window gets the title actually saved.
  if (mealsWindow_ != nullptr && (mealsWindow_->GetStateFlags() & RZMenuViewOwner::kValidating) == 0) {
    mealsWindow_->MenuSaved(titleText_);
  }
  return 1;
}

bool RZMenuView::ApplyFields() {
  RZMenu* menu = GetMenu();
  if (menu == nullptr) {
    return true;
  }
  // Trailing empty items go; the first item always stays.
  const int count = menu->GetItemCount();
  // Looks backwards for the last item with text and stops before position 0. Of five items with
  // text only at 0 and 2, lastKept is 2 and positions 3 and 4 are removed; if all are empty, only
  // the first remains. Empty items between filled ones stay, and a line's kind does not count,
  // only its text.
  int lastKept = 0;
  for (int i = count - 1; i >= 1; --i) {
    if (!menu->GetItem(i)->GetText().empty()) {
      lastKept = i;
      break;
    }
  }
  if (count > 1 && lastKept < count - 1) {
    menu->RemoveRange(lastKept + 1, count - 1);
    // The tables showing the menu fill their rows again from what is left.
    AFXChanged changed;
    Announce(changed);
  }
  menu->SetNotes(notesText_);
  menu->SetServings(ToServings(servingsText_));
  // A copy, because MenuRenamed needs the old name after Rename has run.
  const std::string storedName = menu->GetName();
  // The title was put into the menu during typing, so a difference from the stored name means that
  // a rename is due.
  if (menu->GetTitle() == storedName) {
    return true;
  }
  // A menu cannot be renamed to nothing: the stored name returns to both the menu and the field.
  if (titleText_.empty()) {
    menu->SetTitle(storedName);
    titleText_ = storedName;
    UpdateData(false);
    return true;
  }
  menu->SetTitle(titleText_);
  // False makes Save stop before the menu is written.
  if (!Succeeded(menu->Rename(titleText_))) {
    return false;
  }
  if (mealsWindow_ != nullptr) {
    mealsWindow_->MenuRenamed(titleText_, storedName);
  }
  return true;
}

// Requires a menu unless the answer is cancel. Yes saves and any other answer reverts; the result
// says whether leaving may go on, so a failed save or revert stops it just as cancel does.
bool RZMenuView::CarryOut(int answer) {
  if (answer == IDCANCEL) {
    return false;
  }
  return answer == IDYES ? Save() != 0 : Succeeded(GetMenu()->Revert());
}

bool RZMenuView::Succeeded(int result) { return RZSaveQuestion::Succeeded(GetMenu(), result); }
