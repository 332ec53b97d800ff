#include "host/ui/paint/AFXJpegDecoder.h"

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without declaring them
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>


namespace {

// A progressive picture is read again for each of its scans, a few milliseconds each over a large
// picture; a file of a few megabytes can hold enough scans to keep the decoder busy for minutes.
// Real photos have about ten.
constexpr int kMaxScans = 500;

// libjpeg reports errors through this record. Its own handler ends the program; ours keeps the
// message and jumps back to the guarded step that was running.
struct JpegErrors {
  jpeg_error_mgr base;  // first, so that libjpeg's pointer to it points to the whole record
  std::jmp_buf exit;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailWith(j_common_ptr jpeg, const char* message) {
  auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", message);
  std::longjmp(errors->exit, 1);
}

[[noreturn]] void Fail(j_common_ptr jpeg) {
  char message[JMSG_LENGTH_MAX];
  jpeg->err->format_message(jpeg, message);
  FailWith(jpeg, message);
}

// Warnings that mean pixels are missing or wrong stop the decoding: libjpeg would fill the
// picture with grey and go on, and a truncated photo would load as if it were whole. The
// others (an unknown version number, stray bytes between segments) leave the pixels whole.
void OnMessage(j_common_ptr jpeg, int level) {
  if (level >= 0) return;  // trace messages
  switch (jpeg->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
      Fail(jpeg);
    default:
      break;
  }
}

void LimitScans(j_common_ptr jpeg) {
  if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMaxScans) {
    FailWith(jpeg, "trop de passes progressives");
  }
}

// The decoder's state, released however the decoding ends.
class JpegDecompressor {
 public:
  JpegDecompressor() {
    std::memset(&jpeg_, 0, sizeof jpeg_);  // so that releasing before creation is harmless
    std::memset(&errors_, 0, sizeof errors_);
    jpeg_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = Fail;
    errors_.base.emit_message = OnMessage;
    progress_.progress_monitor = LimitScans;
  }
  ~JpegDecompressor() { jpeg_destroy_decompress(&jpeg_); }
  JpegDecompressor(const JpegDecompressor&) = delete;
  JpegDecompressor& operator=(const JpegDecompressor&) = delete;

  // Each guarded step calls setjmp and then only libjpeg, with no C++ object alive in
  // between, so the jump back from an error skips no destructor.

  // Reads the markers up to the first scan: the size and colour space are known after it.
  bool ReadHeader(const std::uint8_t* data, std::size_t size) {
    if (setjmp(errors_.exit)) return false;
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    jpeg_mem_src(&jpeg_, data, size);
    jpeg_read_header(&jpeg_, TRUE);
    return true;
  }

  // Requires: ReadHeader succeeded; `pixels` holds output_width * output_height pixels of
  // the four bytes of `space`.
  bool ReadPixels(J_COLOR_SPACE space, std::uint8_t* pixels) {
    if (setjmp(errors_.exit)) return false;
    jpeg_.out_color_space = space;
    jpeg_start_decompress(&jpeg_);
    while (jpeg_.output_scanline < jpeg_.output_height) {
      JSAMPROW row = pixels + std::size_t{jpeg_.output_scanline} * jpeg_.output_width * 4;
      jpeg_read_scanlines(&jpeg_, &row, 1);
    }
    jpeg_finish_decompress(&jpeg_);
    return true;
  }

  const jpeg_decompress_struct& info() const { return jpeg_; }
  std::string Message() const { return errors_.message; }

 private:
  jpeg_decompress_struct jpeg_;
  JpegErrors errors_;
  jpeg_progress_mgr progress_{};
};

// CMYK pixels (as libjpeg gives them, four bytes each) to opaque RGBA in place. Photoshop, which
// writes most CMYK JPEGs, stores the inks inverted and marks its files with an Adobe segment.
void CmykToRgba(std::vector<std::uint8_t>& pixels, bool inverted) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // How much light each ink lets through: cyan, magenta, yellow, black.
    unsigned light[4];
    for (int c = 0; c < 4; ++c) light[c] = inverted ? pixels[i + c] : 255u - pixels[i + c];
    for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((light[c] * light[3] + 127) / 255);
    pixels[i + 3] = 255;
  }
}

}  // namespace

RTCStatus AFXDecodeJpeg(const std::uint8_t* data, std::size_t size, AFXImage& out) {
  if (data == nullptr || size == 0) return RTCStatus::Error("Image vide");
  JpegDecompressor decoder;
  if (!decoder.ReadHeader(data, size)) {
    return RTCStatus::Error("Image JPEG illisible : " + decoder.Message());
  }
  const jpeg_decompress_struct& info = decoder.info();
  const std::size_t width = info.image_width;
  const std::size_t height = info.image_height;
  if (width == 0 || height == 0 || width * height > kMaxPicturePixels) {
    return RTCStatus::Error("Image JPEG trop grande");
  }
  // libjpeg turns grey and colour into RGBA itself, and Adobe's YCCK into CMYK.
  J_COLOR_SPACE space;
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
      space = JCS_EXT_RGBA;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      space = JCS_CMYK;
      break;
    default:
      return RTCStatus::Error("Image JPEG dans un espace de couleurs non pris en charge");
  }
  AFXImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.rgba.resize(width * height * 4);
  if (!decoder.ReadPixels(space, image.rgba.data())) {
    return RTCStatus::Error("Image JPEG illisible : " + decoder.Message());
  }
  if (space == JCS_CMYK) CmykToRgba(image.rgba, info.saw_Adobe_marker);
  image.encoded.assign(data, data + size);
  image.format = AFXImage::Format::kJpeg;
  out = std::move(image);
  return RTCStatus::OK();
}
