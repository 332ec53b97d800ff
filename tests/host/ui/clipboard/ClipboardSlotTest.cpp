/*
 * Exercises copy and paste of pictures and text between controls, through AFXClipboardSlot and the
 * process clipboard. A test copies from one control and pastes into another, or calls PutBlock to
 * play another program and ReadBlock to see the raw bytes. Pictures travel as PNG file bytes under
 * both CF_DIB and CF_BITMAP, and text as zero-terminated CF_TEXT. The fixture empties the
 * clipboard before it builds the controls, and destroys them before the base class counts the
 * blocks left.
 */
#include "host/ui/controls/AFXClipboardSlot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/controls/RZRichEdit.h"
#include "tests/host/ui/clipboard/ClipboardTestSupport.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

// Binary mode keeps the bytes exactly as stored, which the byte-for-byte comparisons need. A file
// that cannot be opened gives an empty string, not an error.
std::string PngFile(const std::string& name) {
  std::ifstream in(std::string(MEALS_PNG_CORPUS) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

AfxCanvas Picture(const std::string& name) {
  const std::string bytes = PngFile(name);
  AfxCanvas canvas;
  // A failed load is recorded but does not end the test, so the canvas is returned in either case.
  EXPECT_TRUE(canvas.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()).ok()) << name;
  return canvas;
}

// Two media players and two rich edits in one window, on the process clipboard.
class ClipboardSlotTest : public ClipboardFixture<UiTest> {
 protected:
  void SetUp() override {
    ClipboardFixture<UiTest>::SetUp();
    frame_ = std::make_unique<CWnd>();
    frame_->CreateEx(AFXCreateParams{"", "frame", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
    from_ = Add<AFXMediaPlayer>(1, CRect(0, 0, 100, 40));
    to_ = Add<AFXMediaPlayer>(2, CRect(0, 50, 100, 90));
    first_ = Add<RZRichEdit>(3, CRect(0, 100, 200, 120));
    second_ = Add<RZRichEdit>(4, CRect(0, 130, 200, 150));
  }
  void TearDown() override {
    // The controls were handed to the frame, so from_, to_, first_ and second_ must not be used
    // after this reset.
    frame_.reset();
    ClipboardFixture<UiTest>::TearDown();
  }

  template <class T>
  T* Add(unsigned id, const CRect& rect) {
    // The child is passed on in a unique_ptr; the pointer that comes back is for use only, never
    // for deleting.
    return frame_->CreateChild(std::make_unique<T>(), AFXCreateParams{"", "", WS_VISIBLE | WS_TABSTOP, rect, id});
  }

  // Another program puts one block on the clipboard.
  void PutBlock(unsigned format, const std::string& bytes) {
    ASSERT_TRUE(clipboard().Open(nullptr));
    // Emptying first makes the new block the clipboard's only content. The block is not freed
    // here, because a successful SetData hands it to the clipboard.
    clipboard().Empty();
    EXPECT_TRUE(clipboard().SetData(format, BlockOf(bytes)));
    clipboard().Close();
  }

  // The clipboard's block of the format, as another program reads it.
  std::string ReadBlock(unsigned format) {
    clipboard().Open(nullptr);
    // The bytes are copied into a string while the clipboard is still open, so the result does not
    // depend on the block afterwards.
    const std::string bytes = BytesOf(clipboard().GetData(format));
    clipboard().Close();
    return bytes;
  }

  std::unique_ptr<CWnd> frame_;
  AFXMediaPlayer* from_ = nullptr;
  AFXMediaPlayer* to_ = nullptr;
  RZRichEdit* first_ = nullptr;
  RZRichEdit* second_ = nullptr;
};

TEST_F(ClipboardSlotTest, TheMediaPlayerCopiesItsPictureAsPngBytesAndPastesItBack) {
  // A player without a picture refuses to copy and leaves the clipboard as empty as it was.
  EXPECT_FALSE(from_->CopyPictureToClipboard());
  EXPECT_EQ(clipboard().CountFormats(), 0);
  from_->SetImage(Picture("palette_4x2.png"));
  ASSERT_TRUE(from_->CopyPictureToClipboard());
  EXPECT_EQ(ReadBlock(CF_DIB), PngFile("palette_4x2.png"));
  EXPECT_EQ(ReadBlock(CF_BITMAP), PngFile("palette_4x2.png"));
  ASSERT_TRUE(to_->PastePictureFromClipboard());
  EXPECT_EQ(to_->GetImage(), from_->GetImage()) << "the picture put last is shared, not decoded again";
}

TEST_F(ClipboardSlotTest, APictureThatAnotherProgramPutIsDecodedFromEitherFormat) {
  struct Case {
    unsigned format;
    const char* file;
    int width;
    int height;
  };
  const Case cases[] = {{CF_DIB, "rgba_2x2.png", 2, 2}, {CF_BITMAP, "gray_3x1.png", 3, 1}};
  // The player's own copy goes first, so that a picture is already there to be shared. Each paste
  // below must notice that another program has since replaced it; a size of 4 by 2 would betray
  // the old one.
  from_->SetImage(Picture("palette_4x2.png"));
  from_->CopyPictureToClipboard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PutBlock(c.format, PngFile(c.file));
    ASSERT_TRUE(to_->PastePictureFromClipboard());
    EXPECT_EQ(to_->GetImage().GetSize(), CSize(c.width, c.height));
    EXPECT_EQ(to_->GetImage().GetImage()->rgba, Picture(c.file).GetImage()->rgba);
  }
}

TEST_F(ClipboardSlotTest, APictureBlockThatDoesNotDecodeIsRefused) {
  const std::string png = PngFile("rgba_2x2.png");
  // The PNG signature is 8 bytes long, so the cases built on substr(0, 8) begin like a real file
  // and must be refused for what follows, or is absent, after it.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "pas une image"},
      {"truncated file", PngFile("truncated.png")},
      {"signature only", png.substr(0, 8)},
      {"half a picture", png.substr(0, png.size() / 2)},
      {"signature then noise", png.substr(0, 8) + std::string(64, '\xff')},
  };
  // A refused paste must leave the target's picture alone, so one is shown beforehand and compared
  // after each case.
  const AfxCanvas shown = Picture("palette_4x2.png");
  to_->SetImage(shown);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutBlock(CF_DIB, c.bytes);
    EXPECT_FALSE(to_->PastePictureFromClipboard());
    EXPECT_EQ(to_->GetImage(), shown);
    EXPECT_FALSE(AFXClipboardSlot::Current().GetPicture().IsValid());
  }
}

