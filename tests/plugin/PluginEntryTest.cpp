/*
 * Checks the plug-in from its two exported entry points inwards. Registration is run against a
 * scripted registrar, then the factory handed out by InitPlugin is asked for objects by kind and
 * verb. The objects it makes, a view or a service, are then tested on their own for how they
 * attach to subjects, parents, resources and the calendar. Objects from the factory belong to the
 * caller, so the tests delete them. The view tests need the model fixture's store and a resource
 * module that is registered in SetUp and removed in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZExchange.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZRegistrar.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXComboListBox.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/CMenu.h"
#include "host/ui/resources/RZResources.h"
#include "host/view/RZSimpleView.h"
#include "plugin/RZMealsClassFactory.h"
#include "plugin/RZMealsView.h"
#include "plugin/RZMenuService.h"
#include "tests/host/model/ModelFixture.h"

// Declared by hand with C linkage. Such names carry no parameter types, so the linker would not
// notice if these signatures drifted from the definitions.
extern "C" bool Register(RZRegistrar* registrar);
extern "C" int InitPlugin(RZClassFactory** out);

namespace {

// Answers every registration with yes, except the one numbered `refuse` (from 1).
class ScriptedRegistrar final : public RZRegistrar {
 public:
  // With 0 nothing is refused, because the count compared with it is at least 1.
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
  // The request is recorded before it is judged, so a refused one is in `asked` too, and the size
  // is its number counted from 1.
  int Answer(std::string line) {
    asked.push_back(std::move(line));
    return static_cast<int>(asked.size()) == refuse_ ? 0 : 1;
  }
  int refuse_;
};

// These four lines have to match the text built by RegisterView and RegisterService exactly,
// spaces included.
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
  // With refuse = 2, the plan view gets 1 and the calendar view 0, so Register returns false after
  // two requests. Refusing the fourth asks the same as refusing none; only the result tells them
  // apart.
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
  // Starts as null, so the check after the call proves that InitPlugin wrote the pointer.
  RZClassFactory* factory = nullptr;
  EXPECT_EQ(InitPlugin(&factory), 1);
  ASSERT_NE(factory, nullptr);
  AFXObserver* view = factory->CreateObject(kMenuTag, vOpen);
  ASSERT_NE(dynamic_cast<RZMealsView*>(view), nullptr);
  EXPECT_NE(dynamic_cast<RZSimpleView*>(view), nullptr) << "the host drives it as a simple view";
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
  // Kind and verb must fit as a pair: opening a cookbook selection or adding meals to a menu gives
  // nothing. The verb must also match in full, so one character less, one more, a trailing blank
  // or an empty verb gives null.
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
    // Compared without ending the test. The checks below that use the pointer assert first, so a
    // wrong type never leads to a null access.
    EXPECT_EQ(made != nullptr, c.made != Case::kNone) << RTCTagText(c.kind) << " '" << c.verb << "'";
    if (c.made == Case::kView) {
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->GetKind(), c.kind);
      EXPECT_NE(dynamic_cast<RZSimpleView*>(made), nullptr);
      EXPECT_EQ(view->GetViewOption(), 1u) << "the plug-in's views turn the host's switch on";
      EXPECT_EQ(view->GetSubject(), nullptr);
      EXPECT_EQ(view->GetParentWnd(), nullptr);
    }
    if (c.made == Case::kService) {
      ASSERT_NE(service, nullptr);
      EXPECT_EQ(service->GetContext(), 0);
      EXPECT_EQ(service->GetSubject(), nullptr);
    }
    // For the cases that make nothing this deletes null, which has no effect.
    delete made;
  }
}

TEST(MenuService, InvokeDoesNothingAndTheServiceLetsGoOfItsSubject) {
  // A bare subject, not a selection: Init and SetSubject take any subject, and its kind matters
  // only when the service is invoked with a target.
  AFXSubject selection;
  // Made on the heap so it can be destroyed while `other` still lives and can be asked for its
  // observers.
  auto* service = new RZMenuService();
  service->Init(42, &selection);
  EXPECT_EQ(service->GetContext(), 42);
  EXPECT_EQ(service->GetSubject(), &selection);
  EXPECT_TRUE(selection.IsAttached(service));
  EXPECT_EQ(service->Invoke(nullptr, 0), 0);
  AFXSubject other;
  // Changing the subject has to detach the service from the old one as well as attach it to the
  // new one.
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
  // These two colours are set but must not come back. The selected pair is the inverse of the
  // normal pair, byte by byte: background F0E0D0 gives 0F1F2F, and text 102030 gives EFDFCF.
  list.SetSelectionColor(0x00123456);
  list.SetSelectedTextColor(0x00654321);
  EXPECT_EQ(list.GetBackgroundColor(), 0x00F0E0D0u);
  EXPECT_EQ(list.GetSelectedBackgroundColor(), 0x000F1F2Fu);
  EXPECT_EQ(list.GetTextColor(), 0x00102030u);
  EXPECT_EQ(list.GetSelectedTextColor(), 0x00EFDFCFu);
}

// --- The Meals view ---

// A parent window that answers the view's message and records what it received.
class ParentWnd : public CWnd {
 public:
  ParentWnd() { CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 400, 300), 0}); }
  ~ParentWnd() override { DestroyWindow(); }
  std::vector<std::string> received;

 protected:
  // Records the message as "message:wParam:lParam" and returns 7, a value the test can recognise
  // when the view passes the window's answer on.
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    received.push_back(std::to_string(message) + ":" + std::to_string(wParam) + ":" + std::to_string(lParam));
    return 7;
  }
};

// A store of its own, and a menu bar with accelerators in the resource chain.
class MealsViewTest : public ModelFixture {
 protected:
  static constexpr unsigned kMenuBar = 9107;
  static constexpr unsigned kAccelerators = 9118;
  // The command id shared by the menu entry and the accelerator, and the key by which the test
  // finds the entry again.
  static constexpr unsigned kSave = 57603;

  void SetUp() override {
    ModelFixture::SetUp();
    host_.AddMenu({kMenuBar, {{"&Fichier", 0, MF_POPUP, {{"&Enregistrer\tCtrl+S", kSave, MF_STRING, {}}}}}});
    host_.AddAccelerators({kAccelerators, {{FVIRTKEY | FCONTROL, 'S', kSave}}});
    // The resource chain is given the address of a member, so TearDown has to remove it before the
    // fixture is destroyed.
    RZResources::Instance().AddModuleLast(&host_);
  }
  void TearDown() override {
    RZResources::Instance().RemoveModule(&host_);
    ModelFixture::TearDown();
  }

  RZResourceModule host_{"test host"};
};

TEST_F(MealsViewTest, ACloneShowsTheSameSubjectUnderItsNewParent) {
  ParentWnd parent;
  AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
  // The view's kind differs from its subject's on purpose: the clone has to copy the kind from the
  // view, not read it from the menu.
  RZMealsView view(kMealplanTag);
  view.SetSubject(menu);
  std::unique_ptr<RZView> clone = view.Clone(&parent);
  auto* copy = dynamic_cast<RZMealsView*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetKind(), kMealplanTag);
  EXPECT_EQ(copy->GetSubject(), menu.Get());
  EXPECT_TRUE(menu->IsAttached(copy));
  EXPECT_TRUE(menu->IsAttached(&view)) << "the source keeps its subject";
  EXPECT_EQ(copy->GetParentWnd(), &parent);
  EXPECT_EQ(copy->GetViewWnd(), nullptr) << "the clone makes its window when the host initialises it";
  EXPECT_EQ(copy->GetViewOption(), 1u);
  // Destroying the clone must detach it from the menu; afterwards `copy` serves only as an address
  // to ask about.
  clone.reset();
  EXPECT_FALSE(menu->IsAttached(copy));
}

TEST_F(MealsViewTest, MenuAndAcceleratorsAreLoadedOnlyOnceTheirIdsAreSet) {
  RZMealsView view(kMenuTag);
  // No ids have been set yet, so both loaders give null instead of failing.
  EXPECT_EQ(view.LoadMenu(), nullptr);
  EXPECT_EQ(view.LoadAccelerators(), nullptr);
  EXPECT_EQ(view.SetMenuId(kMenuBar), kMenuBar);
  EXPECT_EQ(view.SetAcceleratorId(kAccelerators), kAccelerators);
  const std::unique_ptr<CMenu> menu = view.LoadMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuString(kSave, MF_BYCOMMAND), "&Enregistrer\tCtrl+S");
  EXPECT_NE(view.LoadAccelerators(), nullptr);
  // The setter does not check the id: it takes 9999 and returns it, and the missing menu shows
  // only when loading gives null.
  EXPECT_EQ(view.SetMenuId(9999), 9999) << "a menu that is not in the resources";
  EXPECT_EQ(view.LoadMenu(), nullptr);
  view.SetViewData(0xCAFE0001u);
  EXPECT_EQ(view.GetViewData(), 0xCAFE0001u);
}

TEST_F(MealsViewTest, TheViewMessageReachesTheParentWindow) {
  ParentWnd parent;
  RZMealsView orphan(kMenuTag);
  EXPECT_EQ(orphan.SendViewMessage(), 0) << "without a parent the message goes nowhere";
  // Cloning is how the view gets a parent here; the same message that went nowhere from the orphan
  // now arrives.
  std::unique_ptr<RZView> view = orphan.Clone(&parent);
  EXPECT_EQ(view->SendViewMessage(), 7);
  // Exactly one message, with both parameters zero. The orphan's attempt must have left no entry.
  EXPECT_EQ(parent.received, std::vector<std::string>{"45061:0:0"});
}

TEST_F(MealsViewTest, TheCalendarIsMadeOnceAndOpenedAfterwards) {
  // A plain pointer that keeps nothing alive, so it is used only inside the block, while the views
  // hold the calendar.
  RZCalendar* calendar = nullptr;
  {
    RZMealsView view(kCalendarTag);
    calendar = view.GetCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetName(), "Calendrier");
    EXPECT_EQ(view.GetCalendar(), calendar) << "kept by the view";
    RZMealsView other(kMenuTag);
    EXPECT_EQ(other.GetCalendar(), calendar) << "one object for the open document";
    EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kCalendarTag), std::vector<std::string>{"Calendrier"});
  }
  // Both views are gone by now, so the idle tasks run with no view holding the calendar, and the
  // later view has to get it by name.
  RZObjectFactory::Instance().RunIdleTasks();
  RZMealsView later(kCalendarTag);
  ASSERT_NE(later.GetCalendar(), nullptr);
  EXPECT_EQ(later.GetCalendar()->GetName(), "Calendrier");
  EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kCalendarTag), std::vector<std::string>{"Calendrier"})
      << "the stored calendar is opened, not made again";
}

TEST_F(MealsViewTest, ADocumentLeavingTheRegistryIsLetGo) {
  AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Lundi", "", 1);
  RZMealsView view(kMenuTag);
  view.SetSubject(menu);
  // The test's own lock counts as an observer and keeps the calendar usable after Delete. The two
  // observers are this lock and the view; after the deletion only the lock is left.
  AFXPtrLock<RZCalendar> calendar = view.GetCalendar();
  ASSERT_NE(calendar.Get(), nullptr);
  ASSERT_EQ(calendar->GetObserverCount(), 2u);

  ASSERT_EQ(calendar->Delete(), 1);
  EXPECT_EQ(calendar->GetObserverCount(), 1u) << "the view let go of the calendar";
  EXPECT_EQ(view.GetSubject(), menu.Get()) << "and kept its subject";

  // The view holds the calendar and its subject separately, so each must be let go when its own
  // document is deleted. The `menu` lock keeps the object alive for the last check.
  ASSERT_EQ(menu->Delete(), 1);
  EXPECT_EQ(view.GetSubject(), nullptr);
  EXPECT_FALSE(menu->IsAttached(&view));
}

}  // namespace
