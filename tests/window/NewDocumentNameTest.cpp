// The name of a new menu or meal plan: one more than the highest number the stored names of
// the prefix end with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/RZNewDocumentName.h"

namespace {

// One row of the table: `what` is printed when the case fails, and `expected` is compared with the
// result as text, not as a pointer.
struct NameCase {
  const char* what;
  std::vector<std::string> names;
  const char* expected;
};

TEST(NewDocumentNameTest, TheCounterFollowsTheStoredNamesOfThePrefix) {
  // The highest number is raised by one and gaps stay open: names that count as 1, 4 and 2 give 5,
  // not 3. A suffix without a usable number leaves its name counting as 1, so 2147483647, which
  // has no next int, gives 2.
  const NameCase cases[] = {
      {"no document yet", {}, "Nouveau Menu 1"},
      {"the bare prefix counts as 1", {"Nouveau Menu"}, "Nouveau Menu 2"},
      {"the highest number wins", {"Nouveau Menu", "Nouveau Menu 4", "Nouveau Menu 2"}, "Nouveau Menu 5"},
      {"the part after the last slash is read",
       {"Nouveau Menu", "Nouveau Menu 2", "Dossier/Nouveau Menu 9"},
       "Nouveau Menu 10"},
      {"a name that only begins with the prefix counts", {"Nouveau Menux 3"}, "Nouveau Menu 4"},
      {"the prefix is case-sensitive", {"nouveau menu 7"}, "Nouveau Menu 1"},
      {"other names do not count", {"Dîner", "Menu 12"}, "Nouveau Menu 1"},
      {"leading digits only", {"Nouveau Menu 3bis"}, "Nouveau Menu 4"},
      {"no digits after the blank", {"Nouveau Menu du soir"}, "Nouveau Menu 2"},
      {"a negative number does not lower", {"Nouveau Menu -5"}, "Nouveau Menu 2"},
      {"a number with no next int is ignored", {"Nouveau Menu 2147483647"}, "Nouveau Menu 2"},
      {"a number past an int is ignored", {"Nouveau Menu 99999999999", "Nouveau Menu 6"}, "Nouveau Menu 7"},
      {"the largest number with a next one", {"Nouveau Menu 2147483646"}, "Nouveau Menu 2147483647"},
  };
  // EXPECT_EQ lets the loop go on after a failed case, so one run reports them all.
  for (const NameCase& c : cases) {
    EXPECT_EQ(RZNewDocumentName("Nouveau Menu", c.names), c.expected) << c.what;
  }
}

}  // namespace
