/*
 * Keeps the clipboard content as an ordered list of formats, each with a block or, until the data
 * source renders it, with none. Content arrives piece by piece through SetData while the clipboard
 * is open, or as a whole through SetDataSource while it is closed. GetData stores what it renders
 * and lends that block; CopyData leaves the entries alone and hands out a copy. A handle is stored
 * only after Adopt has accepted it, so Clear may free what the entries hold. The table of format
 * names stands apart and outlives every Clear.
 */
#include "host/ui/clipboard/AFXSystemClipboard.h"

#include <utility>

#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

AFXSystemClipboard& AFXSystemClipboard::Instance() {
  // Never destroyed: data sources of the plug-in may sit on it when the process ends, after
  // the plug-in's code has gone.
  static AFXSystemClipboard* clipboard = new AFXSystemClipboard;
  return *clipboard;
}

unsigned AFXSystemClipboard::RegisterFormat(const std::string& name) {
  if (name.empty()) {
    return 0;
  }
  if (const auto it = formatIds_.find(name); it != formatIds_.end()) {
    return it->second;
  }
  // Ids follow the number of names, so the range holds 0x4000 of them: with 0x3FFF registered the
  // next gets 0xFFFF, and after that the answer is 0.
  if (formatNames_.size() > kLastRegisteredFormat - kFirstRegisteredFormat) {
    return 0;
  }
  const unsigned format = kFirstRegisteredFormat + static_cast<unsigned>(formatNames_.size());
  formatNames_.push_back(name);
  formatIds_.emplace(name, format);
  return format;
}

std::string AFXSystemClipboard::GetFormatName(unsigned format) const {
  if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= formatNames_.size()) {
    return std::string();
  }
  return formatNames_[format - kFirstRegisteredFormat];
}

bool AFXSystemClipboard::Open(CWnd* owner) {
  if (open_ && openWindow_ != owner) {
    return false;
  }
  open_ = true;
  openWindow_ = owner;
  return true;
}

bool AFXSystemClipboard::Close() {
  if (!open_) {
    return false;
  }
  open_ = false;
  openWindow_ = nullptr;
  return true;
}

bool AFXSystemClipboard::Empty() {
  if (!open_) {
    return false;
  }
  Clear();
  return true;
}

bool AFXSystemClipboard::SetData(unsigned format, AFXGlobalHandle handle) {
  // Adopt is tested last, so that a refusal for the other reasons leaves the block with its
  // caller. It also refuses a block that has an owner already, so `old` below can never be
  // `handle` itself.
  if (!open_ || format == 0 || !AFXGlobalMemory::Adopt(handle, this)) {
    return false;
  }
  if (Entry* entry = Find(format)) {
    const AFXGlobalHandle old = std::exchange(entry->handle, handle);
    AFXGlobalMemory::FreeAdopted(old, this);
  } else {
    entries_.push_back(Entry{format, handle});
  }
  return true;
}

AFXGlobalHandle AFXSystemClipboard::GetData(unsigned format) {
  const Entry* entry = open_ ? Find(format) : nullptr;
  if (entry == nullptr || entry->handle || source_ == nullptr) {
    return entry != nullptr ? entry->handle : AFXGlobalHandle();
  }
  // Held while it renders: the renderer may change the clipboard, even drop the source.
  const std::shared_ptr<AFXDataSource> source = source_;
  AFXGlobalBlock rendered(source->GetGlobalData(format));  // freed unless the clipboard keeps it
  if (!rendered) {
    return {};
  }
  // Looked up again because rendering may have changed entries_ and left `entry` dangling. If the
  // renderer put this format itself, its block stays and the one rendered here is freed.
  Entry* now = Find(format);
  if (source_ != source || now == nullptr || now->handle || !AFXGlobalMemory::Adopt(rendered.Get(), this)) {
    return now != nullptr ? now->handle : AFXGlobalHandle();
  }
  now->handle = rendered.Release();
  return now->handle;
}

unsigned AFXSystemClipboard::EnumFormats(unsigned format) const {
  if (!open_) {
    return 0;
  }
  if (format == 0) {
    return entries_.empty() ? 0 : entries_.front().format;
  }
  // With formats 8 and 2 put in that order, 0 gives 8, 8 gives 2 and 2 gives 0. Writing the bound
  // as i + 1 keeps an empty list from underflowing.
  for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
    if (entries_[i].format == format) {
      return entries_[i + 1].format;
    }
  }
  return 0;
}

bool AFXSystemClipboard::IsFormatAvailable(unsigned format) const { return Find(format) != nullptr; }

bool AFXSystemClipboard::SetDataSource(std::shared_ptr<AFXDataSource> source) {
  if (open_) {
    return false;
  }
  Clear();
  // Requires a source that is not null. The entries start without blocks, so GetData fetches each
  // one when it is first asked for.
  for (unsigned format : source->GetFormats()) {
    entries_.push_back(Entry{format, AFXGlobalHandle()});
  }
  source_ = std::move(source);
  return true;
}

AFXGlobalHandle AFXSystemClipboard::CopyData(unsigned format) {
  const Entry* entry = Find(format);
  if (entry == nullptr) {
    return {};
  }
  if (entry->handle) {
    return AFXGlobalMemory::Duplicate(entry->handle);
  }
  // The result is not kept in the entry, so the next call asks the source again. The local pointer
  // keeps the source alive should rendering replace it.
  const std::shared_ptr<AFXDataSource> source = source_;
  return source != nullptr ? source->GetGlobalData(format) : AFXGlobalHandle();
}

void AFXSystemClipboard::Clear() {
  // Taken out first: a source's destructor may look at the clipboard.
  std::vector<Entry> entries = std::exchange(entries_, {});
  const std::shared_ptr<AFXDataSource> source = std::exchange(source_, nullptr);
  // The blocks are freed before the local `source` goes out of scope, so a source that dies here
  // finds the clipboard already empty.
  for (const Entry& entry : entries) {
    AFXGlobalMemory::FreeAdopted(entry.handle, this);
  }
}

AFXSystemClipboard::Entry* AFXSystemClipboard::Find(unsigned format) {
  for (Entry& entry : entries_) {
    if (entry.format == format) {
      return &entry;
    }
  }
  return nullptr;
}

const AFXSystemClipboard::Entry* AFXSystemClipboard::Find(unsigned format) const {
  return const_cast<AFXSystemClipboard*>(this)->Find(format);
}
