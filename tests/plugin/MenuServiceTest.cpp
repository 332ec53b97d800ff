// The vAddMeals service: which menu the recipes go to (the target, the last menu, or one the
// person names), the lines it appends, and when the menu is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZIngredientList.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "plugin/RZMenuService.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSimpleSelection.h"
#include "tests/host/ui/dialogs/HostFixture.h"

namespace {

// A view that holds a menu open for editing.
class Editor : public AFXObserver {
 public:
  // Answers 1 for the locked menu alone. Together with SetClient this marks the menu as being
  // edited, which makes the service leave it unstored.
  int IsEditing(AFXSubject* subject) override { return subject == menu.Get() ? 1 : 0; }
  AFXPtrLock<RZMenu> menu;
};

// One menu line reduced to plain values: type 'R' is a recipe, 'I' an ingredient and 0 a line of
// text without a type. The defaulted == compares all three fields, so whole vectors can go into
// EXPECT_EQ.
struct Line {
  char type;
  std::string text;
  std::string recipe;  // the embedded recipe's name
  bool operator==(const Line&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Line;
// otherwise a failing comparison prints raw bytes.
void PrintTo(const Line& line, std::ostream* out) {
  *out << "'" << line.type << "' " << line.text << " [" << line.recipe << "]";
}

// Gives each test two stored recipes, an ingredient list and a service already attached to a
// selection of them. No menu and no last menu exist yet; a test that needs one makes it.
class MenuServiceTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    RZObjectFactory& factory = RZObjectFactory::Instance();
    // Name and title differ on purpose: "ratatouille" must come back as the embedded recipe's name
    // and "Ratatouille niçoise" as the line's text, so mixing them up shows.
    for (const auto& [name, title] : {std::pair{"ratatouille", "Ratatouille niçoise"}, std::pair{"tian", "Tian"}}) {
      AFXPtrLock<RZRTCObject> recipe = factory.CreateDoc(kRecipe, name, "", 1);
      dynamic_cast<RZRecipe&>(*recipe).SetTitle(title);
      // The lock ends with this pass and the selection below holds only a name, so the recipe has
      // to be stored for the service to find it later.
      recipe->Commit(0);
    }
    AFXPtrLock<RZRTCObject> list = factory.CreateDoc(kIngrList, "Ingrédients", "", 1);
    ingredients_ = dynamic_cast<RZIngredientList*>(list.Get());
    ingredients_->AddItem("Basilic");
    ingredients_->AddItem("Huile d'olive");

    // The cookbook's selection: the two recipes (by reference) and an ingredient.
    auto* selection = new RZSimpleSelection(nullptr);
    cookbook_ = selection;
    selection->SetObjectType(kCookbookSel);
    auto* recipes = new RZPersistentReferenceSectionList(nullptr);
    recipes->Add(RZPersistentReference(kRecipe, "ratatouille"), 0);
    recipes->Add(RZPersistentReference(kRecipe, "tian"), 0);
    selection->AddSection(recipes);
    auto* chosen = new RZRTCObjectSectionList(nullptr);
    // Item 0 is "Basilic". "Huile d'olive" stays unselected, so a service that took the whole list
    // would add a line too many.
    chosen->Add(AFXPtrLock<RZRTCObject>(ingredients_->GetItem(0).Get()), 0, 0);
    selection->AddSection(chosen);
    service_.Init(0, cookbook_);
  }
  void TearDown() override {
    // The service is a member and outlives TearDown, so it has to release the selection here. The
    // selection goes next, then the ingredient list its section points into, all before the host
    // fixture is torn down.
    service_.SetSubject(nullptr);
    cookbook_ = nullptr;
    ingredients_ = nullptr;
    HostFixture::TearDown();
  }

  // Opens the menu by name, so it also reaches menus the test holds no lock on. The result is null
  // if the document is missing or is no menu, since the cast then yields null.
  AFXPtrLock<RZMenu> Menu(const std::string& name) {
    return dynamic_cast<RZMenu*>(RZObjectFactory::Instance().OpenDoc(kMenuTag, name).Get());
  }
  // The returned lock is made before the local one ends, so the new menu is never without a holder
  // in between.
  AFXPtrLock<RZMenu> NewMenu(const std::string& name) {
    AFXPtrLock<RZRTCObject> menu = RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1);
    return dynamic_cast<RZMenu*>(menu.Get());
  }
  static std::vector<Line> LinesOf(RZMenu& menu) {
    std::vector<Line> lines;
    for (int i = 0; i < menu.GetItemCount(); ++i) {
      AFXPtrLock<RZMenuItem> item = menu.GetItem(i);
      lines.push_back({item->GetType(), item->GetText(), item->GetEmbeddedRecipe().GetName()});
    }
    return lines;
  }
  // The save-as question, answered with `name` (null: cancelled).
  static void ExpectQuestion(AFXRobot& robot, const char* name) {
    // The checks are scripted ahead of the typing, so the name field is seen as the dialog opened
    // it.
    AFXDialogScript script = robot.ExpectDialog(RZSaveAsDlg::IDD).Do([](CDialog& dialog) {
      EXPECT_EQ(dialog.GetWindowText(), "Enregistrer menu sous");
      EXPECT_EQ(dialog.GetDlgItemText(RZSaveAsDlg::kNameField), "") << "the name starts empty";
    });
    if (name) {
      script.SetText(RZSaveAsDlg::kNameField, name).Press(IDOK);
    } else {
      script.Press(IDCANCEL);
    }
  }

