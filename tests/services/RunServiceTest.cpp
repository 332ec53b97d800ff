// Running the host's services: which window the service is asked for, what it receives, the
// handle that gives it back, and the silence when the host offers none.
#include <gtest/gtest.h>

#include <memory>

#include "host/model/RZMenu.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/CWnd.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZRunService.h"
#include "tests/host/ui/dialogs/HostFixture.h"
#include "tests/services/RecordingServices.h"

namespace {

// Opens a service on an object or on a bare kind and compares what the host handed over with the
// entry the recorder kept. Each test offers a (kind, verb) pair, asks for a service from a nested
// window and runs it through the returned handle. The recorder copies the details of the run, so
// they can be read after the handle has given the service back. Observer counts on the subjects
// show who still holds them, and the recorder's live count shows whether a service is left over.
class RunServiceTest : public HostFixture {
 protected:
  // Builds three levels, frame, pane and editor, so that a request from the innermost window has
  // to climb two parents to reach the frame.
  void SetUp() override {
    HostFixture::SetUp();
    frame_.CreateEx({"", "Meals", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
    pane_ = frame_.CreateChild(std::make_unique<CWnd>(), {"", "", WS_VISIBLE, CRect(0, 0, 200, 200), 10});
    editor_ = pane_->CreateChild(std::make_unique<CWnd>(), {"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 11});
  }
  // The children belong to the frame, so destroying it takes pane_ and editor_ with it; both
  // pointers are stale from here on.
  void TearDown() override {
    frame_.DestroyWindow();
    HostFixture::TearDown();
  }

  // The temporary from CreateDoc lasts until the returned lock is built, so the menu stays held in
  // between. An object of another type would give a null lock.
  AFXPtrLock<RZMenu> NewMenu(const std::string& name) {
    return dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1).Get());
  }

  CWnd frame_;
  CWnd* pane_ = nullptr;
  CWnd* editor_ = nullptr;
  // Must outlive each service it made, because the destructor of a service lowers the live count
  // here. The handles in the tests are locals and go first.
  RecordingServices services_;
};

TEST_F(RunServiceTest, TheServiceIsAskedForTheFrameOfTheWindow) {
  EXPECT_EQ(RZServiceWindow(editor_), &frame_);
  EXPECT_EQ(RZServiceWindow(pane_), &frame_);
  EXPECT_EQ(RZServiceWindow(&frame_), &frame_) << "a window without parent stays itself";
  EXPECT_EQ(RZServiceWindow(nullptr), nullptr);
}

TEST_F(RunServiceTest, AServiceOnADocumentRunsOnItAndIsGivenBackWithTheHandle) {
  services_.Offer(kMenuTag, vCostAnalysis);
  AFXPtrLock<RZMenu> menu = NewMenu("Dimanche");
  {
    // The inner block ends the life of the handle, so the checks after it see the state once the
    // service is back.
    RZServiceHandle handle = RunService(editor_, menu, vCostAnalysis);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetSubject(), menu.Get());
    EXPECT_EQ(handle->Perform(0), 1);
    EXPECT_EQ(services_.live, 1);
    // One observer is the lock in this test, the other is the service, so the count falls from 2
    // to 1 when the handle goes.
    EXPECT_EQ(menu->GetObserverCount(), 2u) << "the service follows its subject";
  }
  EXPECT_EQ(services_.live, 0) << "the handle gave the service back";
  EXPECT_EQ(menu->GetObserverCount(), 1u);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].verb, vCostAnalysis);
  EXPECT_EQ(services_.runs[0].call, "Perform");
  EXPECT_EQ(services_.runs[0].window, &frame_);
  EXPECT_EQ(services_.runs[0].subjectKind, kMenuTag);
}

// Each request misses the offered pair in one respect, and the empty handle tests false. The
// observer count of 1 shows that a failed request leaves no hold on the menu.
TEST_F(RunServiceTest, NoServiceIsSilent) {
  services_.Offer(kMenuTag, vCostAnalysis);
  AFXPtrLock<RZMenu> menu = NewMenu("Lundi");
  EXPECT_FALSE(RunService(editor_, menu, vNutritionAnalysis)) << "another verb";
  EXPECT_FALSE(RunServiceForKind(editor_, kMealplanTag, vCostAnalysis)) << "another kind";
  EXPECT_FALSE(RunService(editor_, nullptr, vCostAnalysis)) << "no subject";
  EXPECT_TRUE(services_.runs.empty());
  EXPECT_EQ(menu->GetObserverCount(), 1u);
}

