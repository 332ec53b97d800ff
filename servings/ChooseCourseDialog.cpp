/*
 * Asks for a course through a combo box created at run time in place of the template's control.
 * OnInitDialog swaps the box and fills it, OnOK stores the selected index, and Ask turns that
 * index into a course number. If the template has no such control, OK stores -1 and Ask returns 0,
 * as for a cancel.
 */
#include "servings/ChooseCourseDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "dialogs/RZCourseNames.h"
#include "dialogs/RZDialogFonts.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/RZComboBox.h"
#include "resources/ServingsDialogIds.h"

ChooseCourseDialog::ChooseCourseDialog(CWnd* parent) : CDialog(kChooseCourseDialog, parent) {}

int ChooseCourseDialog::Ask(CWnd* parent) {
  ChooseCourseDialog dialog(parent);
  if (dialog.DoModal() != IDOK || dialog.chosenIndex < 0) {
    return 0;
  }
  // List index 0 is course 1, so index 2 returns 3.
  return dialog.chosenIndex + 1;
}

RZComboBox* ChooseCourseDialog::ReplaceCourseBox() {
  CWnd* placeHolder = GetDlgItem(kCourseList);
  if (placeHolder == nullptr) {
    return nullptr;
  }
  CRect rect = placeHolder->GetRectInParent();
  // The height of a drop-down combo box includes its open list, so the placeholder's own height
  // would leave the list too little room.
  rect.bottom = rect.top + kListRoom;
  auto box = std::make_unique<RZComboBox>();
  box->EnableAccelerators(false);
  auto* created = CreateChild(
      std::move(box),
      AFXCreateParams{"ComboBox", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, rect, kCourseList});
  placeHolder->DestroyWindow();
  return created;
}

bool ChooseCourseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  courses_ = ReplaceCourseBox();
  if (courses_ != nullptr) {
    const std::vector<std::string> names = RZLoadCourseNames();
    // Starts at 1 to skip names[0], which puts names[1] at list index 0 and keeps the index + 1
    // rule of Ask true.
    for (std::size_t i = 1; i < names.size(); ++i) {
      courses_->AddString(names[i]);
    }
    courses_->SetCurSel(0);
  }
  RZSetAllControlFonts(*this, kPrefDisplayFont);
  if (courses_ == nullptr) {
    return true;
  }
  // The new box comes last among the children; the focus starts on it, as it would in the
  // template's place.
  GotoDlgCtrl(courses_);
  // False tells the dialog that the focus has already been set.
  return false;
}

void ChooseCourseDialog::OnOK() {
  chosenIndex = courses_ != nullptr ? courses_->GetCurSel() : -1;
  EndDialog(IDOK);
}
