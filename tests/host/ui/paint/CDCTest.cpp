/*
 * Checks how a CDC turns drawing calls into a list of operations in device coordinates, with plain
 * colours and the clip applied. Drawing tests set an origin, a clip or some objects, draw, then
 * read the list back. A fill is recorded already cut to the clip, possibly in several pieces,
 * while text and pictures keep their whole rectangle and carry the part that shows in `clip`. The
 * last tests cover text measurement, which goes through a metrics object shared by all contexts.
 */
#include "host/ui/paint/CDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Overlaps are not taken off, so the sum equals the painted area only when the pieces are
// disjoint. Tests use this: a pixel painted twice makes the total too large, and a gap makes it
// too small.
int AreaOfFills(const AFXDisplayList& list) {
  int area = 0;
  for (const AFXDisplayOp& op : list.Ops()) {
    if (op.kind == AFXOpKind::kFill) area += op.rect.Width() * op.rect.Height();
  }
  return area;
}

TEST(CDCTest, FillLandsAtTheWindowOriginInTheResolvedColour) {
  CDC dc;
  dc.SetViewportOrg(10, 20);
  dc.FillSolidRect(CRect(1, 2, 11, 12), 0x02D7C1B7);
  ASSERT_EQ(dc.GetDisplayList().Size(), 1u);
  const AFXDisplayOp& op = dc.GetDisplayList().Ops()[0];
  EXPECT_EQ(op.kind, AFXOpKind::kFill);
  // Device position is logical position plus origin: 1 + 10 = 11 and 2 + 20 = 22. The high byte of
  // the colour, 0x02, is dropped.
  EXPECT_EQ(op.rect, CRect(11, 22, 21, 32));
  EXPECT_EQ(op.color, 0xD7C1B7u);
}

TEST(CDCTest, PaletteRelativeColourPaintsAsThePlainColour) {
  struct Case {
    COLORREF given;
    COLORREF painted;
  };
  // PALETTERGB puts 0x02 in the high byte; only the low 24 bits reach the list. The last case has
  // a zero high byte and must come through unchanged.
  const Case cases[] = {{PALETTERGB(0x6b, 0x80, 0xad), RGB(0x6b, 0x80, 0xad)}, {0x020000FF, 0x0000FF}, {0x00E3ECF1, 0xE3ECF1}};
  for (const Case& c : cases) {
    CDC dc;
    dc.FillSolidRect(CRect(0, 0, 1, 1), c.given);
    EXPECT_EQ(dc.GetDisplayList().Ops().at(0).color, c.painted) << std::hex << c.given;
  }
}

TEST(CDCTest, ExcludedRectangleIsNotCoveredByLaterFills) {
  CDC dc(CRect(0, 0, 200, 200));
  dc.ExcludeClipRect(CRect(20, 20, 40, 40));
  dc.FillSolidRect(CRect(0, 0, 100, 100), RGB(1, 2, 3));
  const CRect hole(20, 20, 40, 40);
  // How many pieces the fill is split into is left open. It is enough that none touches the hole
  // and that the areas add up to 10000 - 400 = 9600.
  for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) EXPECT_FALSE(op.rect.Intersects(hole));
  EXPECT_EQ(AreaOfFills(dc.GetDisplayList()), 100 * 100 - 20 * 20);
}

TEST(CDCTest, ExclusionFollowsTheWindowOriginInForceWhenMade) {
  CDC dc(CRect(0, 0, 200, 200));
  dc.SetViewportOrg(50, 50);
  dc.ExcludeClipRect(CRect(0, 0, 10, 10));  // device (50, 50, 60, 60)
  dc.SetViewportOrg(0, 0);
  dc.FillSolidRect(CRect(50, 50, 60, 60), RGB(9, 9, 9));
  EXPECT_TRUE(dc.GetDisplayList().Empty());
  // These are the same numbers as those given to ExcludeClipRect, but under another origin, so the
  // fill is painted: the exclusion stays in device coordinates and does not move with the origin.
  dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(9, 9, 9));
  EXPECT_EQ(dc.GetDisplayList().Size(), 1u);
}

TEST(CDCTest, TextAndPicturesUnderAnExcludedRectangleAreNotDrawn) {
  CDC dc;
  dc.ExcludeClipRect(CRect(0, 0, 100, 50));
  dc.TextOut(5, 5, "caché");
  dc.TextOut(5, 60, "visible");
  auto image = std::make_shared<AFXImage>();
  // Only the size is set. Recording a picture does not look at its pixels, so none are needed; at
  // (10, 10) it ends at (20, 20), well inside the excluded area.
  image->width = image->height = 10;
  dc.DrawImage(image, CPoint(10, 10));
  EXPECT_EQ(dc.GetDisplayList().FindText("caché"), nullptr);
  EXPECT_NE(dc.GetDisplayList().FindText("visible"), nullptr);
  for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) EXPECT_NE(op.kind, AFXOpKind::kPicture);
}

