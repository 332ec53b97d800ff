#pragma once
// A picture of the framework: decoded from PNG or JPEG bytes (a resource, a file, the
// clipboard), drawn at a point or tiled over a rectangle. Copies share the decoded pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/rtc/RTCStatus.h"
#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"
#include "host/ui/CSize.h"
#include "host/ui/paint/AFXImage.h"

class CDC;

// The largest file LoadFromFile reads. Any file can be offered as a picture (a video, say);
// one larger than this is refused before it is read.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 256u * 1024 * 1024;

class AfxCanvas {
 public:
  AfxCanvas() = default;
  explicit AfxCanvas(AFXImagePtr image) : image_(std::move(image)) {}

  // Each load replaces the picture on success and leaves it as it was on failure. The format
  // is told by the leading bytes; bytes that are neither PNG nor JPEG are refused.
  RTCStatus LoadFromBytes(const std::uint8_t* data, std::size_t size);
  RTCStatus LoadFromBytes(const std::vector<std::uint8_t>& bytes) { return LoadFromBytes(bytes.data(), bytes.size()); }
  // Reads the whole file only when its first bytes are those of a picture and it is no larger
  // than kMaxPictureFileBytes.
  RTCStatus LoadFromFile(const std::string& path);
  // A picture of the resource chain, by number or by name, of type "IMGE" unless told.
  RTCStatus LoadFromResource(unsigned id, const std::string& type = "IMGE");
  RTCStatus LoadFromNamedResource(const std::string& name, const std::string& type = "IMGE");
  void Clear() { image_.reset(); }

  bool IsValid() const { return image_ != nullptr; }
  int GetWidth() const { return image_ ? image_->width : 0; }
  int GetHeight() const { return image_ ? image_->height : 0; }
  CSize GetSize() const { return CSize(GetWidth(), GetHeight()); }
  const AFXImagePtr& GetImage() const { return image_; }

  // Nothing is drawn for an empty canvas.
  void Draw(CDC& dc, CPoint at) const;
  // Centred in `rect` (pictures in table cells and picture buttons).
  void DrawCentered(CDC& dc, const CRect& rect) const;
  // Centred in `rect`, scaled down (keeping its proportions) when it is larger.
  void DrawFitted(CDC& dc, const CRect& rect) const;
  void Tile(CDC& dc, const CRect& rect) const;

  bool operator==(const AfxCanvas& other) const { return image_ == other.image_; }

 private:
  AFXImagePtr image_;
};
