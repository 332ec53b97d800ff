// Selections: their two holds (observers and references) and when they go, their object
// count and order across sections, what the host reads through RTCObjectSort, and the
// reference lists they write for the clipboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "selection/RZMenuSelection.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "tests/host/model/ModelFixture.h"
#include "tests/host/ui/clipboard/ClipboardTestSupport.h"
#include "tests/selection/ObjectProbe.h"
#include "tests/support/RequireDeath.h"

namespace {

// A selection that tells when it is destroyed.
class CountedSelection : public RZSimpleSelection {
 public:
  CountedSelection(RZRTCObject* owner, int* destroyed) : RZSimpleSelection(owner), destroyed_(destroyed) {}

 protected:
  // A protected destructor keeps tests from deleting a selection or putting one on the stack. It
  // can only go by way of its own counts, which is what the tests below examine.
  ~CountedSelection() override { ++*destroyed_; }

 private:
  // The counter belongs to the test and has to outlive the selection, as the destructor writes
  // through it.
  int* destroyed_;
};

// An observer that lets go of the selection while it hears a broadcast.
class ReleasingObserver : public AFXObserver {
 public:
  // Clearing the lock here takes away a hold while the selection is still inside its Notify.
  void Update(AFXChanged& /*notice*/) override { lock = nullptr; }
  AFXPtrLock<RZSelection> lock;
};

using SelectionTest = ClipboardFixture<ModelFixture>;

// Each object is added with key 0 and flags 0. A probe created in the argument has no holder until
// Add takes it, and afterwards the list is its only one, so it goes with the list.
RTCRCPtr<RZSectionList> SectionOf(const std::vector<RZRTCObject*>& objects, RZRTCObject* owner = nullptr) {
  auto* list = new RZRTCObjectSectionList(owner);
  for (RZRTCObject* object : objects) {
    list->Add(object, 0, 0);
  }
  return list;
}

// These are real documents with a name and not probes, because the clipboard tests read the names
// back from the references written.
AFXPtrLock<RZRTCObject> NewMenu(const std::string& name) {
  return RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1);
}

// Names come out in list order and duplicates are kept, so comparing the vector checks the order
// and the number of items together.
std::vector<std::string> NamesIn(const RZClipboardRefList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItem(i).GetName());
  return names;
}

// An observer is the only hold in this test: no counting pointer ever takes the selection.
TEST_F(SelectionTest, ASelectionCountedAndNeverHandedOverGoesWhenTheCountingCallerDetaches) {
  int selections = 0;
  int objects = 0;
  AFXObserver counter;
  auto* selection = new CountedSelection(new ObjectProbe(kCalendarTag, &objects), &selections);
  selection->Attach(&counter);
  selection->SetObjectType(kDayplanSel);
  // The chain of holds is selection, section, days. Nothing else holds any link, so the end of the
  // selection has to reach the two probes at the far end.
  selection->AddSection(SectionOf({new ObjectProbe(kDayplan, &objects), new ObjectProbe(kDayplan, &objects)}));
  EXPECT_EQ(selection->GetObjectCount(), 2);
  EXPECT_EQ(selection->GetObjectType(), kDayplanSel);
  EXPECT_EQ(selections, 0);
  // This removes the last hold and destroys the selection inside the call, so the raw pointer must
  // not be used after it.
  selection->Detach(&counter);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(objects, 3) << "the owner and the section's days went with the selection";
}

