#pragma once
// A decoded picture: width x height pixels, four bytes (red, green, blue, alpha) in rows from the
// top, plus its encoded PNG form (renderers embed it and the clipboard carries it as it is):
// the bytes of a PNG file, or the PNG made from the pixels of a picture of another format.
// Immutable once made, so display lists and canvases share it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The largest picture accepted, in pixels (about 64 MB of pixels).
inline constexpr std::size_t kMaxPicturePixels = 16u * 1024 * 1024;

struct AFXImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes: red, green, blue, alpha
  std::vector<std::uint8_t> png;   // the encoded PNG form
};

using AFXImagePtr = std::shared_ptr<const AFXImage>;
