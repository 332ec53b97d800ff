#pragma once
// What the servings suites share: a fresh store behind the object factory, the plug-in's
// resources at the front of the chain, framework failures as test failures, a font of its
// own for each preference role (so that a test can tell which one a control got), and no
// window or queued message left behind.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/CDialog.h"
#include "host/ui/CWnd.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/resources/RZResources.h"
#include "resources/RZMealsResources.h"
#include "tests/host/model/ModelFixture.h"

class ServingsTest : public ModelFixture {
 protected:
  static constexpr std::uint32_t kBackground = 0x00D0E8F0;

  void SetUp() override {
    ModelFixture::SetUp();
    AFXEventQueue::Instance().Clear();
    AFXKeyState::Set(0);
    previousHandler_ = AFXFailure::SetHandler([](const std::string& message) { ADD_FAILURE() << message; });
    RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule());
    RZPreferences& prefs = RZPreferences::Instance();
    prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Display", 15, 400, false});
    prefs.SetFont(kPrefDialogFont, RZFontInfo{"Dialog", 12, 400, false});
    prefs.SetFont(kPrefHeadingFont, RZFontInfo{"Heading", 16, 700, false});
    prefs.SetColor(kPrefBackgroundColor, kBackground);
  }

  void TearDown() override {
    AFXFailure::SetHandler(previousHandler_);
    EXPECT_TRUE(AFXEventQueue::Instance().IsEmpty());
    AFXEventQueue::Instance().Clear();
    EXPECT_TRUE(CWnd::GetTopLevelWindows().empty()) << "a test left a window open";
    RZPreferences::Instance().ResetToDefaults();
    ModelFixture::TearDown();
  }

  // A stored menu with that many servings.
  AFXPtrLock<RZMenu> MakeMenu(const std::string& name, int servings) {
    AFXPtrLock<RZMenu> menu(dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1).Get()));
    EXPECT_TRUE(menu);
    if (menu) menu->SetServings(servings);
    return menu;
  }

  // A stored recipe with its title and the servings it is written for.
  AFXPtrLock<RZRecipe> MakeRecipe(const std::string& name, const std::string& title, int servings) {
    AFXPtrLock<RZRecipe> recipe(
        dynamic_cast<RZRecipe*>(RZObjectFactory::Instance().CreateDoc(kRecipe, name, "", 1).Get()));
    EXPECT_TRUE(recipe);
    if (recipe) {
      recipe->SetTitle(title);
      recipe->SetServings(servings);
    }
    return recipe;
  }

  // Appends a recipe line for `recipe` (none: no embedded recipe) to the menu.
  static AFXPtrLock<RZMenuItem> AddRecipeLine(RZMenu& menu, const RZPersistentReference& recipe, int scale = -1,
                                              int divisor = -1) {
    AFXPtrLock<RZMenuItem> item = menu.AddItem(-1);
    item->SetType('R');
    item->SetText(recipe.GetName());
    if (!recipe.IsEmpty()) item->SetEmbeddedRecipe(recipe);
    if (scale != -1) item->SetScaleToServe(scale);
    if (divisor != -1) item->SetPortionDivisor(divisor);
    return item;
  }

  // The face of the font a control of the dialog has ("" for a missing control).
  static std::string FaceOf(const CDialog& dialog, unsigned id) {
    const auto* control = dynamic_cast<const AFXControl*>(dialog.GetDlgItem(id));
    return control != nullptr ? control->GetFont().GetFace() : std::string();
  }

 private:
  AFXFailure::Handler previousHandler_;
};
