#pragma once
// PNG bytes (from resources, files or the clipboard: outside input) to a picture, through
// libpng. Anything it cannot read, and pictures too large to hold, are refused with an error.
#include <cstddef>
#include <cstdint>

#include "host/rtc/RTCStatus.h"
#include "host/ui/paint/AFXImage.h"

// Decodes `size` bytes at `data` into `out` (pixels as RGBA, and a copy of the bytes).
// On failure `out` is left as it was.
RTCStatus AFXDecodePng(const std::uint8_t* data, std::size_t size, AFXImage& out);
