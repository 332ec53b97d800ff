#include "host/model/RZCommandList.h"

#include <utility>

#include "host/rtc/RZRequire.h"

void RZCommandList::Push(std::unique_ptr<RZCommand> command) {
  RZ_REQUIRE(command != nullptr);
  commands_.push_back(std::move(command));
  ++pushCount_;
  if (commands_.size() > kLimit) {
    commands_.pop_front();
  }
}

std::unique_ptr<RZCommand> RZCommandList::Pop() {
  if (commands_.empty()) {
    return nullptr;
  }
  std::unique_ptr<RZCommand> last = std::move(commands_.back());
  commands_.pop_back();
  return last;
}

void RZCommandList::Clear() {
  // Taken out first, so that a command whose destructor reaches this list finds it empty.
  std::deque<std::unique_ptr<RZCommand>> dropped;
  dropped.swap(commands_);
}
