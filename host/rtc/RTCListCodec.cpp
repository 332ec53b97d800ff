// Endian-neutral encoding of a property list (kRTCListClipboardFormat). Every number is
// little-endian; an index is in two's complement.
//
//   magic     4 bytes   "RTCL" (52 54 43 4C)
//   version   4 bytes   u32, 1
//   body:
//     count   4 bytes   u32, how many entries follow
//     count entries, each:
//       tag     4 bytes   u32, the RTCTag
//       index   4 bytes   i32
//       kind    1 byte    RTCDataKind: 0 empty, 1 integer, 2 real, 3 text, 4 bytes, 5 list
//       payload, by kind:
//         empty     nothing
//         integer   8 bytes   i64
//         real      8 bytes   the IEEE-754 binary64 bits, as a u64
//         text      4 bytes   u32 length, then that many bytes of UTF-8 (kept as they are)
//         bytes     4 bytes   u32 length, then that many bytes
//         list      a body of its own (count, then its entries), without magic or version
//
// Entries come in strictly increasing key order (tag as unsigned, then index as signed),
// the order of RTCPropertyList: a key cannot appear twice and every list has exactly one
// encoding. Nothing follows the outer body.
//
// The bytes come from outside the process. The reader checks every count and length against
// the bytes left before it allocates anything for them, refuses lists nested deeper than
// kRTCMaxListDepth (the outer list is depth 1), unknown kinds, keys out of order or repeated, another magic or version
// and trailing bytes, and says what was wrong and at which offset.
#include "host/rtc/RTCListCodec.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "host/rtc/RTCPropertyData.h"
#include "host/rtc/RTCPropertyList.h"

namespace {

constexpr std::uint8_t kMagic[4] = {'R', 'T', 'C', 'L'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 4;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kEntryHeadSize = 4 + 4 + 1;  // tag, index, kind
constexpr std::size_t kNumberSize = 8;
constexpr std::size_t kLengthSize = 4;
constexpr std::uint64_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

template <typename T>
void Store(std::uint8_t* at, T value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &value, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  }
}

template <typename T>
T Load(const std::uint8_t* at) {
  T value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, at, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      value |= static_cast<T>(at[i]) << (8 * i);
    }
  }
  return value;
}

// What the writer needs to know of a list before writing it.
struct Measure {
  std::size_t size = 0;    // bytes of the body
  int depth = 0;           // 1 for a list without nested lists
  bool lengthsFit = true;  // every count and length fits in its u32 field

  void AddRun(std::size_t length) {
    lengthsFit = lengthsFit && length <= kMaxLength;
    size += kLengthSize + length;
  }
};

void MeasureBody(const RTCPropertyList& list, int depth, Measure& measure) {
  const RTCPropertyList::Entries& entries = list.GetEntries();
  measure.depth = std::max(measure.depth, depth);
  measure.lengthsFit = measure.lengthsFit && entries.size() <= kMaxLength;
  measure.size += kCountSize + entries.size() * kEntryHeadSize;
  for (const auto& [key, data] : entries) {
    switch (data.GetKind()) {
      case RTCDataKind::kEmpty:
        break;
      case RTCDataKind::kInteger:
      case RTCDataKind::kReal:
        measure.size += kNumberSize;
        break;
      case RTCDataKind::kText:
        measure.AddRun(data.GetText().size());
        break;
      case RTCDataKind::kBytes:
        measure.AddRun(data.GetBytes().size());
        break;
      case RTCDataKind::kList:
        MeasureBody(*data.GetList(), depth + 1, measure);
        break;
    }
  }
}

// A text or bytes: the length, then the bytes.
std::uint8_t* WriteRun(std::uint8_t* at, const void* bytes, std::size_t length) {
  Store<std::uint32_t>(at, static_cast<std::uint32_t>(length));
  if (length != 0) {
    std::memcpy(at + kLengthSize, bytes, length);
  }
  return at + kLengthSize + length;
}

std::uint8_t* WriteBody(const RTCPropertyList& list, std::uint8_t* at) {
  const RTCPropertyList::Entries& entries = list.GetEntries();
  Store<std::uint32_t>(at, static_cast<std::uint32_t>(entries.size()));
  at += kCountSize;
  for (const auto& [key, data] : entries) {
    Store<std::uint32_t>(at, key.tag);
    Store<std::uint32_t>(at + 4, static_cast<std::uint32_t>(key.index));
    at[8] = static_cast<std::uint8_t>(data.GetKind());
    at += kEntryHeadSize;
    switch (data.GetKind()) {
      case RTCDataKind::kEmpty:
        break;
      case RTCDataKind::kInteger:
        Store<std::uint64_t>(at, static_cast<std::uint64_t>(data.GetInteger()));
        at += kNumberSize;
        break;
      case RTCDataKind::kReal:
        Store<std::uint64_t>(at, std::bit_cast<std::uint64_t>(data.GetReal()));
        at += kNumberSize;
        break;
      case RTCDataKind::kText:
        at = WriteRun(at, data.GetText().data(), data.GetText().size());
        break;
      case RTCDataKind::kBytes:
        at = WriteRun(at, data.GetBytes().data(), data.GetBytes().size());
        break;
      case RTCDataKind::kList:
        at = WriteBody(*data.GetList(), at);
        break;
    }
  }
  return at;
}

