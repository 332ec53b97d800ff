/*
 * Builds JPEG files in memory with libjpeg and walks their marker segments to find places in them.
 * FindJpegMarker steps from segment to segment by their stored lengths and leaves the pixel data,
 * which has no stored length, to EndOfJpegScan.
 */
#include "tests/host/ui/paint/TestJpeg.h"

#include <cstdlib>

namespace {

constexpr std::uint8_t kStartOfScan = 0xDA;

// Markers that stand alone, without a length.
bool IsBareMarker(std::uint8_t code) { return code == 0xD8 || code == 0xD9 || (code >= 0xD0 && code <= 0xD7); }

// The two length bytes are big-endian and count themselves but not the marker, so FF E0 00 10
// spans 2 + 16 = 18 bytes.
std::size_t SegmentLength(const std::vector<std::uint8_t>& jpeg, std::size_t marker) {
  return IsBareMarker(jpeg[marker + 1]) ? 2 : 2 + (jpeg[marker + 2] << 8 | jpeg[marker + 3]);
}

}  // namespace

std::vector<std::uint8_t> MakeTestJpeg(int width, int height, J_COLOR_SPACE input,
                                       const std::vector<std::uint8_t>& samples, TestJpegOptions options) {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  // libjpeg's standard handler ends the process on a fatal error, so no call below returns a
  // failure to check.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(width);
  jpeg.image_height = static_cast<JDIMENSION>(height);
  jpeg.in_color_space = input;
  jpeg.input_components = input == JCS_GRAYSCALE ? 1 : input == JCS_CMYK ? 4 : 3;
  // The defaults depend on in_color_space, so it is set before; they would overwrite the stored
  // colour space, quality and progression, so those come after.
  jpeg_set_defaults(&jpeg);
  if (options.stored != JCS_UNKNOWN) jpeg_set_colorspace(&jpeg, options.stored);
  jpeg_set_quality(&jpeg, 95, TRUE);
  if (options.progressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  const std::size_t stride = static_cast<std::size_t>(width) * jpeg.input_components;
  while (jpeg.next_scanline < jpeg.image_height) {
    // libjpeg's row type is not const, though the compressor only reads the samples.
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + jpeg.next_scanline * stride);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller, so it is copied
  // and then freed here.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

std::vector<std::uint8_t> MakeTestJpeg(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < width * height; ++i) samples.insert(samples.end(), {red, green, blue});
  return MakeTestJpeg(width, height, JCS_RGB, samples);
}

std::size_t FindJpegMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t code, int n) {
  std::size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    // n goes down only on a match, so n = 1 passes over the first such marker.
    if (jpeg[at + 1] == code && n-- == 0) return at;
    at = jpeg[at + 1] == kStartOfScan ? EndOfJpegScan(jpeg, at) : at + SegmentLength(jpeg, at);
  }
  return jpeg.size();
}

std::size_t EndOfJpegScan(const std::vector<std::uint8_t>& jpeg, std::size_t sos) {
  std::size_t at = sos + SegmentLength(jpeg, sos);
  // In the pixel data FF is followed by 00 (a stuffed byte) or by a restart marker.
  while (at + 1 < jpeg.size() && !(jpeg[at] == 0xFF && jpeg[at + 1] != 0 && !(jpeg[at + 1] >= 0xD0 && jpeg[at + 1] <= 0xD7))) {
    ++at;
  }
  return at;
}
