/*
 * Edits the UTF-8 text that the window itself holds; selection positions count characters and
 * become byte offsets only where the text is cut. Typing, deleting, pasting and ReplaceSel meet in
 * Edit, which applies the limit, saves the undo step, stores the new text, moves the caret and
 * sends EN_CHANGE. Undo swaps the saved step with the present text and sends the same notice.
 * Painting and scrolling share one text rectangle, so that what is measured is what is shown.
 */
#include "host/ui/controls/RZRichEdit.h"

#include <algorithm>

#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZText.h"

namespace {

constexpr int kMargin = 2;

int Chars(const std::string& text) { return static_cast<int>(RZCharCount(text)); }

// Cuts characters [start, end) out of UTF-8 text. In "été", character 1 to 2 is byte 2 to 3, since
// "é" takes two bytes. The view points into `text` and holds only while that string is unchanged.
std::string_view Slice(const std::string& text, int start, int end) {
  const std::size_t from = RZCharOffset(text, static_cast<std::size_t>(start));
  const std::size_t to = RZCharOffset(text, static_cast<std::size_t>(end));
  return std::string_view(text).substr(from, to - from);
}

}  // namespace

bool RZRichEdit::IsMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
bool RZRichEdit::IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
void RZRichEdit::SetReadOnly(bool readOnly) { ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0); }

void RZRichEdit::SetBackgroundColor(COLORREF color) {
  background_ = color;
  Invalidate();
}

void RZRichEdit::SetTextColor(COLORREF color) {
  textColor_ = color;
  Invalidate();
}

int RZRichEdit::GetTextLength() const { return Chars(GetWindowText()); }

void RZRichEdit::SetText(const std::string& text) {
  SetWindowText(RZTruncateChars(text, static_cast<std::size_t>(limit_)));
  selStart_ = selEnd_ = 0;
  scrollTop_ = 0;
  modified_ = false;
  undo_.reset();
  undoOpen_ = false;
  Invalidate();
}

void RZRichEdit::LimitText(int limit) { limit_ = limit > 0 ? limit : kDefaultLimit; }

// The stored ends may lie in either order. After SetSel(5, 2) on a longer text the caret is at 2,
// and this gives start 2, end 5.
void RZRichEdit::Normalized(int& start, int& end) const {
  const int length = GetTextLength();
  start = std::clamp(selStart_, 0, length);
  end = std::clamp(selEnd_, 0, length);
  if (start > end) std::swap(start, end);
}

void RZRichEdit::SetSel(int start, int end) {
  const int length = GetTextLength();
  // A negative start collapses the selection onto the caret. Otherwise the ends are clamped but
  // not ordered: selEnd_ has to stay the caret.
  if (start < 0) {
    selStart_ = selEnd_ = std::clamp(selEnd_, 0, length);
  } else {
    selStart_ = std::clamp(start, 0, length);
    selEnd_ = end < 0 ? length : std::clamp(end, 0, length);
  }
  Invalidate();
}

void RZRichEdit::GetSel(int& start, int& end) const { Normalized(start, end); }

std::string RZRichEdit::GetSelText() const {
  int start = 0;
  int end = 0;
  Normalized(start, end);
  return std::string(Slice(GetWindowText(), start, end));
}

// Read-only is not checked here or in ReplaceSel, so the program can still change a read-only
// field; OnChar, OnKeyDown, Clear and Paste check it before they call.
void RZRichEdit::Edit(int start, int end, const std::string& text) {
  const std::string& current = GetWindowText();
  // The replaced range counts as room: with a limit of 10, a full text and 3 characters selected,
  // 3 fit. Room is negative when the limit was lowered below the text's length; then nothing is
  // inserted, but a deletion still goes through.
  const int room = limit_ - (GetTextLength() - (end - start));
  const std::string inserted = RZTruncateChars(text, static_cast<std::size_t>(std::max(room, 0)));
  if (inserted.empty() && start == end) return;
  // An open step keeps its first snapshot, so Undo goes back to before the whole burst; otherwise
  // this edit becomes the new step.
  if (!undoOpen_ || !undo_) undo_ = Snapshot{current, selStart_, selEnd_};
  std::string next(Slice(current, 0, start));
  next += inserted;
  next += Slice(current, end, GetTextLength());
  SetWindowText(next);
  selStart_ = selEnd_ = start + Chars(inserted);
  modified_ = true;
  FollowCaret();
  Invalidate();
  // Sent last, when text, caret and flag are already new, since the parent may call SetDelayedUndo
  // or read the field from its handler.
  NotifyParent(EN_CHANGE);
}

void RZRichEdit::ReplaceSel(const std::string& text) {
  int start = 0;
  int end = 0;
  Normalized(start, end);
  Edit(start, end, text);
}

void RZRichEdit::Clear() {
  if (IsReadOnly()) return;
  int start = 0;
  int end = 0;
  Normalized(start, end);
  if (start != end) Edit(start, end, "");
}

void RZRichEdit::Copy() const {
  const std::string selected = GetSelText();
  if (!selected.empty()) AFXClipboardSlot::Current().SetText(selected);
}

