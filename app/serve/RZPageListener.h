#pragma once
// Who hears of the pages: the server tells it when a page's WebSocket opens, what it sends
// and when it goes. Called on the user-interface thread, from the server's completion
// handlers: a listener only takes note, and does its work outside them.
#include <string>

class RZPageListener {
 public:
  virtual ~RZPageListener() = default;
  virtual void OnPageOpened(int page) = 0;
  virtual void OnPageMessage(int page, std::string message) = 0;
  virtual void OnPageClosed(int page) = 0;
};
