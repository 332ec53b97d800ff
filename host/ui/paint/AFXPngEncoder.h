#pragma once
// A picture's pixels to PNG bytes, through libpng: the PNG form of pictures decoded from other
// formats, which renderers embed and the clipboard carries.
#include <cstdint>
#include <vector>

#include "host/rtc/RTCStatus.h"
#include "host/ui/paint/AFXImage.h"

// Encodes the RGBA pixels of `pixels` (its `png` is not read) as an 8-bit RGBA PNG into `out`.
// Pixels that do not make a picture (no pixel, too many, or a pixel buffer of the wrong size)
// are refused. On failure `out` is left as it was.
RTCStatus AFXEncodePng(const AFXImage& pixels, std::vector<std::uint8_t>& out);
