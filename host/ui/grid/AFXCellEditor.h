#pragma once
// The floating editor of an editable grid: a multi-line rich-edit field, one cell large,
// that the table moves over the cell being edited. It remembers the text it was loaded
// with, so that the table can tell what the editing changed.
//
// Keys that mean moving between cells (Tab, Return, Escape, the up and down arrows) are
// passed on to the table instead of being typed. A fast-fill list may be attached: while
// text is typed at the end, the first entry that begins with it completes the text (the
// completion selected, so that typing on replaces it) and shows in the list below the
// editor; the arrows then walk the list, Escape puts the list away.
#include <string>

#include "host/ui/CWnd.h"
#include "host/ui/controls/RZRichEdit.h"

class AFXEditTableControl;
class AFXFastFillList;

class AFXCellEditor : public RZRichEdit {
 public:
  // Takes `text` as the text of the cell being edited: all of it selected, or the caret at
  // its end; the modified flag cleared.
  void Load(const std::string& text, bool selectAll);
  // The text of the last Load (cut to the limit, as the field holds it).
  const std::string& GetLoadedText() const { return loadedText_; }

  // Puts the editor over `rect` (the table's client coordinates).
  void Move(const CRect& rect);
  // Hides the editor and its fast-fill list.
  void Hide();
  // Empties the editor, detaches its fast-fill list and hides it.
  void Close();

  // Attaches a list (null: none). The list stays its owner's; the editor only points to it.
  void SetFastFillList(AFXFastFillList* list);
  // Null when none is attached (or the attached list was destroyed).
  AFXFastFillList* GetFastFillList() const;
  // Takes the list's selected entry as the text, hides the list and keeps the focus.
  void TakeFastFillChoice();

 protected:
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void OnKillFocus(CWnd* newWindow) override;
  unsigned OnGetDlgCode() override;

 private:
  AFXEditTableControl* GetTable() const;
  // Completes the text typed at the end from the list.
  void FastFill();
  void ShowFastFillList(bool show);
  // Walks the list by `step` entries and takes that entry's text.
  void StepFastFill(int step);

  std::string loadedText_;
  AFXHandle fastFill_ = 0;
};
