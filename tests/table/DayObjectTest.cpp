// A shown day is held twice by its record, by the lock and by the record itself, and let
// go of both ways.
#include <gtest/gtest.h>

#include "host/model/RZPlanner.h"
#include "table/DayObject.h"
#include "tests/table/TableTestSupport.h"

namespace {

class DayObjectTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    plan_ = new RZPlanner();
    day1_ = plan_->GetDay(0);
    day2_ = plan_->GetDay(1);
  }

  AFXPtrLock<RZPlanner> plan_;
  AFXPtrLock<RZDay> day1_;  // the test's own hold: one observer
  AFXPtrLock<RZDay> day2_;
};

TEST_F(DayObjectTest, ARecordObservesItsDayTwice) {
  DayObject record(day1_, "lundi 3 mars 2025");
  EXPECT_EQ(day1_->GetObserverCount(), 3u);
  EXPECT_TRUE(day1_->IsAttached(&record));
  EXPECT_EQ(record.GetDay().Get(), day1_.Get());
  EXPECT_EQ(record.GetDay().GetClient(), nullptr);
  EXPECT_EQ(record.GetLabel(), "lundi 3 mars 2025");
}

TEST_F(DayObjectTest, ConnectingToTheSameDayAgainAddsNoObserver) {
  DayObject record(day1_, "");
  record.Connect(day1_);
  record.Connect(day1_);
  EXPECT_EQ(day1_->GetObserverCount(), 3u);
}

TEST_F(DayObjectTest, ConnectingToAnotherDayLetsGoOfTheFirstEntirely) {
  DayObject record(day1_, "");
  record.Connect(day2_);
  EXPECT_EQ(day1_->GetObserverCount(), 1u);
  EXPECT_FALSE(day1_->IsAttached(&record));
  EXPECT_EQ(day2_->GetObserverCount(), 3u);
  EXPECT_TRUE(day2_->IsAttached(&record));
  EXPECT_EQ(record.GetDay().Get(), day2_.Get());
}

TEST_F(DayObjectTest, DisconnectingLetsGoOfTheDay) {
  DayObject record(day1_, "");
  record.Disconnect();
  EXPECT_EQ(day1_->GetObserverCount(), 1u);
  EXPECT_EQ(record.GetDay().Get(), nullptr);
  record.Disconnect();  // nothing held: nothing happens
  EXPECT_EQ(day1_->GetObserverCount(), 1u);
}

TEST_F(DayObjectTest, ANullDayIsNeitherAttachedNorDetached) {
  DayObject record(nullptr, "rien");
  EXPECT_EQ(record.GetDay().Get(), nullptr);
  record.Connect(nullptr);
  record.Disconnect();
  record.Connect(day1_);
  EXPECT_EQ(day1_->GetObserverCount(), 3u);
  record.Connect(nullptr);
  EXPECT_EQ(day1_->GetObserverCount(), 1u);
  EXPECT_FALSE(day1_->IsAttached(&record));
}

TEST_F(DayObjectTest, ARecordKeepsItsDayAliveUntilItGoes) {
  auto record = std::make_unique<DayObject>(plan_->GetDay(2), "");
  RZDay* day = record->GetDay().Get();
  EXPECT_EQ(day->GetObserverCount(), 2u);  // only the record holds the third day
  // The day's notices reach the record, which ignores them.
  AFXChanged notice;
  day->Notify(notice);
  EXPECT_EQ(day->GetObserverCount(), 2u);
  record.reset();
  // The day went with the record; its plan hands out a new one for the same position.
  EXPECT_EQ(plan_->GetDay(2)->GetObserverCount(), 1u);
}

}  // namespace
