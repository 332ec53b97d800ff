/*
 * Puts text and pictures on the system clipboard through a data source and reads them back as
 * copied bytes. A put builds every block first and hands the source over last, so a failure on the
 * way leaves the clipboard as it was. Current picks between this slot and an installed one.
 */
#include "host/ui/controls/AFXClipboardSlot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

// The clipboard's data of the format, copied out; none when it holds none.
std::optional<std::vector<std::uint8_t>> ReadClipboard(unsigned format) {
  AFXDataObject data;
  data.AttachClipboard();
  const AFXGlobalBlock block(data.GetGlobalData(format));
  // Declared after `block`, so it is destroyed first: the bytes are unlocked before their block is
  // freed.
  const AFXGlobalLock lock(block.Get());
  if (!lock) {
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(lock.GetBytes(), lock.GetBytes() + lock.GetSize());
}

class SystemSlot : public AFXClipboardSlot {
 public:
  void SetText(const std::string& text) override {
    auto source = std::make_unique<AFXDataSource>();
    // The 1 asks for one extra zero byte at the end: "abc" becomes a block of four bytes.
    AFXGlobalBlock block = AFXGlobalBlock::Copy({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, 1);
    if (!source->CacheGlobalData(CF_TEXT, block)) {
      return;
    }
    AFXDataSource::SetClipboard(std::move(source));
  }

  std::optional<std::string> GetText() const override {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadClipboard(CF_TEXT);
    if (!bytes) {
      return std::nullopt;
    }
    // The block may come from elsewhere and lack the zero byte; the search then stops at its end
    // and the whole block is the text.
    const auto end = std::find(bytes->begin(), bytes->end(), 0);
    return std::string(bytes->begin(), end);
  }

  bool HasText() const override { return AFXSystemClipboard::Instance().IsFormatAvailable(CF_TEXT); }

  void SetPicture(const AfxCanvas& picture) override {
    if (!picture.IsValid() || picture.GetImage()->encoded.empty()) {
      return;
    }
    const std::vector<std::uint8_t>& encoded = picture.GetImage()->encoded;
    auto source = std::make_unique<AFXDataSource>();
    for (unsigned format : {CF_DIB, CF_BITMAP}) {
      // Each format needs a block of its own, since a block handed over once cannot be handed over
      // again.
      AFXGlobalBlock block = AFXGlobalBlock::Copy(encoded);
      if (!source->CacheGlobalData(format, block)) {
        return;
      }
    }
    // The picture is remembered only when the clipboard took it; a refused put leaves the earlier
    // one in last_.
    if (AFXDataSource::SetClipboard(std::move(source))) {
      last_ = picture;
    }
  }

  AfxCanvas GetPicture() const override {
    for (unsigned format : {CF_DIB, CF_BITMAP}) {
      const std::optional<std::vector<std::uint8_t>> bytes = ReadClipboard(format);
      if (!bytes) {
        continue;
      }
      // The same bytes would decode to the same picture: share the one already decoded.
      if (last_.IsValid() && last_.GetImage()->encoded == *bytes) {
        return last_;
      }
      AfxCanvas picture;
      picture.LoadFromBytes(*bytes);
      // The first format present decides: when CF_DIB holds bytes that do not decode, CF_BITMAP is
      // not tried.
      return picture;
    }
    return AfxCanvas();
  }

 private:
  AfxCanvas last_;  // the picture put last
};

// Null while the system clipboard's slot is in force. SetCurrent returns this raw value, so
// passing its result back later restores the former state, null included.
AFXClipboardSlot* current = nullptr;

}  // namespace

AFXClipboardSlot& AFXClipboardSlot::Current() {
  static SystemSlot* system = new SystemSlot;  // never destroyed: controls may copy at exit
  return current != nullptr ? *current : *system;
}

AFXClipboardSlot* AFXClipboardSlot::SetCurrent(AFXClipboardSlot* slot) {
  AFXClipboardSlot* previous = current;
  current = slot;
  return previous;
}
