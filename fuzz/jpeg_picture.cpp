// Photos come from files and the clipboard: decoding must refuse any bytes cleanly, and a
// decoded picture must draw, and decode to the same pixels again from the bytes it keeps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/paint/CDC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AfxCanvas canvas;
  if (canvas.LoadFromBytes(data, size).ok()) {
    CDC dc(CRect(0, 0, 64, 64));
    canvas.Tile(dc, CRect(0, 0, 64, 64));
    const AFXImage& image = *canvas.GetImage();
    AfxCanvas again;
    if (!again.LoadFromBytes(image.encoded).ok() || again.GetImage()->rgba != image.rgba) {
      std::abort();
    }
  }
  return 0;
}
