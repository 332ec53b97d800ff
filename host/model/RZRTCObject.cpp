/*
 * Lets the objects of a document share one tree of property lists. The document at the top owns
 * the list and the record of name, status and changes; a child holds its parent, entry tag and
 * position, and finds its list through them at each access. Reads go through GetPropertyList and
 * create nothing, while the Write methods go through EditPropertyList, which makes missing
 * entries, and then call Changed to mark the document. Commit, Revert, Rename and Delete on a
 * child are passed up to the document.
 */
#include "host/model/RZRTCObject.h"

#include <climits>
#include <cstdint>
#include <random>

#include "host/model/RTCObjectHandle.h"
#include "host/model/RZDocumentShape.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/rtc/RTCListCodec.h"
#include "host/store/RZStore.h"

RZRTCObject::RZRTCObject(RTCTag type) : record_(std::make_unique<Record>()) { typeTag = type; }

// A child gets no Record of its own; GetRecord climbs to the document's.
RZRTCObject::RZRTCObject(RTCTag type, RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : parent_(parent), entryTag_(entryTag), position_(position) {
  typeTag = type;
}

RZRTCObject::~RZRTCObject() {
  if (RZRTCObject* parent = parent_.Get()) {
    parent->children_.erase(RTCKey{entryTag_, position_});
  } else {
    RZObjectFactory::Instance().ForgetDocument(this);
  }
}

RZRTCObject* RZRTCObject::GetDocument() {
  RZRTCObject* object = this;
  while (object->parent_.Get()) {
    object = object->parent_.Get();
  }
  return object;
}

RZRTCObject::Record& RZRTCObject::GetRecord() { return *GetDocument()->record_; }

// Looks the list up from the document down on each call, so a child sees a reverted or replaced
// list at once. Null means that the entry does not exist, and the Read methods then give their
// fallbacks.
const RTCPropertyList* RZRTCObject::GetPropertyList() const {
  if (!parent_.Get()) {
    return &ownList_;
  }
  const RTCPropertyList* parentList = parent_->GetPropertyList();
  const RTCPropertyData* entry = parentList ? parentList->Find(entryTag_, position_) : nullptr;
  return entry ? entry->GetList() : nullptr;
}

// The writing counterpart of GetPropertyList: it creates the lists on the way down, so call it
// only when something is to be written.
RTCPropertyList& RZRTCObject::EditPropertyList() {
  if (!parent_.Get()) {
    return ownList_;
  }
  RTCPropertyList& parentList = parent_->EditPropertyList();
  if (!parent_->IsKeyedEntry(entryTag_)) {
    // Positions stay contiguous: writing past the end creates the entries before it too.
    for (std::int32_t i = parentList.GetEndIndex(entryTag_); i < position_; ++i) {
      parentList.Ensure(entryTag_, i).MakeList();
    }
  }
  return parentList.Ensure(entryTag_, position_).MakeList();
}

bool RZRTCObject::IsKeyedEntry(RTCTag /*entryTag*/) const { return false; }

AFXPtrLock<RZRTCObject> RZRTCObject::GetChildObject(RTCTag /*tag*/, std::int32_t /*position*/) { return nullptr; }

namespace {

// Identities are drawn at random, so that none is handed out twice, in one run or across
// runs, without a counter that undo could take back.
std::int64_t NewChildId() {
  static std::mt19937_64 engine{std::random_device{}()};
  // The shift clears the sign bit and the last bit is set, so an identity is positive and never 0,
  // which stands for none. A draw of 8 gives 4, then 5.
  return static_cast<std::int64_t>(engine() >> 1) | 1;
}

}  // namespace

std::int64_t RZRTCObject::GetChildId() {
  if (IsDocument()) {
    return 0;
  }
  // A keyed entry's position does not shift with its siblings, so it serves as the identity and
  // nothing is stored.
  if (parent_->IsKeyedEntry(entryTag_)) {
    return position_;
  }
  const RTCPropertyList* list = GetPropertyList();
  if (list == nullptr) {
    return 0;
  }
  if (const std::int64_t id = list->GetInteger(kChildIdTag); id != 0) {
    return id;
  }
  // Data from before identities, or made by writing past the end: the identity is given
  // now; it is kept with the next commit of a change, like any other value.
  const std::int64_t id = NewChildId();
  // Changed is not called, so merely asking for an identity does not mark the document as
  // modified.
  EditPropertyList().SetInteger(kChildIdTag, 0, id);
  return id;
}

// Gives the entry a new identity, after which references made with the old one no longer find it.
// Documents and keyed entries have no stored identity to renew.
void RZRTCObject::RenewChildId() {
  if (!IsDocument() && !parent_->IsKeyedEntry(entryTag_)) {
    EditPropertyList().SetInteger(kChildIdTag, 0, NewChildId());
    Changed();
  }
}

AFXPtrLock<RZRTCObject> RZRTCObject::FindChild(RTCTag tag, std::int64_t id) {
  const RTCPropertyList* list = GetPropertyList();
  // Entries without an identity read as 0, so searching for 0 would match the first of them.
  if (list == nullptr || id == 0) {
    return nullptr;
  }
  if (IsKeyedEntry(tag)) {
    // Checked before the cast to 32 bits: 4294967301 would otherwise be cut to 5 and find the
    // wrong entry.
    const bool fits = id >= INT32_MIN && id <= INT32_MAX;
    return fits && list->Has(tag, static_cast<std::int32_t>(id)) ? GetChildObject(tag, static_cast<std::int32_t>(id))
                                                                   : nullptr;
  }
  for (const auto& [key, data] : list->GetEntries()) {
    const RTCPropertyList* child = key.tag == tag ? data.GetList() : nullptr;
    if (child != nullptr && child->GetInteger(kChildIdTag) == id) {
      // The identity is matched but the current index is passed on, which is how a reference
      // survives moved siblings.
      return GetChildObject(tag, key.index);
    }
  }
  return nullptr;
}

// Names the document's direct entry that holds this object: a change in a meal of a plan's day 2
// gives the key of day 2. The document itself gives a default key.
RTCKey RZRTCObject::RootKey() const {
  const RZRTCObject* object = this;
  if (!object->parent_.Get()) {
    return RTCKey{};
  }
  while (object->parent_->parent_.Get()) {
    object = object->parent_.Get();
  }
  return RTCKey{object->entryTag_, object->position_};
}

void RZRTCObject::Changed() { GetDocument()->DocumentChanged(RootKey()); }

void RZRTCObject::DocumentChanged(const RTCKey& rootKey) {
  record_->modified = true;
  record_->changedKeys.insert(rootKey);
}

const std::set<RTCKey>& RZRTCObject::GetChangedKeys() const { return record_->changedKeys; }

std::int64_t RZRTCObject::ReadInteger(RTCTag tag, std::int64_t fallback) const {
  const RTCPropertyList* list = GetPropertyList();
  return list ? list->GetInteger(tag, 0, fallback) : fallback;
}

double RZRTCObject::ReadReal(RTCTag tag, double fallback) const {
  const RTCPropertyList* list = GetPropertyList();
  return list ? list->GetReal(tag, 0, fallback) : fallback;
}

std::string RZRTCObject::ReadText(RTCTag tag) const {
  const RTCPropertyList* list = GetPropertyList();
  return list ? list->GetText(tag, 0) : std::string();
}

bool RZRTCObject::HasProperty(RTCTag tag) const {
  const RTCPropertyList* list = GetPropertyList();
  return list && list->Has(tag, 0);
}

void RZRTCObject::WriteInteger(RTCTag tag, std::int64_t value) {
  EditPropertyList().SetInteger(tag, 0, value);
  Changed();
}

void RZRTCObject::WriteReal(RTCTag tag, double value) {
  EditPropertyList().SetReal(tag, 0, value);
  Changed();
}

void RZRTCObject::WriteText(RTCTag tag, const std::string& value) {
  EditPropertyList().SetText(tag, 0, value);
  Changed();
}

bool RZRTCObject::RemoveProperty(RTCTag tag) {
  // Checked first because EditPropertyList would create the missing entries just to remove nothing
  // from them.
  if (!HasProperty(tag)) {
    return false;
  }
  EditPropertyList().Remove(tag, 0);
  Changed();
  return true;
}

std::int32_t RZRTCObject::CountEntries(RTCTag tag) const {
  const RTCPropertyList* list = GetPropertyList();
  return list ? list->GetEndIndex(tag) : 0;
}

std::int32_t RZRTCObject::InsertEntry(RTCTag tag, std::int32_t position) {
  RTCPropertyList& list = EditPropertyList();
  const std::int32_t end = list.GetEndIndex(tag);
  // With 3 entries, both -1 and 9 become 3, which appends; the caller gets back the position used.
  if (position < 0 || position > end) {
    position = end;
  }
  list.InsertEmpty(tag, position).MakeList().SetInteger(kChildIdTag, 0, NewChildId());
  Changed();
  return position;
}

void RZRTCObject::RemoveEntries(RTCTag tag, std::int32_t first, std::int32_t last) {
  const std::int32_t end = CountEntries(tag);
  // With 5 entries, -2 to 9 becomes 0 to 4. With none, last becomes -1 and the call ends without
  // marking a change.
  first = std::max(first, 0);
  last = std::min(last, end - 1);
  if (first > last) {
    return;
  }
  EditPropertyList().RemoveRange(tag, first, last);
  Changed();
}

const std::string& RZRTCObject::GetName() { return GetRecord().name; }
const std::string& RZRTCObject::GetFile() { return GetRecord().file; }
std::int64_t RZRTCObject::GetCollection() { return GetRecord().collection; }
int RZRTCObject::GetStatus() { return GetRecord().status; }
bool RZRTCObject::IsModified() { return GetRecord().modified; }
const std::string& RZRTCObject::GetLastError() { return GetRecord().lastError; }

RTCObjectHandle RZRTCObject::GetHandle() { return RTCObjectHandle(this); }

// Climbs to the document, then adds one step per level on the way back. If some level has no
// identity because its entry does not exist, the emptiness is passed down, since Child requires a
// parent that is not empty.
RZPersistentReference RZRTCObject::GetPersistentReference() {
  if (IsDocument()) {
    return RZPersistentReference(GetObjectType(), record_->name);
  }
  const RZPersistentReference parent = parent_->GetPersistentReference();
  const std::int64_t id = parent.IsEmpty() ? 0 : GetChildId();
  return id == 0 ? RZPersistentReference() : parent.Child(GetObjectType(), entryTag_, id);
}

RTCStatus RZRTCObject::WriteToStore(RZStore& store, const RZStoredDocument& record) {
  RZStoredDocument withData = record;
  // Nothing is stored that the store's reader would refuse on the next start.
  if (RTCStatus status = RZEncodeStoredList(GetObjectType(), ownList_, withData.data); !status.ok()) {
    return status;
  }
  return store.SaveDoc(withData);
}

RTCStatus RZRTCObject::ReadFromStore(RZStore& /*store*/, const RZStoredDocument& record) {
  // Decodes into a separate list, so a failed read leaves the current contents in place.
  RTCPropertyList list;
  RTCStatus status = RZReadStoredList(GetObjectType(), record.data, list);
  if (status.ok()) {
    ownList_ = std::move(list);
  }
  return status;
}

int RZRTCObject::Commit(int flags) {
  RZRTCObject* document = GetDocument();
  if (document != this) {
    return document->Commit(flags);
  }
  RZStore* store = RZObjectFactory::Instance().GetStore();
  if (!store) {
    record_->lastError = "Aucun fichier de données n'est ouvert.";
    return 0;
  }
  const RZStoredDocument stored{GetObjectType(), record_->name, record_->file, record_->collection, {}};
  const RTCStatus status = WriteToStore(*store, stored);
  if (!status.ok()) {
    record_->lastError = status.message();
    return 0;
  }
  // Reached only after a successful save; on failure the modified mark and the changed keys stay,
  // and the commit can be tried again.
  record_->status = 0;
  record_->modified = false;
  record_->changedKeys.clear();
  return 1;
}

int RZRTCObject::Revert() {
  RZRTCObject* document = GetDocument();
  if (document != this) {
    return document->Revert();
  }
  RZStore* store = RZObjectFactory::Instance().GetStore();
  const std::optional<RZStoredDocument> stored =
      store ? store->LoadDoc(GetObjectType(), record_->name) : std::nullopt;
  if (stored) {
    const RTCStatus status = ReadFromStore(*store, *stored);
    if (!status.ok()) {
      record_->lastError = status.message();
      return 0;
    }
  } else {
    // A document with no stored copy, or with no store open, reverts to an empty list.
    ownList_.Clear();
  }
  record_->modified = false;
  record_->changedKeys.clear();
  AFXChanged notice;
  // Sent after the list and the marks are settled, so observers read the reverted state.
  Notify(notice);
  return 1;
}

int RZRTCObject::Rename(const std::string& name) {
  RZRTCObject* document = GetDocument();
  if (document != this) {
    return document->Rename(name);
  }
  if (name == record_->name) {
    return 1;
  }
  // The factory is asked while the record still holds the old name; a refusal leaves that name in
  // place.
  const RTCStatus status = RZObjectFactory::Instance().RenameDocument(this, name);
  if (!status.ok()) {
    record_->lastError = status.message();
    return 0;
  }
  record_->name = name;
  return 1;
}

int RZRTCObject::Delete() {
  RZRTCObject* document = GetDocument();
  if (document != this) {
    return document->Delete();
  }
  // Status, marks and observers are left alone until the factory has deleted the document, so a
  // refusal changes only the last error.
  const RTCStatus status = RZObjectFactory::Instance().DeleteDocument(this);
  if (!status.ok()) {
    record_->lastError = status.message();
    return 0;
  }
  record_->status = 1;
  record_->modified = false;
  // Views let go during the broadcast; the object goes once the last of them has.
  RZRTCObjectUnregister notice;
  Notify(notice);
  return 1;
}