TEST(CDCTest, TextMeetingTwoPiecesOfTheClipIsDrawnWholeInEach) {
  CDC dc(CRect(0, 0, 200, 200));
  dc.ExcludeClipRect(CRect(0, 0, 30, 10));  // the region: below the hole, and right of it
  dc.TextOut(5, 5, "une ligne assez longue pour deux morceaux");
  const std::vector<const AFXDisplayOp*> drawn = dc.GetDisplayList().FindTexts("une ligne assez longue pour deux morceaux");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->rect, drawn[1]->rect);
  // Both operations place the text at the same spot, so the glyphs line up across the pieces.
  // Disjoint clips mean that no pixel is drawn twice, which would show on smoothed edges.
  EXPECT_FALSE(drawn[0]->clip.Intersects(drawn[1]->clip));
  EXPECT_EQ(drawn[0]->font, drawn[1]->font);
}

TEST(CDCTest, ListRecordedAfterAnotherHasGoneHoldsOnlyItsOwnOperations) {
  AFXDisplayList kept;
  {
    CDC first;
    for (int i = 0; i < 40; ++i) first.FillSolidRect(CRect(i, 0, i + 1, 1), RGB(1, 1, 1));
    kept = first.TakeDisplayList();
    // One list leaves its context by TakeDisplayList, and this one is destroyed with its context
    // at the end of the block. Neither may leave operations behind in the lists recorded next.
    CDC gone;
    for (int i = 0; i < 100; ++i) gone.TextOut(0, i, "passée");
  }
  CDC next;
  next.FillSolidRect(CRect(0, 0, 5, 5), RGB(2, 2, 2));
  ASSERT_EQ(next.GetDisplayList().Size(), 1u);
  EXPECT_EQ(next.GetDisplayList().Ops()[0].color, RGB(2, 2, 2));
  EXPECT_EQ(next.GetDisplayList().FindText("passée"), nullptr);
  kept = next.TakeDisplayList();  // the old list of `kept` goes by assignment
  CDC last;
  last.TextOut(0, 0, "dernière");
  EXPECT_EQ(last.GetDisplayList().FindTexts("dernière").size(), 1u);
  EXPECT_EQ(last.GetDisplayList().FindText("passée"), nullptr);
  // The 40 fills are replaced, not added to, and recording in `last` has not disturbed the list
  // taken from `next`.
  ASSERT_EQ(kept.Size(), 1u);
  EXPECT_EQ(kept.Ops()[0].color, RGB(2, 2, 2));
}

TEST(CDCTest, IntersectClipRectCutsFillsToTheRectangle) {
  CDC dc;
  dc.IntersectClipRect(CRect(10, 10, 20, 20));
  dc.FillSolidRect(CRect(0, 0, 100, 100), RGB(0, 0, 0));
  ASSERT_EQ(dc.GetDisplayList().Size(), 1u);
  EXPECT_EQ(dc.GetDisplayList().Ops()[0].rect, CRect(10, 10, 20, 20));
  EXPECT_EQ(dc.GetClipBox(), CRect(10, 10, 20, 20));
}

TEST(CDCTest, SelectingAnObjectGivesBackThePreviousOne) {
  CDC dc;
  const CPen red(PS_SOLID, 2, RGB(255, 0, 0));
  const CFont bold("Sans", 15, 700);
  const CBrush blue(RGB(0, 0, 255));
  // The former objects are kept as copies, so they can be selected again later whatever has become
  // of the context's own.
  const CPen firstPen = dc.SelectObject(red);
  const CFont firstFont = dc.SelectObject(&bold);
  const CBrush firstBrush = dc.SelectObject(blue);
  EXPECT_EQ(dc.GetCurrentPen(), red);
  EXPECT_EQ(dc.GetCurrentFont(), bold);
  EXPECT_EQ(dc.SelectObject(firstPen), red);
  EXPECT_EQ(dc.SelectObject(firstFont), bold);
  EXPECT_EQ(dc.SelectObject(firstBrush), blue);
  EXPECT_EQ(dc.GetCurrentPen(), CPen());
  EXPECT_EQ(dc.GetCurrentFont(), CFont());
  // A null font pointer is accepted and answers the font in force, here the default one that was
  // just put back.
  EXPECT_EQ(dc.SelectObject(static_cast<const CFont*>(nullptr)), CFont());
}

