#pragma once
// One value of a property list: empty, an integer, a real, a text, bytes or a nested list.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/rtc/RTCFormats.h"
#include "host/rtc/RTCStatus.h"

class RTCPropertyList;

enum class RTCDataKind : std::uint8_t { kEmpty = 0, kInteger = 1, kReal = 2, kText = 3, kBytes = 4, kList = 5 };

class RTCPropertyData {
 public:
  RTCPropertyData();
  RTCPropertyData(const RTCPropertyData& other);
  RTCPropertyData(RTCPropertyData&& other) noexcept;
  RTCPropertyData& operator=(const RTCPropertyData& other);
  RTCPropertyData& operator=(RTCPropertyData&& other) noexcept;
  ~RTCPropertyData();

  static RTCPropertyData Integer(std::int64_t value);
  static RTCPropertyData Real(double value);
  static RTCPropertyData Text(std::string value);
  static RTCPropertyData Bytes(std::vector<std::uint8_t> value);
  static RTCPropertyData List(RTCPropertyList value);

  RTCDataKind GetKind() const { return kind_; }
  bool IsEmpty() const { return kind_ == RTCDataKind::kEmpty; }

  // Each getter converts where that makes sense (an integer read as a real, a number read
  // as text) and otherwise gives the fallback.
  std::int64_t GetInteger(std::int64_t fallback = 0) const;
  double GetReal(double fallback = 0) const;      // kRTCRealFormat
  std::string GetText() const;                    // kANSIFormat; empty unless text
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
  // kRTCListClipboardFormat a list decoded from its byte form. Bad bytes leave the value
  // as it was and return the error.
  RTCStatus SetFromBytes(RTCTag format, std::span<const std::uint8_t> bytes);

  bool operator==(const RTCPropertyData& other) const;

 private:
  RTCDataKind kind_ = RTCDataKind::kEmpty;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<RTCPropertyList> list_;
};
