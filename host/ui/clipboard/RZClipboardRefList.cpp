// The byte form of a reference list. Every number is little-endian.
//
//   magic     4 bytes   "RZRL" (52 5A 52 4C)
//   version   4 bytes   u32, 1
//   list      the rest: a property list in its byte form (RTCEncodeList), holding
//             exactly the entries (kItemTag, 0) .. (kItemTag, n - 1), n <= kMaxItems, each a
//             nested list written by RZPersistentReference::SetAsPropertyData
//
// The bytes come from outside the process: the property-list reader checks every length
// and nesting, and on top of it a list with another magic or version, an entry of another
// tag, a gap in the item numbers, more than kMaxItems items or an item that is not a
// nested list is refused as a whole. A refused block reads as an empty list.
#include "host/ui/clipboard/RZClipboardRefList.h"

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "host/model/RZObject.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

constexpr std::uint8_t kMagic[4] = {'R', 'Z', 'R', 'L'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kPrefixSize = sizeof(kMagic) + 4;
constexpr RTCTag kItemTag = RTCMakeTag("rref");

}  // namespace

RZClipboardRefList::RZClipboardRefList(const std::string& formatName)
    : format_(AFXSystemClipboard::Instance().RegisterFormat(formatName)) {}

RZClipboardRefList::RZClipboardRefList(unsigned format) : format_(format) {}

RZClipboardRefList::RZClipboardRefList(const AFXDataObject& data, const std::string& formatName)
    : RZClipboardRefList(formatName) {
  GetFromDataObject(&data);
}

void RZClipboardRefList::AddItem(const RZPersistentReference& reference) { items_.push_back(reference); }

void RZClipboardRefList::AddItem(RZObject* object) {
  items_.push_back(object != nullptr ? object->GetPersistentReference() : RZPersistentReference());
}

std::vector<std::uint8_t> RZClipboardRefList::GetBytes() const {
  RTCPropertyList list;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i].SetAsPropertyData(list.Append(kItemTag, static_cast<std::int32_t>(i)));
  }
  std::vector<std::uint8_t> bytes(std::begin(kMagic), std::end(kMagic));
  RTCAppendFixed<std::uint32_t>(bytes, kVersion);
  RTCEncodeList(list, bytes);
  return bytes;
}

RTCStatus RZClipboardRefList::SetFromBytes(std::span<const std::uint8_t> bytes) {
  items_.clear();
  if (bytes.size() < kPrefixSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
    return RTCStatus::Error("not a reference list");
  }
  if (const std::uint32_t version = RTCDecodeFixed<std::uint32_t>(bytes.data() + sizeof(kMagic)); version != kVersion) {
    return RTCStatus::Error("reference list of version " + std::to_string(version) + ", not 1");
  }
  RTCPropertyList list;
  if (RTCStatus status = RTCDecodeList(bytes.subspan(kPrefixSize), list); !status.ok()) {
    return status;
  }
  if (list.GetEntries().size() > kMaxItems) {
    return RTCStatus::Error("reference list of more than " + std::to_string(kMaxItems) + " items");
  }
  std::vector<RZPersistentReference> items;
  for (const auto& [key, value] : list.GetEntries()) {
    if (key.tag != kItemTag || key.index != static_cast<std::int32_t>(items.size())) {
      return RTCStatus::Error("reference list entry out of place: '" + RTCTagText(key.tag) + "' " +
                              std::to_string(key.index));
    }
    if (value.GetList() == nullptr) {
      return RTCStatus::Error("reference list item " + std::to_string(key.index) + " is not a reference");
    }
    items.push_back(RZPersistentReference::FromPropertyData(value));
  }
  items_ = std::move(items);
  return RTCStatus::OK();
}

AFXGlobalHandle RZClipboardRefList::SetToHGLOBAL() const { return AFXGlobalBlock::Copy(GetBytes()).Release(); }

int RZClipboardRefList::SetToDataSource(AFXDataSource* source) const {
  if (source == nullptr || format_ == 0) {
    return 0;
  }
  AFXGlobalBlock block(SetToHGLOBAL());
  return source->CacheGlobalData(format_, block) ? 1 : 0;
}

bool RZClipboardRefList::SetFromHGLOBAL(AFXGlobalHandle block) {
  const AFXGlobalLock lock(block);
  if (!lock) {
    items_.clear();
    return false;
  }
  return SetFromBytes(std::span<const std::uint8_t>(lock.GetBytes(), lock.GetSize())).ok();
}

bool RZClipboardRefList::GetFromDataObject(const AFXDataObject* data) {
  if (data == nullptr || format_ == 0) {
    items_.clear();
    return false;
  }
  const AFXGlobalBlock block(data->GetGlobalData(format_));
  return SetFromHGLOBAL(block.Get());
}

void RZClipboardRefList::GetItemRange(int& first, int& last) const {
  first = 0;
  last = GetItemCount() - 1;
}

RZPersistentReference RZClipboardRefList::GetItem(int i) const {
  return i >= 0 && i < GetItemCount() ? items_[static_cast<std::size_t>(i)] : RZPersistentReference();
}
