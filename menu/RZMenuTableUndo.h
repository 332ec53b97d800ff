#pragma once
// The undo step of a change that the menu table made to its menu: two complete images of
// the menu (RZMenuSnapshot), taken just before and just after the change, each in a global
// memory block that the command owns. Undo puts the menu back into the first state, redo
// into the second, whatever the menu holds in between; the table then shows the restored
// menu with nothing selected.
//
// The command stays in the window's undo history after the table has gone or moved on to
// another menu; it then does nothing, so that one menu's image never lands in another.
#include "host/model/RZCommand.h"
#include "host/model/RZRTCObject.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "observe/AFXPtrLock.h"

class RZMenuTable;

class RZMenuTableUndo : public RZCommand {
 public:
  // Takes over both blocks (either may be empty: an image that could not be taken). The
  // label is the string `labelId` of the resources. Requires: the table shows a menu.
  RZMenuTableUndo(RZMenuTable& table, AFXGlobalBlock before, AFXGlobalBlock after, unsigned labelId);

  void Undo() override;
  void Redo() override;

 private:
  // Restores the block into the table's menu, when the table still shows that menu.
  void Restore(AFXGlobalHandle block);

  AFXHandle table_;
  AFXPtrLock<RZRTCObject> menu_;
  // Freed with the command, the after block first.
  AFXGlobalBlock before_;
  AFXGlobalBlock after_;
};
