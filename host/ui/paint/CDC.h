#pragma once
// A device context: the GDI-like drawing surface that windows paint into. It draws nothing
// itself; every operation is recorded, clipped and in device pixels, in its display list,
// which the renderers turn into pictures and the tests read.
//
// Coordinates given to the drawing operations are logical: device = logical + the window
// origin offset (SetViewportOrg / OffsetViewportOrg). The clip region is in device pixels.
#include <string_view>
#include <vector>

#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"
#include "host/ui/CSize.h"
#include "host/ui/paint/AFXClipRegion.h"
#include "host/ui/paint/AFXColor.h"
#include "host/ui/paint/AFXDisplayList.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/AFXImage.h"
#include "host/ui/paint/AFXTextMetrics.h"
#include "host/ui/paint/CBrush.h"
#include "host/ui/paint/CFont.h"
#include "host/ui/paint/CPen.h"

// DrawText flags. Horizontal alignment is left unless centre or right is given; vertical
// centring and bottom alignment place the whole block of lines in the rectangle.
enum AFXDrawTextFlags : unsigned {
  DT_LEFT = 0x0000,
  DT_TOP = 0x0000,
  DT_CENTER = 0x0001,
  DT_RIGHT = 0x0002,
  DT_VCENTER = 0x0004,
  DT_BOTTOM = 0x0008,
  DT_WORDBREAK = 0x0010,   // wrap at blanks (a word wider than the rectangle is cut)
  DT_SINGLELINE = 0x0020,  // line breaks do not start new lines
  DT_EXPANDTABS = 0x0040,  // tabs advance to the next multiple of eight characters
  DT_NOCLIP = 0x0100,      // the text may show outside the rectangle
  DT_CALCRECT = 0x0400,    // measure only: the rectangle gets the size of the text
  DT_NOPREFIX = 0x0800,    // '&' is a plain character (otherwise "&x" underlines x, "&&" is '&')
  // Drawing only: the lines below what can show are not laid out, and the answer is the
  // height of those that were (for callers that do not need the whole height).
  DT_SHOWNONLY = 0x1000,
};

enum AFXBkMode : int {
  TRANSPARENT = 1,
  OPAQUE = 2,
};

class CDC {
 public:
  // A surface of `bounds` (device pixels), open to painting everywhere in it.
  explicit CDC(const CRect& bounds = CRect(0, 0, 4096, 4096));

  // --- what was painted
  const AFXDisplayList& GetDisplayList() const { return list_; }
  AFXDisplayList TakeDisplayList();
  const CRect& GetBounds() const { return bounds_; }

  // --- state
  COLORREF SetTextColor(COLORREF color);  // returns the previous one
  COLORREF GetTextColor() const { return textColor_; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return bkColor_; }
  int SetBkMode(int mode);  // TRANSPARENT or OPAQUE; returns the previous mode
  int GetBkMode() const { return bkMode_; }

  // Selecting an object returns the one it replaces, to be selected again afterwards.
  // A null pointer selects nothing and returns the current object.
  CPen SelectObject(const CPen& pen);
  CPen SelectObject(const CPen* pen);
  CBrush SelectObject(const CBrush& brush);
  CBrush SelectObject(const CBrush* brush);
  CFont SelectObject(const CFont& font);
  CFont SelectObject(const CFont* font);
  const CPen& GetCurrentPen() const { return pen_; }
  const CBrush& GetCurrentBrush() const { return brush_; }
  const CFont& GetCurrentFont() const { return font_; }

  // The window origin offset: logical (0, 0) lands on device `origin`.
  CPoint SetViewportOrg(CPoint origin);
  CPoint SetViewportOrg(int x, int y) { return SetViewportOrg(CPoint(x, y)); }
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const { return origin_; }

  // Clipping (logical rectangles). Excluding keeps the rectangle free of later painting.
  void ExcludeClipRect(const CRect& rect);
  void IntersectClipRect(const CRect& rect);
  // The bounding box of the open region, in logical pixels.
  CRect GetClipBox() const;

