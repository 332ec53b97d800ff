#pragma once
// An ordered list of persistent references (stored menus, meal plans, menu items, recipes)
// as it travels on the clipboard and in drags. A writer builds it (AddItem), then turns it
// into a block (SetToHGLOBAL) or offers it on a data source (SetToDataSource); a reader
// builds it from a data object and reads the items. The block's layout is documented and
// checked in RZClipboardRefList.cpp: the bytes come from outside, and a block that is not
// sound reads as an empty list.
//
// The list's format is only where SetToDataSource offers it and where the readers look:
// the block itself does not name a format, so a block made under one name can be offered
// under another (the lists' tabs write "RZ5Recipe" lists under "RZMenu-List").
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/model/RZPersistentReference.h"
#include "host/rtc/RTCStatus.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"

class AFXDataObject;
class AFXDataSource;
class RZObject;

class RZClipboardRefList {
 public:
  // The most items a list holds; a block that claims more is refused.
  static constexpr std::size_t kMaxItems = 1 << 16;

  // An empty list for the named format (registered with the system clipboard).
  explicit RZClipboardRefList(const std::string& formatName);
  // An empty list for a format id.
  explicit RZClipboardRefList(unsigned format);
  // The list of that format read from the data object (GetFromDataObject).
  RZClipboardRefList(const AFXDataObject& data, const std::string& formatName);

  unsigned GetFormat() const { return format_; }

  // --- Writing ---

  void AddItem(const RZPersistentReference& reference);
  // Adds the object's persistent reference; a null object adds an empty reference, so that
  // the items stay in step with the objects handed over.
  void AddItem(RZObject* object);
  // A new block holding the list, owned by the caller; null when there is no memory.
  AFXGlobalHandle SetToHGLOBAL() const;
  // Offers the list on the source under the list's format (cached data). Returns 1 when the
  // source took it, 0 for a null source, format 0 or no memory.
  int SetToDataSource(AFXDataSource* source) const;

  // --- Reading ---

  // Replaces the items by the list of this format in the data object. False, the list left
  // empty, when the format is absent or its block is not a sound list.
  bool GetFromDataObject(const AFXDataObject* data);
  // Replaces the items by those of the block (read, not taken over: a lent block is fine).
  // False, the list left empty, when it names no block or is not a sound list.
  bool SetFromHGLOBAL(AFXGlobalHandle block);

  int GetItemCount() const { return static_cast<int>(items_.size()); }
  // The inclusive range of item numbers to read: 0 to count - 1 (first > last when empty).
  void GetItemRange(int& first, int& last) const;
  // The item's reference; an empty reference outside the range.
  RZPersistentReference GetItem(int i) const;

  // --- The byte form ---

  std::vector<std::uint8_t> GetBytes() const;
  // Replaces the items by those the bytes hold; on error the list is left empty and the
  // status says what was wrong.
  RTCStatus SetFromBytes(std::span<const std::uint8_t> bytes);

 private:
  unsigned format_ = 0;
  std::vector<RZPersistentReference> items_;
};
