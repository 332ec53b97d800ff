/*
 * Joins browser pages to the framework's windows. The connection callbacks queue what arrives;
 * HandleOne takes one entry at a time and turns it into posted input or a direct call, and Publish
 * then sends each connected page what changed. While a modal runs, ProvideInput repeats the same
 * cycle inside the handling that opened it, so these methods must bear being re-entered. The page
 * whose message was last handled, acting_, is credited with windows and modals that have no known
 * page. The server must be set before Run.
 */
#include "app/serve/RZFrontEnd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>

#include "app/serve/RZPageMessageReader.h"
#include "app/serve/RZWebServer.h"
#include "app/serve/RZWindowDescription.h"
#include "host/model/RZObjectFactory.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXMenuNavigator.h"
#include "host/ui/AFXModal.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/CDialog.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/CMenu.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXDragLoop.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXMenuBar.h"
#include "host/ui/controls/CToolTipCtrl.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/AFXBase64.h"
#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/text/RZText.h"

namespace {

using Json = nlohmann::json;

// Bytes that are not valid UTF-8 come out as the replacement character; the library's default
// would throw on them.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Null passes through, so an owner or a focus that may be missing can be given directly.
CWnd* TopOf(CWnd* window) { return window != nullptr ? window->GetTopLevelParent() : nullptr; }

// What changes a window's description without painting it.
std::string ShapeOf(const CWnd& window) {
  const CRect r = window.GetWindowRect();
  // The letter for enabled or disabled also parts the numbers from the title: "0,0,300,200eMenu".
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + (window.IsWindowEnabled() ? "e" : "d") + window.GetWindowText();
}

Json MenuItems(const CMenu& menu) {
  Json items = Json::array();
  for (unsigned i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    Json json;
    if ((item->flags & MF_SEPARATOR) != 0) {
      json["separator"] = true;
    } else {
      // The shortcut is what follows the tab: "Copier\tCtrl+C" gives "Ctrl+C", and a text without
      // a tab gives an empty one.
      const std::size_t tab = item->text.find('\t');
      json["text"] = CMenu::PlainText(item->text);
      json["shortcut"] = tab == std::string::npos ? std::string() : item->text.substr(tab + 1);
      json["id"] = item->id;
      json["enabled"] = (item->flags & (MF_GRAYED | MF_DISABLED)) == 0;
      json["checked"] = (item->flags & MF_CHECKED) != 0;
      if (item->popup) json["items"] = MenuItems(*item->popup);
    }
    items.push_back(std::move(json));
  }
  return items;
}

// Whether `command` is an item of the menu (or of its sub-menus) that can be chosen.
bool IsEnabledCommand(const CMenu& menu, unsigned command) {
  for (unsigned i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    // A greyed pop-up is skipped with everything below it, and a pop-up's own id does not count as
    // a command.
    if ((item->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) != 0) continue;
    if (item->popup ? IsEnabledCommand(*item->popup, command) : item->id == command) return true;
  }
  return false;
}

// Only the left button has a double-click message; a double click of the other two is sent as a
// press. Moves are settled by HandleMouse before it calls this.
AFXMsg MouseMessage(RZPageEvent::MouseAction action, RZPageEvent::Button button) {
  using A = RZPageEvent::MouseAction;
  using B = RZPageEvent::Button;
  const bool up = action == A::kUp;
  switch (button) {
    case B::kLeft: return action == A::kDoubleClick ? AFXMsg::kLButtonDblClk : up ? AFXMsg::kLButtonUp : AFXMsg::kLButtonDown;
    case B::kMiddle: return up ? AFXMsg::kMButtonUp : AFXMsg::kMButtonDown;
    case B::kRight: return up ? AFXMsg::kRButtonUp : AFXMsg::kRButtonDown;
  }
  return AFXMsg::kMouseMove;
}

// The tip due now over one of `shown` (a page's windows), as the page draws it beside the
// mouse (screen coordinates are the page's); null when none.
Json TipOver(const std::set<AFXHandle>& shown) {
  const CToolTipCtrl::Clock::time_point now = CToolTipCtrl::Clock::now();
  for (const CToolTipCtrl* tips : CToolTipCtrl::GetLive()) {
    CWnd* tool = nullptr;
    // GetHoveredTool fills the tool, so the checks on it must come after. The first tip that
    // passes them all is the one shown.
    if (!tips->IsTipDue(now) || !tips->GetHoveredTool(&tool, nullptr)) continue;
    if (!tool->IsWindow() || !tool->IsWindowVisible() || shown.count(TopOf(tool)->GetSafeHwnd()) == 0) continue;
    if (const std::optional<std::string> text = tips->GetTipText()) {
      return Json{{"text", *text}, {"x", tips->GetMousePoint().x}, {"y", tips->GetMousePoint().y}};
    }
  }
  return nullptr;
}

// When the next tip not yet due becomes due; nothing when no tip waits.
std::optional<CToolTipCtrl::Clock::time_point> NextTipTime() {
  const CToolTipCtrl::Clock::time_point now = CToolTipCtrl::Clock::now();
  std::optional<CToolTipCtrl::Clock::time_point> next;
  for (const CToolTipCtrl* tips : CToolTipCtrl::GetLive()) {
    const std::optional<CToolTipCtrl::Clock::time_point> due = tips->GetDueTime();
    // Tips already due are left out, as TipOver deals with them; a time in the past would be no
    // use as the end of a wait.
    if (due && *due > now && (!next || *due < *next)) next = due;
  }
  return next;
}

// The refusal goes to the server's stderr and the page is not told. Returning nothing lets the
// handlers write it as their return statement.
void Refuse(int connection, const std::string& why) {
  std::fprintf(stderr, "meals serve : page %d : message refusé : %s\n", connection, why.c_str());
}

}  // namespace

