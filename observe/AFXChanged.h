#pragma once
// Change notices. A sender builds one on the stack and hands it to AFXSubject::Notify;
// receivers tell the kinds apart with dynamic_cast, unregistration first, then the specific
// kinds, and take anything else as a plain change.
#include <vector>

#include "host/rtc/RTCTag.h"
#include "host/rtc/RZRequire.h"

class AFXObserver;
class AFXSubject;

class AFXChanged {
 public:
  explicit AFXChanged(AFXObserver* origin = nullptr) : origin(origin) {}
  virtual ~AFXChanged() = default;

  AFXObserver* origin;              // the observer that must not receive this notice
  AFXSubject* subject = nullptr;    // filled in by Notify before the first delivery
};

// The set of documents of one kind (kMenuTag, kMealplanTag) changed.
class RZRTCObjectChanged : public AFXChanged {
 public:
  RZRTCObjectChanged(AFXObserver* origin, RTCTag kind) : AFXChanged(origin), kind(kind) {}
  RTCTag kind;
};

// The object leaves the registry: every view lets go of it.
class RZRTCObjectUnregister : public AFXChanged {
 public:
  using AFXChanged::AFXChanged;
};

// Some preferences changed; their ids are listed.
class RZPrefsChanged : public AFXChanged {
 public:
  RZPrefsChanged(AFXObserver* origin, std::vector<int> changedIds)
      : AFXChanged(origin), changedIds_(std::move(changedIds)) {}
  int GetChangedPrefIDCount() const { return static_cast<int>(changedIds_.size()); }
  // Requires: 0 <= i < GetChangedPrefIDCount().
  int GetChangedPrefID(int i) const {
    RZ_REQUIRE(i >= 0 && i < GetChangedPrefIDCount());
    return changedIds_[static_cast<std::size_t>(i)];
  }

 private:
  std::vector<int> changedIds_;
};

// A menu's header (title, servings, course, time, notes) changed.
class RZMenuInfoChanged : public AFXChanged {
 public:
  using AFXChanged::AFXChanged;
};

// A menu's picture or video changed.
class RZMenuMediaChanged : public AFXChanged {
 public:
  using AFXChanged::AFXChanged;
};

// A meal plan's header changed.
class RZPlanInfoChanged : public AFXChanged {
 public:
  using AFXChanged::AFXChanged;
};
