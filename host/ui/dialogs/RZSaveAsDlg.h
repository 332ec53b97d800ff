#pragma once
// The host's save-as dialog: asks for the name under which a document of a kind is kept,
// listing the names already taken (choosing one fills the name in), and for the document's
// own file (empty: the data file itself). The dialog only asks; the caller opens or creates
// the document.
#include <cstdint>
#include <string>

#include "host/rtc/RTCTag.h"
#include "host/ui/CDialog.h"

class RZSaveAsDlg : public CDialog {
 public:
  static constexpr unsigned IDD = 50400;
  static constexpr unsigned kNameField = 1001;
  static constexpr unsigned kExistingList = 1002;
  static constexpr unsigned kFileField = 1003;
  // The longest name, in characters.
  static constexpr int kMaxName = 95;
  // "Veuillez entrer un nom."
  static constexpr unsigned kStrNameRequired = 50400;

  // `title` is the dialog's caption; `initialName` fills the name field.
  RZSaveAsDlg(RTCTag kind, std::string initialName, std::string title, CWnd* parent = nullptr);

  // After IDOK: the name chosen (without surrounding blanks), the file it goes to and the
  // collection it joins (the kind's default collection of the data file).
  const std::string& GetObjName() const { return name_; }
  const std::string& GetFileName() const { return file_; }
  std::int64_t GetCollectionId() const { return collection_; }
  RTCTag GetKind() const { return kind_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnExistingChosen();

  RTCTag kind_;
  std::string name_;
  std::string file_;
  std::string title_;
  std::int64_t collection_ = 0;
};
