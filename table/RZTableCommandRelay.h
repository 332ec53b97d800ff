#pragma once
// How an editor window passes the Meals window's commands on to the table it holds: the
// command runs through the table's own command table, and its enabling is the one that
// table gives. Each "can" answer is also set on `cmdUI` when one is given.
class AFXCmdUI;
class CWnd;

class RZTableCommandRelay {
 public:
  // Runs command `id` on `table`; nothing without a table.
  static void Run(CWnd* table, unsigned id);
  // The table's enabling of command `id`; false without a table.
  static bool Can(CWnd* table, unsigned id, AFXCmdUI* cmdUI);
  // Sets `enabled` on `cmdUI`, when given, and answers it.
  static bool Answer(AFXCmdUI* cmdUI, bool enabled);
};
