#pragma once
// Endian-neutral encoding of fixed-width numbers. Every number of our byte forms (property
// lists, record streams, reference lists, menu snapshots) is an unsigned integer of 4 or 8
// bytes, little-endian, written by these functions and read back by their pair; a signed
// value travels as the unsigned value of the same bits. The width is always named at the
// call (RTCAppendFixed<std::uint32_t>(out, tag)), never deduced from the argument.
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host/rtc/RZBytes.h"

template <typename T>
concept RTCFixedWidth = std::same_as<T, std::uint32_t> || std::same_as<T, std::uint64_t>;

// Requires: `at` has room for sizeof(T) bytes.
template <RTCFixedWidth T>
void RTCEncodeFixed(std::uint8_t* at, std::type_identity_t<T> value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &value, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  }
}

// Requires: `at` holds sizeof(T) readable bytes.
template <RTCFixedWidth T>
T RTCDecodeFixed(const std::uint8_t* at) {
  T value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, at, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      value |= static_cast<T>(at[i]) << (8 * i);
    }
  }
  return value;
}

// Appends the sizeof(T) bytes of `value` to `out`.
template <RTCFixedWidth T>
void RTCAppendFixed(RZBytes& out, std::type_identity_t<T> value) {
  const std::size_t at = out.size();
  out.resize(at + sizeof(T));
  RTCEncodeFixed<T>(out.data() + at, value);
}
