#pragma once
// What a document read from the store must look like before the object model takes it: the
// file comes from outside, and the windows size their tables and loops by what it holds.
//
// Positional entries (items of a menu, menus of a day, days of a plan, lines of a recipe,
// items of an ingredient list) run from 0 without a gap, at most kRZMaxPositionalEntries of
// each, and each is a nested list (or empty). The check descends into the nested documents
// (a plan's days, their meals, the meals' items); a calendar's days are keyed, not
// positional, and each is checked as a day. The numbers that a document hands out as an int
// or a char (servings, course, an item's kind, basis, scaling and link) fit that type.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/rtc/RTCPropertyList.h"
#include "host/rtc/RTCStatus.h"

inline constexpr std::int32_t kRZMaxPositionalEntries = 10000;
// The largest byte form of one stored document (or of one calendar day) that is read.
inline constexpr std::size_t kRZMaxStoredDocumentBytes = std::size_t{64} << 20;

// `kind` is the document's type tag (kMenuTag, kMealplanTag, kCalendarTag, kDayplan, ...);
// kinds without positional entries pass. The message says what is wrong, in French.
RTCStatus RZCheckDocumentShape(RTCTag kind, const RTCPropertyList& list);

// Reads the byte form of a stored document (or calendar day) of that kind: refused when it
// is larger than kRZMaxStoredDocumentBytes, does not decode or is not well formed; `out` is
// left as it was then.
RTCStatus RZReadStoredList(RTCTag kind, std::span<const std::uint8_t> bytes, RTCPropertyList& out);

// The byte form of a document (or calendar day) of that kind to store, refused when
// RZReadStoredList would refuse it, so that nothing is committed that does not open again.
// On error `out` is left as it was.
RTCStatus RZEncodeStoredList(RTCTag kind, const RTCPropertyList& list, std::vector<std::uint8_t>& out);