TEST_F(SelectionTest, AReferenceKeepsTheSelectionAfterItsLastObserverAndTheOtherWayRound) {
  struct Case {
    const char* name;
    bool referenceGoesFirst;
  };
  for (const Case& c : {Case{"lock released first", false}, Case{"reference released first", true}}) {
    int destroyed = 0;
    auto* selection = new CountedSelection(nullptr, &destroyed);
    // The locks sit in unique_ptrs so that each hold can be dropped at a chosen moment, in either
    // order.
    auto lock = std::make_unique<AFXPtrLock<RZSelection>>(selection);
    auto reference = std::make_unique<RTCRCPtr<RTCObjectSort>>(selection);
    if (c.referenceGoesFirst) {
      reference.reset();
    } else {
      lock.reset();
    }
    // One hold is gone and the other left. A selection that watched only one of its two counts
    // would already be destroyed in one of the cases.
    EXPECT_EQ(destroyed, 0) << c.name;
    // Resetting a unique_ptr that is already empty does nothing, so these two lines drop whichever
    // hold remains in either case.
    lock.reset();
    reference.reset();
    EXPECT_EQ(destroyed, 1) << c.name;
  }
}

TEST_F(SelectionTest, AnObserverThatLetsGoDuringABroadcastDestroysTheSelectionAfterIt) {
  int destroyed = 0;
  ReleasingObserver first;
  ReleasingObserver second;
  auto* selection = new CountedSelection(nullptr, &destroyed);
  first.lock = selection;
  // SetClient names the observer that hears the selection through this lock. Without it Update
  // would not be called and the lock would not be cleared.
  first.lock.SetClient(&first);
  second.lock = selection;
  second.lock.SetClient(&second);
  AFXChanged notice;
  // The last hold disappears in the middle of the broadcast, while Notify still works on the
  // selection's own data. Destruction has to wait until the broadcast is done, and must then
  // happen once and not once per observer.
  selection->Notify(notice);
  EXPECT_EQ(destroyed, 1) << "both let go; the selection went once, after its broadcast";
  EXPECT_FALSE(first.lock);
  EXPECT_FALSE(second.lock);
}

TEST_F(SelectionTest, ObjectsAreCountedOverEverySectionInOrder) {
  int destroyed = 0;
  struct Case {
    const char* name;
    std::vector<int> sizes;
    int count;
  };
  // An empty section adds nothing to the object count but is still a section: sizes 1, 0 and 4
  // give 5 objects in 3 sections.
  const std::vector<Case> cases = {
      {"no section", {}, 0}, {"empty sections", {0, 0}, 0}, {"three and two", {3, 2}, 5}, {"one, none, four", {1, 0, 4}, 5}};
  for (const Case& c : cases) {
    AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
    for (int size : c.sizes) {
      std::vector<RZRTCObject*> objects;
      // The vector holds plain pointers, so these probes have no holder until SectionOf adds them
      // to a list just below.
      for (int i = 0; i < size; ++i) objects.push_back(new ObjectProbe(kMenuItem, &destroyed));
      selection->AddSection(SectionOf(objects));
    }
    EXPECT_EQ(selection->GetObjectCount(), c.count) << c.name;
    EXPECT_EQ(selection->GetSectionCount(), static_cast<int>(c.sizes.size())) << c.name;
  }
}

