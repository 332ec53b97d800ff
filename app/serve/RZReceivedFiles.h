#pragma once
// The files the pages send for the program to open (the file dialog's form): each written
// to a new file of its own in a folder only this process's user may enter, made at the first
// file; the names are the program's (mkstemps), nothing of the page's goes into a path. The
// files stay when the program stops: a menu may keep a link to one (a video).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RZReceivedFiles {
 public:
  // `folder` is where the files go (made, private, at the first file).
  explicit RZReceivedFiles(std::string folder) : folder_(std::move(folder)) {}
  RZReceivedFiles(const RZReceivedFiles&) = delete;
  RZReceivedFiles& operator=(const RZReceivedFiles&) = delete;

  // The path of a new file holding `bytes`, named with `extension` (letters and digits,
  // may be empty); none, with the reason, when it could not be written.
  std::optional<std::string> Keep(const std::vector<std::uint8_t>& bytes, const std::string& extension,
                                  std::string* why);
  const std::string& GetFolder() const { return folder_; }

 private:
  std::string folder_;
};
