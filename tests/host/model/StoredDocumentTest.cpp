// Documents read from the store are checked like anything from outside: only a well-formed
// document opens, and a hostile one is refused before a window sizes anything by it.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ModelFixture.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZDocumentShape.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"

namespace {

// One more than this is 2147483647, which still fits an int. A count taken as last position + 1
// would not overflow but would simply be enormous.
constexpr std::int32_t kFarPosition = 2147483646;  // 2^31 - 2

// Puts a nested list with a title at (tag, index) of `list` and returns it.
RTCPropertyList& Child(RTCPropertyList& list, RTCTag tag, std::int32_t index) {
  // The child lives inside the given list, so the reference is good only as long as that list is.
  RTCPropertyList& child = list.Ensure(tag, index).MakeList();
  child.SetText(kTitleTag, 0, "x");
  return child;
}

// A list with one child of `tag` at each of `positions`.
RTCPropertyList WithChildren(RTCTag tag, std::initializer_list<std::int32_t> positions) {
  // Positions are written exactly as given, with gaps, negative numbers or huge values, which is
  // how the cases below get their malformed lists.
  RTCPropertyList list;
  for (std::int32_t position : positions) Child(list, tag, position);
  return list;
}

// One document to be checked, as a kind and a function that builds its property list. The list is
// built only when the test runs.
struct ShapeCase {
  const char* name;
  RTCTag kind;
  std::function<RTCPropertyList()> make;
  const char* reason;  // part of the refusal; null for a list that must pass
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Failures then show the case's name and not its raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class DocumentShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// A refused case must also give the expected reason; otherwise a list turned down for some other
// fault would pass the test unnoticed.
TEST_P(DocumentShapeTest, OnlyEntriesFromZeroWithoutGapsPass) {
  const ShapeCase& c = GetParam();
  const RTCStatus status = RZCheckDocumentShape(c.kind, c.make());
  if (c.reason == nullptr) {
    EXPECT_TRUE(status.ok()) << status.message();
  } else {
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DocumentShapeTest,
    ::testing::Values(ShapeCase{"EmptyMenu", kMenuTag, [] { return RTCPropertyList(); }, nullptr},
                      ShapeCase{"MenuOfThreeItems", kMenuTag,
                                [] {
                                  return WithChildren(kMenuItem, {0, 1, 2});
                                },
                                nullptr},
                      ShapeCase{"MenuWithAnItemFarAway", kMenuTag,
                                [] { return WithChildren(kMenuItem, {kFarPosition}); }, "ne se suivent pas"},
                      ShapeCase{"MenuWithAGap", kMenuTag,
                                [] {
                                  // Positions 0 and 1 are right, and the third entry stands at 3
                                  // where 2 is due, which is what the message must say.
                                  return WithChildren(kMenuItem, {0, 1, 3});
                                },
                                "position 3 au lieu de 2"},
                      ShapeCase{"MenuWithANegativePosition", kMenuTag,
                                [] {
                                  return WithChildren(kMenuItem, {-1, 0});
                                },
                                "ne se suivent pas"},
                      ShapeCase{"MenuWithTooManyItems", kMenuTag,
                                [] {
                                  RTCPropertyList list;
                                  // The <= makes one entry more than allowed, positions 0 to
                                  // 10000. There is no gap, so the number of entries is the only
                                  // ground for refusal.
                                  for (std::int32_t i = 0; i <= kRZMaxPositionalEntries; ++i)
                                    list.Append(kMenuItem, i).MakeList();
                                  return list;
                                },
                                "plus de 10000"},
                      ShapeCase{"MenuWhoseItemIsANumber", kMenuTag,
                                [] {
                                  RTCPropertyList list;
                                  // The position is right but the entry holds a number, and an
                                  // item has to be a list.
                                  list.SetInteger(kMenuItem, 0, 7);
                                  return list;
                                },
                                "n'est pas une liste"},
                      ShapeCase{"PlanWithAGapInsideADay", kMealplanTag,
                                [] {
                                  RTCPropertyList plan = WithChildren(kDayplan, {0});
                                  // The day itself is well placed; the fault is its only meal, at
                                  // position 5. The check has to go down into each day to find it.
                                  Child(*plan.Find(kDayplan, 0)->GetList(), kMenuTag, 5);
                                  return plan;
                                },
                                "position 5 au lieu de 0"},
                      ShapeCase{"PlanWithAGapInsideAMeal", kMealplanTag,
                                [] {
                                  RTCPropertyList plan = WithChildren(kDayplan, {0, 1});
                                  // The fault lies two levels down and in the second day, so a
                                  // check that looked only at days and meals, or only at the first
                                  // day, would miss it.
                                  Child(Child(*plan.Find(kDayplan, 1)->GetList(), kMenuTag, 0), kMenuItem,
                                        kFarPosition);
                                  return plan;
                                },
                                "ne se suivent pas"},
                      ShapeCase{"CalendarDayWithAMealFarAway", kDayplan,
                                [] { return WithChildren(kMenuTag, {kFarPosition}); }, "ne se suivent pas"},
                      ShapeCase{"MenuWithServingsWiderThanInt", kMenuTag,
                                [] {
                                  RTCPropertyList list;
                                  // 2^32 + 4 is 4294967300. Cut to 32 bits it would read as 4
                                  // servings, so the range is checked on the stored number.
                                  list.SetInteger(kServingsTag, 0, (std::int64_t{1} << 32) + 4);
                                  return list;
                                },
                                "« serv » 4294967300 est hors de sa plage"},
                      ShapeCase{"ItemWithAKindWiderThanAChar", kMenuTag,
                                [] {
                                  RTCPropertyList list = WithChildren(kMenuItem, {0});
                                  // 256 + 73 is 329, and its low byte alone would pass for the
                                  // valid kind 'I'.
                                  list.Find(kMenuItem, 0)->GetList()->SetInteger(kItemTypeTag, 0, 256 + 'I');
                                  return list;
                                },
                                "« type » 329"},
                      ShapeCase{"ItemWithTheWidestNumbersThatFit", kMenuTag,
                                [] {
                                  RTCPropertyList list = WithChildren(kMenuItem, {0});
                                  RTCPropertyList& item = *list.Find(kMenuItem, 0)->GetList();
                                  // 255 is the largest value that fits in one byte, and the two
                                  // fields below take the smallest and largest int. All three have
                                  // to pass, so the limits themselves are allowed.
                                  item.SetInteger(kItemTypeTag, 0, 255);
                                  item.SetInteger(kIngredientLinkTag, 0, std::numeric_limits<int>::min());
                                  item.SetInteger(kPortionDivisorTag, 0, std::numeric_limits<int>::max());
                                  return list;
                                },
                                nullptr},
                      ShapeCase{"CalendarWithKeyedDays", kCalendarTag,
                                [] {
                                  // A calendar's days are keyed by day number, so they neither
                                  // start at 0 nor follow each other. The same tag inside a meal
                                  // plan must run from 0 without gaps.
                                  return WithChildren(kDayplan, {20000, 20005});
                                },
                                nullptr}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(StoredListTest, AnOversizedDocumentIsRefusedBeforeItIsDecoded) {
  // One byte over the limit. The bytes are no real document either, so the check for the word
  // octets makes sure that the size was the reason.
  const RZBytes huge(kRZMaxStoredDocumentBytes + 1, 0);
  RTCPropertyList list;
  list.SetText(kTitleTag, 0, "inchangée");
  const RTCStatus status = RZReadStoredList(kMenuTag, huge, list);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("octets"), std::string::npos) << status.message();
  // A refused read leaves the caller's list as it was.
  EXPECT_EQ(list.GetText(kTitleTag, 0), "inchangée");
}

class StoredDocumentTest : public ModelFixture {};

TEST_F(StoredDocumentTest, AHostileStoredMenuOrPlanDoesNotOpen) {
  // SaveDoc writes straight to the store, past the check that Commit makes, and accepts the
  // malformed list. The refusal has to come from opening it.
  ASSERT_TRUE(store().SaveDoc({kMenuTag, "Loin", "", 1, RTCEncodeList(WithChildren(kMenuItem, {kFarPosition}))}).ok());
  ASSERT_TRUE(store().SaveDoc({kMenuTag, "Juste", "", 1, RTCEncodeList(WithChildren(kMenuItem, {0, 1}))}).ok());
  ASSERT_TRUE(store().SaveDoc({kMealplanTag, "Trou", "", 1, RTCEncodeList(WithChildren(kDayplan, {0, 2}))}).ok());

  EXPECT_FALSE(RZObjectFactory::Instance().OpenDoc(kMenuTag, "Loin"));
  EXPECT_FALSE(RZObjectFactory::Instance().OpenDoc(kMealplanTag, "Trou"));
  // A well-formed menu saved in the same way does open, so the refusals above are due to the shape
  // and not to how the documents were stored.
  AFXPtrLock<RZRTCObject> sound = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Juste");
  ASSERT_TRUE(sound);
  EXPECT_EQ(dynamic_cast<RZMenu*>(sound.Get())->GetItemCount(), 2);
}

TEST_F(StoredDocumentTest, ADocumentMadeHostileBehindItsBackIsNotTakenOnRevert) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Brunch", "", 1);
  ASSERT_TRUE(document);
  auto* menu = dynamic_cast<RZMenu*>(document.Get());
  menu->AddItem(-1)->SetText("œufs");
  ASSERT_EQ(menu->Commit(0), 1);
  // Replaces the stored menu while the open one stays in memory, so the two differ when Revert
  // reads the store.
  ASSERT_TRUE(
      store().SaveDoc({kMenuTag, "Brunch", "", 1, RTCEncodeList(WithChildren(kMenuItem, {kFarPosition}))}).ok());

  EXPECT_EQ(menu->Revert(), 0);
  EXPECT_NE(menu->GetLastError().find("ne se suivent pas"), std::string::npos) << menu->GetLastError();
  // A failed revert keeps the menu in memory as it was, with its one item.
  EXPECT_EQ(menu->GetItemCount(), 1);
}

TEST_F(StoredDocumentTest, AMenuThatWouldNotOpenAgainIsNotCommitted) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Banquet", "", 1);
  ASSERT_TRUE(document);
  auto* menu = dynamic_cast<RZMenu*>(document.Get());
  menu->AddItem(-1)->SetText("pain");
  ASSERT_EQ(menu->Commit(0), 1);
  // AddItem sets no limit of its own. With the committed item this makes 10001, one more than a
  // stored menu may have.
  for (int i = 0; i < kRZMaxPositionalEntries; ++i) menu->AddItem(-1);

  EXPECT_EQ(menu->Commit(0), 0);
  EXPECT_NE(menu->GetLastError().find("plus de 10000"), std::string::npos) << menu->GetLastError();
  EXPECT_TRUE(menu->IsModified());
  // This is the only lock on the menu. Dropping it discards the uncommitted items and makes
  // OpenDoc read the store; the plain pointer must not be used after this.
  document = nullptr;
  AFXPtrLock<RZRTCObject> again = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Banquet");
  ASSERT_TRUE(again) << "the last committed state opens";
  // The single item comes from the first commit, which the refused one did not overwrite.
  EXPECT_EQ(dynamic_cast<RZMenu*>(again.Get())->GetItemCount(), 1);
}

TEST_F(StoredDocumentTest, ACalendarWithAHostileDayDoesNotOpen) {
  // The lock returned here ends with the statement, so the calendar is not held open while its
  // stored days are changed.
  ASSERT_TRUE(RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1));
  // Days are saved apart from the calendar itself, under its name and a day number. Day 20000 is a
  // valid key; the fault is the meal inside it.
  ASSERT_TRUE(store().SaveDays("Calendrier", {{20000, RTCEncodeList(WithChildren(kMenuTag, {kFarPosition}))}}).ok());
  OpenStore();
  // One malformed day is enough to refuse the whole calendar; it is not opened with that day left
  // out.
  EXPECT_FALSE(RZObjectFactory::Instance().OpenDoc(kCalendarTag, "Calendrier"));
}

}  // namespace