  // Saves origin, clip region, selected objects and colours; RestoreDC(-1) brings back the
  // last saved state, RestoreDC(n) the state saved by the call that returned n.
  int SaveDC();
  bool RestoreDC(int saved);

  // --- fills and frames
  void FillRect(const CRect& rect, const CBrush& brush);
  void FillRect(const CRect& rect, const CBrush* brush);
  void FillSolidRect(const CRect& rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  // Fills with the selected brush.
  void PatBlt(int x, int y, int width, int height);
  // A one-pixel frame just inside `rect`, painted with `brush`.
  void FrameRect(const CRect& rect, const CBrush& brush);
  void FrameRect(const CRect& rect, const CBrush* brush);
  // A one-pixel three-dimensional frame inside `rect`: top and left edges in `topLeft`,
  // bottom and right edges in `bottomRight` (raised: light then dark; sunken: reversed).
  void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  // The frame in the selected pen and the inside in the selected brush.
  void Rectangle(const CRect& rect);

  // --- lines, with the selected pen; the end point is not drawn
  CPoint MoveTo(CPoint point);  // returns the previous position
  CPoint MoveTo(int x, int y) { return MoveTo(CPoint(x, y)); }
  void LineTo(CPoint point);
  void LineTo(int x, int y) { LineTo(CPoint(x, y)); }
  CPoint GetCurrentPosition() const { return position_; }

  // --- text, in the selected font and text colour (UTF-8)
  // Draws `text` in `rect` as `flags` say; returns the height of the text. With DT_CALCRECT
  // nothing is drawn and `rect` becomes the box of the text (same left and top).
  int DrawText(std::string_view text, CRect& rect, unsigned flags);
  int DrawText(std::string_view text, const CRect& rect, unsigned flags);
  // One line at (x, y) (the top left of the line), no mnemonics.
  void TextOut(int x, int y, std::string_view text);
  // Width and line height of `text` on one line (tabs and line breaks count as blanks).
  CSize GetTextExtent(std::string_view text) const;
  AFXTextMetrics GetTextMetrics() const;
  void GetTextMetrics(AFXTextMetrics* metrics) const { *metrics = GetTextMetrics(); }

  // --- pictures
  // The whole picture with its top left at `at`.
  void DrawImage(const AFXImagePtr& image, CPoint at);
  // The whole picture scaled to fill `rect`.
  void DrawImage(const AFXImagePtr& image, const CRect& rect);
  // Copies of the picture side by side from the top left of `rect`, cut at its edges.
  void TileImage(const AFXImagePtr& image, const CRect& rect);

 private:
  struct State {
    CPoint origin;
    AFXClipRegion clip;
    CPen pen;
    CBrush brush;
    CFont font;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = OPAQUE;
  };

  CRect ToDevice(const CRect& r) const;
  CPoint ToDevice(CPoint p) const;
  void AddFill(const CRect& deviceRect, const CBrush& brush);
  void AddClipped(AFXDisplayOp op, const CRect& deviceClip);
  // One line of text `width` pixels wide in the current font, whose metrics are `tm`;
  // `mnemonic` is the byte offset of the underlined character (-1: none).
  void AddTextLine(std::string_view text, int width, int mnemonic, const AFXTextMetrics& tm, CPoint deviceTopLeft,
                   const CRect* deviceClip);

  CRect bounds_;
  AFXDisplayList list_;
  CPoint origin_;
  AFXClipRegion clip_;
  CPen pen_;
  CBrush brush_;
  CFont font_;
  COLORREF textColor_ = RGB(0, 0, 0);
  COLORREF bkColor_ = RGB(255, 255, 255);
  int bkMode_ = OPAQUE;
  CPoint position_;
  // The saved states are the first savedCount_ of saved_.
  std::vector<State> saved_;
  std::size_t savedCount_ = 0;
};
