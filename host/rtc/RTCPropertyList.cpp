#include "host/rtc/RTCPropertyList.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr std::int32_t kLowestIndex = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighestIndex = std::numeric_limits<std::int32_t>::max();

}  // namespace

// Both assignments take the new entries and body before letting go of the old ones, which
// may hold `other`. Neither reads the body: a copy shares it.
RTCPropertyList& RTCPropertyList::operator=(const RTCPropertyList& other) {
  if (this != &other) {
    Entries copy = other.entries_;
    RTCListBody body = other.body_;
    entries_ = std::move(copy);
    body_ = std::move(body);
  }
  return *this;
}

RTCPropertyList& RTCPropertyList::operator=(RTCPropertyList&& other) noexcept {
  if (this != &other) {
    Entries taken = std::move(other.entries_);
    RTCListBody body = std::exchange(other.body_, RTCListBody());
    entries_ = std::move(taken);
    body_ = std::move(body);
  }
  return *this;
}

// Read apart first, so that a failed allocation leaves the list as it was.
void RTCPropertyList::ReadBody() const {
  Entries read;
  body_.Read(read);
  entries_ = std::move(read);
  body_ = RTCListBody();
}

void RTCPropertyList::Clear() {
  entries_.clear();
  body_ = RTCListBody();
}

// Equal bytes spare reading both lists. Different bytes may still be equal lists (0 and -0,
// two NaNs), so those are compared entry by entry, their nested lists alike.
bool RTCPropertyList::operator==(const RTCPropertyList& other) const {
  if (body_.IsHeld() && other.body_.IsHeld() && body_.HasSameBytes(other.body_)) {
    return true;
  }
  return Read() == other.Read();
}

const RTCPropertyData* RTCPropertyList::Find(RTCTag tag, std::int32_t index) const {
  const Entries& entries = Read();
  const auto it = entries.find(RTCKey{tag, index});
  return it != entries.end() ? &it->second : nullptr;
}

RTCPropertyData* RTCPropertyList::Find(RTCTag tag, std::int32_t index) {
  Entries& entries = Read();
  const auto it = entries.find(RTCKey{tag, index});
  return it != entries.end() ? &it->second : nullptr;
}

RTCPropertyData& RTCPropertyList::Ensure(RTCTag tag, std::int32_t index) {
  return Read().try_emplace(RTCKey{tag, index}).first->second;
}

RTCPropertyData& RTCPropertyList::Set(RTCTag tag, std::int32_t index, RTCPropertyData value) {
  RTCPropertyData& data = Ensure(tag, index);
  data = std::move(value);
  return data;
}

RTCPropertyData& RTCPropertyList::Append(RTCTag tag, std::int32_t index) {
  Entries& entries = Read();
  return entries.try_emplace(entries.end(), RTCKey{tag, index})->second;
}

bool RTCPropertyList::Remove(RTCTag tag, std::int32_t index) {
  return Read().erase(RTCKey{tag, index}) != 0;
}

// Entries are moved by re-keying their map nodes, so no value is copied or reallocated and
// references to the moved values stay valid.
RTCPropertyData& RTCPropertyList::InsertEmpty(RTCTag tag, std::int32_t index) {
  Entries& entries = Read();
  auto above = entries.upper_bound(RTCKey{tag, kHighestIndex});
  if (above != entries.begin()) {
    const auto top = std::prev(above);
    if (top->first.tag == tag && top->first.index == kHighestIndex) {
      above = entries.erase(top);
    }
  }
  // From the top down, so that each entry moves into the place its upper neighbour left.
  while (above != entries.begin()) {
    const auto it = std::prev(above);
    if (it->first.tag != tag || it->first.index < index) {
      break;
    }
    auto node = entries.extract(it);
    ++node.key().index;
    above = entries.insert(above, std::move(node));
  }
  return entries.try_emplace(above, RTCKey{tag, index})->second;
}

void RTCPropertyList::RemoveRange(RTCTag tag, std::int32_t first, std::int32_t last) {
  if (first > last) {
    return;
  }
  Entries& entries = Read();
  auto it = entries.erase(entries.lower_bound(RTCKey{tag, first}), entries.upper_bound(RTCKey{tag, last}));
  // Every later index ends at or above `first`, so the shift cannot overflow.
  const std::int64_t gap = std::int64_t{last} - first + 1;
  // From the bottom up; nothing of the tag lies between an entry's new place and the next
  // entry, so that next entry is the exact hint.
  while (it != entries.end() && it->first.tag == tag) {
    const auto next = std::next(it);
    auto node = entries.extract(it);
    node.key().index = static_cast<std::int32_t>(node.key().index - gap);
    entries.insert(next, std::move(node));
    it = next;
  }
}

std::int32_t RTCPropertyList::GetEndIndex(RTCTag tag) const {
  const Entries& entries = Read();
  const auto above = entries.upper_bound(RTCKey{tag, kHighestIndex});
  if (above == entries.begin()) {
    return 0;
  }
  const RTCKey& top = std::prev(above)->first;
  if (top.tag != tag) {
    return 0;
  }
  return top.index == kHighestIndex ? kHighestIndex : top.index + 1;
}

std::int32_t RTCPropertyList::GetCount(RTCTag tag) const {
  const Entries& entries = Read();
  const auto first = entries.lower_bound(RTCKey{tag, kLowestIndex});
  const auto above = entries.upper_bound(RTCKey{tag, kHighestIndex});
  return static_cast<std::int32_t>(std::distance(first, above));
}

std::int64_t RTCPropertyList::GetInteger(RTCTag tag, std::int32_t index, std::int64_t fallback) const {
  const RTCPropertyData* data = Find(tag, index);
  return data != nullptr ? data->GetInteger(fallback) : fallback;
}

double RTCPropertyList::GetReal(RTCTag tag, std::int32_t index, double fallback) const {
  const RTCPropertyData* data = Find(tag, index);
  return data != nullptr ? data->GetReal(fallback) : fallback;
}

std::string RTCPropertyList::GetText(RTCTag tag, std::int32_t index) const {
  const RTCPropertyData* data = Find(tag, index);
  return data != nullptr ? data->GetText() : std::string();
}

void RTCPropertyList::SetInteger(RTCTag tag, std::int32_t index, std::int64_t value) {
  Ensure(tag, index).SetInteger(value);
}

void RTCPropertyList::SetReal(RTCTag tag, std::int32_t index, double value) {
  Ensure(tag, index).SetReal(value);
}

void RTCPropertyList::SetText(RTCTag tag, std::int32_t index, std::string value) {
  Ensure(tag, index).SetText(std::move(value));
}

void CopyPropertyList(RTCPropertyList& destination, const RTCPropertyList& source) { destination = source; }
