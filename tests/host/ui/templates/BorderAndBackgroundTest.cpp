/*
 * Takes snapshots of windows built from the border and background templates and looks for exact
 * fills in them. The border tests check colours, places and thickness, and the background test
 * checks that a label inside the window takes over its colour. RecordingParent serves as the host
 * that creates the controls.
 */
#include <gtest/gtest.h>

#include "host/model/RZPreferences.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/templates/AFXBackground.h"
#include "host/ui/templates/RZBorder.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

// Colour and rectangle must both match exactly; a larger fill that covers the rectangle does not
// count.
bool Filled(const AFXDisplayList& list, COLORREF color, const CRect& rect) {
  for (const AFXDisplayOp* op : list.FindFills(color)) {
    if (op->rect == rect) return true;
  }
  return false;
}

TEST(BorderTest, TheFourColoursGoOuterAndInnerAroundTheControl) {
  RecordingParent parent;
  auto* framed = parent.Add<RZBorder<AFXStatic>>(9227, 0, CRect(0, 0, 60, 40));
  // The top byte 02 is gone from the painted colours, so the checks below use the lower three
  // bytes alone.
  framed->SetBorderColors(0x02DAE6ED, 0x02FFFFFF, 0x026498B4, 0x02111D23);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*framed);
  // The top edge stops at 59 and leaves the corner pixel to the right edge, which runs the full
  // height from 0 to 40.
  EXPECT_TRUE(Filled(painted, 0xDAE6ED, CRect(0, 0, 59, 1)));    // outer top
  EXPECT_TRUE(Filled(painted, 0xFFFFFF, CRect(1, 1, 58, 2)));    // inner top
  EXPECT_TRUE(Filled(painted, 0x6498B4, CRect(58, 1, 59, 39)));  // inner right
  EXPECT_TRUE(Filled(painted, 0x111D23, CRect(59, 0, 60, 40)));  // outer right
  // The border comes after the control's own painting, over its edge.
  EXPECT_EQ(painted.Ops().back().color, 0x6498B4u);
}

TEST(BorderTest, StyleGivesTheBorderItsThickness) {
  struct Case {
    int style;
    CSize size;
    std::size_t fills;
  };
  // A ring takes one pixel on each side and four fills, one per side. One ring therefore gives a
  // size of 2 and 4 fills, two rings 4 and 8.
  const Case cases[] = {{0, {0, 0}, 0}, {1, {2, 2}, 4}, {2, {4, 4}, 8}, {3, {4, 4}, 8}};
  for (const Case& c : cases) {
    RecordingParent parent;
    // A plain CWnd adds no fills here, so the count is the border's alone.
    auto* framed = parent.Add<RZBorder<CWnd>>(1, 0, CRect(0, 0, 30, 30));
    framed->SetBorderStyle(c.style);
    EXPECT_EQ(framed->GetBorderSize(), c.size) << c.style;
    EXPECT_EQ(AFXWindowPainter::Snapshot(*framed).Size(), c.fills) << c.style;
  }
}

TEST(BackgroundTest, WindowAndItsLabelsArePaintedOnTheBackground) {
  RZPreferences::Instance().ResetToDefaults();
  AFXBackground<RecordingParent> window;
  auto* label = window.Add<AFXStatic>(9203, 0, CRect(10, 10, 110, 30), "avril 2026");
  const COLORREF preference = AFXResolveColor(RZPreferences::Instance().GetColor(kPrefBackgroundColor));
  // Until a colour is set, the window uses the one from the preferences, which were reset above so
  // that earlier tests cannot change it.
  EXPECT_EQ(AFXResolveColor(window.GetBackgroundColor()), preference);
  window.SetBackgroundColor(0x02E3ECF1);
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(window);
  EXPECT_TRUE(Filled(painted, 0xE3ECF1, CRect(0, 0, 400, 300)));
  EXPECT_TRUE(Filled(painted, 0xE3ECF1, CRect(10, 10, 110, 30)));  // the label asked for it
  EXPECT_TRUE(painted.HasText("avril 2026", RGB(0, 0, 0), CRect(10, 10, 110, 30)));
  (void)label;
}

}  // namespace
