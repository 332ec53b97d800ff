/*
 * Encodes small RGBA pictures and decodes them again to show that nothing is lost, then hands the
 * encoder pictures it has to refuse.
 */
#include "host/ui/paint/AFXPngEncoder.h"

#include <gtest/gtest.h>

#include "host/ui/paint/AFXPngDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

AFXImage Pixels(int width, int height, Bytes rgba) {
  AFXImage image;
  image.width = width;
  image.height = height;
  image.rgba = std::move(rgba);
  return image;
}

TEST(PngEncoderTest, EncodedPngDecodesBackToTheSamePixelsAndTransparency) {
  // The alphas run from 0 to 255, and the blue pixel with alpha 0 must keep its colour, which
  // premultiplied storage would lose.
  const AFXImage pixels = Pixels(3, 2, {255, 0, 0, 255,  0, 255, 0, 128,  0, 0, 255, 0,
                                        1, 2, 3, 4,      250, 251, 252, 253,  9, 99, 199, 255});
  Bytes png;
  ASSERT_TRUE(AFXEncodePng(pixels, png).ok());
  AFXImage back;
  ASSERT_TRUE(AFXDecodePng(png.data(), png.size(), back).ok());
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, pixels.rgba);
  // The decoder also keeps the file it was given.
  EXPECT_EQ(back.png, png);
}

TEST(PngEncoderTest, PixelsThatDoNotMakeAPictureAreRefused) {
  struct Case {
    const char* name;
    AFXImage pixels;
  };
  // 2 x 2 pixels take 16 bytes, so 15 and 17 miss by one on either side.
  const Case cases[] = {
      {"no pixel", Pixels(0, 0, {})},
      {"no width", Pixels(0, 2, Bytes(8))},
      {"negative height", Pixels(1, -1, Bytes(4))},
      {"too few bytes", Pixels(2, 2, Bytes(15))},
      {"too many bytes", Pixels(2, 2, Bytes(17))},
      {"too many pixels", Pixels(1 << 13, 1 << 12, Bytes(4))},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that a refusal which touches the output shows.
    Bytes png = {7, 7};
    const RTCStatus status = AFXEncodePng(c.pixels, png);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_FALSE(status.message().empty()) << c.name;
    EXPECT_EQ(png, (Bytes{7, 7})) << c.name;
  }
}

}  // namespace
