#pragma once
// The host window that shows what a service found, a line each: a shopping list, an
// analysis, the recipes of the cookbook. It can offer to save what it shows.
#include <functional>
#include <string>
#include <vector>

#include "host/rtc/RTCStatus.h"
#include "host/ui/CDialog.h"

class RZLinesDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50410;
  static constexpr unsigned kLines = 1201;
  static constexpr unsigned kSaveButton = 1202;

  // Saves what the window shows to the file the person chose.
  using Saver = std::function<RTCStatus(const std::string& path)>;

  RZLinesDlg(std::string caption, std::vector<std::string> lines, CWnd* parent = nullptr);

  // Offers "Enregistrer…": the file dialog gets `defaultName` and `filter`, and `save` the
  // path chosen. Before DoModal.
  void OfferSave(std::string defaultName, std::string filter, Saver save);

  const std::vector<std::string>& GetLines() const { return lines_; }

 protected:
  bool OnInitDialog() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnSave();

  std::string caption_;
  std::vector<std::string> lines_;
  std::string defaultName_;
  std::string filter_;
  Saver save_;
};