TEST(CDCTest, Draw3dRectPaintsTopLeftAndBottomRightEdges) {
  CDC dc;
  const COLORREF light = RGB(255, 255, 255);
  const COLORREF dark = RGB(64, 64, 64);
  dc.Draw3dRect(CRect(10, 10, 30, 20), light, dark);
  const AFXDisplayList& list = dc.GetDisplayList();
  int lightArea = 0;
  int darkArea = 0;
  for (const AFXDisplayOp* op : list.FindFills(light)) lightArea += op->rect.Width() * op->rect.Height();
  for (const AFXDisplayOp* op : list.FindFills(dark)) darkArea += op->rect.Width() * op->rect.Height();
  // The frame is 2 * 20 + 2 * 10 - 4 = 56 pixels: the top and left edges light, less the
  // far corners, which belong to the bottom and right edges.
  EXPECT_EQ(lightArea, 19 + 8);
  // The right edge takes the full height of 10, the bottom edge the remaining 20 - 1 = 19. Light
  // and dark make 27 + 29 = 56, the whole frame, so no corner is painted twice.
  EXPECT_EQ(darkArea, 10 + 19);
  // Taking the first fill of each colour relies on the order of recording: top before left, right
  // before bottom.
  EXPECT_EQ(list.FindFills(light).at(0)->rect, CRect(10, 10, 29, 11));
  EXPECT_EQ(list.FindFills(dark).at(0)->rect, CRect(29, 10, 30, 20));
}

TEST(CDCTest, FrameRectPaintsOnlyTheOnePixelBorder) {
  CDC dc;
  dc.FrameRect(CRect(0, 0, 10, 6), CBrush(RGB(1, 1, 1)));
  // Top and bottom rows take 10 pixels each; the two sides take the 4 rows between them, so that
  // the corners count once: 28 in all.
  EXPECT_EQ(AreaOfFills(dc.GetDisplayList()), 2 * 10 + 2 * 4);
  for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) {
    EXPECT_FALSE(op.rect.Intersects(CRect(1, 1, 9, 5)));
  }
}

TEST(CDCTest, PatternBrushPaintsInTextColourOnBackgroundColour) {
  CDC dc;
  const CBrush dots = CBrush::FromPattern16({0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555});
  dc.SetTextColor(PALETTERGB(0x80, 0x80, 0x80));
  dc.SetBkColor(RGB(0xFF, 0xFF, 0xFF));
  dc.FillRect(CRect(0, 9, 100, 10), dots);
  ASSERT_EQ(dc.GetDisplayList().Size(), 1u);
  const AFXDisplayOp& op = dc.GetDisplayList().Ops()[0];
  ASSERT_TRUE(op.pattern.has_value());
  // Each row of the 16-bit pattern is kept as one byte, 0xAAAA as 0xAA. The rectangle starts at
  // row 9, yet entry 0 is still the brush's first row: the pattern is not shifted to the
  // rectangle.
  EXPECT_EQ((*op.pattern)[0], 0xAA);
  EXPECT_EQ((*op.pattern)[1], 0x55);
  EXPECT_EQ(op.color, RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(op.back, RGB(0xFF, 0xFF, 0xFF));
}

TEST(CDCTest, HollowBrushPaintsNothing) {
  CDC dc;
  // A hollow brush records no operation at all, rather than a fill that shows nothing.
  dc.FillRect(CRect(0, 0, 10, 10), CBrush::Hollow());
  EXPECT_TRUE(dc.GetDisplayList().Empty());
}

TEST(CDCTest, LineUsesTheSelectedPenFromTheCurrentPosition) {
  CDC dc;
  dc.SetViewportOrg(5, 5);
  dc.SelectObject(CPen(PS_SOLID, 2, RGB(10, 20, 30)));
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.LineTo(10, 10);
  const auto& ops = dc.GetDisplayList().Ops();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].from, CPoint(5, 5));
  EXPECT_EQ(ops[0].to, CPoint(15, 5));
  // LineTo leaves the current position at its end point, so the second line starts where the first
  // stopped, without a MoveTo.
  EXPECT_EQ(ops[1].to, CPoint(15, 15));
  EXPECT_EQ(ops[1].width, 2);
  EXPECT_EQ(ops[1].color, RGB(10, 20, 30));
  // The current position stays in logical coordinates, (10, 10), although the line was recorded up
  // to (15, 15).
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 10));
}

TEST(CDCTest, NullPenDrawsNoLine) {
  CDC dc;
  dc.SelectObject(CPen(PS_NULL, 1, 0));
  dc.MoveTo(0, 0);
  dc.LineTo(10, 10);
  EXPECT_TRUE(dc.GetDisplayList().Empty());
}

