#pragma once
// Takes the day snapshots of one table command as it goes through its rows: the image of
// each day before its first change and after its last, and the image of each day that the
// command removed from its document. A command visits the rows of one day together, so a
// day's after-image is taken when the command moves on to another day (or ends), before a
// later removal can move it. Days that come out as they went in are left out, so that
// undoing restores only what the command changed.
#include <cstdint>
#include <vector>

#include "host/model/RZDay.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "menu/RZSharedMemFile.h"
#include "observe/AFXPtrLock.h"

class RZDayEditRecorder {
 public:
  // The day is about to change: the days recorded until now get their after-images, and
  // this one its before-image, unless it is the day recorded already.
  void Touch(RZDay& day);
  // The same for several days that one change may touch together (a dialog's).
  void TouchAll(const std::vector<AFXPtrLock<RZDay>>& days);
  // The day last touched left its document: its before-image is that of a deleted day.
  void TouchedDayRemoved();
  // Takes the after-images of the days recorded until now.
  void Finish();

  bool HasEdits() const { return edits_ > 0; }
  bool HasDeletions() const { return deletions_ > 0; }
  // The three streams, handed over (null when empty): the edited days before and after
  // the command, and the deleted days (highest position first, as they were removed).
  AFXGlobalBlock TakeBefore() { return before_.Detach(); }
  AFXGlobalBlock TakeAfter() { return after_.Detach(); }
  AFXGlobalBlock TakeDeleted() { return deleted_.Detach(); }

 private:
  struct Pending {
    AFXPtrLock<RZDay> day;
    std::int32_t position = 0;
    std::vector<std::uint8_t> before;
  };
  void Add(RZDay& day);

  std::vector<Pending> pending_;
  RZSharedMemFile before_;
  RZSharedMemFile after_;
  RZSharedMemFile deleted_;
  int edits_ = 0;
  int deletions_ = 0;
};
