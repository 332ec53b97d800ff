#pragma once
// Data exchange between a dialog's fields and its members, run by CDialog::UpdateData
// through DoDataExchange. When saving, a field that does not hold what its member needs
// shows the standard message, takes the focus and stops the exchange: the remaining
// DDX_/DDV_ calls do nothing and UpdateData answers false.
#include <cstddef>
#include <string>

class CDialog;
class CWnd;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, bool saveAndValidate) : saveAndValidate(saveAndValidate), dialog(dialog) {}

  // True: fields to members (with checks); false: members to fields.
  const bool saveAndValidate;
  CDialog* const dialog;

  // The field with this id, remembered as the one a failure puts the focus on; null when
  // the dialog has none.
  CWnd* PrepareCtrl(unsigned id);
  // Stops the exchange, with the focus on the last prepared field.
  void Fail();
  bool HasFailed() const { return failed_; }

 private:
  CWnd* lastControl_ = nullptr;
  bool failed_ = false;
};

// The field's text. A missing field leaves the member as it is.
void DDX_Text(CDataExchange* dx, unsigned id, std::string& value);
// A whole number; when saving, anything else (or a number out of range) is refused with
// "Veuillez entrer un nombre entier.".
void DDX_Text(CDataExchange* dx, unsigned id, int& value);
void DDX_Text(CDataExchange* dx, unsigned id, long& value);
// A real number ("," or "." before the decimals); when saving, anything else is refused with
// "Veuillez entrer un nombre.".
void DDX_Text(CDataExchange* dx, unsigned id, double& value);
// When saving, text of more than `maxChars` characters (not bytes) is refused, with the
// focus on the field of the preceding DDX_Text.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, std::size_t maxChars);
