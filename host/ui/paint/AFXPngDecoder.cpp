/*
 * Decodes PNG bytes in two libpng steps, header then pixels, and fills the result only once both
 * have succeeded.
 */
#include "host/ui/paint/AFXPngDecoder.h"

#include "host/ui/paint/AFXPngImage.h"

RTCStatus AFXDecodePng(const std::uint8_t* data, std::size_t size, AFXImage& out) {
  if (data == nullptr || size == 0) return RTCStatus::Error("Image vide");
  AFXPngImage png;
  if (!png_image_begin_read_from_memory(png.get(), data, size)) {
    return RTCStatus::Error("Image PNG illisible : " + png.Message());
  }
  // Only the header has been read so far, so an oversized picture is refused before its pixel
  // buffer is allocated.
  const std::size_t width = png.get()->width;
  const std::size_t height = png.get()->height;
  if (width == 0 || height == 0 || width * height > kMaxPicturePixels) {
    return RTCStatus::Error("Image PNG trop grande");
  }
  // Makes libpng convert to four bytes per pixel; PNG_IMAGE_SIZE reads this field, so it must be
  // set first.
  png.get()->format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(*png.get()));
  if (!png_image_finish_read(png.get(), nullptr, pixels.data(), 0, nullptr)) {
    return RTCStatus::Error("Image PNG illisible : " + png.Message());
  }
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgba = std::move(pixels);
  out.encoded.assign(data, data + size);
  out.format = AFXImage::Format::kPng;
  return RTCStatus::OK();
}
