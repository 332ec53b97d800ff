#include "host/ui/paint/AfxCanvas.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "host/ui/paint/AFXPngDecoder.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"

RTCStatus AfxCanvas::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  auto image = std::make_shared<AFXImage>();
  RTCStatus status = AFXDecodePng(data, size, *image);
  if (status.ok()) image_ = std::move(image);
  return status;
}

RTCStatus AfxCanvas::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return RTCStatus::Error("Impossible d'ouvrir " + path);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromBytes(bytes);
}

RTCStatus AfxCanvas::LoadFromResource(unsigned id, const std::string& type) {
  const std::vector<std::uint8_t>* bytes = RZResources::Instance().FindPicture(type, id);
  if (bytes == nullptr) return RTCStatus::Error("Image " + std::to_string(id) + " introuvable");
  return LoadFromBytes(*bytes);
}

RTCStatus AfxCanvas::LoadFromNamedResource(const std::string& name, const std::string& type) {
  const std::vector<std::uint8_t>* bytes = RZResources::Instance().FindNamedPicture(type, name);
  if (bytes == nullptr) return RTCStatus::Error("Image " + name + " introuvable");
  return LoadFromBytes(*bytes);
}

void AfxCanvas::Draw(CDC& dc, CPoint at) const { dc.DrawImage(image_, at); }

void AfxCanvas::DrawCentered(CDC& dc, const CRect& rect) const {
  Draw(dc, CPoint(rect.left + (rect.Width() - GetWidth()) / 2, rect.top + (rect.Height() - GetHeight()) / 2));
}

void AfxCanvas::Tile(CDC& dc, const CRect& rect) const { dc.TileImage(image_, rect); }
