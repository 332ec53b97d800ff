#include "host/ui/paint/AFXPngEncoder.h"

#include "host/ui/paint/AFXPngImage.h"

RTCStatus AFXEncodePng(const AFXImage& pixels, std::vector<std::uint8_t>& out) {
  const std::size_t width = pixels.width > 0 ? static_cast<std::size_t>(pixels.width) : 0;
  const std::size_t height = pixels.height > 0 ? static_cast<std::size_t>(pixels.height) : 0;
  if (width == 0 || height == 0 || width * height > kMaxPicturePixels ||
      pixels.rgba.size() != width * height * 4) {
    return RTCStatus::Error("Image invalide : impossible de l'enregistrer en PNG");
  }
  AFXPngImage png;
  png.get()->width = static_cast<png_uint_32>(width);
  png.get()->height = static_cast<png_uint_32>(height);
  png.get()->format = PNG_FORMAT_RGBA;
  // The PNG form is made each time a picture of another format loads: speed over size.
  png.get()->flags = PNG_IMAGE_FLAG_FAST;
  // A buffer of the largest size the PNG can take, so that it is written in one pass.
  std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(*png.get()));
  png_alloc_size_t written = bytes.size();
  if (!png_image_write_to_memory(png.get(), bytes.data(), &written, 0, pixels.rgba.data(), 0, nullptr)) {
    return RTCStatus::Error("Impossible d'enregistrer l'image en PNG : " + png.Message());
  }
  bytes.resize(written);
  bytes.shrink_to_fit();
  out = std::move(bytes);
  return RTCStatus::OK();
}
