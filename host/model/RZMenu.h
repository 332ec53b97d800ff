#pragma once
// A menu: a stored document, or a meal (a menu of one course) inside a day.
#include <string>
#include <vector>

#include "host/model/RZMenuItem.h"
#include "host/model/RZRTCObject.h"
#include "host/rtc/RZBytes.h"

class RZMenu : public RZRTCObject {
 public:
  // A stored menu.
  RZMenu();
  // A meal of a day. Requires: made by its parent (RZRTCObject::GetChild).
  RZMenu(RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  std::string GetTitle() const;
  void SetTitle(const std::string& title);
  std::string GetNotes() const;
  void SetNotes(const std::string& notes);
  int GetServings() const;
  void SetServings(int servings);
  // The course, 0 (unknown) to 8, and its display name.
  int GetCourse() const;
  std::string GetCourseName() const;
  void SetCourse(int course, const std::string& name);
  // Seconds since midnight; -1 for none.
  long GetTime() const;
  void SetTime(long seconds);

  int GetItemCount() const;
  // The property list of every item, in order (null for an item with nothing stored): what
  // GetItem(i)->GetPropertyList() gives for each, in one walk and without item objects.
  std::vector<const RTCPropertyList*> GetItemLists() const;
  // The item at i; GetItem(GetItemCount()) is the empty new last one.
  AFXPtrLock<RZMenuItem> GetItem(int i);
  // Inserts an empty item before i (-1 appends) and returns it.
  AFXPtrLock<RZMenuItem> AddItem(int i);
  // Removes the items first..last inclusive.
  void RemoveRange(int first, int last);
  // The items become those of `image` (a menu's property list); the menu's other values
  // (title, notes, servings, course, picture) stay as they are.
  void ReplaceItems(const RTCPropertyList& image);

  // The picture (PNG bytes) and the video link; each getter is non-zero when present.
  int GetImage(RZBytes& image) const;
  void SetImage(const RZBytes& image);
  void RemoveImage();
  int GetVideoLink(std::string& link) const;
  void SetVideoLink(const std::string& link);
  void RemoveVideoLink();

  // Whether the meal holds anything a person wrote: an item, notes or a time.
  bool HoldsContent() const;

 protected:
  AFXPtrLock<RZRTCObject> GetChildObject(RTCTag tag, std::int32_t position) override;
};
