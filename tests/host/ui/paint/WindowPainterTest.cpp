/*
 * Paints small window trees and compares the recorded fills, with their order and rectangles,
 * against the expected ones. Each window fills itself with a colour of its own, so a fill tells
 * which window made it. The second test goes through the installed painter instead of a snapshot.
 */
#include "host/ui/paint/AFXWindowPainter.h"

#include <gtest/gtest.h>

#include "host/ui/AFXDialogUnits.h"
#include "host/ui/paint/CDC.h"

namespace {

// A window that fills itself with its own colour.
class Filled : public CWnd {
 public:
  explicit Filled(COLORREF color) : color_(color) {}

 protected:
  // Far larger than the test windows, so the recorded rectangle shows the clip the painter set and
  // not the size asked for here.
  void OnPaint(CDC& dc) override { dc.FillSolidRect(CRect(-100, -100, 1000, 1000), color_); }

 private:
  COLORREF color_;
};

constexpr COLORREF kParent = RGB(1, 1, 1), kFirst = RGB(2, 2, 2), kSecond = RGB(3, 3, 3), kInner = RGB(4, 4, 4);

TEST(WindowPainterTest, ChildrenPaintOverTheirParentInTheirPlaceAndTheFirstOnTop) {
  Filled parent(kParent);
  parent.CreateEx(AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 100, 80), 0});
  CWnd* first = parent.CreateChild(std::make_unique<Filled>(kFirst), AFXCreateParams{"", "", WS_VISIBLE, CRect(10, 10, 50, 50), 1});
  parent.CreateChild(std::make_unique<Filled>(kSecond), AFXCreateParams{"", "", WS_VISIBLE, CRect(30, 30, 90, 70), 2});
  first->CreateChild(std::make_unique<Filled>(kInner), AFXCreateParams{"", "", WS_VISIBLE, CRect(5, 5, 15, 15), 3});
  // Without WS_VISIBLE; it covers the whole parent, so it would add a fifth fill if it were
  // painted.
  parent.CreateChild(std::make_unique<Filled>(RGB(9, 9, 9)), AFXCreateParams{"", "", 0, CRect(0, 0, 100, 80), 4});

  const AFXDisplayList list = AFXWindowPainter::Snapshot(parent);
  std::vector<std::pair<COLORREF, CRect>> fills;
  for (const AFXDisplayOp& op : list.Ops()) fills.emplace_back(op.color, op.rect);
  // The two children overlap between 30 and 50, where the order decides which one is seen. The
  // inner window lies at 5 in a parent at 10, so it starts at 15 and ends at 25.
  const std::vector<std::pair<COLORREF, CRect>> expected = {
      {kParent, CRect(0, 0, 100, 80)},
      {kSecond, CRect(30, 30, 90, 70)},   // the later child first, under the earlier one
      {kFirst, CRect(10, 10, 50, 50)},
      {kInner, CRect(15, 15, 25, 25)},    // in its parent's coordinates, clipped to itself
  };
  EXPECT_EQ(fills, expected);  // the hidden child paints nothing
}

TEST(WindowPainterTest, InstalledPainterKeepsEachWindowsLastPaintAndMeasuresDialogUnits) {
  AFXWindowPainter& painter = AFXWindowPainter::Install();
  Filled window(kParent);
  window.CreateEx(AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 20, 20), 0});
  window.Invalidate();
  // Paints at once, without a message loop, and leaves the window valid.
  window.UpdateWindow();
  ASSERT_NE(painter.GetLastPaint(window), nullptr);
  EXPECT_EQ(painter.GetLastPaint(window)->Size(), 1u);
  EXPECT_FALSE(window.IsInvalid());
  // An 8-point dialog font: lines of 13 pixels, letters about 7 pixels wide.
  EXPECT_EQ(AFXDialogUnits::GetBaseUnits("MS Shell Dlg", 8), CSize(7, 13));
  // Painter and measure are set through static calls and would outlast this test, so both are
  // taken out again.
  AFXPainter::Set(nullptr);
  AFXDialogUnits::SetMeasure(nullptr);
}

}  // namespace
