#pragma once
// The wait cursor, shown while an object of this class lives (they nest). The counters let a
// test see that some work ran under it.
class AFXWaitCursor {
 public:
  AFXWaitCursor();
  AFXWaitCursor(const AFXWaitCursor&) = delete;
  AFXWaitCursor& operator=(const AFXWaitCursor&) = delete;
  ~AFXWaitCursor();

  // How many wait cursors are up now; the cursor shows while this is above 0.
  static int GetDepth();
  // How many have been put up since the process started.
  static long GetShownCount();
};
