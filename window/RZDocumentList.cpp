/*
 * Keeps a list box and `names_` parallel, row for row, with `current_` remembering the row for
 * when the box reports no selection. Refresh rebuilds both from the registry when the page is
 * created or shown, when the kind's documents change and after a deletion. A document is reached
 * from its row through the full name in `names_` to a registry reference, which is then
 * dereferenced. FindSelectedDoc just looks, while GetSelectedDoc may create a document and refresh
 * the list. Derived classes supply what a double click shows and what a drag carries.
 */
#include "window/RZDocumentList.h"

#include <cerrno>
#include <cstdio>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZPersistentReference.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/resources/RZResources.h"
#include "observe/AFXChanged.h"
#include "resources/MealsListResources.h"
#include "window/RZMealsDlg.h"
#include "window/RZNewDocument.h"
#include "window/RZNewDocumentName.h"

namespace {

// LBS_SORT is left out so that AddString appends and box row i stays `names_[i]`. LBS_NOTIFY makes
// the box send the selection and double-click codes that the command map handles.
constexpr unsigned kListStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT;
// The drag starts once the mouse leaves this many pixels around the press.
constexpr int kDragMargin = 5;

// Text 9010 with the error code and the document's path.
std::string DeleteFailedText(int code, const std::string& path) {
  // The format must take an int and then a string. The 16 spare characters cover the digits and
  // sign of an int and the terminator; the resize then cuts the text to what was written, or to
  // nothing when snprintf fails.
  const std::string format = RZResources::Instance().LoadString(kStrDeleteFailed);
  std::string text(format.size() + path.size() + 16, '\0');
  const int length = std::snprintf(text.data(), text.size(), format.c_str(), code, path.c_str());
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

}  // namespace

RZDocumentList::RZDocumentList(const Kind& kind) : TabTemplate(kind.pageTemplate), kind_(kind) {
  // Notices may arrive before the list box exists; Refresh returns at once in that case.
  RZWorldMap::Instance().Attach(this);
}

RZDocumentList::~RZDocumentList() { RZWorldMap::Instance().Detach(this); }

// "Dossier/Nouveau Menu 9" gives "Nouveau Menu 9". Two stored names can therefore look alike in
// the list, which is why lookups use `names_` and not the box's text.
std::string RZDocumentList::DisplayName(const std::string& name) {
  const std::size_t cut = name.find_last_of("\\/");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

int RZDocumentList::OnCreate(const AFXCreateParams& params) {
  if (TabTemplate::OnCreate(params) == -1) return -1;
  listBox_ = CreateChild(std::make_unique<RZListBox>(),
                         AFXCreateParams{"ListBox", "", kListStyle, GetClientRect(), kDocumentListBox});
  if (listBox_ == nullptr) return -1;
  // Filled at once, not only when first shown: a hidden page is asked for its selected
  // document too, and an unfilled list would take itself for one without documents.
  Refresh(0, nullptr);
  return 0;
}

void RZDocumentList::OnSize(unsigned type, int cx, int cy) {
  TabTemplate::OnSize(type, cx, cy);
  if (listBox_ != nullptr) listBox_->MoveWindow(CRect(0, 0, cx, cy));
}

const AFXCommandMap* RZDocumentList::GetCommandMap() const {
  // Built on the first call and then shared by all lists; starting from the base's map keeps the
  // base's commands working.
  static const AFXCommandTable<RZDocumentList> table =
      AFXCommandTable<RZDocumentList>(TabTemplate::GetCommandMap())
          .OnNotify(kDocumentListBox, LBN_SELCHANGE, &RZDocumentList::OnSelChange)
          .OnNotify(kDocumentListBox, LBN_DBLCLK, &RZDocumentList::OnDoubleClick);
  return &table;
}

RZMealsDlg* RZDocumentList::SetOwner(RZMealsDlg* owner) {
  RZMealsDlg* previous = owner_;
  owner_ = owner;
  return previous;
}

int RZDocumentList::FindRow(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The result can be out of range, as `current_` is 0 for an empty list, so callers check it
// against `names_`.
int RZDocumentList::SelectedRow() const {
  const int selection = listBox_ != nullptr ? listBox_->GetCurSel() : LB_ERR;
  return selection != LB_ERR ? selection : current_;
}

void RZDocumentList::Refresh(int keepSelection, const char* select) {
  if (listBox_ == nullptr) return;
  std::string wanted;
  bool hasWanted = false;
  // The wanted name is copied before `names_` is replaced, because row numbers may shift: with A,
  // B, C and B selected, B stays selected as row 0 once A is gone. If B itself is gone, row 0 is
  // selected.
  if (select != nullptr) {
    wanted = select;
    hasWanted = true;
  } else if (keepSelection != 0) {
    const int row = listBox_->GetCurSel();
    hasWanted = row >= 0 && static_cast<std::size_t>(row) < names_.size();
    if (hasWanted) wanted = names_[static_cast<std::size_t>(row)];
  }
  listBox_->ResetContent();
  names_ = RZWorldMap::Instance().GetDocNames(kind_.kind);
  if (names_.empty()) {
    current_ = 0;
  } else {
    for (const std::string& name : names_) listBox_->AddString(DisplayName(name));
    const int found = hasWanted ? FindRow(wanted) : -1;
    listBox_->SetCurSel(found >= 0 ? found : 0);
    current_ = listBox_->GetCurSel();
  }
  listBox_->Invalidate();
}

bool RZDocumentList::GetSelectedName(std::string& out) {
  // Reads `current_`, not the box, so GetSelectedDoc and DeleteSelected bring `current_` up to
  // date before calling this.
  if (current_ < 0 || static_cast<std::size_t>(current_) >= names_.size()) return false;
  out = names_[static_cast<std::size_t>(current_)];
  return !out.empty();
}

AFXPtrLock<RZRTCObject> RZDocumentList::FindSelectedDoc() {
  const int row = SelectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) return {};
  RZPersistentReference reference;
  if (RZWorldMap::Instance().GetDocReference(kind_.kind, names_[static_cast<std::size_t>(row)], reference) == 0) {
    return {};
  }
  return dynamic_cast<RZRTCObject*>(reference.Dereference().Get());
}

std::string RZDocumentList::FreeName(const std::string& name) {
  RZWorldMap& registry = RZWorldMap::Instance();
  if (registry.DocExists(kind_.kind, name) == 0) return name;
  // A taken name is not extended; the fallback prefix gets the number after the highest listed
  // one, so "Nouveau Menu 4" leads to "Nouveau Menu 5".
  return RZNewDocumentName(kind_.fallbackPrefix, registry.GetDocNames(kind_.kind));
}

AFXPtrLock<RZRTCObject> RZDocumentList::CreateNamed(const std::string& name) {
  AFXPtrLock<RZRTCObject> document = RZCreateTitledDocument(kind_.kind, name);
  // Selecting by name moves `current_` to the new document's row. A failed creation leaves the
  // list as it was.
  if (document) Refresh(0, name.c_str());
  return document;
}

void RZDocumentList::GetSelectedDoc(AFXPtrLock<RZObject>& out) {
  // Cleared first, so that each early return below leaves `out` null.
  out = AFXPtrLock<RZObject>();
  if (listBox_ == nullptr) return;
  // The box's selection wins over `current_`; without one, the box is given the remembered row.
  if (listBox_->GetCurSel() != LB_ERR) {
    current_ = listBox_->GetCurSel();
  } else {
    listBox_->SetCurSel(current_);
  }
  AFXPtrLock<RZRTCObject> document;
  std::string name;
  if (!GetSelectedName(name)) {
    if (!names_.empty()) return;
    // A list never stays empty. The first name may be taken by a document that the
    // registry does not list (another kind's view just made it): then the next free one.
    document = CreateNamed(FreeName(kind_.firstName));
    if (!document) return;
  } else {
    document = FindSelectedDoc();
    // A row the registry no longer knows becomes a new document of that name.
    if (!document) document = CreateNamed(name);
  }
  // Reached with null only when creating a document under the row's own name failed. The prefix
  // itself is tried first, then "Nouveau Menu A", then a numbered name.
  if (!document) {
    const std::string prefix = kind_.fallbackPrefix;
    const bool taken = RZWorldMap::Instance().DocExists(kind_.kind, prefix) != 0;
    document = CreateNamed(FreeName(taken ? prefix + " A" : prefix));
  }
  out = document.Get();
}

AFXGlobalHandle RZDocumentList::WriteSelectedReference() {
  const AFXPtrLock<RZRTCObject> document = FindSelectedDoc();
  if (!document) return {};
  RZClipboardRefList list(RZClipboardFormats::kRecipeListName);
  list.AddItem(document->GetPersistentReference());
  return list.SetToHGLOBAL();
}

int RZDocumentList::CanCopy() { return FindSelectedDoc() ? 1 : 0; }

void RZDocumentList::CopySelected() {
  AFXGlobalBlock block(WriteSelectedReference());
  if (!block) return;
  auto source = std::make_unique<AFXDataSource>();
  // The clipboard is touched last, so a failure up to here leaves its content alone.
  if (!source->CacheGlobalData(kind_.format(), block)) return;
  AFXDataSource::SetClipboard(std::move(source));
}

int RZDocumentList::NeedsFirstDoc() {
  std::string name;
  return !GetSelectedName(name) && names_.empty() ? 1 : 0;
}

void RZDocumentList::RenameRow(const std::string& oldName, const std::string& newName) {
  const int row = FindRow(oldName);
  if (listBox_ == nullptr || row < 0) return;
  // The name and the box's row are removed and appended in pairs to keep the two parallel:
  // renaming A to D in A, B, C gives B, C, D with row 2 selected.
  names_.erase(names_.begin() + row);
  listBox_->DeleteString(row);
  names_.push_back(newName);
  SelectRow(listBox_->AddString(DisplayName(newName)));
}

bool RZDocumentList::SelectRow(int index) {
  // The -1 that FindRow gives for an unknown name ends here, which is how SelectName comes to
  // return false.
  if (listBox_ == nullptr || index < 0 || index >= listBox_->GetCount()) return false;
  listBox_->SetCurSel(index);
  current_ = index;
  listBox_->Invalidate();
  return true;
}

void RZDocumentList::DeleteSelected(int index) {
  if (listBox_ == nullptr) return;
  // Set before GetSelectedName, which reads the row from `current_`.
  current_ = index >= 0 ? index : listBox_->GetCurSel();
  RZWorldMap& registry = RZWorldMap::Instance();
  std::string name;
  // The path is fetched while the document still exists, for the failure message. An empty path
  // skips the question and the deletion.
  const std::string path = GetSelectedName(name) ? registry.GetDocPath(kind_.kind, name) : std::string();
  if (!path.empty() && AfxMessageBox(kind_.deleteQuestion, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
    AFXPtrLock<RZRTCObject> document;
    RZPersistentReference reference;
    if (registry.GetDocReference(kind_.kind, name, reference) != 0) {
      document = dynamic_cast<RZRTCObject*>(reference.Dereference().Get());
    }
    if (document) {
      // Cleared so that the code shown on failure is not left over from an earlier call. Delete
      // returns 0 when it fails.
      errno = 0;
      if (document->Delete() == 0) {
        AfxMessageBox(DeleteFailedText(errno, path), MB_OK | MB_ICONSTOP);
      } else {
        document = nullptr;
        // The last one goes first, so that its replacement can take the first name.
        if (registry.GetDocNames(kind_.kind).empty()) RZCreateTitledDocument(kind_.kind, kind_.firstName);
      }
    }
  }
  // Runs after a refusal or a failure too, and puts `current_` back on a valid row, or on 0 for an
  // empty list.
  Refresh(0, nullptr);
}

void RZDocumentList::OnShowWindow(bool show, unsigned status) {
  TabTemplate::OnShowWindow(show, status);
  if (!show) return;
  // The refresh comes first so that NeedsFirstDoc judges by the registry's present names. `first`
  // is then dropped, as GetSelectedDoc is called for the document it creates.
  Refresh(0, nullptr);
  if (NeedsFirstDoc() != 0) {
    AFXPtrLock<RZObject> first;
    GetSelectedDoc(first);
  }
}

void RZDocumentList::OnSelChange() {
  current_ = listBox_->GetCurSel();
  listBox_->Invalidate();
  CPoint cursor = AFXEventQueue::Instance().GetCursorPos();
  // The cursor position is in screen coordinates, while BeginDrag expects the page's.
  ScreenToClient(&cursor);
  BeginDrag(cursor.x, cursor.y);
}

int RZDocumentList::BeginDrag(int x, int y) {
  // GetKeyState is negative while the button is down.
  if (GetKeyState(VK_LBUTTON) >= 0) return 1;
  std::unique_ptr<AFXDataSource> source = MakeDataSource();
  // A press at (100, 50) gives the rectangle from (95, 45) to (105, 55), turned into screen
  // coordinates for DoDragDrop.
  CRect start(x - kDragMargin, y - kDragMargin, x + kDragMargin, y + kDragMargin);
  ClientToScreen(&start);
  dragging_ = 1;
  // Only the format is announced here; the data is rendered when a drop target asks for it.
  source->DelayRenderData(kind_.format());
  source->SetDragLabel(listBox_->GetText(current_));
  source->DoDragDrop(DROPEFFECT_COPY, &start);
  dragging_ = 0;
  return 1;
}

void RZDocumentList::OnDoubleClick() {
  std::string name;
  if (!GetSelectedName(name) || owner_ == nullptr) return;
  if (owner_->IsShowing(FindSelectedDoc())) return;
  current_ = listBox_->GetCurSel();
  ShowSelected();
}

void RZDocumentList::Update(AFXChanged& notice) {
  // Notices of another type fail the cast and, like those for another kind, are ignored.
  auto* changed = dynamic_cast<RZRTCObjectChanged*>(&notice);
  if (changed != nullptr && changed->kind == kind_.kind) Refresh(1, nullptr);
}
