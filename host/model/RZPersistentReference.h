#pragma once
// A reference to a stored document: its kind and name. Default-constructed it refers to
// nothing (kNoReference); it can be kept in a property list and dereferenced later.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "host/rtc/RTCPropertyData.h"
#include "host/rtc/RTCTag.h"

class AFXObserver;
class CWnd;
class RZObject;
class RZRTCObject;
template <class T>
class AFXPtrLock;

class RZPersistentReference {
 public:
  RZPersistentReference() = default;
  RZPersistentReference(RTCTag kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  bool IsEmpty() const { return Equal(RZPersistentReference()); }
  const std::string& GetName() const { return name_; }
  RTCTag GetRZObjectType() const { return kind_; }
  // Same kind and name; the auxiliary properties do not count.
  bool Equal(const RZPersistentReference& other) const {
    return kind_ == other.kind_ && name_ == other.name_;
  }

  // Opens the referenced document; null when there is none.
  AFXPtrLock<RZObject> Dereference() const;

  // Hands the verb on the referenced document to the host; returns its answer, 0 when
  // nothing serves it.
  int Execute(CWnd* frame, const std::string& verb, int flags, RZRTCObject* target, int show) const;

  // Writes the reference as a nested list into `data`, and reads one back (an empty
  // reference when `data` holds none).
  void SetAsPropertyData(RTCPropertyData& data) const;
  static RZPersistentReference FromPropertyData(const RTCPropertyData& data);

  // Extra values that travel with the reference (for example the scaling ratio of a recipe
  // handed to a service).
  void SetAuxProperty(RTCTag tag, RTCPropertyData value) { aux_[tag] = std::move(value); }
  // Empty data when the reference has no such property.
  RTCPropertyData GetAuxProperty(RTCTag tag) const;
  // The host's flags of the reference (0 unless set); they travel with its auxiliary
  // properties.
  std::int32_t GetFlags() const;
  void SetFlags(std::int32_t flags);

 private:
  RTCTag kind_ = 0;
  std::string name_;
  std::map<RTCTag, RTCPropertyData> aux_;
};

inline const RZPersistentReference kNoReference{};
