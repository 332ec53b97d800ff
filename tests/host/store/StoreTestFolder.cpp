/*
 * Makes the folder on construction, removes it on destruction and lists its contents as relative
 * paths, one a line.
 */
#include "tests/host/store/StoreTestFolder.h"

#include <set>

#include "tests/support/TestFolder.h"

StoreTestFolder::StoreTestFolder() : path_(MakeTestFolder("meals-store")) {}

StoreTestFolder::~StoreTestFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string StoreTestFolder::Listing() const {
  // Directory iteration has no fixed order; the set sorts the names. Subfolders are listed too.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
    names.insert(std::filesystem::relative(entry.path(), path_).string());
  }
  std::string listing;
  for (const std::string& name : names) {
    listing += name + "\n";
  }
  return listing;
}
