#pragma once
// Holds one service that the object factory handed out (or none) and gives it back to the
// factory when it goes.
#include <utility>

#include "host/model/RZService.h"

class RZServiceHandle {
 public:
  RZServiceHandle() = default;
  // Takes over a service from RZObjectFactory (null: no service).
  explicit RZServiceHandle(RZService* service) : service_(service) {}
  RZServiceHandle(RZServiceHandle&& other) noexcept : service_(std::exchange(other.service_, nullptr)) {}
  RZServiceHandle& operator=(RZServiceHandle&& other) noexcept;
  RZServiceHandle(const RZServiceHandle&) = delete;
  RZServiceHandle& operator=(const RZServiceHandle&) = delete;
  ~RZServiceHandle();

  RZService* Get() const { return service_; }
  RZService* operator->() const { return service_; }
  explicit operator bool() const { return service_ != nullptr; }

 private:
  void Release();

  RZService* service_ = nullptr;
};
