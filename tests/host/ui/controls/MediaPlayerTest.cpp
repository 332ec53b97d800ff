/*
 * Checks the media player control, which shows either a picture or a caption standing for a movie,
 * and its host variant. The tests put a small corpus picture or a movie path into a player and
 * read back its state and painting, pass a picture between two players through the clipboard slot,
 * and record the private messages the host variant sends to its parent.
 */
#include "host/ui/controls/AFXMediaPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/RZMediaPlayer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

AfxCanvas Picture() {
  std::ifstream in(std::string(MEALS_PNG_CORPUS) + "/palette_4x2.png", std::ios::binary);
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function instead of a vector.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  AfxCanvas canvas;
  EXPECT_TRUE(canvas.LoadFromBytes(bytes).ok());
  return canvas;
}

TEST(MediaPlayerTest, ShowsAPictureOrStandsForAMovie) {
  RecordingParent parent;
  auto* player = parent.Add<AFXMediaPlayer>(9220, 0, CRect(0, 0, 100, 40));
  EXPECT_TRUE(AFXMediaPlayer::HasMovieSupport());
  const AfxCanvas picture = Picture();
  player->SetImage(picture);
  EXPECT_TRUE(player->HasImage());
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*player);
  bool drawn = false;
  // The 4 by 2 picture is centred at its own size in 100 by 40: (100 - 4) / 2 = 48 and (40 - 2) /
  // 2 = 19.
  for (const AFXDisplayOp& op : painted.Ops()) drawn |= op.kind == AFXOpKind::kPicture && op.rect == CRect(48, 19, 52, 21);
  EXPECT_TRUE(drawn);
  player->SetMovie("/videos/tarte.mov");
  // Setting a movie drops the picture.
  EXPECT_FALSE(player->HasImage());
  EXPECT_EQ(player->GetMovie(), "/videos/tarte.mov");
  const AFXDisplayList movie = AFXWindowPainter::Snapshot(*player);
  // The caption shows the file name without its folder.
  EXPECT_NE(movie.FindText("Vidéo : tarte.mov"), nullptr) << movie.DescribeTexts();
  player->Clear();
  EXPECT_FALSE(player->HasMovie());
  EXPECT_FALSE(player->HasImage());
}

TEST(MediaPlayerTest, CopiesAndPastesItsPictureThroughTheClipboardSlot) {
  RecordingParent parent;
  auto* from = parent.Add<AFXMediaPlayer>(1, 0, CRect(0, 0, 100, 40));
  auto* to = parent.Add<AFXMediaPlayer>(2, 0, CRect(0, 50, 100, 90));
  EXPECT_FALSE(from->CopyPictureToClipboard());
  // With text in the slot, pasting has to fail rather than take it for a picture.
  AFXClipboardSlot::Current().SetText("pas une image");
  EXPECT_FALSE(to->PastePictureFromClipboard());
  from->SetImage(Picture());
  EXPECT_TRUE(from->CopyPictureToClipboard());
  EXPECT_TRUE(to->PastePictureFromClipboard());
  EXPECT_EQ(to->GetImage(), from->GetImage());
}

// A parent that records the private messages of its children and answers them.
class MessageParent : public RecordingParent {
 public:
  struct Seen {
    unsigned message;
    std::uintptr_t wParam;
    // Lets whole vectors of recorded messages be compared in one check.
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;

 protected:
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t /*lParam*/) override {
    seen.push_back({message, wParam});
    return 1;
  }
};

TEST(MediaPlayerTest, HostPlayerAsksItsParentForTheMenuAndForAReload) {
  MessageParent parent;
  auto* player = parent.Add<RZMediaPlayer>(9220, 0, CRect(0, 0, 100, 40));
  AFXRobot robot;
  robot.RightClick(player);
  robot.DoubleClick(player);
  // One message for each gesture, in the order made, with the control's id as wParam.
  const std::vector<MessageParent::Seen> expected = {{kMsgPictureMenu, 9220}, {kMsgRefreshMedia, 9220}};
  EXPECT_EQ(parent.seen, expected);
}

}  // namespace
