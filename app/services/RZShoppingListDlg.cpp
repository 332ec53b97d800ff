/*
 * Shows one shopping list as check boxes in columns, with a frame, a save button and a close
 * button. The constructor takes a copy of the list's lines and builds the window from it, so that
 * box kFirstLine + i and lines_[i] match by index. OnInitDialog sets the boxes from the bought
 * marks, each click handled in OnCommand writes its mark straight back to the shared list, and
 * Save reads that list again rather than the copy.
 */
#include "app/services/RZShoppingListDlg.h"

#include <algorithm>

#include "app/FileOutput.h"
#include "app/services/RZShoppingLists.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"

namespace {

constexpr int kColumnWidth = 150;  // dialog units
constexpr int kLineHeight = 12;

// A check box shows "&" as the mark of its access key; an ingredient's "&" is doubled.
std::string Caption(const std::string& text) {
  std::string caption;
  for (char c : text) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

// The window is as tall as a column of lines (kLinesPerColumn at most) and has as many
// columns as the lines need.
AFXDialogTemplate ChecklistTemplate(const std::string& title, const std::vector<RZShoppingLine>& lines) {
  const int count = static_cast<int>(lines.size());
  const int rows = std::max(1, std::min(count, RZShoppingListDlg::kLinesPerColumn));
  // Rounded up: 45 lines give (45 + 19) / 20 = 3 columns. The minimum of one row and one column
  // keeps a frame for an empty list.
  const int columns = std::max(1, (count + RZShoppingListDlg::kLinesPerColumn - 1) / RZShoppingListDlg::kLinesPerColumn);
  const int frameWidth = columns * kColumnWidth + 12;
  const int frameBottom = 7 + 14 + rows * kLineHeight;
  AFXDialogTemplate t;
  t.id = RZShoppingListDlg::IDD;
  t.caption = title;
  t.rect = CRect(0, 0, frameWidth + 14, frameBottom + 30);
  for (int i = 0; i < count; ++i) {
    // Lines fill a column downwards before the next one starts: i = 21 is in the second column,
    // second row, at left 163 and top 31.
    const int left = 13 + (i / RZShoppingListDlg::kLinesPerColumn) * kColumnWidth;
    const int top = 19 + (i % RZShoppingListDlg::kLinesPerColumn) * kLineHeight;
    t.items.push_back({RZShoppingListDlg::kFirstLine + static_cast<unsigned>(i), "Button",
                       Caption(lines[static_cast<std::size_t>(i)].Describe()),
                       CRect(left, top, left + kColumnWidth - 6, top + 10), WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
  }
  const int buttonsTop = frameBottom + 8;
  // Unlike the other controls, this one is created without WS_VISIBLE, so the template alone does
  // not show it.
  t.items.push_back({RZShoppingListDlg::kSaveButton, "Button", "Enregistrer\xE2\x80\xA6",
                     CRect(7, buttonsTop, 80, buttonsTop + 14), WS_TABSTOP | BS_PUSHBUTTON});
  t.items.push_back({IDOK, "Button", "Fermer", CRect(frameWidth - 43, buttonsTop, frameWidth + 7, buttonsTop + 14),
                     WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON});
  // Last, so that it lies below the check boxes it frames and leaves the clicks to them.
  t.items.push_back({RZShoppingListDlg::kFrame, "Button", Caption(title), CRect(7, 7, 7 + frameWidth, frameBottom),
                     WS_VISIBLE | BS_GROUPBOX});
  return t;
}

}  // namespace

// Get makes the list when the name is new, so an unknown name opens an empty checklist.
RZShoppingListDlg::RZShoppingListDlg(const std::string& listName, CWnd* parent)
    : RZShoppingListDlg(listName, RZShoppingLists::Instance().Get(listName).GetLines(), parent) {}

// The base class is initialised before the members, so the template is built while both parameters
// are still whole. The body must use listName_ and lines_, as the parameters have been moved from.
RZShoppingListDlg::RZShoppingListDlg(std::string listName, std::vector<RZShoppingLine> lines, CWnd* parent)
    : RZSavingDlg(ChecklistTemplate(listName, lines), parent), listName_(std::move(listName)), lines_(std::move(lines)) {
  // The callback holds its own copy of the name and calls the static Save, so it does not depend
  // on this object.
  OfferSave(listName_ + ".md", "Markdown (*.md)|*.md|Texte (*.txt)|*.txt||",
            [name = listName_](const std::string& path) { return Save(name, path); });
}

RTCStatus RZShoppingListDlg::Save(const std::string& listName, const std::string& path) {
  const RZShoppingList& list = RZShoppingLists::Instance().Get(listName);
  // The size test keeps size() - 3 from wrapping round on a path shorter than the ending.
  const bool markdown = path.size() >= 3 && path.compare(path.size() - 3, 3, ".md") == 0;
  return WriteFileReplacing(path, markdown ? list.ToMarkdown(listName) : list.ToText(listName));
}

bool RZShoppingListDlg::OnInitDialog() {
  const RZShoppingList& list = RZShoppingLists::Instance().Get(listName_);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(kFirstLine + static_cast<unsigned>(i)))) {
      box->SetCheck(list.IsBought(lines_[i]) ? 1 : 0);
    }
  }
  return RZSavingDlg::OnInitDialog();
}

bool RZShoppingListDlg::OnCommand(unsigned id, int code, CWnd* control) {
  const auto* box = dynamic_cast<const CButton*>(control);
  // Ids are unsigned, so `id >= kFirstLine` must come before the subtraction, which would wrap for
  // a smaller id. Whatever is not a click on a line's box goes to the base class.
  if (code == BN_CLICKED && box != nullptr && id >= kFirstLine && id - kFirstLine < lines_.size()) {
    RZShoppingLists::Instance().Get(listName_).SetBought(lines_[id - kFirstLine], box->GetCheck() != 0);
    return true;
  }
  return RZSavingDlg::OnCommand(id, code, control);
}
