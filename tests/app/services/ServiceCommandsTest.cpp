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

#include "app/services/RZMealAnalysis.h"
#include "app/services/RZServiceCommands.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZWorldMap.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the service commands with argument lists as a command line would give them, then checks the
// exit code, the store and the files written. The fixture gives each test an empty output folder
// and can plan a week of meals from imported recipes. Tests of successful commands read the
// results back from the store or the output files, while tables of refused commands check that
// nothing was written. A further fixture covers ingredient prices, from the command that sets them
// to the cost analysis that uses them.
class ServiceCommandsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process the name is the same for each test, which is why TearDown removes the folder and
    // its contents.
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
    // The import leaves the recipes in the store, so they are fetched by name; the names must
    // match those in the sample files. The check that follows matters because both are
    // dereferenced in the loop.
    AFXPtrLock<RZObject> crepes = RZPersistentReference(kRecipe, "Crêpes de la Chandeleur").Dereference();
    AFXPtrLock<RZObject> ratatouille = RZPersistentReference(kRecipe, "Ratatouille du jardin").Dereference();
    ASSERT_TRUE(crepes && ratatouille);
    // Two meals a day for seven days make the 14 events expected in the exported calendar. Lunch
    // servings run 2, 3, 4, 2, 3, 4, 2, while each dinner is for 4.
    for (int d = 0; d < 7; ++d) {
      AFXPtrLock<RZMenu> lunch = AddMeal(*calendar, monday + d * 86400, 4, 2 + d % 3, "Déjeuner du jour");
      AddRecipeLine(*lunch, *dynamic_cast<RZRecipe*>(ratatouille.Get()));
      AddIngredientLine(*lunch, "pain", 1, "baguette");
      AFXPtrLock<RZMenu> dinner = AddMeal(*calendar, monday + d * 86400, 6, 4, "Crêpes");
      dinner->SetTime(19 * 3600);
      AddRecipeLine(*dinner, *dynamic_cast<RZRecipe*>(crepes.Get()));
    }
    // The commands are given dates only and find the meals in the store, so the plan has to be
    // committed before they run.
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
  // Times are held in seconds, hence the minutes multiplied by 60.
  EXPECT_EQ(quiche->GetPrepTime(), 20 * 60);
  EXPECT_EQ(quiche->GetCookTime(), 35 * 60);
  ASSERT_EQ(quiche->GetIngredientLineCount(), 8);
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetText(), "crème liquide");
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetAmount(), 20);
  EXPECT_EQ(quiche->GetIngredientLine(3)->GetUnit(), "cl");
  // The steps open with the title of a section, which the importer keeps as a step of its own.
  EXPECT_EQ(quiche->GetSteps().front(), "La garniture");
  EXPECT_EQ(quiche->GetNutrient(RZNutrient::kCalories), 320);
  EXPECT_EQ(quiche->GetCost(), 9);
  // Stated in kilojoules, kept in kilocalories.
  AFXPtrLock<RZObject> porridge = RZPersistentReference(kRecipe, "Oat porridge with berries").Dereference();
  ASSERT_NE(dynamic_cast<RZRecipe*>(porridge.Get()), nullptr);
  // A kilocalorie is 4.184 kJ, so 74.1 kcal stands for about 310 kJ; the tolerance takes up the
  // rounding.
  EXPECT_NEAR(*dynamic_cast<RZRecipe*>(porridge.Get())->GetNutrient(RZNutrient::kCalories), 74.1, 0.1);
}

TEST_F(ServiceCommandsTest, ImportingTheSameRecipeTwiceKeepsBoth) {
  // The same file is named twice in one command, so the second copy must notice a name taken
  // moments earlier. It gets " (2)" appended instead of replacing the first.
  ASSERT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Sample("taboule.json")}), 0);
  EXPECT_EQ(RZWorldMap::Instance().GetDocNames(kRecipe),
            (std::vector<std::string>{"Taboulé à la menthe", "Taboulé à la menthe (2)"}));
}

