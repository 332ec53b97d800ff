#pragma once
// A pointer that holds one reference on a reference-counted object (RTCRCObject): taken
// when the pointer is made or copied, dropped when it goes or is pointed elsewhere.
#include <utility>

template <class T>
class RTCRCPtr {
 public:
  RTCRCPtr() = default;
  RTCRCPtr(T* object) : object_(object) {  // NOLINT: converting on purpose
    if (object_) {
      object_->addReference();
    }
  }
  RTCRCPtr(const RTCRCPtr& other) : RTCRCPtr(other.object_) {}
  RTCRCPtr(RTCRCPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  // From a pointer to a derived class.
  template <class U>
  RTCRCPtr(const RTCRCPtr<U>& other) : RTCRCPtr(other.Get()) {}  // NOLINT: converting on purpose
  RTCRCPtr& operator=(RTCRCPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RTCRCPtr() {
    if (object_) {
      std::exchange(object_, nullptr)->removeReference();
    }
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};
