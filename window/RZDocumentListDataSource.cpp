#include "window/RZDocumentListDataSource.h"

#include "window/RZDocumentList.h"

RZDocumentListDataSource::~RZDocumentListDataSource() = default;

bool RZDocumentListDataSource::OnRenderGlobalData(unsigned /*format*/, AFXGlobalHandle* handle) {
  // The reference goes into a new block; a requester's own block is left as it is.
  if (*handle) return false;
  *handle = page_.WriteSelectedReference();
  return static_cast<bool>(*handle);
}
