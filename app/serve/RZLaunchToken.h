#pragma once
// The secret of one run of `meals serve`: made from the system's random source at launch,
// required to load the page and to open its WebSocket, and compared in constant time so
// that the time of a refusal tells nothing about how much of a guess was right.
#include <string>
#include <string_view>

class RZLaunchToken {
 public:
  // 32 random bytes as 64 hexadecimal digits; the program stops when the system's random
  // source does not answer.
  RZLaunchToken();
  explicit RZLaunchToken(std::string value) : value_(std::move(value)) {}

  const std::string& GetValue() const { return value_; }
  bool Matches(std::string_view candidate) const;

  // The value of the cookie `name` in a Cookie header ("a=1; b=2"); empty when absent.
  static std::string_view FindCookie(std::string_view header, std::string_view name);

 private:
  std::string value_;
};
