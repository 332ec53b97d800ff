#pragma once
// The byte form of a property list (kRTCListClipboardFormat). It crosses process
// boundaries (clipboard, drops, the store), so the reader takes it as untrusted bytes.
// The layout itself is documented at the top of RTCListCodec.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "host/rtc/RTCPropertyList.h"

// The deepest nesting of lists that the reader accepts.
inline constexpr int kRTCMaxListDepth = 32;

std::vector<std::uint8_t> RTCEncodeList(const RTCPropertyList& list);
void RTCEncodeList(const RTCPropertyList& list, std::vector<std::uint8_t>& out);  // appends

// On error `out` is left empty and the status says what was wrong.
RTCStatus RTCDecodeList(std::span<const std::uint8_t> bytes, RTCPropertyList& out);

// Export and import in a list format: kRTCListFormat copies the list in memory,
// kRTCListClipboardFormat goes through the byte form. Other formats are refused.
RTCStatus RTCExportList(const RTCPropertyList& list, RTCTag format, RTCPropertyData& out);
RTCStatus RTCImportList(const RTCPropertyData& data, RTCTag format, RTCPropertyList& out);
