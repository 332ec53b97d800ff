/*
 * Passes each request to the system clipboard or to an attached source, as the current attachment
 * says, and answers with nothing when there is none.
 */
#include "host/ui/clipboard/AFXDataObject.h"

#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

void AFXDataObject::AttachClipboard() {
  attachment_ = Attachment::kClipboard;
  source_ = nullptr;
}

void AFXDataObject::Attach(AFXDataSource* source) {
  // A null source counts as no attachment, so source_ is non-null whenever the state is kSource
  // and the requests below use it unchecked.
  attachment_ = source != nullptr ? Attachment::kSource : Attachment::kNothing;
  source_ = source;
}

// Ends a clipboard attachment as well.
void AFXDataObject::Release() { Attach(nullptr); }

bool AFXDataObject::IsDataAvailable(unsigned format) const {
  switch (attachment_) {
    case Attachment::kClipboard:
      return AFXSystemClipboard::Instance().IsFormatAvailable(format);
    case Attachment::kSource:
      return source_->IsDataAvailable(format);
    case Attachment::kNothing:
      break;
  }
  return false;
}

AFXGlobalHandle AFXDataObject::GetGlobalData(unsigned format) const {
  switch (attachment_) {
    case Attachment::kClipboard:
      return AFXSystemClipboard::Instance().CopyData(format);
    case Attachment::kSource:
      return source_->GetGlobalData(format);
    case Attachment::kNothing:
      break;
  }
  return {};
}
