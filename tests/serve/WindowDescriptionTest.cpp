// What the page is told of a window: its picture, and its controls by role and name.
#include "app/serve/RZWindowDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/DemoDialog.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

using Json = nlohmann::json;

class WindowDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AFXWindowPainter::Install();
    ASSERT_TRUE(dialog_.Create());
    description_ = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd& window) -> std::optional<std::string> {
      return RZWindowDescription::Picture(window);
    }));
  }
  void TearDown() override { dialog_.DestroyWindow(); }

  // The controls of a role, by name.
  std::vector<std::string> Names(const std::string& role) const {
    std::vector<std::string> names;
    for (const Json& control : description_["controls"]) {
      if (control["role"] == role) names.push_back(control["name"]);
    }
    return names;
  }

  DemoDialog dialog_;
  Json description_;
};

TEST_F(WindowDescriptionTest, ControlsCarryTheirRoleAndTheNameAPersonReads) {
  EXPECT_EQ(Names("button"), (std::vector<std::string>{"Définir les portions", "OK", "Annuler"}));
  EXPECT_EQ(Names("textbox"), (std::vector<std::string>{"Titre", "Portions", "Remarques"}));
  EXPECT_EQ(Names("radio"), (std::vector<std::string>{"Semaine", "Mois"}));
  EXPECT_EQ(Names("checkbox"), (std::vector<std::string>{"Confirmer l'enregistrement"}));
  EXPECT_EQ(Names("combobox"), (std::vector<std::string>{"Repas"}));
  EXPECT_EQ(Names("tablist").size(), 1u);
}

TEST_F(WindowDescriptionTest, EachWindowIsALayerOfItsOwnThatKeepsTextsAsText) {
  const Json& layers = description_["layers"];
  ASSERT_FALSE(layers.empty());
  EXPECT_EQ(layers[0]["id"], dialog_.GetSafeHwnd());
  EXPECT_EQ(layers[0]["parent"], 0);
  constexpr unsigned kTitleField = 9217;  // the demonstration dialog's title field
  const CWnd* title = dialog_.GetDlgItem(kTitleField);
  ASSERT_NE(title, nullptr);
  const auto field = std::find_if(layers.begin(), layers.end(), [&](const Json& l) { return l["id"] == title->GetSafeHwnd(); });
  ASSERT_NE(field, layers.end());
  EXPECT_EQ((*field)["parent"], dialog_.GetSafeHwnd());
  EXPECT_EQ((*field)["x"], title->GetRectInParent().left);
  const std::string svg = (*field)["svg"];
  EXPECT_EQ(svg.rfind("<svg", 0), 0u) << "no XML declaration inside the page";
  EXPECT_NE(svg.find(">Menu du dimanche</text>"), std::string::npos);
  EXPECT_EQ(std::string(layers[0]["svg"]).find(">Menu du dimanche</text>"), std::string::npos)
      << "the dialog's own picture leaves its fields out";
  EXPECT_EQ(description_["title"], "Menu du dimanche");
  EXPECT_EQ(description_["w"], dialog_.GetWindowRect().Width());
}

TEST_F(WindowDescriptionTest, APictureThePageHasIsNotSentAgain) {
  const Json again = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd&) { return std::optional<std::string>(); }));
  for (const Json& layer : again["layers"]) EXPECT_FALSE(layer.contains("svg"));
  EXPECT_EQ(again["layers"].size(), description_["layers"].size());
}

}  // namespace
