#pragma once
// What a drag from a document list carries: the selected document's reference, rendered
// when a target asks for it (RZMenuListDataSource, RZMealListDataSource).
#include "host/ui/clipboard/AFXDataSource.h"

class RZDocumentList;

class RZDocumentListDataSource : public AFXDataSource {
 public:
  // Requires: the page outlives the source (a drag source lives for the drag).
  explicit RZDocumentListDataSource(RZDocumentList& page) : page_(page) {}
  ~RZDocumentListDataSource() override;

 protected:
  // Fails when the page has no stored document selected.
  bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) override;

 private:
  RZDocumentList& page_;
};
