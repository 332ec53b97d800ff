// What the page is told of a window: its picture, and its controls by role and name.
#include "app/serve/RZWindowDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/DemoDialog.h"
#include "app/services/RZShoppingListDlg.h"
#include "app/services/RZShoppingLists.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CMenu.h"
#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/controls/AFXMenuBar.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

using Json = nlohmann::json;

// Creates the demonstration dialog afresh for each test and describes it once, with pictures, into
// description_. That JSON is a snapshot: a test that changes the dialog must call Describe again
// before it looks at the result.
class WindowDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AFXWindowPainter::Install();
    // A fatal failure here skips the test's body, but TearDown still runs.
    ASSERT_TRUE(dialog_.Create());
    // The callback is asked for the picture of a window. Returning the text puts it in the layer
    // as "svg"; returning an empty optional leaves that key out, as the tests that need no
    // pictures do.
    description_ = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd& window) -> std::optional<std::string> {
      return RZWindowDescription::Picture(window);
    }));
  }
  void TearDown() override { dialog_.DestroyWindow(); }

  // The controls of a role, by name.
  std::vector<std::string> Names(const std::string& role) const {
    // The names keep the order of the controls in the description, so the comparisons below check
    // the order as well as the names.
    std::vector<std::string> names;
    for (const Json& control : description_["controls"]) {
      // On a const Json, operator[] cannot add a missing key, so every control must carry a role,
      // and a name if its role is the one asked for.
      if (control["role"] == role) names.push_back(control["name"]);
    }
    return names;
  }

  // The dialog's tab control.
  CTabCtrl* Tabs() {
    for (std::size_t i = 0; i < dialog_.GetChildCount(); ++i) {
      // Only direct children are looked at, and the first tab control wins. Without one the result
      // is null, which callers must check.
      if (auto* tabs = dynamic_cast<CTabCtrl*>(dialog_.GetChild(i))) return tabs;
    }
    return nullptr;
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

TEST_F(WindowDescriptionTest, ATabListIsNamedByItsTabsAndEachListByTheTabThatShowsIt) {
  // The tab list's name is made of its tabs' names joined by a comma and a space.
  EXPECT_EQ(Names("tablist"), (std::vector<std::string>{"Menus, Planning"}));
  EXPECT_EQ(Names("listbox"), (std::vector<std::string>{"Menus"}));
  // Gives each tab's name with its selected state, in order, and checks role and width on the way.
  // Those checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
  auto tabsOf = [](const Json& description) {
    std::vector<std::pair<std::string, bool>> tabs;
    for (const Json& control : description["controls"]) {
      if (control["role"] != "tablist") continue;
      for (const Json& tab : control["items"]) {
        EXPECT_EQ(tab["role"], "tab");
        EXPECT_GT(tab["w"].get<int>(), 0);
        tabs.emplace_back(tab["name"], tab["selected"]);
      }
    }
    return tabs;
  };
  using TabStates = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(tabsOf(description_), (TabStates{{"Menus", true}, {"Planning", false}}));

  CTabCtrl* tabs = Tabs();
  ASSERT_NE(tabs, nullptr);
  // Choosing the second tab must change which list is described: "Menus" leaves the listboxes and
  // "Planning" takes its place, so the list of a hidden tab is not told to the page.
  tabs->SetCurSel(1);
  description_ = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd&) { return std::optional<std::string>(); }));
  EXPECT_EQ(Names("listbox"), (std::vector<std::string>{"Planning"}));
  EXPECT_EQ(tabsOf(description_), (TabStates{{"Menus", false}, {"Planning", true}}));
}

TEST_F(WindowDescriptionTest, ControlsWithAScrollBarTellWhereTheyAreInWhatTheyScroll) {
  // The list of the shown tab scrolls by rows; the notes, without a bar, tell nothing.
  CTabCtrl* tabs = Tabs();
  ASSERT_NE(tabs, nullptr);
  // The list is the first child of the first tab's page. A change of layout in the dialog would
  // make this cast give null.
  auto* list = dynamic_cast<CListBox*>(tabs->GetItemPage(0)->GetChild(0));
  ASSERT_NE(list, nullptr);
  // The rows are added before the position is set, so that there is something to scroll to row 4.
  for (int i = 0; i < 30; ++i) list->AddString("Menu " + std::to_string(i));
  list->SetVScrollPos(4);
  description_ = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd&) { return std::optional<std::string>(); }));
  ASSERT_EQ(description_["scroll"].size(), 1u) << description_["scroll"].dump();
  const Json& bar = description_["scroll"][0];
  // The bar carries the handle of the list it belongs to, which ties it to the control it scrolls.
  EXPECT_EQ(bar["id"], list->GetSafeHwnd());
  EXPECT_EQ(bar["name"], "Menus");
  EXPECT_EQ(bar["pos"], 4);
  // The range is the highest first row and not the number of rows: 40 rows with 10 in view would
  // give 30.
  EXPECT_EQ(bar["range"], list->GetCount() - list->GetVScrollPage());
  EXPECT_EQ(bar["page"], list->GetVScrollPage());
  EXPECT_EQ(bar["w"], AFXVerticalScroll::kBarWidth);
}

