#include "host/ui/paint/CDC.h"

#include <algorithm>
#include <utility>

#include "host/ui/text/RZText.h"

namespace {

constexpr int kTabStop = 8;  // characters between tab stops

// A line to draw: its characters with the mnemonic marks removed, and the byte offset of
// the underlined character (-1: none).
struct TextLine {
  std::string text;
  int mnemonic = -1;
};

// Tabs become blanks: up to the next tab stop with DT_EXPANDTABS, else one blank.
std::string ExpandTabs(std::string_view line, bool expand) {
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      const std::size_t blanks = expand ? kTabStop - column % kTabStop : 1;
      out.append(blanks, ' ');
      column += blanks;
    } else {
      out += c;
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
    }
  }
  return out;
}

// "&x" marks x as the mnemonic (the last mark wins), "&&" is a literal '&', a final '&' is
// dropped.
TextLine StripPrefixes(std::string_view line) {
  TextLine out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '&') {
      out.text += line[i];
      continue;
    }
    if (i + 1 >= line.size()) break;
    if (line[i + 1] == '&') {
      out.text += '&';
    } else {
      out.mnemonic = static_cast<int>(out.text.size());
    }
    if (line[i + 1] == '&') ++i;
  }
  return out;
}

// The logical lines of `text`: split at line breaks unless single-line (then a break is a
// blank), tabs expanded, mnemonics taken out unless DT_NOPREFIX.
std::vector<TextLine> SplitLines(std::string_view text, unsigned flags) {
  std::vector<std::string> raw(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (flags & DT_SINGLELINE) {
        raw.back() += ' ';
      } else {
        raw.emplace_back();
      }
    } else {
      raw.back() += c;
    }
  }
  std::vector<TextLine> lines;
  for (const std::string& line : raw) {
    const std::string expanded = ExpandTabs(line, flags & DT_EXPANDTABS);
    lines.push_back((flags & DT_NOPREFIX) ? TextLine{expanded, -1} : StripPrefixes(expanded));
  }
  return lines;
}

// The part [begin, end) of `line` as a line of its own.
TextLine Piece(const TextLine& line, std::size_t begin, std::size_t end) {
  TextLine out{line.text.substr(begin, end - begin), -1};
  if (line.mnemonic >= static_cast<int>(begin) && line.mnemonic < static_cast<int>(end)) {
    out.mnemonic = line.mnemonic - static_cast<int>(begin);
  }
  return out;
}

std::size_t NextCharEnd(const std::string& s, std::size_t at) {
  return at + RZCharOffset(std::string_view(s).substr(at), 1);
}

// Wraps `line` to `width` pixels: breaks after blanks, blanks at a break dropped; a word
// wider than the line is cut between characters (at least one character per line).
void WrapLine(const TextLine& line, int width, const CFont& font, std::vector<TextLine>& out) {
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  const std::string& s = line.text;
  auto widthOf = [&](std::size_t b, std::size_t e) { return metrics.GetTextWidth(font, std::string_view(s).substr(b, e - b)); };
  std::size_t begin = 0;
  if (s.empty()) {
    out.push_back(line);
    return;
  }
  while (begin < s.size()) {
    // The end of the longest run of whole words from `begin` that fits.
    std::size_t fit = begin;
    std::size_t pos = begin;
    while (pos < s.size()) {
      std::size_t wordEnd = pos;
      while (wordEnd < s.size() && s[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < s.size() && s[wordEnd] != ' ') ++wordEnd;
      if (widthOf(begin, wordEnd) > width) break;
      fit = pos = wordEnd;
    }
    if (fit == begin) {
      // Not even the first word fits: cut it between characters.
      while (fit < s.size() && s[fit] == ' ') ++fit;
      std::size_t cut = NextCharEnd(s, fit);
      while (cut < s.size() && s[cut] != ' ' && widthOf(begin, NextCharEnd(s, cut)) <= width) cut = NextCharEnd(s, cut);
      fit = cut;
    }
    std::size_t shown = fit;
    while (shown > begin && s[shown - 1] == ' ') --shown;
    out.push_back(Piece(line, begin, shown));
    begin = fit;
    while (begin < s.size() && s[begin] == ' ') ++begin;
  }
}

}  // namespace

CDC::CDC(const CRect& bounds) : bounds_(bounds), clip_(bounds) {}

AFXDisplayList CDC::TakeDisplayList() { return std::exchange(list_, AFXDisplayList()); }

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }
int CDC::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }

CPen CDC::SelectObject(const CPen& pen) { return std::exchange(pen_, pen); }
CPen CDC::SelectObject(const CPen* pen) { return pen ? SelectObject(*pen) : pen_; }
CBrush CDC::SelectObject(const CBrush& brush) { return std::exchange(brush_, brush); }
CBrush CDC::SelectObject(const CBrush* brush) { return brush ? SelectObject(*brush) : brush_; }
CFont CDC::SelectObject(const CFont& font) { return std::exchange(font_, font); }
CFont CDC::SelectObject(const CFont* font) { return font ? SelectObject(*font) : font_; }

