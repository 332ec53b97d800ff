#pragma once
// vAddSList: adds what the subject's meals need to a shopping list of the host and shows
// the list as a checklist, which the person can save as text or Markdown. Perform adds to
// the default list; InvokeWithTarget to the list the add-to dialog named (an
// RZPersistentReference).
#include <string>

#include "host/model/RZService.h"

class CWnd;

class RZShoppingListService : public RZService {
 public:
  explicit RZShoppingListService(CWnd* window) : window_(window) {}

  int Perform(int b) override;
  int InvokeWithTarget(void* target, int b) override;

 private:
  int AddAndShow(const std::string& listName);

  CWnd* window_;
};
