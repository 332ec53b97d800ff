#pragma once
// The base of the host's documents and of the objects inside them. Every object reads and
// writes one property list: a document owns its list; a child object (a day of a plan, a
// meal of a day, an item of a menu) stands for a position (tag, index) in its parent's
// list and reaches its data through the parent, so it follows whatever stands at that
// position later. Reading where nothing is stored gives empty values; the first write
// creates the entry (filling any gap before it with empty entries).
//
// While a child object is alive, asking its parent for the same position gives the same
// object; a child holds its parent alive.
//
// A document also carries its stored record: kind, name, file and collection, whether it
// changed since the last commit, and the operations that store, revert, rename and delete it.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/model/RZObject.h"
#include "host/rtc/RTCPropertyList.h"
#include "observe/AFXPtrLock.h"

class RTCObjectHandle;
class RZStore;
struct RZStoredDocument;

class RZRTCObject : public RZObject {
 public:
  ~RZRTCObject() override;

  // The handle through which the host's object lists hand this object out.
  virtual RTCObjectHandle GetHandle();

  // The object's properties, or null when nothing is stored at its position yet.
  const RTCPropertyList* GetPropertyList() const;
  // The object's properties for writing: created where absent. Call Changed() after.
  RTCPropertyList& EditPropertyList();
  // Marks the document modified after a write through EditPropertyList.
  void Changed();

  // Null for a document.
  RZRTCObject* GetParent() const { return parent_.Get(); }
  // The tag and index of the object's entry in its parent (0, 0 for a document).
  RTCTag GetEntryTag() const { return entryTag_; }
  std::int32_t GetPosition() const { return position_; }
  // The document this object belongs to (itself for a document).
  RZRTCObject* GetDocument();
  bool IsDocument() const { return parent_.Get() == nullptr; }

  // The stored-document record; a child answers for its document.
  const std::string& GetName();
  const std::string& GetFile();
  std::int64_t GetCollection();
  // 1 for a document that has never been committed, 0 once it has been stored.
  int GetStatus() override;
  // Whether the document changed since its last commit.
  bool IsModified();
  // A document's reference; for a child, the reference that leads to it through its
  // document while it exists (an empty one when it has no document reference, or is a
  // position past the last entry).
  RZPersistentReference GetPersistentReference() override;
  // The child of entries `tag` whose identity is `id` (for keyed entries, the key); null
  // when there is none.
  AFXPtrLock<RZRTCObject> FindChild(RTCTag tag, std::int64_t id);
  // A child's identity among its siblings, given to it when it first needs one; 0 for a
  // document, or a position past the last entry.
  std::int64_t GetChildId();
  // A new identity for a child whose data was copied from elsewhere, so that it is not
  // taken for the original.
  void RenewChildId();

  // Writes the document's current state to the store, durably. `flags` is 0.
  // Returns 1 on success, 0 on failure (see GetLastError).
  virtual int Commit(int flags);
  int Save() { return Commit(0); }
  // Reloads the last committed state and tells the observers.
  int Revert();
  // Renames the stored document; refused when the name is empty or taken.
  int Rename(const std::string& name);
  // Deletes the stored document and tells its observers to let go (RZRTCObjectUnregister).
  // Returns 0 on failure. The object may be gone when this returns, unless the caller
  // holds a lock on it.
  int Delete();
  const std::string& GetLastError();

 protected:
  // A document: owns its property list.
  explicit RZRTCObject(RTCTag type);
  // A child at (entryTag, position) of parent.
  RZRTCObject(RTCTag type, RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  // The live child at (entryTag, position), made as T(this, entryTag, position) if none is.
  template <class T>
  AFXPtrLock<T> GetChild(RTCTag entryTag, std::int32_t position) {
    const RTCKey key{entryTag, position};
    const auto found = children_.find(key);
    if (found != children_.end()) {
      return AFXPtrLock<T>(static_cast<T*>(found->second));
    }
    T* child = new T(this, entryTag, position);
    children_[key] = child;
    return AFXPtrLock<T>(child);
  }

  // Typed property access on this object's list.
  std::int64_t ReadInteger(RTCTag tag, std::int64_t fallback = 0) const;
  double ReadReal(RTCTag tag, double fallback = 0) const;
  std::string ReadText(RTCTag tag) const;
  bool HasProperty(RTCTag tag) const;
  void WriteInteger(RTCTag tag, std::int64_t value);
  void WriteReal(RTCTag tag, double value);
  void WriteText(RTCTag tag, const std::string& value);
  // Returns whether there was something to remove.
  bool RemoveProperty(RTCTag tag);

  // The number of positional entries of a tag in this object's list.
  std::int32_t CountEntries(RTCTag tag) const;
  // Inserts an empty entry at position (-1 or past the end: appends); returns its position.
  std::int32_t InsertEntry(RTCTag tag, std::int32_t position);
  // Removes the entries first..last, clipped to those that exist; later ones move down.
  void RemoveEntries(RTCTag tag, std::int32_t first, std::int32_t last);

  // Whether the entries of a tag in this object's list are keyed (calendar days) rather
  // than positional.
  virtual bool IsKeyedEntry(RTCTag entryTag) const;
  // The live child object at (tag, position), of the class that stands for such entries;
  // null for entries that have none.
  virtual AFXPtrLock<RZRTCObject> GetChildObject(RTCTag tag, std::int32_t position);

  // For documents: the list they own, and how it goes to and from the store. The default
  // stores the whole list as the document's data; a document may store parts apart.
  RTCPropertyList& OwnList() { return ownList_; }
  virtual RTCStatus WriteToStore(RZStore& store, const RZStoredDocument& record);
  virtual RTCStatus ReadFromStore(RZStore& store, const RZStoredDocument& record);
  // Called on the document after each change below it, with the entry of the document's
  // own list that holds the change ({0, 0} for a change of the document's own properties).
  virtual void DocumentChanged(const RTCKey& rootKey);
  // The entries of the document's own list changed since the last commit.
  const std::set<RTCKey>& GetChangedKeys() const;

 private:
  friend class RZObjectFactory;
  struct Record {
    std::string name;
    std::string file;
    std::int64_t collection = 0;
    int status = 1;
    bool modified = false;
    std::set<RTCKey> changedKeys;
    std::string lastError;
  };

  RTCKey RootKey() const;
  Record& GetRecord();

  AFXPtrLock<RZRTCObject> parent_;
  RTCTag entryTag_ = 0;
  std::int32_t position_ = 0;
  RTCPropertyList ownList_;
  std::map<RTCKey, RZRTCObject*> children_;
  std::unique_ptr<Record> record_;  // documents only
};
