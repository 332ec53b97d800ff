/*
 * Keeps a list of offers, one entry per format, where a held handle means ready data and a null
 * one means data rendered on request. Ownership of held blocks is recorded in AFXGlobalMemory
 * under this object's address, so replacing an offer and destroying the source both free through
 * FreeAdopted with that same address. Requests look the format up and give the caller a block of
 * its own, copied or newly rendered.
 */
#include "host/ui/clipboard/AFXDataSource.h"

#include <utility>

#include "host/ui/clipboard/AFXDragLoop.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

AFXDataSource::~AFXDataSource() {
  for (const Offer& offer : offers_) {
    // A delayed offer's null handle names no block, so freeing it does nothing.
    AFXGlobalMemory::FreeAdopted(offer.held, this);
  }
}

bool AFXDataSource::CacheGlobalData(unsigned format, AFXGlobalHandle handle) {
  // Adoption comes before Place, so a refused handle leaves the earlier offer as it was; caching
  // the same handle twice fails the second time, since it already has an owner.
  if (format == 0 || !AFXGlobalMemory::Adopt(handle, this)) {
    return false;
  }
  const AFXGlobalHandle old = std::exchange(Place(format).held, handle);
  AFXGlobalMemory::FreeAdopted(old, this);
  return true;
}

bool AFXDataSource::CacheGlobalData(unsigned format, AFXGlobalBlock& block) {
  if (!CacheGlobalData(format, block.Get())) {
    return false;
  }
  static_cast<void>(block.Release());  // the source's now
  return true;
}

bool AFXDataSource::DelayRenderData(unsigned format) {
  if (format == 0) {
    return false;
  }
  const AFXGlobalHandle old = std::exchange(Place(format).held, AFXGlobalHandle());
  AFXGlobalMemory::FreeAdopted(old, this);
  return true;
}

std::vector<unsigned> AFXDataSource::GetFormats() const {
  std::vector<unsigned> formats;
  formats.reserve(offers_.size());
  for (const Offer& offer : offers_) {
    formats.push_back(offer.format);
  }
  return formats;
}

bool AFXDataSource::IsDataAvailable(unsigned format) const { return Find(format) != nullptr; }

AFXGlobalHandle AFXDataSource::GetGlobalData(unsigned format) {
  const Offer* offer = Find(format);
  if (offer == nullptr) {
    return {};
  }
  if (offer->held) {
    // The copy has no owner recorded, so the reader may free it while the offer keeps its own
    // block.
    return AFXGlobalMemory::Duplicate(offer->held);
  }
  AFXGlobalHandle rendered;
  const bool ok = OnRenderGlobalData(format, &rendered);
  // What comes back must be a block the caller can own: not one that the clipboard or a
  // data source (this one included) holds.
  if (AFXGlobalMemory::IsAdopted(rendered)) {
    return {};
  }
  AFXGlobalBlock block(rendered);  // the caller's when rendered well, freed otherwise
  if (!ok || !AFXGlobalMemory::IsValid(block.Get())) {
    return {};
  }
  return block.Release();
}

bool AFXDataSource::SetClipboard(std::unique_ptr<AFXDataSource> source) {
  return source != nullptr && AFXSystemClipboard::Instance().SetDataSource(std::move(source));
}

DROPEFFECT AFXDataSource::DoDragDrop(DROPEFFECT allowedEffects, const CRect* startRect) {
  return AFXDragLoop::Run(*this, allowedEffects, startRect);
}

bool AFXDataSource::OnRenderGlobalData(unsigned, AFXGlobalHandle*) { return false; }

AFXDataSource::Offer& AFXDataSource::Place(unsigned format) {
  for (Offer& offer : offers_) {
    if (offer.format == format) {
      return offer;
    }
  }
  // A new entry starts with a null handle, which reads as delayed rendering until the caller
  // stores a block in it.
  return offers_.emplace_back(Offer{format, AFXGlobalHandle()});
}

const AFXDataSource::Offer* AFXDataSource::Find(unsigned format) const {
  for (const Offer& offer : offers_) {
    if (offer.format == format) {
      return &offer;
    }
  }
  return nullptr;
}