// A tag as a person can read it in a message: its characters when they are all printable,
// else its value in hex (the bytes are untrusted).
std::string TagForMessage(RTCTag tag) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    const unsigned c = (tag >> shift) & 0xFF;
    if (c < 0x20 || c > 0x7E) {
      char hex[11];
      std::snprintf(hex, sizeof(hex), "0x%08X", static_cast<unsigned>(tag));
      return hex;
    }
  }
  return "'" + RTCTagText(tag) + "'";
}

// Reads the byte form from untrusted bytes. The first failure is kept in `error_` and every later
// step is skipped, so the good path builds no message.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool ReadHeader() {
    if (Left() < kHeaderSize) {
      return Fail("property list bytes: too short for the header (" + std::to_string(Left()) + " of " +
                  std::to_string(kHeaderSize) + ")");
    }
    if (std::memcmp(at_, kMagic, sizeof(kMagic)) != 0) {
      return Fail("property list bytes: bad magic, not a property list");
    }
    const std::uint32_t version = Load<std::uint32_t>(at_ + sizeof(kMagic));
    if (version != kVersion) {
      return Fail("property list bytes: version " + std::to_string(version) + " is not the supported version " +
                  std::to_string(kVersion));
    }
    at_ += kHeaderSize;
    return true;
  }

  bool ReadBody(RTCPropertyList& list, int depth) {
    std::uint32_t count = 0;
    if (!ReadU32(count, "entry", " count")) {
      return false;
    }
    if (count > Left() / kEntryHeadSize) {
      return Fail("property list bytes: entry count " + std::to_string(count) + " at offset " +
                  std::to_string(Offset() - kCountSize) + " cannot fit in what is left (" + std::to_string(Left()) +
                  ")");
    }
    RTCKey previous;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (Left() < kEntryHeadSize) {
        return Fail("property list bytes: entry cut short at offset " + std::to_string(Offset()));
      }
      const RTCKey key{Load<std::uint32_t>(at_), static_cast<std::int32_t>(Load<std::uint32_t>(at_ + 4))};
      const std::uint8_t kind = at_[8];
      if (i > 0 && !(previous < key)) {
        return Fail("property list bytes: entry " + TagForMessage(key.tag) + " " + std::to_string(key.index) +
                    (previous == key ? " is repeated" : " is out of key order") + " at offset " +
                    std::to_string(Offset()));
      }
      if (kind > static_cast<std::uint8_t>(RTCDataKind::kList)) {
        return Fail("property list bytes: unknown kind " + std::to_string(kind) + " at offset " +
                    std::to_string(Offset() + 8));
      }
      at_ += kEntryHeadSize;
      previous = key;
      if (!ReadPayload(static_cast<RTCDataKind>(kind), list.Append(key.tag, key.index), depth)) {
        return false;
      }
    }
    return true;
  }

  bool ReadEnd() {
    if (Left() != 0) {
      return Fail("property list bytes: trailing data after the list at offset " + std::to_string(Offset()) +
                  ", length " + std::to_string(Left()));
    }
    return true;
  }

  RTCStatus TakeError() { return RTCStatus::Error(std::move(error_)); }

 private:
  bool ReadPayload(RTCDataKind kind, RTCPropertyData& data, int depth) {
    switch (kind) {
      case RTCDataKind::kEmpty:
        return true;
      case RTCDataKind::kInteger:
      case RTCDataKind::kReal: {
        if (Left() < kNumberSize) {
          return Fail("property list bytes: number cut short at offset " + std::to_string(Offset()));
        }
        const std::uint64_t bits = Load<std::uint64_t>(at_);
        at_ += kNumberSize;
        if (kind == RTCDataKind::kInteger) {
          data.SetInteger(static_cast<std::int64_t>(bits));
        } else {
          data.SetReal(std::bit_cast<double>(bits));
        }
        return true;
      }
      case RTCDataKind::kText: {
        const std::uint8_t* run = nullptr;
        std::uint32_t length = 0;
        if (!ReadRun(run, length, "text")) {
          return false;
        }
        data.SetText(std::string(reinterpret_cast<const char*>(run), length));
        return true;
      }
      case RTCDataKind::kBytes: {
        const std::uint8_t* run = nullptr;
        std::uint32_t length = 0;
        if (!ReadRun(run, length, "bytes")) {
          return false;
        }
        data.SetBytes(std::vector<std::uint8_t>(run, run + length));
        return true;
      }
      case RTCDataKind::kList:
        if (depth >= kRTCMaxListDepth) {
          return Fail("property list bytes: lists nested deeper than " + std::to_string(kRTCMaxListDepth) +
                      " levels at offset " + std::to_string(Offset()));
        }
        return ReadBody(data.MakeList(), depth + 1);
    }
    return false;
  }

  // A length, then that many bytes, which must all be there.
  bool ReadRun(const std::uint8_t*& run, std::uint32_t& length, const char* what) {
    if (!ReadU32(length, what, " length")) {
      return false;
    }
    if (length > Left()) {
      return Fail("property list bytes: " + std::string(what) + " length " + std::to_string(length) +
                  " at offset " + std::to_string(Offset() - kLengthSize) + " runs past the end (" +
                  std::to_string(Left()) + " left)");
    }
    run = at_;
    at_ += length;
    return true;
  }

  // `what` and `field` name the number in a message, built only on failure.
  bool ReadU32(std::uint32_t& value, const char* what, const char* field) {
    if (Left() < 4) {
      return Fail("property list bytes: " + std::string(what) + field + " cut short at offset " +
                  std::to_string(Offset()));
    }
    value = Load<std::uint32_t>(at_);
    at_ += 4;
    return true;
  }

  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
  std::size_t Offset() const { return static_cast<std::size_t>(at_ - begin_); }

  const std::uint8_t* begin_;
  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::string error_;
};

}  // namespace

