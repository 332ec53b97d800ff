// The resource chain: modules searched in order, resources keyed by (type, id), pictures by
// number and by name, the framework's own texts.
#include <cstdint>
#include <memory>
#include <vector>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CMenu.h"
#include "host/ui/resources/RZHostResources.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

// Puts a second module at the end of the chain behind resources_, which the base class puts at the
// front. The two stand for the plugin's and the host's resources.
class ResourceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RZResources::Instance().AddModuleLast(&host_);
  }
  void TearDown() override {
    // The chain holds a pointer to host_, so it must be taken out before the fixture is destroyed.
    RZResources::Instance().RemoveModule(&host_);
    UiTest::TearDown();
  }

  RZResourceModule host_{"test host"};
};

TEST_F(ResourceTest, ThePluginsModuleIsSearchedBeforeTheHosts) {
  resources_.AddString(9012, "Inconnu, Petit déjeuner");
  host_.AddString(9012, "host text");
  host_.AddString(50147, "Calendrier");
  RZResources& chain = RZResources::Instance();
  // Both modules have 9012 and the first in the chain wins; 50147 exists only in the second, so
  // the search goes on to it.
  EXPECT_EQ(chain.LoadString(9012), "Inconnu, Petit déjeuner");
  EXPECT_EQ(chain.LoadString(50147), "Calendrier");
  // LoadString turns a missing text into an empty one; FindString returns null and so tells
  // missing from empty.
  EXPECT_EQ(chain.LoadString(4242), "");
  EXPECT_EQ(chain.FindString(4242), nullptr);

  chain.RemoveModule(&resources_);
  EXPECT_EQ(chain.LoadString(9012), "host text");
  // Restores the order that SetUp made, before TearDown removes the module.
  chain.AddModuleFirst(&resources_);
}

TEST_F(ResourceTest, TheSameNumberNamesADialogAndAMenu) {
  AFXDialogTemplate dialog;
  dialog.id = 9112;
  dialog.caption = "Plat";
  resources_.AddDialog(dialog);
  resources_.AddMenu({9112, {{"&Ajouter", 56170, MF_STRING, {}}}});
  RZResources& chain = RZResources::Instance();
  ASSERT_NE(chain.FindDialog(9112), nullptr);
  EXPECT_EQ(chain.FindDialog(9112)->caption, "Plat");
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(9112));
  EXPECT_EQ(menu.GetMenuItemID(0), 56170u);
  // The type is part of the key: 9112 exists as dialog and menu, yet not as an accelerator table.
  EXPECT_EQ(chain.FindAccelerators(9112), nullptr);
}

TEST_F(ResourceTest, PicturesAreFoundByTypeAndNumberOrByName) {
  const std::vector<std::uint8_t> image{0x89, 'P', 'N', 'G', 1};
  // Differs from the image in the last byte only, so a mix-up of the two types under number 10700
  // would show.
  const std::vector<std::uint8_t> mask{0x89, 'P', 'N', 'G', 2};
  resources_.AddPicture(kResImage, 10700, image);
  resources_.AddPicture(kResMask, 10700, mask);
  host_.AddNamedPicture(kResImage, "PLACEHOLDER", image);
  RZResources& chain = RZResources::Instance();
  ASSERT_NE(chain.FindPicture("IMGE", 10700), nullptr);
  EXPECT_EQ(*chain.FindPicture("IMGE", 10700), image);
  EXPECT_EQ(*chain.FindPicture("MASK", 10700), mask);
  EXPECT_EQ(chain.FindPicture("MASK", 10701), nullptr);
  ASSERT_NE(chain.FindNamedPicture("IMGE", "PLACEHOLDER"), nullptr);
  // A name belongs to one type as well; it was added as an image, so the mask lookup finds
  // nothing.
  EXPECT_EQ(chain.FindNamedPicture("MASK", "PLACEHOLDER"), nullptr);
}

TEST_F(ResourceTest, AcceleratorTablesLoadFromTheChain) {
  // Each entry holds flags, key and command. FCONTROL makes Ctrl part of the match, so Z alone
  // gives 0, the answer for no command.
  resources_.AddAccelerators({9118, {{FVIRTKEY | FCONTROL, 'Z', kCmdEditUndo}, {FVIRTKEY, VK_F5, 56400}}});
  std::unique_ptr<AFXAccelTable> table = AFXAccelTable::Load(9118);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Translate('Z', MK_CONTROL), kCmdEditUndo);
  EXPECT_EQ(table->Translate(VK_F5, MK_LBUTTON), 56400u) << "mouse buttons held do not matter";
  EXPECT_EQ(table->Translate('Z', 0), 0u);
  EXPECT_EQ(AFXAccelTable::Load(4242), nullptr);
}

TEST_F(ResourceTest, TheFrameworksOwnTextsAreInTheChain) {
  EXPECT_EQ(RZResources::Instance().LoadString(kStrParseInt), "Veuillez entrer un nombre entier.");
  EXPECT_EQ(RZResources::Instance().LoadString(kStrParseReal), "Veuillez entrer un nombre.");
  // Adding host_ last puts it behind the framework's module too, so the framework's texts are
  // searched before the host's.
  EXPECT_EQ(RZResources::Instance().GetModules().back(), &host_);
}

}  // namespace
