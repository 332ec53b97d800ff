// Scenarios run in the Meals window that the program opens, on a store of the test's own:
// each kind of line done as a person would, and the failures that stop a run, each naming
// its line and what was found instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/RZMainFrame.h"
#include "app/RZMealsHost.h"
#include "app/script/RZScriptReader.h"
#include "app/script/RZScriptRunner.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/text/RZDateParts.h"
#include "tests/support/TestFolder.h"

namespace {

// Gives each test a store in its own folder, a started host and an open main window. Tests pass
// scenario text to Run, which parses it and plays it against frame_, then they compare the
// returned message. The window and store are kept between calls to Run within one test, so a later
// scenario starts from what the earlier one left.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("meals-script");
    RZHostOptions options;
    options.storePath = (folder_ / "meals.db").string();
    options.pluginPath = MEALS_PLUGIN;
    RTCStatus status = host_.Start(options);
    std::string menu;
    // Chained so that the first failure survives in `status` and is the one reported below.
    if (status.ok()) status = RZMealsHost::ChooseMenuToOpen(&menu);
    ASSERT_TRUE(status.ok()) << status.message();
    // The frame must exist before the view is opened in it. A failed ASSERT leaves SetUp, and
    // googletest then skips the test body but still calls TearDown.
    ASSERT_TRUE(frame_.Create(CSize(1024, 720)));
    status = host_.OpenViewIn(frame_, kMenuTag, menu);
    ASSERT_TRUE(status.ok()) << status.message();
    // Handles the events queued by creating and filling the window, so that a scenario starts on a
    // settled one.
    AFXEventQueue::Instance().RunUntilIdle();
  }
  // The window is destroyed before the folder with the store and any pictures is deleted.
  void TearDown() override {
    frame_.DestroyWindow();
    std::filesystem::remove_all(folder_);
  }

  // Reads and runs `scenario`; the run's failure, or "" when every step held.
  std::string Run(const std::string& scenario) {
    std::string why;
    const std::optional<std::vector<RZScriptStep>> steps = RZScriptReader::Read(scenario, &why);
    // The prefix keeps a scenario that could not be parsed apart from a step that failed, so a
    // mistyped test line is easy to tell.
    if (!steps) return "unreadable: " + why;
    // The runner is new for each call, but it works on the same frame, whose contents carry over.
    const RTCStatus status = RZScriptRunner(frame_).Run(*steps);
    return status.ok() ? "" : status.message();
  }

  std::filesystem::path folder_;
  // Members are destroyed in reverse order, so the frame goes before the host declared above it.
  RZMealsHost host_;
  RZMainFrame frame_;
};

TEST_F(ScriptRunnerTest, ClicksTypingAndKeysEditTheMenuAsAPersonWould) {
  // Return moves on to the next line of the table, which is why "sel" lands in row 2 without a
  // second click. `text` compares what a cell holds ("pain"), `shows` what it draws ("pain (0)").
  // In 9217, End puts the caret after the name, so the typed words are appended to it.
  EXPECT_EQ(Run("expect 9240 rows 1\n"
                "expect 9240 row 1 text \"Nouveau menu\"\n"
                "click table cell 1 4\n"
                "type \"pain\"\n"
                "key Return\n"
                "type \"sel\"\n"
                "key Return\n"
                "expect table cell 1 4 text \"pain\"\n"
                "expect table cell 2 4 text \"sel\"\n"
                "# what the cell holds, and what it draws\n"
                "expect table cell 1 4 shows \"pain (0)\"\n"
                "expect table cell 1 4 lacks \"sel (0)\"\n"
                "expect 9216 shows \"Afficher menu\"\n"
                "expect 9240 row \"Nouveau menu\" shows \"Nouveau menu\"\n"
                "double-click table cell 3 4\n"
                "type \"poivre\"\n"
                "key Return\n"
                "expect table cell 3 4 text \"poivre\"\n"
                "click 9217\n"
                "key End\n"
                "type \" du dimanche\"\n"
                "expect 9217 text \"Nouveau menu du dimanche\"\n"),
            "");
}

