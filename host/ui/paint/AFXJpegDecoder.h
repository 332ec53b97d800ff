#pragma once
// JPEG bytes (photos from files or the clipboard: outside input) to a picture, through libjpeg.
// Grey, colour and CMYK pictures (Adobe's inverted CMYK included) are read; anything libjpeg
// cannot read or finds damaged, and pictures too large to hold, are refused with an error.
#include <cstddef>
#include <cstdint>

#include "host/rtc/RTCStatus.h"
#include "host/ui/paint/AFXImage.h"

// Decodes `size` bytes at `data` into `out` (pixels as RGBA, opaque, and a copy of the bytes).
// On failure `out` is left as it was.
RTCStatus AFXDecodeJpeg(const std::uint8_t* data, std::size_t size, AFXImage& out);
