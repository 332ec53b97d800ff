// Section lists: what the host reads through its object-list interfaces, the hold on the
// owner and on every entry's object, and the list's own reference-counted lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RTCRCPtr.h"
#include "host/model/RZMenu.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "tests/host/model/ModelFixture.h"
#include "tests/selection/ObjectProbe.h"

namespace {

using SectionListTest = ModelFixture;

// The list comes back in a counting pointer, which is its first holder: with no other holder
// isShared answers 0, and when that pointer goes the list goes too. Tests that need no owner leave
// the argument out and get a list whose owner handle is null.
RTCRCPtr<RZRTCObjectSectionList> NewObjectList(RZRTCObject* owner = nullptr) {
  return new RZRTCObjectSectionList(owner);
}

RTCRCPtr<RZPersistentReferenceSectionList> NewReferenceList() {
  return new RZPersistentReferenceSectionList(nullptr);
}

// Both list classes are checked through their common base, since that is the interface the host
// reads them by.
TEST_F(SectionListTest, AnEmptyListCountsNoObjectAndHasNoTitle) {
  RTCRCPtr<RZRTCObjectSectionList> objects = NewObjectList();
  RTCRCPtr<RZPersistentReferenceSectionList> references = NewReferenceList();
  for (RTCSortSectionList* list : {static_cast<RTCSortSectionList*>(objects.Get()),
                                   static_cast<RTCSortSectionList*>(references.Get())}) {
    EXPECT_EQ(list->GetCount(), 0);
    // The string starts with text in it, so a GetTitle that left its argument alone would fail
    // here instead of passing by luck.
    std::string title = "avant";
    list->GetTitle(title);
    EXPECT_EQ(title, "");
  }
}

TEST_F(SectionListTest, ObjectEntriesAnswerTheHostInTheOrderAdded) {
  int destroyed = 0;
  // These locks hold the probes for the whole test. The list only adds its own holds, so the raw
  // pointers compared below stay valid and destroyed must still be 0 at the end.
  AFXPtrLock<RZRTCObject> calendar = new ObjectProbe(kCalendarTag, &destroyed);
  AFXPtrLock<RZRTCObject> monday = new ObjectProbe(kDayplan, &destroyed);
  AFXPtrLock<RZRTCObject> tuesday = new ObjectProbe(kDayplan, &destroyed);
  AFXPtrLock<RZRTCObject> menu = new ObjectProbe(kMenuTag, &destroyed);

  RTCRCPtr<RZRTCObjectSectionList> list = NewObjectList(calendar);
  // The second argument is the key that GetKeyAt gives back and the third the flags of GetFlagsAt.
  // Monday's key is 86400 * 3 = 259200, and the menu has key 0 with flags 7, so a mix-up of the
  // two would show.
  list->Add(monday, 86400 * 3, 0);
  list->Add(tuesday, 86400 * 4, 0);
  list->Add(menu, 0, 7);
  RTCSortSectionList& host = *list;

  ASSERT_EQ(host.GetCount(), 3);
  const std::vector<RZRTCObject*> objects = {monday, tuesday, menu};
  const std::vector<std::uint32_t> keys = {86400 * 3, 86400 * 4, 0};
  const std::vector<RTCTag> types = {kDayplan, kDayplan, kMenuTag};
  const std::vector<std::int32_t> flags = {0, 0, 7};
  for (int i = 0; i < 3; ++i) {
    RTCObjectHandle handle;
    host.GetHandleAt(i, handle);
    EXPECT_EQ(handle.GetObject(), objects[i]) << i;
    EXPECT_EQ(list->GetObjectAt(i).Get(), objects[i]) << i;
    // Starting from 1, which is no entry's key, proves that the menu's key 0 is really written and
    // not just left over.
    std::uint32_t key = 1;
    host.GetKeyAt(i, key);
    EXPECT_EQ(key, keys[i]) << i;
    EXPECT_EQ(host.GetObjectTypeAt(i), types[i]) << i;
    EXPECT_EQ(host.GetFlagsAt(i), flags[i]) << i;
    std::string name = "inchangé";
    // GetNameAt returns the very string it was handed, so the addresses are compared before the
    // text.
    EXPECT_EQ(&host.GetNameAt(i, name), &name);
    EXPECT_EQ(name, "inchangé") << "live objects supply no names";
    EXPECT_EQ(host.GetValueAt(i), 0) << i;
    EXPECT_EQ(host.GetRealAt(i), 0.0) << i;
  }
  RTCObjectHandle owner;
  host.GetOwnerHandle(owner);
  EXPECT_EQ(owner.GetObject(), calendar.Get());
  // The handle points at the calendar beforehand, so a null result means that GetListHandle
  // cleared it.
  RTCObjectHandle self(calendar);
  host.GetListHandle(self);
  EXPECT_TRUE(self.IsNull());
  EXPECT_EQ(destroyed, 0);
}

TEST_F(SectionListTest, AListWithoutOwnerGivesANullOwnerHandle) {
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> menu = new ObjectProbe(kMenuTag, &destroyed);
  RTCRCPtr<RZRTCObjectSectionList> list = NewObjectList();
  RTCObjectHandle owner(menu);
  list->GetOwnerHandle(owner);
  EXPECT_TRUE(owner.IsNull());
}

// A value belongs to a position and not to an object: the object list holds the same probe four
// times, yet only entry 2 may change.
TEST_F(SectionListTest, AValueSetAtOnePositionIsReadBackThereAndNowhereElse) {
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> a = new ObjectProbe(kMenuItem, &destroyed);
  RTCRCPtr<RZRTCObjectSectionList> objects = NewObjectList();
  RTCRCPtr<RZPersistentReferenceSectionList> references = NewReferenceList();
  for (int i = 0; i < 4; ++i) {
    objects->Add(a, 0, 0);
    references->Add(RZPersistentReference(kRecipe, "r" + std::to_string(i)), 0);
  }
  for (RTCSortSectionList* list : {static_cast<RTCSortSectionList*>(objects.Get()),
                                   static_cast<RTCSortSectionList*>(references.Get())}) {
    list->SetValueAt(2, 41);
    EXPECT_EQ(list->GetValueAt(2), 41);
    // Entries that were never given a value read as 0, on both sides of the one that was set.
    for (int i : {0, 1, 3}) EXPECT_EQ(list->GetValueAt(i), 0) << i;
  }
}

TEST_F(SectionListTest, TheTitleIsWhatWasLastSet) {
  RTCRCPtr<RZRTCObjectSectionList> list = NewObjectList();
  list->SetTitle("lundi, 01 mars, 2021");
  std::string title;
  list->GetTitle(title);
  EXPECT_EQ(title, "lundi, 01 mars, 2021");
  // The same string is read into again and still holds the date, so the empty title has to replace
  // it.
  list->SetTitle("");
  list->GetTitle(title);
  EXPECT_EQ(title, "");
}

// Forty additions make the list grow while it holds entries. The count is checked after each one,
// 2 after the first and 41 after the last, so a move of the entries that added a hold or lost one
// is caught at the step where it happens.
TEST_F(SectionListTest, GrowingTheArrayKeepsOneHoldPerLiveEntry) {
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> item = new ObjectProbe(kMenuItem, &destroyed);
  RTCRCPtr<RZRTCObjectSectionList> list = NewObjectList();
  for (unsigned n = 1; n <= 40; ++n) {
    list->Add(item, n, 0);
    ASSERT_EQ(item->GetObserverCount(), n + 1) << "the test's lock and one per entry";
  }
  std::uint32_t key = 0;
  // Keys were given from 1 and positions count from 0, so position 39 has key 40. It shows that
  // the entries kept their data as well as their holds.
  list->GetKeyAt(39, key);
  EXPECT_EQ(key, 40u);
  // Assigning an empty pointer drops the only reference. The list goes at once and gives back its
  // 40 holds, which takes the count from 41 to 1.
  list = RTCRCPtr<RZRTCObjectSectionList>();
  EXPECT_EQ(item->GetObserverCount(), 1u) << "the list released every entry";
  EXPECT_EQ(destroyed, 0);
}

TEST_F(SectionListTest, TheLastReferenceDestroysTheListWhichReleasesItsOwnerAndObjects) {
  int destroyed = 0;
  // Nobody but the list holds the three probes, which are created right in the calls. The counter
  // can therefore reach 3 only if the list releases its owner and both entries.
  RTCRCPtr<RZRTCObjectSectionList> creator = NewObjectList(new ObjectProbe(kCalendarTag, &destroyed));
  creator->Add(new ObjectProbe(kDayplan, &destroyed), 0, 0);
  creator->Add(new ObjectProbe(kDayplan, &destroyed), 0, 0);
  EXPECT_EQ(creator->isShared(), 0);
  EXPECT_EQ(creator->isShareable(), 1);
  {
    RTCRCPtr<RTCSortSectionList> service = creator;  // a second holder, through the host interface
    EXPECT_EQ(creator->isShared(), 1);
    // The first holder leaves before the second, so the list is finally destroyed through a
    // pointer to its host interface and not to its own class.
    creator = RTCRCPtr<RZRTCObjectSectionList>();
    EXPECT_EQ(destroyed, 0) << "the other holder keeps the list, its owner and its objects";
    EXPECT_EQ(service->GetCount(), 2);
  }
  EXPECT_EQ(destroyed, 3) << "owner and both days went with the list";
}

TEST_F(SectionListTest, ReferenceEntriesAnswerFromTheReferenceAndResolveWhenTheyCan) {
  // The lock keeps the recipe open, so that resolving a reference to it must give this same
  // object, comparable by address.
  AFXPtrLock<RZRTCObject> stored = RZObjectFactory::Instance().CreateDoc(kRecipe, "Ratatouille", "", 1);
  ASSERT_TRUE(stored);
  RZPersistentReference scaled(kRecipe, "Ratatouille");
  scaled.SetFlags(5);
  scaled.SetAuxProperty(kScaleToServeTag, RTCPropertyData::Integer(6));

  RTCRCPtr<RZPersistentReferenceSectionList> list = NewReferenceList();
  list->Add(scaled, 0);
  // No recipe of this name was created. Its entry still answers name, type and key from the
  // reference alone, while its object and its handle are null.
  list->Add(RZPersistentReference(kRecipe, "Disparue"), 9);
  list->Add(scaled, 0);  // the same recipe twice: two entries
  ASSERT_EQ(list->GetCount(), 3);

  struct Expected {
    const char* name;
    RZRTCObject* object;
    std::int32_t flags;
    std::uint32_t key;
  };
  // The flags 5 come from the reference, the keys 0 and 9 from the second argument of Add.
  const std::vector<Expected> expected = {
      {"Ratatouille", stored, 5, 0}, {"Disparue", nullptr, 0, 9}, {"Ratatouille", stored, 5, 0}};
  for (int i = 0; i < 3; ++i) {
    const Expected& e = expected[static_cast<std::size_t>(i)];
    std::string name;
    EXPECT_EQ(list->GetNameAt(i, name), e.name) << i;
    EXPECT_EQ(list->GetObjectTypeAt(i), kRecipe) << i;
    EXPECT_EQ(list->GetFlagsAt(i), e.flags) << i;
    std::uint32_t key = 1;
    list->GetKeyAt(i, key);
    EXPECT_EQ(key, e.key) << i;
    EXPECT_EQ(list->GetObjectAt(i).Get(), e.object) << i;
    // The handle starts on the stored recipe, so for entry 1 it must be actively set to null.
    RTCObjectHandle handle(stored);
    list->GetHandleAt(i, handle);
    EXPECT_EQ(handle.GetObject(), e.object) << i;
  }
  EXPECT_EQ(list->GetReferenceAt(0).GetAuxProperty(kScaleToServeTag).GetInteger(), 6)
      << "the stored copy keeps the reference's ratios";
}

TEST_F(SectionListTest, AResolvedReferenceHoldsTheLoadedObjectForTheCaller) {
  {
    AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().CreateDoc(kRecipe, "Tian", "", 1);
    ASSERT_TRUE(recipe);
    dynamic_cast<RZRecipe&>(*recipe).SetTitle("Tian de légumes");
    // The title has to be committed before the lock goes at the end of the block, because the
    // object loaded later can only know what was stored.
    ASSERT_EQ(recipe->Commit(0), 1);
  }  // nobody holds the recipe now: it is loaded again when asked for
  RTCRCPtr<RZPersistentReferenceSectionList> list = NewReferenceList();
  list->Add(RZPersistentReference(kRecipe, "Tian"), 0);
  AFXPtrLock<RZRTCObject> object = list->GetObjectAt(0);
  ASSERT_TRUE(object);
  EXPECT_EQ(dynamic_cast<RZRecipe&>(*object).GetTitle(), "Tian de légumes");
  RTCObjectHandle handle;
  // The lock on object is still in place here, so the handle must lead to the object already open
  // and not to a second copy.
  list->GetHandleAt(0, handle);
  ASSERT_FALSE(handle.IsNull());
  EXPECT_EQ(handle.GetObject(), object.Get()) << "one open object per document";
}

// Object entries were added without any reference, so the list has to obtain one from the object
// itself: type and name for a whole document, and for an item something that can find it again
// inside its menu.
TEST_F(SectionListTest, ObjectEntriesGiveTheirObjectsOwnReferences) {
  AFXPtrLock<RZRTCObject> stored = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Dimanche", "", 1);
  ASSERT_TRUE(stored);
  AFXPtrLock<RZMenuItem> item = dynamic_cast<RZMenu&>(*stored).AddItem(-1);
  RTCRCPtr<RZRTCObjectSectionList> list = NewObjectList(stored);
  list->Add(stored, 0, 0);
  list->Add(AFXPtrLock<RZRTCObject>(item.Get()), 0, 0);
  EXPECT_TRUE(list->GetReferenceAt(0).Equal(RZPersistentReference(kMenuTag, "Dimanche")));
  const RZPersistentReference itemReference = list->GetReferenceAt(1);
  EXPECT_EQ(itemReference.GetRZObjectType(), kMenuItem);
  // The addresses can be compared because stored and item keep both the menu and its item alive.
  EXPECT_EQ(itemReference.Dereference().Get(), item.Get()) << "an item's reference leads back to it";
}

}  // namespace
