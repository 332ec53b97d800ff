// The host's nutrition-link dialog and the ingredient resolver behind it.
#include <gtest/gtest.h>

#include "host/model/RZIngredientResolver.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZCreateNutritionLink.h"
#include "host/ui/resources/RZResources.h"
#include "tests/host/ui/dialogs/HostFixture.h"

namespace {

// Checks the ingredient resolver directly and then the dialog built on it, both against one stored
// list of three ingredients. Two numberings meet here: a line's link counts ingredients from 1,
// with 0 for no link and kNutritionRemoved for a line cut off on purpose, while the list box
// counts its rows from 0. Link 2 therefore shows as row 1. The string-table test at the end uses
// no fixture, as it only reads resources.
class NutritionLinkTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The list is created under the resolver's own list name, which is how the resolver comes to
    // find it.
    list_ = RZObjectFactory::Instance().CreateDoc(kIngrList, RZIngredientResolver::kIngredientListName, "", 1);
    auto* ingredients = dynamic_cast<RZIngredientList*>(list_.Get());
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a missing
    // list.
    ASSERT_NE(ingredients, nullptr);
    for (const char* name : {"Farine de blé", "Beurre", "Sucre"}) ingredients->AddItem(name);
  }
  AFXPtrLock<RZRTCObject> list_;
};

TEST_F(NutritionLinkTest, ALineResolvesByItsLinkThenByItsNameAndNeverOnceRemoved) {
  struct Case {
    const char* text;
    int link;
    const char* found;  // null: none
  };
  // A link other than 0 decides alone: 9 lies past the three ingredients, and the line stays
  // unresolved although "beurre" would match by name.
  const Case cases[] = {
      {"beurre", 0, "Beurre"},            // by name, ignoring case
      {"beurre", 3, "Sucre"},             // the link wins over the name
      {"beurre", kNutritionRemoved, nullptr},
      {"levure", 0, nullptr},
      {"beurre", 9, nullptr},             // a link past the list
  };
  for (const Case& c : cases) {
    // A new lock for each case, so an ingredient found by the previous case cannot pass for this
    // one's.
    AFXPtrLock<RZIngredientItem> item;
    const bool resolved = RZIngredientResolver::ResolveToRealIngredient(c.text, c.link, item);
    EXPECT_EQ(resolved, c.found != nullptr) << c.text << " " << c.link;
    EXPECT_EQ(item ? item->GetDescription() : std::string(), c.found ? c.found : "") << c.text << " " << c.link;
  }
}

TEST_F(NutritionLinkTest, TheDialogStartsOnTheResolvedIngredientAndGivesTheChosenLink) {
  AFXRobot robot;
  robot.ExpectDialog(RZCreateNutritionLink::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(RZCreateNutritionLink::kItemText), "beurre doux");
        auto& list = dynamic_cast<CListBox&>(*dialog.GetDlgItem(RZCreateNutritionLink::kIngredientList));
        ASSERT_EQ(list.GetCount(), 3);
        // Link 2 is the second ingredient, hence row 1; the step then moves the selection to row
        // 2, "Sucre".
        EXPECT_EQ(list.GetCurSel(), 1);
        list.SetCurSel(2);
      })
      .Press(IDOK);
  RZCreateNutritionLink dialog("beurre doux", 2, nullptr);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetLink(), RZIngredientResolver::LinkOf(2));
}

TEST_F(NutritionLinkTest, NoLinkMarksTheLineAndCancelOrNoChoiceChangesNothing) {
  {
    // Each block has its own robot, so steps queued for one dialog cannot serve the next.
    AFXRobot robot;
    robot.ExpectDialog(RZCreateNutritionLink::IDD).Press(RZCreateNutritionLink::kNoLink);
    RZCreateNutritionLink dialog("levure", 0, nullptr);
    // The no-link button closes with IDOK, because marking the line is a change the caller has to
    // store.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetLink(), kNutritionRemoved);
  }
  {
    AFXRobot robot;
    robot.ExpectDialog(RZCreateNutritionLink::IDD).Press(IDOK);  // "levure" resolves to nothing
    RZCreateNutritionLink dialog("levure", 0, nullptr);
    // Pressing OK with no row selected reports IDCANCEL, so a caller that tests for IDOK leaves
    // the line alone.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetLink(), 0);
  }
  {
    AFXRobot robot;
    robot.ExpectDialog(RZCreateNutritionLink::IDD).Press(IDCANCEL);
    RZCreateNutritionLink dialog("beurre", 1, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetLink(), 1);
  }
}

TEST(HostStrings, TheTablesTextsAreInTheHostsResources) {
  for (unsigned id : {50004u, 50005u, 50027u, 50051u, 50052u, 50053u, 50054u, 50130u, 50131u, 9800u, 9849u,
                      9971u, 9972u, 9973u, 9974u, 9975u, 9976u, 9977u, 9978u}) {
    // A non-fatal check, so one run names each id whose text is missing.
    EXPECT_FALSE(RZResources::Instance().LoadString(id).empty()) << id;
  }
}

}  // namespace
