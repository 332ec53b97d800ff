/*
 * Stores sections in the order they are added and turns them into clipboard reference lists. The
 * three write operations share AddObjects, which walks the sections and adds each object to a list
 * made for one format. WriteToDataSource uses the stored format, so SetClipboardFormat must come
 * before it, while WriteToGlobal takes its format from the caller. Selecting, sorting and updating
 * are empty operations with fixed answers.
 */
#include "selection/RZSimpleSelection.h"

#include <memory>

#include "host/rtc/RZRequire.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/RZClipboardRefList.h"

namespace {

// Every object of every section, in order.
void AddObjects(const std::vector<RTCRCPtr<RZSectionList>>& sections, RZClipboardRefList& list) {
  for (const RTCRCPtr<RZSectionList>& section : sections) {
    for (int j = 0; j < section->GetCount(); ++j) {
      // The lock returned by GetObjectAt lasts until AddItem returns, which keeps an object loaded
      // just for this call alive meanwhile. An object that cannot be reached is passed on as null.
      list.AddItem(section->GetObjectAt(j).Get());
    }
  }
}

}  // namespace

RZSimpleSelection::RZSimpleSelection(AFXPtrLock<RZRTCObject> owner) : owner_(owner) {}

// A handed-over selection is fixed: the host's editing operations change nothing.
void RZSimpleSelection::SelectObject(RZObject* /*object*/, int /*key*/) {}
void RZSimpleSelection::DeselectObject(RZObject* /*object*/, int /*key*/) {}
int RZSimpleSelection::CanModify(int /*how*/) { return 0; }
void RZSimpleSelection::Refresh() {}

int RZSimpleSelection::WriteToDataSource(AFXDataSource* source, int /*value*/) {
  if (!source) {
    return 0;
  }
  RZClipboardRefList list(clipboardFormat_);
  AddObjects(sections_, list);
  return list.SetToDataSource(source);
}

int RZSimpleSelection::CopyToClipboard(int value) {
  auto source = std::make_unique<AFXDataSource>();
  // A clipboard that another window holds open refuses the source: that is no copy.
  return WriteToDataSource(source.get(), value) && AFXDataSource::SetClipboard(std::move(source)) ? 1 : 0;
}

AFXGlobalHandle RZSimpleSelection::WriteToGlobal(unsigned format) {
  RZClipboardRefList list(format);
  AddObjects(sections_, list);
  return list.SetToHGLOBAL();
}

int RZSimpleSelection::GetObjectCount() {
  int count = 0;
  for (const RTCRCPtr<RZSectionList>& section : sections_) {
    // Counts entries, not reachable objects: sections of 3 and 2 give 5 even if one stored
    // reference no longer resolves.
    count += section->GetCount();
  }
  return count;
}

void RZSimpleSelection::SetClipboardFormat(unsigned format) { clipboardFormat_ = format; }

unsigned RZSimpleSelection::GetClipboardFormat() { return clipboardFormat_; }

void RZSimpleSelection::AddSection(RTCRCPtr<RZSectionList> list) {
  // A null section is dropped here, which lets the loops over sections_ dereference each one
  // without a check.
  if (list) {
    sections_.push_back(std::move(list));
  }
}

int RZSimpleSelection::GetSectionCount() { return static_cast<int>(sections_.size()); }

RTCRCPtr<RTCSortSectionList> RZSimpleSelection::GetSectionAt(int i) {
  // With no sections, no index meets this condition, so callers ask GetSectionCount first.
  RZ_REQUIRE(i >= 0 && i < GetSectionCount());
  return sections_[static_cast<std::size_t>(i)];
}

void RZSimpleSelection::GetOwnerHandle(RTCObjectHandle& handle) {
  handle = owner_ ? owner_->GetHandle() : RTCObjectHandle();
}

// The sections keep the order their filler gave; there is nothing to sort.
int RZSimpleSelection::GetSortKey() { return 0; }
int RZSimpleSelection::IsSortAscending() { return 1; }
void RZSimpleSelection::SetSortKey(int /*key*/) {}
void RZSimpleSelection::SetSortAscending(int /*ascending*/) {}
void RZSimpleSelection::Sort() {}
void RZSimpleSelection::GetSortKeyName(std::string& name) { name.clear(); }
void RZSimpleSelection::BeginUpdate() {}
void RZSimpleSelection::EndUpdate() {}
int RZSimpleSelection::IsSorted() { return 1; }
void RZSimpleSelection::Invalidate() {}