  // What one call adds for the fixture's selection, in section order: the references first, then
  // the ingredient. An ingredient line embeds no recipe, hence the empty name.
  const std::vector<Line> added_ = {{'R', "Ratatouille niçoise", "ratatouille"}, {'R', "Tian", "tian"},
                                    {'I', "Basilic", ""}};
  AFXPtrLock<RZIngredientList> ingredients_;
  AFXPtrLock<RZSelection> cookbook_;
  RZMenuService service_;
};

TEST_F(MenuServiceTest, TwoRecipesAndAnIngredientBecomeTwoRecipeLinesAndAnIngredientLine) {
  AFXPtrLock<RZMenu> menu = NewMenu("Dimanche");
  // This line has to stay in front, which shows that the service appends and does not replace.
  menu->AddItem(-1)->SetText("Apéritif");
  RZPersistentReference target = menu->GetPersistentReference();
  EXPECT_EQ(service_.InvokeWithTarget(&target, 0), 1);
  std::vector<Line> expected = {{0, "Apéritif", ""}};
  expected.insert(expected.end(), added_.begin(), added_.end());
  EXPECT_EQ(LinesOf(*menu), expected);
  EXPECT_FALSE(menu->IsModified()) << "the menu was stored";
  EXPECT_EQ(RZPreferences::Instance().GetLastMenu(), "") << "a target leaves the last menu as it was";
}

TEST_F(MenuServiceTest, WithoutTargetTheLastMenuTakesTheLinesWithoutAQuestion) {
  NewMenu("Semaine");
  RZPreferences::Instance().SetLastMenu("Semaine");
  AFXRobot robot;  // a question would fail: nothing is scripted
  // Both forms of "no target" are tried: a null pointer and a reference that names nothing. Each
  // pass adds three lines, so six are expected.
  for (void* target : {static_cast<void*>(nullptr), static_cast<void*>(new RZPersistentReference())}) {
    EXPECT_EQ(service_.InvokeWithTarget(target, 0), 1);
    // The cast gives delete the real type, as deleting a void pointer is undefined; for the null
    // target it does nothing.
    delete static_cast<RZPersistentReference*>(target);
  }
  AFXPtrLock<RZMenu> menu = Menu("Semaine");
  std::vector<Line> twice = added_;
  twice.insert(twice.end(), added_.begin(), added_.end());
  EXPECT_EQ(LinesOf(*menu), twice);
}

TEST_F(MenuServiceTest, WithNoLastMenuThePersonNamesANewMenuWhichIsRememberedForTheNextTime) {
  {
    AFXRobot robot;
    ExpectQuestion(robot, "Menus de la semaine");
    RZPersistentReference empty;
    EXPECT_EQ(service_.InvokeWithTarget(&empty, 0), 1);
  }
  // The document has to exist under the typed name, not just be remembered as the last menu.
  EXPECT_EQ(RZWorldMap::Instance().DocExists(kMenuTag, "Menus de la semaine"), 1);
  EXPECT_EQ(RZPreferences::Instance().GetLastMenu(), "Menus de la semaine");
  {
    AFXRobot robot;  // no question the second time
    RZPersistentReference empty;
    EXPECT_EQ(service_.InvokeWithTarget(&empty, 0), 1);
  }
  EXPECT_EQ(LinesOf(*Menu("Menus de la semaine")).size(), 2 * added_.size());
}

TEST_F(MenuServiceTest, NamingAnExistingMenuAddsTheLinesToIt) {
  {
    AFXPtrLock<RZMenu> existing = NewMenu("Fêtes");
    existing->AddItem(-1)->SetText("Bûche");
    // Stored and then released at the end of the block, so the service has to open the menu by its
    // name.
    existing->Commit(0);
  }
  AFXRobot robot;
  // The blanks around the name must be dropped: "  Fêtes " leads to the existing "Fêtes", not to a
  // second menu.
  ExpectQuestion(robot, "  Fêtes ");
  EXPECT_EQ(service_.InvokeWithTarget(nullptr, 0), 1);
  AFXPtrLock<RZMenu> menu = Menu("Fêtes");
  // One line from before plus three added. The assertion ends the test early if the count is
  // wrong, before GetItem(0) is used.
  ASSERT_EQ(menu->GetItemCount(), 4);
  EXPECT_EQ(menu->GetItem(0)->GetText(), "Bûche");
  EXPECT_EQ(RZPreferences::Instance().GetLastMenu(), "Fêtes");
}

