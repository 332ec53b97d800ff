/*
 * Checks buttons from input to notices and painting. Each test hangs its controls on a
 * RecordingParent, drives them with AFXRobot or with single mouse messages, then reads the notices
 * the parent gathered, the state of the control, or a display list taken by
 * AFXWindowPainter::Snapshot. A snapshot holds what was painted at that moment, so a new one is
 * taken after each change of state. The picture button tests also decode PNG files from the corpus
 * folder and register them as resources.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXBitmapButton.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/resources/RZResources.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

// The rectangle has to match exactly: a larger fill that merely covers the area does not count.
bool HasFillOfColorAt(const AFXDisplayList& list, COLORREF color, const CRect& rect) {
  for (const AFXDisplayOp* op : list.FindFills(color)) {
    if (op->rect == rect) return true;
  }
  return false;
}

TEST(ButtonTest, ClickingAPushButtonNotifiesItsParent) {
  RecordingParent parent;
  CButton* ok = parent.Add<CButton>(1, BS_PUSHBUTTON, CRect(10, 10, 90, 35), "OK");
  AFXRobot robot;
  robot.Click(ok);
  EXPECT_EQ(parent.notices, (std::vector<RecordingParent::Notice>{{1, BN_CLICKED}}));
  // Nothing sets the focus in between, so the key has to reach the button after the click alone.
  robot.Key(VK_SPACE);
  EXPECT_EQ(parent.notices.size(), 2u);
}

TEST(ButtonTest, ReleasingOutsideTheButtonDoesNotClick) {
  RecordingParent parent;
  CButton* ok = parent.Add<CButton>(1, BS_PUSHBUTTON, CRect(10, 10, 90, 35), "OK");
  // Press, move and release are sent one by one because the point changes between them. Points
  // count from the button's own corner: with a size of 80 by 25, (5, 5) is inside and (200, 5) is
  // far to the right.
  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, CPoint(5, 5)));
  EXPECT_TRUE(ok->IsPressed());
  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kMouseMove, MK_LBUTTON, CPoint(200, 5)));
  EXPECT_FALSE(ok->IsPressed());
  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonUp, 0, CPoint(200, 5)));
  EXPECT_TRUE(parent.notices.empty());
}

TEST(ButtonTest, DisabledButtonTakesNoClick) {
  RecordingParent parent;
  CButton* ok = parent.Add<CButton>(1, BS_PUSHBUTTON | WS_DISABLED, CRect(10, 10, 90, 35), "OK");
  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, CPoint(5, 5)));
  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonUp, 0, CPoint(5, 5)));
  EXPECT_TRUE(parent.notices.empty());
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*ok);
  // FindText gives null when the text is not painted, so this has to stop the test before the
  // pointer is used.
  ASSERT_NE(list.FindText("OK"), nullptr);
  EXPECT_EQ(list.FindText("OK")->color, AFXResolveColor(AFXControlLook::DisabledText()));
}

TEST(ButtonTest, PushButtonIsRaisedUpAndSunkenWhilePressed) {
  RecordingParent parent;
  CButton* ok = parent.Add<CButton>(1, BS_PUSHBUTTON, CRect(10, 10, 90, 35), "&Ouvrir");
  const CRect face(0, 0, 80, 25);
  AFXDisplayList up = AFXWindowPainter::Snapshot(*ok);
  EXPECT_TRUE(HasFillOfColorAt(up, AFXControlLook::ButtonFace(), face));
  EXPECT_TRUE(HasFillOfColorAt(up, AFXControlLook::Light(), CRect(0, 0, 79, 1)));
  // The dark edge runs the full height in the last column, while the light top edge stops at 79,
  // so the top right corner pixel is dark.
  EXPECT_TRUE(HasFillOfColorAt(up, AFXControlLook::DarkShadow(), CRect(79, 0, 80, 25)));
  ASSERT_NE(up.FindText("Ouvrir"), nullptr);
  // The ampersand is not painted; it marks the letter after it, here the O at index 0.
  EXPECT_EQ(up.FindText("Ouvrir")->mnemonic, 0);
  const CRect upText = up.FindText("Ouvrir")->rect;
  // Left plus right is twice the middle, which is 80 for the face. An odd text width cannot be
  // split evenly, as with 23 to 56, which adds up to 79, hence the tolerance of 1.
  EXPECT_LE(std::abs(upText.left + upText.right - (face.left + face.right)), 1);  // centred

  ok->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, CPoint(5, 5)));
  AFXDisplayList down = AFXWindowPainter::Snapshot(*ok);
  // The pressed face is drawn one pixel in from each side of the 80 by 25 button.
  EXPECT_TRUE(HasFillOfColorAt(down, AFXControlLook::ButtonPressed(), CRect(1, 1, 79, 24)));
  EXPECT_TRUE(HasFillOfColorAt(down, AFXControlLook::Shadow(), CRect(1, 1, 78, 2)));
  // The caption moves one pixel to the right with the press.
  EXPECT_EQ(down.FindText("Ouvrir")->rect.left, upText.left + 1);
}

TEST(ButtonTest, AutomaticChecksToggleAndRadioButtonsExcludeEachOther) {
  RecordingParent parent;
  CButton* check = parent.Add<CButton>(1, BS_AUTOCHECKBOX, CRect(0, 0, 100, 20), "Portions");
  CButton* a = parent.Add<CButton>(2, BS_AUTORADIOBUTTON, CRect(0, 30, 100, 50), "A");
  CButton* b = parent.Add<CButton>(3, BS_AUTORADIOBUTTON, CRect(0, 60, 100, 80), "B");
  CButton* plain = parent.Add<CButton>(4, BS_CHECKBOX, CRect(0, 90, 100, 110), "Manuel");
  AFXRobot robot;
  robot.Click(check);
  EXPECT_EQ(check->GetCheck(), 1);
  robot.Click(check);
  EXPECT_EQ(check->GetCheck(), 0);
  robot.Click(a);
  robot.Click(b);
  EXPECT_EQ(a->GetCheck(), 0);
  EXPECT_EQ(b->GetCheck(), 1);
  robot.Click(plain);
  EXPECT_EQ(plain->GetCheck(), 0);  // a plain check box leaves its check to the parent
  // Five clicks give five notices: the plain box reports its click although its check stays as it
  // was.
  EXPECT_EQ(parent.notices.size(), 5u);
}

TEST(ButtonTest, CheckBoxShowsItsMarkAndCaption) {
  RecordingParent parent;
  CButton* check = parent.Add<CButton>(1, BS_AUTOCHECKBOX, CRect(0, 0, 120, 20), "Portions");
  // Takes a fresh snapshot on each call, so the same lambda counts the strokes before and after
  // the check is set.
  auto lines = [&] {
    int count = 0;
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*check);
    for (const AFXDisplayOp& op : list.Ops()) count += op.kind == AFXOpKind::kLine;
    return count;
  };
  EXPECT_EQ(lines(), 0);
  check->SetCheck(1);
  EXPECT_EQ(lines(), 2);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*check);
  const AFXDisplayOp* caption = painted.FindText("Portions");
  ASSERT_NE(caption, nullptr);
  EXPECT_GE(caption->rect.left, 13);
}

// Reads a whole corpus file in binary mode, so no byte is translated. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<std::uint8_t> Seed(const char* name) {
  std::ifstream in(std::string(MEALS_PNG_CORPUS) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ButtonTest, PictureButtonShowsThePictureOfItsState) {
  RecordingParent parent;
  auto* button = parent.Add<AFXBitmapButton>(9212, 0, CRect(0, 0, 26, 26));
  const char* files[4] = {"rgba_2x2.png", "gray_3x1.png", "palette_4x2.png", "rgba_2x2.png"};
  AfxCanvas pictures[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pictures[i].LoadFromBytes(Seed(files[i])).ok());
    // The index serves as the state value, so the four states have to keep the values 0 to 3.
    button->SetBitmap(static_cast<AFXBitmapButton::State>(i), pictures[i]);
  }
  auto shown = [&] {
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*button);
    for (const AFXDisplayOp& op : list.Ops()) {
      if (op.kind == AFXOpKind::kPicture) return op.image;
    }
    // Reached when no picture was painted; the empty pointer then fails the comparison with a
    // loaded image.
    return AFXImagePtr();
  };
  EXPECT_EQ(shown(), pictures[AFXBitmapButton::kUp].GetImage());
  button->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, CPoint(3, 3)));
  EXPECT_EQ(shown(), pictures[AFXBitmapButton::kDown].GetImage());
  button->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonUp, 0, CPoint(3, 3)));
  // The click left the focus on the button, so it goes to the focused picture and not back to the
  // up one.
  EXPECT_EQ(shown(), pictures[AFXBitmapButton::kFocused].GetImage());
  button->EnableWindow(false);
  EXPECT_EQ(shown(), pictures[AFXBitmapButton::kDisabled].GetImage());
  EXPECT_EQ(parent.notices, (std::vector<RecordingParent::Notice>{{9212, BN_CLICKED}}));
}

TEST(ButtonTest, PictureButtonLoadsItsPicturesFromTheResources) {
  RZResourceModule module("test pictures");
  module.AddPicture(kResImage, 10700, Seed("rgba_2x2.png"));
  module.AddPicture(kResImage, 10701, Seed("gray_3x1.png"));
  // The resource registry is shared by the whole process and is given the address of a local
  // module, so the module has to be removed before the test returns. The checks in between are
  // EXPECTs, which carry on after a failure, so the removal is still reached.
  RZResources::Instance().AddModuleFirst(&module);
  RecordingParent parent;
  auto* button = parent.Add<AFXBitmapButton>(9213, 0, CRect(0, 0, 26, 26));
  // Only 10700 and 10701 were added. Loading still succeeds without the other two, whose states
  // are left without a valid picture, whereas the missing first picture 10799 makes it fail.
  EXPECT_TRUE(button->LoadBitmaps(10700, 10701, 10702, 10703));
  EXPECT_EQ(button->GetBitmap(AFXBitmapButton::kUp).GetSize(), CSize(2, 2));
  EXPECT_EQ(button->GetBitmap(AFXBitmapButton::kDown).GetSize(), CSize(3, 1));
  EXPECT_FALSE(button->GetBitmap(AFXBitmapButton::kFocused).IsValid());
  button->SizeToContent();
  // The size comes from the up picture, 2 by 2, and not from the 3 by 1 down picture.
  EXPECT_EQ(button->GetClientRect().Size(), CSize(2, 2));
  EXPECT_FALSE(button->LoadBitmaps(10799));
  RZResources::Instance().RemoveModule(&module);
}

}  // namespace
