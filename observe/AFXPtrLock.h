#pragma once
#include "observe/AFXSubject.h"

// A smart pointer whose hold on its target is an observer registration: the target, when
// it is an RZObject, lives as long as some lock is attached to it. What the target
// broadcasts is passed on to the lock's client, if it has one.
template <class T>
class AFXPtrLock : public AFXObserver {
 public:
  AFXPtrLock() = default;
  AFXPtrLock(T* target) : target_(target) {  // NOLINT: converting on purpose
    if (target_) {
      target_->Attach(this);
    }
  }
  // The copy follows the same target but starts without a client.
  AFXPtrLock(const AFXPtrLock& other) : AFXPtrLock(other.target_) {}
  AFXPtrLock& operator=(const AFXPtrLock& other) { return *this = other.target_; }
  AFXPtrLock& operator=(T* target) {
    if (target == target_) {
      return *this;
    }
    // The new target is attached before the old one is let go, so that moving a lock
    // from a child to its parent cannot destroy the parent in between.
    T* old = target_;
    target_ = target;
    if (target_) {
      target_->Attach(this);
    }
    if (old) {
      old->Detach(this);
    }
    return *this;
  }
  ~AFXPtrLock() override {
    if (target_) {
      T* old = target_;
      target_ = nullptr;
      old->Detach(this);
    }
  }

  void Update(AFXChanged& notice) override {
    if (client_) {
      client_->Update(notice);
    }
  }
  int IsEditing(AFXSubject* subject) override { return client_ ? client_->IsEditing(subject) : 0; }

  T* Get() const { return target_; }
  T* operator->() const { return target_; }
  T& operator*() const { return *target_; }
  // Also the test for null.
  operator T*() const { return target_; }  // NOLINT: the host passes locks where pointers go

  void SetClient(AFXObserver* client) { client_ = client; }
  AFXObserver* GetClient() const { return client_; }

 private:
  T* target_ = nullptr;
  AFXObserver* client_ = nullptr;
};