TEST_F(ClipboardSlotTest, TextCutInOneRichEditPastesIntoAnotherThroughTheSystemClipboard) {
  first_->SetText("sel poivre");
  // Characters 4 to 10 of "sel poivre" are "poivre"; the space at index 3 stays behind in the
  // first edit.
  first_->SetSel(4, 10);
  first_->Cut();
  EXPECT_EQ(first_->GetText(), "sel ");
  // The explicit length 7 keeps the terminator in the expected string: six letters and one zero
  // byte.
  EXPECT_EQ(ReadBlock(CF_TEXT), std::string("poivre\0", 7));
  ASSERT_TRUE(second_->CanPaste());
  second_->SetText("du ");
  // An empty selection at 3, the end of "du ", makes the paste an insertion that replaces nothing.
  second_->SetSel(3, 3);
  second_->Paste();
  EXPECT_EQ(second_->GetText(), "du poivre");
}

TEST_F(ClipboardSlotTest, TextThatAnotherProgramPutIsReadUpToItsFirstZeroByte) {
  // Lengths are in bytes: "crème" takes 6 in UTF-8 because of the accent, and 7 with its
  // terminator. Without a zero byte, the end of the block ends the text.
  const struct {
    const char* name;
    std::string block;
    std::string text;
  } cases[] = {
      {"terminated", std::string("crème\0", 7), "crème"},
      {"two strings", std::string("un\0deux", 7), "un"},
      {"no terminator", "sans fin", "sans fin"},
      {"empty block", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutBlock(CF_TEXT, c.block);
    EXPECT_EQ(AFXClipboardSlot::Current().GetText(), c.text);
  }
}

TEST_F(ClipboardSlotTest, TextAndPictureReplaceEachOther) {
  first_->SetText("sel");
  first_->SelectAll();
  first_->Copy();
  EXPECT_FALSE(to_->PastePictureFromClipboard());
  from_->SetImage(Picture("gray_3x1.png"));
  from_->CopyPictureToClipboard();
  EXPECT_FALSE(clipboard().IsFormatAvailable(CF_TEXT));
  EXPECT_FALSE(second_->CanPaste());
  // With no text format on the clipboard the answer is nullopt, which differs from the empty
  // string that an empty text block gives.
  EXPECT_EQ(AFXClipboardSlot::Current().GetText(), std::nullopt);
}

}  // namespace
