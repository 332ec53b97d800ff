/*
 * Checks labels and frames by looking at the drawing operations they produce, not at pixels. Each
 * test builds its own parent and control, takes a snapshot, and compares the place, colour and
 * font of what was drawn. A snapshot does not follow later changes, so the state of a label is
 * painted again after it is disabled.
 */
#include "host/ui/controls/AFXStatic.h"

#include <gtest/gtest.h>

#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

TEST(StaticTest, LabelTextFollowsItsAlignmentStyle) {
  struct Case {
    unsigned style;
    const char* name;
  };
  const Case cases[] = {{SS_LEFT, "left"}, {SS_CENTER, "centre"}, {SS_RIGHT, "right"}};
  for (const Case& c : cases) {
    RecordingParent parent;
    auto* label = parent.Add<AFXStatic>(9203, c.style, CRect(0, 0, 200, 20), "mars 2026");
    const AFXDisplayList painted = AFXWindowPainter::Snapshot(*label);
    const AFXDisplayOp* text = painted.FindText("mars 2026");
    ASSERT_NE(text, nullptr) << c.name;
    // A text 80 wide would start at 0, at (200 - 80) / 2 = 60, or at 200 - 80 = 120.
    const int expectedLeft = c.style == SS_LEFT ? 0 : c.style == SS_CENTER ? (200 - text->rect.Width()) / 2 : 200 - text->rect.Width();
    EXPECT_EQ(text->rect.left, expectedLeft) << c.name;
  }
}

TEST(StaticTest, LabelUsesItsOwnColoursAndFont) {
  RecordingParent parent;
  auto* label = parent.Add<AFXStatic>(9214, SS_CENTERIMAGE, CRect(0, 0, 200, 30), "Semaine");
  label->SetTextColor(0x02333333);
  label->SetBackgroundColor(0x02ECF1F4);
  label->SetDisabledTextColor(0x02999999);
  label->SetFont(CFont("Sans", 15, 700));
  AFXDisplayList painted = AFXWindowPainter::Snapshot(*label);
  ASSERT_NE(painted.FindText("Semaine"), nullptr);
  EXPECT_EQ(painted.FindText("Semaine")->color, 0x333333u);
  EXPECT_EQ(painted.FindText("Semaine")->font.GetWeight(), 700);
  EXPECT_EQ(painted.FindFills(0xECF1F4).at(0)->rect, CRect(0, 0, 200, 30));
  // A font height of 15 in a label 30 high gives 7, the half being dropped by integer division.
  EXPECT_EQ(painted.FindText("Semaine")->rect.top, (30 - 15) / 2);
  label->EnableWindow(false);
  const AFXDisplayList disabled = AFXWindowPainter::Snapshot(*label);
  ASSERT_NE(disabled.FindText("Semaine"), nullptr);
  EXPECT_EQ(disabled.FindText("Semaine")->color, 0x999999u);
}

TEST(StaticTest, FramesDrawOnlyTheirOutline) {
  RecordingParent parent;
  auto* frame = parent.Add<CStatic>(9207, SS_BLACKFRAME, CRect(0, 0, 50, 40), "ignoré");
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*frame);
  EXPECT_EQ(painted.FindText("ignoré"), nullptr);
  int area = 0;
  for (const AFXDisplayOp* op : painted.FindFills(RGB(0, 0, 0))) area += op->rect.Width() * op->rect.Height();
  // Two rows of 50 and two sides of 38, the height of 40 less those rows, make 176. A filled
  // inside or overlapping corners would give more.
  EXPECT_EQ(area, 2 * 50 + 2 * 38);
}

}  // namespace
