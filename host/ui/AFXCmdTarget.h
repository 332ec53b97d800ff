#pragma once
// Something that takes commands: windows and views. Commands travel along an explicit chain
// of OnCmdMsg calls; each class overrides OnCmdMsg to pass a command on to whoever should
// get it (the shown child, the focused field) before or after its own command table.
class AFXCmdUI;
class AFXCommandMap;

class AFXCmdTarget {
 public:
  AFXCmdTarget() = default;
  AFXCmdTarget(const AFXCmdTarget&) = delete;
  AFXCmdTarget& operator=(const AFXCmdTarget&) = delete;
  virtual ~AFXCmdTarget() = default;

  // Runs the command `id` (code 0), the control notification `code` from control `id`, or,
  // when `cmdUI` is set, the update handler of `id`. The default looks in this object's
  // command table (its class's, then its bases'). Returns whether a handler took it.
  virtual bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI);

 protected:
  // The command table of the object's class; each class with a table overrides this and
  // chains its table to its base class's. Null: no table.
  virtual const AFXCommandMap* GetCommandMap() const { return nullptr; }
};
