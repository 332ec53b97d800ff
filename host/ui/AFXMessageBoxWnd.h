#pragma once
// Message boxes: a text, a caption, a set of buttons and an icon, shown as a modal dialog
// whose buttons carry the ids IDOK, IDCANCEL, IDYES and IDNO; the box answers the id of the
// pressed button.
#include <string>
#include <vector>

#include "host/ui/CDialog.h"

// Buttons.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_TYPEMASK = 0x0F;
// Icons.
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;

// The static text of a message box.
constexpr unsigned kMessageBoxTextId = 0xFFFF;

class AFXMessageBoxWnd : public CDialog {
 public:
  // `stringId` is the string resource the text came from (0 for a text made otherwise).
  AFXMessageBoxWnd(std::string text, std::string caption, unsigned type, unsigned stringId, CWnd* owner);

  // Runs the box until a button is pressed; returns its id.
  int DoModal() override;

  const std::string& GetText() const { return text_; }
  const std::string& GetCaption() const { return caption_; }
  unsigned GetType() const { return type_; }
  unsigned GetIcon() const { return type_ & MB_ICONMASK; }
  unsigned GetStringId() const { return stringId_; }
  // The button ids in the order they show.
  std::vector<int> GetButtons() const;
  // What closing the box without a button answers: Cancel when it has one, else No, else OK.
  int GetDismissResult() const;

  // The caption of boxes opened without one.
  static const std::string& GetDefaultCaption();
  static void SetDefaultCaption(std::string caption);

 protected:
  bool OnCommand(unsigned id, int code, CWnd* control) override;
  // Return presses the first button; Escape answers Cancel, or OK in a box with only OK,
  // and does nothing in a yes/no box.
  void OnOK() override;
  void OnCancel() override;

 private:
  std::string text_;
  std::string caption_;
  unsigned type_;
  unsigned stringId_;
};

// Shows a message box owned by the innermost open modal dialog (or none) and returns the
// pressed button's id.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);
// The same with the text of a string resource.
int AfxMessageBox(unsigned stringId, unsigned type = MB_OK);
