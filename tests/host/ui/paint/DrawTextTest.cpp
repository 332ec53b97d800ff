/*
 * Checks how DrawText lays a string out in a rectangle: alignment, wrapping, mnemonics, tabs,
 * clipping and background. The fixture puts metrics of fixed size in force before each test and
 * brings back the former ones afterwards, so the expected positions can be worked out by hand.
 * Those metrics are shared by all contexts, which lets table tests use a fresh CDC for each case,
 * free of earlier operations, and still measure the same way.
 */
#include <gtest/gtest.h>

#include "host/ui/paint/CDC.h"

namespace {

// Every character 6 pixels wide, lines 10 pixels high: positions are easy to state.
class MonoMetrics : public AFXFontMetrics {
 public:
  AFXTextMetrics GetMetrics(const CFont&) const override { return {10, 8, 2, 1, 6, 6}; }
  // The width goes by bytes, so an accented letter counts as 12 pixels. Tests that check positions
  // or widths keep to ASCII text.
  int GetTextWidth(const CFont&, std::string_view text) const override { return 6 * static_cast<int>(text.size()); }
};

class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = AFXFontMetrics::SetCurrent(&metrics_); }
  void TearDown() override { AFXFontMetrics::SetCurrent(previous_); }

  // The pointers lead into the list of dc_. They are to be read before anything more is drawn,
  // since the list may then change under them.
  std::vector<const AFXDisplayOp*> Texts() const {
    std::vector<const AFXDisplayOp*> texts;
    for (const AFXDisplayOp& op : dc_.GetDisplayList().Ops()) {
      if (op.kind == AFXOpKind::kText) texts.push_back(&op);
    }
    return texts;
  }

  // Declared before dc_, so it is destroyed after it; TearDown has already taken it out of force
  // by then.
  MonoMetrics metrics_;
  const AFXFontMetrics* previous_ = nullptr;
  CDC dc_;
};

TEST_F(DrawTextTest, AlignmentPlacesTheLineInTheRectangle) {
  struct Case {
    const char* name;
    unsigned flags;
    CPoint topLeft;  // "abcd" is 24 x 10 in a 100 x 40 rectangle at (10, 20)
  };
  // Centring halves the free space: 10 + (100 - 24) / 2 = 48 across and 20 + (40 - 10) / 2 = 35
  // down. Right and bottom count back from the far edge: 110 - 24 = 86 and 60 - 10 = 50.
  const Case cases[] = {
      {"left", DT_LEFT | DT_SINGLELINE, {10, 20}},
      {"centre", DT_CENTER | DT_SINGLELINE, {48, 20}},
      {"right", DT_RIGHT | DT_SINGLELINE, {86, 20}},
      {"vertical centre", DT_VCENTER | DT_SINGLELINE, {10, 35}},
      {"bottom", DT_BOTTOM | DT_SINGLELINE, {10, 50}},
      {"centre both ways", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {48, 35}},
  };
  for (const Case& c : cases) {
    CDC dc;
    dc.DrawText("abcd", CRect(10, 20, 110, 60), c.flags);
    const AFXDisplayOp* op = dc.GetDisplayList().FindText("abcd");
    ASSERT_NE(op, nullptr) << c.name;
    EXPECT_EQ(op->rect, CRect(c.topLeft, CSize(24, 10))) << c.name;
  }
}

TEST_F(DrawTextTest, TextIsDrawnInTheTextColourAndSelectedFont) {
  dc_.SetTextColor(0x020000FF);
  dc_.SelectObject(CFont("Sans", 12, 700));
  dc_.DrawText("5", CRect(0, 0, 50, 20), DT_RIGHT | DT_SINGLELINE);
  // The colour is matched in its plain form: 0x020000FF loses its high byte, and the low byte that
  // remains is red.
  EXPECT_TRUE(dc_.GetDisplayList().HasText("5", RGB(255, 0, 0), CRect(0, 0, 50, 20)));
  EXPECT_EQ(dc_.GetDisplayList().FindText("5")->font.GetWeight(), 700);
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanksWithinTheWidth) {
  // 60 pixels hold 10 characters.
  const int height = dc_.DrawText("Une salade de saison", CRect(0, 0, 60, 100), DT_WORDBREAK);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // "Une salade" is 10 characters, exactly 60 pixels, so a line that just fits is not broken. The
  // blank at the break belongs to neither line.
  EXPECT_EQ(texts[0]->text, "Une salade");
  EXPECT_EQ(texts[1]->text, "de saison");
  EXPECT_EQ(texts[1]->rect.top, 10);
  EXPECT_EQ(height, 20);
}