RZFrontEnd::RZFrontEnd(WindowMaker makeWindow, std::string receivedFolder)
    : makeWindow_(std::move(makeWindow)), receivedFiles_(std::move(receivedFolder)) {}

RZFrontEnd::~RZFrontEnd() = default;

void RZFrontEnd::Run() {
  // The driver in place before is kept, to be put back once the loop ends.
  AFXModalDriver* previous = AFXModalDriver::Set(this);
  AFXEventQueue& queue = AFXEventQueue::Instance();
  while (!server_->IsStopping() && !queue.IsQuitPosted()) {
    queue.RunUntilIdle();
    RZObjectFactory::Instance().RunIdleTasks();
    Publish();
    if (!pending_.empty()) {
      // One entry per turn: the windows settle and the pages are brought up to date before the
      // next message is read, so each message acts on the outcome of the one before.
      HandleOne();
    } else {
      // With nothing queued the server is given the next tip's due time, so that a tip can appear
      // though no message comes.
      server_->RunOne(NextTipTime());
    }
  }
  // The windows close while this is still the modal driver. The loop ended because the server
  // stops or a quit was posted, so ProvideInput refuses input to a question asked here.
  for (auto& page : pages_) page->CloseFrame();
  pages_.clear();
  AFXModalDriver::Set(previous);
}

// --- The pages' connections ---

void RZFrontEnd::OnPageOpened(int connection) { pending_.push_back({Pending::Kind::kOpened, connection, {}}); }

// Like the two other callbacks it only appends to the queue, so windows are touched from HandleOne
// alone and entries keep their order of arrival.
void RZFrontEnd::OnPageMessage(int connection, std::string message) {
  pending_.push_back({Pending::Kind::kMessage, connection, std::move(message)});
}

void RZFrontEnd::OnPageClosed(int connection) { pending_.push_back({Pending::Kind::kClosed, connection, {}}); }

void RZFrontEnd::HandleOne() {
  // The entry leaves the queue before it is acted on, because a modal opened by it calls HandleOne
  // again from ProvideInput.
  Pending pending = std::move(pending_.front());
  pending_.pop_front();
  switch (pending.kind) {
    case Pending::Kind::kOpened: OpenPage(pending.connection); return;
    case Pending::Kind::kClosed: ClosePage(pending.connection); return;
    case Pending::Kind::kMessage: break;
  }
  RZServedPage* page = FindPage(pending.connection);
  // Messages of a connection that has lost its page are dropped without a word.
  if (page == nullptr) return;
  std::string why;
  const std::optional<RZPageEvent> event = RZPageMessageReader::Read(pending.message, &why);
  if (!event) {
    Refuse(pending.connection, why);
    return;
  }
  // Set before PageOf is called below, and only for a message that could be read: from here on,
  // windows of unknown origin are credited to this page.
  acting_ = page;
  // The framework has one keyboard focus: the page gets it back in its own window.
  CWnd* focus = CWnd::GetFocus();
  if (focus == nullptr || PageOf(*TopOf(focus)) != page) {
    if (CWnd* own = page->GetFocus()) own->SetFocus();
  }
  HandleEvent(*page, *event);
}

