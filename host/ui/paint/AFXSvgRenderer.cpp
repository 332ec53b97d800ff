/*
 * Turns a display list into one SVG document, appending an element per operation in painting
 * order, so that later ones cover earlier ones. Clips, patterns and pictures become shared
 * definitions, which go into the same output string just ahead of the first element that needs
 * them and are afterwards referred to by id. Text passes through the escaping step, which keeps
 * the XML well formed. Coordinates stay in device pixels, since the view box matches the size in
 * pixels.
 */
#include "host/ui/paint/AFXSvgRenderer.h"

#include <cstdio>
#include <map>
#include <tuple>

#include "host/ui/paint/AFXBase64.h"
#include "host/ui/paint/AFXTableFontMetrics.h"
#include "host/ui/text/RZText.h"

namespace {

constexpr const char* kFontFamily = "'DejaVu Sans', Verdana, sans-serif";

// Red sits in the low byte of a COLORREF but comes first in SVG: 0x000000FF gives #ff0000. The
// buffer holds exactly these seven characters and the terminating null.
std::string Hex(COLORREF c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return buffer;
}

// Trims what two decimals leave over: 12.50 becomes 12.5 and 3.00 becomes 3. The point stops the
// loop, so 100.00 gives 100 and not 1.
std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// A scale factor, with the precision that a large picture drawn small needs.
std::string Factor(double v) {
  // A picture 16000 pixels wide drawn over 100 needs 0.00625, which Num would round to 0.01.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

std::string RectAttributes(const CRect& r) {
  return "x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
         std::to_string(r.Width()) + "\" height=\"" + std::to_string(r.Height()) + "\"";
}

// Shared definitions (clip rectangles, patterns, pictures), each written once, where first
// used.
class Definitions {
 public:
  Definitions(std::string& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

  std::string Clip(const CRect& r) {
    const auto key = std::make_tuple(r.left, r.top, r.right, r.bottom);
    auto it = clips_.find(key);
    if (it == clips_.end()) {
      // The map's size before the insertion serves as the number, so ids run c0, c1 and so on
      // without repeating; patterns and pictures count the same way.
      const std::string id = prefix_ + "c" + std::to_string(clips_.size());
      it = clips_.emplace(key, id).first;
      out_ += "<clipPath id=\"" + id + "\"><rect " + RectAttributes(r) + "/></clipPath>\n";
    }
    return it->second;
  }

  // Both colours belong to the key, as they are written into the tile. Tiles are anchored in user
  // space and not at each shape, so the pieces of a clipped fill join without a seam.
  std::string Pattern(const CBrush::Pattern& rows, COLORREF set, COLORREF clear) {
    const auto key = std::make_tuple(rows, set, clear);
    auto it = patterns_.find(key);
    if (it == patterns_.end()) {
      const std::string id = prefix_ + "p" + std::to_string(patterns_.size());
      it = patterns_.emplace(key, id).first;
      out_ += "<pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">";
      out_ += "<rect width=\"8\" height=\"8\" fill=\"" + Hex(clear) + "\"/>";
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          // The highest bit is the leftmost pixel: a row of 0xA0 sets x = 0 and x = 2.
          if (rows[static_cast<std::size_t>(y)] & (0x80 >> x)) {
            out_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"1\" height=\"1\" fill=\"" +
                    Hex(set) + "\"/>";
          }
        }
      }
      out_ += "</pattern>\n";
    }
    return it->second;
  }

  std::string Image(const AFXImagePtr& image) {
    // Found by address, not by content: operations sharing one picture embed it once, while equal
    // copies are embedded separately. The list holds the pictures during rendering, so an address
    // cannot be reused.
    auto it = images_.find(image.get());
    if (it == images_.end()) {
      const std::string id = prefix_ + "i" + std::to_string(images_.size());
      it = images_.emplace(image.get(), id).first;
      out_ += "<defs><image id=\"" + id + "\" width=\"" + std::to_string(image->width) + "\" height=\"" +
              std::to_string(image->height) + "\" xlink:href=\"data:" + image->MimeType() + ";base64," + AFXBase64Encode(image->encoded) +
              "\"/></defs>\n";
    }
    return it->second;
  }

 private:
  std::string& out_;
  std::string prefix_;
  std::map<std::tuple<int, int, int, int>, std::string> clips_;
  std::map<std::tuple<CBrush::Pattern, COLORREF, COLORREF>, std::string> patterns_;
  std::map<const AFXImage*, std::string> images_;
};

std::string TextElement(const AFXDisplayOp& op, const std::string& clipAttribute) {
  const CFont& font = op.font;
  // SVG places text by its baseline, hence the ascent: a box at top 10 with ascent 12 gives y =
  // 22.
  std::string s = "<text x=\"" + std::to_string(op.rect.left) + "\" y=\"" + std::to_string(op.rect.top + op.ascent) +
                  "\" font-family=\"" + kFontFamily + "\" font-size=\"" + Num(AFXTableFontMetrics::EmSize(font.GetHeight())) +
                  "\" fill=\"" + Hex(op.color) + "\"";
  if (font.IsBold()) s += " font-weight=\"bold\"";
  if (font.IsItalic()) s += " font-style=\"italic\"";
  if (font.IsUnderline()) s += " text-decoration=\"underline\"";
  s += clipAttribute + " xml:space=\"preserve\">";
  if (op.mnemonic >= 0) {
    // The mnemonic counts characters while substr counts bytes. In "Été" with mnemonic 1, the
    // underlined part runs from byte 2 to byte 3.
    const std::size_t at = RZCharOffset(op.text, static_cast<std::size_t>(op.mnemonic));
    const std::size_t after = RZCharOffset(op.text, static_cast<std::size_t>(op.mnemonic) + 1);
    s += AFXSvgRenderer::Escape(std::string_view(op.text).substr(0, at));
    s += "<tspan text-decoration=\"underline\">" + AFXSvgRenderer::Escape(std::string_view(op.text).substr(at, after - at)) +
         "</tspan>";
    s += AFXSvgRenderer::Escape(std::string_view(op.text).substr(after));
  } else {
    s += AFXSvgRenderer::Escape(op.text);
  }
  return s + "</text>\n";
}

std::string LineElement(const AFXDisplayOp& op, const std::string& clipAttribute) {
  const std::string color = Hex(op.color);
  if (op.from.x == op.to.x || op.from.y == op.to.y) {
    // Axis-aligned lines cover whole pixels: the pixels from `from` up to `to`.
    const int before = op.width / 2;
    // Sorting the ends keeps the width and height from going negative when a line is drawn
    // leftwards or upwards.
    CRect r(std::min(op.from.x, op.to.x), std::min(op.from.y, op.to.y), std::max(op.from.x, op.to.x),
            std::max(op.from.y, op.to.y));
    if (op.from.y == op.to.y) {
      // The thickness is spread around the line: at y = 5, width 3 covers rows 4 to 6, and width 2
      // covers rows 4 and 5.
      r.top -= before, r.bottom = r.top + op.width;
    } else {
      r.left -= before, r.right = r.left + op.width;
    }
    return "<rect " + RectAttributes(r) + " fill=\"" + color + "\"" + clipAttribute + "/>\n";
  }
  // A stroke is centred on its path, so an odd width is moved to pixel centres: width 1 at 3.5
  // covers 3 to 4.
  const double offset = op.width % 2 ? 0.5 : 0.0;
  return "<line x1=\"" + Num(op.from.x + offset) + "\" y1=\"" + Num(op.from.y + offset) + "\" x2=\"" + Num(op.to.x + offset) +
         "\" y2=\"" + Num(op.to.y + offset) + "\" stroke=\"" + color + "\" stroke-width=\"" + std::to_string(op.width) + "\"" +
         clipAttribute + "/>\n";
}

}  // namespace

