#include "host/model/RZPersistentReference.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"

AFXPtrLock<RZObject> RZPersistentReference::Dereference() const {
  if (IsEmpty()) {
    return nullptr;
  }
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().OpenDoc(kind_, name_);
  return AFXPtrLock<RZObject>(document.Get());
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
  for (const auto& [tag, value] : aux_) {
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
  return reference;
}
