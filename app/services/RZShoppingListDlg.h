#pragma once
// A shopping list as a checklist: a check box per line, in a frame named by the list. What
// is checked is kept in the list as bought for as long as the program runs, so the window
// opened again (in the program or in a browser page) shows the same checks. It offers to
// save the list as text or as a Markdown checklist.
#include <string>
#include <vector>

#include "app/services/RZSavingDlg.h"
#include "app/services/RZShoppingList.h"

class RZShoppingListDlg : public RZSavingDlg {
 public:
  static constexpr unsigned IDD = 50414;
  static constexpr unsigned kFrame = 1203;
  // Line i's check box is kFirstLine + i.
  static constexpr unsigned kFirstLine = 1300;
  static constexpr int kLinesPerColumn = 20;

  // The list `listName` of the host's shopping lists, as it is now.
  explicit RZShoppingListDlg(const std::string& listName, CWnd* parent = nullptr);

  const std::vector<RZShoppingLine>& GetLines() const { return lines_; }

  // Saves `listName`'s list to `path`: Markdown for a name ending in ".md", else text.
  static RTCStatus Save(const std::string& listName, const std::string& path);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, int code, CWnd* control) override;

 private:
  RZShoppingListDlg(std::string listName, std::vector<RZShoppingLine> lines, CWnd* parent);

  std::string listName_;
  std::vector<RZShoppingLine> lines_;
};
