#pragma once
// A listener for the server's tests that asks nothing of the pages it hears of.
#include <string>

#include "app/serve/RZPageListener.h"

class NoPages : public RZPageListener {
 public:
  void OnPageOpened(int) override {}
  void OnPageMessage(int, std::string) override {}
  void OnPageClosed(int) override {}
};