std::string AFXSvgRenderer::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : RZDecodeUtf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // XML 1.0 forbids these control characters and the two noncharacters even as references,
        // and one of them would make the whole document unreadable, so they are dropped; DEL goes
        // with them.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F || c == 0xFFFE || c == 0xFFFF) break;
        out += RZEncodeUtf8(c);
    }
  }
  return out;
}

std::string AFXSvgRenderer::Render(const AFXDisplayList& list) const {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(size_.cx) + "\" height=\"" + std::to_string(size_.cy) + "\" viewBox=\"0 0 " + std::to_string(size_.cx) +
         " " + std::to_string(size_.cy) + "\" shape-rendering=\"crispEdges\">\n";
  if (background_) out += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(*background_) + "\"/>\n";
  // Writes into the same string as the loop below, so a definition must be requested before its
  // user's element is appended; otherwise it would land in the middle of that element.
  Definitions defs(out, idPrefix_);
  for (const AFXDisplayOp& op : list.Ops()) {
    switch (op.kind) {
      case AFXOpKind::kFill: {
        const std::string fill = op.pattern ? "url(#" + defs.Pattern(*op.pattern, op.color, op.back) + ")" : Hex(op.color);
        out += "<rect " + RectAttributes(op.rect) + " fill=\"" + fill + "\"/>\n";
        break;
      }
      case AFXOpKind::kLine: {
        const std::string clip = op.clip == op.rect ? "" : " clip-path=\"url(#" + defs.Clip(op.clip) + ")\"";
        out += LineElement(op, clip);
        break;
      }
      case AFXOpKind::kText: {
        // A text whose whole box shows carries no clip, which saves a definition and leaves glyphs
        // that reach past the box uncut.
        const std::string clip = op.clip == op.rect ? "" : " clip-path=\"url(#" + defs.Clip(op.clip) + ")\"";
        out += TextElement(op, clip);
        break;
      }
      case AFXOpKind::kPicture: {
        if (!op.image) break;
        const std::string id = defs.Image(op.image);
        // The picture is moved (and scaled to its rectangle) inside a group that carries the
        // clip: a clip on the <use> itself would move with the picture.
        std::string place = "translate(" + std::to_string(op.rect.left) + "," + std::to_string(op.rect.top) + ")";
        // Scaling applies first and the move second, so the corner lands on the rectangle's: a 200
        // x 100 picture in a 50 x 50 rectangle gets scale(0.25,0.5).
        if (op.rect.Size() != CSize(op.image->width, op.image->height)) {
          place += " scale(" + Factor(static_cast<double>(op.rect.Width()) / op.image->width) + "," +
                   Factor(static_cast<double>(op.rect.Height()) / op.image->height) + ")";
        }
        const std::string use = "<use xlink:href=\"#" + id + "\" transform=\"" + place + "\"/>";
        out += op.clip == op.rect ? use + "\n" : "<g clip-path=\"url(#" + defs.Clip(op.clip) + ")\">" + use + "</g>\n";
        break;
      }
    }
  }
  return out + "</svg>\n";
}
