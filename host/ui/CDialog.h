#pragma once
// A dialog built from a dialog template: modal (DoModal, a top-level window owned by the
// parent) or a child dialog inside another window (parent->CreateChild(dialog, params), the
// template giving size, style and controls; params.rect's top-left places it, and a non-empty
// params.rect gives its size). Controls are made by class name through AFXControlFactory.
//
// Keyboard: Tab and Shift+Tab move the focus in tab order; in a modal dialog Return presses
// OK and Escape Cancel, unless the focused control wants those keys (OnGetDlgCode).
#include <memory>
#include <optional>
#include <string>

#include "host/ui/AFXModal.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CSize.h"
#include "host/ui/CWnd.h"
#include "host/ui/resources/AFXResourceTemplates.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  // The template is looked up in the resource chain when the window is created.
  explicit CDialog(unsigned templateId, CWnd* parent = nullptr);
  // A dialog from a template made in code (message boxes).
  CDialog(AFXDialogTemplate dialogTemplate, CWnd* parent);
  ~CDialog() override;

  // Creates the dialog, shows it, disables its owner's top-level window and runs until
  // EndDialog. Returns the end code; -1 when the template is missing or creation failed.
  virtual int DoModal();
  // Ends a modal dialog with `result` (its window is destroyed when DoModal returns);
  // hides a modeless one.
  void EndDialog(int result);
  bool IsModal() const { return modal_ != nullptr; }

  unsigned GetTemplateId() const { return templateId_; }
  // The template the dialog is (or will be) created from; null when it is missing.
  const AFXDialogTemplate* GetTemplate() const;
  // The average character size of the dialog's font, in pixels.
  CSize GetBaseUnits() const;
  // Dialog units to pixels, with the dialog's font.
  void MapDialogRect(CRect* rect) const;

  // Moves data between the fields and the members (DoDataExchange): into the fields when
  // `saveAndValidate` is false, out of them (checking them) when true. False when a field
  // was refused: its message has been shown and the focus is on it.
  bool UpdateData(bool saveAndValidate = true);
  // Puts the focus on `control`.
  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl();
  void PrevDlgCtrl();
  // Runs the update handlers of the dialog's controls (by their ids) and applies what they
  // set: enabling and text.
  void UpdateDialogControls(AFXCmdTarget& target);

 protected:
  // Called once the controls exist. The default fills the fields (UpdateData(false)) and,
  // when it answers true, the framework puts the focus on the first tab stop.
  virtual bool OnInitDialog();
  // The default takes the fields (UpdateData(true)) and ends with IDOK when they are valid.
  virtual void OnOK();
  // The default ends with IDCANCEL.
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* dx);
  // Creates the dialog and runs it as a modal of `kind`; failures name it `name`, and a run
  // that nothing answers ends with `dismissResult`.
  int RunModal(AFXModal::Kind kind, const std::string& name, int dismissResult);

  void PreCreateWindow(AFXCreateParams& params) override;
  int OnCreate(const AFXCreateParams& params) override;
  bool PreTranslateMessage(const AFXMessage& message) override;
  void OnIdleUpdateCmdUI(bool disableIfNoHandler) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  bool HandleDialogKey(const AFXMessage& message);

  unsigned templateId_ = 0;
  std::optional<AFXDialogTemplate> ownTemplate_;
  CWnd* modalParent_ = nullptr;
  AFXModal* modal_ = nullptr;
};
