#pragma once
// A decoded picture: width x height pixels, four bytes (red, green, blue, alpha) in rows from the
// top, plus the encoded PNG bytes it came from (renderers embed those as they are). Immutable
// once made, so display lists and canvases share it.
#include <cstdint>
#include <memory>
#include <vector>

struct AFXImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes: red, green, blue, alpha
  std::vector<std::uint8_t> png;   // the encoded form
};

using AFXImagePtr = std::shared_ptr<const AFXImage>;