std::vector<std::uint8_t> RTCEncodeList(const RTCPropertyList& list) {
  std::vector<std::uint8_t> out;
  RTCEncodeList(list, out);
  return out;
}

void RTCEncodeList(const RTCPropertyList& list, std::vector<std::uint8_t>& out) {
  Measure measure;
  MeasureBody(list, 1, measure);
  const std::size_t start = out.size();
  out.resize(start + kHeaderSize + measure.size);
  std::uint8_t* at = out.data() + start;
  std::memcpy(at, kMagic, sizeof(kMagic));
  Store<std::uint32_t>(at + sizeof(kMagic), kVersion);
  WriteBody(list, at + kHeaderSize);
}

RTCStatus RTCDecodeList(std::span<const std::uint8_t> bytes, RTCPropertyList& out) {
  // Decoded apart, so that `bytes` may lie inside `out`.
  RTCPropertyList list;
  Reader reader(bytes);
  if (!reader.ReadHeader() || !reader.ReadBody(list, 1) || !reader.ReadEnd()) {
    out.Clear();
    return reader.TakeError();
  }
  out = std::move(list);
  return RTCStatus::OK();
}

RTCStatus RTCExportList(const RTCPropertyList& list, RTCTag format, RTCPropertyData& out) {
  if (format == kRTCListFormat) {
    out.SetList(list);
    return RTCStatus::OK();
  }
  if (format == kRTCListClipboardFormat) {
    Measure measure;
    MeasureBody(list, 1, measure);
    if (measure.depth > kRTCMaxListDepth) {
      return RTCStatus::Error("property list nests " + std::to_string(measure.depth) + " levels deep, more than the " +
                              std::to_string(kRTCMaxListDepth) + " its byte form allows");
    }
    if (!measure.lengthsFit) {
      return RTCStatus::Error("property list holds a text, bytes or list too long for its byte form");
    }
    out.SetBytes(RTCEncodeList(list));
    return RTCStatus::OK();
  }
  return RTCStatus::Error("a property list cannot be exported in format '" + RTCTagText(format) + "'");
}

RTCStatus RTCImportList(const RTCPropertyData& data, RTCTag format, RTCPropertyList& out) {
  if (format == kRTCListFormat) {
    if (const RTCPropertyList* list = data.GetList()) {
      CopyPropertyList(out, *list);
      return RTCStatus::OK();
    }
    out.Clear();
    return RTCStatus::Error("property data in format 'list' holds no list");
  }
  if (format == kRTCListClipboardFormat) {
    if (data.GetKind() != RTCDataKind::kBytes) {
      out.Clear();
      return RTCStatus::Error("property data in format 'lstb' holds no bytes");
    }
    return RTCDecodeList(data.GetBytes(), out);
  }
  out.Clear();
  return RTCStatus::Error("a property list cannot be imported from format '" + RTCTagText(format) + "'");
}
