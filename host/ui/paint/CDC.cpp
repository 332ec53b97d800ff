#include "host/ui/paint/CDC.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "host/ui/text/RZText.h"

namespace {

constexpr int kTabStop = 8;  // characters between tab stops

// Tabs become blanks: up to the next tab stop with DT_EXPANDTABS, else one blank.
void ExpandTabs(std::string_view line, bool expand, std::string& out) {
  out.clear();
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
}

// "&x" marks x as the mnemonic (the last mark wins), "&&" is a literal '&', a final '&' is
// dropped. Gives the byte offset of the mnemonic in `out` (-1: none).
int StripPrefixes(std::string_view line, std::string& out) {
  out.clear();
  int mnemonic = -1;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '&') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) break;
    if (line[i + 1] == '&') {
      out += '&';
    } else {
      mnemonic = static_cast<int>(out.size());
    }
    if (line[i + 1] == '&') ++i;
  }
  return mnemonic;
}

// One logical line as it is drawn: tabs expanded, mnemonics taken out unless DT_NOPREFIX. Its
// text lies in the text being drawn when nothing had to change, else in the buffers, which
// are reused from line to line.
class LogicalLine {
 public:
  // The line `raw` of a text.
  void Set(std::string_view raw, unsigned flags) {
    text = raw;
    mnemonic = -1;
    if (text.find('\t') != std::string_view::npos) {
      ExpandTabs(text, (flags & DT_EXPANDTABS) != 0, expanded_);
      text = expanded_;
    }
    if ((flags & DT_NOPREFIX) == 0 && text.find('&') != std::string_view::npos) {
      mnemonic = StripPrefixes(text, stripped_);
      text = stripped_;
    }
  }
  // All of `all` as one line, each line break (CR, LF or CR LF) a blank.
  void SetJoined(std::string_view all, unsigned flags) {
    if (all.find_first_of("\r\n") == std::string_view::npos) {
      Set(all, flags);
      return;
    }
    joined_.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const char c = all[i];
      if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
      joined_ += c == '\r' || c == '\n' ? ' ' : c;
    }
    Set(joined_, flags);
  }

  std::string_view text;
  int mnemonic = -1;  // byte offset of the underlined character; -1: none

 private:
  std::string expanded_;
  std::string stripped_;
  std::string joined_;
};

