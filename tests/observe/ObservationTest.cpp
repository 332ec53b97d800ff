/*
 * Tests how a subject broadcasts notices to its observers, and how pointer locks keep an object
 * alive. A lock attaches itself to the object as an observer and passes notices on to its client,
 * if it has one. When the last lock lets go, the object deletes itself, or waits until a running
 * broadcast has ended; this is why the tests create objects with new and never delete them. A
 * broadcast follows observer addresses, so tests that depend on who comes first sort their
 * recorders beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "host/model/RZObject.h"
#include "observe/AFXPtrLock.h"
#include "tests/support/RequireDeath.h"

namespace {

// Records what reaches it; an optional action runs inside Update.
class Recorder : public AFXObserver {
 public:
  void Update(AFXChanged& notice) override {
    // The address is kept, not a copy, so tests can tell notices apart by identity. It is stored
    // before the action runs, so a delivery whose action throws is still counted.
    notices.push_back(&notice);
    if (onUpdate) {
      onUpdate(notice);
    }
  }
  // Answers 1 just for the subject set in editing, compared by address.
  int IsEditing(AFXSubject* subject) override { return editing == subject ? 1 : 0; }

  std::vector<AFXChanged*> notices;
  std::function<void(AFXChanged&)> onUpdate;
  AFXSubject* editing = nullptr;
};

// Counts its own destruction.
class Counted : public RZObject {
 public:
  // The counter belongs to the test and must outlive the object, since the destructor writes to
  // it.
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

// Three recorders in ascending address order.
std::vector<Recorder*> ByAddress(std::vector<std::unique_ptr<Recorder>>& owned) {
  // Works for whatever number is owned, five in the order test. The result only borrows the
  // recorders, so the owning vector must outlive it.
  std::vector<Recorder*> sorted;
  for (auto& r : owned) sorted.push_back(r.get());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

TEST(Subject, ObserverAttachedTwiceIsNotifiedOnceAndOneDetachRemovesIt) {
  AFXSubject subject;
  Recorder observer;
  EXPECT_EQ(subject.Attach(&observer), 1);
  // The second Attach returns the same value as the first and adds no second entry, so a single
  // Detach is enough.
  EXPECT_EQ(subject.Attach(&observer), 1);
  AFXChanged notice;
  subject.Notify(notice);
  EXPECT_EQ(observer.notices.size(), 1u);
  EXPECT_EQ(notice.subject, &subject);
  subject.Detach(&observer);
  subject.Notify(notice);
  EXPECT_EQ(observer.notices.size(), 1u);
  EXPECT_EQ(subject.GetObserverCount(), 0u);
}

TEST(Subject, BroadcastGoesInAddressOrder) {
  std::vector<std::unique_ptr<Recorder>> owned;
  for (int i = 0; i < 5; ++i) owned.push_back(std::make_unique<Recorder>());
  AFXSubject subject;
  std::vector<Recorder*> order;
  // Attach in reverse creation order: delivery must still follow addresses.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    Recorder* self = it->get();
    // self is captured by value because each recorder needs its own pointer after the loop
    // variable is gone.
    self->onUpdate = [&order, self](AFXChanged&) { order.push_back(self); };
    subject.Attach(self);
  }
  AFXChanged notice;
  subject.Notify(notice);
  EXPECT_EQ(order, ByAddress(owned));
}

TEST(Subject, ObserverDetachedDuringBroadcastIsSkipped) {
  std::vector<std::unique_ptr<Recorder>> owned;
  for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<Recorder>());
  auto abc = ByAddress(owned);
  AFXSubject subject;
  for (Recorder* r : abc) subject.Attach(r);
  // abc[0] has the lowest address and is served first, so abc[1] is detached before its turn
  // comes.
  abc[0]->onUpdate = [&](AFXChanged&) { subject.Detach(abc[1]); };
  AFXChanged notice;
  subject.Notify(notice);
  EXPECT_EQ(abc[0]->notices.size(), 1u);
  EXPECT_TRUE(abc[1]->notices.empty());
  EXPECT_EQ(abc[2]->notices.size(), 1u);
}

TEST(Subject, ObserverAttachedDuringBroadcastWaitsForTheNextOne) {
  AFXSubject subject;
  Recorder first;
  Recorder late;
  first.onUpdate = [&](AFXChanged&) { subject.Attach(&late); };
  subject.Attach(&first);
  AFXChanged notice;
  subject.Notify(notice);
  EXPECT_TRUE(late.notices.empty());
  // This broadcast runs the same Attach again; late is already attached by then and still gets the
  // notice once.
  subject.Notify(notice);
  EXPECT_EQ(late.notices.size(), 1u);
}

TEST(Subject, EachBroadcastReachesTheObserversOfItsMoment) {
  AFXSubject subject;
  Recorder a;
  Recorder b;
  Recorder c;
  AFXChanged notice;
  subject.Attach(&a);
  subject.Notify(notice);
  subject.Attach(&b);
  subject.Notify(notice);
  // One goes and another comes between two broadcasts: as many observers as before.
  subject.Detach(&a);
  // Swapping a for c keeps the count at two, so a list of receivers refreshed only on a change of
  // count would still serve a and miss c. Of the four broadcasts a gets 1 and 2, b gets 2 to 4,
  // and c gets 3 and 4.
  subject.Attach(&c);
  subject.Notify(notice);
  subject.Notify(notice);
  EXPECT_EQ(a.notices.size(), 2u);
  EXPECT_EQ(b.notices.size(), 3u);
  EXPECT_EQ(c.notices.size(), 2u);
}

TEST(Subject, BroadcastFromInsideABroadcastReachesEveryObserverOnce) {
  std::vector<std::unique_ptr<Recorder>> owned;
  for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<Recorder>());
  auto abc = ByAddress(owned);
  AFXSubject subject;
  for (Recorder* r : abc) subject.Attach(r);
  AFXChanged outer;
  AFXChanged inner;
  abc[1]->onUpdate = [&](AFXChanged& notice) {
    // The check ends the recursion: the inner notice reaches abc[1] too and would otherwise start
    // another broadcast without end.
    if (&notice == &outer) subject.Notify(inner);
  };
  // Outer goes to abc[0] and abc[1], inner then goes to all three, and outer resumes with abc[2].
  // The second round shows that nesting leaves nothing behind that disturbs a later broadcast.
  subject.Notify(outer);
  subject.Notify(outer);
  for (Recorder* r : abc) {
    EXPECT_EQ(std::count(r->notices.begin(), r->notices.end(), &outer), 2);
    EXPECT_EQ(std::count(r->notices.begin(), r->notices.end(), &inner), 2);
  }
}

TEST(Subject, OriginIsLeftOutAndAThrowingObserverDoesNotStopTheOthers) {
  std::vector<std::unique_ptr<Recorder>> owned;
  for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<Recorder>());
  auto abc = ByAddress(owned);
  AFXSubject subject;
  for (Recorder* r : abc) subject.Attach(r);
  // The first in line throws, while the others are still waiting for the notice.
  abc[0]->onUpdate = [](AFXChanged&) { throw std::runtime_error("observer failed"); };
  // The notice names abc[1] as its origin, and Notify leaves the origin out.
  AFXChanged notice(abc[1]);
  EXPECT_NO_THROW(subject.Notify(notice));
  EXPECT_EQ(abc[0]->notices.size(), 1u);
  EXPECT_TRUE(abc[1]->notices.empty());
  EXPECT_EQ(abc[2]->notices.size(), 1u);
}

TEST(Subject, IsEditedElsewhereAsksEveryOtherObserverThroughLocks) {
  int destroyed = 0;
  auto* menu = new Counted(&destroyed);
  Recorder firstEditor;
  Recorder secondEditor;
  firstEditor.editing = menu;
  secondEditor.editing = menu;
  // The lock is declared after its client and the counter, so it is destroyed before them.
  AFXPtrLock<Counted> firstLock(menu);
  firstLock.SetClient(&firstEditor);
  // The lock passed in is left out of the question, so its own client's editing does not count as
  // elsewhere.
  EXPECT_EQ(menu->IsEditedElsewhere(&firstLock), 0);
  {
    AFXPtrLock<Counted> secondLock(menu);
    EXPECT_EQ(menu->IsEditedElsewhere(&firstLock), 0) << "a lock without a client edits nothing";
    secondLock.SetClient(&secondEditor);
    EXPECT_EQ(menu->IsEditedElsewhere(&firstLock), 1);
    // With null no lock is left out and both clients are editing, yet the answer is 1: it is a yes
    // or no, not a count.
    EXPECT_EQ(menu->IsEditedElsewhere(nullptr), 1);
  }
  EXPECT_EQ(menu->IsEditedElsewhere(&firstLock), 0);
  EXPECT_EQ(destroyed, 0);
}

TEST(PtrLock, ForwardsToItsClientOnlyAndACopyStartsWithout) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  Recorder client;
  AFXPtrLock<Counted> lock(object);
  lock.SetClient(&client);
  // The copy attaches itself as a second observer but does not take over the client; otherwise the
  // client would get each notice twice.
  AFXPtrLock<Counted> copy(lock);
  EXPECT_EQ(copy.GetClient(), nullptr);
  EXPECT_EQ(object->GetObserverCount(), 2u);
  AFXChanged notice;
  object->Notify(notice);
  EXPECT_EQ(client.notices.size(), 1u);
  Recorder copyClient;
  copy.SetClient(&copyClient);
  object->Notify(notice);
  EXPECT_EQ(client.notices.size(), 2u);
  EXPECT_EQ(copyClient.notices.size(), 1u);
}

TEST(PtrLock, NullLockDoesNothing) {
  AFXPtrLock<Counted> lock;
  EXPECT_EQ(lock.Get(), nullptr);
  EXPECT_FALSE(lock);
  lock = nullptr;
  AFXPtrLock<Counted> copy(lock);
  EXPECT_FALSE(copy);
}

TEST(ObjectLifetime, OneLockReassignedDestroysTheObject) {
  int destroyed = 0;
  auto* first = new Counted(&destroyed);
  auto* second = new Counted(&destroyed);
  AFXPtrLock<Counted> lock(first);
  lock = second;
  EXPECT_EQ(destroyed, 1);
  // This is the only lock on second, so letting go before taking hold again would destroy the
  // object.
  lock = second;  // the same object: nothing happens
  EXPECT_EQ(destroyed, 1);
  lock = nullptr;
  EXPECT_EQ(destroyed, 2);
}

TEST(ObjectLifetime, WithTwoLocksOnlyTheSecondReleaseDestroys) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  // Held by pointer so that it can be released before the lock in the inner scope.
  auto first = std::make_unique<AFXPtrLock<Counted>>(object);
  {
    AFXPtrLock<Counted> second(object);
    first.reset();
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectLifetime, UnregisterReleasedByEveryObserverDestroysOnceAfterTheBroadcast) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  auto first = std::make_unique<AFXPtrLock<Counted>>(object);
  auto second = std::make_unique<AFXPtrLock<Counted>>(object);
  // Each view lets go of the object when it leaves the registry.
  Recorder firstView;
  Recorder secondView;
  // The value -1 means the handler never ran, so finding 0 later proves that it did.
  int destroyedDuringBroadcast = -1;
  firstView.onUpdate = [&](AFXChanged& notice) {
    // The lock is released while Notify is still running on the object, so destruction has to wait
    // for the broadcast to end.
    if (dynamic_cast<RZRTCObjectUnregister*>(&notice)) *first = nullptr;
  };
  secondView.onUpdate = [&](AFXChanged& notice) {
    if (dynamic_cast<RZRTCObjectUnregister*>(&notice)) {
      *second = nullptr;
      destroyedDuringBroadcast = destroyed;
    }
  };
  first->SetClient(&firstView);
  second->SetClient(&secondView);
  RZRTCObjectUnregister notice;
  object->Notify(notice);
  EXPECT_EQ(destroyedDuringBroadcast, 0);
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectLifetime, ObjectWithSelfDeleteClearedOutlivesItsObservers) {
  int destroyed = 0;
  Counted object(&destroyed);
  // The object lives on the stack, so the last lock must not delete it; this has to be cleared
  // before a lock is attached.
  object.selfDelete = 0;
  { AFXPtrLock<Counted> lock(&object); }
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object.GetObjectType(), 0u);
  EXPECT_EQ(object.GetStatus(), 1);
  EXPECT_TRUE(object.GetPersistentReference().IsEmpty());
}

TEST(Notices, KindsAreToldApartByType) {
  RZPrefsChanged prefs(nullptr, {16, 3});
  // The casts start from the base type, as in an observer's Update, so they test the notice's real
  // type.
  AFXChanged& asBase = prefs;
  ASSERT_NE(dynamic_cast<RZPrefsChanged*>(&asBase), nullptr);
  EXPECT_EQ(dynamic_cast<RZMenuInfoChanged*>(&asBase), nullptr);
  EXPECT_EQ(prefs.GetChangedPrefIDCount(), 2);
  EXPECT_EQ(prefs.GetChangedPrefID(0), 16);
  EXPECT_EQ(prefs.GetChangedPrefID(1), 3);
  // Two IDs allow the indexes 0 and 1; the first one past the end and a negative one must both be
  // stopped.
  EXPECT_REQUIRE_STOPS(prefs.GetChangedPrefID(2));
  EXPECT_REQUIRE_STOPS(prefs.GetChangedPrefID(-1));
  RZRTCObjectChanged changed(nullptr, RTCMakeTag("Menu"));
  EXPECT_EQ(RTCTagText(changed.kind), "Menu");
}

}  // namespace
