/*
 * Ties edges of controls to the window or to each other and checks where the layout puts them.
 * AttachEdge and the fixed sizes only describe the wish; RecalcLayout or a change of the window's
 * size applies it. Positions are compared in the window's client coordinates. The cases cover
 * chains of ties, resizing, partly constrained controls and an anchor that is destroyed.
 */
#include "host/ui/templates/AFXLayoutWindow.h"

#include <gtest/gtest.h>

#include "tests/host/ui/controls/RecordingParent.h"

namespace {

class LaidOut : public AFXLayoutWindow<RecordingParent> {};

// Window rectangles are in screen coordinates, so they are moved into the parent's before
// comparing.
CRect PlaceOf(CWnd& parent, CWnd* control) {
  CRect r = control->GetWindowRect();
  parent.ScreenToClient(&r);
  return r;
}

// The header, table and notes of an editor: the header along the top, the notes along the
// bottom with a fixed height, the table between them, a picture fixed at the top right.
struct Editor {
  // Declared before the controls because members are initialised in order and the initialisers
  // below call Add on it.
  LaidOut window;
  CWnd* title = window.Add<CWnd>(9217, 0, CRect(40, 7, 200, 21));
  CWnd* picture = window.Add<CWnd>(9220, 0, CRect(300, 7, 380, 35));
  CWnd* table = window.Add<CWnd>(1, 0, CRect(0, 40, 10, 50));
  CWnd* notes = window.Add<CWnd>(9241, 0, CRect(0, 200, 10, 210));

  Editor() {
    window.AttachEdge(title, AFXEdge::kLeft, nullptr, AFXEdge::kLeft, 40);
    // The picture's own ties come later, so the result must not depend on the order in which ties
    // are added.
    window.AttachEdge(title, AFXEdge::kRight, picture, AFXEdge::kLeft, -18);
    window.AttachEdge(title, AFXEdge::kTop, nullptr, AFXEdge::kTop, 5);
    window.SetFixedHeight(title, 14);
    window.AttachEdge(picture, AFXEdge::kRight, nullptr, AFXEdge::kRight, -5);
    // With the right edge tied, the fixed width gives the left one: in a window 400 wide, 395 - 80
    // = 315.
    window.SetFixedWidth(picture, 80);
    window.AttachEdge(picture, AFXEdge::kTop, nullptr, AFXEdge::kTop, 5);
    window.SetFixedHeight(picture, 28);
    window.AttachEdge(table, AFXEdge::kLeft, nullptr, AFXEdge::kLeft, 5);
    window.AttachEdge(table, AFXEdge::kRight, nullptr, AFXEdge::kRight, -5);
    window.AttachEdge(table, AFXEdge::kTop, picture, AFXEdge::kBottom, 5);
    // The table has no fixed height; it takes what is left between picture and notes.
    window.AttachEdge(table, AFXEdge::kBottom, notes, AFXEdge::kTop, -5);
    window.AttachEdge(notes, AFXEdge::kLeft, nullptr, AFXEdge::kLeft, 5);
    window.AttachEdge(notes, AFXEdge::kRight, nullptr, AFXEdge::kRight, -5);
    window.AttachEdge(notes, AFXEdge::kBottom, nullptr, AFXEdge::kBottom, -5);
    window.SetFixedHeight(notes, 80);
    window.RecalcLayout();
  }
};

TEST(LayoutWindowTest, ConstraintsPlaceTheControlsInTheWindow) {
  Editor e;  // 400 x 300
  EXPECT_EQ(PlaceOf(e.window, e.picture), CRect(315, 5, 395, 33));
  // The right edge is the picture's left less the gap, 315 - 18 = 297.
  EXPECT_EQ(PlaceOf(e.window, e.title), CRect(40, 5, 297, 19));
  EXPECT_EQ(PlaceOf(e.window, e.notes), CRect(5, 215, 395, 295));
  // From the picture's bottom, 33 + 5 = 38, to the notes' top, 215 - 5 = 210.
  EXPECT_EQ(PlaceOf(e.window, e.table), CRect(5, 38, 395, 210));
}

TEST(LayoutWindowTest, ConstraintsAreKeptAsTheWindowChangesSize) {
  struct Case {
    CSize size;
    CRect table;
    CRect notes;
    CRect title;
  };
  // At 600 x 500 the title ends at 600 - 5 - 80 - 18 = 497, and the table at 500 - 5 - 80 - 5 =
  // 410. Its top stays at 38 because nothing above it depends on the window's size.
  const Case cases[] = {
      {{600, 500}, {5, 38, 595, 410}, {5, 415, 595, 495}, {40, 5, 497, 19}},
      {{300, 200}, {5, 38, 295, 110}, {5, 115, 295, 195}, {40, 5, 197, 19}},
  };
  for (const Case& c : cases) {
    Editor e;
    // No call to RecalcLayout: the change of size alone must bring the layout up to date.
    e.window.MoveWindow(CRect(CPoint(0, 0), c.size));
    EXPECT_EQ(PlaceOf(e.window, e.table), c.table) << c.size.cx;
    EXPECT_EQ(PlaceOf(e.window, e.notes), c.notes) << c.size.cx;
    EXPECT_EQ(PlaceOf(e.window, e.title), c.title) << c.size.cx;
  }
}

TEST(LayoutWindowTest, OneTieKeepsTheSizeAndAnUnconstrainedControlStays) {
  LaidOut window;
  CWnd* button = window.Add<CWnd>(1, 0, CRect(10, 10, 60, 30));
  CWnd* free = window.Add<CWnd>(2, 0, CRect(100, 100, 120, 120));
  // One tie per axis moves the control without stretching it: the right edge goes to 200 - 3 =
  // 197, and the width of 50 puts the left at 147.
  window.AttachEdge(button, AFXEdge::kRight, nullptr, AFXEdge::kRight, -3);
  window.AttachEdge(button, AFXEdge::kBottom, nullptr, AFXEdge::kBottom, -3);
  window.MoveWindow(CRect(0, 0, 200, 100));
  EXPECT_EQ(PlaceOf(window, button), CRect(147, 77, 197, 97));
  EXPECT_EQ(PlaceOf(window, free), CRect(100, 100, 120, 120));
  // Once its ties are removed, the control stays where the last layout left it and does not go
  // back to its first place.
  window.RemoveConstraints(button);
  window.MoveWindow(CRect(0, 0, 300, 300));
  EXPECT_EQ(PlaceOf(window, button), CRect(147, 77, 197, 97));
}

TEST(LayoutWindowTest, TiesToAControlThatWentAreIgnored) {
  LaidOut window;
  CWnd* anchor = window.Add<CWnd>(1, 0, CRect(10, 10, 60, 30));
  CWnd* label = window.Add<CWnd>(2, 0, CRect(0, 0, 40, 20));
  window.AttachEdge(label, AFXEdge::kLeft, anchor, AFXEdge::kRight, 5);
  window.RecalcLayout();
  // The anchor's right edge at 60 plus 5.
  EXPECT_EQ(PlaceOf(window, label).left, 65);
  anchor->DestroyWindow();
  window.MoveWindow(CRect(0, 0, 250, 250));
  // With the anchor gone the label keeps its last place, 65, and its width of 40. The layout must
  // not reach for the destroyed window.
  EXPECT_EQ(PlaceOf(window, label), CRect(65, 0, 105, 20));
}

}  // namespace
