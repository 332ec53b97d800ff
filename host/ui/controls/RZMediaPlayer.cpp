/*
 * Passes three of the player's events on to its parent window; without a parent they are dropped,
 * and the base class's handlers are not called in either case.
 */
#include "host/ui/controls/RZMediaPlayer.h"

#include "host/ui/AFXMessage.h"

void RZMediaPlayer::OnContextMenu(CWnd* /*window*/, CPoint /*screenPoint*/) {
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(kMsgPictureMenu, GetDlgCtrlID(), 0);
  }
}

void RZMediaPlayer::OnLButtonDblClk(unsigned /*flags*/, CPoint /*point*/) {
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(kMsgRefreshMedia, GetDlgCtrlID(), 0);
  }
}

void RZMediaPlayer::OnPictureDropped(bool decoded) {
  if (CWnd* parent = GetParent()) {
    parent->PostMessage(kMsgPictureDropped, GetDlgCtrlID(), decoded ? 1 : 0);
  }
}
