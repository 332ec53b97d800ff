// The tree's folders stand on floors, lowest first, as the top CMakeLists.txt lists them. A
// folder includes only its own headers and those of folders on lower floors; folders that
// share a floor include neither the other. The tests, benchmarks and fuzz harnesses stand
// above every floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Ladder {
 public:
  // `floors`: the floors from the lowest, separated by blanks; the folders of one floor
  // separated by commas.
  explicit Ladder(const std::string& floors) {
    std::istringstream words(floors);
    std::string floor;
    for (int level = 0; words >> floor; ++level) {
      std::istringstream folders(floor);
      std::string folder;
      while (std::getline(folders, folder, ',')) {
        levels_[folder] = level;
      }
    }
  }

  // The folder of the ladder that holds `path` (the longest that begins it), or "".
  std::string FolderOf(const std::string& path) const {
    std::string found;
    for (const auto& [folder, level] : levels_) {
      if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/' &&
          folder.size() > found.size()) {
        found = folder;
      }
    }
    return found;
  }

  // Why the file `path` may not include `included` (both from the top of the tree), or
  // nothing when it may.
  std::optional<std::string> Refusal(const std::string& path, const std::string& included) const {
    const std::string from = FolderOf(path);
    const std::string to = FolderOf(included);
    if (from.empty()) {
      return "the file's folder is on no floor";
    }
    if (to.empty()) {
      return "it names no folder of the ladder";
    }
    if (to == from || levels_.at(to) < levels_.at(from)) {
      return std::nullopt;
    }
    if (levels_.at(to) == levels_.at(from)) {
      return to + "/ shares the floor of " + from + "/";
    }
    return to + "/ stands above " + from + "/";
  }

  std::vector<std::string> Folders() const {
    std::vector<std::string> folders;
    for (const auto& entry : levels_) {
      folders.push_back(entry.first);
    }
    return folders;
  }

 private:
  std::map<std::string, int> levels_;
};

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

std::string Relative(const fs::path& path) { return path.lexically_relative(MEALS_SOURCE_DIR).generic_string(); }

struct Case {
  const char* path;
  const char* included;
  const char* refusal;  // null: allowed
};

TEST(Ladder, AFolderIncludesItselfAndTheFloorsBelowOnly) {
  const Ladder ladder("low mid,side base base/inner top");
  const Case cases[] = {
      {"mid/a.cpp", "mid/a.h", nullptr},
      {"mid/deep/a.cpp", "mid/b.h", nullptr},
      {"mid/a.cpp", "low/deep/b.h", nullptr},
      {"top/a.cpp", "low/b.h", nullptr},
      {"base/inner/a.h", "base/b.h", nullptr},
      {"low/a.h", "mid/b.h", "mid/ stands above low/"},
      {"mid/a.h", "side/b.h", "side/ shares the floor of mid/"},
      {"base/b.h", "base/inner/a.h", "base/inner/ stands above base/"},
      {"mid/a.h", "lower/b.h", "it names no folder of the ladder"},
      {"mid/a.h", "b.h", "it names no folder of the ladder"},
      {"mid/a.h", "mid", "it names no folder of the ladder"},
      {"other/a.h", "low/b.h", "the file's folder is on no floor"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> refusal = ladder.Refusal(c.path, c.included);
    if (c.refusal == nullptr) {
      EXPECT_EQ(refusal, std::nullopt) << c.path << " including " << c.included;
    } else {
      EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.path << " including " << c.included;
    }
  }
}

TEST(Ladder, NoIncludeClimbs) {
  const Ladder ladder(MEALS_FLOORS);
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> climbs;
  int files = 0;
  for (const std::string& folder : ladder.Folders()) {
    const fs::path top = fs::path(MEALS_SOURCE_DIR) / folder;
    if (!fs::is_directory(top)) {
      continue;  // a floor kept for a folder still to come
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) {
        continue;
      }
      const std::string path = Relative(entry.path());
      if (ladder.FolderOf(path) != folder) {
        continue;  // scanned with the deeper folder that holds it
      }
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) {
          continue;
        }
        if (const auto refusal = ladder.Refusal(path, match[1].str())) {
          climbs.push_back(path + ":" + std::to_string(number) + " includes " + match[1].str() + ": " + *refusal);
        }
      }
    }
  }
  EXPECT_GT(files, 0) << "no source found under " << MEALS_SOURCE_DIR;
  std::string report;
  for (const std::string& climb : climbs) {
    report += climb + "\n";
  }
  EXPECT_TRUE(climbs.empty()) << report;
}

TEST(Ladder, EverySourceOutsideTheTestsStandsOnAFloor) {
  const Ladder ladder(MEALS_FLOORS);
  const fs::path build = fs::weakly_canonical(MEALS_BINARY_DIR);
  // Beside the floors: what stands above them all, the build trees and the hidden folders.
  const auto passedOver = [&](const fs::path& path) {
    const std::string name = path.filename().string();
    return name == "tests" || name == "bench" || name == "fuzz" || name == "build" || name.starts_with(".") ||
           fs::weakly_canonical(path) == build;
  };
  std::vector<std::string> strays;
  for (auto it = fs::recursive_directory_iterator(MEALS_SOURCE_DIR); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it.depth() == 0 && passedOver(it->path())) {
      it.disable_recursion_pending();
    } else if (it->is_regular_file() && IsSource(it->path()) && ladder.FolderOf(Relative(it->path())).empty()) {
      strays.push_back(Relative(it->path()));
    }
  }
  std::sort(strays.begin(), strays.end());
  std::string report;
  for (const std::string& stray : strays) {
    report += stray + "\n";
  }
  EXPECT_TRUE(strays.empty()) << "sources on no floor (add their folder to MEALS_FLOORS):\n" << report;
}

}  // namespace
