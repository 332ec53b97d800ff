#pragma once
// Page design: the printed pages shown small, one at a time, with buttons to turn them and
// to save them as PDF or HTML.
#include <vector>

#include "app/services/RZPrintedPages.h"
#include "app/services/RZSavingDlg.h"

class RZPagePreviewDlg : public RZSavingDlg {
 public:
  static constexpr unsigned IDD = 50411;
  static constexpr unsigned kPage = 1211;
  static constexpr unsigned kPageNumber = 1212;
  static constexpr unsigned kPrevious = 1213;
  static constexpr unsigned kNext = 1214;

  RZPagePreviewDlg(const std::vector<RZPrintedPage>& pages, CWnd* parent = nullptr);

  int GetShownPage() const { return shown_; }

 protected:
  bool OnInitDialog() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnPrevious();
  void OnNext();
  void Show(int page);

  const std::vector<RZPrintedPage>& pages_;
  int shown_ = 0;
};
