/*
 * Checks menus and meal plans through the object factory, with a fresh store from the fixture for
 * each test. A test creates a document by kind and name, changes it directly or through child
 * objects, and reads the result from the live object or, after Commit and OpenStore, from the
 * store. Children stand for positions, so several tests hold one across an insertion, removal or
 * revert and look at what it shows afterwards. Locks decide what stays open: where a test wants
 * the stored state, its locks end in an inner block before the store is opened again.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/rtc/RTCListCodec.h"
#include "ModelFixture.h"

namespace {

using DocumentTest = ModelFixture;

// Gives an empty lock when creation fails, because a dynamic_cast of a null pointer is null;
// callers that depend on the menu can assert on it. The returned lock is built before the local
// one is destroyed, so the new menu is held throughout.
AFXPtrLock<RZMenu> NewMenu(const std::string& name) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1);
  return dynamic_cast<RZMenu*>(document.Get());
}

// Collects the texts in position order, so one comparison checks the number of items, their
// contents and their order.
std::vector<std::string> Texts(RZMenu& menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < menu.GetItemCount(); ++i) texts.push_back(menu.GetItem(i)->GetText());
  return texts;
}

TEST_F(DocumentTest, ThePositionOnePastTheLastIsEmptyAndBecomesTheLastOnceWritten) {
  AFXPtrLock<RZMenu> menu = NewMenu("Dimanche");
  ASSERT_TRUE(menu);
  // The menu has no items, so the count is 0 and this child stands for position 0, which does not
  // exist yet.
  AFXPtrLock<RZMenuItem> next = menu->GetItem(menu->GetItemCount());
  EXPECT_EQ(next->GetText(), "");
  EXPECT_EQ(next->GetType(), 0);
  EXPECT_EQ(next->GetScaleToServe(), -1);
  EXPECT_EQ(menu->GetItemCount(), 0) << "reading creates nothing";
  // Writing through the child held since before the item existed creates the entry at its
  // position, and the count goes from 0 to 1.
  next->SetText("Tarte aux pommes");
  EXPECT_EQ(menu->GetItemCount(), 1);
  // With one item, position 1 is the next free one and 5 lies beyond it. The count checked
  // afterwards shows that this read filled no gap either.
  EXPECT_EQ(menu->GetItem(5)->GetText(), "") << "reading far past the end gives empty values";
  EXPECT_EQ(menu->GetItemCount(), 1);
}

TEST_F(DocumentTest, AChildStandsForAPositionAndIsTheSameObjectWhileAlive) {
  AFXPtrLock<RZMenu> menu = NewMenu("Lundi");
  // Position -1 appends, so soupe takes position 0 and gratin position 1.
  menu->AddItem(-1)->SetText("soupe");
  menu->AddItem(-1)->SetText("gratin");
  // The lock keeps this child alive, which is what makes the next GetItem(0) hand back the same
  // object.
  AFXPtrLock<RZMenuItem> first = menu->GetItem(0);
  EXPECT_EQ(menu->GetItem(0).Get(), first.Get());
  // Inserting at 0 moves soupe from 0 to 1 and gratin from 1 to 2. The held child still stands for
  // position 0 and therefore shows the new item.
  menu->AddItem(0)->SetText("entrée");
  EXPECT_EQ(first->GetText(), "entrée") << "the object follows its position, not the data";
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"entrée", "soupe", "gratin"}));
  // Both ends of the range are included: positions 0 and 1 go, and gratin moves from 2 to 0.
  menu->RemoveRange(0, 1);
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"gratin"}));
  menu->RemoveRange(3, 9);  // nothing there: nothing changes
  EXPECT_EQ(menu->GetItemCount(), 1);
}

TEST_F(DocumentTest, AChildKeepsItsDocumentAlive) {
  // Declared outside the block so that it outlives the menu's lock, which ends with the block.
  AFXPtrLock<RZMenuItem> item;
  {
    AFXPtrLock<RZMenu> menu = NewMenu("Mardi");
    item = menu->AddItem(-1);
  }
  item->SetText("still here");
  // The menu is reached through the child alone, and reading position 0 from that side shows that
  // the write went into the document itself.
  EXPECT_EQ(dynamic_cast<RZMenu*>(item->GetParent())->GetItem(0)->GetText(), "still here");
}

TEST_F(DocumentTest, ItemPropertiesRoundTripThroughTheStore) {
  {
    // This lock and the item's must end before the store is opened again. While the menu is open,
    // OpenDoc would return this same object and nothing would be read from the store.
    AFXPtrLock<RZMenu> menu = NewMenu("Fête");
    menu->SetTitle("Fête");
    menu->SetNotes("pour 12");
    menu->SetServings(12);
    menu->SetCourse(6, " Dîner");
    menu->SetTime(19 * 3600);
    menu->SetImage({0x89, 'P', 'N', 'G'});
    menu->SetVideoLink("/videos/fete.mp4");
    AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
    item->SetType('I');
    item->SetText("farine");
    item->SetUnit("g");
    item->SetAmount(250.5f);
    item->SetBasis(1);
    item->SetScaleToServe(6);
    item->SetPortionDivisor(2);
    item->SetIngredientLink(kNutritionRemoved);
    item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, "Crêpes"));
    // Commit returns 1 on success. The assertion stops the test here, since the checks after
    // reopening mean nothing without a stored menu.
    ASSERT_EQ(menu->Commit(0), 1) << menu->GetLastError();
  }
  OpenStore();
  AFXPtrLock<RZRTCObject> reopened = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Fête");
  auto* menu = dynamic_cast<RZMenu*>(reopened.Get());
  ASSERT_NE(menu, nullptr);
  // Status 0 marks a document that has a committed state; one that was never committed has status
  // 1.
  EXPECT_EQ(menu->GetStatus(), 0);
  EXPECT_EQ(menu->GetNotes(), "pour 12");
  EXPECT_EQ(menu->GetServings(), 12);
  EXPECT_EQ(menu->GetCourse(), 6);
  EXPECT_EQ(menu->GetCourseName(), " Dîner");
  EXPECT_EQ(menu->GetTime(), 19 * 3600);
  RZBytes image;
  // GetImage and GetVideoLink report through the return value, 1 for present and 0 for absent, and
  // deliver the content through the argument.
  EXPECT_EQ(menu->GetImage(image), 1);
  EXPECT_EQ(image.size(), 4u);
  std::string link;
  EXPECT_EQ(menu->GetVideoLink(link), 1);
  EXPECT_EQ(link, "/videos/fete.mp4");
  AFXPtrLock<RZMenuItem> item = menu->GetItem(0);
  EXPECT_EQ(item->GetType(), 'I');
  EXPECT_EQ(item->GetUnit(), "g");
  EXPECT_FLOAT_EQ(item->GetAmount(), 250.5f);
  EXPECT_EQ(item->GetBasis(), 1);
  EXPECT_EQ(item->GetScaleToServe(), 6);
  EXPECT_EQ(item->GetPortionDivisor(), 2);
  EXPECT_EQ(item->GetIngredientLink(), kNutritionRemoved);
  EXPECT_TRUE(item->GetEmbeddedRecipe().Equal(RZPersistentReference(kRecipe, "Crêpes")));
  // Clearing brings a property back to its unset reading: -1 for the two numbers and kNoReference
  // for the embedded recipe. All the removals below act on the open menu and are checked without a
  // commit.
  item->ClearScaleToServe();
  item->ClearPortionDivisor();
  item->RemoveEmbeddedRecipe();
  menu->RemoveImage();
  menu->RemoveVideoLink();
  EXPECT_EQ(item->GetScaleToServe(), -1);
  EXPECT_EQ(item->GetPortionDivisor(), -1);
  EXPECT_TRUE(item->GetEmbeddedRecipe().Equal(kNoReference));
  EXPECT_EQ(menu->GetImage(image), 0);
  EXPECT_EQ(menu->GetVideoLink(link), 0);
}

TEST_F(DocumentTest, ACommitThatWouldNotReadBackFailsAndKeepsTheStoredMenu) {
  {
    AFXPtrLock<RZMenu> menu = NewMenu("Profond");
    menu->AddItem(-1)->SetText("soupe");
    ASSERT_EQ(menu->Commit(0), 1) << menu->GetLastError();
    // A line nesting as deep as a list may on its own stands one level too deep in the menu.
    AFXPtrLock<RZMenuItem> line = menu->AddItem(-1);
    // The item's own list is level 1 and the loop adds kRTCMaxListDepth - 1 lists inside it, so
    // the item alone just reaches the limit. The menu's list around it adds the level that is too
    // many.
    RTCPropertyList* level = &line->EditPropertyList();
    for (int i = 1; i < kRTCMaxListDepth; ++i) level = &level->Ensure(kNotesTag, 0).MakeList();
    // The nesting was written straight into the property list and not through a setter, so the
    // change is reported by hand.
    line->Changed();
    EXPECT_EQ(menu->Commit(0), 0) << "a commit that cannot be read back reports failure";
    EXPECT_NE(menu->GetLastError().find("levels deep"), std::string::npos) << menu->GetLastError();
    // A failed commit leaves the menu marked as modified, so the unsaved line is not taken for
    // stored.
    EXPECT_TRUE(menu->IsModified());
  }
  OpenStore();
  AFXPtrLock<RZRTCObject> reopened = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Profond");
  auto* menu = dynamic_cast<RZMenu*>(reopened.Get());
  ASSERT_NE(menu, nullptr) << "the stored menu still opens";
  // Only the item from the first commit is there. The second commit failed as a whole and did not
  // replace the stored menu with part of the new one.
  EXPECT_EQ(Texts(*menu), std::vector<std::string>{"soupe"});
}

// The factory keeps one object for each open kind and name. The menu here is never committed, yet
// OpenDoc finds it, because the open object is what it returns.
TEST_F(DocumentTest, OneObjectPerOpenDocument) {
  AFXPtrLock<RZMenu> created = NewMenu("Brunch");
  AFXPtrLock<RZRTCObject> opened = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Brunch");
  EXPECT_EQ(opened.Get(), created.Get());
  // A taken name gives an empty lock and not the existing menu, so a caller cannot mistake someone
  // else's document for a new one.
  EXPECT_FALSE(RZObjectFactory::Instance().CreateDoc(kMenuTag, "Brunch", "", 1)) << "the name is taken";
  EXPECT_FALSE(RZObjectFactory::Instance().CreateDoc(kMenuTag, "", "", 1));
  // OpenDoc does not create a document that is missing.
  EXPECT_FALSE(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Absent"));
}

TEST_F(DocumentTest, ModifiedUntilCommitAndRevertGoesBackToTheCommittedState) {
  AFXPtrLock<RZMenu> menu = NewMenu("Semaine");
  // Status and IsModified answer different questions: a new menu has status 1 because it has no
  // committed state, yet it is not modified, because nothing was changed since its creation.
  EXPECT_EQ(menu->GetStatus(), 1) << "never committed yet";
  EXPECT_FALSE(menu->IsModified());
  menu->SetTitle("Avant");
  AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
  item->SetText("pain");
  EXPECT_TRUE(menu->IsModified());
  EXPECT_TRUE(item->IsModified()) << "a child answers for its document";
  // Committing through the child commits the whole document, which is why the menu's own status
  // and modified flag change below.
  ASSERT_EQ(item->Commit(0), 1);
  EXPECT_EQ(menu->GetStatus(), 0);
  EXPECT_FALSE(menu->IsModified());

  menu->SetTitle("Après");
  // This puts beurre at position 0 and moves pain to 1, so until the revert the held item would
  // read beurre.
  menu->AddItem(0)->SetText("beurre");
  // Counts notices of whatever type, so a second one sent by the same revert would be seen too.
  struct Seen : AFXObserver {
    int notices = 0;
    void Update(AFXChanged&) override { ++notices; }
  } view;
  // A second lock on the same menu, which passes the menu's notices on to its client. It is set up
  // after the edits, so their notices are not counted.
  AFXPtrLock<RZMenu> viewLock(menu.Get());
  viewLock.SetClient(&view);
  ASSERT_EQ(menu->Revert(), 1);
  // One notice covers the whole revert, although both the title and the items change.
  EXPECT_EQ(view.notices, 1) << "views hear of the revert";
  EXPECT_EQ(menu->GetTitle(), "Avant");
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"pain"}));
  // The child survives the revert and follows its position to the restored item.
  EXPECT_EQ(item->GetText(), "pain");
  EXPECT_FALSE(menu->IsModified());
}

TEST_F(DocumentTest, RenameMovesTheStoredDocumentAndRefusesATakenName) {
  AFXPtrLock<RZMenu> menu = NewMenu("Ancien");
  AFXPtrLock<RZMenu> other = NewMenu("Autre");
  // Keeps the kind from RZRTCObjectChanged notices and ignores the others.
  struct Follower : AFXObserver {
    std::vector<RTCTag> kinds;
    void Update(AFXChanged& notice) override {
      if (auto* changed = dynamic_cast<RZRTCObjectChanged*>(&notice)) kinds.push_back(changed->kind);
    }
  } list;
  RZWorldMap::Instance().Attach(&list);
  // The refused rename must send no change notice. The list compared below holds a single kind,
  // which belongs to the rename that succeeds.
  EXPECT_EQ(menu->Rename("Autre"), 0);
  EXPECT_FALSE(menu->GetLastError().empty());
  EXPECT_EQ(menu->Rename("Nouveau"), 1);
  // The world map lives on after this test while the observer is a local, so it has to be detached
  // before it goes out of scope.
  RZWorldMap::Instance().Detach(&list);
  EXPECT_EQ(list.kinds, (std::vector<RTCTag>{kMenuTag}));
  EXPECT_EQ(menu->GetName(), "Nouveau");
  // The names come as Autre, then Nouveau, although the renamed menu was created first.
  EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kMenuTag), (std::vector<std::string>{"Autre", "Nouveau"}));
  // The open object moves along with the name: the new name leads to the same object, and the old
  // one no longer opens.
  EXPECT_EQ(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Nouveau").Get(), menu.Get());
  EXPECT_FALSE(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Ancien"));
}

TEST_F(DocumentTest, DeleteTellsTheOpenObjectToBeLetGo) {
  AFXPtrLock<RZMenu> menu = NewMenu("À jeter");
  // Lets go of its lock when the document announces that it is being unregistered, as a window
  // showing that document would.
  struct View : AFXObserver {
    AFXPtrLock<RZMenu>* lock = nullptr;
    void Update(AFXChanged& notice) override {
      if (dynamic_cast<RZRTCObjectUnregister*>(&notice)) *lock = nullptr;
    }
  } view;
  AFXPtrLock<RZMenu> viewLock(menu.Get());
  // The pointer has to be set before the view becomes a client, because Update writes through it
  // without a null check.
  view.lock = &viewLock;
  viewLock.SetClient(&view);
  // The first lock still holds the menu during this call, so the view can drop its own lock inside
  // the notice without destroying the object that is sending it.
  EXPECT_EQ(menu->Delete(), 1);
  EXPECT_FALSE(viewLock);
  EXPECT_EQ(RZWorldMap::Instance().DocExists(kMenuTag, "À jeter"), 0);
  EXPECT_EQ(RZWorldMap::Instance().GetDocPath(kMenuTag, "À jeter"), "");
}

// Positions count from 0 while GetLastDay gives the number of days, so what the messages call day
// 3 is position 2.
TEST_F(DocumentTest, PlanDaysAndMealsFollowThePositionRules) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Plan", "", 1);
  auto* plan = dynamic_cast<RZPlanner*>(document.Get());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->GetLastDay(), 0);
  AFXPtrLock<RZDay> third = plan->GetDay(2);
  third->AddMenu(-1)->SetTitle(" Dîner");
  EXPECT_EQ(plan->GetLastDay(), 3) << "writing day 3 creates days 1 and 2 before it";
  EXPECT_EQ(plan->GetDay(0)->GetMenuCount(), 0);
  // The plan has 3 days, so this is position 3, one past the last. Adding a menu to it makes it
  // the fourth day.
  AFXPtrLock<RZDay> next = plan->GetDay(static_cast<unsigned>(plan->GetLastDay()));
  next->AddMenu(0)->SetTitle("Brunch");
  EXPECT_EQ(plan->GetLastDay(), 4);
  // Removes the two empty days. The dinner moves from position 2 to 0 and the brunch from 3 to 1.
  plan->RemoveDayRange(0, 1);
  EXPECT_EQ(plan->GetLastDay(), 2);
  EXPECT_EQ(plan->GetDay(0)->GetMenu(0)->GetTitle(), " Dîner");
  // The held day still stands for position 2, and with two days left that position is empty.
  EXPECT_EQ(third->GetMenuCount(), 0) << "day 3's position is now past the end";
}

TEST_F(DocumentTest, InsertingADayMovesTheLaterDaysUp) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Plan", "", 1);
  auto* plan = dynamic_cast<RZPlanner*>(document.Get());
  ASSERT_NE(plan, nullptr);
  plan->GetDay(0)->AddMenu(-1)->SetTitle("Un");
  plan->GetDay(1)->AddMenu(-1)->SetTitle("Deux");
  // Un stays at position 0, the new empty day takes 1, and Deux moves from 1 to 2.
  AFXPtrLock<RZDay> inserted = plan->InsertDay(1);
  EXPECT_EQ(inserted->GetPosition(), 1);
  EXPECT_EQ(inserted->GetMenuCount(), 0);
  EXPECT_EQ(plan->GetLastDay(), 3);
  EXPECT_EQ(plan->GetDay(2)->GetMenu(0)->GetTitle(), "Deux");
  EXPECT_EQ(plan->InsertDay(-1)->GetPosition(), 3) << "-1 appends";
  // With four days, 99 is brought down to 4. An insertion past the end leaves no empty days in
  // between, unlike a write through GetDay.
  EXPECT_EQ(plan->InsertDay(99)->GetPosition(), 4) << "past the end appends";
  EXPECT_EQ(plan->GetLastDay(), 5);
}

// One way to fill a day, with what IsEmpty and GetMenuSummary must then say. The name is printed
// when a check fails.
struct EmptinessCase {
  const char* name;
  std::function<void(RZDay&)> fill;
  bool empty;
  // Entry course - 1 is 1 when a meal of that course holds something: course 4 sets entry 3 and
  // course 8 sets entry 7, the last.
  std::array<int, 8> summary;
};

TEST_F(DocumentTest, DayIsEmptyUnlessAMealHoldsSomething) {
  const std::vector<EmptinessCase> cases = {
      {"no meal", [](RZDay&) {}, true, {}},
      {"placeholder meals only",
       [](RZDay& day) {
         // A course alone is only a placeholder, so three such meals leave the day empty and its
         // summary at zero.
         for (int course : {1, 4, 6}) day.AddMenu(-1)->SetCourse(course, "x");
       },
       true, {}},
      {"one item at lunch",
       [](RZDay& day) {
         day.AddMenu(-1)->SetCourse(1, "x");
         AFXPtrLock<RZMenu> lunch = day.AddMenu(-1);
         lunch->SetCourse(4, "x");
         lunch->AddItem(-1)->SetText("salade");
       },
       false, {0, 0, 0, 1, 0, 0, 0, 0}},
      {"notes and a time",
       [](RZDay& day) {
         // This meal has notes but no course. It makes the day non-empty, yet it has no entry in
         // the expected summary.
         day.AddMenu(-1)->SetNotes("pique-nique");
         AFXPtrLock<RZMenu> dinner = day.AddMenu(-1);
         dinner->SetCourse(6, "x");
         // A time counts as content even without items, so course 6 sets entry 5.
         dinner->SetTime(20 * 3600);
       },
       false, {0, 0, 0, 0, 0, 1, 0, 0}},
      {"evening drink is the last entry",
       [](RZDay& day) {
         AFXPtrLock<RZMenu> drink = day.AddMenu(-1);
         drink->SetCourse(8, "x");
         drink->AddItem(-1)->SetText("tisane");
       },
       false, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Cas", "", 1);
  auto* plan = dynamic_cast<RZPlanner*>(document.Get());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case gets a day of its own in the same plan, at its index, so no case sees the meals of
    // another.
    AFXPtrLock<RZDay> day = plan->GetDay(static_cast<unsigned>(i));
    cases[i].fill(*day);
    EXPECT_EQ(day->IsEmpty(), cases[i].empty) << cases[i].name;
    EXPECT_EQ(day->GetMenuSummary(), cases[i].summary) << cases[i].name;
  }
}

}  // namespace
