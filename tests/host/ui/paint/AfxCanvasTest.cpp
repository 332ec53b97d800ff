#include "host/ui/paint/AfxCanvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"

namespace {

std::vector<std::uint8_t> ReadSeed(const char* name) {
  std::ifstream in(std::string(MEALS_PNG_CORPUS) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AfxCanvasTest, DecodesPngPixelsAsRgba) {
  AfxCanvas canvas;
  ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed("rgba_2x2.png")).ok());
  EXPECT_EQ(canvas.GetSize(), CSize(2, 2));
  const std::vector<std::uint8_t>& px = canvas.GetImage()->rgba;
  ASSERT_EQ(px.size(), 16u);
  EXPECT_EQ(std::vector<std::uint8_t>(px.begin(), px.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(px[15], 0);  // the last pixel is transparent
}

TEST(AfxCanvasTest, GreyAndPalettePicturesDecodeToo) {
  struct Case {
    const char* file;
    CSize size;
  };
  for (const Case& c : {Case{"gray_3x1.png", {3, 1}}, Case{"palette_4x2.png", {4, 2}}}) {
    AfxCanvas canvas;
    ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed(c.file)).ok()) << c.file;
    EXPECT_EQ(canvas.GetSize(), c.size) << c.file;
  }
  AfxCanvas palette;
  ASSERT_TRUE(palette.LoadFromBytes(ReadSeed("palette_4x2.png")).ok());
  EXPECT_EQ(palette.GetImage()->rgba[4 * 1 + 2], 255);  // second pixel: palette entry 1, blue
}

TEST(AfxCanvasTest, BadBytesAreAnErrorAndKeepThePicture) {
  AfxCanvas canvas;
  ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed("rgba_2x2.png")).ok());
  const AFXImagePtr before = canvas.GetImage();
  const std::vector<std::uint8_t> truncated = ReadSeed("truncated.png");
  const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
  for (const auto* bytes : {&truncated, &notPng}) {
    const RTCStatus status = canvas.LoadFromBytes(*bytes);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.message().empty());
    EXPECT_EQ(canvas.GetImage(), before);
  }
  AfxCanvas empty;
  EXPECT_FALSE(empty.LoadFromBytes(nullptr, 0).ok());
  EXPECT_FALSE(empty.IsValid());
}

TEST(AfxCanvasTest, MissingFileIsAnError) {
  AfxCanvas canvas;
  EXPECT_FALSE(canvas.LoadFromFile("/nonexistent/picture.png").ok());
  EXPECT_TRUE(canvas.LoadFromFile(std::string(MEALS_PNG_CORPUS) + "/rgba_2x2.png").ok());
}

TEST(AfxCanvasTest, LoadsPicturesOfTheResourceChainByNumberOrName) {
  RZResourceModule module("canvas test");
  module.AddPicture(kResImage, 10601, ReadSeed("gray_3x1.png"));
  module.AddNamedPicture(kResImage, "popupmenuarrow_lite_right", ReadSeed("palette_4x2.png"));
  module.AddPicture(kResImage, 10602, ReadSeed("truncated.png"));
  RZResources::Instance().AddModuleFirst(&module);
  AfxCanvas byNumber;
  EXPECT_TRUE(byNumber.LoadFromResource(10601).ok());
  EXPECT_EQ(byNumber.GetSize(), CSize(3, 1));
  AfxCanvas byName;
  EXPECT_TRUE(byName.LoadFromNamedResource("popupmenuarrow_lite_right").ok());
  EXPECT_EQ(byName.GetSize(), CSize(4, 2));
  AfxCanvas missing;
  EXPECT_FALSE(missing.LoadFromResource(10699).ok());
  EXPECT_FALSE(missing.LoadFromResource(10601, kResMask).ok());
  EXPECT_FALSE(missing.LoadFromResource(10602).ok());
  EXPECT_FALSE(missing.LoadFromNamedResource("absent").ok());
  RZResources::Instance().RemoveModule(&module);
}

TEST(AfxCanvasTest, DrawsAtAPointCentredAndTiled) {
  AfxCanvas canvas;
  ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed("rgba_2x2.png")).ok());
  CDC dc;
  canvas.Draw(dc, CPoint(3, 4));
  canvas.DrawCentered(dc, CRect(10, 10, 20, 20));
  canvas.Tile(dc, CRect(0, 30, 5, 33));
  const auto& ops = dc.GetDisplayList().Ops();
  ASSERT_EQ(ops.size(), 2u + 6u);
  EXPECT_EQ(ops[0].rect, CRect(3, 4, 5, 6));
  EXPECT_EQ(ops[0].image, canvas.GetImage());
  EXPECT_EQ(ops[1].rect, CRect(14, 14, 16, 16));
  EXPECT_EQ(ops.back().clip, CRect(4, 32, 5, 33));
  CDC none;
  AfxCanvas().Draw(none, CPoint(0, 0));
  EXPECT_TRUE(none.GetDisplayList().Empty());
}

}  // namespace
