// The host's services as the plug-in reaches them: by verb, on the selections it builds,
// through the object factory; each shows its window, which a person answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/RZFavourites.h"
#include "app/services/RZHostServices.h"
#include "app/services/RZLinesDlg.h"
#include "app/services/RZPagePreviewDlg.h"
#include "app/services/RZShoppingListDlg.h"
#include "app/services/RZShoppingLists.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/CListBox.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZAddToProtocol.h"
#include "services/RZRunService.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// Services are fetched by verb for a selection of days, a single menu or a bare kind, then run
// while an AFXRobot plays the person. Windows are modal, so each test queues its answers on the
// robot before it invokes the service, and checks the window's content in a Do step while it is
// open. Results are then read from the return value, a saved file, the shopping list or the
// reopened store. ListedLines and CheckedLines turn a window's controls into plain strings for
// comparison.
std::vector<std::string> ListedLines(CDialog& dialog) {
  std::vector<std::string> lines;
  auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(RZLinesDlg::kLines));
  for (int i = 0; list != nullptr && i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
  return lines;
}

// A shopping list's lines as its window shows them, "[x] " before those checked.
std::vector<std::string> CheckedLines(CDialog& dialog) {
  std::vector<std::string> lines;
  // The walk goes up from the first line's id and stops at the first id that is no button, so the
  // window's line boxes need consecutive ids. PlainText undoes the caption's ampersand marking, so
  // "sel & poivre" compares as it was added.
  for (unsigned id = RZShoppingListDlg::kFirstLine; auto* box = dynamic_cast<CButton*>(dialog.GetDlgItem(id)); ++id) {
    lines.push_back((box->GetCheck() != 0 ? "[x] " : "") + CMenu::PlainText(box->GetWindowText()));
  }
  return lines;
}

// Every test starts with nine days from kMonday, each with one dinner for 2 made from a soup
// written for 4. A day thus needs half the recipe: 2 poireaux and 10 cl crème.
class HostServicesTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RZHostServices::Register(RZObjectFactory::Instance());
    // The shopping lists are one instance shared by the whole process; a list left by an earlier
    // test would add its amounts to this one's.
    RZShoppingLists::Instance().Clear("");
    RZShoppingLists::Instance().Clear("Samedi");
    // The process id keeps test programs running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("meals-host-services-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    calendar_ = MakeCalendar();
    const AFXPtrLock<RZRecipe> soup = MakeRecipe("Soupe", 4, {{"poireaux", 4, ""}, {"crème", 20, "cl"}});
    for (int d = 0; d < 9; ++d) {
      AFXPtrLock<RZMenu> meal = AddMeal(*calendar_, kMonday + d * 86400, 6, 2, "Soupe du soir");
      AddRecipeLine(*meal, *soup);
    }
  }
  void TearDown() override {
    // The calendar is let go before the base fixture takes down what it set up.
    calendar_ = nullptr;
    fs::remove_all(folder_);
    ServicesFixture::TearDown();
  }

  // The calendar's days from the first, as the calendar control selects them.
  AFXPtrLock<RZSelection> DaysSelection(int days) {
    // The raw pointer is kept beside the lock because AddSection and SetObjectType are called on
    // the concrete type; it is good only while the selection lives.
    auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(calendar_.Get()));
    AFXPtrLock<RZSelection> selection = made;
    made->SetObjectType(kDayplanSel);
    RTCRCPtr<RZRTCObjectSectionList> section = new RZRTCObjectSectionList(AFXPtrLock<RZRTCObject>(calendar_.Get()));
    for (int d = 0; d < days; ++d) {
      const long date = kMonday + d * 86400;
      // Each day goes in with its date as a 32-bit value; the ninth, 1773100800, still fits.
      section->Add(AFXPtrLock<RZRTCObject>(calendar_->GetDay(date).Get()), static_cast<std::uint32_t>(date), 0);
    }
    made->AddSection(section);
    return selection;
  }

  // The value is a midnight in UTC, a multiple of 86400, so adding whole days lands on midnights
  // again.
  static constexpr long kMonday = 1772409600;  // 2 March 2026
  fs::path folder_;
  AFXPtrLock<RZCalendar> calendar_;
};