void RZRichEdit::Cut() {
  if (IsReadOnly()) return;
  Copy();
  Clear();
}

bool RZRichEdit::CanPaste() const { return !IsReadOnly() && AFXClipboardSlot::Current().HasText(); }

void RZRichEdit::Paste() {
  if (IsReadOnly()) return;
  const std::optional<std::string> text = AFXClipboardSlot::Current().GetText();
  if (!text) return;
  std::string pasted = *text;
  if (!IsMultiLine()) {
    // A one-line field keeps the first line only.
    pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
  }
  ReplaceSel(pasted);
}

void RZRichEdit::Undo() {
  undoOpen_ = false;
  if (!undo_) return;
  // A copy, because undo_ is overwritten with the present state before the old one is put back.
  Snapshot back = *undo_;
  undo_ = Snapshot{GetWindowText(), selStart_, selEnd_};
  SetWindowText(back.text);
  selStart_ = back.start;
  selEnd_ = back.end;
  modified_ = true;
  FollowCaret();
  Invalidate();
  NotifyParent(EN_CHANGE);
}

CRect RZRichEdit::GetTextRect() const {
  CRect r = GetClientRect();
  r.DeflateRect(kMargin + 1, kMargin);
  if (IsMultiLine() && (GetStyle() & WS_VSCROLL)) r.right = std::max(r.left, r.right - kBarWidth);
  return r;
}

// DT_CALCRECT measures without drawing; the other flags are those of the multi-line drawing in
// OnPaint, so both wrap alike. An empty text is measured as a space and so has the height of a
// line.
int RZRichEdit::GetTextHeight() const {
  CDC measure;
  measure.SelectObject(GetFont());
  CRect r = GetTextRect();
  return measure.DrawText(GetWindowText().empty() ? " " : GetWindowText(), r,
                          DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_CALCRECT);
}

int RZRichEdit::GetLineHeight() const {
  CDC measure;
  measure.SelectObject(GetFont());
  // At least 1, since GetLineCount divides by it.
  return std::max(1, measure.GetTextMetrics().tmHeight);
}

int RZRichEdit::GetLineCount() const {
  if (!IsMultiLine()) return 1;
  return std::max(1, GetTextHeight() / GetLineHeight());
}

int RZRichEdit::GetVScrollRange() const {
  return IsMultiLine() ? std::max(0, GetTextHeight() - GetTextRect().Height()) : 0;
}

void RZRichEdit::SetVScrollPos(int pos) {
  const int top = std::clamp(pos, 0, GetVScrollRange());
  if (top == scrollTop_) return;
  scrollTop_ = top;
  Invalidate();
}

// Away from both ends the position is still clamped, as a deletion can make the scroll range
// shorter than the old position.
void RZRichEdit::FollowCaret() {
  if (!IsMultiLine()) return;
  // Only the caret's two ends are placed without measuring its line: the start shows the
  // first line, the end the last one; anywhere else the lines stay where they are.
  if (selEnd_ == 0) scrollTop_ = 0;
  else if (selEnd_ >= GetTextLength()) scrollTop_ = GetVScrollRange();
  else scrollTop_ = std::clamp(scrollTop_, 0, GetVScrollRange());
}

void RZRichEdit::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  if (IsReadOnly()) return;
  int start = 0;
  int end = 0;
  Normalized(start, end);
  if (codePoint == VK_BACK) {
    // With no selection, Backspace takes in the character before the caret; at position 0 the
    // range stays empty and nothing changes.
    if (start == end && start > 0) --start;
    if (start != end) Edit(start, end, "");
  } else if (codePoint == '\r' || codePoint == '\n') {
    if (IsMultiLine()) Edit(start, end, "\n");
  } else if (codePoint >= 0x20 && codePoint != 0x7F) {
    Edit(start, end, RZEncodeUtf8(static_cast<char32_t>(codePoint)));
  } else {
    AFXControl::OnChar(codePoint, repeat, flags);
  }
}

void RZRichEdit::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  int start = 0;
  int end = 0;
  Normalized(start, end);
  const int length = GetTextLength();
  switch (key) {
    case VK_DELETE:
      if (IsReadOnly()) return;
      if (start == end && end < length) ++end;
      if (start != end) Edit(start, end, "");
      return;
    case VK_LEFT:
      // A selection collapses to its left end and a bare caret moves one back: 2 to 5 gives 2, a
      // caret at 4 gives 3. The lower bound keeps -1 from SetSel, where a negative start has its
      // own meaning.
      SetSel(std::max(start == end ? start - 1 : start, 0), std::max(start == end ? start - 1 : start, 0));
      return;
    case VK_RIGHT:
      SetSel(std::min(start == end ? end + 1 : end, length), std::min(start == end ? end + 1 : end, length));
      return;
    case VK_HOME:
      SetSel(0, 0);
      FollowCaret();
      return;
    case VK_END:
      SetSel(length, length);
      FollowCaret();
      return;
    default:
      // The field's own clipboard keys, as a desktop's edit fields have them.
      if (GetKeyState(VK_CONTROL) < 0 && (key == 'A' || key == 'C' || key == 'X' || key == 'V')) {
        // In a read-only field Ctrl+A and Ctrl+C work, while Ctrl+X and Ctrl+V are taken without
        // effect.
        if (key == 'A') SelectAll();
        else if (key == 'C') Copy();
        else if (IsReadOnly()) return;
        else if (key == 'X') Cut();
        else Paste();
        return;
      }
      AFXControl::OnKeyDown(key, repeat, flags);
  }
}