CPoint CDC::SetViewportOrg(CPoint origin) { return std::exchange(origin_, origin); }
CPoint CDC::OffsetViewportOrg(int dx, int dy) { return SetViewportOrg(origin_ + CPoint(dx, dy)); }

CRect CDC::ToDevice(const CRect& r) const {
  CRect d = r;
  d.OffsetRect(origin_.x, origin_.y);
  return d;
}

CPoint CDC::ToDevice(CPoint p) const { return p + origin_; }

void CDC::ExcludeClipRect(const CRect& rect) { clip_.Exclude(ToDevice(rect)); }
void CDC::IntersectClipRect(const CRect& rect) { clip_.Intersect(ToDevice(rect)); }

CRect CDC::GetClipBox() const {
  CRect box = clip_.GetBox();
  box.OffsetRect(-origin_.x, -origin_.y);
  return box;
}

int CDC::SaveDC() {
  saved_.push_back(State{origin_, clip_, pen_, brush_, font_, textColor_, bkColor_, bkMode_});
  return static_cast<int>(saved_.size());
}

bool CDC::RestoreDC(int saved) {
  const int count = static_cast<int>(saved_.size());
  const int index = saved < 0 ? count + saved : saved - 1;
  if (index < 0 || index >= count) return false;
  State& s = saved_[static_cast<std::size_t>(index)];
  origin_ = s.origin;
  clip_ = std::move(s.clip);
  pen_ = s.pen;
  brush_ = s.brush;
  font_ = s.font;
  textColor_ = s.textColor;
  bkColor_ = s.bkColor;
  bkMode_ = s.bkMode;
  saved_.resize(static_cast<std::size_t>(index));
  return true;
}

void CDC::AddFill(const CRect& deviceRect, const CBrush& brush) {
  if (brush.GetKind() == CBrush::Kind::kHollow) return;
  for (const CRect& piece : clip_.Clip(deviceRect)) {
    AFXDisplayOp op;
    op.kind = AFXOpKind::kFill;
    op.rect = op.clip = piece;
    if (brush.GetKind() == CBrush::Kind::kPattern) {
      op.pattern = brush.GetPattern();
      op.color = AFXResolveColor(textColor_);
      op.back = AFXResolveColor(bkColor_);
    } else {
      op.color = AFXResolveColor(brush.GetColor());
    }
    list_.Add(std::move(op));
  }
}

void CDC::AddClipped(AFXDisplayOp op, const CRect& deviceClip) {
  for (const CRect& piece : clip_.Clip(deviceClip)) {
    AFXDisplayOp copy = op;
    copy.clip = piece;
    list_.Add(std::move(copy));
  }
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) { AddFill(ToDevice(rect), brush); }
void CDC::FillRect(const CRect& rect, const CBrush* brush) { FillRect(rect, brush ? *brush : brush_); }
void CDC::FillSolidRect(const CRect& rect, COLORREF color) { AddFill(ToDevice(rect), CBrush(color)); }
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}
void CDC::PatBlt(int x, int y, int width, int height) { FillRect(CRect(x, y, x + width, y + height), brush_); }

void CDC::FrameRect(const CRect& rect, const CBrush& brush) {
  if (rect.IsRectEmpty()) return;
  const CRect& r = rect;
  FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
  if (r.Height() > 1) FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
  FillRect(CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), brush);
  if (r.Width() > 1) FillRect(CRect(r.right - 1, r.top + 1, r.right, r.bottom - 1), brush);
}
void CDC::FrameRect(const CRect& rect, const CBrush* brush) { FrameRect(rect, brush ? *brush : brush_); }

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  if (rect.IsRectEmpty()) return;
  const CRect& r = rect;
  FillSolidRect(CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
  FillSolidRect(CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), topLeft);
  FillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
  FillSolidRect(CRect(r.left, r.bottom - 1, r.right - 1, r.bottom), bottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(CRect(x, y, x + cx, y + cy), topLeft, bottomRight);
}

void CDC::Rectangle(const CRect& rect) {
  if (pen_.GetStyle() == PS_NULL) {
    FillRect(rect, brush_);
    return;
  }
  const int w = std::min(pen_.GetWidth(), std::max(1, std::min(rect.Width(), rect.Height()) / 2));
  CRect inside = rect;
  inside.DeflateRect(w, w);
  FillRect(inside, brush_);
  const CBrush edge(pen_.GetColor());
  FillRect(CRect(rect.left, rect.top, rect.right, rect.top + w), edge);
  FillRect(CRect(rect.left, rect.bottom - w, rect.right, rect.bottom), edge);
  FillRect(CRect(rect.left, rect.top + w, rect.left + w, rect.bottom - w), edge);
  FillRect(CRect(rect.right - w, rect.top + w, rect.right, rect.bottom - w), edge);
}

CPoint CDC::MoveTo(CPoint point) { return std::exchange(position_, point); }

