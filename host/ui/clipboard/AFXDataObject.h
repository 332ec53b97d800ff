#pragma once
// A data object: the reading side of a transfer. Attached to the clipboard it answers with
// what the clipboard holds at each request; attached to a data source it answers with
// what the source offers (the data of a drag, handed to the drop target). Every block it
// gives is a copy that the caller owns and frees (AFXGlobalMemory::Free).
#include "host/ui/clipboard/AFXGlobalHandle.h"

class AFXDataSource;

class AFXDataObject {
 public:
  AFXDataObject() = default;

  void AttachClipboard();
  // Requires: `source` outlives the attachment (a drag's source outlives its drag loop).
  void Attach(AFXDataSource* source);
  // Attached to nothing: no format is available.
  void Release();

  bool IsDataAvailable(unsigned format) const;
  // The data of the format in a block the caller owns; null when it is absent or could not
  // be rendered.
  AFXGlobalHandle GetGlobalData(unsigned format) const;

 private:
  enum class Attachment { kNothing, kClipboard, kSource };
  Attachment attachment_ = Attachment::kNothing;
  AFXDataSource* source_ = nullptr;
};
