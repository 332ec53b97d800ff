/*
 * Holds the touched days with their old bytes in pending_ and turns them into snapshot records
 * once the command is done with them. Touching another day finishes the earlier ones, but the last
 * wait for Finish, which must run before the Take methods.
 */
#include "plan/RZDayEditRecorder.h"

#include "plan/RZDaySnapshotWriter.h"

void RZDayEditRecorder::Add(RZDay& day) {
  pending_.push_back(Pending{AFXPtrLock<RZDay>(&day), day.GetPosition(), RZDaySnapshotWriter::DayBytes(day)});
}

void RZDayEditRecorder::Touch(RZDay& day) {
  // Touching the same day again keeps its first before-image.
  if (pending_.size() == 1 && pending_.front().day.Get() == &day) return;
  Finish();
  Add(day);
}

void RZDayEditRecorder::TouchAll(const std::vector<AFXPtrLock<RZDay>>& days) {
  Finish();
  for (const AFXPtrLock<RZDay>& day : days) {
    if (day) Add(*day);
  }
}

void RZDayEditRecorder::TouchedDayRemoved() {
  if (pending_.empty()) return;
  const Pending& last = pending_.back();
  if (RZDaySnapshotWriter::WriteRecord(last.position, last.before, deleted_).ok()) ++deletions_;
  // Dropped from the list so that Finish takes no after-image of a removed day.
  pending_.pop_back();
}

void RZDayEditRecorder::Finish() {
  for (const Pending& day : pending_) {
    const std::vector<std::uint8_t> after = RZDaySnapshotWriter::DayBytes(*day.day);
    if (after != day.before && RZDaySnapshotWriter::WriteRecord(day.position, day.before, before_).ok() &&
        RZDaySnapshotWriter::WriteRecord(day.position, after, after_).ok()) {
      ++edits_;
    }
  }
  pending_.clear();
}
