/*
 * Checks that the JPEG decoder gives opaque RGBA pixels in the right colours and refuses damaged,
 * oversized or overlong data. Pictures are made in memory by MakeTestJpeg; the refusal tests then
 * alter chosen bytes, located with FindJpegMarker. Each refused decoding of such data starts from
 * the picture of Previous() and ends in ExpectUnchanged, which holds the decoder to writing its
 * output only on success.
 */
#include "host/ui/paint/AFXJpegDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "host/ui/paint/AFXPngDecoder.h"
#include "tests/support/AllocationWatch.h"
#include "tests/host/ui/paint/TestJpeg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<int, 3>;

// The second byte of a marker, after 0xFF. This one starts a baseline frame; a progressive picture
// uses another, so it is looked up only in pictures made without the progressive option.
constexpr std::uint8_t kStartOfFrame = 0xC0;
constexpr std::uint8_t kStartOfScan = 0xDA;

// A picture of 32 x 32 pixels in four quadrants of 16 x 16 (one block group each, so that
// the colours do not bleed into each other), each of the given samples.
Bytes Quadrants(const std::array<Bytes, 4>& quadrant) {
  Bytes samples;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The index runs left to right, then down: x = 20, y = 5 gives 0 * 2 + 1 = 1, the top right
      // quadrant. A sample may have 1, 3 or 4 components, depending on the colour space.
      const Bytes& sample = quadrant[(y / 16) * 2 + x / 16];
      samples.insert(samples.end(), sample.begin(), sample.end());
    }
  }
  return samples;
}

