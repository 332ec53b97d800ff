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
// kRTCMaxListDepth (the outer list is depth 1), unknown kinds, keys out of order or repeated,
// another magic or version and trailing bytes, and says what was wrong and at which offset.
//
// Decoding checks all the bytes and builds nothing: the list keeps a copy of them and reads
// its entries from its body (RTCListBody) on first use, its nested lists becoming bodies of
// the same copy, read in turn when used. Writing a list that was never read copies its body
// as it is: with one encoding per list, those are the bytes its entries would give.
#include "host/rtc/RTCListCodec.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListBody.h"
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
  // A held body was read from u32 counts and lengths, so they all fit.
  if (const RTCListBody& body = RTCListBody::Of(list); body.IsHeld()) {
    measure.depth = std::max(measure.depth, depth - 1 + body.GetHeight());
    measure.size += body.GetBytes().size();
    return;
  }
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
  RTCEncodeFixed<std::uint32_t>(at, static_cast<std::uint32_t>(length));
  if (length != 0) {
    std::memcpy(at + kLengthSize, bytes, length);
  }
  return at + kLengthSize + length;
}

std::uint8_t* WriteBody(const RTCPropertyList& list, std::uint8_t* at) {
  if (const RTCListBody& body = RTCListBody::Of(list); body.IsHeld()) {
    const std::span<const std::uint8_t> bytes = body.GetBytes();
    std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
  }
  const RTCPropertyList::Entries& entries = list.GetEntries();
  RTCEncodeFixed<std::uint32_t>(at, static_cast<std::uint32_t>(entries.size()));
  at += kCountSize;
  for (const auto& [key, data] : entries) {
    RTCEncodeFixed<std::uint32_t>(at, key.tag);
    RTCEncodeFixed<std::uint32_t>(at + 4, static_cast<std::uint32_t>(key.index));
    at[8] = static_cast<std::uint8_t>(data.GetKind());
    at += kEntryHeadSize;
    switch (data.GetKind()) {
      case RTCDataKind::kEmpty:
        break;
      case RTCDataKind::kInteger:
        RTCEncodeFixed<std::uint64_t>(at, static_cast<std::uint64_t>(data.GetInteger()));
        at += kNumberSize;
        break;
      case RTCDataKind::kReal:
        RTCEncodeFixed<std::uint64_t>(at, std::bit_cast<std::uint64_t>(data.GetReal()));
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

// The order of keys as one number: tag as unsigned, then index as signed (moved to unsigned
// by flipping its sign bit), so that checking the order of the entries is one comparison.
std::uint64_t KeyOrder(std::uint32_t tag, std::uint32_t indexBits) {
  return (std::uint64_t{tag} << 32) | (indexBits ^ 0x80000000u);
}

// Reads the byte form from untrusted bytes. The first failure is kept in `error_` and every
// later step is skipped. Checking builds nothing at all; reading the entries of a body checked
// before goes through the same steps, so that what is read is exactly what was checked.
//
// The good path is a tight loop: nested bodies are walked in place, with a fixed stack of the
// bodies that hold them (the depth is bounded), the position read at stays in a register and
// messages are built out of line, only on failure.
class Reader {
 public:
  // Checks `bytes` from their start.
  explicit Reader(std::span<const std::uint8_t> bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  // Reads `body`, checked before, which lies in the bytes of `buffer`.
  Reader(const RTCListBody::Buffer& buffer, const RTCListBody& body)
      : begin_(buffer->data()),
        at_(body.GetBytes().data()),
        end_(body.GetBytes().data() + body.GetBytes().size()),
        buffer_(&buffer) {}

  bool ReadHeader() {
    if (Left(at_) < kHeaderSize) {
      return Fail([this] {
        return "property list bytes: too short for the header (" + std::to_string(Left(at_)) + " of " +
               std::to_string(kHeaderSize) + ")";
      });
    }
    if (std::memcmp(at_, kMagic, sizeof(kMagic)) != 0) {
      return Fail([] { return std::string("property list bytes: bad magic, not a property list"); });
    }
    const std::uint32_t version = RTCDecodeFixed<std::uint32_t>(at_ + sizeof(kMagic));
    if (version != kVersion) {
      return Fail([version] {
        return "property list bytes: version " + std::to_string(version) + " is not the supported version " +
               std::to_string(kVersion);
      });
    }
    at_ += kHeaderSize;
    return true;
  }

  // Checks a body, the outer one (depth 1), and sets `height` to how deep it nests (1 when
  // it holds no list). With `entries`, also reads its entries into them, the nested lists as
  // unread bodies of the buffer (which needs the second constructor).
  bool ReadBody(int& height, RTCPropertyList::Entries* entries) {
    at_ = entries != nullptr ? ReadBodyAt<true>(at_, height, entries) : ReadBodyAt<false>(at_, height, nullptr);
    return at_ != nullptr;
  }

  bool ReadEnd() {
    if (at_ != end_) {
      return Fail([this] {
        return "property list bytes: trailing data after the list at offset " + std::to_string(Offset(at_)) +
               ", length " + std::to_string(Left(at_));
      });
    }
    return true;
  }

  RTCStatus TakeError() { return RTCStatus::Error(std::move(error_)); }

 private:
  // A body whose reading waits while a list nested in it is read. Plain fields, so that the
  // stack of them is not initialised on every read.
  struct Holder {
    std::uint32_t left;           // its entries not read yet
    int height;                   // how deep its entries read so far nest
    std::uint64_t previous;       // the KeyOrder of its last key
    RTCTag tag;                   // the key of the nested list
    std::int32_t index;
    const std::uint8_t* payload;  // where the nested list's body starts
  };

  // Gives the position after the body at `at` (null on failure). Checking alone is compiled
  // apart (kKeep false), so that its loop does not test for `entries` at every entry.
  template <bool kKeep>
  const std::uint8_t* ReadBodyAt(const std::uint8_t* at, int& outerHeight, RTCPropertyList::Entries* entries) {
    const std::uint8_t* const end = end_;
    Holder holders[kRTCMaxListDepth];
    int depth = 1;  // of the body being read; holders[0, depth - 1) hold it
    std::uint32_t left = 0;
    at = ReadCount(at, end, left);
    if (at == nullptr) {
      return nullptr;
    }
    int height = 1;
    std::uint64_t previous = 0;
    bool first = true;
    for (;;) {
      if (left == 0) {
        if (depth == 1) {
          outerHeight = height;
          return at;
        }
        // The nested body ends here; back to the one that holds it.
        const Holder& holder = holders[depth - 2];
        --depth;
        if (kKeep && depth == 1) {
          Keep(*entries, RTCKey{holder.tag, holder.index}, RTCDataKind::kList, holder.payload, at, height);
        }
        height = std::max(holder.height, height + 1);
        left = holder.left;
        previous = holder.previous;
        first = false;
        continue;
      }
      --left;
      if (static_cast<std::size_t>(end - at) < kEntryHeadSize) {
        return Refuse([this, at] {
          return "property list bytes: entry cut short at offset " + std::to_string(Offset(at));
        });
      }
      const RTCKey key{RTCDecodeFixed<std::uint32_t>(at),
                       static_cast<std::int32_t>(RTCDecodeFixed<std::uint32_t>(at + 4))};
      const std::uint64_t order = KeyOrder(key.tag, static_cast<std::uint32_t>(key.index));
      const std::uint8_t kind = at[8];
      if (!first && order <= previous) {
        return Refuse([this, at, key, repeated = order == previous] {
          return "property list bytes: entry " + TagForMessage(key.tag) + " " + std::to_string(key.index) +
                 (repeated ? " is repeated" : " is out of key order") + " at offset " + std::to_string(Offset(at));
        });
      }
      if (kind > static_cast<std::uint8_t>(RTCDataKind::kList)) {
        return Refuse([this, at, kind] {
          return "property list bytes: unknown kind " + std::to_string(kind) + " at offset " +
                 std::to_string(Offset(at) + 8);
        });
      }
      first = false;
      previous = order;
      const std::uint8_t* const payload = at + kEntryHeadSize;
      if (kind == static_cast<std::uint8_t>(RTCDataKind::kList)) {
        if (depth >= kRTCMaxListDepth) {
          return Refuse([this, payload] {
            return "property list bytes: lists nested deeper than " + std::to_string(kRTCMaxListDepth) +
                   " levels at offset " + std::to_string(Offset(payload));
          });
        }
        holders[depth - 1] = Holder{left, height, previous, key.tag, key.index, payload};
        ++depth;
        at = ReadCount(payload, end, left);
        if (at == nullptr) {
          return nullptr;
        }
        height = 1;
        first = true;
        continue;
      }
      at = ReadValue(payload, end, static_cast<RTCDataKind>(kind));
      if (at == nullptr) {
        return nullptr;
      }
      if (kKeep && depth == 1) {
        Keep(*entries, key, static_cast<RTCDataKind>(kind), payload, at, 0);
      }
    }
  }

  // Reads the entry count of the body at `at`, in bytes that end at `end`, into `count`.
  const std::uint8_t* ReadCount(const std::uint8_t* at, const std::uint8_t* end, std::uint32_t& count) {
    if (static_cast<std::size_t>(end - at) < kCountSize) {
      return Refuse([this, at] {
        return "property list bytes: entry count cut short at offset " + std::to_string(Offset(at));
      });
    }
    count = RTCDecodeFixed<std::uint32_t>(at);
    at += kCountSize;
    if (count > static_cast<std::size_t>(end - at) / kEntryHeadSize) {
      return Refuse([this, at, count] {
        return "property list bytes: entry count " + std::to_string(count) + " at offset " +
               std::to_string(Offset(at) - kCountSize) + " cannot fit in what is left (" + std::to_string(Left(at)) +
               ")";
      });
    }
    return at;
  }

  // Checks the payload of a `kind` other than a list at `at`, in bytes that end at `end`.
  const std::uint8_t* ReadValue(const std::uint8_t* at, const std::uint8_t* end, RTCDataKind kind) {
    if (kind == RTCDataKind::kText || kind == RTCDataKind::kBytes) {
      const char* const what = kind == RTCDataKind::kText ? "text" : "bytes";
      if (static_cast<std::size_t>(end - at) < kLengthSize) {
        return Refuse([this, at, what] {
          return "property list bytes: " + std::string(what) + " length cut short at offset " +
                 std::to_string(Offset(at));
        });
      }
      const std::uint32_t length = RTCDecodeFixed<std::uint32_t>(at);
      at += kLengthSize;
      if (length > static_cast<std::size_t>(end - at)) {
        return Refuse([this, at, what, length] {
          return "property list bytes: " + std::string(what) + " length " + std::to_string(length) +
                 " at offset " + std::to_string(Offset(at) - kLengthSize) + " runs past the end (" +
                 std::to_string(Left(at)) + " left)";
        });
      }
      return at + length;
    }
    if (kind == RTCDataKind::kEmpty) {
      return at;
    }
    if (static_cast<std::size_t>(end - at) < kNumberSize) {
      return Refuse([this, at] {
        return "property list bytes: number cut short at offset " + std::to_string(Offset(at));
      });
    }
    return at + kNumberSize;
  }

  // Adds the entry whose payload, checked, lies in [payload, end); a nested list, `height`
  // deep, becomes an unread body of the buffer. Out of line, to keep the checking loop small.
  [[gnu::noinline]] void Keep(RTCPropertyList::Entries& entries, RTCKey key, RTCDataKind kind,
                              const std::uint8_t* payload, const std::uint8_t* end, int height) {
    RTCPropertyData& data = entries.try_emplace(entries.end(), key)->second;
    const std::uint8_t* const run = payload + kLengthSize;
    switch (kind) {
      case RTCDataKind::kEmpty:
        break;
      case RTCDataKind::kInteger:
        data.SetInteger(static_cast<std::int64_t>(RTCDecodeFixed<std::uint64_t>(payload)));
        break;
      case RTCDataKind::kReal:
        data.SetReal(std::bit_cast<double>(RTCDecodeFixed<std::uint64_t>(payload)));
        break;
      case RTCDataKind::kText:
        data.SetText(std::string(reinterpret_cast<const char*>(run), static_cast<std::size_t>(end - run)));
        break;
      case RTCDataKind::kBytes:
        data.SetBytes(std::vector<std::uint8_t>(run, end));
        break;
      case RTCDataKind::kList:
        data.SetList(RTCListBody::MakeList(
            RTCListBody(*buffer_, Offset(payload), static_cast<std::size_t>(end - payload), height)));
        break;
    }
  }

  // Keeps the message that `message` builds, out of the good path.
  template <typename Message>
  [[gnu::cold, gnu::noinline]] bool Fail(const Message& message) {
    error_ = message();
    return false;
  }
  // The same for the inner steps, which give null on failure.
  template <typename Message>
  const std::uint8_t* Refuse(const Message& message) {
    Fail(message);
    return nullptr;
  }

  std::size_t Left(const std::uint8_t* at) const { return static_cast<std::size_t>(end_ - at); }
  std::size_t Offset(const std::uint8_t* at) const { return static_cast<std::size_t>(at - begin_); }

  const std::uint8_t* begin_;
  const std::uint8_t* at_;  // where the public steps go on from
  const std::uint8_t* end_;
  const RTCListBody::Buffer* buffer_ = nullptr;  // only to read entries
  std::string error_;
};

}  // namespace

std::vector<std::uint8_t> RTCEncodeList(const RTCPropertyList& list) {
  std::vector<std::uint8_t> out;
  RTCEncodeList(list, out);
  return out;
}

namespace {

// Whether the reader takes back a list measured so.
RTCStatus CheckMeasure(const Measure& measure) {
  if (measure.depth > kRTCMaxListDepth) {
    return RTCStatus::Error("property list nests " + std::to_string(measure.depth) + " levels deep, more than the " +
                            std::to_string(kRTCMaxListDepth) + " its byte form allows");
  }
  if (!measure.lengthsFit) {
    return RTCStatus::Error("property list holds a text, bytes or list too long for its byte form");
  }
  return RTCStatus::OK();
}

// Appends the header and the body of `list`, measured before.
void AppendList(const RTCPropertyList& list, const Measure& measure, std::vector<std::uint8_t>& out) {
  std::uint8_t header[kHeaderSize];
  std::memcpy(header, kMagic, sizeof(kMagic));
  RTCEncodeFixed<std::uint32_t>(header + sizeof(kMagic), kVersion);
  out.insert(out.end(), std::begin(header), std::end(header));
  if (const RTCListBody& body = RTCListBody::Of(list); body.IsHeld()) {
    // Appended as it is, sparing the zero fill of a resize.
    const std::span<const std::uint8_t> bytes = body.GetBytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + measure.size);
  WriteBody(list, out.data() + start);
}

}  // namespace

void RTCEncodeList(const RTCPropertyList& list, std::vector<std::uint8_t>& out) {
  Measure measure;
  MeasureBody(list, 1, measure);
  AppendList(list, measure, out);
}

RTCStatus RTCDecodeList(std::span<const std::uint8_t> bytes, RTCPropertyList& out) {
  Reader reader(bytes);
  int height = 0;
  if (!reader.ReadHeader() || !reader.ReadBody(height, nullptr) || !reader.ReadEnd()) {
    out.Clear();
    return reader.TakeError();
  }
  // Copied whole before `out` changes, so that `bytes` may lie inside `out`.
  auto buffer = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
  const std::size_t length = bytes.size() - kHeaderSize;
  out = RTCListBody::MakeList(RTCListBody(std::move(buffer), kHeaderSize, length, height));
  return RTCStatus::OK();
}

// The reader takes the body as an outer one (depth 1): a body at depth d nests at most
// kRTCMaxListDepth - d + 1 levels, so it meets the same limits as when it was checked.
void RTCListBody::Read(RTCPropertyList::Entries& entries) const {
  Reader reader(buffer_, *this);
  int height = 0;
  [[maybe_unused]] const bool read = reader.ReadBody(height, &entries);
  assert(read && "a held body was checked when it was decoded");
}

const RTCListBody& RTCListBody::Of(const RTCPropertyList& list) { return list.body_; }

RTCPropertyList RTCListBody::MakeList(RTCListBody body) { return RTCPropertyList(std::move(body)); }

RTCStatus RTCCheckByteForm(const RTCPropertyList& list, int depth) {
  assert(depth >= 1 && "the outer list is depth 1");
  Measure measure;
  MeasureBody(list, depth, measure);
  return CheckMeasure(measure);
}

RTCStatus RTCEncodeCheckedList(const RTCPropertyList& list, std::vector<std::uint8_t>& out) {
  // One measure serves both the check and the writing.
  Measure measure;
  MeasureBody(list, 1, measure);
  if (RTCStatus status = CheckMeasure(measure); !status.ok()) {
    return status;
  }
  AppendList(list, measure, out);
  return RTCStatus::OK();
}

RTCStatus RTCExportList(const RTCPropertyList& list, RTCTag format, RTCPropertyData& out) {
  if (format == kRTCListFormat) {
    out.SetList(list);
    return RTCStatus::OK();
  }
  if (format == kRTCListClipboardFormat) {
    std::vector<std::uint8_t> bytes;
    if (RTCStatus status = RTCEncodeCheckedList(list, bytes); !status.ok()) {
      return status;
    }
    out.SetBytes(std::move(bytes));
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
