#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/ui/paint/AFXSvgRenderer.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with arguments (no shell) and captures what it prints.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& dataFolder) {
  const std::filesystem::path outFile = std::filesystem::path(dataFolder) / "stdout";
  const std::filesystem::path errFile = std::filesystem::path(dataFolder) / "stderr";
  const pid_t child = fork();
  if (child == 0) {
    std::freopen(outFile.c_str(), "w", stdout);
    std::freopen(errFile.c_str(), "w", stderr);
    std::vector<char*> argv;
    std::string program = MEALS_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("MEALS_DB", (std::filesystem::path(dataFolder) / "default.db").c_str(), 1);
    // Temporary files of the program go to the test's folder, where the test sees them.
    setenv("TMPDIR", dataFolder.c_str(), 1);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  int raw = 0;
  waitpid(child, &raw, 0);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  run.out = slurp(outFile);
  run.err = slurp(errFile);
  return run;
}

class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("meals-app-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  ProgramRun Meals(std::vector<std::string> args) { return RunProgram(args, folder_.string()); }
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
  EXPECT_TRUE(std::filesystem::exists(Db()));
}

TEST_F(HostProgramTest, ARefusedRegistrationStopsTheRest) {
  const ProgramRun run = Meals({"--db", Db(), "--refuse", "2", "registrations"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "view MPln open VEVivodUVA\n");
  EXPECT_NE(run.err.find("refus"), std::string::npos);
}

TEST_F(HostProgramTest, TheDefaultStoreComesFromTheEnvironment) {
  const ProgramRun run = Meals({});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("default.db"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "default.db"));
}

TEST_F(HostProgramTest, ProblemsAreReportedWithANonZeroStatus) {
  const std::filesystem::path notAStore = folder_ / "notes.txt";
  std::ofstream(notAStore) << "courses: pain, lait\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  };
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
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "courses: pain, lait\n") << "the file is left as it was";
}

TEST_F(HostProgramTest, TheDemoDialogRendersToAPicture) {
  const std::string picture = (folder_ / "demo.svg").string();
  const ProgramRun run = Meals({"--db", Db(), "render", "demo", "--out", picture});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(picture);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    if (name != "stdout" && name != "stderr") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    EXPECT_NE(svg.find(">" + AFXSvgRenderer::Escape(text)), std::string::npos) << text;
  }
  EXPECT_NE(svg.find("<image id=\"i"), std::string::npos);
  EXPECT_NE(svg.find("width=\"72\" height=\"50\""), std::string::npos) << "the sample's picture";
  EXPECT_EQ(LeftInFolder(folder_), std::vector<std::string>{"menu.svg"})
      << "no store at --db, none at $MEALS_DB, and the command's own store is gone";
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

TEST_F(HostProgramTest, RenderingLeavesAnExistingStoreAsItWas) {
  ASSERT_EQ(Meals({"--db", Db(), "registrations"}).status, 0);
  const std::string before = ReadFile(Db());
  ASSERT_FALSE(before.empty());
  const ProgramRun run = Meals({"--db", Db(), "render", "menu-editor", "--out", (folder_ / "menu.svg").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(Db()), before);
  EXPECT_EQ(LeftInFolder(folder_), (std::vector<std::string>{"meals.db", "menu.svg"}));
}

TEST_F(HostProgramTest, RenderWithoutAPictureOrWithAnUnknownWindowIsRefused) {
  const std::string x = (folder_ / "x.svg").string();
  const std::vector<std::vector<std::string>> cases = {
      {"render", "demo"},
      {"render", "kitchen", "--out", x},
      {"render"},
      {"render", "menu-editor"},
      {"render", "menu-editor", "--out"},
      {"render", "menu-editor", "demo", "--out", x},
  };
  for (const auto& args : cases) {
    std::vector<std::string> withDb = {"--db", Db()};
    withDb.insert(withDb.end(), args.begin(), args.end());
    const ProgramRun run = Meals(withDb);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("menu-editor"), std::string::npos) << "the usage names both windows";
  }
  EXPECT_TRUE(LeftInFolder(folder_).empty()) << "no picture and no store";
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
    fields >> address >> type >> name;
    symbols.push_back(name);
  }
  pclose(pipe);
  std::sort(symbols.begin(), symbols.end());
  EXPECT_EQ(symbols, (std::vector<std::string>{"InitPlugin", "Register"}));
}

}  // namespace
