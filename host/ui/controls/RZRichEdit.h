#pragma once
// The host's rich-edit field: UTF-8 text with a limit in characters, a selection in
// characters, a modified flag, editing through the keyboard and the clipboard slot, and a
// one-step undo. Every change made by editing (typing, cutting, pasting, clearing,
// ReplaceSel, Undo) sets the modified flag and sends EN_CHANGE to the parent; SetText
// loads a text without either.
//
// Delayed undo: normally each change is its own undo step. SetDelayedUndo (the dialogs call
// it on EN_CHANGE) keeps the step open, so that a burst of typing undoes as one; the step
// closes when the field loses the focus or CommitDelayedUndo is called.
//
// A multi-line field scrolls its lines (in pixels) by the wheel and its scroll bar; an edit
// that leaves the caret at the end of the text (typing notes) scrolls to the last line. With
// WS_VSCROLL its lines wrap short of the bar.
#include <optional>
#include <string>

#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/paint/AFXColor.h"

class RZRichEdit : public AFXControl, public AFXVerticalScroll {
 public:
  static constexpr int kDefaultLimit = 32767;

  // Replaces the whole text (cut to the limit), puts the caret at its start, clears the
  // modified flag and the undo step; no EN_CHANGE.
  void SetText(const std::string& text);
  const std::string& GetText() const { return GetWindowText(); }
  int GetTextLength() const;  // in characters

  // At most `limit` characters (0: the default limit). Text already there is kept.
  void LimitText(int limit);
  void SetLimitText(int limit) { LimitText(limit); }
  int GetLimitText() const { return limit_; }

  // Character positions; `end` -1 means the end of the text, `start` -1 removes the
  // selection (the caret stays at its end).
  void SetSel(int start, int end);
  void GetSel(int& start, int& end) const;
  std::string GetSelText() const;
  // Replaces the selection with `text` (as much of it as the limit allows); the caret goes
  // after it.
  void ReplaceSel(const std::string& text);

  // Lines as shown: line breaks, and wrapping at the field's width when it is multi-line.
  int GetLineCount() const;

  // Scrolling of a multi-line field, in pixels (a one-line field never scrolls).
  int GetVScrollPos() const override { return scrollTop_; }
  int GetVScrollRange() const override;
  int GetVScrollPage() const override { return GetTextRect().Height(); }
  void SetVScrollPos(int pos) override;

  bool GetModify() const { return modified_; }
  void SetModify(bool modified = true) { modified_ = modified; }

  void Cut();
  void Copy() const;
  void Paste();
  void Clear();  // removes the selection
  void SelectAll() { SetSel(0, -1); }
  bool CanPaste() const;
  bool CanUndo() const { return undo_.has_value(); }
  // Brings back the text before the last step; a second Undo redoes it.
  void Undo();

  void SetDelayedUndo() { undoOpen_ = true; }
  void CommitDelayedUndo() { undoOpen_ = false; }
  bool HasDelayedUndo() const { return undoOpen_; }

  bool IsReadOnly() const;
  void SetReadOnly(bool readOnly = true);
  // The field's own background; the parent's colour answer (CTLCOLOR_EDIT) comes first.
  void SetBackgroundColor(COLORREF color);
  void SetTextColor(COLORREF color);

 protected:
  void OnPaint(CDC& dc) override;
  void OnChar(unsigned codePoint, unsigned repeat, unsigned flags) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void OnLButtonDown(unsigned flags, CPoint point) override;
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;
  void OnSetFocus(CWnd* oldWindow) override;
  void OnKillFocus(CWnd* newWindow) override;
  unsigned OnGetDlgCode() override;

 private:
  struct Snapshot {
    std::string text;
    int start = 0;
    int end = 0;
  };

  bool IsMultiLine() const;
  // The selection kept within the text, start <= end.
  void Normalized(int& start, int& end) const;
  // Replaces characters [start, end) with `text`, as an edit.
  void Edit(int start, int end, const std::string& text);
  CRect GetTextRect() const;
  // The height of the whole text as it wraps in the text rectangle.
  int GetTextHeight() const;
  int GetLineHeight() const;
  // After an edit or a move of the caret: the lines scroll to show it (see the top).
  void FollowCaret();

  int limit_ = kDefaultLimit;
  int selStart_ = 0;
  int selEnd_ = 0;  // the caret
  bool modified_ = false;
  bool focused_ = false;
  int scrollTop_ = 0;
  std::optional<Snapshot> undo_;
  bool undoOpen_ = false;
  std::optional<COLORREF> background_;
  std::optional<COLORREF> textColor_;
};
