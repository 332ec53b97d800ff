/*
 * Builds, follows, stores and reads back references. Child adds one step to its parent's path, so
 * a reference grows from the document downwards, and Dereference takes the steps in that same
 * order from the opened document. SetAsPropertyData and FromPropertyData share one layout of keys,
 * so a change to one needs the matching change in the other.
 */
#include "host/model/RZPersistentReference.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZRTCObject.h"
#include "host/model/RZTags.h"

RZPersistentReference RZPersistentReference::Child(RTCTag kind, RTCTag tag, std::int64_t id) const {
  RZPersistentReference child(kind, name_);
  // A reference without a path is the document itself, so its own kind becomes the child's
  // document kind; further down, the document kind is passed on unchanged. Auxiliary values are
  // not copied to the child.
  child.documentKind_ = path_.empty() ? kind_ : documentKind_;
  child.path_ = path_;
  child.path_.push_back(Step{tag, id});
  return child;
}

AFXPtrLock<RZObject> RZPersistentReference::Dereference() const {
  // Auxiliary values do not count here: a reference that has nothing else is still empty.
  if (IsEmpty()) {
    return nullptr;
  }
  AFXPtrLock<RZRTCObject> object = RZObjectFactory::Instance().OpenDoc(path_.empty() ? kind_ : documentKind_, name_);
  for (const Step& step : path_) {
    if (!object) {
      break;
    }
    object = object->FindChild(step.tag, step.id);
  }
  // A path that leads to an object of another kind leads nowhere.
  if (object && object->GetObjectType() != kind_) {
    return nullptr;
  }
  return AFXPtrLock<RZObject>(object.Get());
}

int RZPersistentReference::Execute(CWnd* frame, const std::string& verb, int /*flags*/, RZRTCObject* /*target*/,
                                   int /*show*/) const {
  return IsEmpty() ? 0 : RZObjectFactory::Instance().ExecuteVerb(frame, *this, verb);
}

RTCPropertyData RZPersistentReference::GetAuxProperty(RTCTag tag) const {
  const auto found = aux_.find(tag);
  return found == aux_.end() ? RTCPropertyData() : found->second;
}

std::int32_t RZPersistentReference::GetFlags() const {
  return static_cast<std::int32_t>(GetAuxProperty(kReferenceFlagsTag).GetInteger());
}

void RZPersistentReference::SetFlags(std::int32_t flags) {
  SetAuxProperty(kReferenceFlagsTag, RTCPropertyData::Integer(flags));
}

void RZPersistentReference::SetAsPropertyData(RTCPropertyData& data) const {
  RTCPropertyList list;
  list.SetInteger(kReferenceKindTag, 0, kind_);
  list.SetText(kReferenceNameTag, 0, name_);
  if (!path_.empty()) {
    // Written for objects inside a document only; its presence tells FromPropertyData to look for
    // steps.
    list.SetInteger(kReferenceDocumentTag, 0, documentKind_);
    for (std::size_t i = 0; i < path_.size(); ++i) {
      list.SetInteger(kReferenceStepTagTag, static_cast<std::int32_t>(i), path_[i].tag);
      list.SetInteger(kReferenceStepIdTag, static_cast<std::int32_t>(i), path_[i].id);
    }
  }
  for (const auto& [tag, value] : aux_) {
    // The auxiliary tag serves as the entry's index, which gives each value its own key and lets
    // the reader recover the tag.
    list.Set(kReferenceAuxTag, static_cast<std::int32_t>(tag), value);
  }
  data.SetList(std::move(list));
}

RZPersistentReference RZPersistentReference::FromPropertyData(const RTCPropertyData& data) {
  const RTCPropertyList* list = data.GetList();
  if (!list || !list->Has(kReferenceKindTag)) {
    return RZPersistentReference();
  }
  RZPersistentReference reference(static_cast<RTCTag>(list->GetInteger(kReferenceKindTag)),
                                  list->GetText(kReferenceNameTag));
  for (const auto& [key, value] : list->GetEntries()) {
    if (key.tag == kReferenceAuxTag) {
      reference.aux_[static_cast<RTCTag>(key.index)] = value;
    }
  }
  // The steps are read while both halves of the next one are there; the list came from
  // outside, so nothing is sized from what it claims.
  if (list->Has(kReferenceDocumentTag)) {
    reference.documentKind_ = static_cast<RTCTag>(list->GetInteger(kReferenceDocumentTag));
    // Reading stops at the first gap: steps stored at 0, 1 and 3 give a path of two.
    for (std::int32_t i = 0; list->Has(kReferenceStepTagTag, i) && list->Has(kReferenceStepIdTag, i); ++i) {
      reference.path_.push_back(Step{static_cast<RTCTag>(list->GetInteger(kReferenceStepTagTag, i)),
                                     list->GetInteger(kReferenceStepIdTag, i)});
    }
    // An empty path means a document, so keeping this reference would make Dereference open the
    // inner object's kind as one.
    if (reference.path_.empty()) {
      return RZPersistentReference();
    }
  }
  return reference;
}