void RZFrontEnd::OpenPage(int connection) {
  // A window left by a page that went with a question pending goes to the next page.
  for (auto& page : pages_) {
    // Connection 0 marks a page whose browser has gone while its window was kept.
    if (page->GetConnection() == 0) {
      page->SetConnection(connection);
      acting_ = page.get();
      return;
    }
  }
  std::string why;
  // On failure nothing is added to pages_: the browser gets the reason, then its connection is
  // closed.
  std::unique_ptr<RZMainFrame> frame = makeWindow_(&why);
  if (!frame) {
    std::fprintf(stderr, "meals serve : page %d : %s\n", connection, why.c_str());
    server_->Send(connection, Dump(Json{{"t", "error"}, {"text", why}}));
    server_->Close(connection);
    return;
  }
  pages_.push_back(std::make_unique<RZServedPage>(std::move(frame)));
  pages_.back()->SetConnection(connection);
  acting_ = pages_.back().get();
}

void RZFrontEnd::ClosePage(int connection) {
  RZServedPage* page = FindPage(connection);
  if (page == nullptr) return;
  // From here Publish skips the page, FindPage no longer finds it, and OpenPage may hand its
  // window to a newcomer.
  page->SetConnection(0);
  page->Forget();
  if (HasModal(*page)) return;  // its modal is still running: the window waits for a page
  // Nobody can answer a question now: a window that would ask one waits for the next page.
  silent_ = true;
  RZSimpleView* view = page->GetFrame() != nullptr ? page->GetFrame()->GetView() : nullptr;
  // A question asked by QueryHide finds ProvideInput returning false while silent_ is set. When
  // the view does not agree, the page stays in pages_ with connection 0. A page without a view is
  // taken as agreeing.
  const bool agreed = view == nullptr || view->QueryHide();
  silent_ = false;
  if (agreed) RemovePage(page);
}

void RZFrontEnd::RemovePage(RZServedPage* page) {
  // acting_ and windowPages_ hold bare pointers to the page, so they are cleared before it is
  // destroyed. modalPages_ is not: callers must first make sure with HasModal that no modal of the
  // page remains.
  if (acting_ == page) acting_ = nullptr;
  for (auto it = windowPages_.begin(); it != windowPages_.end();) {
    it = it->second == page ? windowPages_.erase(it) : std::next(it);
  }
  page->CloseFrame();
  std::erase_if(pages_, [page](const std::unique_ptr<RZServedPage>& kept) { return kept.get() == page; });
}

bool RZFrontEnd::HasModal(const RZServedPage& page) const {
  // Counts modals that have ended but whose loop has not yet returned, which ModalOf passes over:
  // they still need the page's objects.
  return std::any_of(modalPages_.begin(), modalPages_.end(), [&page](const auto& entry) { return entry.second == &page; });
}

RZServedPage* RZFrontEnd::FindPage(int connection) {
  for (auto& page : pages_) {
    // Zero never matches, since several waiting pages may carry it.
    if (connection != 0 && page->GetConnection() == connection) return page.get();
  }
  return nullptr;
}

// --- Input ---