TEST_F(WindowDescriptionTest, EachWindowIsALayerOfItsOwnThatKeepsTextsAsText) {
  const Json& layers = description_["layers"];
  ASSERT_FALSE(layers.empty());
  EXPECT_EQ(layers[0]["id"], dialog_.GetSafeHwnd());
  // The dialog comes first, and a parent of 0 marks it as having none among the layers.
  EXPECT_EQ(layers[0]["parent"], 0);
  constexpr unsigned kTitleField = 9217;  // the demonstration dialog's title field
  const CWnd* title = dialog_.GetDlgItem(kTitleField);
  ASSERT_NE(title, nullptr);
  // Looked up by window handle, so the test does not depend on where the field stands among the
  // layers.
  const auto field = std::find_if(layers.begin(), layers.end(), [&](const Json& l) { return l["id"] == title->GetSafeHwnd(); });
  ASSERT_NE(field, layers.end());
  EXPECT_EQ((*field)["parent"], dialog_.GetSafeHwnd());
  // A layer's position is relative to its parent window and not to the screen.
  EXPECT_EQ((*field)["x"], title->GetRectInParent().left);
  const std::string svg = (*field)["svg"];
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with "<svg".
  EXPECT_EQ(svg.rfind("<svg", 0), 0u) << "no XML declaration inside the page";
  EXPECT_NE(svg.find(">Menu du dimanche</text>"), std::string::npos);
  // If the dialog's layer held the field's text too, it would be drawn twice, once in each layer.
  EXPECT_EQ(std::string(layers[0]["svg"]).find(">Menu du dimanche</text>"), std::string::npos)
      << "the dialog's own picture leaves its fields out";
  EXPECT_EQ(description_["title"], "Menu du dimanche");
  EXPECT_EQ(description_["w"], dialog_.GetWindowRect().Width());
}

TEST_F(WindowDescriptionTest, APictureThePageHasIsNotSentAgain) {
  const Json again = Json::parse(RZWindowDescription::Describe(dialog_, [](CWnd&) { return std::optional<std::string>(); }));
  // Only the picture is left out. The layer itself stays in the list, as the equal count below
  // shows.
  for (const Json& layer : again["layers"]) EXPECT_FALSE(layer.contains("svg"));
  EXPECT_EQ(again["layers"].size(), description_["layers"].size());
}

// The host's shopping list reaches the page as a checklist: a group named by the list, a
// check box per line named as the line reads, checked as bought.
TEST(ShoppingListDescriptionTest, TheListIsAGroupOfCheckBoxesAsTheyAreChecked) {
  AFXWindowPainter::Install();
  // The lists live in one shared instance, so this one is cleared before and after the test: lines
  // left over would change the counts here or in another test.
  RZShoppingLists::Instance().Clear("Courses & marché");
  RZShoppingList& list = RZShoppingLists::Instance().Get("Courses & marché");
  list.Add("farine", 500, "g");
  // Joins the line above, as both are flour in units that convert: 500 g and 1 kg make the single
  // line "1,5 kg farine".
  list.Add("farine", 1, "kg");
  list.Add("œufs", 6, "");
  // A quantity of zero without a unit is not written out, so the line reads just "sel".
  list.Add("sel", 0, "");
  // Index 1 is the eggs, since the two additions of flour make one line.
  list.SetBought(list.GetLines()[1], true);
  RZShoppingListDlg window("Courses & marché");
  ASSERT_TRUE(window.CreateEx(AFXCreateParams{}));
  window.ShowWindow(SW_SHOW);
  const Json description = Json::parse(RZWindowDescription::Describe(window, [](CWnd&) { return std::optional<std::string>(); }));
  // The JSON is a copy of its own, so the window and the list can go before the checks. The
  // reference list must not be used once the lists are cleared.
  window.DestroyWindow();
  RZShoppingLists::Instance().Clear("Courses & marché");

  EXPECT_EQ(description["title"], "Courses & marché");
  std::vector<std::string> boxes;
  std::vector<std::string> groups;
  for (const Json& control : description["controls"]) {
    if (control["role"] == "group") groups.push_back(control["name"]);
    if (control["role"] == "checkbox") {
      // The explicit std::string makes this a joining of strings, as the left side is only a const
      // char*.
      boxes.push_back((control["checked"] == true ? "[x] " : "") + std::string(control["name"]));
    }
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"Courses & marché"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"1,5 kg farine", "[x] 6 œufs", "sel"}));
}

