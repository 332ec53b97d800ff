/*
 * Runs nested modal loops over the one event queue and keeps the stack of those open. Run
 * dispatches messages until something calls End, and turns to the driver only when the queue is
 * empty after idle work. Loops nest strictly, so the last one opened is the first to leave the
 * stack.
 */
#include "host/ui/AFXModal.h"

#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXModalDriver.h"

namespace {
std::vector<AFXModal*>& Open() {
  static std::vector<AFXModal*> open;
  return open;
}
}  // namespace

AFXModal::AFXModal(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

void AFXModal::End(int result) {
  // The first result stands; a later End, such as a dismissal, cannot replace it.
  if (!ended_) {
    ended_ = true;
    result_ = result;
  }
}

int AFXModal::Run(int dismissResult) {
  Open().push_back(this);
  AFXModalDriver* driver = AFXModalDriver::Get();
  if (driver != nullptr) {
    driver->ModalOpened(*this);
  }
  AFXEventQueue& queue = AFXEventQueue::Instance();
  while (!ended_) {
    if (queue.DispatchOne()) {
      continue;
    }
    queue.Idle();
    if (ended_ || !queue.IsEmpty()) {
      continue;
    }
    if (driver == nullptr) {
      AFXFailure::Report(name_ + " opened with no one to answer it");
      End(dismissResult);
    } else if (!driver->ProvideInput(*this)) {
      End(dismissResult);
    }
  }
  if (driver != nullptr) {
    driver->ModalClosed(*this);
  }
  Open().pop_back();
  return result_;
}

const std::vector<AFXModal*>& AFXModal::GetOpen() { return Open(); }
