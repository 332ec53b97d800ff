#pragma once
// The entries of one list in byte form (a body, as laid out at the top of RTCListCodec.cpp),
// already checked by the reader. A list decoded from bytes holds its body and reads its
// entries from it when first used, so that a list pasted and copied again, or a document
// loaded and stored again, is never taken apart. The lists decoded from the same bytes share
// one buffer, which is never written after decoding.
//
// What is not inline here is defined in RTCListCodec.cpp, beside the layout it follows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

struct RTCKey;
class RTCPropertyData;
class RTCPropertyList;

class RTCListBody {
 public:
  using Buffer = std::shared_ptr<const std::vector<std::uint8_t>>;

  RTCListBody() = default;  // holds no bytes
  // Requires: (*buffer)[offset, offset + length) is a body that the reader accepted and
  // that nests `height` lists deep (1 when it holds no list).
  RTCListBody(Buffer buffer, std::size_t offset, std::size_t length, int height)
      : buffer_(std::move(buffer)), offset_(offset), length_(length), height_(height) {}

  bool IsHeld() const { return buffer_ != nullptr; }
  std::span<const std::uint8_t> GetBytes() const { return {buffer_->data() + offset_, length_}; }
  int GetHeight() const { return height_; }
  // A body of no entries is its entry count alone.
  bool HoldsNoEntries() const { return length_ == sizeof(std::uint32_t); }
  // Same bytes make equal lists. Requires: both are held.
  bool HasSameBytes(const RTCListBody& other) const {
    return length_ == other.length_ && ((buffer_ == other.buffer_ && offset_ == other.offset_) ||
                                        std::memcmp(buffer_->data() + offset_, other.buffer_->data() + other.offset_,
                                                    length_) == 0);
  }

  // Reads the entries into `entries`, which must be empty. The nested lists come out unread,
  // holding bodies of the same buffer. Requires: IsHeld().
  void Read(std::map<RTCKey, RTCPropertyData>& entries) const;

  // The body that `list` holds unread; not held for a list built in memory or already read.
  static const RTCListBody& Of(const RTCPropertyList& list);
  // A list that will read its entries from `body`.
  static RTCPropertyList MakeList(RTCListBody body);

 private:
  Buffer buffer_;
  std::size_t offset_ = 0;
  std::size_t length_ = 0;
  int height_ = 0;
};