TEST_F(HostServicesTest, TheShoppingListOfSelectedDaysIsShownAddedToCheckedAndSaved) {
  AFXPtrLock<RZSelection> days = DaysSelection(2);
  const fs::path saved = folder_ / "samedi.md";
  AFXRobot robot;
  // Two days at half a recipe each make one whole recipe, hence 20 cl and 4. Lines come sorted by
  // name, so the click on the second line checks the poireaux, and the save that follows must
  // already show that check.
  robot.ExpectDialog(RZShoppingListDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Samedi");
        EXPECT_EQ(CheckedLines(dialog), (std::vector<std::string>{"20 cl crème", "4 poireaux"}));
      })
      .Click(RZShoppingListDlg::kFirstLine + 1)
      .Press(RZShoppingListDlg::kSaveButton)
      .Press(IDOK);
  // This answers the file dialog that the save button opens, so it has to be queued before the
  // service is invoked.
  robot.ChooseFile(saved.string());
  {
    RZServiceHandle service = RunService(nullptr, days, vAddSList);
    ASSERT_TRUE(service);
    // The target's name picks the list: "Samedi" becomes the window's title, the heading of the
    // saved file and the list that the second run adds to.
    const RZPersistentReference target(kDayplanSel, "Samedi");
    EXPECT_EQ(service->InvokeWithTarget(const_cast<RZPersistentReference*>(&target), 0), 1);
  }
  robot.Verify();
  EXPECT_EQ(Slurp(saved), "# Samedi\n\n- [ ] 20 cl crème\n- [x] 4 poireaux\n");

  // Adding again adds up, and what now reads another amount is to buy again.
  robot.ExpectDialog(RZShoppingListDlg::IDD)
      .Do([](CDialog& dialog) {
        // The same two days once more give 20 + 20 and 4 + 4. The check on the poireaux is gone
        // because their amount went from 4 to 8.
        EXPECT_EQ(CheckedLines(dialog), (std::vector<std::string>{"40 cl crème", "8 poireaux"}));
      })
      .Press(IDOK);
  RZServiceHandle again = RunService(nullptr, days, vAddSList);
  ASSERT_TRUE(again);
  const RZPersistentReference target(kDayplanSel, "Samedi");
  again->InvokeWithTarget(const_cast<RZPersistentReference*>(&target), 0);
}

TEST_F(HostServicesTest, TheChecksOfAShoppingListStayWhenItIsShownAgain) {
  RZShoppingList& list = RZShoppingLists::Instance().Get("Samedi");
  // With amount 0 and no unit the line reads as the bare name, and it sorts after every "épice".
  list.Add("sel & poivre", 0, "");
  // Starting at 101 gives all numbers three digits, so sorting as text equals sorting by number
  // and line index 2 is "épice 103". These twenty lines and the salt make 21, one more than a
  // column holds.
  for (int i = 1; i <= RZShoppingListDlg::kLinesPerColumn; ++i) list.Add("épice " + std::to_string(100 + i), 1, "g");
  AFXRobot robot;
  robot.ExpectDialog(RZShoppingListDlg::IDD)
      .Click(RZShoppingListDlg::kFirstLine + 2)
      .Click(RZShoppingListDlg::kFirstLine + 3)
      .Click(RZShoppingListDlg::kFirstLine + 3)
      .Press(IDOK);
  // The second window must show what was clicked in the first: index 2 clicked once, index 3
  // clicked twice and so back to unchecked.
  robot.ExpectDialog(RZShoppingListDlg::IDD)
      .Do([](CDialog& dialog) {
        const std::vector<std::string> lines = CheckedLines(dialog);
        ASSERT_EQ(lines.size(), 21u);
        EXPECT_EQ(lines[2], "[x] 1 g épice 103") << "checked once";
        EXPECT_EQ(lines[3], "1 g épice 104") << "checked, then unchecked";
        EXPECT_EQ(lines[20], "sel & poivre");
        // The 21st line starts a second column beside the first.
        const CRect first = dialog.GetDlgItem(RZShoppingListDlg::kFirstLine)->GetRectInParent();
        const CRect last = dialog.GetDlgItem(RZShoppingListDlg::kFirstLine + 20)->GetRectInParent();
        EXPECT_EQ(last.top, first.top);
        EXPECT_GE(last.left, first.right);
        EXPECT_LE(last.right, dialog.GetClientRect().right) << "the window is wide enough for both columns";
      })
      .Press(IDOK);
  // Each run builds a new window, so the checks can only have been kept by the list itself. The
  // two runs use up the two expected dialogs in order.
  for (int run = 0; run < 2; ++run) {
    RZShoppingListDlg window("Samedi");
    EXPECT_EQ(window.DoModal(), IDOK);
  }
  robot.Verify();
  EXPECT_NE(list.ToMarkdown("Samedi").find("- [ ] 1 g épice 102\n- [x] 1 g épice 103\n- [ ] 1 g épice 104\n"), std::string::npos);
}

