// The menu editor's picture area and picture menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/resources/RZResources.h"
#include "tests/menu/MenuViewFixture.h"

namespace {

// Checks what the picture area shows for the menu's medium and how insert, cut, paste, delete and
// drop change that medium. Tests seed the menu directly, call RefreshMedia where the player has to
// show the seed first, then act on the first editor through a robot. They read the result from the
// menu and from the players; the second editor has to follow a change without being refreshed by
// the test. The PNG loaded from the resources serves as the picture that decodes, and files to
// choose are written to a temporary folder.
class MenuViewMediaTest : public MenuViewTest {
 protected:
  void SetUp() override {
    MenuViewTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which teardown deletes whole.
    folder_ = std::filesystem::temp_directory_path() / ("meals-media-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    const std::vector<std::uint8_t>* png = RZResources::Instance().FindPicture("IMGE", 10600);
    ASSERT_NE(png, nullptr);
    png_ = *png;
  }

  void TearDown() override {
    std::filesystem::remove_all(folder_);
    // Movie support is a static setting that outlives the window, and one of the media cases turns
    // it off; later tests need it on.
    AFXMediaPlayer::SetMovieSupport(true);
    MenuViewTest::TearDown();
  }

  static AFXMediaPlayer* Player(RZMenuView* view) {
    return dynamic_cast<AFXMediaPlayer*>(view->GetDlgItem(kMenuViewPicture));
  }

  std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const std::string path = (folder_ / name).string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Opens the first editor's picture menu as a person does (a right click on the picture)
  // and chooses `command` in it (0: closes it), then answers what the command opens with
  // `answers`; returns the items as they showed.
  std::map<unsigned, AFXRobot::MenuItemSeen> ChooseInPictureMenu(AFXRobot& robot, unsigned command,
                                                                 const std::function<void()>& answers = {}) {
    // The choice and the answers are queued before the click, because the menu and whatever its
    // command opens are handled inside RightClick.
    robot.ChoosePopupItem(command);
    // The default is an empty function, and calling that would throw std::bad_function_call.
    if (answers) answers();
    robot.RightClick(Player(first_));
    std::map<unsigned, AFXRobot::MenuItemSeen> items;
    // One robot may open the menu several times, as in the cut and paste test, so the newest popup
    // is read. If none opened, the map comes back empty.
    if (!robot.GetPopups().empty()) {
      for (const AFXRobot::MenuItemSeen& item : robot.GetPopups().back().items) items[item.id] = item;
    }
    return items;
  }

  // The bytes stay empty when the menu has no picture, which the tests rely on to tell that it is
  // gone.
  static RZBytes StoredImage(RZMenu& menu) {
    RZBytes bytes;
    menu.GetImage(bytes);
    return bytes;
  }

  // The return value decides, not the text: a link can be stored with an empty path, as the
  // videoWithoutPath case does.
  static bool HasVideoLink(RZMenu& menu) {
    std::string link;
    return menu.GetVideoLink(link) != 0;
  }

  std::filesystem::path folder_;
  std::vector<std::uint8_t> png_;
};

// A placeholder counts as a shown picture: unreadablePicture expects showsPicture to be true
// together with placeholder 11341. `link` is also the movie expected in the player when showsMovie
// is set.
struct MediaCase {
  const char* what;
  bool picture;           // a picture is stored
  bool readablePicture;   // and it decodes
  bool videoLink;         // a video link is stored
  std::string link;
  bool movieSupport;
  bool showsPicture;
  bool showsMovie;
  unsigned placeholder;  // the placeholder picture shown, 0: none
};

// `what` also becomes the test's name below, so it must be unique and hold only letters, digits
// and underscores.
void PrintTo(const MediaCase& c, std::ostream* out) { *out << c.what; }

class MenuViewMediaRefreshTest : public MenuViewMediaTest, public testing::WithParamInterface<MediaCase> {};

TEST_P(MenuViewMediaRefreshTest, ShowsWhatTheMenuHolds) {
  const MediaCase& c = GetParam();
  AFXMediaPlayer::SetMovieSupport(c.movieSupport);
  // The four bytes are just the start of a PNG signature: a picture is stored, but it cannot be
  // decoded.
  if (c.picture) menu_->SetImage(c.readablePicture ? png_ : RZBytes{0x89, 'P', 'N', 'G'});
  if (c.videoLink) menu_->SetVideoLink(c.link);
  first_->RefreshMedia();
  AFXMediaPlayer* player = Player(first_);
  EXPECT_EQ(player->HasImage(), c.showsPicture);
  EXPECT_EQ(player->HasMovie(), c.showsMovie);
  EXPECT_EQ(player->GetMovie(), c.showsMovie ? c.link : "");
  EXPECT_EQ(first_->GetPlaceholderFlag(), c.placeholder != 0 ? 1 : 0);
  if (c.placeholder != 0) {
    AfxCanvas expected;
    ASSERT_TRUE(expected.LoadFromResource(c.placeholder).ok());
    // HasImage is true for the menu's own picture and for either placeholder, so the encoded bytes
    // are compared to tell which one is shown.
    EXPECT_EQ(player->GetImage().GetImage()->encoded, expected.GetImage()->encoded);
  }
}

// A stored picture wins over a video link. Without movie support a link shows nothing at all, not
// even a placeholder, while a link with an empty path does get one.
INSTANTIATE_TEST_SUITE_P(
    Media, MenuViewMediaRefreshTest,
    testing::Values(MediaCase{"picture", true, true, false, "", true, true, false, 0},
                    MediaCase{"unreadablePicture", true, false, false, "", true, true, false, 11341},
                    MediaCase{"pictureBeforeVideo", true, true, true, "/films/quiche.mov", true, true, false, 0},
                    MediaCase{"video", false, false, true, "/films/quiche.mov", true, false, true, 0},
                    MediaCase{"videoWithoutPath", false, false, true, "", true, true, false, 11343},
                    MediaCase{"videoWithoutMovieSupport", false, false, true, "/films/quiche.mov", false, false,
                              false, 0},
                    MediaCase{"nothing", false, false, false, "", true, false, false, 0}),
    [](const testing::TestParamInfo<MediaCase>& info) { return std::string(info.param.what); });

// The test refreshes neither view; the notice sent on the menu has to reach both.
TEST_F(MenuViewMediaTest, OtherEditorsFollowAMediaNotice) {
  menu_->SetImage(png_);
  RZMenuMediaChanged changed;
  menu_->Notify(changed);
  EXPECT_TRUE(Player(first_)->HasImage());
  EXPECT_TRUE(Player(second_)->HasImage());
}

// The delete item's text depends on the medium: with a video it reads "&Effacer" and is enabled,
// while cut and copy stay disabled because they need a picture.
struct PictureMenuCase {
  const char* what;
  bool picture;
  bool video;
  bool pictureOnClipboard;
  bool cutCopyEnabled;
  std::string deleteText;
  bool deleteEnabled;
  bool pasteEnabled;
};

void PrintTo(const PictureMenuCase& c, std::ostream* out) { *out << c.what; }

class MenuViewPictureMenuTest : public MenuViewMediaTest, public testing::WithParamInterface<PictureMenuCase> {};

TEST_P(MenuViewPictureMenuTest, EnablesItsItemsForWhatIsShown) {
  const PictureMenuCase& c = GetParam();
  if (c.picture) menu_->SetImage(png_);
  if (c.video) menu_->SetVideoLink("/films/quiche.mov");
  first_->RefreshMedia();
  // The clipboard is filled before the menu opens, since the items are read as they stood at that
  // moment.
  if (c.pictureOnClipboard) {
    AfxCanvas picture;
    ASSERT_TRUE(picture.LoadFromBytes(png_).ok());
    AFXClipboardSlot::Current().SetPicture(picture);
  }
  AFXRobot robot;
  // Command 0 closes the menu without running anything, so only the state of the items is looked
  // at.
  std::map<unsigned, AFXRobot::MenuItemSeen> items = ChooseInPictureMenu(robot, 0);
  // Has to stop the test on a mismatch: items[...] below would quietly add a blank entry for a
  // missing id.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[kCmdInsertMedia].text, "&Insérer image ou vidéo...");
  EXPECT_TRUE(items[kCmdInsertMedia].enabled);
  EXPECT_EQ(items[kCmdCutPicture].enabled, c.cutCopyEnabled);
  EXPECT_EQ(items[kCmdCopyPicture].enabled, c.cutCopyEnabled);
  EXPECT_EQ(items[kCmdDeleteMedia].text, c.deleteText);
  EXPECT_EQ(items[kCmdDeleteMedia].enabled, c.deleteEnabled);
  EXPECT_EQ(items[kCmdPastePicture].enabled, c.pasteEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Shown, MenuViewPictureMenuTest,
    testing::Values(PictureMenuCase{"nothing", false, false, false, false, "&Supprimer", false, false},
                    PictureMenuCase{"picture", true, false, false, true, "&Supprimer", true, false},
                    PictureMenuCase{"video", false, true, false, false, "&Effacer", true, false},
                    PictureMenuCase{"pictureOnClipboard", false, false, true, false, "&Supprimer", false, true}),
    [](const testing::TestParamInfo<PictureMenuCase>& info) { return std::string(info.param.what); });

TEST_F(MenuViewMediaTest, OpensThePictureMenuFromItsButtonAtTheCursor) {
  AFXRobot robot;
  robot.ChoosePopupItem(0);
  CWnd* button = first_->GetDlgItem(kMenuViewPictureButton);
  ASSERT_NE(button, nullptr);
  robot.Click(button, CPoint(2, 3));
  ASSERT_EQ(robot.GetPopups().size(), 1u);
  // The popup's point is in screen coordinates, so the click at (2, 3) in the button is converted
  // before comparing.
  CPoint cursor(2, 3);
  button->ClientToScreen(&cursor);
  EXPECT_EQ(robot.GetPopups()[0].point, cursor);
}

TEST_F(MenuViewMediaTest, EffacerRemovesTheVideoLink) {
  menu_->SetVideoLink("/films/quiche.mov");
  first_->RefreshMedia();
  // Makes the second player show the movie first; otherwise the last check would hold without any
  // announcement.
  second_->RefreshMedia();
  AFXRobot robot;
  std::map<unsigned, AFXRobot::MenuItemSeen> items = ChooseInPictureMenu(robot, kCmdDeleteMedia);
  EXPECT_EQ(items[kCmdDeleteMedia].text, "&Effacer");
  EXPECT_FALSE(HasVideoLink(*menu_));
  EXPECT_FALSE(Player(first_)->HasMovie());
  EXPECT_FALSE(Player(second_)->HasMovie()) << "announced to the other editor";
}

// The menu starts with a video link, so storing the picture has to remove the link as well, and
// both players have to change over.
TEST_F(MenuViewMediaTest, InsertsAPictureFileAndReplacesTheVideo) {
  menu_->SetVideoLink("/films/quiche.mov");
  const std::string path = WriteFile("tarte.png", png_);
  AFXRobot robot;
  ChooseInPictureMenu(robot, kCmdInsertMedia, [&] { robot.ChooseFile(path); });
  ASSERT_EQ(robot.GetFileDialogs().size(), 1u);
  const AFXRobot::FileDialogSeen& dialog = robot.GetFileDialogs()[0];
  EXPECT_EQ(dialog.title, "Insérer une image ou une vidéo");
  EXPECT_EQ(dialog.filter, RZResources::Instance().LoadString(RZMenuView::kStrMediaFilter));
  EXPECT_NE(dialog.flags & OFN_FILEMUSTEXIST, 0u);
  EXPECT_EQ(StoredImage(*menu_), png_);
  EXPECT_FALSE(HasVideoLink(*menu_)) << "the menu keeps the medium it shows";
  EXPECT_TRUE(Player(first_)->HasImage());
  EXPECT_TRUE(Player(second_)->HasImage());
}

// The file is offered by the same command as a picture; its bytes do not decode as one, so the
// menu stores its path as a link and nothing of its content.
TEST_F(MenuViewMediaTest, AFileThatIsNoPictureIsKeptAsAVideoLink) {
  menu_->SetImage(png_);
  const std::string path = WriteFile("quiche.avi", {'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'A', 'V', 'I', ' '});
  AFXRobot robot;
  ChooseInPictureMenu(robot, kCmdInsertMedia, [&] { robot.ChooseFile(path); });
  std::string link;
  ASSERT_NE(menu_->GetVideoLink(link), 0);
  EXPECT_EQ(link, path);
  EXPECT_TRUE(StoredImage(*menu_).empty()) << "a video replaces the picture, which would hide it";
  EXPECT_EQ(Player(first_)->GetMovie(), path);
  EXPECT_EQ(Player(second_)->GetMovie(), path);
}

TEST_F(MenuViewMediaTest, CancellingTheFileDialogChangesNothing) {
  menu_->SetImage(png_);
  AFXRobot robot;
  ChooseInPictureMenu(robot, kCmdInsertMedia, [&] { robot.CancelFileDialog(); });
  EXPECT_EQ(StoredImage(*menu_), png_);
}

// The picture must come back byte for byte: the pasted image is compared with the original PNG, so
// encoding it anew on the way would fail the test.
TEST_F(MenuViewMediaTest, CutThenPasteMovesThePictureThroughTheClipboard) {
  menu_->SetImage(png_);
  first_->RefreshMedia();
  AFXRobot robot;
  ChooseInPictureMenu(robot, kCmdCutPicture);
  EXPECT_TRUE(StoredImage(*menu_).empty());
  EXPECT_FALSE(Player(first_)->HasImage());
  EXPECT_TRUE(AFXClipboardSlot::Current().GetPicture().IsValid());
  ChooseInPictureMenu(robot, kCmdPastePicture);
  EXPECT_EQ(StoredImage(*menu_), png_);
  EXPECT_TRUE(Player(second_)->HasImage());
}

TEST_F(MenuViewMediaTest, PastingBytesThatAreNoPictureSaysSoAndKeepsTheMenu) {
  menu_->SetVideoLink("/films/quiche.mov");
  AFXSystemClipboard& clipboard = AFXSystemClipboard::Instance();
  ASSERT_TRUE(clipboard.Open(nullptr));
  clipboard.Empty();
  const AFXGlobalHandle block = AFXGlobalMemory::Alloc(0, 4);
  // Offered under the format a picture is pasted from, so the command gets as far as reading the
  // data and only then finds that four bytes are no picture. The stored link must still be there
  // afterwards, so it may not be removed before decoding succeeds.
  ASSERT_TRUE(clipboard.SetData(CF_DIB, block));
  clipboard.Close();
  AFXRobot robot;
  // Queued with the answers because the box opens while the paste command runs, inside the
  // helper's right click.
  ChooseInPictureMenu(robot, kCmdPastePicture, [&] { robot.ExpectMessageBox(kStrNoPictureToPaste, IDOK); });
  robot.Verify();
  EXPECT_TRUE(HasVideoLink(*menu_));
  EXPECT_TRUE(StoredImage(*menu_).empty());
}

// `size` is read only when `picture` is false, so the PNG case passes 0.
struct DropCase {
  const char* what;
  bool picture;  // the dropped bytes are the test's PNG; otherwise bytes that do not decode
  std::size_t size;  // of the bytes that do not decode
};

// This suite gets no name generator, so its tests are numbered and `what` may contain spaces.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.what; }

class MenuViewPictureDropTest : public MenuViewMediaTest, public testing::WithParamInterface<DropCase> {};

// A picture file dropped on the player from outside becomes the menu's picture, as a paste
// does; bytes that do not decode are refused with their message and change nothing.
TEST_P(MenuViewPictureDropTest, TakesAPictureFileAndRefusesOtherBytes) {
  const DropCase& c = GetParam();
  menu_->SetVideoLink("/films/quiche.mov");
  first_->RefreshMedia();
  std::vector<std::uint8_t> bytes = png_;
  if (!c.picture) {
    // Size 3 gives three filler bytes, too few for the signature start. Size 64 gives the four
    // signature bytes followed by 60 filler bytes, which looks like a PNG at first and fails
    // later.
    bytes.assign(c.size, 0x2A);
    if (c.size >= 4) bytes[0] = 0x89, bytes[1] = 'P', bytes[2] = 'N', bytes[3] = 'G';
  }
  AFXDataSource source;
  AFXGlobalBlock block = AFXGlobalBlock::Copy(bytes);
  ASSERT_TRUE(source.CacheGlobalData(CF_DIB, block));
  // Another test may have left a picture in the shared slot, so its state is noted before the drop
  // and compared afterwards instead of being expected empty.
  const bool clipboardHadPicture = AFXClipboardSlot::Current().GetPicture().IsValid();
  AFXRobot robot;
  if (!c.picture) robot.ExpectMessageBox(kStrDroppedNoPicture, IDOK);
  const DROPEFFECT effect = robot.DropFromOutside(source, Player(first_), CPoint(5, 5));
  robot.Verify();
  // The drag source learns the outcome from the effect: copy when the picture was taken, none when
  // it was refused.
  EXPECT_EQ(effect, c.picture ? DROPEFFECT_COPY : DROPEFFECT_NONE);
  EXPECT_EQ(StoredImage(*menu_), c.picture ? png_ : RZBytes());
  EXPECT_EQ(HasVideoLink(*menu_), !c.picture);
  EXPECT_EQ(Player(first_)->HasImage(), c.picture);
  EXPECT_EQ(Player(second_)->HasImage(), c.picture) << "the other editor follows";
  EXPECT_EQ(AFXClipboardSlot::Current().GetPicture().IsValid(), clipboardHadPicture) << "the clipboard is not used";
}

INSTANTIATE_TEST_SUITE_P(Drops, MenuViewPictureDropTest,
                         testing::Values(DropCase{"a PNG file", true, 0}, DropCase{"three bytes", false, 3},
                                         DropCase{"a PNG signature and nothing sound", false, 64}));

// The same PNG bytes under CF_TEXT are ignored: the format decides before the content does. Unlike
// broken picture data, this brings up no message, so none is expected from the robot.
TEST_F(MenuViewMediaTest, DataWithoutAPictureIsNotTakenByThePlayer) {
  AFXDataSource source;
  AFXGlobalBlock block = AFXGlobalBlock::Copy(png_, 1);
  ASSERT_TRUE(source.CacheGlobalData(CF_TEXT, block));
  AFXRobot robot;
  EXPECT_EQ(robot.DropFromOutside(source, Player(first_), CPoint(5, 5)), DROPEFFECT_NONE);
  robot.Verify();
  EXPECT_TRUE(StoredImage(*menu_).empty());
  EXPECT_FALSE(Player(first_)->HasImage());
}

TEST_F(MenuViewMediaTest, DoubleClickOnAPlaceholderLoadsTheMediaAgain) {
  menu_->SetImage({0x89, 'P', 'N', 'G'});
  first_->RefreshMedia();
  ASSERT_EQ(first_->GetPlaceholderFlag(), 1);
  // The message answers with the placeholder flag after loading again: 1 here, and 0 at the end
  // once a readable picture is stored.
  EXPECT_EQ(first_->SendMessage(kMsgRefreshMedia, kMenuViewPicture, 0), 1) << "still unreadable";
  menu_->SetImage(png_);
  AFXRobot robot;
  // The new picture was stored without a refresh, so only the double click can replace the
  // placeholder.
  robot.DoubleClick(Player(first_));
  EXPECT_EQ(first_->GetPlaceholderFlag(), 0);
  EXPECT_EQ(Player(first_)->GetImage().GetImage()->encoded, png_);
  EXPECT_EQ(first_->SendMessage(kMsgRefreshMedia, kMenuViewPicture, 0), 0);
}

TEST_F(MenuViewMediaTest, EditFieldsArePaintedOnThePreferencesBackground) {
  const COLORREF background = RGB(0xF4, 0xEE, 0xDD);
  RZPreferences::Instance().SetColor(kPrefBackgroundColor, background);
  // The fixture's two views were created before the preference was set, so a third one is made to
  // start with the new colour. It sits below them at 610 to 690, inside the 700 high host window.
  RZMenuView* view = AddView(CRect(0, 610, 600, 690), 503);
  ASSERT_NE(view, nullptr);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*view->GetDlgItem(kMenuViewTitle));
  EXPECT_FALSE(painted.FindFills(background).empty());
}

}  // namespace
