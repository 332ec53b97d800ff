/*
 * Stores a menu or meal as one property list: single values under their own tags, lines as
 * positional kMenuItem entries. Simple setters go through the write helpers, while those that edit
 * the list directly must call Changed themselves once the edit is complete. Items are reached
 * either as objects, through GetItem, or as bare property lists, through GetItemLists.
 */
#include "host/model/RZMenu.h"

#include "host/model/RZTags.h"

RZMenu::RZMenu() : RZRTCObject(kMenuTag) {}

RZMenu::RZMenu(RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : RZRTCObject(kMenuTag, parent, entryTag, position) {}

std::string RZMenu::GetTitle() const { return ReadText(kTitleTag); }
void RZMenu::SetTitle(const std::string& title) { WriteText(kTitleTag, title); }
std::string RZMenu::GetNotes() const { return ReadText(kNotesTag); }
void RZMenu::SetNotes(const std::string& notes) { WriteText(kNotesTag, notes); }
int RZMenu::GetServings() const { return static_cast<int>(ReadInteger(kServingsTag)); }
void RZMenu::SetServings(int servings) { WriteInteger(kServingsTag, servings); }
int RZMenu::GetCourse() const { return static_cast<int>(ReadInteger(kCourseTag)); }
std::string RZMenu::GetCourseName() const { return ReadText(kCourseNameTag); }

// Number and name are set in one edit with a single Changed, so the two are announced together.
void RZMenu::SetCourse(int course, const std::string& name) {
  RTCPropertyList& list = EditPropertyList();
  list.SetInteger(kCourseTag, 0, course);
  list.SetText(kCourseNameTag, 0, name);
  Changed();
}

long RZMenu::GetTime() const { return static_cast<long>(ReadInteger(kTimeTag, -1)); }

// No time is stored as a missing property, which GetTime reads as -1; 0 therefore remains a real
// time, midnight.
void RZMenu::SetTime(long seconds) {
  if (seconds < 0) {
    RemoveProperty(kTimeTag);
  } else {
    WriteInteger(kTimeTag, seconds);
  }
}

int RZMenu::GetItemCount() const { return CountEntries(kMenuItem); }

std::vector<const RTCPropertyList*> RZMenu::GetItemLists() const {
  std::vector<const RTCPropertyList*> items(static_cast<std::size_t>(GetItemCount()), nullptr);
  const RTCPropertyList* list = GetPropertyList();
  if (list == nullptr) return items;
  const RTCPropertyList::Entries& entries = list->GetEntries();
  // Entries are sorted by tag, then index, so the walk starts at the first item and stops at the
  // next tag.
  for (auto it = entries.lower_bound(RTCKey{kMenuItem, 0}); it != entries.end() && it->first.tag == kMenuItem; ++it) {
    // The index is used unchecked: it relies on items running from 0 without a gap, below
    // GetItemCount().
    items[static_cast<std::size_t>(it->first.index)] = it->second.GetList();
  }
  return items;
}

AFXPtrLock<RZMenuItem> RZMenu::GetItem(int i) { return GetChild<RZMenuItem>(kMenuItem, i); }
AFXPtrLock<RZMenuItem> RZMenu::AddItem(int i) { return GetItem(InsertEntry(kMenuItem, i)); }
void RZMenu::RemoveRange(int first, int last) { RemoveEntries(kMenuItem, first, last); }

void RZMenu::ReplaceItems(const RTCPropertyList& image) {
  RTCPropertyList& list = EditPropertyList();
  // The old items go first; otherwise replacing five items with three would leave the old ones at
  // positions 3 and 4.
  list.RemoveRange(kMenuItem, 0, list.GetEndIndex(kMenuItem) - 1);
  for (const auto& [key, data] : image.GetEntries()) {
    if (key.tag == kMenuItem) list.Set(kMenuItem, key.index, data);
  }
  Changed();
}

int RZMenu::GetImage(RZBytes& image) const {
  const RTCPropertyList* list = GetPropertyList();
  const RTCPropertyData* data = list ? list->Find(kImageTag) : nullptr;
  // Empty bytes count as no picture, and `image` is then left as it was.
  if (!data || data->GetBytes().empty()) {
    return 0;
  }
  image = data->GetBytes();
  return 1;
}

void RZMenu::SetImage(const RZBytes& image) {
  EditPropertyList().Set(kImageTag, 0, RTCPropertyData::Bytes(image));
  Changed();
}

void RZMenu::RemoveImage() { RemoveProperty(kImageTag); }

int RZMenu::GetVideoLink(std::string& link) const {
  // Presence of the property decides here, so a stored empty link still counts as a link, unlike
  // an empty picture.
  if (!HasProperty(kVideoLinkTag)) {
    return 0;
  }
  link = ReadText(kVideoLinkTag);
  return 1;
}

void RZMenu::SetVideoLink(const std::string& link) { WriteText(kVideoLinkTag, link); }
void RZMenu::RemoveVideoLink() { RemoveProperty(kVideoLinkTag); }

bool RZMenu::HoldsContent() const {
  // Midnight (0) counts as a time. A title, servings, course or picture alone does not make the
  // meal hold content.
  return GetItemCount() > 0 || !GetNotes().empty() || GetTime() >= 0;
}

AFXPtrLock<RZRTCObject> RZMenu::GetChildObject(RTCTag tag, std::int32_t position) {
  if (tag != kMenuItem || position < 0) {
    return nullptr;
  }
  return GetItem(position).Get();
}