TEST_F(RunServiceTest, TheNutritionOfALineGoesByKindWithItsParameters) {
  services_.Offer(kRecipeIngredient, vNutritionAnalysis);
  RTCPropertyList line;
  line.SetText(kTextTag, 0, "farine");
  RZNutritionAnalysisParams params;
  params.servings = static_cast<std::int16_t>(4);
  params.data = &line;
  {
    // A line has no object of its own to serve as subject, so the service is found by kind and the
    // data travels in the parameters.
    RZServiceHandle handle = RunServiceForKind(editor_, kRecipeIngredient, vNutritionAnalysis);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetSubject(), nullptr);
    handle->Invoke(&params, 0);
  }
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].call, "Invoke");
  EXPECT_EQ(services_.runs[0].window, &frame_);
  EXPECT_EQ(services_.runs[0].servings, 4);
  // The recorder copied the property list during Invoke, so it does not depend on params.
  EXPECT_EQ(services_.runs[0].lineData.GetText(kTextTag), "farine");
  EXPECT_EQ(services_.live, 0);
}

TEST_F(RunServiceTest, ASelectionHandedToAServiceIsReadInOrderAndGoesWhenBothLetGo) {
  services_.Offer(kMenuSel, vAddSList);
  AFXPtrLock<RZMenu> first = NewMenu("Un");
  AFXPtrLock<RZMenu> second = NewMenu("Deux");
  AFXPtrLock<RZMenu> third = NewMenu("Trois");
  AFXPtrLock<RZSelection> hold = new RZSimpleSelection(nullptr);
  // A plain pointer adds no observer, so the count can still be read after hold lets go, as long
  // as the service keeps the selection alive.
  RZSelection* selection = hold;
  selection->SetObjectType(kMenuSel);
  // Makes two sections, {Un, Deux} and {Trois}; the order of adding is the order the recorder must
  // read back.
  for (const std::vector<RZMenu*>& menus : {std::vector<RZMenu*>{first, second}, std::vector<RZMenu*>{third}}) {
    auto* section = new RZRTCObjectSectionList(nullptr);
    for (RZMenu* menu : menus) section->Add(AFXPtrLock<RZRTCObject>(menu), 0, 0);
    selection->AddSection(section);
  }
  RZPersistentReference target(kMenuTag, "Courses de la semaine");
  RZServiceHandle handle = RunService(editor_, selection, vAddSList);
  ASSERT_TRUE(handle);
  handle->InvokeWithTarget(&target, 0);
  hold = nullptr;
  EXPECT_EQ(selection->GetObserverCount(), 1u) << "the service still holds the selection";
  EXPECT_EQ(first->GetObserverCount(), 2u);
  // From here selection points to a destroyed object and must not be used. The count on first
  // falls from 2 to 1 because the section's hold on it went too.
  handle = RZServiceHandle();
  EXPECT_EQ(first->GetObserverCount(), 1u) << "giving the service back destroyed the selection";

  ASSERT_EQ(services_.runs.size(), 1u);
  const ServiceRun& run = services_.runs[0];
  EXPECT_EQ(run.subjectKind, kMenuSel);
  EXPECT_EQ(run.sections, (std::vector<std::vector<RZRTCObject*>>{{first, second}, {third}}));
  EXPECT_TRUE(run.hadTarget);
  EXPECT_TRUE(run.target.Equal(target));
}

TEST_F(RunServiceTest, OpeningAReferenceReachesTheHostsOpenService) {
  services_.Offer(kRecipe, vOpen);
  {
    // The lock ends with this block, so the reference below has to find the recipe by kind and
    // name.
    AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().CreateDoc(kRecipe, "Gratin", "", 1);
    ASSERT_TRUE(recipe);
  }
  const RZPersistentReference reference(kRecipe, "Gratin");
  EXPECT_EQ(reference.Execute(&frame_, vOpen, 0, nullptr, 1), 1);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].verb, vOpen);
  EXPECT_EQ(services_.runs[0].subjectKind, kRecipe);
  EXPECT_EQ(services_.runs[0].window, &frame_);
  EXPECT_EQ(services_.live, 0);
  EXPECT_EQ(RZPersistentReference().Execute(&frame_, vOpen, 0, nullptr, 1), 0) << "the empty reference opens nothing";
  // A name without a recipe also gives 0, and the run count stays at 1.
  EXPECT_EQ(RZPersistentReference(kRecipe, "Absente").Execute(&frame_, vOpen, 0, nullptr, 1), 0);
  EXPECT_EQ(services_.runs.size(), 1u);
}

}  // namespace
