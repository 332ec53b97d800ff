/*
 * Turns PNG or JPEG bytes into a shared image and hands that image to a CDC for drawing. The file
 * and resource loaders only find the bytes; LoadFromBytes chooses the decoder and replaces image_
 * once decoding has succeeded. A load that fails at any stage therefore keeps the former picture.
 * The drawing methods work out the place and size, and the CDC does the clipping.
 */
#include "host/ui/paint/AfxCanvas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "host/ui/paint/AFXJpegDecoder.h"
#include "host/ui/paint/AFXPngDecoder.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
// Enough leading bytes to tell every format.
constexpr std::size_t kSignatureBytes = sizeof kPngSignature;

using Decoder = RTCStatus (*)(const std::uint8_t*, std::size_t, AFXImage&);

// The decoder of the format the leading bytes announce, or nullptr.
Decoder DecoderFor(const std::uint8_t* data, std::size_t size) {
  const auto startsWith = [&](const auto& signature) {
    // The size is compared first, so data shorter than a signature is not read past its end.
    return size >= sizeof signature && std::equal(std::begin(signature), std::end(signature), data);
  };
  if (startsWith(kPngSignature)) return AFXDecodePng;
  if (startsWith(kJpegSignature)) return AFXDecodeJpeg;
  return nullptr;
}

}  // namespace

RTCStatus AfxCanvas::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  const Decoder decode = DecoderFor(data, size);
  if (decode == nullptr) return RTCStatus::Error("Ce contenu n'est pas une image PNG ou JPEG");
  // Decoding fills a new image, so a failure halfway touches neither image_ nor the canvases that
  // share its pixels.
  auto image = std::make_shared<AFXImage>();
  RTCStatus status = decode(data, size, *image);
  if (status.ok()) image_ = std::move(image);
  return status;
}

RTCStatus AfxCanvas::LoadFromFile(const std::string& path) {
  const std::string cannotOpen = "Impossible d'ouvrir le fichier " + path;
  // Only regular files have a size: a folder or a pipe is refused before it is opened.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return RTCStatus::Error(cannotOpen);
  std::ifstream in(path, std::ios::binary);
  if (!in) return RTCStatus::Error(cannotOpen);
  std::vector<std::uint8_t> bytes(kSignatureBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the signature leaves fewer bytes here, and the match below then fails.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (DecoderFor(bytes.data(), bytes.size()) == nullptr) {
    return RTCStatus::Error("Le fichier " + path + " n'est pas une image PNG ou JPEG");
  }
  // Tested after the signature, so a huge file of another kind is reported as no picture rather
  // than as too large.
  if (size > kMaxPictureFileBytes) {
    return RTCStatus::Error("Le fichier " + path + " est trop grand pour être une image");
  }
  const std::size_t head = bytes.size();
  if (size > head) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data() + head), static_cast<std::streamsize>(size - head));
    // The size was taken before opening; if the file has shrunk since, only the bytes really read
    // are kept.
    bytes.resize(head + static_cast<std::size_t>(in.gcount()));
  }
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
  // A picture larger than rect gets a negative offset and sticks out on both sides: 20 pixels in
  // 10 start 5 to the left.
  Draw(dc, CPoint(rect.left + (rect.Width() - GetWidth()) / 2, rect.top + (rect.Height() - GetHeight()) / 2));
}

void AfxCanvas::DrawFitted(CDC& dc, const CRect& rect) const {
  if (!IsValid() || rect.IsRectEmpty()) return;
  if (GetWidth() <= rect.Width() && GetHeight() <= rect.Height()) {
    DrawCentered(dc, rect);
    return;
  }
  // The larger of the two reductions, computed in integers so that no side overflows rect.
  const long long w = GetWidth();
  const long long h = GetHeight();
  // Full width is tried first, then full height if that is too tall. In a 100 x 50 rect, 400 x 100
  // becomes 100 x 25, while 100 x 400 becomes 12 x 50. The products are long long so that they do
  // not overflow int.
  CSize fitted(rect.Width(), static_cast<int>(h * rect.Width() / w));
  if (fitted.cy > rect.Height()) fitted = CSize(static_cast<int>(w * rect.Height() / h), rect.Height());
  // A very thin picture can round down to nothing: 4000 x 10 in 100 x 100 gives height 0, and
  // DrawImage skips empty rectangles.
  fitted = CSize(std::max(1, fitted.cx), std::max(1, fitted.cy));
  const CPoint at(rect.left + (rect.Width() - fitted.cx) / 2, rect.top + (rect.Height() - fitted.cy) / 2);
  dc.DrawImage(image_, CRect(at, fitted));
}

void AfxCanvas::Tile(CDC& dc, const CRect& rect) const { dc.TileImage(image_, rect); }
