/*
 * Checks what the object factory finds and hands out: services by kind and verb, documents through
 * references, view states by key and window, and recipes and ingredient lists by name. A service
 * is made by a registered function, bound to its subject, run, and given back with ReleaseService;
 * a reference does this through a single Execute call. References also pass through property data
 * and must still lead to the open object.
 */
#include <gtest/gtest.h>

#include "host/model/RZIngredientList.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZService.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/model/RZWorldMap.h"
#include "ModelFixture.h"

namespace {

using FactoryTest = ModelFixture;

// A service that records what it was run on.
class RecordingService : public RZService {
 public:
  // The vector is borrowed: it belongs to the test and must outlive each service that writes to
  // it.
  explicit RecordingService(std::vector<AFXSubject*>* runs) : runs_(runs) {}
  int Perform(int) override {
    runs_->push_back(GetSubject());
    // A value that differs from the 0 of a failed Execute, so the test can tell that the result
    // really came from here.
    return 7;
  }

 private:
  std::vector<AFXSubject*>* runs_;
};

TEST_F(FactoryTest, ServicesAreFoundByKindAndVerbAndHandedBack) {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  std::vector<AFXSubject*> runs;
  EXPECT_EQ(factory.IsServiceAvailable(kRecipe, vOpen), 0);
  EXPECT_EQ(factory.GetServiceForKind(nullptr, kRecipe, vOpen), nullptr);
  // The function captures the local vector by reference, so it may make services only while this
  // test is running.
  factory.RegisterService(kRecipe, vOpen, [&runs](CWnd*) { return new RecordingService(&runs); });
  EXPECT_EQ(factory.IsServiceAvailable(kRecipe, vOpen), 1);
  EXPECT_EQ(factory.IsServiceAvailable(kRecipe, vExport), 0);

  AFXPtrLock<RZRTCObject> recipe = factory.CreateDoc(kRecipe, "Crêpes", "", 1);
  RZService* service = factory.GetService(nullptr, recipe, vOpen);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetSubject(), recipe.Get());
  // One observer is the test's own lock and the other is the service. The count falls back to 1
  // once the service is released, so no hold on the recipe is left behind.
  EXPECT_EQ(recipe->GetObserverCount(), 2u) << "the service follows its subject";
  EXPECT_EQ(service->Perform(0), 7);
  factory.ReleaseService(service);
  EXPECT_EQ(recipe->GetObserverCount(), 1u);

  // A reference hands its verb to the service of the referenced document.
  runs.clear();
  // The record was cleared after the direct Perform, so the single entry checked next can only
  // come from this call.
  EXPECT_EQ(recipe->GetPersistentReference().Execute(nullptr, vOpen, 0, nullptr, 1), 7);
  EXPECT_EQ(runs, (std::vector<AFXSubject*>{recipe.Get()}));
  // A reference that leads to no document returns 0 and not the service's 7, although a service is
  // registered for this kind and verb.
  EXPECT_EQ(RZPersistentReference(kRecipe, "Absent").Execute(nullptr, vOpen, 0, nullptr, 1), 0);
  EXPECT_EQ(kNoReference.Execute(nullptr, vOpen, 0, nullptr, 1), 0);
}

TEST_F(FactoryTest, AReferenceSurvivesItsPropertyFormAndDereferencesToTheOpenObject) {
  AFXPtrLock<RZRTCObject> recipe = RZObjectFactory::Instance().CreateDoc(kRecipe, "Quiche", "livre", 1);
  RZPersistentReference reference = recipe->GetPersistentReference();
  EXPECT_EQ(reference.GetName(), "Quiche");
  EXPECT_EQ(reference.GetRZObjectType(), kRecipe);
  reference.SetAuxProperty(kServingsTag, RTCPropertyData::Real(1.5));
  RTCPropertyData data;
  reference.SetAsPropertyData(data);
  // The auxiliary value 1.5 has to come through the property form together with the name and kind.
  const RZPersistentReference back = RZPersistentReference::FromPropertyData(data);
  EXPECT_TRUE(back.Equal(reference));
  EXPECT_DOUBLE_EQ(back.GetAuxProperty(kServingsTag).GetReal(), 1.5);
  EXPECT_EQ(back.Dereference().Get(), recipe.Get());
  // Data that is text and not a reference gives an empty reference, so a caller can test for it
  // with IsEmpty.
  EXPECT_TRUE(RZPersistentReference::FromPropertyData(RTCPropertyData::Text("x")).IsEmpty());
  EXPECT_FALSE(kNoReference.Dereference());

  RZPersistentReference found;
  EXPECT_EQ(RZWorldMap::Instance().GetDocReference(kRecipe, "Quiche", found), 1);
  // The world map knows nothing of the auxiliary property set on the local reference, and the two
  // still compare equal.
  EXPECT_TRUE(found.Equal(reference));
  EXPECT_EQ(RZWorldMap::Instance().GetDocReference(kRecipe, "Absente", found), 0);
  // The folder given at creation is part of the document's path.
  EXPECT_NE(RZWorldMap::Instance().GetDocPath(kRecipe, "Quiche").find("livre"), std::string::npos);
}

