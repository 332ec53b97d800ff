#pragma once
// One record of a record stream, as RZRecordReader gives it back.
#include <cstdint>
#include <span>

#include "host/rtc/RTCPropertyList.h"
#include "host/rtc/RTCTag.h"

struct RZRecord {
  RTCTag tag = 0;                  // the kind of the object: kDayplan, kMenuTag, kMenuItem, kMealplanTag
  std::int32_t sourceIndex = 0;    // the row (or position) it was copied from; 0 from the calendar
  std::span<const std::uint8_t> data;  // the object's property list in byte form, checked;
                                       // points into the reader, valid while it lives
  RTCPropertyList list;            // the same data, decoded
};
