#pragma once
// One of the two lists of an undo history (the undo list or the redo list): it owns its
// commands, the most recent last. It keeps at most kLimit commands, dropping the oldest, so
// that a long editing session does not hold every snapshot it ever took.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "host/model/RZCommand.h"

class RZCommandList {
 public:
  static constexpr std::size_t kLimit = 100;

  RZCommandList() = default;
  RZCommandList(const RZCommandList&) = delete;
  RZCommandList& operator=(const RZCommandList&) = delete;

  // Requires: command is not null.
  void Push(std::unique_ptr<RZCommand> command);
  // Takes the most recent command out of the list; null when the list is empty.
  std::unique_ptr<RZCommand> Pop();
  // The most recent command, or null.
  RZCommand* GetLast() const { return commands_.empty() ? nullptr : commands_.back().get(); }
  std::size_t GetCount() const { return commands_.size(); }
  bool IsEmpty() const { return commands_.empty(); }
  // How many commands were ever pushed, also those dropped since: what was recorded between
  // two moments is the difference.
  std::uint64_t GetPushCount() const { return pushCount_; }
  // Destroys every command.
  void Clear();

 private:
  std::deque<std::unique_ptr<RZCommand>> commands_;
  std::uint64_t pushCount_ = 0;
};
