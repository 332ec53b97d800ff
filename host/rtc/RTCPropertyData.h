#pragma once
// One value of a property list: empty, an integer, a real, a text, bytes or a nested list.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/rtc/RTCFormats.h"
#include "host/rtc/RTCStatus.h"

class RTCPropertyList;

enum class RTCDataKind : std::uint8_t { kEmpty = 0, kInteger = 1, kReal = 2, kText = 3, kBytes = 4, kList = 5 };

class RTCPropertyData {
 public:
  RTCPropertyData();
  RTCPropertyData(const RTCPropertyData& other);  // deep: a nested list is copied
  RTCPropertyData(RTCPropertyData&& other) noexcept;  // leaves `other` empty
  RTCPropertyData& operator=(const RTCPropertyData& other);
  RTCPropertyData& operator=(RTCPropertyData&& other) noexcept;
  ~RTCPropertyData();

  static RTCPropertyData Integer(std::int64_t value);
  static RTCPropertyData Real(double value);
  static RTCPropertyData Text(std::string value);
  static RTCPropertyData Bytes(std::vector<std::uint8_t> value);
  static RTCPropertyData List(RTCPropertyList value);

  RTCDataKind GetKind() const { return static_cast<RTCDataKind>(value_.index()); }
  bool IsEmpty() const { return GetKind() == RTCDataKind::kEmpty; }

  // The two numbers convert into each other: an integer read as a real is the nearest
  // double, a real read as an integer is truncated toward zero (a NaN or a real beyond the
  // 64-bit range gives the fallback). Any other kind gives the fallback.
  std::int64_t GetInteger(std::int64_t fallback = 0) const;
  double GetReal(double fallback = 0) const;      // kRTCRealFormat
  // kANSIFormat; empty unless text. Numbers are not turned into text here: how a number
  // reads (digits, decimal separator) is for the one who shows it.
  const std::string& GetText() const;
  const std::vector<std::uint8_t>& GetBytes() const;  // empty unless bytes
  // The nested list, or null when this is not a list.
  const RTCPropertyList* GetList() const;
  RTCPropertyList* GetList();
  // Makes this value a list (an empty one unless it already is one) and returns it.
  RTCPropertyList& MakeList();

  void SetEmpty();
  void SetInteger(std::int64_t value);
  void SetReal(double value);
  void SetText(std::string value);
  void SetBytes(std::vector<std::uint8_t> value);
  void SetList(RTCPropertyList value);

  // Sets the value from bytes in a format: kANSIFormat gives a text, kRTCBytesFormat bytes,
  // kRTCListClipboardFormat a list decoded from its byte form. Bad bytes or another format
  // leave the value as it was and return the error.
  RTCStatus SetFromBytes(RTCTag format, std::span<const std::uint8_t> bytes);

  // Deep: same kind and same value, nested lists entry by entry. Two NaN reals are equal,
  // so that a value always equals its copy.
  bool operator==(const RTCPropertyData& other) const;

 private:
  // The alternatives are in the order of RTCDataKind, so that index() is the kind. A list
  // is never held as a null pointer.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string,
                             std::vector<std::uint8_t>, std::unique_ptr<RTCPropertyList>>;
  Value value_;
};
