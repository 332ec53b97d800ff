// Pictures come from resources, files and the clipboard: decoding must refuse any bytes
// cleanly, and a decoded picture must draw.
#include <cstddef>
#include <cstdint>

#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/paint/CDC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AfxCanvas canvas;
  if (canvas.LoadFromBytes(data, size).ok()) {
    CDC dc(CRect(0, 0, 64, 64));
    canvas.Tile(dc, CRect(0, 0, 64, 64));
  }
  return 0;
}