TEST_F(ServiceCommandsTest, AHostileFileAmongGoodOnesImportsNothing) {
  // The brackets balance, so it is the depth of 5000 levels that gets the file refused. The stream
  // is a temporary, closed at the end of the statement, which puts the text on disk before the
  // import reads it.
  std::ofstream(Out("profond.json")) << std::string(5000, '[') << std::string(5000, ']');
  // The good file comes first and still must not be stored: one unreadable or absent file makes
  // the whole command fail with 1. An import that stored each file as it went would leave the
  // taboulé behind.
  EXPECT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Out("profond.json").string()}), 1);
  EXPECT_EQ(RZServiceCommands::Run({"import", Sample("taboule.json"), Out("absent.json").string()}), 1);
  EXPECT_TRUE(RZWorldMap::Instance().GetDocNames(kRecipe).empty());
}

TEST_F(ServiceCommandsTest, AWeekExportedPrintedAndListed) {
  const long monday = Day(2026, 3, 2);
  PlanAWeek(monday);

  // The days given by --from and --to are both included, so 2 to 8 March covers the whole planned
  // week.
  ASSERT_EQ(RZServiceCommands::Run({"export", "ics", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.ics").string()}),
            0);
  // The parser returns a component tree that the caller owns, so it is freed once the events are
  // counted.
  icalcomponent* calendar = icalparser_parse_string(Slurp(Out("semaine.ics")).c_str());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 14);
  icalcomponent_free(calendar);

  ASSERT_EQ(RZServiceCommands::Run({"print", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.pdf").string()}),
            0);
  EXPECT_EQ(Slurp(Out("semaine.pdf")).substr(0, 5), "%PDF-");
  // The arguments differ from the previous run only in the file's ending, and that is what selects
  // HTML instead of PDF.
  ASSERT_EQ(RZServiceCommands::Run({"print", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("semaine.html").string()}),
            0);
  EXPECT_NE(Slurp(Out("semaine.html")).find("Ratatouille du jardin"), std::string::npos);
  // Kept for a person to look at.
  if (const char* output = std::getenv("MEALS_TEST_OUTPUT")) {
    // TearDown deletes the test's own folder, so the PDF is copied elsewhere when the environment
    // variable names a place. Overwriting lets the test run again with the same destination.
    fs::create_directories(output);
    fs::copy_file(Out("semaine.pdf"), fs::path(output) / "semaine.pdf", fs::copy_options::overwrite_existing);
  }

  ASSERT_EQ(RZServiceCommands::Run({"shopping-list", "--from", "2026-03-02", "--to", "2026-03-08", "--out",
                                    Out("courses.md").string()}),
            0);
  const std::string list = Slurp(Out("courses.md"));
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // list opens with the title. Dates given as year-month-day are printed day/month/year.
  EXPECT_EQ(list.rfind("# Liste de courses du 02/03/2026 au 08/03/2026\n", 0), 0u) << list;
  // Seven crêpes for 4, written for 4: 7 × 250 g of flour.
  EXPECT_NE(list.find("- [ ] 1,75 kg farine\n"), std::string::npos) << list;
  // One baguette a day for seven days. The amount is taken as written on the meal's line and is
  // not multiplied by the 2 to 4 servings of the lunches.
  EXPECT_NE(list.find("- [ ] 7 baguette pain\n"), std::string::npos) << list;
}

struct RefusedCommand {
  const char* label;
  std::vector<std::string> args;
  // In these tables 2 marks arguments that are refused as such, and 1 a command whose arguments
  // are fine but whose work fails.
  int exitCode;
};

// Makes GoogleTest show the label when a case fails, in place of the bytes of the structure.
void PrintTo(const RefusedCommand& c, std::ostream* out) { *out << c.label; }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class RefusedCommandTest : public ServiceCommandsTest, public ::testing::WithParamInterface<RefusedCommand> {};

TEST_P(RefusedCommandTest, SaysWhyAndWritesNothing) {
  // The parameter is constant, so its arguments are copied before OUT is replaced. The placeholder
  // is needed because the table of cases does not know the folder that SetUp chooses.
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "OUT") arg = Out("sortie").string();
  }
  EXPECT_EQ(RZServiceCommands::Run(args), GetParam().exitCode);
  EXPECT_FALSE(fs::exists(Out("sortie")));
  // The folder must be entirely empty, so a temporary or partly written file under another name
  // fails the test too.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 0) << "no file left behind";
}

// Each case departs from a valid command in one respect. 30 February has the form of a date but
// does not exist, and 1 January 2026 to 1 June 2027 comes to 517 days, too many to print. The
// absent folder is the one case with sound arguments, which is why it expects 1. Labels become
// test names and must be unique.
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

// --- Prices ---

struct PriceCase {
  const char* label;
  std::vector<std::string> args;  // after "price"
  // The price holds for the whole quantity and not for one unit: 1.8 euros for 20 cl is stored as
  // 1.8, 20 and "cl".
  double euros;
  double amount;
  const char* unit;
};

void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.label; }