TEST_F(HostServicesTest, PageDesignShowsThePagesAndTurnsThem) {
  // Nine days are enough to spill onto a second page, so both ends can be tested: no way back from
  // page 1, no way on from page 2.
  AFXPtrLock<RZSelection> days = DaysSelection(9);
  AFXRobot robot;
  robot.ExpectDialog(RZPagePreviewDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(RZPagePreviewDlg::kPageNumber), "Page 1 sur 2");
        EXPECT_FALSE(dialog.GetDlgItem(RZPagePreviewDlg::kPrevious)->IsWindowEnabled());
      })
      .Press(RZPagePreviewDlg::kNext)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(RZPagePreviewDlg::kPageNumber), "Page 2 sur 2");
        EXPECT_FALSE(dialog.GetDlgItem(RZPagePreviewDlg::kNext)->IsWindowEnabled());
      })
      .Press(IDOK);
  RZServiceHandle service = RunService(nullptr, days, vPageDesign);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Perform(0), 1);
}

TEST_F(HostServicesTest, PublishingWritesTheFileThePersonNames) {
  AFXPtrLock<RZSelection> days = DaysSelection(3);
  const fs::path pdf = folder_ / "repas.pdf";
  AFXRobot robot;
  robot.ChooseFile(pdf.string());
  RZServiceHandle service = RunService(nullptr, days, vPublishModal);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Perform(0), 1);
  // A PDF begins with this marker; the rest of the content is not compared here.
  EXPECT_EQ(Slurp(pdf).substr(0, 5), "%PDF-");
}

TEST_F(HostServicesTest, ExportWritesTheWholeCalendarOrNothingWhenCancelled) {
  ASSERT_EQ(RZObjectFactory::Instance().IsServiceAvailable(kCookbookSel, vExport), 1);
  const fs::path ics = folder_ / "calendrier.ics";
  {
    // This robot's scope ends before the next one is made, so the cancelled dialog and the
    // answered one stay apart.
    AFXRobot robot;
    robot.CancelFileDialog();
    // Export is asked for by kind alone, with no selection, and so covers the whole calendar. A
    // cancelled file dialog makes Perform return 0 and leaves no file.
    RZServiceHandle service = RunServiceForKind(nullptr, kCookbookSel, vExport);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Perform(0), 0);
  }
  EXPECT_FALSE(fs::exists(ics));
  AFXRobot robot;
  robot.ChooseFile(ics.string());
  RZServiceHandle service = RunServiceForKind(nullptr, kCookbookSel, vExport);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Perform(0), 1);
  const std::string text = Slurp(ics);
  std::size_t events = 0;
  // Searching on from one past the last hit counts each event once; nine dinners must give nine.
  for (std::size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos; at = text.find("BEGIN:VEVENT", at + 1)) {
    ++events;
  }
  EXPECT_EQ(events, 9u);
}