TEST_F(MenuServiceTest, ALastMenuThatNoLongerExistsLeadsToTheQuestion) {
  // No menu of this name was made, so the remembered name leads nowhere. The answer to the
  // question then replaces it.
  RZPreferences::Instance().SetLastMenu("Effacé");
  AFXRobot robot;
  ExpectQuestion(robot, "Remplaçant");
  EXPECT_EQ(service_.InvokeWithTarget(nullptr, 0), 1);
  EXPECT_EQ(RZPreferences::Instance().GetLastMenu(), "Remplaçant");
}

TEST_F(MenuServiceTest, ACancelledQuestionReturnsZeroAndChangesNothing) {
  // Compared after the call, so a menu created before the person cancels would be noticed.
  const std::vector<std::string> before = RZWorldMap::Instance().GetDocNames(kMenuTag);
  AFXRobot robot;
  ExpectQuestion(robot, nullptr);
  EXPECT_EQ(service_.InvokeWithTarget(nullptr, 0), 0);
  EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kMenuTag), before);
  EXPECT_EQ(RZPreferences::Instance().GetLastMenu(), "");
}

TEST_F(MenuServiceTest, ATargetThatIsNoMenuGivesZeroWithoutAQuestion) {
  AFXRobot robot;
  // The first reference has the right kind but no document, the second names a stored document of
  // the wrong kind. Neither may fall back to the last menu or the question; the robot has no
  // script for one.
  for (const RZPersistentReference& target :
       {RZPersistentReference(kMenuTag, "Absent"), RZPersistentReference(kRecipe, "tian")}) {
    // The loop variable is const, while the service takes a plain void pointer, so it gets a copy.
    RZPersistentReference copy = target;
    EXPECT_EQ(service_.InvokeWithTarget(&copy, 0), 0) << target.GetName();
  }
  EXPECT_TRUE(RZWorldMap::Instance().GetDocNames(kMenuTag).empty());
}

TEST_F(MenuServiceTest, AMenuOpenForEditingElsewhereGetsTheLinesButIsNotStored) {
  Editor editor;
  editor.menu = NewMenu("En cours");
  // Puts the editor behind the lock, so the menu can ask it through IsEditing.
  editor.menu.SetClient(&editor);
  RZPersistentReference target(kMenuTag, "En cours");
  EXPECT_EQ(service_.InvokeWithTarget(&target, 0), 1);
  EXPECT_EQ(LinesOf(*editor.menu), added_);
  EXPECT_TRUE(editor.menu->IsModified()) << "the editor decides when to store it";
}

TEST_F(MenuServiceTest, SectionsOfARecipeMenuOrPlanAndObjectsOfOtherKindsAddNothing) {
  AFXPtrLock<RZMenu> menu = NewMenu("Cible");
  AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().OpenDoc(kRecipe, "tian");
  AFXPtrLock<RZSelection> other = new RZSimpleSelection(nullptr);
  // Both sections hold a valid recipe and differ from the accepted ones only in having an owner,
  // so the owner alone must rule them out.
  for (RZRTCObject* owner : {recipe.Get(), static_cast<RZRTCObject*>(menu.Get())}) {
    auto* owned = new RZRTCObjectSectionList(owner);
    owned->Add(recipe, 0, 0);
    other->AddSection(owned);
  }
  auto* mixed = new RZRTCObjectSectionList(nullptr);
  mixed->Add(AFXPtrLock<RZRTCObject>(menu.Get()), 0, 0);  // a menu is no recipe
  mixed->Add(recipe, 0, 0);
  other->AddSection(mixed);
  auto* unresolved = new RZPersistentReferenceSectionList(nullptr);
  unresolved->Add(RZPersistentReference(kRecipe, "disparue"), 0);
  other->AddSection(unresolved);
  // Replaces the cookbook selection from SetUp, so none of its lines can appear below.
  service_.SetSubject(other);

  RZPersistentReference target = menu->GetPersistentReference();
  EXPECT_EQ(service_.InvokeWithTarget(&target, 0), 1);
  // Five entries went in: two in owned sections, a menu, "tian", and a reference without a
  // document. Only "tian" in the section without an owner becomes a line.
  EXPECT_EQ(LinesOf(*menu), (std::vector<Line>{{'R', "Tian", "tian"}}));
}

TEST_F(MenuServiceTest, ASubjectThatIsNoSelectionGivesZero) {
  AFXPtrLock<RZMenu> menu = NewMenu("Cible");
  // The subject is a menu, so there is nothing to read recipes from. The target is valid, which
  // leaves the subject as the sole cause of the zero.
  service_.SetSubject(menu);
  RZPersistentReference target = menu->GetPersistentReference();
  EXPECT_EQ(service_.InvokeWithTarget(&target, 0), 0);
  EXPECT_EQ(menu->GetItemCount(), 0);
}

TEST_F(MenuServiceTest, InvokeAddsNothing) {
  AFXPtrLock<RZMenu> menu = NewMenu("Cible");
  // A usable last menu is set, so the zero below cannot come from a missing place to put the
  // lines.
  RZPreferences::Instance().SetLastMenu("Cible");
  EXPECT_EQ(service_.Invoke(nullptr, 0), 0);
  EXPECT_EQ(menu->GetItemCount(), 0);
}

}  // namespace