void RZFrontEnd::HandleEvent(RZServedPage& page, const RZPageEvent& event) {
  using K = RZPageEvent::Kind;
  AFXEventQueue& queue = AFXEventQueue::Instance();
  // The innermost modal still running for this page decides below where input goes; modals of
  // other pages do not count.
  AFXModal* modal = ModalOf(page);
  const bool popup = modal != nullptr && modal->GetKind() == AFXModal::Kind::kPopupMenu;
  const bool choosingFile = modal != nullptr && modal->GetKind() == AFXModal::Kind::kFileDialog;
  const bool fileAnswer = event.kind == K::kFileChosen || event.kind == K::kFileCancelled;
  // Past this line a file answer implies an open file dialog, which is why those cases use the
  // modal without a null check.
  if (fileAnswer && !choosingFile) return Refuse(page.GetConnection(), "aucun choix de fichier ouvert");
  // The windows wait while the page's form chooses a file, as they do behind a dialog.
  const bool waits = event.kind != K::kSize && event.kind != K::kClipboardText && event.kind != K::kClipboardPicture;
  // Size and clipboard messages still pass, as they only move the frame or fill the clipboard.
  if (choosingFile && !fileAnswer && waits) return Refuse(page.GetConnection(), "un choix de fichier est ouvert");
  switch (event.kind) {
    case K::kSize:
      if (RZMainFrame* frame = page.GetFrame()) frame->MoveWindow(CRect(0, 0, event.point.x, event.point.y));
      return;
    case K::kMouse: HandleMouse(page, event); return;
    case K::kWheel: {
      CWnd* window = PageWindow(page, event.window);
      if (window == nullptr) return Refuse(page.GetConnection(), "fenêtre inconnue");
      // The wheel over an open menu closes it with 0, meaning no command, and scrolls nothing.
      if (popup) return modal->End(0);
      CPoint screen = event.point;
      window->ClientToScreen(&screen);
      // The target is found with the point relative to the window, but the message carries the
      // screen point. Two notches are sent as 2 * WHEEL_DELTA.
      queue.PostInput(window->ChildWindowFromPoint(event.point),
                      AFXMessage::Wheel(event.modifiers, event.notches * WHEEL_DELTA, screen), event.modifiers);
      return;
    }
    case K::kKey:
    case K::kText: {
      if (popup) {
        // The open menu takes the keys: moving, choosing, closing, mnemonics.
        if (AFXMenuNavigator* navigator = modal->GetMenuNavigator()) {
          if (event.kind == K::kKey) {
            navigator->OnKeyDown(event.key);
          } else {
            for (char32_t c : RZDecodeUtf8(event.text)) navigator->OnChar(c);
          }
        }
        // The key may have chosen a command that copies, so Publish has to look at the clipboard.
        clipboardMayChange_ = true;
        return;
      }
      if (modal != nullptr && modal->GetKind() == AFXModal::Kind::kDrag) {
        // During a drag only Escape counts; other keys and typed text are swallowed.
        if (event.kind == K::kKey && event.key == VK_ESCAPE && modal->GetDrag() != nullptr) modal->GetDrag()->Cancel();
        return;
      }
      CWnd* target = CWnd::GetFocus();
      // When the focus lies in another page's window, the key goes to the last of this page's
      // windows, which is the frame only if nothing else shows.
      if (target == nullptr || PageOf(*TopOf(target)) != &page) {
        const std::vector<CWnd*> windows = WindowsOf(page);
        if (windows.empty()) return;
        target = windows.back();
      }
      if (event.kind == K::kKey) {
        queue.PostInput(target, AFXMessage::KeyDown(event.key), event.modifiers);
        // Only keys held with Control are taken as possible copies; the OR keeps a mark already
        // set since the last Publish.
        clipboardMayChange_ = clipboardMayChange_ || (event.modifiers & MK_CONTROL) != 0;
      } else {
        // One message per character, not per byte: an accented letter of two UTF-8 bytes is posted
        // once.
        for (char32_t c : RZDecodeUtf8(event.text)) queue.PostInput(target, AFXMessage::Char(c), 0);
      }
      return;
    }
    case K::kMenuChoice:
      if (!popup) return Refuse(page.GetConnection(), "aucun menu ouvert");
      // 0 closes the menu without a choice. Another number must be found enabled in the menu that
      // is really open, as the page's word is not enough.
      if (event.command != 0 && (modal->GetMenu() == nullptr || !IsEnabledCommand(*modal->GetMenu(), event.command))) {
        return Refuse(page.GetConnection(), "commande absente du menu : " + std::to_string(event.command));
      }
      modal->End(static_cast<int>(event.command));
      clipboardMayChange_ = true;
      return;
    case K::kScroll: {
      CWnd* control = CWnd::FromHandle(event.window);
      // The cast of a null pointer is null, so the test of scrolling also covers an unknown handle
      // before control is used.
      auto* scrolling = dynamic_cast<AFXVerticalScroll*>(control);
      if (scrolling == nullptr || (control->GetStyle() & WS_VSCROLL) == 0 || PageOf(*TopOf(control)) != &page) {
        return Refuse(page.GetConnection(), "barre de défilement inconnue");
      }
      scrolling->SetVScrollPos(event.position);
      return;
    }
    case K::kClipboardText:
      AFXClipboardSlot::Current().SetText(event.text);
      // Noted as known to the page, so that Publish does not send the same text back to it.
      page.GetClipboardText() = event.text;
      return;
    case K::kClipboardPicture: {
      AfxCanvas picture;
      if (!picture.LoadFromBytes(event.bytes).ok() || !picture.IsValid()) {
        return Refuse(page.GetConnection(), "l'image collée n'est ni un PNG ni un JPEG lisible");
      }
      AFXClipboardSlot::Current().SetPicture(picture);
      // Remembered for the same reason as the text: the picture came from this page.
      page.GetClipboardPicture() = picture.GetImage();
      return;
    }
    case K::kDropPicture: {
      // Handed to the framework as a file from the desktop; the media player checks the
      // bytes and says so when they are no picture.
      CWnd* window = PageWindow(page, event.window);
      if (window == nullptr) return Refuse(page.GetConnection(), "fenêtre inconnue");
      AFXDataSource source;
      AFXGlobalBlock block = AFXGlobalBlock::Copy(event.bytes);
      // The block holds the file's bytes as received. If it cannot be cached, the drop is not
      // tried and the same refusal is logged.
      if (!source.CacheGlobalData(CF_DIB, block) ||
          AFXDragLoop::DropFromOutside(source, window, event.point) == DROPEFFECT_NONE) {
        Refuse(page.GetConnection(), "le fichier déposé n'a pas été pris");
      }
      return;
    }
    case K::kFileChosen: {
      std::string why;
      // The bytes are first kept as a file on the server's side, because the dialog takes a path.
      const std::optional<std::string> path = receivedFiles_.Keep(event.bytes, event.text, &why);
      if (!path || modal->GetFileDialog() == nullptr || !modal->GetFileDialog()->Choose(*path)) {
        // Nothing was chosen after all: the dialog ends as cancelled, which every caller handles.
        Refuse(page.GetConnection(), path ? "fichier refusé par le dialogue" : why);
        return modal->End(IDCANCEL);
      }
      return modal->End(IDOK);
    }
    case K::kFileCancelled: return modal->End(IDCANCEL);
    case K::kClose: {
      CWnd* window = PageWindow(page, event.window);
      if (window == nullptr) return Refuse(page.GetConnection(), "fenêtre inconnue");
      HandleClose(page, *window);
      return;
    }
  }
}

