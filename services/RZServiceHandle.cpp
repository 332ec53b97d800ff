/*
 * Keeps one owner per service: moving empties the source handle, and Release does nothing on an
 * empty one.
 */
#include "services/RZServiceHandle.h"

#include "host/model/RZObjectFactory.h"

RZServiceHandle& RZServiceHandle::operator=(RZServiceHandle&& other) noexcept {
  if (this != &other) {
    // The service held so far goes back before the new one is taken.
    Release();
    service_ = std::exchange(other.service_, nullptr);
  }
  return *this;
}

RZServiceHandle::~RZServiceHandle() { Release(); }

void RZServiceHandle::Release() {
  if (service_) {
    RZObjectFactory::Instance().ReleaseService(std::exchange(service_, nullptr));
  }
}
