#pragma once
// A property list: values keyed by (tag, index), kept in key order.
//
// Two ways of using the index live side by side. Positional entries (items of a menu,
// menus of a day, days of a plan) move: inserting at i shifts the entries of that tag at i
// and above up by one, removing closes the gap. Keyed entries (calendar days, keyed by
// their day number) never move: setting or removing one touches no other.
//
// A list decoded from bytes keeps them (RTCListBody) and reads its own entries only when
// first used, its nested lists staying in byte form until they are used in turn. Copying
// such a list shares the bytes; what is read from them is the copy's own, so a change to one
// copy never shows in another. Lists belong to the UI thread: even the const accessors may
// read entries in, so one list must not be used from two threads at once.
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "host/rtc/RTCListBody.h"
#include "host/rtc/RTCPropertyData.h"

struct RTCKey {
  RTCTag tag = 0;
  std::int32_t index = 0;
  auto operator<=>(const RTCKey&) const = default;
};

class RTCPropertyList {
 public:
  using Entries = std::map<RTCKey, RTCPropertyData>;

  RTCPropertyList() = default;
  RTCPropertyList(const RTCPropertyList& other) = default;  // deep (bytes not read yet are shared)
  RTCPropertyList(RTCPropertyList&& other) noexcept = default;  // leaves `other` empty
  // Deep, and safe when `other` lives inside this list (a nested list copied over its owner).
  RTCPropertyList& operator=(const RTCPropertyList& other);
  RTCPropertyList& operator=(RTCPropertyList&& other) noexcept;

  // Null when there is no entry at (tag, index).
  const RTCPropertyData* Find(RTCTag tag, std::int32_t index = 0) const;
  RTCPropertyData* Find(RTCTag tag, std::int32_t index = 0);
  bool Has(RTCTag tag, std::int32_t index = 0) const { return Find(tag, index) != nullptr; }

  // The entry at (tag, index), created empty when absent.
  RTCPropertyData& Ensure(RTCTag tag, std::int32_t index = 0);
  RTCPropertyData& Set(RTCTag tag, std::int32_t index, RTCPropertyData value);
  // Ensure for building a list in key order: constant time when (tag, index) lies above
  // every key of the list. Any other key still works as with Ensure, only slower.
  RTCPropertyData& Append(RTCTag tag, std::int32_t index);

  // Keyed removal: returns whether there was an entry; no other entry moves.
  bool Remove(RTCTag tag, std::int32_t index = 0);

  // Positional operations on the entries of one tag.
  // Inserts an empty entry at index, moving the entries at index and above up by one. An
  // entry at INT32_MAX has no position above it and is dropped.
  RTCPropertyData& InsertEmpty(RTCTag tag, std::int32_t index);
  // Removes the entries first..last (inclusive) and moves the later ones down by
  // last - first + 1 to close the gap, whether or not every position in it was filled.
  // Nothing happens when first > last.
  void RemoveRange(RTCTag tag, std::int32_t first, std::int32_t last);

  // One more than the highest index of the tag (0 when it has none; INT32_MAX when the
  // highest index is INT32_MAX).
  std::int32_t GetEndIndex(RTCTag tag) const;
  // How many entries the tag has.
  std::int32_t GetCount(RTCTag tag) const;

  // Typed conveniences over Find and Set; the getters give the fallback when absent.
  std::int64_t GetInteger(RTCTag tag, std::int32_t index = 0, std::int64_t fallback = 0) const;
  double GetReal(RTCTag tag, std::int32_t index = 0, double fallback = 0) const;
  std::string GetText(RTCTag tag, std::int32_t index = 0) const;
  void SetInteger(RTCTag tag, std::int32_t index, std::int64_t value);
  void SetReal(RTCTag tag, std::int32_t index, double value);
  void SetText(RTCTag tag, std::int32_t index, std::string value);

  const Entries& GetEntries() const { return Read(); }
  bool IsEmpty() const { return body_.IsHeld() ? body_.HoldsNoEntries() : entries_.empty(); }
  void Clear();

  bool operator==(const RTCPropertyList& other) const;

 private:
  friend class RTCListBody;  // makes lists of bodies, and shows a list's body to the writer
  explicit RTCPropertyList(RTCListBody body) : body_(std::move(body)) {}

  // The entries, read from the body first when it is still held.
  const Entries& Read() const {
    if (body_.IsHeld()) {
      ReadBody();
    }
    return entries_;
  }
  Entries& Read() {
    if (body_.IsHeld()) {
      ReadBody();
    }
    return entries_;
  }
  void ReadBody() const;

  // While body_ is held, entries_ is empty and the entries are in the body. Mutable so that
  // the const accessors can read them in.
  mutable Entries entries_;
  mutable RTCListBody body_;
};

// Replaces the contents of `destination` with a deep copy of `source`.
void CopyPropertyList(RTCPropertyList& destination, const RTCPropertyList& source);