TEST_F(DrawTextTest, ATextTallerThanWhatShowsDrawsTheLinesThatShowAndAnswersItsWholeHeight) {
  // Each word on a line of its own, 10 pixels each: six lines, 60 pixels.
  const std::string text = "aa bb cc dd ee ff";
  struct Case {
    const char* name;
    CRect rect;
    unsigned flags;
    CRect clip;  // of the device context
    std::vector<std::string> drawn;
    int shownOnlyHeight;  // of the lines laid out with DT_SHOWNONLY: up to the first below
  };
  // A line that shows only in part is drawn: with 25 pixels, "cc" at 20 to 30 is kept. In the last
  // case the lines start at -15, so "aa" ends at -5 and is skipped, "ee" at 25 still shows, and
  // "ff" at 35 is below the clip. DT_SHOWNONLY then answers 50, as "aa" was laid out though not
  // drawn.
  const Case cases[] = {
      {"clipped to its rectangle", CRect(0, 0, 20, 25), DT_WORDBREAK, CRect(0, 0, 200, 200), {"aa", "bb", "cc"}, 30},
      {"clipped by the context only",
       CRect(0, 0, 20, 25),
       DT_WORDBREAK | DT_NOCLIP,
       CRect(0, 0, 200, 15),
       {"aa", "bb"},
       20},
      {"starting above the top of what shows",
       CRect(0, -15, 20, 200),
       DT_WORDBREAK,
       CRect(0, 0, 200, 30),
       {"bb", "cc", "dd", "ee"},
       50},
  };
  for (const Case& c : cases) {
    // Laying out only what shows draws the same; it answers the height of what it laid out.
    for (const unsigned shownOnly : {0u, static_cast<unsigned>(DT_SHOWNONLY)}) {
      CDC dc;
      dc.IntersectClipRect(c.clip);
      const int height = dc.DrawText(text, c.rect, c.flags | shownOnly);
      std::vector<std::string> drawn;
      for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) {
        if (op.kind == AFXOpKind::kText) drawn.push_back(op.text);
      }
      EXPECT_EQ(drawn, c.drawn) << c.name << (shownOnly ? ", shown only" : "");
      // Without DT_SHOWNONLY the answer is the full 6 * 10 = 60 pixels, however few lines were
      // drawn, so a caller can still size or scroll the text.
      EXPECT_EQ(height, shownOnly ? c.shownOnlyHeight : 60) << c.name;
    }
  }
}

TEST_F(DrawTextTest, WordBreakKeepsLinesAndCutsOverlongWords) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A word of 15 letters is cut after the 10 that fit. A line break in the text is kept, and
  // wrapping starts afresh after it. Where a line wraps, the whole run of blanks goes, so
  // "suivant" does not start with spaces.
  const Case cases[] = {
      {"abc def", {"abc def"}},
      {"abcdefghijklmno", {"abcdefghij", "klmno"}},
      {"un\ndeux trois quatre", {"un", "deux trois", "quatre"}},
      {"mot   suivant", {"mot", "suivant"}},
  };
  for (const Case& c : cases) {
    CDC dc;
    CRect r(0, 0, 60, 200);
    // DT_CALCRECT writes its result into `r`, so the drawing below gets a rectangle of its own.
    // Both passes must break the lines alike, or a box sized by the first would not fit the
    // second.
    dc.DrawText(c.text, r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(r.Height(), 10 * static_cast<int>(c.lines.size())) << c.text;
    dc.DrawText(c.text, CRect(0, 0, 60, 200), DT_WORDBREAK);
    std::vector<std::string> drawn;
    for (const AFXDisplayOp& op : dc.GetDisplayList().Ops()) {
      if (op.kind == AFXOpKind::kText) drawn.push_back(op.text);
    }
    EXPECT_EQ(drawn, c.lines) << c.text;
  }
}

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
  CRect r(5, 5, 65, 5);
  const int height = dc_.DrawText("Une salade de saison", r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_TRUE(dc_.GetDisplayList().Empty());
  EXPECT_EQ(height, 20);
  // With word break the width given is kept as the wrapping limit and only the bottom moves, to 5
  // + 20 = 25. It starts with no height, which does not hinder the measuring.
  EXPECT_EQ(r, CRect(5, 5, 65, 25));
  CRect single(0, 0, 0, 0);
  dc_.DrawText("Notes", single, DT_SINGLELINE | DT_CALCRECT);
  // A single line has no limit to respect, so the empty rectangle also grows in width: 5
  // characters * 6 = 30.
  EXPECT_EQ(single, CRect(0, 0, 30, 10));
}

