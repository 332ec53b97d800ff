#pragma once
// One page of `meals serve`: the Meals window it shows (its own main window over the shared
// documents), its drawing area, the window that has its keyboard focus, and what it was last
// sent, so that only what changed is sent again.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/RZMainFrame.h"
#include "host/ui/CWnd.h"
#include "host/ui/paint/AFXImage.h"

class RZServedPage {
 public:
  explicit RZServedPage(std::unique_ptr<RZMainFrame> frame) : frame_(std::move(frame)) {}

  RZMainFrame* GetFrame() const { return frame_.get(); }
  // Destroys the main window (its view closes with it).
  void CloseFrame();

  // The page's connection; 0 while no page shows this window (its page went with a question
  // pending, and the next page to open takes it over).
  int GetConnection() const { return connection_; }
  void SetConnection(int connection) { connection_ = connection; }

  // The window that had the focus when this page last acted.
  CWnd* GetFocus() const { return CWnd::FromHandle(focus_); }
  void SetFocus(CWnd* window) { focus_ = window != nullptr ? window->GetSafeHwnd() : 0; }

  // --- What the page was sent ---

  struct Sent {
    std::string shape;        // place, visibility, enabling
    std::string description;  // RZWindowDescription
  };
  std::map<AFXHandle, Sent>& GetSentWindows() { return sent_; }
  // The picture of each window's layer, as the page has it.
  std::map<AFXHandle, std::string>& GetSentPictures() { return pictures_; }
  std::string& GetSentState() { return sentState_; }
  // The clipboard text the page and the program agree on (none: not known yet).
  std::optional<std::string>& GetClipboardText() { return clipboardText_; }
  // The clipboard picture the page and the program agree on (null: none, or not known).
  AFXImagePtr& GetClipboardPicture() { return clipboardPicture_; }
  // A page that has been sent everything since it (re)connected.
  void Forget() {
    sent_.clear();
    pictures_.clear();
    sentState_.clear();
    clipboardText_.reset();
    clipboardPicture_.reset();
  }

 private:
  std::unique_ptr<RZMainFrame> frame_;
  int connection_ = 0;
  AFXHandle focus_ = 0;
  std::map<AFXHandle, Sent> sent_;
  std::map<AFXHandle, std::string> pictures_;
  std::string sentState_;
  std::optional<std::string> clipboardText_;
  AFXImagePtr clipboardPicture_;
};