// A menu or a drag of the page takes the mouse before any window does. Otherwise the event goes to
// the capturing control, or else to the one under the point.
void RZFrontEnd::HandleMouse(RZServedPage& page, const RZPageEvent& event) {
  using A = RZPageEvent::MouseAction;
  CWnd* window = PageWindow(page, event.window);
  if (window == nullptr) return Refuse(page.GetConnection(), "fenêtre inconnue");
  AFXModal* modal = ModalOf(page);
  if (modal != nullptr && modal->GetKind() == AFXModal::Kind::kPopupMenu) {
    // A press outside an open menu closes it, and does nothing else; the mouse over a menu
    // bar reaches the bar, which opens the title it goes to.
    if (event.action == A::kDown || event.action == A::kDoubleClick) {
      modal->End(0);
    } else if (CWnd* bar = window->ChildWindowFromPoint(event.point); event.action == A::kMove && dynamic_cast<AFXMenuBar*>(bar)) {
      // The page gives points relative to its top-level window; the bar wants them relative to
      // itself, hence the detour by the screen.
      CPoint point = event.point;
      window->ClientToScreen(&point);
      bar->ScreenToClient(&point);
      AFXEventQueue::Instance().PostInput(bar, AFXMessage::Mouse(AFXMsg::kMouseMove, event.modifiers, point), event.modifiers);
    }
    return;
  }
  if (modal != nullptr && modal->GetKind() == AFXModal::Kind::kDrag && modal->GetDrag() != nullptr) {
    AFXDragLoop& drag = *modal->GetDrag();
    // The move comes before the drop, so the drop happens at the point of release with the
    // modifiers held then.
    drag.MoveTo(window, event.point, event.modifiers & (MK_SHIFT | MK_CONTROL | MK_ALT));
    if (event.action == A::kUp) drag.Drop();
    return;
  }
  CWnd* target = CWnd::GetCapture();
  // A captured mouse keeps going to its window even outside its bounds, but a capture held in
  // another page's window is ignored.
  if (target == nullptr || PageOf(*TopOf(target)) != &page) target = window->ChildWindowFromPoint(event.point);
  CPoint point = event.point;
  window->ClientToScreen(&point);
  // With the window's origin at (100, 50) on screen and the target's at (130, 70), the point (45,
  // 25) becomes (145, 75), then (15, 5).
  target->ScreenToClient(&point);
  const AFXMsg kind = event.action == A::kMove ? AFXMsg::kMouseMove : MouseMessage(event.action, event.button);
  AFXEventQueue::Instance().PostInput(target, AFXMessage::Mouse(kind, event.modifiers, point), event.modifiers);
  // Releasing a button may have set off a command that copies.
  clipboardMayChange_ = clipboardMayChange_ || event.action == A::kUp;
}

