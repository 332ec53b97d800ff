#pragma once
// The presented program's side of the window framework: each page that connects gets its
// own Meals window; what the person does in a page becomes input on the one event queue;
// after each turn of the loop, each page is sent the windows of its own that changed.
//
// The modal loops (dialogs, message boxes, pop-up menus, drags) run as the framework runs
// them, with this front end as their driver: when the queue runs dry inside a modal, the
// front end serves the network (every page, not only the one whose modal it is) until a
// page does something, and feeds that in, exactly as the robot feeds a modal in tests.
//
// A page acts one event at a time, and its input is handled before the next page's: the one
// keyboard focus of the framework is given back to a page's own window before its input.
//
// A tooltip is due some time after the mouse came to rest, with no input to wake the loop:
// while the network is served, the loop also wakes when the next tip is due, to show it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/serve/RZPageListener.h"
#include "app/serve/RZPaintWatch.h"
#include "app/serve/RZReceivedFiles.h"
#include "app/serve/RZServedPage.h"
#include "host/ui/AFXModalDriver.h"

struct RZPageEvent;
class AFXModal;
class RZWebServer;

class RZFrontEnd : public RZPageListener, public AFXModalDriver {
 public:
  // Makes the Meals window of a new page; null (and the reason) when it could not.
  using WindowMaker = std::function<std::unique_ptr<RZMainFrame>(std::string* why)>;

  // The files the pages send (the file dialog's form) stay in `receivedFolder`.
  RZFrontEnd(WindowMaker makeWindow, std::string receivedFolder);
  ~RZFrontEnd() override;

  void SetServer(RZWebServer* server) { server_ = server; }
  // Serves until the server is asked to stop, then closes every page's window. Installs
  // itself as the modal driver meanwhile.
  void Run();

  // --- RZPageListener ---
  void OnPageOpened(int connection) override;
  void OnPageMessage(int connection, std::string message) override;
  void OnPageClosed(int connection) override;

  // --- AFXModalDriver ---
  void ModalOpened(AFXModal& modal) override;
  bool ProvideInput(AFXModal& modal) override;
  void ModalClosed(AFXModal& modal) override;

 private:
  struct Pending {
    enum class Kind { kOpened, kMessage, kClosed } kind;
    int connection = 0;
    std::string message;
  };

  // Handles the first pending thing of the pages.
  void HandleOne();
  void OpenPage(int connection);
  void ClosePage(int connection);
  void HandleEvent(RZServedPage& page, const RZPageEvent& event);
  void HandleMouse(RZServedPage& page, const RZPageEvent& event);
  void HandleClose(RZServedPage& page, CWnd& window);
  // Lets go of the pages whose main window closed itself, telling each page.
  void DropClosedPages();
  // Lets go of a page: its window (closed when it is still there) and what is known of it.
  void RemovePage(RZServedPage* page);
  // Whether a modal of the page is still running.
  bool HasModal(const RZServedPage& page) const;
  // The top-level window `event` names, when it is one of the page's; null otherwise.
  CWnd* PageWindow(RZServedPage& page, std::uint64_t id);
  // The page a top-level window belongs to: its owners' page, else the page that acted
  // when it first showed.
  RZServedPage* PageOf(CWnd& topLevel);
  // The page's visible top-level windows, lowest first.
  std::vector<CWnd*> WindowsOf(RZServedPage& page);
  // The modal open for the page now (the innermost); null when none.
  AFXModal* ModalOf(RZServedPage& page);
  RZServedPage* FindPage(int connection);

  void Publish();
  void Publish(RZServedPage& page);

  WindowMaker makeWindow_;
  RZWebServer* server_ = nullptr;
  RZPaintWatch paintWatch_;
  std::deque<Pending> pending_;
  std::vector<std::unique_ptr<RZServedPage>> pages_;
  // The page whose event is being handled, or that acted last.
  RZServedPage* acting_ = nullptr;
  std::map<AFXHandle, RZServedPage*> windowPages_;
  std::map<const AFXModal*, RZServedPage*> modalPages_;
  // Set while a page that went is asked whether its window may close: every modal that
  // opens then is dismissed, since nobody can answer it.
  bool silent_ = false;
  // The files chosen in the pages' file dialog forms, removed as the program stops.
  RZReceivedFiles receivedFiles_;
  // Set by input that may have put something on the clipboard.
  bool clipboardMayChange_ = false;
};