TEST_F(ScriptRunnerTest, ADragMovesWhatItTakesAndCtrlIsHeldOverTheDrop) {
  // Starts from rows pain, sel. Dropping row 1 on row 3 moves it, and the lines close up as sel,
  // pain. With Ctrl the drop on row 4 copies: row 2 keeps its pain, the copy follows directly in
  // row 3 and row 4 stays empty. The drags take column 2, the checks read column 4.
  EXPECT_EQ(Run("click table cell 1 4\n"
                "type \"pain\"\n"
                "key Return\n"
                "type \"sel\"\n"
                "key Return\n"
                "drag table cell 1 2 to table cell 3 2\n"
                "expect table cell 1 4 text \"sel\"\n"
                "expect table cell 2 4 text \"pain\"\n"
                "drag table cell 2 2 to table cell 4 2 with Ctrl\n"
                "expect table cell 2 4 text \"pain\"\n"
                "expect table cell 3 4 text \"pain\"\n"
                "expect table cell 4 4 text \"\"\n"),
            "");
}

TEST_F(ScriptRunnerTest, MenuCommandsAreChosenByTheirPathAndCommandsByTheirId) {
  // List 9240 starts with one menu; the path adds a second and the command id a third. States can
  // likewise be asked through a path or through an id.
  EXPECT_EQ(Run("menu Fichier > Nouveau menu\n"
                "expect 9240 rows 2\n"
                "command 56230\n"
                "expect 9240 rows 3\n"
                "expect menu Edition > Rétablir disabled\n"
                "expect command 57644 disabled\n"
                "expect menu Fichier > Nouveau menu enabled\n"
                "expect menu Fichier > Nouveau menu text \"Nouveau menu\"\n"),
            "");
}

TEST_F(ScriptRunnerTest, AnAnswerEndsTheModalOfTheNextActionAndItsTextCanBeChecked) {
  // An answer has to come before the action that opens the modal. Cancelling leaves the list at 1
  // row, and the message can still be checked afterwards. The new menu then makes 2 rows, and
  // answering with button 1 lets command 56011 delete one, back to 1.
  EXPECT_EQ(Run("answer \"Annuler\"\n"
                "# the question comes before anything is deleted\n"
                "menu Fichier > Supprimer\n"
                "expect message \"Souhaitez-vous supprimer définitivement le menu sélectionné ? Vous ne pourrez pas annuler "
                "cette procédure.\"\n"
                "expect 9240 rows 1\n"
                "menu Fichier > Nouveau menu\n"
                "answer 1\n"
                "command 56011\n"
                "expect 9240 rows 1\n"),
            "");
}

TEST_F(ScriptRunnerTest, ControlsAreFoundByTheirTextAndTheirStatesRead) {
  // A check box of its own, beside the main window, as a top-level window.
  CButton box;
  ASSERT_TRUE(box.CreateEx({"Button", "Garder les jours", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 120, 20), 4322}));
  // The box is found first by its id, then by its text, and each click toggles it: unchecked,
  // checked, unchecked.
  EXPECT_EQ(Run("expect \"Garder les jours\" unchecked\n"
                "click 4322\n"
                "expect 4322 checked\n"
                "click \"Garder les jours\"\n"
                "expect 4322 unchecked\n"),
            "");
  // The scenario above left the box unchecked, so this expectation must fail and say what was
  // found.
  EXPECT_NE(Run("expect 4322 checked").find("il n'est pas coché"), std::string::npos);
  // Removed here so that the rest of the test looks only at the main window's controls.
  box.DestroyWindow();

  // Clicking a disabled button is not a failed step; it just changes nothing. For the box 9224,
  // the click, Down and Return choose the entry after "Inconnu", which is "Petit déjeuner".
  EXPECT_EQ(Run("expect \"Afficher menu\" visible\n"
                "expect 9219 disabled\n"
                "# the menu selected is the one shown already\n"
                "expect 9216 disabled\n"
                "click \"Afficher menu\"\n"
                "expect 9216 text \"Afficher menu\"\n"
                "# the course box shows its chosen entry, whose name begins with a blank that does not show\n"
                "expect 9224 text \"Inconnu\"\n"
                "expect 9224 rows 9\n"
                "click 9224\n"
                "key Down\n"
                "key Return\n"
                "expect 9224 text \"Petit déjeuner\"\n"),
            "");
}