void RZRichEdit::OnLButtonDown(unsigned, CPoint point) {
  SetFocus();
  // The caret goes to the character boundary nearest the click on a one-line field, to the
  // end on a multi-line one.
  const int length = GetTextLength();
  int caret = length;
  if (!IsMultiLine()) {
    CDC measure;
    measure.SelectObject(GetFont());
    const int x = point.x - GetTextRect().left;
    for (int i = 0; i <= length; ++i) {
      const int w = measure.GetTextExtent(Slice(GetWindowText(), 0, i)).cx;
      // The first boundary at or beyond the click is compared with the one before it. With
      // boundaries at 10 and 20, x = 13 gives the left one (3 < 7) and x = 15 the right one, as a
      // tie goes right. A click past the text leaves the caret at its end.
      if (w >= x) {
        const int previous = i > 0 ? measure.GetTextExtent(Slice(GetWindowText(), 0, i - 1)).cx : 0;
        caret = (i > 0 && x - previous < w - x) ? i - 1 : i;
        break;
      }
    }
  }
  SetSel(caret, caret);
}

bool RZRichEdit::OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) {
  if (!IsMultiLine()) return AFXControl::OnMouseWheel(flags, delta, screenPoint);
  // One notch up moves three lines back, 48 pixels with 16-pixel lines; SetVScrollPos clamps the
  // result.
  SetVScrollPos(scrollTop_ - delta / WHEEL_DELTA * 3 * GetLineHeight());
  return true;
}

void RZRichEdit::OnSetFocus(CWnd* oldWindow) {
  focused_ = true;
  Invalidate();
  NotifyParent(EN_SETFOCUS);
  AFXControl::OnSetFocus(oldWindow);
}

void RZRichEdit::OnKillFocus(CWnd* newWindow) {
  focused_ = false;
  // Closed before the parent hears EN_KILLFOCUS, so its handler finds no step open.
  CommitDelayedUndo();
  Invalidate();
  NotifyParent(EN_KILLFOCUS);
  AFXControl::OnKillFocus(newWindow);
}

unsigned RZRichEdit::OnGetDlgCode() {
  unsigned code = DLGC_WANTCHARS | DLGC_WANTARROWS;
  // Lets Enter reach the field as a line break instead of pressing the dialog's default button.
  if (IsMultiLine() && (GetStyle() & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
  return code;
}

void RZRichEdit::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  // The field's own colour goes in before the parent is asked, so an answer that sets the text
  // colour replaces it; the disabled colour is set after both and wins.
  dc.SetTextColor(textColor_.value_or(AFXControlLook::FieldText()));
  const CBrush ground = AskColors(dc, CTLCOLOR_EDIT, CBrush(background_.value_or(AFXControlLook::FieldBackground())));
  dc.FillRect(client, ground);
  if (GetStyle() & WS_BORDER) AFXControlLook::DrawSunken(dc, client);
  if (!IsWindowEnabled()) dc.SetTextColor(AFXControlLook::DisabledText());
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  const CRect textRect = GetTextRect();
  const std::string& text = GetWindowText();
  if (IsMultiLine()) {
    // The lines above the scroll position lie above the text rectangle, cut off there; what
    // paints over the field after it (its border) is not.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(textRect);
    CRect lines = textRect;
    lines.top -= scrollTop_;
    dc.DrawText(text, lines, DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    dc.RestoreDC(saved);
    return;
  }
  int start = 0;
  int end = 0;
  Normalized(start, end);
  const int lineHeight = dc.GetTextMetrics().tmHeight;
  // Centres the selection bar and the caret as DT_VCENTER centres the text: a 16-pixel line in 20
  // pixels leaves 2 above.
  const int top = textRect.top + (textRect.Height() - lineHeight) / 2;
  // The bar is filled before the text is drawn, or it would cover the selected characters.
  if (focused_ && start != end) {
    const int x0 = textRect.left + dc.GetTextExtent(Slice(text, 0, start)).cx;
    const int x1 = textRect.left + dc.GetTextExtent(Slice(text, 0, end)).cx;
    dc.FillSolidRect(CRect(x0, top, x1, top + lineHeight), AFXControlLook::SelectionBackground());
  }
  dc.DrawText(text, textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (focused_ && start == end) {
    const int x = textRect.left + dc.GetTextExtent(Slice(text, 0, end)).cx;
    dc.FillSolidRect(CRect(x, top, x + 1, top + lineHeight), dc.GetTextColor());
  }
}
