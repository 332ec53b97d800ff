#pragma once
// The framework's drop-down list combo box: a closed field that shows the selected entry,
// and a list that drops below it when clicked. The height it is created with is the room
// of the open list: closed, the window is only the field, one line high; open, it takes
// that room. Choosing an entry, with the mouse in the open list or with the arrow keys,
// sends CBN_SELCHANGE to the parent.
#include <string>

#include "host/ui/AFXComboListBox.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/controls/AFXStringItemList.h"

class AFXComboBox : public AFXControl {
 public:
  int AddString(const std::string& text);
  int InsertString(int index, const std::string& text);  // CB_ERR past the end
  int DeleteString(int index);                           // the entries left, or CB_ERR
  void ResetContent();
  int GetCount() const { return items_.GetCount(); }
  std::string GetLBText(int index) const;
  // The first entry after `start` (-1: from the first) that begins with / is `text`,
  // ignoring case, wrapping around; CB_ERR when none.
  int FindString(int start, const std::string& text) const;
  int FindStringExact(int start, const std::string& text) const;

  int GetCurSel() const { return items_.GetSelection(); }
  // -1 clears the selection; CB_ERR for an index past the end. No notification.
  int SetCurSel(int index);
  int SelectString(int start, const std::string& text);

  void ShowDropDown(bool show = true);
  bool GetDroppedState() const { return dropped_; }
  // The height of the closed field.
  int GetFieldHeight() const;
  // The height of the open combo box, field and list.
  int GetDroppedHeight() const { return droppedHeight_; }
  // The open list's colours.
  AFXComboListBox& GetListBox() { return list_; }

 protected:
  int OnCreate(const AFXCreateParams& params) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  void OnKillFocus(CWnd* newWindow) override;
  unsigned OnGetDlgCode() override;

  // Whether typing a letter selects the next entry that begins with it.
  virtual bool TypeAheadEnabled() const { return true; }

 private:
  int ItemHeight() const;
  void ChooseByUser(int index);
  // Gives the window the height of the field (closed) or of the open list.
  void Resize(int height);

  AFXStringItemList items_;
  bool dropped_ = false;
  int droppedHeight_ = 0;
  AFXComboListBox list_;
};