TEST_F(ScriptRunnerTest, ADayOfACalendarIsTheDayOfTheMonthItShows) {
  AFXCalendarCtrl calendar;
  ASSERT_TRUE(calendar.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 280, 200), 4321}));
  // Weeks start on Monday, which the dates worked out below depend on.
  calendar.SetWeekDayStart(1);
  calendar.SetDisplayDate(RZMakeDate(2026, 2, 28));  // the grid starts on Monday 23 February, the title says March
  EXPECT_EQ(Run("click 4321 day 28"), "");
  EXPECT_EQ(calendar.GetDate(), RZMakeDate(2026, 3, 28)) << "the March 28th, not the February one above it";
  // Shift extends the selection from the 28th clicked before back to the 2nd, so the 15th, never
  // clicked, must be selected.
  EXPECT_EQ(Run("click 4321 day 2 with Shift"), "");
  EXPECT_TRUE(calendar.IsSelected(RZMakeDate(2026, 3, 15)));
  // From 23 February to 5 April the grid has 42 days, six full weeks, so the last of March is on
  // view and can be clicked.
  EXPECT_EQ(Run("click 4321 day 31"), "") << "the grid runs to 5 April";
  EXPECT_EQ(calendar.GetDate(), RZMakeDate(2026, 3, 31));
  // The week of 1 April starts on Monday 30 March, so a 31 stands in the grid, but it belongs to
  // March. April has 30 days, and the step must fail rather than click its neighbour.
  calendar.SetDisplayDate(RZMakeDate(2026, 4, 1));  // April
  EXPECT_NE(Run("click 4321 day 31").find("4321 day 31 : le mois montré n'a pas ce jour"), std::string::npos);
  EXPECT_NE(Run("click table 1 day 3").find("table 1 day 3 : le contrôle n'est pas un calendrier"), std::string::npos);
  calendar.DestroyWindow();
}

TEST_F(ScriptRunnerTest, APictureOfAWindowIsWrittenAsSvg) {
  // The accent in the name also checks that a path beyond ASCII goes through the reader and
  // reaches the file system.
  const std::filesystem::path whole = folder_ / "fenêtre.svg";
  const std::filesystem::path table = folder_ / "table.svg";
  // The first path is written without quotes, which works only while the folder's path holds no
  // blank; the second is quoted. The typed line gives the table something to draw.
  EXPECT_EQ(Run("click table cell 1 4\ntype \"pain\"\nkey Return\n"
                "dump " + whole.string() + "\ndump table to \"" + table.string() + "\"\n"),
            "");
  // Returns the whole file as one string; a file that cannot be opened gives an empty one, and the
  // searches for expected text then fail.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream svg;
    svg << in.rdbuf();
    return svg.str();
  };
  const std::string wholeSvg = read(whole);
  const std::string tableSvg = read(table);
  EXPECT_NE(wholeSvg.find("<svg"), std::string::npos);
  EXPECT_NE(wholeSvg.find(">Nouveau menu</text>"), std::string::npos) << "the list shows the menu";
  EXPECT_NE(tableSvg.find(">pain (0)</text>"), std::string::npos) << "the table shows its line";
  // The menu's name is drawn by the list, outside the table, so finding it here would mean the
  // picture was not limited to its target.
  EXPECT_EQ(tableSvg.find(">Nouveau menu</text>"), std::string::npos) << "the table alone";
}

