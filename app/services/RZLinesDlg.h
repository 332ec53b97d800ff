#pragma once
// The host window that shows what a service found, a line each: a shopping list, an
// analysis, the recipes of the cookbook. It can offer to save what it shows.
#include <string>
#include <vector>

#include "app/services/RZSavingDlg.h"

class RZLinesDlg : public RZSavingDlg {
 public:
  static constexpr unsigned IDD = 50410;
  static constexpr unsigned kLines = 1201;

  RZLinesDlg(std::string caption, std::vector<std::string> lines, CWnd* parent = nullptr);

  const std::vector<std::string>& GetLines() const { return lines_; }

 protected:
  bool OnInitDialog() override;

 private:
  std::string caption_;
  std::vector<std::string> lines_;
};
