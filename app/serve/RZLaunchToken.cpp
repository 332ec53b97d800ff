#include "app/serve/RZLaunchToken.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

RZLaunchToken::RZLaunchToken() {
  std::array<std::uint8_t, 32> bytes{};
  // A guessable token would open the person's data to any page of the machine: no run
  // goes on without a good one.
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::fputs("meals serve : la source aléatoire du système ne répond pas\n", stderr);
    std::abort();
  }
  for (std::uint8_t b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", b);
    value_ += hex;
  }
}

bool RZLaunchToken::Matches(std::string_view candidate) const {
  // The length is no secret; every byte of an equally long candidate is looked at.
  if (candidate.size() != value_.size() || value_.empty()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < value_.size(); ++i) {
    difference |= static_cast<unsigned char>(candidate[i]) ^ static_cast<unsigned char>(value_[i]);
  }
  return difference == 0;
}

std::string_view RZLaunchToken::FindCookie(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const std::size_t end = header.find(';');
    std::string_view pair = header.substr(0, end);
    header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
  }
  return {};
}
