#include "plan/RZDayEditRecorder.h"

#include "plan/RZDaySnapshotWriter.h"

void RZDayEditRecorder::Touch(RZDay& day) {
  if (current_ && current_->day.Get() == &day) return;
  Finish();
  current_ = Current{AFXPtrLock<RZDay>(&day), day.GetPosition(), RZDaySnapshotWriter::DayBytes(day)};
}

void RZDayEditRecorder::TouchedDayRemoved() {
  if (!current_) return;
  if (RZDaySnapshotWriter::WriteRecord(current_->position, current_->before, deleted_).ok()) ++deletions_;
  current_.reset();
}

void RZDayEditRecorder::Finish() {
  if (!current_) return;
  const std::vector<std::uint8_t> after = RZDaySnapshotWriter::DayBytes(*current_->day);
  if (after != current_->before && RZDaySnapshotWriter::WriteRecord(current_->position, current_->before, before_).ok() &&
      RZDaySnapshotWriter::WriteRecord(current_->position, after, after_).ok()) {
    ++edits_;
  }
  current_.reset();
}
