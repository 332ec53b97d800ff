/*
 * Records drawing calls on a CDC, renders its display list to SVG and searches the resulting text
 * for the expected elements. The list carries colours, clips and pictures from the drawing side to
 * the renderer, so each test covers both. Ids in the SVG are numbered from 0 for each kind, which
 * lets the tests name them exactly.
 */
#include "host/ui/paint/AFXSvgRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/ui/paint/CDC.h"

namespace {

TEST(SvgRendererTest, EscapeMakesTextSafeForXml) {
  struct Case {
    std::string given;
    std::string escaped;
  };
  // Markup characters become entities, the control bytes 01 and 7F are dropped while the tab
  // stays, and bytes that are not valid UTF-8 become U+FFFD (EF BF BD). The literals are split
  // because a hex escape takes every hex digit after it: "\x01b" would be a single character.
  const Case cases[] = {
      {"Sel & poivre", "Sel &amp; poivre"},
      {"<script>", "&lt;script&gt;"},
      {"dit \"oui\" l'an", "dit &quot;oui&quot; l&apos;an"},
      {"Goûter", "Goûter"},
      {std::string("a\x01" "b\x7f" "c", 5), "abc"},
      {"tab\there", "tab\there"},
      {std::string("bad\xff" "byte"), "bad\xEF\xBF\xBD" "byte"},
      {std::string("cut\xC3"), "cut\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(AFXSvgRenderer::Escape(c.given), c.escaped) << c.given;
}

TEST(SvgRendererTest, DrawnTextAppearsEscapedAtItsBaseline) {
  CDC dc;
  dc.SetBkMode(TRANSPARENT);
  // Three different bytes, so swapped red and blue would show in the fill.
  dc.SetTextColor(RGB(0x12, 0x34, 0x56));
  dc.TextOut(10, 20, "Pâtes & <sauce>");
  const std::string svg = AFXSvgRenderer(CSize(200, 100)).Render(dc.GetDisplayList());
  EXPECT_NE(svg.find(">Pâtes &amp; &lt;sauce&gt;</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"#123456\""), std::string::npos);
  // TextOut is given the top of the text, but an SVG y is the baseline, hence the added ascent.
  const int baseline = 20 + dc.GetTextMetrics().tmAscent;
  EXPECT_NE(svg.find("y=\"" + std::to_string(baseline) + "\""), std::string::npos);
  EXPECT_EQ(svg.find("<sauce>"), std::string::npos);
}

TEST(SvgRendererTest, FillsPatternsAndClipsBecomeSvgElements) {
  CDC dc(CRect(0, 0, 100, 100));
  dc.FillSolidRect(CRect(1, 2, 11, 22), RGB(255, 0, 0));
  dc.SetTextColor(RGB(0, 0, 0));
  dc.FillRect(CRect(0, 50, 100, 51), CBrush::FromPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
  dc.SetBkMode(TRANSPARENT);
  // Ten pixels are too narrow for the word, so the text needs a clip.
  dc.DrawText("tronqué", CRect(0, 60, 10, 80), DT_SINGLELINE);
  const std::string svg = AFXSvgRenderer(CSize(100, 100)).Render(dc.GetDisplayList());
  EXPECT_NE(svg.find("<rect x=\"1\" y=\"2\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<pattern id=\"p0\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"url(#p0)\""), std::string::npos);
  EXPECT_NE(svg.find("<clipPath id=\"c0\"><rect x=\"0\" y=\"60\" width=\"10\""), std::string::npos);
  EXPECT_NE(svg.find("clip-path=\"url(#c0)\""), std::string::npos);
  // "</svg>" and its newline are 7 characters, so nothing may follow the closing tag.
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(SvgRendererTest, PicturesAreEmbeddedAsTheyCameScaledAndClippedInPlace) {
  auto image = std::make_shared<AFXImage>();
  image->width = 40;
  image->height = 20;
  // Not a real JPEG: the renderer has to pass the bytes on without decoding them. In base64, 01 02
  // 03 is AQID.
  image->encoded = {1, 2, 3};
  image->format = AFXImage::Format::kJpeg;
  CDC dc(CRect(0, 0, 100, 100));
  dc.IntersectClipRect(CRect(0, 0, 15, 100));
  // 40 x 20 pixels drawn into 10 x 5 gives the scale of 0.25, and the clip at x = 15 cuts the
  // picture in half.
  dc.DrawImage(image, CRect(10, 10, 20, 15));
  const std::string svg = AFXSvgRenderer(CSize(100, 100)).Render(dc.GetDisplayList());
  // The clip stays where the window put it; only the picture moves and shrinks.
  EXPECT_NE(svg.find("<g clip-path=\"url(#c0)\"><use xlink:href=\"#i0\" transform=\"translate(10,10) scale(0.25,0.25)\"/></g>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("xlink:href=\"data:image/jpeg;base64,AQID\""), std::string::npos) << "embedded as it came";
}

TEST(SvgRendererTest, PicturesSharingADocumentKeepTheirIdsApartAndMayHaveNoGround) {
  CDC dc(CRect(0, 0, 100, 100));
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText("tronqué", CRect(0, 60, 10, 80), DT_SINGLELINE);
  // Without a ground colour the renderer must leave out the full-size rectangle, which the last
  // check looks for by its height of 100%.
  AFXSvgRenderer renderer(CSize(100, 100), std::nullopt);
  renderer.SetIdPrefix("w7-");
  const std::string svg = renderer.Render(dc.GetDisplayList());
  EXPECT_NE(svg.find("<clipPath id=\"w7-c0\">"), std::string::npos) << svg;
  EXPECT_NE(svg.find("clip-path=\"url(#w7-c0)\""), std::string::npos);
  EXPECT_EQ(svg.find("height=\"100%\""), std::string::npos) << "no ground under the drawing";
}

TEST(SvgRendererTest, MnemonicIsUnderlined) {
  CDC dc;
  // Without DT_NOPREFIX the ampersand is not drawn but marks the next letter.
  dc.DrawText("&Couper", CRect(0, 0, 100, 20), DT_SINGLELINE);
  const std::string svg = AFXSvgRenderer(CSize(100, 20)).Render(dc.GetDisplayList());
  EXPECT_NE(svg.find("<tspan text-decoration=\"underline\">C</tspan>ouper"), std::string::npos) << svg;
}

}  // namespace