TEST_F(SelectionTest, TheHostReadsTheSectionsInOrderAndSharesThem) {
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> plan = new ObjectProbe(kMealplanTag, &destroyed);
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(plan);
  // The test keeps its own pointers to both sections, to compare addresses and to read the
  // reference count while the selection shares them.
  RTCRCPtr<RZSectionList> first = SectionOf({new ObjectProbe(kDayplan, &destroyed)});
  RTCRCPtr<RZSectionList> second = SectionOf({new ObjectProbe(kMenuTag, &destroyed)});
  selection->AddSection(first);
  selection->AddSection(second);
  RTCObjectSort& host = *selection;
  ASSERT_EQ(host.GetSectionCount(), 2);
  {
    // GetSectionAt hands out a hold of its own, which makes 3 for the second section. It is given
    // back when this block ends.
    RTCRCPtr<RTCSortSectionList> section = host.GetSectionAt(1);
    // The cast brings both sides to the host's interface type, so that the same object is compared
    // under the same kind of pointer.
    EXPECT_EQ(section.Get(), static_cast<RTCSortSectionList*>(second.Get()));
    EXPECT_EQ(second->GetReferenceCount(), 3) << "the test, the selection and the host each hold one";
    EXPECT_EQ(section->GetObjectTypeAt(0), kMenuTag);
  }
  EXPECT_EQ(host.GetSectionAt(0).Get(), static_cast<RTCSortSectionList*>(first.Get()));
  // With two sections the valid positions are 0 and 1. One past the end and one before the start
  // must both stop the program, not return an empty pointer.
  EXPECT_REQUIRE_STOPS(host.GetSectionAt(2));
  EXPECT_REQUIRE_STOPS(host.GetSectionAt(-1));
  RTCObjectHandle owner;
  host.GetOwnerHandle(owner);
  EXPECT_EQ(owner.GetObject(), plan.Get());
  // The name starts with text, so the empty result proves that the selection writes it.
  std::string name = "clé";
  host.GetSortKeyName(name);
  EXPECT_EQ(name, "");
  // A plain selection reports fixed answers about sorting: key 0, ascending, already sorted.
  EXPECT_EQ(host.GetSortKey(), 0);
  EXPECT_EQ(host.IsSortAscending(), 1);
  EXPECT_EQ(host.IsSorted(), 1);
  EXPECT_EQ(selection->CanModify(0), 0);
}

TEST_F(SelectionTest, ASelectionWithoutOwnerGivesANullOwnerHandle) {
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> stranger = new ObjectProbe(kMenuTag, &destroyed);
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
  // The handle starts on another object, so it has to be cleared and not merely left alone.
  RTCObjectHandle owner(stranger);
  selection->GetOwnerHandle(owner);
  EXPECT_TRUE(owner.IsNull());
}

TEST_F(SelectionTest, TheBlockListsTheFirstSectionsObjectsBeforeTheSecondsAndSkipsEmptySections) {
  std::vector<AFXPtrLock<RZRTCObject>> menus;
  for (const char* name : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}) menus.push_back(NewMenu(name));
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
  selection->AddSection(SectionOf({menus[0], menus[1], menus[2]}));
  // The empty section stands between two filled ones, where a loop that stopped at the first empty
  // section would lose Jeudi and Vendredi.
  selection->AddSection(SectionOf({}));
  selection->AddSection(SectionOf({menus[3], menus[4]}));

  const unsigned format = clipboard().RegisterFormat("RZMenu-List");
  const AFXGlobalHandle block = selection->WriteToGlobal(format);
  ASSERT_FALSE(block.IsNull());
  // The reader is made for the same format number the block was written for, and fills itself from
  // the raw block.
  RZClipboardRefList read(format);
  ASSERT_TRUE(read.SetFromHGLOBAL(block));
  EXPECT_EQ(NamesIn(read), (std::vector<std::string>{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}));
  EXPECT_EQ(read.GetItem(0).GetRZObjectType(), kMenuTag);
  // WriteToGlobal leaves the block to its caller, so the test frees it, after the last look at the
  // list read from it.
  AFXGlobalMemory::Free(block);
}

TEST_F(SelectionTest, TheDataSourceGetsTheListUnderTheSelectionsFormat) {
  AFXPtrLock<RZRTCObject> menu = NewMenu("Réveillon");
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
  selection->AddSection(SectionOf({menu}));
  const unsigned format = clipboard().RegisterFormat("RZMenu-List");

  // Without a data source the call answers 0 and does nothing else.
  EXPECT_EQ(selection->WriteToDataSource(nullptr, 0), 0);

  AFXDataSource unset;
  EXPECT_EQ(selection->GetClipboardFormat(), 0u);
  // A new selection has format 0 until SetClipboardFormat is called, so the same call fails here
  // and succeeds further down.
  EXPECT_EQ(selection->WriteToDataSource(&unset, 0), 0) << "format 0 is offered to no one";
  EXPECT_TRUE(unset.GetFormats().empty());

  selection->SetClipboardFormat(format);
  EXPECT_EQ(selection->GetClipboardFormat(), format);
  AFXDataSource source;
  EXPECT_EQ(selection->WriteToDataSource(&source, 7), 1);
  EXPECT_EQ(source.GetFormats(), std::vector<unsigned>{format});
  // Reading goes through a data object attached to the source, the way a paste would, and finds
  // the list by the format's name and not its number.
  AFXDataObject data;
  data.Attach(&source);
  RZClipboardRefList read(data, "RZMenu-List");
  EXPECT_EQ(NamesIn(read), std::vector<std::string>{"Réveillon"});
}

