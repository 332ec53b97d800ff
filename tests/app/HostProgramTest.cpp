/*
 * Runs the built meals program as a child process and checks what can be seen from outside: its
 * exit status, its two output streams and the files it leaves behind. A test calls Meals(), which
 * forks, redirects the output into files of the test's folder, executes the program, waits for its
 * end and reads the files back into a ProgramRun. The environment given to the child points the
 * default store and the temporary files into that same folder, so that a listing of it shows what
 * a run made or forgot. The test of the serving program calls StartProgram and FinishProgram
 * itself, because it has to signal the child between the two.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "host/model/RZClock.h"
#include "host/model/RZPreferences.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/text/RZDateFormat.h"
#include "tests/support/TestFolder.h"

namespace {

struct ProgramRun {
  // The exit code, or -1 when the program did not exit by itself, for example because a signal
  // killed it.
  int status = -1;
  std::string out;
  std::string err;
};

// Both the child, which writes these files, and FinishProgram, which reads them, take the paths
// from here. A second run in the same folder overwrites them, so a run's output has to be read
// before the next one starts.
std::filesystem::path OutFile(const std::string& dataFolder) { return std::filesystem::path(dataFolder) / "stdout"; }
std::filesystem::path ErrFile(const std::string& dataFolder) { return std::filesystem::path(dataFolder) / "stderr"; }

// A file that does not exist reads as an empty string, so a caller may poll for output before the
// child has created its file.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the program with arguments (no shell), its output going to files of the data
// folder. `inChild` runs in the child just before the program starts (to change its
// environment or its limits).
pid_t StartProgram(const std::vector<std::string>& args, const std::string& dataFolder,
                   const std::function<void()>& inChild) {
  // From here two processes run this code. The child must leave through execv or _exit and must
  // not return into the test framework, or the remaining tests would run twice.
  const pid_t child = fork();
  if (child == 0) {
    // Descriptors 1 and 2 stay open across execv, so the program writes to these files without
    // knowing of them. They are opened before inChild runs: when that gives up rights or sets
    // limits, the output files are already there.
    std::freopen(OutFile(dataFolder).c_str(), "w", stdout);
    std::freopen(ErrFile(dataFolder).c_str(), "w", stderr);
    std::vector<char*> argv;
    std::string program = MEALS_PROGRAM;
    argv.push_back(program.data());
    // execv wants pointers to writable characters, hence the copies. The vector is complete before
    // the first pointer is taken, and both it and `program` live until execv, so the pointers in
    // argv stay valid.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // The store that the program takes when no --db is given. It has another name than Db(), so a
    // test can tell which of the two stores a run opened.
    setenv("MEALS_DB", (std::filesystem::path(dataFolder) / "default.db").c_str(), 1);
    // Temporary files of the program go to the test's folder, where the test sees them.
    setenv("TMPDIR", dataFolder.c_str(), 1);
    // Comes after the two setenv calls, so a test can override them, as the one with a missing
    // temporary folder does with TMPDIR.
    if (inChild) inChild();
    execv(program.c_str(), argv.data());
    // Reached when execv fails, since it does not return on success. _exit skips the exit handlers
    // and stdio buffers copied from the test process; 127 differs from the 0, 1 and 2 that the
    // tests expect of the program.
    _exit(127);
  }
  // Only the parent gets here. The caller has to hand the child to FinishProgram, which collects
  // its status.
  return child;
}

// Waits for the program to end and takes what it printed.
ProgramRun FinishProgram(pid_t child, const std::string& dataFolder) {
  ProgramRun run;
  int raw = 0;
  // The output is read after the child has ended, so the files hold whatever it wrote up to its
  // last line.
  waitpid(child, &raw, 0);
  // The raw value packs the exit code together with the way the process ended. WEXITSTATUS has a
  // meaning only when WIFEXITED holds; otherwise the run gets -1, which no test takes for success.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Slurp(OutFile(dataFolder));
  run.err = Slurp(ErrFile(dataFolder));
  return run;
}

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& dataFolder,
                      const std::function<void()>& inChild) {
  return FinishProgram(StartProgram(args, dataFolder, inChild), dataFolder);
}

// Gives a test one folder for the stores, pictures, scenarios and captured output of its runs, and
// removes it with its content at the end. Several runs of one test share the folder, which lets a
// second run find the store of the first.
class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("meals-app");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // An empty inChild is allowed: StartProgram tests it before the call.
  ProgramRun Meals(std::vector<std::string> args, const std::function<void()>& inChild = {}) {
    return RunProgram(args, folder_.string(), inChild);
  }
  // Only names the path. The file appears when a run opens the store, so its absence shows that a
  // run was refused before that.
  std::string Db() const { return (folder_ / "meals.db").string(); }

  std::filesystem::path folder_;
};

TEST_F(HostProgramTest, RegistrationsAreListedInOrder) {
  const ProgramRun run = Meals({"--db", Db(), "registrations"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "view MPln open VEVivodUVA\n"
            "view Cal open VEVivodUVA\n"
            "view Menu open VEVivodUVA\n"
            "service CSel addMeals VEVivodUVA\n");
  // Listing the registrations opens the store too, and a store that is not there yet is created.
  // Other tests use this command to get a store on disk.
  EXPECT_TRUE(std::filesystem::exists(Db()));
}

// The second registration is the refused one: the first line is still printed, the second is not,
// and neither are the third and fourth, which nobody refused.
TEST_F(HostProgramTest, ARefusedRegistrationStopsTheRest) {
  const ProgramRun run = Meals({"--db", Db(), "--refuse", "2", "registrations"});
  EXPECT_EQ(run.status, 1) << "a refusal is a failure";
  EXPECT_EQ(run.out, "view MPln open VEVivodUVA\n");
  EXPECT_NE(run.err.find("refus"), std::string::npos);
}

// Without a command the program serves the person's store (the one of the environment)
// until it is told to stop.
TEST_F(HostProgramTest, WithoutACommandTheStoreOfTheEnvironmentIsServedUntilTheProgramIsStopped) {
  const pid_t child = StartProgram({}, folder_.string(), [] {
    // No desktop: the program only prints the address.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  });
  // The text up to the port. The port and the token that follow it are not compared.
  const std::string announce = "Meals est servi : ouvrez http://127.0.0.1:";
  // A bound on the wait, so that a program that starts but prints no address fails the test
  // instead of hanging it. The steady clock is not moved by changes of the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The signal must not come before the program is ready, so the loop looks for the token, which
  // ends the announcement. Since stdout is a file here, which stdio buffers in full, the program
  // has to flush the address for it to be seen.
  while (Slurp(OutFile(folder_.string())).find("/?token=") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline && waitpid(child, nullptr, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGTERM);
  const ProgramRun run = FinishProgram(child, folder_.string());

  EXPECT_EQ(run.status, 0) << run.err;
  // rfind with position 0 can match only at the start, so a result of 0 means that the output
  // begins with the text. The same form is used below for pictures, help and error messages.
  EXPECT_EQ(run.out.rfind(announce, 0), 0u) << run.out;
  EXPECT_NE(run.out.find("Meals s'arrête : données enregistrées dans " + (folder_ / "default.db").string()),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("usage"), std::string::npos) << "the program runs, it does not explain itself";
  EXPECT_TRUE(std::filesystem::exists(folder_ / "default.db"));
}

// Covers failures that end with different statuses, hence the plain comparison with zero. What
// counts is that the message names the culprit and that stdout stays empty, so that a script
// reading it gets no half listing.
TEST_F(HostProgramTest, ProblemsAreReportedWithANonZeroStatus) {
  const std::filesystem::path notAStore = folder_ / "notes.txt";
  std::ofstream(notAStore) << "courses: pain, lait\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  };
  // The third case doubles as a check on the person's data: notes.txt is an ordinary text file
  // given as a store, and its content is compared after the loop.
  const Case cases[] = {
      {"missing plug-in", {"--db", Db(), "--plugin", (folder_ / "absent.so").string(), "registrations"}, "absent.so"},
      {"plug-in without InitPlugin", {"--db", Db(), "--plugin", MEALS_PLUGIN_WITHOUT_INIT, "registrations"},
       "InitPlugin"},
      {"a file that is not a store", {"--db", notAStore.string(), "registrations"}, "notes.txt"},
      {"unknown command", {"--db", Db(), "fly"}, "fly"},
      {"option without value", {"--db"}, "--db"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Meals(c.args);
    EXPECT_NE(run.status, 0) << c.what;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.what;
  }
  std::ifstream in(notAStore);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function named content.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "courses: pain, lait\n") << "the file is left as it was";
}

TEST_F(HostProgramTest, TheDemoDialogRendersToAPicture) {
  const std::string picture = (folder_ / "demo.svg").string();
  const ProgramRun run = Meals({"--db", Db(), "render", "demo", "--out", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(picture);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // On a mismatch the first 80 characters are enough to see what was written instead of a picture.
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
  EXPECT_NE(svg.find("<svg "), std::string::npos);
  for (const char* text : {"Menu du dimanche", "Titre :", "Remarques", "OK"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
}

// The names in the test's folder, but the program's output files.
std::vector<std::string> LeftInFolder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // These two come from StartProgram and not from the program, so they are left out. Anything
    // else counts, folders included, and because TMPDIR points here too, a forgotten temporary
    // file or store shows up in the result.
    if (name != "stdout" && name != "stderr") names.push_back(name);
  }
  // A directory is listed in no particular order. Sorting lets the tests compare with a fixed
  // list, which they must write in sorted order as well.
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps the bytes as they are, which the comparisons of stores before and after a run
// need. A missing file gives an empty string, so tests that depend on the file being there check
// that separately.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(HostProgramTest, TheReadmeShowsWhatRegistrationsPrints) {
  const ProgramRun run = Meals({"--db", Db(), "registrations"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string readme = ReadFile(MEALS_README);
  // The block is found by its fence followed by the first word of the listing, so other code
  // blocks of the README are passed over.
  const std::size_t block = readme.find("```\nview ");
  ASSERT_NE(block, std::string::npos) << "the README shows the listing in a block of its own";
  // Skips the fence and its newline, three characters and one. The text compared runs up to the
  // closing fence and includes the last newline, as the program's output does.
  const std::size_t start = block + 4;
  EXPECT_EQ(readme.substr(start, readme.find("```", start) - start), run.out);
}

TEST_F(HostProgramTest, TheReadmesScenarioIsTakenFromTheExampleThatTheSuitePlays) {
  const std::string readme = ReadFile(MEALS_README);
  // The sentence and the opening fence are matched literally, line break included. Rewrapping this
  // paragraph of the README makes the test fail here.
  const std::string intro = "`docs/scenario-menu.txt` is an example, played by the test\nsuite:\n\n```\n";
  const std::size_t start = readme.find(intro);
  ASSERT_NE(start, std::string::npos) << "the README shows the example after saying where it is";
  const std::size_t from = start + intro.size();
  std::istringstream shown(readme.substr(from, readme.find("```", from) - from));
  std::istringstream example(ReadFile(MEALS_SCENARIO_EXAMPLE));
  // Each line shown is a line of the example, in the example's order.
  std::string line;
  std::string exampleLine;
  int lines = 0;
  while (std::getline(shown, line)) {
    ++lines;
    while (std::getline(example, exampleLine) && exampleLine != line) {
    }
    EXPECT_EQ(exampleLine, line) << "the README's line " << lines << " is not in the example, or not in its order";
  }
  // Guards against an empty or nearly empty block, for which the loop above would have little or
  // nothing to compare.
  EXPECT_GT(lines, 5);
}

TEST_F(HostProgramTest, TheMenuEditorRendersTheSampleMenuFromAStoreOfItsOwn) {
  const std::string picture = (folder_ / "menu.svg").string();
  const ProgramRun run = Meals({"--db", Db(), "render", "menu-editor", "--out", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string svg = ReadFile(picture);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
  for (const char* text : {"Menu – Dîner du dimanche", "Dîner du dimanche", "Plat principal",
                           "1,5 kg de gigot d'agneau", "1 kg de pommes de terre grenaille",
                           "500 g de carottes nouvelles", "400 g de haricots verts", "Gigot rôti aux herbes (6)",
                           "Servir avec un vin rouge léger et du pain de campagne.", " Dîner",
                           "Sortir le gigot du réfrigérateur"}) {
    // The leading '>' ties the text to the start of an element's content, so a text that merely
    // occurs inside a longer one does not count, while one that begins a longer one does. The
    // space at the start of \" Dîner\" is therefore part of what is checked. Escaping is needed
    // because the file holds XML: an apostrophe or an ampersand may be written differently there.
    EXPECT_NE(svg.find(">" + AFXSvgRenderer::Escape(text)), std::string::npos) << text;
  }
  EXPECT_NE(svg.find("<image id=\"i"), std::string::npos);
  EXPECT_NE(svg.find("width=\"72\" height=\"50\""), std::string::npos) << "the sample's picture";
  // Db() is passed to the program and yet must not exist afterwards: render draws from a sample
  // store of its own, which has to be removed again by the time the program ends.
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"menu.svg"})
      << "no store at --db, none at $MEALS_DB, and the command's own store is gone";
}

TEST_F(HostProgramTest, ThePlanEditorRendersTheSamplePlanFromAStoreOfItsOwn) {
  const std::string picture = (folder_ / "plan.svg").string();
  const ProgramRun run = Meals({"--db", Db(), "render", "plan-editor", "--out", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadFile(picture);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
  // The caption, the title field, a day row of each day, meals, lines and their portions.
  for (const char* text : {"Planification – Semaine de printemps", "Semaine de printemps", "Jour 1 sur 3",
                           "Jour 3 sur 3", "Soupe au pistou", "Blanquette de veau", "Elément", "Portions"}) {
    EXPECT_NE(svg.find(">" + AFXSvgRenderer::Escape(text)), std::string::npos) << text;
  }
  // The comparison is with the whole content of the folder, so it also proves that neither Db()
  // nor default.db was created.
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"plan.svg"}) << "the command's own store is gone";
}

TEST_F(HostProgramTest, TheMonthRendersASampleCalendarWithTheMiniCalendarFromAStoreOfItsOwn) {
  const std::string picture = (folder_ / "month.svg").string();
  const ProgramRun run = Meals({"--db", Db(), "render", "month", "--out", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadFile(picture);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
  // The month view's weekday names and course lines, the mini calendar's short weekday names.
  for (const char* text : {"Calendrier", "lundi", " Petit déjeuner", " Boisson du soir", " Goûter", "Lu", "Di"}) {
    EXPECT_NE(svg.find(">" + AFXSvgRenderer::Escape(text)), std::string::npos) << text;
  }
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"month.svg"}) << "the command's own store is gone";
}

// The first day of the week of `day`, from the preferred first day of the week (the
// program's sample store keeps the default), as calendar weeks show it.
long FirstDayOfWeek(long day) {
  // \"%w\" gives the weekday as a digit, 0 for Sunday.
  const int weekday = std::stoi(RZFormatDate(day, "%w"));
  // Adding 7 keeps the dividend from going negative. With Monday (1) as first day, a Wednesday
  // gives (3 - 1 + 7) % 7 = 2 days back and a Sunday (0 - 1 + 7) % 7 = 6. The remainder is taken
  // before the multiplication, so whole days in seconds are subtracted.
  return day - (weekday - RZPreferences::Instance().GetFirstWeekday() + 7) % 7 * kCalendarSecondsPerDay;
}

// The texts of a picture, one per text element, as they read (a mnemonic's underlined letter
// is a piece of its text), still escaped for XML.
std::set<std::string> PictureTexts(const std::string& svg) {
  // The lazy `.*?` stops at the first closing tag; a greedy one would join the first text of a
  // line with the last. The dot does not match a line break, so an element has to stand on one
  // line to be found.
  static const std::regex text("<text[^>]*>(.*?)</text>");
  static const std::regex tag("<[^>]*>");
  std::set<std::string> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    // Takes the inner tags out and joins what is left: `<tspan>F</tspan>ichier` becomes `Fichier`.
    // Being a set, the result tells whether a text occurs, not how often.
    texts.insert(std::regex_replace((*it)[1].str(), tag, ""));
  }
  return texts;
}

// Each mode of the Meals window's picture, in the main frame with its caption and menu bar,
// with the sample store's lists and what the large area shows.
TEST_F(HostProgramTest, TheMealsWindowRendersEachModeFromASampleStoreOfItsOwn) {
  // The expected dates are computed here from the same clock class, day length and date format as
  // the program uses, so the test holds on whatever day it runs.
  const long today = AFXClampToCalendarDay(RZClock::Instance().Today());
  const long weekStart = FirstDayOfWeek(today);
  // The week's title, and today's day row, which the table shows selected (whatever the
  // day of the week: the table shows about forty rows and scrolls to it).
  const std::vector<std::string> weekTexts = {
      RZFormatDate(weekStart, "%B %d") + " - " + RZFormatDate(weekStart + 6 * kCalendarSecondsPerDay, "%B %d"),
      RZFormatDate(today, "%A, %d %B, %Y")};
  struct Case {
    const char* mode;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"menu",
       {"Meals", "Fichier", "Edition", "Menus", "Planning", "Brunch du samedi", "Dîner du dimanche", "Pique-nique",
        "Afficher menu", "Plat principal", "1,5 kg de gigot d'agneau", "Gigot rôti aux herbes (6)",
        "Remarques sur le menu"}},
      {"week", weekTexts},
      {"month", {RZFormatDate(today, "%B %Y"), "lundi", "dimanche", " Goûter", " Boisson du soir"}},
  };
  for (const Case& c : cases) {
    const std::string picture = (folder_ / (std::string(c.mode) + ".svg")).string();
    const ProgramRun run = Meals({"--db", Db(), "render", "meals", "--mode", c.mode, "--out", picture});
    // A failed ASSERT leaves the whole test, so the modes after the failing one are not tried.
    ASSERT_EQ(run.status, 0) << c.mode << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.mode;
    const std::string svg = ReadFile(picture);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
    const std::set<std::string> texts = PictureTexts(svg);
    for (const std::string& text : c.texts) {
      // Here the whole text of an element must be equal, unlike in the tests above, where it is
      // enough that the element begins with it. The set holds escaped texts, so the expected one
      // is escaped as well.
      EXPECT_EQ(texts.count(AFXSvgRenderer::Escape(text)), 1u) << c.mode << ": " << text;
    }
    EXPECT_EQ(texts.count("Static"), 0u) << c.mode << ": a label left with its template's text";
    // Removed in each round, so that the folder must be empty afterwards and the next mode starts
    // from the same state.
    std::filesystem::remove(picture);
    EXPECT_TRUE(LeftInFolder(folder_).empty()) << c.mode << ": no store at --db, and the command's own store is gone";
  }
}

TEST_F(HostProgramTest, RenderingLeavesAnExistingStoreAsItWas) {
  ASSERT_EQ(Meals({"--db", Db(), "registrations"}).status, 0);
  const std::string before = ReadFile(Db());
  // Without this check two empty strings would compare equal below, and the test would pass
  // without a store.
  ASSERT_FALSE(before.empty());
  const ProgramRun run = Meals({"--db", Db(), "render", "menu-editor", "--out", (folder_ / "menu.svg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(Db()), before);
  EXPECT_EQ(LeftInFolder(folder_), (std::vector<std::string>{"meals.db", "menu.svg"}));
}

TEST_F(HostProgramTest, RenderWithoutAPictureOrWithAnUnknownWindowIsRefused) {
  const std::string x = (folder_ / "x.svg").string();
  // The first rows lack the picture, the window or both, or name an unknown window. The rest is
  // about --mode: the Meals window requires it, an empty, unknown or capitalised value is refused,
  // a second word after it is one too many, and another window does not take it.
  const std::vector<std::vector<std::string>> cases = {
      {"render", "demo"},
      {"render", "kitchen", "--out", x},
      {"render"},
      {"render", "menu-editor"},
      {"render", "menu-editor", "--out"},
      {"render", "menu-editor", "demo", "--out", x},
      {"render", "meals", "--out", x},
      {"render", "meals", "--mode", "", "--out", x},
      {"render", "meals", "--mode", "day", "--out", x},
      {"render", "meals", "--mode", "Menu", "--out", x},
      {"render", "meals", "--out", x, "--mode"},
      {"render", "meals", "--mode", "menu"},
      {"render", "meals", "--mode", "week", "month", "--out", x},
      {"render", "menu-editor", "--mode", "menu", "--out", x},
  };
  for (const auto& args : cases) {
    // The option for the store goes before the command. That it leaves no file shows that the
    // arguments are checked before the store is opened.
    std::vector<std::string> withDb = {"--db", Db()};
    withDb.insert(withDb.end(), args.begin(), args.end());
    const ProgramRun run = Meals(withDb);
    // Status 2 is for a command line that cannot be understood and comes with the usage; status 1
    // is for a command that was understood but failed.
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("menu-editor"), std::string::npos) << "the usage names the windows";
    EXPECT_NE(run.err.find("render meals --mode menu|week|month"), std::string::npos) << "and the modes";
  }
  EXPECT_TRUE(LeftInFolder(folder_).empty()) << "no picture and no store";
}

TEST_F(HostProgramTest, ADamagedStoreIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(Meals({"--db", Db(), "registrations"}).status, 0);
  {
    // Pages 2 and 3 of the store (4096 bytes each) become noise.
    std::fstream file(Db(), std::ios::binary | std::ios::in | std::ios::out);
    // Two pages of 4096 bytes, written from offset 4096: the first page stays whole, so the file
    // still begins like a store and the damage lies behind that.
    std::string noise(2 * 4096, '\0');
    // A fixed pattern with values from 0 to 250, the same on every run: byte 0 is 0, byte 1 is
    // 7919 % 251 = 138, byte 2 is 25. A failure can so be repeated.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    file.seekp(4096);
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  // Read after the damage was done: the program must neither repair nor touch the file it refuses.
  const std::string before = ReadFile(Db());

  const ProgramRun run = Meals({"--db", Db(), "registrations"});

  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("endommagé"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(Db()), before);
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"meals.db"});
}

TEST_F(HostProgramTest, AWrongCommandLineIsRefusedBeforeAnythingIsMade) {
  // Grouped by kind: values of --refuse that are no number, negative, followed by a letter or too
  // large for 32 bits; empty values; a word too many; unknown commands and options; and commands
  // whose own arguments are missing or wrong. 2026-02-30 has the right form but is no day of the
  // calendar, and the print range ends before it begins.
  const std::vector<std::vector<std::string>> cases = {
      {"--refuse", "abc", "registrations"},
      {"--refuse", "-1", "registrations"},
      {"--refuse", "2x", "registrations"},
      {"--refuse", "99999999999", "registrations"},
      {"--db", "", "registrations"},
      {"--plugin", "", "registrations"},
      {"--db", Db(), "registrations", "en-trop"},
      {"--db", Db(), "fly"},
      {"fly"},
      {"--frobnicate", "registrations"},
      {"import"},
      {"export", "csv", "--from", "2026-03-02", "--to", "2026-03-08", "--out", Db() + ".csv"},
      {"export", "ics", "--from", "2026-02-30", "--to", "2026-03-08", "--out", Db() + ".ics"},
      {"print", "--from", "2026-03-08", "--to", "2026-03-02", "--out", Db() + ".pdf"},
      {"shopping-list", "--from", "2026-03-02", "--out", Db() + ".md"},
      {"price", "pommes"},
      {"price", "pommes", "deux", "kg"},
      {"script"},
      {"--db", Db(), "script", "a.txt", "b.txt"},
  };
  for (const auto& args : cases) {
    const ProgramRun run = Meals(args);
    std::string line;
    // The brackets make an empty argument and the borders between arguments visible in the failure
    // message.
    for (const std::string& arg : args) line += "[" + arg + "] ";
    EXPECT_EQ(run.status, 2) << line << run.err;
    EXPECT_NE(run.err.find("usage"), std::string::npos) << line << run.err;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_TRUE(LeftInFolder(folder_).empty()) << line << ": no store at --db nor at $MEALS_DB";
  }
}

TEST_F(HostProgramTest, AScenarioRunsInTheMealsWindowOfTheStoreAndSaysSo) {
  const std::filesystem::path scenario = folder_ / "nouveau.txt";
  std::ofstream(scenario) << "# un deuxième menu\ncommand 56230\nexpect 9240 rows 2\n";
  const ProgramRun run = Meals({"--db", Db(), "script", scenario.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, scenario.string() + " : 2 étapes, toutes faites\n");
  EXPECT_EQ(run.err, "");
  // The same store again: the scenario's command adds another menu, so the list that had 2 rows
  // after the first run now has 3, and the expectation fails.
  const ProgramRun again = Meals({"--db", Db(), "script", scenario.string()});
  EXPECT_EQ(again.status, 1) << "the menu made the first time is in the store";
  EXPECT_NE(again.err.find("ligne 3 « expect 9240 rows 2 » : il en a 3"), std::string::npos) << again.err;
  // Without --db, the person's store, as for the other commands.
  const ProgramRun own = Meals({"script", scenario.string()});
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_TRUE(std::filesystem::exists(folder_ / "default.db"));
}

TEST_F(HostProgramTest, AScenarioThatCannotBeReadOrRunSaysWhichLineAndWhy) {
  const std::filesystem::path bad = folder_ / "faute.txt";
  // The first line is valid and the second is not. Since no store may be opened for this file, the
  // whole scenario has to be parsed before its first step runs.
  std::ofstream(bad) << "click 9216\nclik 9216\n";
  const std::filesystem::path failing = folder_ / "échec.txt";
  std::ofstream(failing) << "click 9216\n\nexpect 9216 text \"Afficher tout\"\n";
  struct Case {
    std::string scenario;
    std::string says;
    bool storeOpened;
  };
  // The rounds share Db(). The failing scenario is the one that opens the store and has to stay
  // last: after it the file exists, and a case expecting no store would fail.
  const Case cases[] = {
      {(folder_ / "absent.txt").string(),
       "impossible de lire " + (folder_ / "absent.txt").string() + " : ce fichier n'existe pas", false},
      {folder_.string(), "impossible de lire " + folder_.string(), false},
      {bad.string(), bad.string() + ", ligne 2 « clik 9216 » : action inconnue : « clik »", false},
      {failing.string(), failing.string() + ", ligne 3 « expect 9216 text \"Afficher tout\" » : le texte est « Afficher menu »",
       true},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Meals({"--db", Db(), "script", c.scenario});
    EXPECT_EQ(run.status, 1) << c.scenario;
    EXPECT_EQ(run.err.rfind("meals script : " + c.says, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::filesystem::exists(Db()), c.storeOpened) << c.scenario << ": a scenario that cannot be read opens nothing";
  }
}

TEST_F(HostProgramTest, APriceIsGivenToAnIngredientOfTheStore) {
  const ProgramRun run = Meals({"--db", Db(), "price", "pommes", "2,40", "kg"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The decimal comma is read and written, and the trailing zero is dropped: 2,40 comes back as
  // 2,4. The escaped bytes are the euro sign in UTF-8.
  EXPECT_EQ(run.out, "pommes : 2,4 \xE2\x82\xAC pour 1 kg\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"meals.db"});
}

TEST_F(HostProgramTest, HelpIsPrintedWhereverItIsAsked) {
  // The first element names its type because the element type of the outer braces is deduced from
  // it; bare inner braces have no type to deduce from.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"render", "--help"}, {"registrations", "-h"}}) {
    const ProgramRun run = Meals(args);
    EXPECT_EQ(run.status, 0) << args.back();
    // Help that was asked for goes to stdout with status 0, while the usage after a wrong command
    // line goes to stderr with status 2.
    EXPECT_EQ(run.out.rfind("usage : meals", 0), 0u) << run.out;
  }
  EXPECT_TRUE(LeftInFolder(folder_).empty());
}

TEST_F(HostProgramTest, TheVersionIsPrinted) {
  const ProgramRun run = Meals({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("meals ", 0), 0u) << run.out;
  // \"meals \\n\" has 7 characters, so a longer output must contain something after the name.
  EXPECT_GT(run.out.size(), std::string("meals \n").size());
  EXPECT_TRUE(LeftInFolder(folder_).empty());
}

TEST_F(HostProgramTest, AMissingTemporaryFolderIsReportedNotAnAbort) {
  const ProgramRun run = Meals({"render", "menu-editor", "--out", (folder_ / "x.svg").string()},
                               [] { setenv("TMPDIR", "/nonexistent", 1); });
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("/nonexistent"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("n'existe pas"), std::string::npos) << run.err;
  EXPECT_TRUE(LeftInFolder(folder_).empty());
}

TEST_F(HostProgramTest, APictureThatCannotBeWrittenWholeLeavesTheOldOne) {
  const std::filesystem::path keep = folder_ / "keep.svg";
  std::ofstream(keep) << "<svg>ancienne image</svg>";
  // Files of more than 4 KiB cannot be written: the disk is as good as full.
  const ProgramRun run = Meals({"render", "demo", "--out", keep.string()}, [] {
    // Crossing the size limit raises this signal, which by default kills the process. Ignored, it
    // lets the write fail with an error that the program can report. Both the ignored signal and
    // the limit carry over through execv.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("impossible d'écrire " + keep.string() + " : le fichier dépasse la taille permise"),
            std::string::npos)
      << run.err;
  // Together with the folder listing this shows that the new picture does not go directly into the
  // old file, which would have been cut short at the limit.
  EXPECT_EQ(ReadFile(keep), "<svg>ancienne image</svg>");
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"keep.svg"}) << "no half-written picture beside it";
}

TEST_F(HostProgramTest, APictureReplacesTheOldOneAndKeepsItsPermissions) {
  const std::filesystem::path picture = folder_ / "demo.svg";
  std::ofstream(picture) << "<svg>ancienne image</svg>";
  // 0640 is not what a new file usually gets, so a replacement that simply took the default
  // permissions would be noticed.
  std::filesystem::permissions(picture, std::filesystem::perms(0640));
  ASSERT_EQ(Meals({"render", "demo", "--out", picture.string()}).status, 0);
  EXPECT_NE(ReadFile(picture).find("Menu du dimanche"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(picture).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"demo.svg"});
}

TEST_F(HostProgramTest, APictureForAMissingFolderSaysWhy) {
  const ProgramRun run = Meals({"render", "demo", "--out", (folder_ / "absent" / "x.svg").string()});
  EXPECT_EQ(run.status, 1);
  // The message has to name the folder that is missing, not the picture that was to go into it.
  EXPECT_NE(run.err.find("le dossier " + (folder_ / "absent").string() + " n'existe pas"), std::string::npos) << run.err;
}

// Runs the program as a user without rights on the folder (nobody, when the tests run as
// root, who may write anywhere).
void AsAnotherUser() {
  // The group goes first: once the user is no longer root, the process may not change its group.
  // On failure the child ends with 126, so the test cannot pass with root's rights. When the tests
  // do not run as root nothing happens, as the folder's mode then binds the user itself.
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
}

TEST_F(HostProgramTest, AWritableFileInAFolderThatRefusesNewFilesIsNotCalledReadOnly) {
  const std::filesystem::path locked = folder_ / "verrouillé";
  const std::filesystem::path store = locked / "meals.db";
  const std::filesystem::path picture = locked / "image.svg";
  ASSERT_EQ(Meals({"--db", store.string(), "registrations"}).status, 0);
  std::ofstream(picture) << "<svg>ancienne image</svg>";
  for (const std::filesystem::path& file : {store, picture}) {
    // The files are the other user's to write; the folder is not.
    if (geteuid() == 0) {
      // Only root can give files away, and only root needs to: otherwise the files already belong
      // to the user who runs the program.
      ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
  }
  // The other user must be able to pass through this folder to reach the locked one.
  std::filesystem::permissions(folder_, std::filesystem::perms(0755));
  // Readable and passable but not writable: existing files can be opened, new ones beside them
  // cannot be made. The step comes last because the store and the picture had to be created first.
  std::filesystem::permissions(locked, std::filesystem::perms(0555));
  const std::string storeBefore = ReadFile(store);

  const ProgramRun opened = Meals({"--db", store.string(), "registrations"}, AsAnotherUser);
  const ProgramRun drawn = Meals({"render", "demo", "--out", picture.string()}, AsAnotherUser);
  // Write access is given back before the first expectation, since without it a user other than
  // root could not empty the folder in TearDown.
  std::filesystem::permissions(locked, std::filesystem::perms(0755));

  EXPECT_EQ(opened.status, 1);
  EXPECT_NE(opened.err.find("le dossier du fichier n'accepte pas d'écriture"), std::string::npos) << opened.err;
  EXPECT_EQ(drawn.status, 1);
  EXPECT_NE(drawn.err.find("le dossier " + locked.string() + " refuse le fichier temporaire"), std::string::npos)
      << drawn.err;
  EXPECT_NE(drawn.err.find("permission refusée"), std::string::npos) << drawn.err;
  for (const ProgramRun& run : {opened, drawn}) {
    // The files themselves are writable, so a message about read-only files would send the person
    // looking in the wrong place.
    EXPECT_EQ(run.err.find("lecture seule"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadFile(store), storeBefore);
  EXPECT_EQ(ReadFile(picture), "<svg>ancienne image</svg>");
}

TEST_F(HostProgramTest, ThePluginExportsOnlyItsEntryPoints) {
  const std::string command = std::string("nm -D --defined-only ") + MEALS_PLUGIN;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 512> line{};
  std::vector<std::string> symbols;
  while (std::fgets(line.data(), line.size(), pipe)) {
    std::istringstream fields(line.data());
    std::string address, type, name;
    // nm prints an address, a type letter and a name for a defined symbol; the name is the part
    // that is kept.
    fields >> address >> type >> name;
    symbols.push_back(name);
  }
  pclose(pipe);
  std::sort(symbols.begin(), symbols.end());
  // The comparison is with the full list, so an extra exported symbol fails the test just as a
  // missing entry point does.
  EXPECT_EQ(symbols, (std::vector<std::string>{"InitPlugin", "Register"}));
}

}  // namespace