void RZFrontEnd::HandleClose(RZServedPage& page, CWnd& window) {
  if (&window != page.GetFrame()) {
    // A dialog's close box cancels it.
    window.PostMessage(AFXMessage::Command(IDCANCEL));
    return;
  }
  // The questions run in the page; once the window went, the page is told (DropClosedPages).
  page.GetFrame()->Close();
}

void RZFrontEnd::DropClosedPages() {
  // Gathered first and removed afterwards, because RemovePage erases from pages_ and would upset
  // the loop over it.
  std::vector<RZServedPage*> closed;
  for (const auto& page : pages_) {
    // A modal of the page still running holds on to its window's objects: the page goes after it.
    if ((page->GetFrame() == nullptr || !page->GetFrame()->IsWindow()) && !HasModal(*page)) closed.push_back(page.get());
  }
  for (RZServedPage* page : closed) {
    // A page already without a browser has nobody to tell; its window is simply removed.
    if (const int connection = page->GetConnection(); connection != 0) {
      server_->Send(connection, Dump(Json{{"t", "closed"}}));
      server_->Close(connection);
    }
    RemovePage(page);
  }
}

CWnd* RZFrontEnd::PageWindow(RZServedPage& page, std::uint64_t id) {
  CWnd* window = CWnd::FromHandle(id);
  // The handle comes from the browser, so it is accepted only for a visible top-level window of
  // that same page. Null covers each other case, and callers refuse the message.
  if (window == nullptr || window->GetParent() != nullptr || !window->IsWindowVisible() || PageOf(*window) != &page) {
    return nullptr;
  }
  return window;
}

// Goes up the owners until one is a page's frame or is already recorded, so a dialog belongs to
// the page of the window that owns it.
RZServedPage* RZFrontEnd::PageOf(CWnd& topLevel) {
  CWnd* window = &topLevel;
  // Owner chains are short; the bound keeps a loop of owners from hanging the server.
  for (int depth = 0; window != nullptr && depth < 64; ++depth) {
    for (auto& page : pages_) {
      if (page->GetFrame() == window) return page.get();
    }
    if (auto it = windowPages_.find(window->GetSafeHwnd()); it != windowPages_.end()) return it->second;
    window = TopOf(window->GetOwner());
  }
  // This query also writes: a window nobody claims is recorded under the acting page, so later
  // calls give the same answer whoever acts then. The result is null when no page is acting.
  if (acting_ != nullptr) windowPages_[topLevel.GetSafeHwnd()] = acting_;
  return acting_;
}

std::vector<CWnd*> RZFrontEnd::WindowsOf(RZServedPage& page) {
  std::vector<CWnd*> windows;
  // The frame comes first and the others follow in the framework's order; Publish sends this
  // sequence to the page as its window order.
  RZMainFrame* frame = page.GetFrame();
  if (frame != nullptr && frame->IsWindowVisible()) windows.push_back(frame);
  for (CWnd* window : CWnd::GetTopLevelWindows()) {
    if (window != frame && window->IsWindowVisible() && PageOf(*window) == &page) windows.push_back(window);
  }
  return windows;
}

AFXModal* RZFrontEnd::ModalOf(RZServedPage& page) {
  const std::vector<AFXModal*>& open = AFXModal::GetOpen();
  // Read from the last opened backwards, so the innermost modal wins. One that has ended but not
  // yet returned gets no more input.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    auto found = modalPages_.find(*it);
    if (found != modalPages_.end() && found->second == &page && !(*it)->IsEnded()) return *it;
  }
  return nullptr;
}

// --- The modal loops ---