TEST_F(SelectionTest, CopyingPutsTheListOnTheClipboard) {
  AFXPtrLock<RZRTCObject> first = NewMenu("Brunch");
  AFXPtrLock<RZRTCObject> second = NewMenu("Goûter");
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
  selection->AddSection(SectionOf({first, second}));
  selection->SetClipboardFormat(clipboard().RegisterFormat("RZMenu-List"));
  ASSERT_EQ(selection->CopyToClipboard(0), 1);
  AFXDataObject data;
  // This time the data object looks at the clipboard itself, so the list must have got there
  // through CopyToClipboard alone.
  data.AttachClipboard();
  RZClipboardRefList read(data, "RZMenu-List");
  EXPECT_EQ(NamesIn(read), (std::vector<std::string>{"Brunch", "Goûter"}));
}

TEST_F(SelectionTest, ACopyWithoutFormatLeavesTheClipboardAsItWas) {
  AFXPtrLock<RZRTCObject> menu = NewMenu("Brunch");
  AFXPtrLock<RZSelection> selection = new RZSimpleSelection(nullptr);
  selection->AddSection(SectionOf({menu}));
  // No format was set, so the copy answers 0 and must not put anything on the clipboard, which
  // still counts no formats.
  EXPECT_EQ(selection->CopyToClipboard(0), 0);
  EXPECT_EQ(clipboard().CountFormats(), 0);
}

TEST_F(SelectionTest, TheAppendixTravelsWithTheMenuSelectionAndGoesWithIt) {
  // One counter serves the calendar, the appendix and the day, so the order in which they go can
  // be read from its value.
  int destroyed = 0;
  AFXPtrLock<RZRTCObject> calendar = new ObjectProbe(kCalendarTag, &destroyed);
  auto* menus = new RZMenuSelection(calendar);
  AFXPtrLock<RZSelection> hold = menus;
  EXPECT_EQ(menus->GetAppendixSelection(), nullptr);
  auto* appendix = new CountedSelection(calendar, &destroyed);
  // From here the menu selection is the only holder of the appendix, and the raw pointer is good
  // only as long as that selection lives.
  menus->SetAppendixSelection(appendix);
  appendix->SetObjectType(kAppendixRecipes);
  auto* recipes = new RZPersistentReferenceSectionList(nullptr);
  recipes->Add(RZPersistentReference(kRecipe, "Quiche"), 0);
  // The same recipe is added twice on purpose: entries are not merged, so the appendix counts 2
  // objects.
  recipes->Add(RZPersistentReference(kRecipe, "Quiche"), 0);
  appendix->AddSection(recipes);
  menus->AddSection(SectionOf({new ObjectProbe(kDayplan, &destroyed)}, calendar));

  EXPECT_EQ(menus->GetAppendixSelection(), appendix);
  EXPECT_EQ(menus->GetAppendixSelection()->GetObjectType(), kAppendixRecipes);
  EXPECT_EQ(menus->GetAppendixSelection()->GetObjectCount(), 2);
  EXPECT_EQ(menus->GetObjectCount(), 1) << "the appendix is not counted with the menus";
  hold = nullptr;
  EXPECT_EQ(destroyed, 2) << "the appendix and the day went with the menu selection";
  // Both selections have given back their holds on the calendar by now, so the test's own lock is
  // the last one and clearing it brings the counter to 3.
  calendar = nullptr;
  EXPECT_EQ(destroyed, 3);
}

}  // namespace
