/*
 * Holds one value of a property list in a variant and gives it copying, moving, conversion and
 * comparison. The static makers start from an empty value and go through the matching setter, and
 * a setter replaces whatever kind was there. Getters look at the stored alternative and give a
 * fallback, an empty object or null when it is of another kind. A nested list is owned through a
 * pointer that is never null, which copying and comparing rely on when they dereference it.
 */
#include "host/rtc/RTCPropertyData.h"

#include <cmath>
#include <utility>

#include "host/rtc/RTCListCodec.h"
#include "host/rtc/RTCPropertyList.h"

namespace {

// Copies a value; the one place where a nested list is duplicated.
template <typename Value>
Value CopyValue(const Value& value) {
  return std::visit(
      [](const auto& alternative) -> Value {
        // The test must be made at compile time: a unique_ptr has no copy constructor, so the
        // plain return would not compile for that alternative.
        if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, std::unique_ptr<RTCPropertyList>>) {
          return std::make_unique<RTCPropertyList>(*alternative);
        } else {
          return alternative;
        }
      },
      value);
}

}  // namespace

RTCPropertyData::RTCPropertyData() = default;
RTCPropertyData::RTCPropertyData(const RTCPropertyData& other) : value_(CopyValue(other.value_)) {}
// Moving the variant alone would leave `other` still of kind list but with a null pointer, so it
// is reset to empty.
RTCPropertyData::RTCPropertyData(RTCPropertyData&& other) noexcept
    : value_(std::exchange(other.value_, std::monostate())) {}
// Defined here, where RTCPropertyList is a complete type; the unique_ptr in the variant needs that
// to delete the list.
RTCPropertyData::~RTCPropertyData() = default;

// Both assignments first take the new value out of `other`, then replace this one: `other`
// may live inside the list this value holds, and dies with it.
RTCPropertyData& RTCPropertyData::operator=(const RTCPropertyData& other) {
  if (this != &other) {
    value_ = CopyValue(other.value_);
  }
  return *this;
}

RTCPropertyData& RTCPropertyData::operator=(RTCPropertyData&& other) noexcept {
  if (this != &other) {
    Value taken = std::exchange(other.value_, std::monostate());
    value_ = std::move(taken);
  }
  return *this;
}

RTCPropertyData RTCPropertyData::Integer(std::int64_t value) {
  RTCPropertyData data;
  data.SetInteger(value);
  return data;
}

RTCPropertyData RTCPropertyData::Real(double value) {
  RTCPropertyData data;
  data.SetReal(value);
  return data;
}

RTCPropertyData RTCPropertyData::Text(std::string value) {
  RTCPropertyData data;
  data.SetText(std::move(value));
  return data;
}

RTCPropertyData RTCPropertyData::Bytes(std::vector<std::uint8_t> value) {
  RTCPropertyData data;
  data.SetBytes(std::move(value));
  return data;
}

RTCPropertyData RTCPropertyData::List(RTCPropertyList value) {
  RTCPropertyData data;
  data.SetList(std::move(value));
  return data;
}

std::int64_t RTCPropertyData::GetInteger(std::int64_t fallback) const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
    return *integer;
  }
  if (const auto* real = std::get_if<double>(&value_)) {
    // -2^63 and 2^63 are exact doubles; the truncated value must lie in [-2^63, 2^63).
    constexpr double kLimit = 9223372036854775808.0;
    const double truncated = std::trunc(*real);
    // -3.7 gives -3. The upper bound is exclusive: INT64_MAX stored as a real rounds to 2^63,
    // which does not fit, so reading it back gives the fallback.
    if (truncated >= -kLimit && truncated < kLimit) {  // false for NaN
      return static_cast<std::int64_t>(truncated);
    }
  }
  return fallback;
}

double RTCPropertyData::GetReal(double fallback) const {
  if (const auto* real = std::get_if<double>(&value_)) {
    return *real;
  }
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
    return static_cast<double>(*integer);
  }
  return fallback;
}

const std::string& RTCPropertyData::GetText() const {
  // Static, so that the reference returned for another kind stays valid after the call.
  static const std::string kNoText;
  const auto* text = std::get_if<std::string>(&value_);
  return text != nullptr ? *text : kNoText;
}

const std::vector<std::uint8_t>& RTCPropertyData::GetBytes() const {
  static const std::vector<std::uint8_t> kNoBytes;
  const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value_);
  return bytes != nullptr ? *bytes : kNoBytes;
}

const RTCPropertyList* RTCPropertyData::GetList() const {
  const auto* list = std::get_if<std::unique_ptr<RTCPropertyList>>(&value_);
  return list != nullptr ? list->get() : nullptr;
}

RTCPropertyList* RTCPropertyData::GetList() {
  auto* list = std::get_if<std::unique_ptr<RTCPropertyList>>(&value_);
  return list != nullptr ? list->get() : nullptr;
}

RTCPropertyList& RTCPropertyData::MakeList() {
  if (RTCPropertyList* list = GetList()) {
    return *list;
  }
  // The new list is allocated before emplace destroys the old value, so a failed allocation leaves
  // that value in place.
  return *value_.emplace<std::unique_ptr<RTCPropertyList>>(std::make_unique<RTCPropertyList>());
}

void RTCPropertyData::SetEmpty() { value_ = std::monostate(); }
void RTCPropertyData::SetInteger(std::int64_t value) { value_ = value; }
void RTCPropertyData::SetReal(double value) { value_ = value; }
void RTCPropertyData::SetText(std::string value) { value_ = std::move(value); }
void RTCPropertyData::SetBytes(std::vector<std::uint8_t> value) { value_ = std::move(value); }
void RTCPropertyData::SetList(RTCPropertyList value) {
  // The argument is already a separate object, so a list moved out of this very value survives the
  // replacement.
  value_ = std::make_unique<RTCPropertyList>(std::move(value));
}

RTCStatus RTCPropertyData::SetFromBytes(RTCTag format, std::span<const std::uint8_t> bytes) {
  if (format == kANSIFormat) {
    SetText(std::string(bytes.begin(), bytes.end()));
    return RTCStatus::OK();
  }
  if (format == kRTCBytesFormat) {
    SetBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return RTCStatus::OK();
  }
  if (format == kRTCListClipboardFormat) {
    // Decoded apart, so that a decoding that fails halfway never touches the current value.
    RTCPropertyList list;
    RTCStatus status = RTCDecodeList(bytes, list);
    if (status.ok()) {
      SetList(std::move(list));
    }
    return status;
  }
  return RTCStatus::Error("property data cannot be read from bytes in format '" + RTCTagText(format) + "'");
}

bool RTCPropertyData::operator==(const RTCPropertyData& other) const {
  // The kinds must match first: the std::get calls below would throw on another alternative, and
  // integer 1 does not equal real 1.0.
  if (value_.index() != other.value_.index()) {
    return false;
  }
  switch (GetKind()) {
    case RTCDataKind::kEmpty:
      return true;
    case RTCDataKind::kInteger:
      return std::get<std::int64_t>(value_) == std::get<std::int64_t>(other.value_);
    case RTCDataKind::kReal: {
      const double a = std::get<double>(value_);
      const double b = std::get<double>(other.value_);
      // NaN == NaN is false, hence the second test; 0.0 and -0.0 count as equal.
      return a == b || (std::isnan(a) && std::isnan(b));
    }
    case RTCDataKind::kText:
      return std::get<std::string>(value_) == std::get<std::string>(other.value_);
    case RTCDataKind::kBytes:
      return GetBytes() == other.GetBytes();
    case RTCDataKind::kList:
      return *GetList() == *other.GetList();
  }
  return false;
}
