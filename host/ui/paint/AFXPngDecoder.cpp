#include "host/ui/paint/AFXPngDecoder.h"

#include <png.h>

#include <cstring>
#include <string>

namespace {

// The simplified libpng interface reports its errors in the image record instead of
// jumping out of our code, so no C++ frame is skipped on a bad file.
class PngImage {
 public:
  PngImage() {
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* get() { return &image_; }
  std::string Message() const { return image_.message[0] ? image_.message : "unknown error"; }

 private:
  png_image image_;
};

}  // namespace

RTCStatus AFXDecodePng(const std::uint8_t* data, std::size_t size, AFXImage& out) {
  if (data == nullptr || size == 0) return RTCStatus::Error("Image vide");
  PngImage png;
  if (!png_image_begin_read_from_memory(png.get(), data, size)) {
    return RTCStatus::Error("Image PNG illisible : " + png.Message());
  }
  const std::size_t width = png.get()->width;
  const std::size_t height = png.get()->height;
  if (width == 0 || height == 0 || width * height > kMaxPicturePixels) {
    return RTCStatus::Error("Image PNG trop grande");
  }
  png.get()->format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(*png.get()));
  if (!png_image_finish_read(png.get(), nullptr, pixels.data(), 0, nullptr)) {
    return RTCStatus::Error("Image PNG illisible : " + png.Message());
  }
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgba = std::move(pixels);
  out.png.assign(data, data + size);
  return RTCStatus::OK();
}
