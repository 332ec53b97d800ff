#pragma once
// The byte form of a property list (kRTCListClipboardFormat). It crosses process
// boundaries (clipboard, drops, the store), so the reader takes it as untrusted bytes.
// The layout itself is documented at the top of RTCListCodec.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "host/rtc/RTCPropertyList.h"

// The deepest nesting of lists that the reader accepts; the outer list is depth 1.
inline constexpr int kRTCMaxListDepth = 32;

// Requires: the list nests at most kRTCMaxListDepth deep (the list itself is depth 1) and
// holds no text or bytes of 4 GiB or more, nor a list of 2^32 entries or more, so that
// the reader takes the bytes back. RTCExportList and RTCEncodeCheckedList check this and
// refuse such a list.
std::vector<std::uint8_t> RTCEncodeList(const RTCPropertyList& list);
void RTCEncodeList(const RTCPropertyList& list, std::vector<std::uint8_t>& out);  // appends

// Whether the reader takes back the byte form of `list` once it stands at `depth` inside an
// outer list (1: it is the outer list): the same limits of nesting and sizes that
// RTCDecodeList checks. Requires: depth >= 1.
RTCStatus RTCCheckByteForm(const RTCPropertyList& list, int depth = 1);
// RTCEncodeList after RTCCheckByteForm: on error `out` is left as it was, so that nothing
// is written that would not read back.
RTCStatus RTCEncodeCheckedList(const RTCPropertyList& list, std::vector<std::uint8_t>& out);

// Checks all the bytes. On success `out` keeps a copy of them and reads its entries from it
// when first used (RTCListBody); on error `out` is left empty and the status says what was
// wrong.
RTCStatus RTCDecodeList(std::span<const std::uint8_t> bytes, RTCPropertyList& out);

// Export and import in a list format: kRTCListFormat copies the list in memory,
// kRTCListClipboardFormat goes through the byte form (bytes data). Other formats are
// refused. On error, export leaves `out` as it was and import leaves `out` empty.
RTCStatus RTCExportList(const RTCPropertyList& list, RTCTag format, RTCPropertyData& out);
RTCStatus RTCImportList(const RTCPropertyData& data, RTCTag format, RTCPropertyList& out);
