/*
 * Checks that an AfxCanvas turns PNG and JPEG bytes, files and resources into an RGBA picture, and
 * that drawing it records the right operations in a CDC. The refusal cases for bytes and files
 * first load a good picture and hold its pointer, so that a failed load can be shown to leave that
 * same object in place. Files are written to a folder that the fixture makes before and removes
 * after each of its tests. Largest allocations are watched around file loads to show that
 * unsuitable files are not read whole.
 */
#include "host/ui/paint/AfxCanvas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "tests/support/AllocationWatch.h"
#include "tests/host/ui/paint/TestJpeg.h"

namespace {

// A seed that cannot be opened gives an empty vector, because the stream iterators are then at
// their end from the start. The caller sees it only as a load that fails.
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
  // Four bytes per pixel in the order red, green, blue, alpha: the first pixel is opaque red, and
  // byte 15 is the alpha of the fourth.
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
  // Byte 4 * 1 + 2 = 6 skips the four bytes of pixel 0, then red and green.
  EXPECT_EQ(palette.GetImage()->rgba[4 * 1 + 2], 255);  // second pixel: palette entry 1, blue
}

TEST(AfxCanvasTest, LoadsJpegAndLoadsItsOwnBytesBackToTheSamePixels) {
  AfxCanvas canvas;
  const RTCStatus status = canvas.LoadFromBytes(MakeTestJpeg(16, 8, 200, 100, 50));
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(canvas.GetSize(), CSize(16, 8));
  const std::vector<std::uint8_t>& px = canvas.GetImage()->rgba;
  ASSERT_EQ(px.size(), 16u * 8 * 4);
  // JPEG loses some precision, so the colours get a margin of 8. Alpha is exact, as the format
  // carries none and the decoder fills it in.
  EXPECT_NEAR(px[0], 200, 8);
  EXPECT_NEAR(px[1], 100, 8);
  EXPECT_NEAR(px[2], 50, 8);
  EXPECT_EQ(px[3], 255);
  AfxCanvas again;
  ASSERT_TRUE(again.LoadFromBytes(canvas.GetImage()->encoded).ok());
  // The comparison is exact here: the stored bytes are decoded again, not compressed again, so no
  // further loss comes in.
  EXPECT_EQ(again.GetImage()->rgba, px);
}

TEST(AfxCanvasTest, BadBytesAreAnErrorAndKeepThePicture) {
  AfxCanvas canvas;
  ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed("rgba_2x2.png")).ok());
  // Comparing pointers is stricter than comparing pixels: even an equal copy put in its place
  // would fail the test.
  const AFXImagePtr before = canvas.GetImage();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  std::vector<std::uint8_t> cutJpeg = MakeTestJpeg(16, 16, 10, 20, 30);
  // Half of the file still has its start marker, so it is recognised as a JPEG and it is the
  // decoding that fails.
  cutJpeg.resize(cutJpeg.size() / 2);
  // The message tells at which stage a load stopped. Bytes with a known signature reach their
  // decoder and get its message; the others, among them a PNG signature cut to 4 of its 8 bytes,
  // are refused as not being a picture.
  const Case cases[] = {
      {"truncated PNG", ReadSeed("truncated.png"), "Image PNG illisible"},
      {"truncated JPEG", cutJpeg, "Image JPEG illisible"},
      {"GIF", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "n'est pas une image PNG ou JPEG"},
      {"half a PNG signature", {0x89, 'P', 'N', 'G'}, "n'est pas une image PNG ou JPEG"},
      {"nothing", {}, "n'est pas une image PNG ou JPEG"},
  };
  for (const Case& c : cases) {
    const RTCStatus status = canvas.LoadFromBytes(c.bytes);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_NE(status.message().find(c.message), std::string::npos) << c.name << ": " << status.message();
    EXPECT_EQ(canvas.GetImage(), before) << c.name;
  }
  AfxCanvas empty;
  EXPECT_FALSE(empty.LoadFromBytes(nullptr, 0).ok());
  EXPECT_FALSE(empty.IsValid());
}

class AfxCanvasFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("meals-canvas-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A file of `bytes`, made `size` bytes long (with a hole, which costs no disk) when larger.
  std::string Write(const char* name, const std::vector<std::uint8_t>& bytes, std::uintmax_t size = 0) {
    const std::filesystem::path path = folder_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is resized below.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    if (size > bytes.size()) std::filesystem::resize_file(path, size);
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(AfxCanvasFileTest, LoadsPictureFilesAndRefusesOthersWithoutReadingThem) {
  const std::vector<std::uint8_t> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const std::vector<std::uint8_t> avi = {'R', 'I', 'F', 'F', 0x24, 0, 0, 0, 'A', 'V', 'I', ' ', 'L', 'I', 'S', 'T'};
  struct Case {
    std::string path;
    CSize size;           // of the picture loaded
    const char* message;  // of the refusal
  };
  // A null message marks a load that must succeed. "huge.png" has a true signature and is one byte
  // over the limit, so only its size can refuse it; "signature.jpg" passes the signature check and
  // fails in the decoder. The folder itself is tried as a path and must answer like an absent
  // file.
  const Case cases[] = {
      {Write("photo.jpg", MakeTestJpeg(24, 16, 0, 128, 255)), {24, 16}, nullptr},
      {Write("picture.png", ReadSeed("gray_3x1.png")), {3, 1}, nullptr},
      {Write("film.avi", avi, 3ull << 30), {}, "n'est pas une image PNG ou JPEG"},
      {Write("empty.jpg", {}), {}, "n'est pas une image PNG ou JPEG"},
      {Write("huge.png", pngSignature, kMaxPictureFileBytes + 1), {}, "est trop grand"},
      {Write("signature.jpg", {0xFF, 0xD8, 0xFF}), {}, "Image JPEG illisible"},
      {(folder_ / "absent.png").string(), {}, "Impossible d'ouvrir le fichier"},
      {folder_.string(), {}, "Impossible d'ouvrir le fichier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    AfxCanvas canvas;
    ASSERT_TRUE(canvas.LoadFromBytes(ReadSeed("rgba_2x2.png")).ok());
    const AFXImagePtr before = canvas.GetImage();
    // Reset after the first picture is loaded, so that the figure covers LoadFromFile alone.
    ResetLargestAllocation();
    const RTCStatus status = canvas.LoadFromFile(c.path);
    if (c.message == nullptr) {
      EXPECT_TRUE(status.ok()) << status.message();
      EXPECT_EQ(canvas.GetSize(), c.size);
    } else {
      EXPECT_FALSE(status.ok());
      EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
      EXPECT_EQ(canvas.GetImage(), before);
      EXPECT_LT(LargestAllocation(), 64u * 1024);
    }
  }
}

TEST(AfxCanvasTest, LoadsPicturesOfTheResourceChainByNumberOrName) {
  RZResourceModule module("canvas test");
  module.AddPicture(kResImage, 10601, ReadSeed("gray_3x1.png"));
  module.AddNamedPicture(kResImage, "popupmenuarrow_lite_right", ReadSeed("palette_4x2.png"));
  // Found by its number but impossible to decode, which is a different failure from the number
  // 10699 that no picture here has.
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
  // 10601 was added as an image, so asking for the same number as a mask finds nothing.
  EXPECT_FALSE(missing.LoadFromResource(10601, kResMask).ok());
  EXPECT_FALSE(missing.LoadFromResource(10602).ok());
  EXPECT_FALSE(missing.LoadFromNamedResource("absent").ok());
  // The chain holds the address of a local module, so it must be removed before the test returns.
  // The checks above are EXPECT and not ASSERT for that reason: a failure does not leave the test
  // early.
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
  // One drawing, one centred, then the tiles: a 2 x 2 picture over 5 x 3 needs 3 columns and 2
  // rows. The last tile starts at (4, 32) and only one pixel of it lies inside the rectangle.
  ASSERT_EQ(ops.size(), 2u + 6u);
  EXPECT_EQ(ops[0].rect, CRect(3, 4, 5, 6));
  EXPECT_EQ(ops[0].image, canvas.GetImage());
  EXPECT_EQ(ops[1].rect, CRect(14, 14, 16, 16));
  EXPECT_EQ(ops.back().clip, CRect(4, 32, 5, 33));
  CDC none;
  AfxCanvas().Draw(none, CPoint(0, 0));
  EXPECT_TRUE(none.GetDisplayList().Empty());
}

TEST(AfxCanvasTest, FittedPicturesShrinkToTheirRectangleKeepingTheirShape) {
  AfxCanvas canvas;  // 32 x 32
  ASSERT_TRUE(canvas.LoadFromBytes(MakeTestJpeg(32, 32, 200, 100, 50)).ok());
  // The picture never grows. In 16 x 8 it becomes 8 x 8, with (16 - 8) / 2 = 4 pixels free on each
  // side; in 8 x 100 it becomes 8 x 8 again, starting at (100 - 8) / 2 = 46.
  const struct {
    CRect rect;
    CRect drawn;
  } cases[] = {
      {CRect(0, 0, 40, 40), CRect(4, 4, 36, 36)},     // smaller: centred at its own size
      {CRect(0, 0, 16, 8), CRect(4, 0, 12, 8)},       // too tall: the height decides
      {CRect(10, 0, 18, 100), CRect(10, 46, 18, 54)},  // too wide: the width decides
  };
  for (const auto& c : cases) {
    CDC dc;
    canvas.DrawFitted(dc, c.rect);
    ASSERT_EQ(dc.GetDisplayList().Ops().size(), 1u);
    EXPECT_EQ(dc.GetDisplayList().Ops()[0].rect, c.drawn) << c.rect.Width() << "x" << c.rect.Height();
  }
}

}  // namespace
