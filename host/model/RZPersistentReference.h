#pragma once
// A reference to a stored document: its kind and name; or to an object inside one (a
// menu's item, a plan's day, a day's meal): the object's kind, the document's kind and
// name, and the path down to the object by the children's identities, so that it keeps
// leading to the same object when its siblings move, and to nothing once it is gone.
// Default-constructed it refers to nothing (kNoReference); it can be kept in a property
// list and dereferenced later.
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
  // One step down from an object to one of its children: the tag of the child's entries
  // and the child's identity.
  struct Step {
    RTCTag tag = 0;
    std::int64_t id = 0;
    auto operator<=>(const Step&) const = default;
  };

  RZPersistentReference() = default;
  RZPersistentReference(RTCTag kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  bool IsEmpty() const { return Equal(RZPersistentReference()); }
  // The name of the document (that holds the object).
  const std::string& GetName() const { return name_; }
  // The kind of the object referred to.
  RTCTag GetRZObjectType() const { return kind_; }
  // Same kind, document and path; the auxiliary properties do not count.
  bool Equal(const RZPersistentReference& other) const { return Key() == other.Key(); }
  // An order of references, for sets of them; the auxiliary properties do not count.
  bool operator<(const RZPersistentReference& other) const { return Key() < other.Key(); }

  // The reference of this object's child of kind `kind`, found among the entries `tag` by
  // `id`. Requires: this reference is not empty.
  RZPersistentReference Child(RTCTag kind, RTCTag tag, std::int64_t id) const;

  // Opens the referenced document, and walks down to the object inside it; null when there
  // is none (the document or one of the children is gone).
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
  std::tuple<RTCTag, const std::string&, RTCTag, const std::vector<Step>&> Key() const {
    return {kind_, name_, documentKind_, path_};
  }

  RTCTag kind_ = 0;
  std::string name_;
  // For an object inside a document: the document's kind (0 for a document itself) and the
  // steps down to the object.
  RTCTag documentKind_ = 0;
  std::vector<Step> path_;
  std::map<RTCTag, RTCPropertyData> aux_;
};

inline const RZPersistentReference kNoReference{};
