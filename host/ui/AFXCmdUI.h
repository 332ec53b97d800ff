#pragma once
// The state of one command while its update handler runs: the handler enables it, checks it
// or relabels it; whoever asked (a menu before it shows, a dialog while idle, a test) then
// applies what the handler set. Nothing set means the handler left that part as it was.
#include <optional>
#include <string>

class AFXCmdTarget;
class CMenu;
class CWnd;

class AFXCmdUI {
 public:
  explicit AFXCmdUI(unsigned id) : id_(id) {}
  // The state of a menu item or of a dialog control.
  AFXCmdUI(unsigned id, CMenu* menu, unsigned index) : id_(id), menu_(menu), index_(index) {}
  AFXCmdUI(unsigned id, CWnd* control) : id_(id), control_(control) {}

  unsigned GetID() const { return id_; }
  // The menu and position being refreshed (null when the command is not a menu item).
  CMenu* GetMenu() const { return menu_; }
  unsigned GetIndex() const { return index_; }
  // The dialog control being refreshed (null when it is not a control).
  CWnd* GetControl() const { return control_; }

  void Enable(bool on = true) { enabled_ = on; }
  // 0 unchecked, 1 checked.
  void SetCheck(int check = 1) { checked_ = check; }
  void SetRadio(bool on = true) { checked_ = on ? 1 : 0; }
  void SetText(const std::string& text) { text_ = text; }

  // Whether a command that has a handler but no update handler counts as enabled: true for
  // menu items and plain queries, false for dialog controls, whose enabling stays theirs.
  bool EnablesIfHandled() const { return control_ == nullptr; }

  const std::optional<bool>& GetEnabled() const { return enabled_; }
  const std::optional<int>& GetChecked() const { return checked_; }
  const std::optional<std::string>& GetText() const { return text_; }

  // Routes the update query through `target` (its OnCmdMsg chain). A command that someone
  // handles but nobody updates is enabled; one that nobody handles is disabled when
  // `disableIfNoHandler`. Returns whether anyone took the query.
  bool DoUpdate(AFXCmdTarget& target, bool disableIfNoHandler);

 private:
  unsigned id_;
  CMenu* menu_ = nullptr;
  unsigned index_ = 0;
  CWnd* control_ = nullptr;
  std::optional<bool> enabled_;
  std::optional<int> checked_;
  std::optional<std::string> text_;
};