class PriceCommandTest : public ServiceCommandsTest, public ::testing::WithParamInterface<PriceCase> {
 protected:
  // The price the ingredient list holds for `name`; false when it holds none.
  static bool StoredPrice(const std::string& name, double& euros, double& amount, std::string& unit) {
    // There may be no ingredient list at all before a first price is set, so a missing list and a
    // missing ingredient both end in false.
    AFXPtrLock<RZIngredientList> list = RZIngredientResolver::GetIngredientList();
    AFXPtrLock<RZIngredientItem> item = list ? list->Find(name) : nullptr;
    return item && item->GetPrice(euros, amount, unit);
  }
};

TEST_P(PriceCommandTest, GivesTheIngredientThePriceOfItsQuantity) {
  // The cases hold only what follows the command's name, so their first argument is the
  // ingredient, which is then used to look the price up.
  std::vector<std::string> command{"price"};
  command.insert(command.end(), GetParam().args.begin(), GetParam().args.end());
  ASSERT_EQ(RZServiceCommands::Run(command), 0);
  double euros = 0;
  double amount = 0;
  std::string unit;
  ASSERT_TRUE(StoredPrice(GetParam().args[0], euros, amount, unit));
  EXPECT_DOUBLE_EQ(euros, GetParam().euros);
  EXPECT_DOUBLE_EQ(amount, GetParam().amount);
  EXPECT_EQ(unit, GetParam().unit);
}

// Comma and point are both accepted as the decimal sign, and a euro sign may follow with or
// without a space. The quantity may come as two arguments or one; a missing number counts as 1 and
// a missing unit stays empty, so "botte" alone means one bunch. Zero is a valid price.
INSTANTIATE_TEST_SUITE_P(
    Quantities, PriceCommandTest,
    ::testing::Values(PriceCase{"ByTheKilogram", {"pommes", "2,40", "kg"}, 2.4, 1, "kg"},
                      PriceCase{"ForAnAmountInTwoWords", {"crème", "1.80 €", "20", "cl"}, 1.8, 20, "cl"},
                      PriceCase{"ForAnAmountInOneWord", {"farine", "1,20€", "500 g"}, 1.2, 500, "g"},
                      PriceCase{"APieceWhenNoQuantityIsGiven", {"citron", "0,50"}, 0.5, 1, ""},
                      PriceCase{"ForSomePieces", {"oeufs", "3", "6"}, 3, 6, ""},
                      PriceCase{"ForAUnitOfItsOwn", {"persil", "1", "botte"}, 1, 1, "botte"},
                      PriceCase{"FreeFromTheGarden", {"ciboulette", "0"}, 0, 1, ""}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.label); });

using PriceRefusalTest = RefusedCommandTest;

// The fixture is an alias, but GoogleTest groups parameterized tests by the name written here, so
// these cases run this test and not the file check of the other group.
TEST_P(PriceRefusalTest, LeavesTheIngredientListAsItWas) {
  // Check already refuses the arguments with the same code that Run returns. The list must still
  // be absent afterwards, so the refusal has to come before any list is created.
  EXPECT_EQ(RZServiceCommands::Check(GetParam().args), 2);
  EXPECT_EQ(RZServiceCommands::Run(GetParam().args), 2);
  EXPECT_FALSE(RZIngredientResolver::GetIngredientList()) << "no list was made";
}

