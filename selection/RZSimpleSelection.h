#pragma once
// The selection the plug-in fills: the document it was taken from, its sections in the order
// added and the clipboard format it offers itself under.
#include <vector>

#include "selection/RZSelection.h"

class RZSimpleSelection : public RZSelection {
 public:
  // The selection keeps `owner` (which may be empty) alive. Requires: made with new (see
  // RZSelection for its lifetime).
  explicit RZSimpleSelection(AFXPtrLock<RZRTCObject> owner);

  void SelectObject(RZObject* object, int key) override;
  void DeselectObject(RZObject* object, int key) override;
  int CanModify(int how) override;
  void Refresh() override;
  int WriteToDataSource(AFXDataSource* source, int value) override;
  int CopyToClipboard(int value) override;
  AFXGlobalHandle WriteToGlobal(unsigned format) override;
  int GetObjectCount() override;
  void SetClipboardFormat(unsigned format) override;
  unsigned GetClipboardFormat() override;
  void AddSection(RTCRCPtr<RZSectionList> list) override;

  int GetSectionCount() override;
  RTCRCPtr<RTCSortSectionList> GetSectionAt(int i) override;
  void GetOwnerHandle(RTCObjectHandle& handle) override;
  int GetSortKey() override;
  int IsSortAscending() override;
  void SetSortKey(int key) override;
  void SetSortAscending(int ascending) override;
  void Sort() override;
  void GetSortKeyName(std::string& name) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  int IsSorted() override;
  void Invalidate() override;

 protected:
  ~RZSimpleSelection() override = default;

 private:
  AFXPtrLock<RZRTCObject> owner_;
  std::vector<RTCRCPtr<RZSectionList>> sections_;
  unsigned clipboardFormat_ = 0;
};
