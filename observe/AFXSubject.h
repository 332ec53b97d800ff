#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "observe/AFXChanged.h"
#include "observe/AFXObserver.h"

// Something observed. Observers are kept once each, ordered by address; a broadcast goes
// over a snapshot of the set, so observers may attach and detach while it runs.
class AFXSubject {
 public:
  AFXSubject() = default;
  AFXSubject(const AFXSubject&) = delete;
  AFXSubject& operator=(const AFXSubject&) = delete;
  // Sends nothing: owners release their locks before a subject goes.
  virtual ~AFXSubject() = default;

  // Returns 1 whether or not the observer was attached already.
  virtual int Attach(AFXObserver* observer) {
    if (observers_.insert(observer).second) ++changes_;
    observerCount_ = static_cast<unsigned>(observers_.size());
    return 1;
  }

  virtual void Detach(AFXObserver* observer) {
    if (observers_.erase(observer) != 0) {
      ++changes_;
      ++detachments_;
    }
    observerCount_ = static_cast<unsigned>(observers_.size());
  }

  // Delivers the notice to every observer but its origin. Observers detached during the
  // broadcast are skipped, observers attached during it are not reached, and whatever an
  // observer throws is swallowed.
  virtual void Notify(AFXChanged& notice) {
    // The observers in order, as a list kept from one broadcast to the next while none
    // comes or goes: walking the set each time costs more than the broadcast (an object
    // with many children is observed by each of them). A broadcast from inside this one
    // finds no list kept and makes its own.
    std::vector<AFXObserver*> snapshot = std::move(snapshot_);
    snapshot_.clear();
    if (snapshotAt_ != changes_ || snapshot.size() != observers_.size()) {
      snapshot.assign(observers_.begin(), observers_.end());
    }
    const std::uint64_t changes = changes_;
    // While no observer has gone, every one of the snapshot is still attached.
    const std::uint64_t detachments = detachments_;
    notice.subject = this;
    for (AFXObserver* observer : snapshot) {
      if (observer == notice.origin || (detachments_ != detachments && observers_.count(observer) == 0)) {
        continue;
      }
      try {
        observer->Update(notice);
      } catch (...) {
        // One observer's failure must not keep the others from hearing of the change.
      }
    }
    if (changes_ == changes) {
      snapshot_ = std::move(snapshot);
      snapshotAt_ = changes;
    }
  }

  // Whether an observer other than `except` holds this subject open for editing.
  virtual int IsEditedElsewhere(AFXObserver* except) {
    if (observerCount_ == 0) {
      return 0;
    }
    for (AFXObserver* observer : observers_) {
      if (observer != except && observer->IsEditing(this)) {
        return 1;
      }
    }
    return 0;
  }

  unsigned GetObserverCount() const { return observerCount_; }
  bool IsAttached(const AFXObserver* observer) const {
    return observers_.count(const_cast<AFXObserver*>(observer)) != 0;
  }

 private:
  std::set<AFXObserver*> observers_;
  unsigned observerCount_ = 0;
  std::uint64_t changes_ = 0;      // how many observers have come or gone, ever
  std::uint64_t detachments_ = 0;  // how many observers have gone, ever
  // The observers in order as of `snapshotAt_` changes, kept between broadcasts.
  std::vector<AFXObserver*> snapshot_;
  std::uint64_t snapshotAt_ = 0;
};