TEST_F(ScriptRunnerTest, AFailedStepStopsTheRunNamingItsLineAndWhatWasFound) {
  struct Case {
    const char* scenario;
    const char* says;
  };
  // The folder `absent` is never created, so no file can be opened in it.
  const std::string noFolder = (folder_ / "absent" / "x.svg").string();
  // The cases run one after another in the same window with nothing reset between them, so their
  // order and leftovers matter: several count on a single menu in 9240 and on cell 2 4 being
  // empty. For modals, an unanswered box, an answer the next action does not use and an answer
  // with no action after it are each failures. A message is forgotten at the next action, as the
  // click on 9217 shows.
  const Case cases[] = {
      {"click 9216\nexpect 9216 text \"Afficher tout\"\nclick 9216",
       "ligne 2 « expect 9216 text \"Afficher tout\" » : le texte est « Afficher menu »"},
      {"click 4242", "ligne 1 « click 4242 » : aucun contrôle 4242"},
      {"click \"Tout effacer\"", "aucun contrôle « Tout effacer »"},
      {"click table 9 cell 1 1", "aucune table 9 : "},
      {"click table cell 99 4", "table 1 cell 99 4 : la table a 60 lignes et "},
      {"click 9216 cell 1 1", "9216 cell 1 1 : le contrôle n'est pas une table"},
      {"click 9240 row \"Lundi\"", "9240 row \"Lundi\" : la liste a 1 lignes, aucune ne s'appelle « Lundi »"},
      {"expect 9240 rows 3", "ligne 1 « expect 9240 rows 3 » : il en a 1"},
      {"expect 9240 checked", "9240 n'est pas un bouton"},
      {"expect 9216 shows \"Afficher\"", "« Afficher » ne s'y voit pas ; on y lit « Afficher menu »"},
      {"expect table cell 2 4 shows \"pain\"", "« pain » ne s'y voit pas ; rien n'y est écrit"},
      {"expect 9216 lacks \"Afficher menu\"", "ligne 1 « expect 9216 lacks \"Afficher menu\" » : « Afficher menu » s'y voit"},
      {"expect 9219 enabled", "il est désactivé"},
      {"expect 9216 hidden", "il est visible"},
      {"expect 9216 rows 1", "9216 n'est ni une table ni une liste"},
      {"expect message \"Oui\"", "la dernière action n'a montré aucun message"},
      {"answer \"Annuler\"\ncommand 56011\nclick 9217\nexpect message \"Souhaitez-vous\"",
       "ligne 4 « expect message \"Souhaitez-vous\" » : la dernière action n'a montré aucun message"},
      {"expect command 57644 enabled", "elle est désactivée"},
      {"menu Fichier > Ouvrir", "le menu « Fichier » n'a pas d'élément « Ouvrir » (il a : Nouveau menu, Nouvelle organisation"},
      {"menu Affichage > Mois", "la barre de menus n'a pas d'élément « Affichage » (il a : Fichier, Edition, Outils, "},
      {"menu Fichier > Nouveau menu > Vide", "« Fichier > Nouveau menu » n'est pas un menu"},
      {"expect menu Fichier > Nouveau menu disabled", "elle est activée"},
      {"menu Edition > Rétablir", "« Edition > Rétablir » est désactivé"},
      {"command 57644", "la commande 57644 est désactivée"},
      {"command 56011", "ligne 1 « command 56011 » : unscripted message box 9080"},
      {"answer \"Oui\"\nclick 9216", "ligne 2 « click 9216 » : scripted answer for the next modal (button \"Oui\") was not used"},
      {"answer \"Oui\"\ncommand 56011", "ligne 2 « command 56011 » : message box 9080"},
      {"click 9216\nanswer \"OK\"", "ligne 2 « answer \"OK\" » : aucune action ne suit cette réponse"},
      {"drag 9216 to table cell 1 4", "rien n'a été tiré depuis 9216"},
      {"type \"x\" into 9219", "typing \"x\" into a field that cannot take the focus"},
  };
  for (const Case& c : cases) {
    const std::string why = Run(c.scenario);
    EXPECT_NE(why.find(c.says), std::string::npos) << c.scenario << "\n  says: " << why;
  }
  // Kept out of the table because its entries are plain pointers, and a text joined at run time
  // would need a string that outlives them.
  const std::string why = Run("dump " + noFolder);
  EXPECT_NE(why.find("impossible d'écrire " + noFolder), std::string::npos) << why;
}

}  // namespace
