// The service commands of the program, run on a store as `meals` runs them: import, export,
// print and the shopping list; what they refuse and what they leave behind.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/RZServiceCommands.h"
#include "host/model/RZWorldMap.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

class ServiceCommandsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    folder_ = fs::temp_directory_path() / ("meals-commands-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ServicesFixture::TearDown();
  }

  fs::path Out(const std::string& name) const { return folder_ / name; }
  static std::string Sample(const std::string& name) { return std::string(MEALS_SAMPLES) + "/" + name; }

  // A week of meals planned from two imported recipes.
  void PlanAWeek(long monday) {
    ASSERT_EQ(RZServiceCommands::Run({"import", Sample("crepes.html"), Sample("ratatouille.json")}), 0);
    AFXPtrLock<RZCalendar> calendar = MakeCalendar();
    AFXPtrLock<RZObject> crepes = RZPersistentReference(kRecipe, "Crêpes de la Chandeleur").Dereference();
    AFXPtrLock<RZObject> ratatouille = RZPersistentReference(kRecipe, "Ratatouille du jardin").Dereference();
    ASSERT_TRUE(crepes && ratatouille);
    for (int d = 0; d < 7; ++d) {
      AFXPtrLock<RZMenu> lunch = AddMeal(*calendar, monday + d * 86400, 4, 2 + d % 3, "Déjeuner du jour");
      AddRecipeLine(*lunch, *dynamic_cast<RZRecipe*>(ratatouille.Get()));
      AddIngredientLine(*lunch, "pain", 1, "baguette");
      AFXPtrLock<RZMenu> dinner = AddMeal(*calendar, monday + d * 86400, 6, 4, "Crêpes");
      dinner->SetTime(19 * 3600);
      AddRecipeLine(*dinner, *dynamic_cast<RZRecipe*>(crepes.Get()));
    }
    ASSERT_EQ(calendar->Commit(0), 1);
  }

  fs::path folder_;
};

TEST_F(ServiceCommandsTest, ImportedRecipesKeepTheirFields) {
  ASSERT_EQ(RZServiceCommands::Run({"import", Sample("quiche-poireaux.html"), Sample("porridge-fruits.json")}), 0);
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, "Quiche aux poireaux").Dereference();
  auto* quiche = dynamic_cast<RZRecipe*>(found.Get());
  ASSERT_NE(quiche, nullptr);
  EXPECT_EQ(quiche->GetServings(), 6);
  EXPECT_EQ(quiche->GetYieldText(), "6 parts");
  EXPECT_EQ(quiche->GetPrepTime(), 20 * 60);
  EXPECT_EQ(quiche->GetCookTime(), 35 * 60);
  ASSERT_EQ(quiche->GetIngredientLineCount(), 8);
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetText(), "crème liquide");
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetAmount(), 20);
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetUnit(), "cl");
  EXPECT_EQ(quiche->GetSteps().front(), "La garniture");
  EXPECT_EQ(quiche->GetNutrient(RZNutrient::kCalories), 320);
  EXPECT_EQ(quiche->GetCost(), 9);
  // Stated in kilojoules, kept in kilocalories.
  AFXPtrLock<RZObject> porridge = RZPersistentReference(kRecipe, "Oat porridge with berries").Dereference();
  ASSERT_NE(dynamic_cast<RZRecipe*>(porridge.Get()), nullptr);
  EXPECT_NEAR(*dynamic_cast<RZRecipe*>(porridge.Get())->GetNutrient(RZNutrient::kCalories), 74.1, 0.1);
}

TEST_F(ServiceCommandsTest, ImportingTheSameRecipeTwiceKeepsBoth) {
  ASSERT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Sample("taboule.json")}), 0);
  EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kRecipe),
            (std::vector<std::string>{"Taboulé à la menthe", "Taboulé à la menthe (2)"}));
}

TEST_F(ServiceCommandsTest, AHostileFileAmongGoodOnesImportsNothing) {
  std::ofstream(Out("profond.json")) << std::string(5000, '[') << std::string(5000, ']');
  EXPECT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Out("profond.json").string()}), 1);
  EXPECT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Out("absent.json").string()}), 1);
  EXPECT_TRUE(RZWorldMap::Instance().GetDocNames(kRecipe).empty());
}

