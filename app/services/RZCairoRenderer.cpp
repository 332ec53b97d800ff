/*
 * Turns printed pages, each a size and a display list, into one PDF or one HTML document, in the
 * order given. For PDF, each list is replayed through cairo onto a surface whose output gathers in
 * a string. For HTML, the drawing is left to the SVG renderer and the results are set one after
 * another in a styled page. Nothing is kept between calls.
 */
#include "app/services/RZCairoRenderer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <memory>

#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/paint/AFXTableFontMetrics.h"

namespace {

void SetColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Cairo intersects a new clip with the current one, so a clip can only shrink until cairo_restore.
// Callers therefore save the state first, or the clip would cut everything drawn later.
void ClipTo(cairo_t* cr, const CRect& clip) {
  cairo_rectangle(cr, clip.left, clip.top, clip.Width(), clip.Height());
  cairo_clip(cr);
}

void DrawPicture(cairo_t* cr, const AFXDisplayOp& op) {
  const AFXImage& image = *op.image;
  // Empty pictures are left out: cairo refuses a zero scale, and the context would then stay in
  // error and ignore the drawing that follows.
  if (image.width <= 0 || image.height <= 0 || op.rect.Width() <= 0 || op.rect.Height() <= 0) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  // Cairo chooses the row length in bytes and may pad it, so rows are reached by stride rather
  // than by width times 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    // ARGB32 pixels are 32-bit words in the machine's own byte order, hence whole words built with
    // shifts instead of single bytes.
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      // Source rows are packed, four bytes a pixel: at width 10, the pixel x 3, y 2 starts at (20
      // + 3) * 4 = 92. A red of 200 with alpha 128 is stored as 200 * 128 / 255 = 100.
      const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      const std::uint32_t a = p[3];
      // Premultiplied, as cairo keeps pixels.
      row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
    }
  }
  // Cairo has to be told that the pixels were written directly, or it may use an older copy of
  // them.
  cairo_surface_mark_dirty(surface);
  cairo_save(cr);
  // Set before the translation and scale, because the clip is in page coordinates.
  ClipTo(cr, op.clip);
  // With the origin moved to the rectangle's corner and the scale set after it, one image pixel
  // becomes one unit: an image 200 wide in a rectangle 50 wide is drawn at 0.25.
  cairo_translate(cr, op.rect.left, op.rect.top);
  cairo_scale(cr, static_cast<double>(op.rect.Width()) / image.width, static_cast<double>(op.rect.Height()) / image.height);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

void DrawPage(cairo_t* cr, const AFXDisplayList& list) {
  for (const AFXDisplayOp& op : list.Ops()) {
    switch (op.kind) {
      case AFXOpKind::kFill:
        SetColor(cr, op.color);
        cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
        cairo_fill(cr);
        break;
      case AFXOpKind::kLine:
        cairo_save(cr);
        ClipTo(cr, op.clip);
        SetColor(cr, op.color);
        cairo_set_line_width(cr, op.width);
        // Lines cover whole pixels: draw through their middle.
        cairo_move_to(cr, op.from.x + 0.5, op.from.y + 0.5);
        cairo_line_to(cr, op.to.x + 0.5, op.to.y + 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
      case AFXOpKind::kText:
        cairo_save(cr);
        ClipTo(cr, op.clip);
        SetColor(cr, op.color);
        cairo_select_font_face(cr, "DejaVu Sans", op.font.IsItalic() ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               op.font.IsBold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, AFXTableFontMetrics::EmSize(op.font.GetHeight()));
        // Cairo places text by its baseline, not its top: a top of 100 and an ascent of 12 give y
        // = 112.
        cairo_move_to(cr, op.rect.left, op.rect.top + op.ascent);
        cairo_show_text(cr, op.text.c_str());
        cairo_restore(cr);
        break;
      case AFXOpKind::kPicture:
        // DrawPicture dereferences the image without a test, so an operation that has none is
        // skipped here.
        if (op.image) DrawPicture(cr, op);
        break;
    }
  }
}

// Cairo calls this with successive pieces of the PDF; `closure` is the string RenderPdf passed
// when it made the surface.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

RTCStatus RZCairoRenderer::RenderPdf(const std::vector<RZPrintedPage>& pages, std::string& pdf) {
  // Refused first, as the surface below takes its starting size from the first page.
  if (pages.empty()) {
    return RTCStatus::Error("rien à imprimer");
  }
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(&Append, &bytes, pages.front().size.cx, pages.front().size.cy);
  cairo_t* cr = cairo_create(surface);
  for (const RZPrintedPage& page : pages) {
    // The size has to be set before anything is drawn on the page. Cairo reads it in points, 72 to
    // the inch.
    cairo_pdf_surface_set_size(surface, page.size.cx, page.size.cy);
    SetColor(cr, RGB(255, 255, 255));
    // Covers the whole page, since each clip set while drawing the page before was undone by its
    // restore.
    cairo_paint(cr);
    DrawPage(cr, page.drawing);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF through Append, so `bytes` is complete, and the status
  // final, only after it. The status must be read before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    return RTCStatus::Error(std::string("le PDF n'a pas pu être fait : ") + cairo_status_to_string(status));
  }
  // Reached only on success: a failed rendering leaves the caller's string as it was.
  pdf = std::move(bytes);
  return RTCStatus::OK();
}

std::string RZCairoRenderer::RenderHtml(const std::vector<RZPrintedPage>& pages, const std::string& title) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + AFXSvgRenderer::Escape(title) +
      "</title>\n<style>\nbody { margin: 0; background: #d9dee3; }\n"
      ".page { display: block; margin: 16px auto; background: white; box-shadow: 0 1px 4px #8894a0; }\n"
      "@media print { body { background: white; } .page { margin: 0; box-shadow: none; break-after: page; } }\n"
      "</style>\n</head>\n<body>\n";
  for (const RZPrintedPage& page : pages) {
    std::string svg = AFXSvgRenderer(page.size).Render(page.drawing);
    // The renderer writes a whole document; the page keeps the drawing and its class.
    const std::size_t start = svg.find("<svg");
    // Cuts off what stands before the root element, such as an XML declaration, which has no place
    // inside an HTML body.
    svg = start == std::string::npos ? svg : svg.substr(start);
    // Position 4 is just past the bracket and the three letters that open the root element, so the
    // class becomes its first attribute and the page style applies to it.
    svg.insert(4, " class=\"page\"");
    html += svg + "\n";
  }
  return html + "</body>\n</html>\n";
}