TEST_F(DrawTextTest, AmpersandMarksTheMnemonicUnlessNoPrefix) {
  struct Case {
    const char* given;
    unsigned flags;
    const char* drawn;
    int mnemonic;
  };
  // The mnemonic is an index in the drawn text, counted in characters: in "Sé&lection" it is 2,
  // although "é" takes two bytes. A doubled ampersand draws one and marks nothing, and one at the
  // very end is dropped. -1 means no mnemonic.
  const Case cases[] = {
      {"&Couper", DT_SINGLELINE, "Couper", 0},
      {"Co&pier", DT_SINGLELINE, "Copier", 2},
      {"Sel && poivre", DT_SINGLELINE, "Sel & poivre", -1},
      {"Sé&lection", DT_SINGLELINE, "Sélection", 2},
      {"fin&", DT_SINGLELINE, "fin", -1},
      {"&Couper", DT_SINGLELINE | DT_NOPREFIX, "&Couper", -1},
      {"Sel && poivre", DT_SINGLELINE | DT_NOPREFIX, "Sel && poivre", -1},
  };
  for (const Case& c : cases) {
    CDC dc;
    dc.DrawText(c.given, CRect(0, 0, 200, 20), c.flags);
    const AFXDisplayOp* op = dc.GetDisplayList().FindText(c.drawn);
    ASSERT_NE(op, nullptr) << c.given << " drew " << dc.GetDisplayList().DescribeTexts();
    EXPECT_EQ(op->mnemonic, c.mnemonic) << c.given;
  }
}

TEST_F(DrawTextTest, ExpandTabsAdvancesToTheNextTabStop) {
  dc_.DrawText("ab\tc", CRect(0, 0, 200, 20), DT_SINGLELINE | DT_EXPANDTABS);
  // Tab stops are 8 characters apart: after "ab" the tab becomes 6 blanks. Without DT_EXPANDTABS
  // it becomes a single blank, as checked next.
  EXPECT_NE(dc_.GetDisplayList().FindText("ab      c"), nullptr) << dc_.GetDisplayList().DescribeTexts();
  CDC plain;
  plain.DrawText("ab\tc", CRect(0, 0, 200, 20), DT_SINGLELINE);
  EXPECT_NE(plain.GetDisplayList().FindText("ab c"), nullptr);
}

TEST_F(DrawTextTest, SingleLineIgnoresLineBreaks) {
  dc_.DrawText("un\ndeux", CRect(0, 0, 200, 20), DT_SINGLELINE);
  EXPECT_EQ(Texts().size(), 1u);
  // The line break is drawn as a blank, so the two words do not run together.
  EXPECT_NE(dc_.GetDisplayList().FindText("un deux"), nullptr);
}

TEST_F(DrawTextTest, TextIsClippedToItsRectangleUnlessNoClip) {
  dc_.DrawText("abcdefghij", CRect(0, 0, 30, 10), DT_SINGLELINE);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->clip, CRect(0, 0, 30, 10));
  // The rectangle keeps the whole 60 pixels of text; only the clip is cut to the 30 allowed. With
  // DT_NOCLIP the clip is as wide as the text itself.
  EXPECT_EQ(Texts()[0]->rect, CRect(0, 0, 60, 10));
  CDC unclipped;
  unclipped.DrawText("abcdefghij", CRect(0, 0, 30, 10), DT_SINGLELINE | DT_NOCLIP);
  EXPECT_EQ(unclipped.GetDisplayList().FindText("abcdefghij")->clip, CRect(0, 0, 60, 10));
}

TEST_F(DrawTextTest, OpaqueBackgroundFillsBehindTheTextTransparentDoesNot) {
  dc_.SetBkColor(RGB(1, 2, 3));
  dc_.SetBkMode(OPAQUE);
  dc_.DrawText("ab", CRect(0, 0, 100, 10), DT_SINGLELINE);
  ASSERT_EQ(dc_.GetDisplayList().FindFills(RGB(1, 2, 3)).size(), 1u);
  // The background covers the 2 * 6 = 12 pixels of the text and not the 100 of the rectangle.
  EXPECT_EQ(dc_.GetDisplayList().FindFills(RGB(1, 2, 3))[0]->rect, CRect(0, 0, 12, 10));
  CDC clear;
  clear.SetBkColor(RGB(1, 2, 3));
  // The answer is the former mode, which shows that a new context starts opaque. Without this call
  // the last check would find a fill.
  EXPECT_EQ(clear.SetBkMode(TRANSPARENT), OPAQUE);
  clear.DrawText("ab", CRect(0, 0, 100, 10), DT_SINGLELINE);
  EXPECT_TRUE(clear.GetDisplayList().FindFills(RGB(1, 2, 3)).empty());
}

TEST_F(DrawTextTest, TextCrossingAnExcludedRectangleShowsOnlyOutsideIt) {
  dc_.SetBkMode(TRANSPARENT);
  // The hole is as high as the line and covers "ab", 2 * 6 = 12 pixels. What is left of the text
  // is one piece, from 12 to 24, and so one operation.
  dc_.ExcludeClipRect(CRect(0, 0, 12, 10));
  dc_.DrawText("abcd", CRect(0, 0, 100, 10), DT_SINGLELINE);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->clip, CRect(12, 0, 24, 10));
}

}  // namespace