TEST_F(ServiceCommandsTest, AWeekExportedPrintedAndListed) {
  const long monday = Day(2026, 3, 2);
  PlanAWeek(monday);

  ASSERT_EQ(RZServiceCommands::Run({"export", "ics", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.ics").string()}),
            0);
  icalcomponent* calendar = icalparser_parse_string(Slurp(Out("semaine.ics")).c_str());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 14);
  icalcomponent_free(calendar);

  ASSERT_EQ(RZServiceCommands::Run({"print", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.pdf").string()}),
            0);
  EXPECT_EQ(Slurp(Out("semaine.pdf")).substr(0, 5), "%PDF-");
  ASSERT_EQ(RZServiceCommands::Run({"print", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.html").string()}),
            0);
  EXPECT_NE(Slurp(Out("semaine.html")).find("Ratatouille du jardin"), std::string::npos);
  // Kept for a person to look at.
  if (const char* output = std::getenv("MEALS_TEST_OUTPUT")) {
    fs::create_directories(output);
    fs::copy_file(Out("semaine.pdf"), fs::path(output) / "semaine.pdf", fs::copy_options::overwrite_existing);
  }

  ASSERT_EQ(RZServiceCommands::Run({"shopping-list", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("courses.md").string()}),
            0);
  const std::string list = Slurp(Out("courses.md"));
  EXPECT_EQ(list.rfind("# Liste de courses du 02/03/2026 au 08/03/2026\n", 0), 0u) << list;
  // Seven crêpes for 4, written for 4: 7 × 250 g of flour.
  EXPECT_NE(list.find("- [ ] 1,75 kg farine\n"), std::string::npos) << list;
  EXPECT_NE(list.find("- [ ] 7 baguette pain\n"), std::string::npos) << list;
}

struct RefusedCommand {
  const char* label;
  std::vector<std::string> args;
  int exitCode;
};

void PrintTo(const RefusedCommand& c, std::ostream* out) { *out << c.label; }

class RefusedCommandTest : public ServiceCommandsTest, public ::testing::WithParamInterface<RefusedCommand> {};

TEST_P(RefusedCommandTest, SaysWhyAndWritesNothing) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "OUT") arg = Out("sortie").string();
  }
  EXPECT_EQ(RZServiceCommands::Run(args), GetParam().exitCode);
  EXPECT_FALSE(fs::exists(Out("sortie")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 0) << "no file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedCommandTest,
    ::testing::Values(
        RefusedCommand{"NoOut", {"export", "ics", "--from", "2026-03-02", "--to", "2026-03-08"}, 2},
        RefusedCommand{"NotADay", {"export", "ics", "--from", "2026-02-30", "--to", "2026-03-08", "--out", "OUT"}, 2},
        RefusedCommand{"PastTheCalendar", {"print", "--from", "2038-01-01", "--to", "2038-01-02", "--out", "OUT"}, 2},
        RefusedCommand{"Backwards", {"print", "--from", "2026-03-08", "--to", "2026-03-02", "--out", "OUT"}, 2},
        RefusedCommand{"ExtraArgument", {"shopping-list", "--from", "2026-03-02", "--to", "2026-03-08", "--out", "OUT", "x"}, 2},
        RefusedCommand{"UnknownFormat", {"export", "csv", "--from", "2026-03-02", "--to", "2026-03-08", "--out", "OUT"}, 2},
        RefusedCommand{"TooManyDaysToPrint", {"print", "--from", "2026-01-01", "--to", "2027-06-01", "--out", "OUT"}, 2},
        RefusedCommand{"NothingToImport", {"import"}, 2},
        RefusedCommand{"NoSuchFolder", {"export", "ics", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                        "/nonexistent/x.ics"}, 1}),
    [](const ::testing::TestParamInfo<RefusedCommand>& info) { return std::string(info.param.label); });

}  // namespace