void RZFrontEnd::ModalOpened(AFXModal& modal) {
  // Recorded for menus, drags and file choices too, before the early return that concerns dialogs
  // alone.
  modalPages_[&modal] = acting_;
  CDialog* dialog = modal.GetDialog();
  if (dialog == nullptr || acting_ == nullptr || acting_->GetFrame() == nullptr) return;
  windowPages_[dialog->GetSafeHwnd()] = acting_;
  // A dialog opens in the middle of its page, as a desktop centres it on its owner.
  const CRect area = acting_->GetFrame()->GetWindowRect();
  CRect place = dialog->GetWindowRect();
  // Centred across, but a third of the way down: in a page of 1024 by 720, a dialog of 400 by 300
  // goes to (312, 140). The lower bound of 0 keeps the corner of an oversized dialog inside the
  // page.
  const CPoint corner(area.left + std::max(0, (area.Width() - place.Width()) / 2),
                      area.top + std::max(0, (area.Height() - place.Height()) / 3));
  place.OffsetRect(corner.x - place.left, corner.y - place.top);
  dialog->MoveWindow(place);
}

bool RZFrontEnd::ProvideInput(AFXModal& /*modal*/) {
  // False means that no input will come: nobody is there to answer, or the program is ending.
  if (silent_ || server_->IsStopping() || AFXEventQueue::Instance().IsQuitPosted()) return false;
  RZObjectFactory::Instance().RunIdleTasks();
  // Sent before waiting, so that the person sees the modal that is to be answered.
  Publish();
  while (pending_.empty()) {
    if (!server_->RunOne(NextTipTime())) return false;
    Publish();  // a tip may have become due
  }
  // One entry, then back to the modal's loop, which can see whether it has ended. The entry may
  // itself open another modal and come back through here.
  HandleOne();
  return true;
}

// Until this call HasModal holds the page back from removal.
void RZFrontEnd::ModalClosed(AFXModal& modal) { modalPages_.erase(&modal); }

// --- Output ---

void RZFrontEnd::Publish() {
  // Pages whose window is gone leave first, so the loop below does not describe them.
  DropClosedPages();
  for (auto& page : pages_) Publish(*page);
  // The marks are shared by the pages, so they are cleared once all have read them; clearing them
  // earlier would hide a repaint from the later pages.
  paintWatch_.Clear();
  clipboardMayChange_ = false;
  for (auto it = windowPages_.begin(); it != windowPages_.end();) {
    // Entries of destroyed windows are dropped, as the map would otherwise keep them until their
    // page goes.
    it = CWnd::FromHandle(it->first) == nullptr ? windowPages_.erase(it) : std::next(it);
  }
}