// A view state of two numbers that writes itself to a property list and reads itself back.
class TabState : public AFXState {
 public:
  int tab = 0;
  long date = 0;
  void WriteTo(RTCPropertyList& list) const override {
    list.SetInteger(RTCMakeTag("tab"), 0, tab);
    list.SetInteger(RTCMakeTag("date"), 0, date);
  }
  bool ReadFrom(const RTCPropertyList& list) override {
    // Without a tab entry the list is refused before either field is touched, so a failed read
    // leaves the state as it was.
    if (!list.Has(RTCMakeTag("tab"))) return false;
    tab = static_cast<int>(list.GetInteger(RTCMakeTag("tab")));
    date = static_cast<long>(list.GetInteger(RTCMakeTag("date")));
    return true;
  }
};

TEST_F(FactoryTest, ViewStatesAreKeptByKeyAndWindow) {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  TabState saved;
  saved.tab = 1;
  saved.date = 1780272000;
  ASSERT_TRUE(factory.SetState("ZodeDuzedid", saved, "main").ok());
  // Opening the store again makes the state come from the file and not from memory.
  OpenStore();
  TabState restored;
  ASSERT_TRUE(factory.GetState("ZodeDuzedid", restored, "main"));
  EXPECT_EQ(restored.tab, 1);
  EXPECT_EQ(restored.date, 1780272000);
  // Key and window must both match: here the window differs, and on the next line the key does.
  EXPECT_FALSE(factory.GetState("ZodeDuzedid", restored, "other"));
  EXPECT_FALSE(factory.GetState("missing", restored, "main"));
}

TEST_F(FactoryTest, RecipesAndIngredientsResolveByName) {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  AFXPtrLock<RZRTCObject> document = factory.CreateDoc(kRecipe, "Pâte", "", 1);
  // A plain pointer holds nothing; the lock in document is what keeps the recipe alive while it is
  // used.
  auto* recipe = dynamic_cast<RZRecipe*>(document.Get());
  ASSERT_NE(recipe, nullptr);
  recipe->SetTitle("Pâte brisée");
  recipe->SetServings(6);
  AFXPtrLock<RZMenuItem> line = recipe->AddIngredientLine(-1);
  line->SetText("farine");
  line->SetAmount(200);
  EXPECT_EQ(recipe->GetIngredientLineCount(), 1);
  EXPECT_EQ(recipe->GetServings(), 6);

  AFXPtrLock<RZRTCObject> listDocument = factory.CreateDoc(kIngrList, "Ingrédients", "", 1);
  auto* ingredients = dynamic_cast<RZIngredientList*>(listDocument.Get());
  ASSERT_NE(ingredients, nullptr);
  ingredients->AddItem("Farine de blé");
  AFXPtrLock<RZIngredientItem> butter = ingredients->AddItem("Beurre");
  // The search ignores case and the blanks around the name, so "  beurre " finds Beurre. As butter
  // still holds that item, the same object comes back.
  EXPECT_EQ(ingredients->Find("  beurre ").Get(), butter.Get());
  EXPECT_EQ(butter->GetObjectType(), kIngrItem);
  EXPECT_FALSE(ingredients->Find("sucre"));
}

}  // namespace
