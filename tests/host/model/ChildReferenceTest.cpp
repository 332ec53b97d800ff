// References to the objects inside documents (a menu's item, a plan's day, a day's meal):
// they lead back to their object while it exists, wherever its siblings move it, through
// their byte form and a closed and reopened store, and to nothing once it is gone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ModelFixture.h"
#include "host/model/RZDay.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"

namespace {

struct ChildCase {
  const char* name;
  RTCTag documentKind;
  RTCTag childKind;
  RTCTag entryTag;
  // The object whose entries `entryTag` are the children, inside `document`.
  std::function<AFXPtrLock<RZRTCObject>(RZRTCObject& document)> parentOf;
  // Makes the children 0 to 2 of the parent.
  std::function<void(RZRTCObject& parent)> makeThree;
  // The live child at a position.
  std::function<AFXPtrLock<RZRTCObject>(RZRTCObject& parent, int position)> childAt;
};

std::ostream& operator<<(std::ostream& out, const ChildCase& c) { return out << c.name; }

class ChildReferenceTest : public ModelFixture, public testing::WithParamInterface<ChildCase> {
 protected:
  // The stored document "Doc" with three children, the middle one marked.
  AFXPtrLock<RZRTCObject> MakeDocument() {
    AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(GetParam().documentKind, "Doc", "", 1);
    EXPECT_TRUE(document);
    AFXPtrLock<RZRTCObject> parent = GetParam().parentOf(*document);
    GetParam().makeThree(*parent);
    AFXPtrLock<RZRTCObject> middle = GetParam().childAt(*parent, 1);
    middle->EditPropertyList().SetText(kTitleTag, 0, "marqué");
    middle->Changed();
    return document;
  }
  static std::string Mark(const AFXPtrLock<RZObject>& object) {
    const auto* child = dynamic_cast<RZRTCObject*>(object.Get());
    return child != nullptr && child->GetPropertyList() != nullptr ? child->GetPropertyList()->GetText(kTitleTag)
                                                                   : std::string("(rien)");
  }
  // Inserts an empty entry before the first child, as inserting a line or a day does.
  static void InsertBeforeFirst(RZRTCObject& parent, RTCTag tag) {
    parent.EditPropertyList().InsertEmpty(tag, 0).MakeList();
    parent.Changed();
  }
};

TEST_P(ChildReferenceTest, LeadsBackToItsObjectWhereverItMovesAndToNothingOnceGone) {
  const ChildCase& c = GetParam();
  AFXPtrLock<RZRTCObject> document = MakeDocument();
  AFXPtrLock<RZRTCObject> parent = c.parentOf(*document);
  const RZPersistentReference reference = c.childAt(*parent, 1)->GetPersistentReference();
  ASSERT_FALSE(reference.IsEmpty());
  EXPECT_EQ(reference.GetRZObjectType(), c.childKind);
  EXPECT_EQ(reference.GetName(), "Doc");
  EXPECT_EQ(reference.Dereference().Get(), c.childAt(*parent, 1).Get());
  EXPECT_FALSE(reference.Equal(c.childAt(*parent, 0)->GetPersistentReference())) << "siblings differ";

  InsertBeforeFirst(*parent, c.entryTag);
  EXPECT_EQ(reference.Dereference().Get(), c.childAt(*parent, 2).Get()) << "it follows its data";
  EXPECT_EQ(Mark(reference.Dereference()), "marqué");

  RTCPropertyData data;
  reference.SetAsPropertyData(data);
  const RZPersistentReference read = RZPersistentReference::FromPropertyData(data);
  EXPECT_TRUE(read.Equal(reference)) << "its byte form carries the path";
  EXPECT_EQ(read.GetRZObjectType(), c.childKind);

  parent->EditPropertyList().RemoveRange(c.entryTag, 2, 2);
  parent->Changed();
  EXPECT_EQ(reference.Dereference().Get(), nullptr) << "gone: no sibling is taken for it";
}

TEST_P(ChildReferenceTest, ResolvesAfterTheStoreIsClosedAndReopened) {
  const ChildCase& c = GetParam();
  RZPersistentReference reference;
  {
    AFXPtrLock<RZRTCObject> document = MakeDocument();
    reference = c.childAt(*c.parentOf(*document), 1)->GetPersistentReference();
    ASSERT_EQ(document->Commit(0), 1) << document->GetLastError();
  }
  OpenStore();
  EXPECT_EQ(Mark(reference.Dereference()), "marqué");
}

TEST(ChildReferenceReadTest, AReferenceWithADocumentButNoStepsIsEmpty) {
  RTCPropertyList list;
  list.SetInteger(kReferenceKindTag, 0, kMenuItem);
  list.SetText(kReferenceNameTag, 0, "Doc");
  list.SetInteger(kReferenceDocumentTag, 0, kMenuTag);
  list.SetInteger(kReferenceStepTagTag, 0, kMenuItem);  // its id is missing
  RTCPropertyData data;
  data.SetList(list);
  EXPECT_TRUE(RZPersistentReference::FromPropertyData(data).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Children, ChildReferenceTest,
    testing::Values(ChildCase{"menu_item", kMenuTag, kMenuItem, kMenuItem,
                              [](RZRTCObject& document) { return AFXPtrLock<RZRTCObject>(&document); },
                              [](RZRTCObject& parent) {
                                for (int i = 0; i < 3; ++i) dynamic_cast<RZMenu&>(parent).AddItem(-1)->SetText("ligne");
                              },
                              [](RZRTCObject& parent, int i) {
                                return AFXPtrLock<RZRTCObject>(dynamic_cast<RZMenu&>(parent).GetItem(i).Get());
                              }},
                    ChildCase{"plan_day", kMealplanTag, kDayplan, kDayplan,
                              [](RZRTCObject& document) { return AFXPtrLock<RZRTCObject>(&document); },
                              [](RZRTCObject& parent) {
                                // Written past the end, as the plan's days are: they get their identity
                                // when a reference first asks for it.
                                dynamic_cast<RZPlanner&>(parent).GetDay(2)->AddMenu(-1)->SetTitle(" Dîner");
                              },
                              [](RZRTCObject& parent, int i) {
                                return AFXPtrLock<RZRTCObject>(
                                    dynamic_cast<RZPlanner&>(parent).GetDay(static_cast<unsigned>(i)).Get());
                              }},
                    ChildCase{"meal_of_a_plan_day", kMealplanTag, kMenuTag, kMenuTag,
                              [](RZRTCObject& document) {
                                return AFXPtrLock<RZRTCObject>(dynamic_cast<RZPlanner&>(document).GetDay(0).Get());
                              },
                              [](RZRTCObject& parent) {
                                for (int i = 0; i < 3; ++i) dynamic_cast<RZDay&>(parent).AddMenu(-1)->SetTitle("repas");
                              },
                              [](RZRTCObject& parent, int i) {
                                return AFXPtrLock<RZRTCObject>(dynamic_cast<RZDay&>(parent).GetMenu(i).Get());
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
