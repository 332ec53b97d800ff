#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZExchange.h"
#include "host/model/RZRegistrar.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXComboListBox.h"
#include "plugin/RZMealsClassFactory.h"
#include "plugin/RZMealsView.h"
#include "plugin/RZMenuService.h"

extern "C" bool Register(RZRegistrar* registrar);
extern "C" int InitPlugin(RZClassFactory** out);

namespace {

// Answers every registration with yes, except the one numbered `refuse` (from 1).
class ScriptedRegistrar final : public RZRegistrar {
 public:
  explicit ScriptedRegistrar(int refuse) : refuse_(refuse) {}
  int GetVersion() override { return 1; }
  int RegisterService(RTCTag kind, std::string verb, std::string name) override {
    return Answer("service " + RTCTagText(kind) + " " + verb + " " + name);
  }
  int UnregisterService(RTCTag, std::string, std::string) override { return 0; }
  int RegisterView(RTCTag kind, std::string verb, std::string name) override {
    return Answer("view " + RTCTagText(kind) + " " + verb + " " + name);
  }
  std::vector<std::string> asked;

 private:
  int Answer(std::string line) {
    asked.push_back(std::move(line));
    return static_cast<int>(asked.size()) == refuse_ ? 0 : 1;
  }
  int refuse_;
};

const std::string kPlanView = "view " + RTCTagText(kMealplanTag) + " " + vOpen + " VEVivodUVA";
const std::string kCalendarView = "view " + RTCTagText(kCalendarTag) + " " + vOpen + " VEVivodUVA";
const std::string kMenuView = "view " + RTCTagText(kMenuTag) + " " + vOpen + " VEVivodUVA";
const std::string kService = "service " + RTCTagText(kCookbookSel) + " " + vAddMeals + " VEVivodUVA";

TEST(Register, AsksInOrderAndStopsAtTheFirstRefusal) {
  struct Case {
    int refuse;
    bool result;
    std::vector<std::string> asked;
  };
  const std::vector<Case> cases = {
      {0, true, {kPlanView, kCalendarView, kMenuView, kService}},
      {1, false, {kPlanView}},
      {2, false, {kPlanView, kCalendarView}},
      {3, false, {kPlanView, kCalendarView, kMenuView}},
      {4, false, {kPlanView, kCalendarView, kMenuView, kService}},
  };
  for (const Case& c : cases) {
    ScriptedRegistrar registrar(c.refuse);
    EXPECT_EQ(Register(&registrar), c.result) << "refusing " << c.refuse;
    EXPECT_EQ(registrar.asked, c.asked) << "refusing " << c.refuse;
  }
}

TEST(InitPlugin, HandsOutAFactoryAndAnswersOne) {
  RZClassFactory* factory = nullptr;
  EXPECT_EQ(InitPlugin(&factory), 1);
  ASSERT_NE(factory, nullptr);
  AFXObserver* view = factory->CreateObject(kMenuTag, vOpen);
  ASSERT_NE(dynamic_cast<RZMealsView*>(view), nullptr);
  delete view;
}

TEST(ClassFactory, MakesTheObjectThatServesTheVerbOnTheKind) {
  struct Case {
    RTCTag kind;
    std::string verb;
    enum { kNone, kView, kService } made;
  };
  const std::string open = vOpen;
  const std::string addMeals = vAddMeals;
  const std::vector<Case> cases = {
      {kMealplanTag, open, Case::kView},
      {kCalendarTag, open, Case::kView},
      {kMenuTag, open, Case::kView},
      {kCookbookSel, addMeals, Case::kService},
      {kCookbookSel, open, Case::kNone},
      {kMenuTag, addMeals, Case::kNone},
      {kRecipe, open, Case::kNone},
      {kMenuTag, open.substr(0, open.size() - 1), Case::kNone},
      {kMenuTag, open + "s", Case::kNone},
      {kCookbookSel, addMeals.substr(1), Case::kNone},
      {kCookbookSel, addMeals + " ", Case::kNone},
      {kMenuTag, "", Case::kNone},
  };
  RZMealsClassFactory factory;
  for (const Case& c : cases) {
    AFXObserver* made = factory.CreateObject(c.kind, c.verb);
    auto* view = dynamic_cast<RZMealsView*>(made);
    auto* service = dynamic_cast<RZMenuService*>(made);
    EXPECT_EQ(made != nullptr, c.made != Case::kNone) << RTCTagText(c.kind) << " '" << c.verb << "'";
    if (c.made == Case::kView) {
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->GetKind(), c.kind);
    }
    if (c.made == Case::kService) {
      ASSERT_NE(service, nullptr);
      EXPECT_EQ(service->GetContext(), 0);
      EXPECT_EQ(service->GetSubject(), nullptr);
    }
    delete made;
  }
}

TEST(MenuService, InvokeDoesNothingAndTheServiceLetsGoOfItsSubject) {
  AFXSubject selection;
  auto* service = new RZMenuService();
  service->Init(42, &selection);
  EXPECT_EQ(service->GetContext(), 42);
  EXPECT_EQ(service->GetSubject(), &selection);
  EXPECT_TRUE(selection.IsAttached(service));
  EXPECT_EQ(service->Invoke(nullptr, 0), 0);
  AFXSubject other;
  service->SetSubject(&other);
  EXPECT_FALSE(selection.IsAttached(service));
  EXPECT_TRUE(other.IsAttached(service));
  delete service;
  EXPECT_EQ(other.GetObserverCount(), 0u);
  delete new RZMenuService();  // without a subject: nothing else happens
}

TEST(ExportedHostMembers, ExchangeCopiesBothWordsAndComboColoursInvertForTheSelection) {
  RZExchange exchange(1, 0x55);
  RZExchange copy(exchange);
  EXPECT_EQ(copy.UsingSharedFile(), 1);
  EXPECT_EQ(copy.GetFlags(), 0x55);
  RZExchange assigned;
  assigned = exchange;
  EXPECT_EQ(assigned.UsingSharedFile(), 1);

  AFXComboListBox list;
  list.SetBackgroundColor(0x00F0E0D0);
  list.SetTextColor(0x00102030);
  list.SetSelectionColor(0x00123456);
  list.SetSelectedTextColor(0x00654321);
  EXPECT_EQ(list.GetBackgroundColor(), 0x00F0E0D0u);
  EXPECT_EQ(list.GetSelectedBackgroundColor(), 0x000F1F2Fu);
  EXPECT_EQ(list.GetTextColor(), 0x00102030u);
  EXPECT_EQ(list.GetSelectedTextColor(), 0x00EFDFCFu);
}

}  // namespace
