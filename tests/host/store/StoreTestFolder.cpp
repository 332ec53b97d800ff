#include "tests/host/store/StoreTestFolder.h"

#include <stdlib.h>

#include <set>
#include <stdexcept>

StoreTestFolder::StoreTestFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "meals-store-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  }
  path_ = pattern;
}

StoreTestFolder::~StoreTestFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string StoreTestFolder::Listing() const {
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
