#pragma once
// The host's media player: the framework's player that tells its parent when the person
// asks for the picture's menu (a right click: kMsgPictureMenu) and when they ask to load a
// placeholder's media again (a double click: kMsgRefreshMedia), and after a picture file was
// dropped on it (kMsgPictureDropped, posted so that the drop ends first; its second
// parameter is 1 when the picture is shown, 0 when its bytes did not decode). The messages
// carry the player's control id as their first parameter.
#include "host/ui/controls/AFXMediaPlayer.h"

class RZMediaPlayer : public AFXMediaPlayer {
 protected:
  void OnContextMenu(CWnd* window, CPoint screenPoint) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
  void OnPictureDropped(bool decoded) override;
};
