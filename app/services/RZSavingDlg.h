#pragma once
// A host dialog that can offer to save what it shows: its "Enregistrer…" button asks for a
// file and hands the path to the saver, and tells the person when saving failed.
#include <functional>
#include <string>

#include "host/rtc/RTCStatus.h"
#include "host/ui/CDialog.h"

class RZSavingDlg : public CDialog {
 public:
  static constexpr unsigned kSaveButton = 1202;

  using Saver = std::function<RTCStatus(const std::string& path)>;

  // Offers the button: the file dialog gets `defaultName` and `filter`, `save` the path
  // chosen. Before DoModal; without it the button stays hidden.
  void OfferSave(std::string defaultName, std::string filter, Saver save);

 protected:
  using CDialog::CDialog;

  bool OnInitDialog() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnSave();

  std::string defaultName_;
  std::string filter_;
  Saver save_;
};
