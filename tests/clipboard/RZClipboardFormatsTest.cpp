/*
 * Checks that the getters of RZClipboardFormats register their formats under the expected names
 * and keep returning the same ids. A catalogue pairs getters with names for the first test; the
 * others pin the literal record names and the mapping from object tags to formats. All of them
 * look at the one AFXSystemClipboard instance of the process.
 */
#include "clipboard/RZClipboardFormats.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormat.h"
#include "host/model/RZTags.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

struct NamedFormat {
  // The getter itself and not its result, so that a test can call it twice and compare the ids.
  unsigned (*id)();
  std::string name;
};

const std::vector<NamedFormat>& Catalogue() {
  static const std::vector<NamedFormat> catalogue = {
      {&RZClipboardFormats::RecipeList, "RZ5Recipe"},
      {&RZClipboardFormats::MenuList, "RZMenu-List"},
      {&RZClipboardFormats::MealPlanList, "RZMPlan-List"},
      {&RZClipboardFormats::MenuItemList, "RZMenuItem-List"},
      {&RZClipboardFormats::DayRecords, RTCTagText(kDayplan)},
      {&RZClipboardFormats::MenuRecords, RTCTagText(kMenuTag)},
      {&RZClipboardFormats::MenuItemRecords, RTCTagText(kMenuItem)},
      {&RZClipboardFormats::MealPlanRecords, RTCTagText(kMealplanTag)},
  };
  return catalogue;
}

TEST(RZClipboardFormats, EachFormatIsRegisteredUnderItsNameOnceWithOneId) {
  std::set<unsigned> ids;
  for (const NamedFormat& format : Catalogue()) {
    SCOPED_TRACE(format.name);
    const unsigned id = format.id();
    EXPECT_GE(id, AFXSystemClipboard::kFirstRegisteredFormat);
    EXPECT_EQ(AFXSystemClipboard::Instance().GetFormatName(id), format.name);
    EXPECT_EQ(format.id(), id);
    EXPECT_EQ(AFXSystemClipboard::Instance().RegisterFormat(format.name), id);
    ids.insert(id);
  }
  // The set drops duplicates, so equal sizes mean that no two formats share an id.
  EXPECT_EQ(ids.size(), Catalogue().size());
}

TEST(RZClipboardFormats, RecordFormatsAreNamedByTheTextOfTheirTags) {
  // Spelled out here, while the catalogue derives these names from the tags, so a changed tag
  // value shows up in this test.
  EXPECT_EQ(AFXSystemClipboard::Instance().GetFormatName(RZClipboardFormats::DayRecords()), "DayP");
  EXPECT_EQ(AFXSystemClipboard::Instance().GetFormatName(RZClipboardFormats::MenuRecords()), "Menu");
  EXPECT_EQ(AFXSystemClipboard::Instance().GetFormatName(RZClipboardFormats::MenuItemRecords()), "MItm");
  EXPECT_EQ(AFXSystemClipboard::Instance().GetFormatName(RZClipboardFormats::MealPlanRecords()), "MPln");
  EXPECT_EQ(RZClipboardFormats::ForRecordTag(kMenuItem), RZClipboardFormats::MenuItemRecords());
  EXPECT_EQ(RZClipboardFormat(kDayplan).GetId(), RZClipboardFormat(std::string("DayP")).GetId());
  EXPECT_EQ(RZClipboardFormat(kCalendarTag).GetName(), "Cal");  // trailing blank dropped
  EXPECT_EQ(RZClipboardFormats::ForRecordTag(0), 0u);
}

TEST(RZClipboardFormats, ObjectsAreOfferedAsReferencesUnderTheListOfTheirType) {
  EXPECT_EQ(RZClipboardFormats::ReferenceListFor(kMenuItem), RZClipboardFormats::MenuItemList());
  EXPECT_EQ(RZClipboardFormats::ReferenceListFor(kMenuTag), RZClipboardFormats::MenuList());
  // A day goes under the meal plan list. A recipe gives 0 although a RecipeList format exists.
  EXPECT_EQ(RZClipboardFormats::ReferenceListFor(kDayplan), RZClipboardFormats::MealPlanList());
  EXPECT_EQ(RZClipboardFormats::ReferenceListFor(kRecipe), 0u);
  EXPECT_EQ(RZClipboardFormats::ReferenceListFor(0), 0u);
}

}  // namespace
