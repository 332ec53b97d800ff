#pragma once
// A decoded picture: width x height pixels, four bytes (red, green, blue, alpha) in rows from the
// top, plus the encoded bytes it came from (PNG or JPEG) with their format: renderers embed
// them, the clipboard and the documents keep them as they are, so a photo is neither grown
// nor re-encoded. Immutable once made, so display lists and canvases share it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The largest picture accepted, in pixels (about 64 MB of pixels).
inline constexpr std::size_t kMaxPicturePixels = 16u * 1024 * 1024;

struct AFXImage {
  enum class Format { kPng, kJpeg };

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;     // width * height * 4 bytes: red, green, blue, alpha
  std::vector<std::uint8_t> encoded;  // the bytes it was decoded from
  Format format = Format::kPng;

  const char* MimeType() const { return format == Format::kJpeg ? "image/jpeg" : "image/png"; }
};

using AFXImagePtr = std::shared_ptr<const AFXImage>;
