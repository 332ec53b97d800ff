#pragma once
#include "host/model/RZPersistentReference.h"
#include "host/rtc/RTCTag.h"
#include "observe/AFXSubject.h"

// The base of observable data objects. With selfDelete set (the default) the object
// destroys itself as soon as nobody observes it, but never in the middle of its own
// broadcast: a detach during Notify is honoured once the broadcast is over.
class RZObject : public AFXSubject, public AFXObserver {
 public:
  RZObject() = default;
  ~RZObject() override = default;

  void Detach(AFXObserver* observer) override {
    AFXSubject::Detach(observer);
    if (GetObserverCount() == 0 && selfDelete) {
      delete this;
    }
  }

  void Notify(AFXChanged& notice) override {
    const int saved = selfDelete;
    selfDelete = 0;
    AFXSubject::Notify(notice);
    selfDelete = saved;
    if (GetObserverCount() == 0 && selfDelete) {
      delete this;
    }
  }

  virtual int GetStatus() { return status; }
  virtual RTCTag GetObjectType() { return typeTag; }
  virtual int IsValid() { return 1; }
  virtual RZPersistentReference GetPersistentReference() { return RZPersistentReference(); }
  virtual int IsReadOnly() { return 0; }

 protected:
  int status = 1;
  RTCTag typeTag = 0;

 public:
  // Cleared by owners that manage the object's lifetime themselves.
  int selfDelete = 1;
};