TEST(CDCTest, RectangleFramesWithThePenAndFillsWithTheBrush) {
  CDC dc;
  dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
  dc.SelectObject(CBrush(RGB(200, 200, 200)));
  dc.Rectangle(CRect(0, 0, 10, 10));
  int inside = 0;
  for (const AFXDisplayOp* op : dc.GetDisplayList().FindFills(RGB(200, 200, 200))) inside += op->rect.Width() * op->rect.Height();
  // The pen takes a border one pixel wide, leaving 8 x 8 = 64 for the brush. The total of 100
  // shows that the border is recorded as fills too, 36 pixels that do not overlap the inside.
  EXPECT_EQ(inside, 64);
  EXPECT_EQ(AreaOfFills(dc.GetDisplayList()), 100);
}

TEST(CDCTest, RestoreDCBringsBackOriginClipObjectsAndColours) {
  CDC dc(CRect(0, 0, 100, 100));
  const int saved = dc.SaveDC();
  dc.SetViewportOrg(30, 30);
  // In device coordinates this is (30, 30, 35, 35). Further intersections could only shrink it, so
  // the full box seen after RestoreDC must come from the saved state.
  dc.IntersectClipRect(CRect(0, 0, 5, 5));
  dc.SetTextColor(RGB(1, 2, 3));
  dc.SelectObject(CFont("Sans", 20));
  ASSERT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
  EXPECT_EQ(dc.GetClipBox(), CRect(0, 0, 100, 100));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetCurrentFont(), CFont());
  // Restoring used up the only saved state, so there is none left to go back to and the call
  // answers false.
  EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(CDCTest, TilingCoversTheRectangleWithCopiesCutAtItsEdges) {
  CDC dc;
  auto image = std::make_shared<AFXImage>();
  image->width = 8;
  image->height = 6;
  dc.TileImage(image, CRect(0, 0, 20, 10));
  int visible = 0;
  for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) {
    ASSERT_EQ(op.kind, AFXOpKind::kPicture);
    EXPECT_EQ(op.rect.Size(), CSize(8, 6));
    // A clip equal to its own intersection with the rectangle lies wholly inside it.
    EXPECT_TRUE(CRect::Intersection(op.clip, CRect(0, 0, 20, 10)) == op.clip);
    visible += op.clip.Width() * op.clip.Height();
  }
  // Copies of 8 x 6 over 20 x 10 take 3 columns and 2 rows. The visible parts add up to 20 * 10 =
  // 200, so there is neither gap nor overlap.
  EXPECT_EQ(dc.GetDisplayList().Size(), 6u);
  EXPECT_EQ(visible, 200);
}

TEST(CDCTest, TextMetricsComeFromTheFontHeight) {
  CDC dc;
  dc.SelectObject(CFont("Sans", 16));
  const AFXTextMetrics tm = dc.GetTextMetrics();
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
  EXPECT_EQ(tm.tmExternalLeading, 2);
  // The height of a measured text is tmHeight alone; the 2 pixels of external leading are not part
  // of it.
  EXPECT_EQ(dc.GetTextExtent("Menu").cy, 16);
}

TEST(CDCTest, WiderTextAndBolderFontsMeasureWider) {
  CDC dc;
  const int narrow = dc.GetTextExtent("iii").cx;
  const int wide = dc.GetTextExtent("WWW").cx;
  EXPECT_GT(wide, narrow);
  const int regular = dc.GetTextExtent("Menus").cx;
  dc.SelectObject(CFont().WithWeight(700));
  EXPECT_GT(dc.GetTextExtent("Menus").cx, regular);
  EXPECT_EQ(dc.GetTextExtent("").cx, 0);
  // In UTF-8 "é" takes two bytes, so equal widths show that characters are measured and not bytes.
  EXPECT_EQ(dc.GetTextExtent("é").cx, dc.GetTextExtent("e").cx);
}

class FixedMetrics : public AFXFontMetrics {
 public:
  AFXTextMetrics GetMetrics(const CFont&) const override { return {10, 8, 2, 1, 5, 5}; }
  // Counts bytes, which is the number of characters only for plain ASCII text such as "abcd".
  int GetTextWidth(const CFont&, std::string_view text) const override { return 5 * static_cast<int>(text.size()); }
};

TEST(CDCTest, MeasuresGoThroughTheMetricsInForce) {
  FixedMetrics fixed;
  // The metrics in force are a plain pointer shared by all contexts. The former ones must be put
  // back before `fixed` goes out of scope, or later measurements would use a dead object.
  const AFXFontMetrics* previous = AFXFontMetrics::SetCurrent(&fixed);
  CDC dc;
  EXPECT_EQ(dc.GetTextExtent("abcd"), CSize(20, 10));
  AFXFontMetrics::SetCurrent(previous);
  EXPECT_NE(CDC().GetTextExtent("abcd"), CSize(20, 10));
}

}  // namespace
