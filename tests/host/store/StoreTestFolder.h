#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes.
#include <filesystem>
#include <string>

class StoreTestFolder {
 public:
  StoreTestFolder();
  ~StoreTestFolder();
  StoreTestFolder(const StoreTestFolder&) = delete;
  StoreTestFolder& operator=(const StoreTestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The names of the files now in the folder, sorted, so that a test can see that an
  // operation left no file behind.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
};