Rgb PixelAt(const AFXImage& image, int x, int y) {
  // The cast comes before the multiplication, so the offset is computed in std::size_t and not in
  // int.
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

// JPEG stores its numbers high byte first. There is no range check: both `at` and `at + 1` must
// lie within the bytes.
void PutU16(Bytes& bytes, std::size_t at, unsigned value) {
  bytes[at] = static_cast<std::uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(value);
}

// A picture that was already there, to show that a refused decoding leaves it alone.
AFXImage Previous() {
  AFXImage image;
  image.width = 7;
  image.height = 3;
  // Three bytes do not make a 7 x 3 picture; the values only have to be easy to tell from anything
  // a decoding would write.
  image.rgba = {1, 2, 3};
  image.encoded = {4, 5};
  return image;
}

void ExpectUnchanged(const AFXImage& image) {
  const AFXImage previous = Previous();
  EXPECT_EQ(image.width, previous.width);
  EXPECT_EQ(image.height, previous.height);
  EXPECT_EQ(image.rgba, previous.rgba);
  EXPECT_EQ(image.encoded, previous.encoded);
}

TEST(JpegDecoderTest, DecodesEveryColourSpaceToOpaqueRgbaOfTheRightColours) {
  struct Case {
    const char* name;
    J_COLOR_SPACE input;
    TestJpegOptions options;
    std::array<Bytes, 4> samples;
    std::array<Rgb, 4> colours;
  };
  // Options are the progressive flag, then the colour space stored in the file. For CMYK each
  // colour is scaled by the light that black lets through: {255, 255, 255, 128} gives 255 * 128 /
  // 255 = 128 in each channel.
  const Case cases[] = {
      {"colour", JCS_RGB, {}, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}},
       {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}},
      {"colour, progressive", JCS_RGB, {true}, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}},
       {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}}},
      {"colour stored as RGB", JCS_RGB, {false, JCS_RGB}, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}},
       {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}}},
      {"grey", JCS_GRAYSCALE, {}, {{{0}, {85}, {170}, {255}}},
       {{{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}}},
      // libjpeg marks CMYK with an Adobe segment, so its samples are read as Photoshop's
      // inverted inks: the light each ink lets through.
      {"CMYK", JCS_CMYK, {}, {{{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {255, 255, 255, 128}}},
       {{{255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {128, 128, 128}}}},
      {"CMYK stored as YCCK", JCS_CMYK, {false, JCS_YCCK},
       {{{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 128, 0, 255}, {255, 255, 255, 64}}},
       {{{255, 0, 0}, {0, 0, 255}, {255, 128, 0}, {64, 64, 64}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes jpeg = MakeTestJpeg(32, 32, c.input, Quadrants(c.samples), c.options);
    AFXImage image;
    ASSERT_TRUE(AFXDecodeJpeg(jpeg.data(), jpeg.size(), image).ok());
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 32);
    ASSERT_EQ(image.rgba.size(), 32u * 32 * 4);
    for (int q = 0; q < 4; ++q) {
      // The middle of each quadrant, (8, 8) to (24, 24), is as far as can be from the borders
      // between colours. The margin of 10 allows for the loss of compression and colour
      // conversion.
      const Rgb got = PixelAt(image, (q % 2) * 16 + 8, (q / 2) * 16 + 8);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(got[channel], c.colours[q][channel], 10) << "quadrant " << q << " channel " << channel;
      }
    }
    // Gathered into one flag, so that a wrong alpha gives one failure and not up to 1024.
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) opaque = opaque && image.rgba[i] == 255;
    EXPECT_TRUE(opaque);
  }
}

TEST(JpegDecoderTest, KeepsTheBytesItCameFromAsAJpeg) {
  const Bytes jpeg = MakeTestJpeg(32, 32, JCS_RGB, Quadrants({{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}}));
  AFXImage image;
  ASSERT_TRUE(AFXDecodeJpeg(jpeg.data(), jpeg.size(), image).ok());
  // The input is kept byte for byte, so saving the picture again costs no quality.
  EXPECT_EQ(image.encoded, jpeg);
  EXPECT_EQ(image.format, AFXImage::Format::kJpeg);
  EXPECT_STREQ(image.MimeType(), "image/jpeg");
}

TEST(JpegDecoderTest, DamagedJpegIsRefusedAndLeavesThePictureAsItWas) {
  const Bytes good = MakeTestJpeg(32, 32, JCS_RGB, Quadrants({{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {40, 90, 200}}}));
  const std::size_t sof = FindJpegMarker(good, kStartOfFrame);
  const std::size_t sos = FindJpegMarker(good, kStartOfScan);
  ASSERT_LT(sos, good.size());
  // The scan header starts with its own length, high byte first, which includes the two length
  // bytes but not the marker. Adding it to sos + 2 gives the first byte of compressed pixels.
  const std::size_t pixels = sos + 2 + (good[sos + 2] << 8 | good[sos + 3]);
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  // Offsets count from the 0xFF of the marker. In the frame header the width is at 7; in the scan
  // header the number of components is at 4, the first component's id at 5 and its pair of Huffman
  // tables at 6. Changing 0xD8 to 0xD9 turns the start marker into an end marker.
  const Case cases[] = {
      {"cut in the header", [](Bytes& b) { b.resize(20); }},
      {"cut in the pixels", [&](Bytes& b) { b.resize(pixels + (b.size() - pixels) / 2); }},
      {"cut before the end marker", [](Bytes& b) { b.resize(b.size() - 2); }},
      {"end marker in the pixels", [&](Bytes& b) { PutU16(b, pixels + 4, 0xFFD9); }},
      {"no width", [&](Bytes& b) { PutU16(b, sof + 7, 0); }},
      {"scan of a missing component", [&](Bytes& b) { b[sos + 5] = 99; }},
      {"scan with an undefined Huffman table", [&](Bytes& b) { b[sos + 6] = 0x33; }},
      {"no start marker", [](Bytes& b) { b[1] = 0xD9; }},
      {"start marker only", [](Bytes& b) { b.resize(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages a fresh copy, so the offsets taken from `good` stay right and damages do
    // not add up.
    Bytes bytes = good;
    c.damage(bytes);
    AFXImage image = Previous();
    const RTCStatus status = AFXDecodeJpeg(bytes.data(), bytes.size(), image);
    EXPECT_FALSE(status.ok());
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the detail after it free.
    EXPECT_EQ(status.message().rfind("Image JPEG illisible : ", 0), 0u) << status.message();
    ExpectUnchanged(image);
  }
  AFXImage image = Previous();
  EXPECT_FALSE(AFXDecodeJpeg(nullptr, 0, image).ok());
  ExpectUnchanged(image);
}

TEST(JpegDecoderTest, HugeSizeIsRefusedBeforeAnyPixelIsAllocated) {
  struct Case {
    unsigned width;
    unsigned height;
  };
  // 4097 x 4097 is 16785409 pixels, about 64 MiB at four bytes each. 65500 x 257 comes to a
  // similar 16833500, with one side short.
  for (const Case& c : {Case{60000, 60000}, Case{4097, 4097}, Case{65500, 257}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Bytes jpeg = MakeTestJpeg(16, 16, 200, 100, 50);
    const std::size_t sof = FindJpegMarker(jpeg, kStartOfFrame);
    // Only the announced size changes, height before width; the compressed pixels are still those
    // of a 16 x 16 picture. The decoder has to judge by the header alone.
    PutU16(jpeg, sof + 5, c.height);
    PutU16(jpeg, sof + 7, c.width);
    AFXImage image = Previous();
    ResetLargestAllocation();
    const RTCStatus status = AFXDecodeJpeg(jpeg.data(), jpeg.size(), image);
    // 64 KiB is far below what any of these pictures would need, but leaves room for the decoder's
    // working memory and the message.
    EXPECT_LT(LargestAllocation(), 64u * 1024);
    EXPECT_EQ(status.message(), "Image JPEG trop grande");
    ExpectUnchanged(image);
  }
}

TEST(JpegDecoderTest, ProgressiveJpegWithTooManyScansIsRefused) {
  std::vector<std::uint8_t> grey(64 * 64, 128);
  const Bytes good = MakeTestJpeg(64, 64, JCS_GRAYSCALE, grey, {true});
  // The segments of the second scan (its tables, header and pixels), repeated: every repeat is
  // one more scan over the whole picture.
  const std::size_t first = FindJpegMarker(good, kStartOfScan, 0);
  const std::size_t second = FindJpegMarker(good, kStartOfScan, 1);
  ASSERT_LT(second, good.size());
  // Counting from the end of the first scan takes in the tables that stand between the two scans,
  // which the second one needs.
  const std::size_t begin = EndOfJpegScan(good, first);
  const std::size_t end = EndOfJpegScan(good, second);
  // Ten repeats must still decode, so that ordinary progressive pictures are not turned away. At
  // 600 a small file would ask for hundreds of passes over the whole picture, and it is refused.
  for (int repeats : {10, 600}) {
    SCOPED_TRACE(repeats);
    // This part already holds the second scan once, which is why the loop below starts at 1. The
    // scans that follow it, and the end marker, are added after the loop.
    Bytes bytes(good.begin(), good.begin() + end);
    for (int i = 1; i < repeats; ++i) bytes.insert(bytes.end(), good.begin() + begin, good.begin() + end);
    bytes.insert(bytes.end(), good.begin() + end, good.end());
    AFXImage image = Previous();
    const RTCStatus status = AFXDecodeJpeg(bytes.data(), bytes.size(), image);
    if (repeats == 10) {
      EXPECT_TRUE(status.ok()) << status.message();
      EXPECT_EQ(image.width, 64);
    } else {
      EXPECT_EQ(status.message(), "Image JPEG illisible : trop de passes progressives");
      ExpectUnchanged(image);
    }
  }
}

}  // namespace
