#pragma once
// The dialog that asks for the course of a menu whose course is unknown when it is placed
// into a day (template 9112 "Choisir un repas"): a list of the courses 1 to 8.
#include "host/ui/CDialog.h"

class RZComboBox;

class ChooseCourseDialog : public CDialog {
 public:
  // The room of the open course list, in pixels from the box's top.
  static constexpr int kListRoom = 100;

  explicit ChooseCourseDialog(CWnd* parent);

  // Runs the dialog; the chosen course (1 to 8), or 0 when the person cancels.
  static int Ask(CWnd* parent);

  // The index chosen in the list, read on OK; the course is this index + 1.
  int chosenIndex = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // Puts the host combo box in place of the template's box; null when the template has none.
  RZComboBox* ReplaceCourseBox();

  RZComboBox* courses_ = nullptr;
};