// A main window's menu bar reaches the page as a menu bar whose titles are menu items that
// open a menu, the open one expanded.
class BarFrame : public CWnd {
 public:
  // Ties three places together: the menu's item, the handler and the update handler must all use
  // the same number.
  static constexpr unsigned kCommand = 56230;

  BarFrame() {
    CreateEx({"", "Meals", WS_VISIBLE, CRect(0, 0, 500, 300), 0});
    auto menu = std::make_unique<CMenu>();
    // The & marks the access key and must not reach the page: "A&ffichage" is expected there as
    // "Affichage". The second title is grayed so that a disabled one is covered too.
    menu->LoadTemplate({{"&Fichier", 0, MF_POPUP, {{"Nouve&au menu", kCommand, MF_STRING, {}}}},
                        {"A&ffichage", 0, MF_POPUP | MF_GRAYED, {}},
                        {"A&ide", 0, MF_POPUP, {}}});
    SetMenu(std::move(menu));
    bar = CreateChild(std::make_unique<AFXMenuBar>(), {"", "", WS_VISIBLE, CRect(0, 0, 500, 22), 0});
  }
  // Destroys the window while the object is still a BarFrame. In the base class's destructor,
  // virtual calls would no longer reach the command map below.
  ~BarFrame() override { DestroyWindow(); }

  Json Describe() { return Json::parse(RZWindowDescription::Describe(*this, [](CWnd&) { return std::optional<std::string>(); })); }
  void OnNewMenu() {}
  // Runs when the pop-up is being prepared, which happens inside the robot's click. It takes the
  // description at that moment, because the menu is closed again by the time the click returns.
  void OnUpdateCommand(AFXCmdUI*) { whileOpen = Describe(); }

  AFXMenuBar* bar = nullptr;
  // Stays a JSON null until the update handler runs, which lets the test tell that it never ran.
  Json whileOpen;

 protected:
  const AFXCommandMap* GetCommandMap() const override {
    // Static because its address is returned. It is built once and starts from the base class's
    // map, so the commands CWnd handles stay reachable.
    static const AFXCommandTable<BarFrame> table = AFXCommandTable<BarFrame>(CWnd::GetCommandMap())
                                                       .On(kCommand, &BarFrame::OnNewMenu)
                                                       .OnUpdate(kCommand, &BarFrame::OnUpdateCommand);
    return &table;
  }
};

TEST(MenuBarDescriptionTest, TheTitlesAreMenuItemsOfTheBarAndTheOpenOneIsExpanded) {
  AFXWindowPainter::Install();
  BarFrame frame;
  const Json description = frame.Describe();
  Json bars = Json::array();
  for (const Json& control : description["controls"]) {
    if (control["role"] == "menubar") bars.push_back(control);
  }
  ASSERT_EQ(bars.size(), 1u);
  const Json& titles = bars[0]["items"];
  // The grayed title counts too: it is described as disabled and not left out.
  ASSERT_EQ(titles.size(), 3u);
  std::vector<std::string> names;
  std::vector<bool> enabled;
  for (const Json& title : titles) {
    names.push_back(title["name"]);
    enabled.push_back(title["enabled"]);
    EXPECT_EQ(title["expanded"], false);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Fichier", "Affichage", "Aide"}));
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
  // The bar sits at 0,0 in the frame, so a rectangle in the bar's coordinates can be compared
  // directly with the position in the description.
  EXPECT_EQ(titles[1]["x"], frame.bar->GetTitleRect(1).left);
  EXPECT_EQ(titles[1]["w"], frame.bar->GetTitleRect(1).Width());

  AFXRobot robot;
  // The choice must be prepared before the click, since the click opens the pop-up and does not
  // return until it has been answered.
  robot.ChoosePopupItem(0);
  robot.Click(frame.bar, frame.bar->GetTitleRect(0).CenterPoint());
  // Must stop the test here if the handler never ran, as the loop below would find no controls to
  // read in a null.
  ASSERT_TRUE(frame.whileOpen.is_object()) << "the pop-up was prepared";
  bool expanded = false;
  for (const Json& control : frame.whileOpen["controls"]) {
    if (control["role"] == "menubar") expanded = control["items"][0]["expanded"];
  }
  EXPECT_TRUE(expanded);
}

}  // namespace
