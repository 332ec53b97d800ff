#pragma once
// A data source: what a copy puts on the clipboard, or what a drag carries. It offers
// formats, each either with a block it holds (CacheGlobalData) or to be rendered when
// someone asks for it (DelayRenderData), by the replaceable OnRenderGlobalData. Readers
// reach it through a data object (AFXDataObject): attached to the source itself during a
// drag, or to the clipboard once the source has been set as the clipboard. A drag of the
// source runs in DoDragDrop.
#include <memory>
#include <string>
#include <vector>

#include "host/ui/CRect.h"
#include "host/ui/clipboard/AFXDropEffect.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"

class AFXDataSource {
 public:
  AFXDataSource() = default;
  AFXDataSource(const AFXDataSource&) = delete;
  AFXDataSource& operator=(const AFXDataSource&) = delete;
  // Frees the blocks it holds.
  virtual ~AFXDataSource();

  // Offers `handle`, a block the caller owns, as the data of `format`; the source owns it
  // from then on. Replaces what the format was offered with before. Refused (false, the
  // block staying the caller's) for format 0 or a handle that names no block the caller
  // owns.
  bool CacheGlobalData(unsigned format, AFXGlobalHandle handle);
  // The same for a block that `block` owns: the source takes it over from `block`, or it
  // stays there when refused.
  bool CacheGlobalData(unsigned format, AFXGlobalBlock& block);
  // Offers `format`, to be rendered by OnRenderGlobalData at each request. Replaces what
  // the format was offered with before. False for format 0.
  bool DelayRenderData(unsigned format);

  // The offered formats, in the order they were first offered.
  std::vector<unsigned> GetFormats() const;

  // What a person sees under the mouse while the data is dragged (the rows' text, a
  // document's name); empty when the source names nothing.
  void SetDragLabel(std::string label) { dragLabel_ = std::move(label); }
  const std::string& GetDragLabel() const { return dragLabel_; }
  bool IsDataAvailable(unsigned format) const;
  // The data of the format in a block that the caller owns: a copy of the held block, or
  // what one call of OnRenderGlobalData renders. Null when the format is not offered or
  // rendering failed.
  AFXGlobalHandle GetGlobalData(unsigned format);

  // Makes `source` the clipboard's whole content: the formats it offers now. The clipboard
  // owns it from then on and lets it go when it is emptied or replaced. Refused (the source is destroyed) while a
  // window has the clipboard open.
  static bool SetClipboard(std::unique_ptr<AFXDataSource> source);

  // Drags the data with the mouse (AFXDragLoop) and returns what the drop did:
  // DROPEFFECT_COPY or DROPEFFECT_MOVE, one of `allowedEffects`, when a target took it; none
  // when no button was held, or the drag was dropped inside `startRect` (screen
  // coordinates), cancelled or refused. The source is rendered for the targets that ask.
  DROPEFFECT DoDragDrop(DROPEFFECT allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE, const CRect* startRect = nullptr);

 protected:
  // Renders `format` into a block: when *handle names a block the renderer may write into
  // it (growing it), otherwise it allocates one and stores its handle in *handle. Returns
  // whether it rendered. A block it allocated is freed for it when it fails. Requests
  // through GetGlobalData start with a null *handle. The default renders nothing.
  virtual bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle);

 private:
  struct Offer {
    unsigned format = 0;
    AFXGlobalHandle held;  // null: rendered on demand
  };

  Offer& Place(unsigned format);
  const Offer* Find(unsigned format) const;

  std::vector<Offer> offers_;
  std::string dragLabel_;
};
