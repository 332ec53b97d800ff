#pragma once
// The result of an operation that can fail: OK, or an error with a message for a person.
#include <string>
#include <utility>

class RTCStatus {
 public:
  RTCStatus() = default;
  static RTCStatus OK() { return RTCStatus(); }
  static RTCStatus Error(std::string message) { return RTCStatus(std::move(message)); }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

 private:
  explicit RTCStatus(std::string message) : failed_(true), message_(std::move(message)) {}
  bool failed_ = false;
  std::string message_;
};