TEST_F(HostServicesTest, TheAddToDialogSendsAMenuToTheFavouritesOnceAndTheyStay) {
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kMenuTag, "Dimanche", "Mes menus", 1);
  // The menu is a borrowed view of the object that "made" holds, so "made" must outlive the
  // selections and the protocol built on it.
  auto* menu = dynamic_cast<RZMenu*>(made.Get());
  ASSERT_NE(menu, nullptr);
  AddIngredientLine(*menu, "poulet", 1);
  RZAddToParameters params;
  // The protocol calls this back to fill the selection it hands to the chosen service; here that
  // is one section holding only the menu.
  const auto fill = [&](RZSimpleSelection& selection) {
    selection.SetObjectType(kMenuSel);
    RTCRCPtr<RZRTCObjectSectionList> section = new RZRTCObjectSectionList(AFXPtrLock<RZRTCObject>(menu));
    section->Add(AFXPtrLock<RZRTCObject>(menu), 0, 0);
    selection.AddSection(section);
  };
  // The same menu is sent twice, and the favourites window must list one line both times.
  for (int run = 0; run < 2; ++run) {
    AFXRobot robot;
    robot.ExpectDialog(RZAddToDlg::IDD).Click(RZAddToDlg::kFavouritesButton).Press(IDOK);
    robot.ExpectDialog(RZLinesDlg::IDD)
        .Do([](CDialog& dialog) { EXPECT_EQ(ListedLines(dialog), (std::vector<std::string>{"Dimanche (menu)"})); })
        .Press(IDOK);
    RZAddToProtocol addTo(menu, &params, nullptr);
    EXPECT_TRUE(addTo.AskAndRun(fill));
  }
  // Another run of the program reads them back.
  OpenStore();
  const RZFavourites kept = RZFavourites::Load(store());
  ASSERT_EQ(kept.GetAll().size(), 1u);
  EXPECT_TRUE(kept.GetAll()[0].Equal(RZPersistentReference(kMenuTag, "Dimanche")));
}

TEST_F(HostServicesTest, MealsOfDaysGiveTheirRecipesToTheFavourites) {
  // All three meals use the same soup, so the favourites receive the recipe once, and the recipe
  // itself in place of the three menus.
  AFXPtrLock<RZSelection> days = DaysSelection(3);
  AFXRobot robot;
  robot.ExpectDialog(RZLinesDlg::IDD)
      .Do([](CDialog& dialog) { EXPECT_EQ(ListedLines(dialog), (std::vector<std::string>{"Soupe (recette)"})); })
      .Press(IDOK);
  RZServiceHandle service = RunService(nullptr, days, vAddFave);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Perform(0), 1);
}

TEST_F(HostServicesTest, OpeningAnEmbeddedRecipeShowsItsIngredientsAndSteps) {
  // The recipe is looked up by name and given steps here; the menu line's reference must then
  // reach the same recipe for the steps to show.
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, "Soupe").Dereference();
  auto* soup = dynamic_cast<RZRecipe*>(found.Get());
  ASSERT_NE(soup, nullptr);
  soup->SetSteps({"Émincer.", "Cuire."});
  AFXRobot robot;
  robot.ExpectDialog(RZLinesDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Soupe");
        // The amounts are those of the recipe's own 4 servings, not scaled to the meal's 2, and
        // empty lines set off the ingredients and the steps.
        EXPECT_EQ(ListedLines(dialog), (std::vector<std::string>{"Soupe", "Pour 4 personnes", "", "\xE2\x80\xA2 4 poireaux",
                                                                 "\xE2\x80\xA2 20 cl crème", "", "1. Émincer.", "2. Cuire."}));
      })
      .Press(IDOK);
  // As a menu line opens its recipe.
  EXPECT_EQ(calendar_->GetDay(kMonday)->GetMenu(0)->GetItem(0)->GetEmbeddedRecipe().Execute(nullptr, vOpen, 0, nullptr, 1), 1);
}

}  // namespace
