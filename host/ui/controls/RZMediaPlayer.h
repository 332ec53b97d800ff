#pragma once
// The host's media player: the framework's player that tells its parent when the person
// asks for the picture's menu (a right click: kMsgPictureMenu) and when they ask to load a
// placeholder's media again (a double click: kMsgRefreshMedia). Both messages carry the
// player's control id as their first parameter.
#include "host/ui/controls/AFXMediaPlayer.h"

class RZMediaPlayer : public AFXMediaPlayer {
 protected:
  void OnContextMenu(CWnd* window, CPoint screenPoint) override;
  void OnLButtonDblClk(unsigned flags, CPoint point) override;
};