void CDC::LineTo(CPoint point) {
  const CPoint from = ToDevice(position_);
  const CPoint to = ToDevice(point);
  position_ = point;
  if (pen_.GetStyle() == PS_NULL || from == to) return;
  const int w = pen_.GetWidth();
  const int before = w / 2;
  const int after = w - before;
  const CRect box(std::min(from.x, to.x) - before, std::min(from.y, to.y) - before,
                  std::max(from.x, to.x) + after, std::max(from.y, to.y) + after);
  AFXDisplayOp op;
  op.kind = AFXOpKind::kLine;
  op.rect = box;
  op.from = from;
  op.to = to;
  op.width = w;
  op.color = AFXResolveColor(pen_.GetColor());
  AddClipped(std::move(op), box);
}

AFXTextMetrics CDC::GetTextMetrics() const { return AFXFontMetrics::Current().GetMetrics(font_); }

CSize CDC::GetTextExtent(std::string_view text) const {
  std::string flat(text);
  std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return CSize(AFXFontMetrics::Current().GetTextWidth(font_, flat), GetTextMetrics().tmHeight);
}

void CDC::AddTextLine(std::string_view text, int mnemonic, CPoint deviceTopLeft, const CRect* deviceClip) {
  if (text.empty()) return;
  const AFXTextMetrics tm = GetTextMetrics();
  const CRect box(deviceTopLeft, CSize(AFXFontMetrics::Current().GetTextWidth(font_, text), tm.tmHeight));
  const CRect visible = deviceClip ? CRect::Intersection(box, *deviceClip) : box;
  if (visible.IsRectEmpty()) return;
  if (bkMode_ == OPAQUE) AddFill(visible, CBrush(bkColor_));
  AFXDisplayOp op;
  op.kind = AFXOpKind::kText;
  op.rect = box;
  op.text = std::string(text);
  op.font = font_;
  op.color = AFXResolveColor(textColor_);
  op.ascent = tm.tmAscent;
  op.mnemonic = mnemonic < 0 ? -1 : static_cast<int>(RZCharCount(text.substr(0, static_cast<std::size_t>(mnemonic))));
  AddClipped(std::move(op), visible);
}

void CDC::TextOut(int x, int y, std::string_view text) {
  AddTextLine(SplitLines(text, DT_SINGLELINE | DT_NOPREFIX).front().text, -1, ToDevice(CPoint(x, y)), nullptr);
}

int CDC::DrawText(std::string_view text, CRect& rect, unsigned flags) {
  std::vector<TextLine> lines;
  for (const TextLine& line : SplitLines(text, flags)) {
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) {
      WrapLine(line, std::max(rect.Width(), 1), font_, lines);
    } else {
      lines.push_back(line);
    }
  }
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  const int lineHeight = GetTextMetrics().tmHeight;
  const int total = lineHeight * static_cast<int>(lines.size());
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, metrics.GetTextWidth(font_, line.text));
    rect.right = rect.left + widest;
    rect.bottom = rect.top + total;
    return total;
  }
  int y = rect.top;
  if (flags & DT_VCENTER) {
    y = rect.top + (rect.Height() - total) / 2;
  } else if (flags & DT_BOTTOM) {
    y = rect.bottom - total;
  }
  const CRect deviceClip = ToDevice(rect);
  for (const TextLine& line : lines) {
    const int width = metrics.GetTextWidth(font_, line.text);
    int x = rect.left;
    if (flags & DT_CENTER) {
      x = rect.left + (rect.Width() - width) / 2;
    } else if (flags & DT_RIGHT) {
      x = rect.right - width;
    }
    AddTextLine(line.text, line.mnemonic, ToDevice(CPoint(x, y)), (flags & DT_NOCLIP) ? nullptr : &deviceClip);
    y += lineHeight;
  }
  return total;
}

int CDC::DrawText(std::string_view text, const CRect& rect, unsigned flags) {
  CRect copy = rect;
  return DrawText(text, copy, flags);
}

void CDC::DrawImage(const AFXImagePtr& image, CPoint at) {
  if (!image) return;
  DrawImage(image, CRect(at, CSize(image->width, image->height)));
}

void CDC::DrawImage(const AFXImagePtr& image, const CRect& rect) {
  if (!image || image->width <= 0 || image->height <= 0 || rect.IsRectEmpty()) return;
  AFXDisplayOp op;
  op.kind = AFXOpKind::kPicture;
  op.rect = ToDevice(rect);
  op.image = image;
  const CRect box = op.rect;
  AddClipped(std::move(op), box);
}

void CDC::TileImage(const AFXImagePtr& image, const CRect& rect) {
  if (!image || image->width <= 0 || image->height <= 0 || rect.IsRectEmpty()) return;
  const CRect area = ToDevice(rect);
  for (int y = area.top; y < area.bottom; y += image->height) {
    for (int x = area.left; x < area.right; x += image->width) {
      AFXDisplayOp op;
      op.kind = AFXOpKind::kPicture;
      op.rect = CRect(CPoint(x, y), CSize(image->width, image->height));
      op.image = image;
      const CRect visible = CRect::Intersection(op.rect, area);
      AddClipped(std::move(op), visible);
    }
  }
}
