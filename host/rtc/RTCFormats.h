#pragma once
// The formats in which property data is read and written.
#include "host/rtc/RTCTag.h"

inline constexpr RTCTag kRTCIntegerFormat = RTCMakeTag("long");
inline constexpr RTCTag kRTCRealFormat = RTCMakeTag("real");
inline constexpr RTCTag kANSIFormat = RTCMakeTag("TEXT");  // text, UTF-8
inline constexpr RTCTag kRTCBytesFormat = RTCMakeTag("byte");
inline constexpr RTCTag kRTCListFormat = RTCMakeTag("list");               // a list, in memory
inline constexpr RTCTag kRTCListClipboardFormat = RTCMakeTag("lstb");      // a list, as bytes