// Compares what the windows show with what was last sent to this page, and sends only the
// difference. The checks run from cheap to dear: shape and paint marks, then the pictures, then
// the whole description.
void RZFrontEnd::Publish(RZServedPage& page) {
  if (page.GetConnection() == 0) return;
  const std::vector<CWnd*> windows = WindowsOf(page);
  auto& sent = page.GetSentWindows();
  std::string changed;
  Json state;
  state["order"] = Json::array();
  std::set<AFXHandle> shown;
  for (CWnd* window : windows) {
    const AFXHandle handle = window->GetSafeHwnd();
    state["order"].push_back(handle);
    shown.insert(handle);
    const std::string shape = ShapeOf(*window);
    auto it = sent.find(handle);
    // Neither moved, retitled, enabled or disabled, nor painted since the last round: the window
    // need not be described again.
    if (it != sent.end() && it->second.shape == shape && !paintWatch_.WasPaintedIn(handle)) continue;
    auto& pictures = page.GetSentPictures();
    std::string description = RZWindowDescription::Describe(*window, [&](CWnd& layer) -> std::optional<std::string> {
      const AFXHandle id = layer.GetSafeHwnd();
      auto known = pictures.find(id);
      // An empty answer tells Describe that the layer's picture has not changed. Without a repaint
      // it is not even drawn again.
      if (known != pictures.end() && !paintWatch_.WasPainted(id)) return std::nullopt;
      std::string svg = RZWindowDescription::Picture(layer);
      // Repainted, but with the same result: the drawing need not travel again.
      if (known != pictures.end() && known->second == svg) return std::nullopt;
      pictures[id] = svg;
      return svg;
    });
    if (it != sent.end() && it->second.description == description) {
      // The new shape is kept even though nothing is sent, or the window would be described again
      // each round.
      it->second.shape = shape;
      continue;
    }
    if (!changed.empty()) changed += ",";
    changed += description;
    sent[handle] = {shape, std::move(description)};
  }
  // A window no longer shown is forgotten here, so it is described anew when it returns. Pictures
  // are kept below for as long as their window exists, hidden or not.
  for (auto it = sent.begin(); it != sent.end();) {
    it = shown.count(it->first) == 0 ? sent.erase(it) : std::next(it);
  }
  auto& pictures = page.GetSentPictures();
  for (auto it = pictures.begin(); it != pictures.end();) {
    it = CWnd::FromHandle(it->first) == nullptr ? pictures.erase(it) : std::next(it);
  }

  CWnd* focus = CWnd::GetFocus();
  // The framework's single focus is noted for this page only when it lies in one of its windows;
  // otherwise the page keeps the focus it had, which HandleOne restores.
  if (focus != nullptr && shown.count(TopOf(focus)->GetSafeHwnd()) != 0) page.SetFocus(focus);
  if (CWnd* own = page.GetFocus(); own != nullptr && shown.count(TopOf(own)->GetSafeHwnd()) != 0) {
    CWnd* top = TopOf(own);
    CRect r = own->GetWindowRect();
    top->ScreenToClient(&r);
    const auto* edit = dynamic_cast<const RZRichEdit*>(own);
    // Here w is the handle of the top-level window, so the width goes under w2. The rectangle is
    // relative to that window.
    state["focus"] = {{"w", top->GetSafeHwnd()}, {"id", own->GetSafeHwnd()}, {"x", r.left}, {"y", r.top},
                      {"w2", r.Width()}, {"h", r.Height()}, {"edit", edit != nullptr && !edit->IsReadOnly()}};
  }
  if (AFXModal* modal = ModalOf(page); modal != nullptr && modal->GetKind() == AFXModal::Kind::kPopupMenu && modal->GetMenu()) {
    state["menu"] = {{"x", modal->GetPoint().x}, {"y", modal->GetPoint().y}, {"items", MenuItems(*modal->GetMenu())}};
    if (const AFXMenuNavigator* navigator = modal->GetMenuNavigator()) state["menu"]["highlight"] = navigator->GetHighlights();
  }
  if (AFXModal* modal = ModalOf(page); modal != nullptr && modal->GetFileDialog() != nullptr) {
    // The page shows its form for the dialog: the title and what the file chooser offers.
    state["file"] = {{"title", modal->GetFileDialog()->GetTitle()}, {"filter", modal->GetFileDialog()->GetFilter()}};
  }
  if (Json tip = TipOver(shown); !tip.is_null()) state["tip"] = std::move(tip);
  // A drag is shown only once it has begun; before that its modal already takes the mouse, but
  // there is nothing to draw.
  if (AFXModal* modal = ModalOf(page); modal != nullptr && modal->GetKind() == AFXModal::Kind::kDrag && modal->GetDrag() != nullptr &&
                                       modal->GetDrag()->HasBegun()) {
    state["drag"] = {{"text", modal->GetDrag()->GetSource().GetDragLabel()}};
  }
  if (page.GetFrame() != nullptr) state["title"] = page.GetFrame()->GetWindowText();
  const std::string stateText = Dump(state);
  // The state is compared as text with the last one sent, so a turn that changed nothing sends
  // nothing.
  if (!changed.empty() || stateText != page.GetSentState()) {
    page.GetSentState() = stateText;
    // Put together by hand because the descriptions and the state are already JSON text; going
    // through Json would parse them again.
    server_->Send(page.GetConnection(), "{\"t\":\"frame\",\"windows\":[" + changed + "],\"state\":" + stateText + "}");
  }
  // The clipboard is shared by the pages, but only the page that acted receives a copy, and only
  // after input that may have changed it.
  if (clipboardMayChange_ && &page == acting_) {
    std::optional<std::string> text = AFXClipboardSlot::Current().GetText();
    if (text && *text != page.GetClipboardText()) {
      server_->Send(page.GetConnection(), Dump(Json{{"t", "clipboard"}, {"s", *text}}));
      page.GetClipboardText() = text;
    }
    // A picture copied in Meals goes to the browser's clipboard too, as its bytes.
    const AFXImagePtr picture = AFXClipboardSlot::Current().GetPicture().GetImage();
    const AFXImagePtr& known = page.GetClipboardPicture();
    // The same image object settles it at once; otherwise the encoded bytes are compared, so an
    // equal picture held in another object is not sent again.
    if (picture && !(known && (known == picture || known->encoded == picture->encoded))) {
      server_->Send(page.GetConnection(), Dump(Json{{"t", "clipboard"}, {"picture", AFXBase64Encode(picture->encoded)},
                                                    {"type", picture->MimeType()}}));
      page.GetClipboardPicture() = picture;
    }
  }
}