// Calls `visit(line)` with each logical line of `text` in turn, until it answers false: the
// text split at line breaks (CR, LF or CR LF), or, single-line, all of it.
template <typename Visit>
void ForEachLogicalLine(std::string_view text, unsigned flags, Visit visit) {
  LogicalLine line;
  if ((flags & DT_SINGLELINE) != 0) {
    line.SetJoined(text, flags);
    visit(line);
    return;
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    line.Set(text.substr(start, end - start), flags);
    if (!visit(line) || end == text.size()) return;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

// A line as it is drawn: the bytes [begin, end) of its logical line, and its width.
struct LineRun {
  std::size_t begin;
  std::size_t end;
  int width;
};

// Measures runs of one logical line. With metrics that add advances up, the wrapper adds the
// advances of each word to those of the run before it, so that each character is measured
// once (twice for the word that does not fit); other metrics measure each run whole.
class RunMeasure {
 public:
  RunMeasure(const AFXFontMetrics& metrics, const CFont& font, std::string_view text)
      : metrics_(metrics), font_(font), text_(text), adds_(metrics.AddsAdvances()) {}

  std::int64_t Advances(std::size_t begin, std::size_t end) const {
    return adds_ ? metrics_.GetAdvances(font_, text_.substr(begin, end - begin)) : 0;
  }
  // The width of the run [begin, end), whose characters' advances add up to `advances`.
  int Width(std::size_t begin, std::size_t end, std::int64_t advances) const {
    if (adds_) return metrics_.GetRunWidth(font_, advances);
    return metrics_.GetTextWidth(font_, text_.substr(begin, end - begin));
  }

 private:
  const AFXFontMetrics& metrics_;
  const CFont& font_;
  std::string_view text_;
  bool adds_;
};

std::size_t NextCharEnd(std::string_view s, std::size_t at) { return at + RZCharOffset(s.substr(at), 1); }

// Wraps `s` to `width` pixels, calling `emit` with each line in turn until it answers false:
// breaks after blanks, blanks at a break dropped; a word wider than the line is cut between
// characters (at least one character per line).
template <typename Emit>
void WrapLine(std::string_view s, int width, const RunMeasure& measure, Emit emit) {
  if (s.empty()) {
    emit(LineRun{0, 0, 0});
    return;
  }
  std::size_t begin = 0;
  while (begin < s.size()) {
    // The end of the longest run of whole words from `begin` that fits.
    std::size_t fit = begin;
    std::int64_t fitAdvances = 0;
    int fitWidth = 0;
    for (std::size_t pos = begin; pos < s.size();) {
      std::size_t wordEnd = pos;
      while (wordEnd < s.size() && s[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < s.size() && s[wordEnd] != ' ') ++wordEnd;
      const std::int64_t advances = fitAdvances + measure.Advances(pos, wordEnd);
      const int runWidth = measure.Width(begin, wordEnd, advances);
      if (runWidth > width) break;
      fit = pos = wordEnd;
      fitAdvances = advances;
      fitWidth = runWidth;
    }
    if (fit == begin) {
      // Not even the first word fits: cut it between characters.
      while (fit < s.size() && s[fit] == ' ') ++fit;
      std::size_t cut = NextCharEnd(s, fit);
      std::int64_t cutAdvances = measure.Advances(begin, cut);
      int cutWidth = measure.Width(begin, cut, cutAdvances);
      while (cut < s.size() && s[cut] != ' ') {
        const std::size_t next = NextCharEnd(s, cut);
        const std::int64_t advances = cutAdvances + measure.Advances(cut, next);
        const int runWidth = measure.Width(begin, next, advances);
        if (runWidth > width) break;
        cut = next;
        cutAdvances = advances;
        cutWidth = runWidth;
      }
      fit = cut;
      fitWidth = cutWidth;
    }
    std::size_t shown = fit;
    while (shown > begin && s[shown - 1] == ' ') --shown;
    const int shownWidth = shown == fit ? fitWidth : measure.Width(begin, shown, measure.Advances(begin, shown));
    if (!emit(LineRun{begin, shown, shownWidth})) return;
    begin = fit;
    while (begin < s.size() && s[begin] == ' ') ++begin;
  }
}

// Calls `visit(line, width, mnemonic)` with each line DrawText draws for `text` in `font`, in
// order, until it answers false.
template <typename Visit>
void ForEachTextLine(const CFont& font, std::string_view text, int wrapWidth, unsigned flags, Visit visit) {
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  const bool wrap = (flags & DT_WORDBREAK) != 0 && (flags & DT_SINGLELINE) == 0;
  ForEachLogicalLine(text, flags, [&](const LogicalLine& line) {
    if (!wrap) return visit(line.text, metrics.GetTextWidth(font, line.text), line.mnemonic);
    bool going = true;
    WrapLine(line.text, wrapWidth, RunMeasure(metrics, font, line.text), [&](const LineRun& run) {
      const auto begin = static_cast<int>(run.begin);
      const bool marked = line.mnemonic >= begin && line.mnemonic < static_cast<int>(run.end);
      going = visit(line.text.substr(run.begin, run.end - run.begin), run.width, marked ? line.mnemonic - begin : -1);
      return going;
    });
    return going;
  });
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
  // Slots past the saved count keep their storage from earlier saves, so that saving the
  // clip region again does not allocate.
  if (savedCount_ == saved_.size()) saved_.emplace_back();
  State& s = saved_[savedCount_++];
  s.origin = origin_;
  s.clip = clip_;
  s.pen = pen_;
  s.brush = brush_;
  s.font = font_;
  s.textColor = textColor_;
  s.bkColor = bkColor_;
  s.bkMode = bkMode_;
  return static_cast<int>(savedCount_);
}

bool CDC::RestoreDC(int saved) {
  const int count = static_cast<int>(savedCount_);
  const int index = saved < 0 ? count + saved : saved - 1;
  if (index < 0 || index >= count) return false;
  State& s = saved_[static_cast<std::size_t>(index)];
  origin_ = s.origin;
  std::swap(clip_, s.clip);
  pen_ = s.pen;
  brush_ = s.brush;
  font_ = s.font;
  textColor_ = s.textColor;
  bkColor_ = s.bkColor;
  bkMode_ = s.bkMode;
  savedCount_ = static_cast<std::size_t>(index);
  return true;
}

void CDC::AddFill(const CRect& deviceRect, const CBrush& brush) {
  if (brush.GetKind() == CBrush::Kind::kHollow) return;
  clip_.ForEachPiece(deviceRect, [&](const CRect& piece) {
    AFXDisplayOp& op = list_.AddNew();
    op.kind = AFXOpKind::kFill;
    op.rect = op.clip = piece;
    if (brush.GetKind() == CBrush::Kind::kPattern) {
      op.pattern = brush.GetPattern();
      op.color = AFXResolveColor(textColor_);
      op.back = AFXResolveColor(bkColor_);
    } else {
      op.color = AFXResolveColor(brush.GetColor());
    }
  });
}

void CDC::AddClipped(AFXDisplayOp op, const CRect& deviceClip) {
  // Every visible piece but the last gets a copy; the last takes `op` itself.
  std::optional<CRect> held;
  clip_.ForEachPiece(deviceClip, [&](const CRect& piece) {
    if (held) {
      AFXDisplayOp copy = op;
      copy.clip = *held;
      list_.Add(std::move(copy));
    }
    held = piece;
  });
  if (!held) return;
  op.clip = *held;
  list_.Add(std::move(op));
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

void CDC::AddTextLine(std::string_view text, int width, int mnemonic, const AFXTextMetrics& tm, CPoint deviceTopLeft,
                      const CRect* deviceClip) {
  if (text.empty()) return;
  const CRect box(deviceTopLeft, CSize(width, tm.tmHeight));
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
  const AFXTextMetrics tm = GetTextMetrics();
  ForEachTextLine(font_, text, 0, DT_SINGLELINE | DT_NOPREFIX, [&](std::string_view line, int width, int) {
    AddTextLine(line, width, -1, tm, ToDevice(CPoint(x, y)), nullptr);
    return true;
  });
}

int CDC::DrawText(std::string_view text, CRect& rect, unsigned flags) {
  const int wrapWidth = std::max(rect.Width(), 1);
  const AFXTextMetrics tm = GetTextMetrics();
  const int lineHeight = tm.tmHeight;
  int lines = 0;
  if (flags & DT_CALCRECT) {
    int widest = 0;
    ForEachTextLine(font_, text, wrapWidth, flags, [&](std::string_view, int width, int) {
      widest = std::max(widest, width);
      ++lines;
      return true;
    });
    rect.right = rect.left + widest;
    rect.bottom = rect.top + lineHeight * lines;
    return lineHeight * lines;
  }
  // A block placed by its height is counted before it is drawn.
  int y = rect.top;
  if (flags & (DT_VCENTER | DT_BOTTOM)) {
    if (flags & DT_SINGLELINE) {
      lines = 1;  // whatever the text
    } else {
      ForEachTextLine(font_, text, wrapWidth, flags, [&](std::string_view, int, int) {
        ++lines;
        return true;
      });
    }
    const int total = lineHeight * lines;
    y = flags & DT_VCENTER ? rect.top + (rect.Height() - total) / 2 : rect.bottom - total;
    lines = 0;
  }
  const CRect deviceClip = ToDevice(rect);
  // The lines from the bottom of what can show on are only counted, not drawn; with
  // DT_SHOWNONLY not even laid out.
  const int clipBottom = clip_.GetBox().bottom;
  const int shownBottom = (flags & DT_NOCLIP) ? clipBottom : std::min(clipBottom, deviceClip.bottom);
  ForEachTextLine(font_, text, wrapWidth, flags, [&](std::string_view line, int width, int mnemonic) {
    const bool shows = ToDevice(CPoint(0, y)).y < shownBottom;
    if (!shows && (flags & DT_SHOWNONLY) != 0) return false;
    ++lines;
    if (shows) {
      int x = rect.left;
      if (flags & DT_CENTER) {
        x = rect.left + (rect.Width() - width) / 2;
      } else if (flags & DT_RIGHT) {
        x = rect.right - width;
      }
      AddTextLine(line, width, mnemonic, tm, ToDevice(CPoint(x, y)), (flags & DT_NOCLIP) ? nullptr : &deviceClip);
    }
    y += lineHeight;
    return true;
  });
  return lineHeight * lines;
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