// Several cases are well-formed numbers that a plain conversion would accept: -1, 1e3, a million
// and a quantity of zero. The last case puts an ingredient after the unit, so "1 kg de farine" is
// refused although "1 kg" alone would be a quantity.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceRefusalTest,
    ::testing::Values(RefusedCommand{"NoIngredient", {"price"}, 2},
                      RefusedCommand{"ABlankIngredient", {"price", "  ", "2"}, 2},
                      RefusedCommand{"ATooLongName", {"price", std::string(201, 'a'), "2"}, 2},
                      RefusedCommand{"NotAnAmount", {"price", "pommes", "deux"}, 2},
                      RefusedCommand{"ANegativePrice", {"price", "pommes", "-1"}, 2},
                      RefusedCommand{"AnExponent", {"price", "pommes", "1e3"}, 2},
                      RefusedCommand{"AMillionEuros", {"price", "pommes", "1000000"}, 2},
                      RefusedCommand{"ANoughtQuantity", {"price", "pommes", "2", "0", "kg"}, 2},
                      RefusedCommand{"AnIngredientLineForAQuantity", {"price", "pommes", "2", "1 kg de farine"}, 2}),
    [](const ::testing::TestParamInfo<RefusedCommand>& info) { return std::string(info.param.label); });

// Shares the fixture of the parameterized tests but is run without a parameter, so it must not
// call GetParam.
TEST_F(PriceCommandTest, ANewPriceReplacesTheOldOneOfTheSameIngredient) {
  ASSERT_EQ(RZServiceCommands::Run({"price", "pommes", "2,40", "kg"}), 0);
  // Outer spaces and capitals do not make a new ingredient: the price goes to the existing entry,
  // which keeps its first spelling, and replaces both the euros and the quantity.
  ASSERT_EQ(RZServiceCommands::Run({"price", " Pommes ", "3", "2 kg"}), 0);
  AFXPtrLock<RZIngredientList> list = RZIngredientResolver::GetIngredientList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(list->GetItem(0)->GetDescription(), "pommes");
  double euros = 0;
  double amount = 0;
  std::string unit;
  ASSERT_TRUE(StoredPrice("pommes", euros, amount, unit));
  EXPECT_EQ(euros, 3);
  EXPECT_EQ(amount, 2);
}

TEST_F(PriceCommandTest, TheCostAnalysisPricesLinesFromTheGivenPrices) {
  ASSERT_EQ(RZServiceCommands::Run({"price", "pommes", "2,40", "kg"}), 0);
  ASSERT_EQ(RZServiceCommands::Run({"price", "crème", "1,80", "20 cl"}), 0);
  AFXPtrLock<RZRecipe> compote = MakeRecipe("Compote", 4, {{"pommes", 500, "g"}, {"crème", 10, "cl"}});
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long day = Day(2026, 3, 3);
  AFXPtrLock<RZMenu> meal = AddMeal(*calendar, day, 4, 8, "Midi");
  AddRecipeLine(*meal, *compote);  // made twice: 1 kg of apples, 20 cl of cream
  AddIngredientLine(*meal, "pommes", 250, "g");
  AddIngredientLine(*meal, "pain", 1);
  RZMealCollection meals;
  // The same day given as first and last selects that one day, since both ends are included.
  meals.AddCalendarDays(*calendar, day, day);
  const std::vector<RZAnalysedMeal> analysed = RZMealAnalysis::Analyse(meals, RZMealAnalysis::Kind::kCost);
  ASSERT_EQ(analysed.size(), 1u);
  // The recipe serves 4 and the meal 8, so its amounts are doubled: 1 kg of apples costs 2.40 and
  // 20 cl of cream 1.80. The separate 250 g of apples add 0.25 * 2.40 = 0.60, for 4.80 in all. The
  // tiny tolerance allows for floating-point rounding.
  EXPECT_NEAR(analysed[0].cost, 2.4 + 1.8 + 0.6, 1e-9);
  // Bread was never priced, so it adds nothing to the cost and is named here; a total with names
  // beside it is therefore incomplete.
  EXPECT_EQ(analysed[0].missing, (std::vector<std::string>{"pain"}));
}

}  // namespace
